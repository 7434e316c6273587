/*
 * Gives Qt's file, print and font dialogs the program's own numbered texts and runs the print and
 * font dialogs modally. A wrapper builds and captions its dialog in the constructor, so a caller
 * can adjust it through Dialog() before DoModal starts. While exec() runs, Active() hands out the
 * running wrapper; a nested DoModal takes that place and gives it back when it ends.
 * UseToolkitTranslations loads nothing until the application object exists.
 */
#include "app/ui/CommonDialogs.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QLibraryInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QTranslator>

#include "app/ui/CFINOVARApp.h"
#include <QCheckBox>
#include <QLineEdit>

#include "platform/MessageBox.h"
#include "platform/qt/ResourceLoader.h"
#include "resources/resource.h"
#include "platform/qt/QtWindows.h"

namespace {
CMyPrintDialog* g_pActivePrint = nullptr;
CMyFontDialog* g_pActiveFont = nullptr;

// Refuses a size outside the range, as a size-limited font dialog does.
class LimitedFontDialog : public QFontDialog {
 public:
  using QFontDialog::QFontDialog;
  // Closing by OK passes through done(), so returning before the base call keeps the dialog open.
  // The limits themselves are accepted: 10 and 14 pass, 9 and 15 are refused. A font sized in
  // pixels reports a point size of -1 and is refused too.
  void done(int result) override {
    if (result == QDialog::Accepted) {
      const int size = currentFont().pointSize();
      if (size < CMyFontDialog::kMinSize || size > CMyFontDialog::kMaxSize) {
        QString text = LoadResourceQString(IDS_FONT_SIZE_RANGE);
        if (text.isEmpty()) text = "Size must be between %d and %d points.";
        CString message;
        message.Format(ToAnsi(text).c_str(), CMyFontDialog::kMinSize, CMyFontDialog::kMaxSize);
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION, ToAnsi(windowTitle()).c_str());
        return;
      }
    }
    QFontDialog::done(result);
  }
};
// A label keeps an access key, on its first letter.
QString WithAccessKey(const QString& text) { return text.isEmpty() || text.contains('&') ? text : "&" + text; }
QString Text(int index) { return FromAnsi(theApp.WindowsText(index)); }
}  // namespace

void ApplyFileDialogCaptions(QFileDialog& dialog, BOOL open) {
  dialog.setLabelText(QFileDialog::LookIn, Text(76));
  dialog.setLabelText(QFileDialog::FileName, Text(77));
  dialog.setLabelText(QFileDialog::FileType, Text(78));
  dialog.setLabelText(QFileDialog::Reject, Text(81));
  dialog.setLabelText(QFileDialog::Accept, Text(open ? 82 : 83));
}

CMyPrintDialog::CMyPrintDialog(QPrinter* printer, BOOL setup, QWidget* parent)
    : m_pDialog(std::make_unique<QPrintDialog>(printer, parent)) {
  m_pDialog->setWindowTitle(Text(setup ? 104 : 105));
  // Printing to a file stays offered whatever the caller hides: without a printer it is
  // the agent's only way to an illustration on paper.
  m_pDialog->setOption(QAbstractPrintDialog::PrintToFile, true);
  if (setup) {
    m_pDialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    m_pDialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
  }
}

CMyPrintDialog::~CMyPrintDialog() {
  // A wrapper that is not the running one leaves the pointer alone, so destroying it does not hide
  // another dialog from Active().
  if (g_pActivePrint == this) g_pActivePrint = nullptr;
}

CMyPrintDialog* CMyPrintDialog::Active() { return g_pActivePrint; }

int CMyPrintDialog::DoModal() {
  CMyPrintDialog* outer = g_pActivePrint;
  g_pActivePrint = this;
  const int result = m_pDialog->exec();
  g_pActivePrint = outer;
  return result == QDialog::Accepted ? IDOK : IDCANCEL;
}

