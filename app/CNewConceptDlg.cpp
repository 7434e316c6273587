/*
 * Runs the concept chooser and leaves the outcome in its public members. DoModal takes a sole
 * concept at once; otherwise it builds the widgets from the dialog template, stores a template
 * pointer in each list row and runs the modal loop. OnSelChange follows the current row, while
 * OnOK and OnSample set m_pSelectedTemplate and end the loop with different results. These two and
 * the sole-concept path clear g_bStartingUp, but Cancel leaves it alone. The templates are held as
 * raw pointers and must outlive the dialog.
 */
#include "app/CNewConceptDlg.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "app/CFINOVARApp.h"
#include "app/CInternalBridgeInfo.h"
#include "app/ConceptChooser.h"
#include "app/InsurerEdition.h"
#include "app/StartingUp.h"
#include "forms/InstalledData.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "platform/qt/QtWindows.h"

namespace {

// The caption of an outside-library button: "441;Sample;SMP1:SMP2" -> "Sample".
QString ButtonCaption(const DialogItem& item) {
  const QString text = FromAnsi(item.text);
  const QStringList parts = text.split(';');
  // A text without a semicolon, such as a plain "OK", comes back whole.
  return parts.size() >= 2 ? parts[1] : text;
}

}  // namespace

CNewConceptDlg::CNewConceptDlg(const std::vector<CConceptDocTemplate*>& templates, QWidget* parent)
    : QDialog(parent), m_templates(templates) {}

