/*
 * Runs the modal choice of a concept and leaves the outcome in public members that the caller
 * reads once DoModal returns. DoModal turns the templates into entries, takes a lone entry at once
 * and otherwise lets Create bind the resource dialog, then fills the list. Each list item carries
 * its template pointer, and TemplateAt is the one way back from a row to a template. The current
 * row drives the rest: OnSelChange sets the concept index, which the description, the Sample
 * button and the help topic follow. OK, Sample and the lone entry clear the shared g_bStartingUp
 * flag; Cancel leaves it as it was.
 */
#include "app/ui/CNewConceptDlg.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

#include "app/ui/CFINOVARApp.h"
#include "app/ui/CHelpWindow.h"
#include "app/core/ConceptTable.h"
#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/ConceptChooser.h"
#include "app/casedata/InsurerEdition.h"
#include "app/core/StartingUp.h"
#include "forms/stores/InstalledData.h"
#include "platform/MessageBox.h"
#include "platform/win/Resources.h"
#include "platform/qt/QtWindows.h"
#include "platform/qt/ResourceLoader.h"

namespace {
CNewConceptDlg* g_pActive = nullptr;

// The dynamic_cast makes a control of the wrong class come back null just like a missing one, so
// Create needs only null checks to reject a template that does not fit.
template <class Widget>
Widget* Item(HWND dialog, int id) {
  HWND item = GetDlgItem(dialog, id);
  return item != nullptr ? dynamic_cast<Widget*>(WidgetFromHandle(item)) : nullptr;
}
}  // namespace

CNewConceptDlg::CNewConceptDlg(const std::vector<CConceptDocTemplate*>& templates, QWidget* parent)
    : m_templates(templates), m_pParent(parent) {}

// The window lives until here, not until DoModal returns, so the widget accessors still work after
// the choice. This also releases a dialog that Create made but gave up on halfway.
CNewConceptDlg::~CNewConceptDlg() {
  if (m_hWnd != nullptr) DestroyWindow(m_hWnd);
}

CNewConceptDlg* CNewConceptDlg::Active() { return g_pActive; }

BOOL CNewConceptDlg::Create() {
  HINSTANCE res = AfxGetResourceHandle();
  m_hWnd = res != nullptr ? CreateDialogFromResource(res, IDD, HandleFromWidget(m_pParent)) : nullptr;
  m_pDialog = m_hWnd != nullptr ? dynamic_cast<QDialog*>(WidgetFromHandle(m_hWnd)) : nullptr;
  if (m_pDialog == nullptr) return FALSE;
  m_pList = Item<QListWidget>(m_hWnd, IDC_CONCEPT_LIST);
  m_pDescription = Item<QLabel>(m_hWnd, IDC_CONCEPT_TEXT);
  m_pOk = Item<QPushButton>(m_hWnd, IDOK);
  m_pCancel = Item<QPushButton>(m_hWnd, IDCANCEL);
  m_pSample = Item<QPushButton>(m_hWnd, IDC_SAMPLE);
  if (m_pList == nullptr || m_pDescription == nullptr || m_pOk == nullptr || m_pCancel == nullptr ||
      m_pSample == nullptr)
    return FALSE;
  // A title wider than the list ends in an ellipsis; its tool tip shows it whole.
  m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pList->setTextElideMode(Qt::ElideRight);
  // Every row is one line of the same font: the list measures one row, not all of them.
  m_pList->setUniformItemSizes(true);
  m_pDescription->setWordWrap(true);
  m_pDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_pDescription->setMargin(4);
  m_pOk->setDefault(true);
  // The signal's row is ignored because OnSelChange reads the current row itself. With m_pDialog
  // as the context object, these connections end with the dialog.
  QObject::connect(m_pList, &QListWidget::currentRowChanged, m_pDialog, [this](int) { OnSelChange(); });
  QObject::connect(m_pOk, &QPushButton::clicked, m_pDialog, [this] { OnOK(); });
  QObject::connect(m_pCancel, &QPushButton::clicked, m_pDialog, [this] { m_pDialog->reject(); });
  QObject::connect(m_pSample, &QPushButton::clicked, m_pDialog, [this] { OnSample(); });
  // F1: the topic of the concept chosen in the list.
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), m_pDialog);
  help->setContext(Qt::WindowShortcut);
  QObject::connect(help, &QShortcut::activated, m_pDialog, [this] { OnHelp(); });
  return TRUE;
}