CMyFontDialog::CMyFontDialog(const QFont& initial, QWidget* parent)
    : m_pDialog(std::make_unique<LimitedFontDialog>(initial, parent)) {
  QFontDialog* d = m_pDialog.get();
  // The relabelling below searches Qt's own child widgets, so the platform's native dialog cannot
  // be used here.
  d->setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts);
  SetFont(initial);
  d->setWindowTitle(Text(106));
  // The dialog's own labels in the order it makes them: font, style, size.
  int n = 0;
  for (QLabel* label : d->findChildren<QLabel*>()) {
    // Labels without a buddy are not captions of a field. The three that count take texts 107, 108
    // and 109 as n goes from 0 to 2; later ones keep Qt's wording.
    if (label->buddy() == nullptr || n >= 3) continue;
    label->setText(WithAccessKey(Text(107 + n++)));
  }
  const auto boxes = d->findChildren<QGroupBox*>();
  // The sample box is told apart by its content: one line edit and no check box. A box with check
  // boxes keeps its title.
  for (QGroupBox* box : boxes)
    if (box->findChildren<QLineEdit*>().size() == 1 && box->findChildren<QCheckBox*>().isEmpty()) box->setTitle(Text(110));
  if (auto* buttons = d->findChild<QDialogButtonBox*>())
    if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel)) cancel->setText(Text(81));
}

CMyFontDialog::~CMyFontDialog() {
  if (g_pActiveFont == this) g_pActiveFont = nullptr;
}

CMyFontDialog* CMyFontDialog::Active() { return g_pActiveFont; }
QFontDialog* CMyFontDialog::Dialog() const { return m_pDialog.get(); }
QFont CMyFontDialog::GetFont() const { return m_pDialog->currentFont(); }

void CMyFontDialog::SetFont(const QFont& font) {
  m_pDialog->setCurrentFont(font);
  // With Qt's French texts the dialog looks for the style under its translated name and
  // falls back to a lighter one ("Bold Italic" shows as "Italic"): the style is chosen
  // again in the list by the face's own style names.
  const auto lists = m_pDialog->findChildren<QListView*>();  // family, style, size
  if (lists.size() < 2 || lists[1]->model() == nullptr) return;
  for (const QString& style : QFontDatabase::styles(font.family())) {
    // A style has to agree in both weight and slant: for a bold italic font, "Bold" fails on the
    // slant and "Bold Italic" is taken. The first match ends the search even if the list does not
    // show it.
    if (QFontDatabase::weight(font.family(), style) != font.weight() ||
        QFontDatabase::italic(font.family(), style) != font.italic())
      continue;
    QAbstractItemModel* model = lists[1]->model();
    const auto hits = model->match(model->index(0, 0), Qt::DisplayRole, style, 1, Qt::MatchExactly);
    if (!hits.isEmpty()) lists[1]->setCurrentIndex(hits.first());
    return;
  }
}

int CMyFontDialog::DoModal() {
  CMyFontDialog* outer = g_pActiveFont;
  g_pActiveFont = this;
  const int result = m_pDialog->exec();
  g_pActiveFont = outer;
  return result == QDialog::Accepted ? IDOK : IDCANCEL;
}

// Fixed pitch is tested first and settles the family as well: a monospaced face gives 0x01 | 0x30
// = 0x31. Otherwise the name decides: "Times New Roman" gives 0x02 | 0x10 = 0x12, while "MS Sans
// Serif" holds both Serif and Sans and gives 0x02 | 0x20 = 0x22.
int CMyFontDialog::PitchAndFamilyOf(const QFont& font) {
  constexpr int kFixed = 1, kVariable = 2, kRoman = 0x10, kSwiss = 0x20, kModern = 0x30;
  if (QFontDatabase::isFixedPitch(font.family())) return kFixed | kModern;
  const QString family = font.family();
  const bool serif = (family.contains("Serif", Qt::CaseInsensitive) && !family.contains("Sans", Qt::CaseInsensitive)) ||
                     family.contains("Times", Qt::CaseInsensitive) || family.contains("Roman", Qt::CaseInsensitive);
  return kVariable | (serif ? kRoman : kSwiss);
}

void UseToolkitTranslations(bool french) {
  // Qt does not take ownership of an installed translator, so the pointer is kept for the next
  // call, which removes and deletes it before loading again. Repeated calls therefore do not stack
  // translators.
  static QTranslator* installed = nullptr;
  if (installed != nullptr) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
    installed = nullptr;
  }
  if (!french || QCoreApplication::instance() == nullptr) return;
  auto* t = new QTranslator;
  if (t->load(QLocale(QLocale::French, QLocale::Canada), "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(t);
    installed = t;
  } else {
    delete t;  // without Debian's translations Qt's own texts stay English
  }
}
