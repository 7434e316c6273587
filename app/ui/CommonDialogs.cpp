#include "app/ui/CommonDialogs.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QTranslator>

#include "app/ui/CFINOVARApp.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtWindows.h"

namespace {
CMyPrintDialog* g_pActivePrint = nullptr;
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

void UseToolkitTranslations(bool french) {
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