BOOL CNewConceptDlg::BuildFromTemplate() {
  HINSTANCE res = AfxGetResourceHandle();
  std::optional<DialogTemplate> t = res ? LoadDialogTemplate(res, IDD) : std::nullopt;
  if (!t) return FALSE;
  setWindowTitle(FromAnsi(t->caption));
  // Dialog units are a quarter of the average character width and an eighth of the
  // character height, here of the desktop's own font, so the layout scales with it.
  const QFontMetrics fm(font());
  const double baseX = fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0;
  const double baseY = fm.height();
  // Turns dialog units into pixels. With baseX 8 and baseY 16, an item at (7, 10) of size 50 x 14
  // lands at (14, 20) with size 100 x 28.
  auto px = [&](int x, int y, int cx, int cy) {
    return QRect(qRound(x * baseX / 4), qRound(y * baseY / 8), qRound(cx * baseX / 4), qRound(cy * baseY / 8));
  };
  // Items that match none of the branches leave w null and get no widget.
  for (const DialogItem& item : t->items) {
    const QRect r = px(item.x, item.y, item.cx, item.cy);
    QWidget* w = nullptr;
    if (item.id == kIdList) {
      m_pList = new QListWidget(this);
      m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
      // A title wider than the list ends in an ellipsis; its tool tip shows it whole.
      m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      m_pList->setTextElideMode(Qt::ElideRight);
      w = m_pList;
    } else if (item.id == kIdDescription) {
      m_pDescription = new QLabel(this);
      m_pDescription->setWordWrap(true);
      m_pDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      m_pDescription->setFrameShape(QFrame::StyledPanel);
      m_pDescription->setMargin(4);
      w = m_pDescription;
    } else if (item.id == IDOK || item.id == IDCANCEL || item.id == static_cast<int>(kIdSample)) {
      auto* b = new QPushButton(ButtonCaption(item), this);
      if (item.id == IDOK) m_pOk = b;
      else if (item.id == IDCANCEL) m_pCancel = b;
      else m_pSample = b;
      w = b;
    } else if (item.className == "STATIC" || item.className == "HStat") {
      w = new QLabel(StripMnemonic(FromAnsi(item.text)), this);
    }
    if (w != nullptr) {
      w->setGeometry(r);
      // The id as object name, "1001" for the list, lets a widget be looked up by its number in
      // the template.
      w->setObjectName(QString::number(item.id));
    }
  }
  // The code from here on uses these pointers without testing them, so a template that lacks one
  // of the five controls is refused. DoModal then returns -1.
  if (m_pList == nullptr || m_pDescription == nullptr || m_pOk == nullptr || m_pCancel == nullptr ||
      m_pSample == nullptr)
    return FALSE;
  setFixedSize(px(0, 0, t->cx, t->cy).size());
  m_pOk->setDefault(true);
  connect(m_pList, &QListWidget::currentRowChanged, this, [this](int) { OnSelChange(); });
  connect(m_pOk, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(m_pCancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(m_pSample, &QPushButton::clicked, this, [this] { OnSample(); });
  return TRUE;
}

// Gives nullptr for row -1, which is Qt's value for no current row, and for a row past the end.
CConceptDocTemplate* CNewConceptDlg::TemplateAt(int row) const {
  QListWidgetItem* item = row >= 0 && m_pList != nullptr ? m_pList->item(row) : nullptr;
  return item != nullptr ? static_cast<CConceptDocTemplate*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

int CNewConceptDlg::DoModal() {
  const std::vector<ChooserEntry> entries = ChooserEntries(m_templates);
  if (entries.empty()) return -1;
  if (entries.size() == 1) {
    // Nothing to choose: the one concept is taken as it is, untested.
    m_pSelectedTemplate = entries.front().tmpl;
    m_nConceptIndex = m_pSelectedTemplate->m_nConceptIndex;
    g_bStartingUp = FALSE;
    return IDOK;
  }
  if (!BuildFromTemplate()) return -1;
  // The pointer is stored as void* and has to be read back as void*, as TemplateAt does; a
  // different type in the QVariant would come back as null.
  for (const ChooserEntry& e : entries) {
    auto* item = new QListWidgetItem(FromAnsi(e.name.ToStdString()), m_pList);
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(e.tmpl)));
    item->setToolTip(item->text());
  }
  m_pSample->setEnabled(false);
  m_pList->setCurrentRow(0);
  // The row signal is sent only on a change, so this direct call makes sure that the description
  // and the Sample button match the first row.
  OnSelChange();
  m_pList->setFocus();
  // Over the main window once it shows; at start-up, in the middle of the screen.
  QWidget* over = parentWidget() != nullptr && parentWidget()->isVisible() ? parentWidget() : nullptr;
  const QRect area = over != nullptr ? over->geometry()
                     : screen() != nullptr ? screen()->availableGeometry() : QRect();
  if (area.isValid()) move(area.center() - rect().center());
  const int result = exec();
  // Qt's codes differ from the Windows ones: Rejected is 0 while IDCANCEL is 2. Any other value
  // passes through, which is how the 1025 of OnSample reaches the caller as kIdSample.
  if (result == QDialog::Accepted) return IDOK;
  if (result == QDialog::Rejected) return IDCANCEL;
  return result;
}

void CNewConceptDlg::OnSelChange() {
  CConceptDocTemplate* t = TemplateAt(m_pList->currentRow());
  if (t == nullptr) return;
  m_nConceptIndex = t->m_nConceptIndex;
  // Descriptions are numbered kConceptCount above the concept index: concept 3 has text
  // kConceptCount + 3.
  m_pDescription->setText(FromAnsi(theApp.WindowsText(kConceptCount + m_nConceptIndex)));
  m_pSample->setEnabled(IsSampleUsable(SampleFileFor(g_dataDir, m_nConceptIndex)) ? true : false);
}

void CNewConceptDlg::OnOK() {
  CConceptDocTemplate* t = TemplateAt(m_pList->currentRow());
  // With no current row the dialog still closes with IDOK but a null m_pSelectedTemplate, so the
  // caller has to test the pointer.
  if (t == nullptr) {
    m_pSelectedTemplate = nullptr;
  } else {
    if (!CheckConceptCompatibility(t->m_nConceptIndex)) return;  // stays open for another choice
    m_pSelectedTemplate = t;
  }
  g_bStartingUp = FALSE;
  accept();
}

// Opens the sample instead of a new concept for the case, so no compatibility test is made. With
// no current row the first one is taken.
void CNewConceptDlg::OnSample() {
  int row = m_pList->currentRow();
  if (row < 0) row = 0;
  m_pSelectedTemplate = TemplateAt(row);
  if (m_pSelectedTemplate == nullptr) return;
  m_nConceptIndex = m_pSelectedTemplate->m_nConceptIndex;
  g_bStartingUp = FALSE;
  m_strSamplePath = SampleFileFor(g_dataDir, m_nConceptIndex);
  done(static_cast<int>(kIdSample));
}

BOOL CNewConceptDlg::CheckConceptCompatibility(int conceptIndex) {
  // Without a loaded case there is nothing to test against, and any concept passes.
  if (g_pBridgeInfo == nullptr) return TRUE;
  const CInternalBridgeInfo& c = *g_pBridgeInfo;
  // The test works on this plain copy of the facts and not on the case object; the verdict is
  // worked out first and shown afterwards. The value returned by ShowCompatibilityVerdict decides
  // whether OnOK may close the dialog.
  ConceptCaseFacts facts;
  facts.hasWithdrawals = c.HasWithdrawals() != FALSE;
  facts.productType = c.m_nProductType;
  facts.dbType = c.m_nDBType;
  facts.premiumPattern = c.m_nPremiumPattern;
  facts.premiumPeriod = c.m_nPremiumPeriod;
  facts.premiumYears = c.m_nPremiumYears;
  facts.productName = c.m_strProductName.GetString();
  const ConceptCompatVerdict v =
      TestConceptCompatibility(conceptIndex, facts, GetInsurerEdition() == InsurerEdition::WN);
  return ShowCompatibilityVerdict(
      v, [](int i) { return theApp.ErrorText(i); }, [](int i) { return theApp.AppText(i); },
      facts.productName.c_str());
}