// Row -1, which the list reports when nothing is current, gives null, as does a row past the end.
// The cast relies on DoModal having stored a CConceptDocTemplate pointer under Qt::UserRole.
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
    // No dialog exists on this path, so Dialog() and the other widget accessors stay null although
    // the result is IDOK.
    m_nConceptIndex = m_pSelectedTemplate->m_nConceptIndex;
    g_bStartingUp = FALSE;
    return IDOK;
  }
  if (!Create()) return -1;
  for (const ChooserEntry& e : entries) {
    auto* item = new QListWidgetItem(FromAnsi(e.name.ToStdString()), m_pList);
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(e.tmpl)));
    item->setToolTip(item->text());
  }
  // Stays off until OnSelChange finds a usable sample for the current row.
  m_pSample->setEnabled(false);
  // Moving to the first row runs OnSelChange through the list's signal; only when the
  // list already stood there must it run by hand.
  const bool atFirst = m_pList->currentRow() == 0;
  m_pList->setCurrentRow(0);
  if (atFirst) OnSelChange();
  m_pList->setFocus();
  // Over the main window once it shows; at start-up, in the middle of the screen; whole
  // on the screen either way.
  CenterWindow(m_pDialog, m_pParent);
  // The previous chooser is put back afterwards, so one opened while another is showing does not
  // leave Active() null or pointing at itself.
  CNewConceptDlg* outer = g_pActive;
  g_pActive = this;
  const int result = m_pDialog->exec();
  g_pActive = outer;
  // Qt's codes are not the Windows ones: Rejected is 0 while IDCANCEL is 2, so both are mapped.
  // Any other value, such as the IDC_SAMPLE that OnSample passes to done(), goes through
  // unchanged.
  if (result == QDialog::Accepted) return IDOK;
  if (result == QDialog::Rejected) return IDCANCEL;
  return result;
}

void CNewConceptDlg::OnHelp() {
  // The index is -1 until a row has been chosen, and a concept may have 0 as its help id; both
  // fall back to the topic of the dialog itself.
  const bool known = m_nConceptIndex >= 0 && m_nConceptIndex < kConceptCount && g_ConceptHelpIds[m_nConceptIndex] != 0;
  theApp.ShowHelp(known ? g_ConceptHelpIds[m_nConceptIndex] : HelpIds::Of(IDD));
}

void CNewConceptDlg::OnSelChange() {
  CConceptDocTemplate* t = TemplateAt(m_pList->currentRow());
  if (t == nullptr) return;
  m_nConceptIndex = t->m_nConceptIndex;
  // Descriptions start kConceptCount places into the text table: concept 0 reads entry
  // kConceptCount, concept 2 reads entry kConceptCount + 2.
  m_pDescription->setText(FromAnsi(theApp.WindowsText(kConceptCount + m_nConceptIndex)));
  m_pSample->setEnabled(IsSampleUsable(SampleFileFor(g_dataDir, m_nConceptIndex)) ? true : false);
}

// A refused concept returns before any member changes. m_nConceptIndex is not set here because
// OnSelChange already did so for the current row. With no current row the dialog still closes as
// accepted, so a caller must be ready for IDOK with a null m_pSelectedTemplate.
void CNewConceptDlg::OnOK() {
  CConceptDocTemplate* t = TemplateAt(m_pList->currentRow());
  if (t == nullptr) {
    m_pSelectedTemplate = nullptr;
  } else {
    if (!CheckConceptCompatibility(t->m_nConceptIndex)) return;  // stays open for another choice
    m_pSelectedTemplate = t;
  }
  g_bStartingUp = FALSE;
  m_pDialog->accept();
}

// Ends the dialog without the compatibility test that OnOK makes. If no row is current the first
// one is taken; if that gives no template either, the dialog stays open. The path comes from the
// same SampleFileFor call that decided whether the button was enabled.
void CNewConceptDlg::OnSample() {
  int row = m_pList->currentRow();
  if (row < 0) row = 0;
  m_pSelectedTemplate = TemplateAt(row);
  if (m_pSelectedTemplate == nullptr) return;
  m_nConceptIndex = m_pSelectedTemplate->m_nConceptIndex;
  g_bStartingUp = FALSE;
  m_strSamplePath = SampleFileFor(g_dataDir, m_nConceptIndex);
  m_pDialog->done(static_cast<int>(IDC_SAMPLE));
}
// Without bridge data there is nothing to conflict with, so every concept passes. Otherwise the
// case's values are copied into a plain struct, TestConceptCompatibility reaches the verdict from
// them, and ShowCompatibilityVerdict's result decides whether OnOK may close the dialog.
BOOL CNewConceptDlg::CheckConceptCompatibility(int conceptIndex) {
  if (g_pBridgeInfo == nullptr) return TRUE;
  const CInternalBridgeInfo& c = *g_pBridgeInfo;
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
