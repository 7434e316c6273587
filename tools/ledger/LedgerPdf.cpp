/*
 * Starts Qt without a display when --pdf is among the arguments, and sets the environment's hook
 * that prints a view to a PDF file.
 */
#include "tools/ledger/LedgerPdf.h"

#include <clocale>

#include <QApplication>

#include "concepts/framework/ui/IllustrationPdf.h"
#include "platform/CString.h"

std::unique_ptr<QApplication> PrepareLedgerPdf(const std::vector<std::string>& args, int& argc, char** argv,
                                               LedgerEnvironment& environment) {
  bool pdf = false;
  for (const std::string& arg : args) pdf = pdf || arg == "--pdf";
  if (!pdf) return nullptr;
  // This must come before the QApplication is made, as Qt chooses its platform while constructing
  // it.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  auto toolkit = std::make_unique<QApplication>(argc, argv);
  std::setlocale(LC_NUMERIC, "C");  // the toolkit took the desktop's; numbers stay plain
  environment.printToPdf = [](CConceptView& view, const std::string& path, std::string& error) {
    CString why;
    if (PrintIllustrationToPdf(view, CString(path.c_str()), &why)) return true;
    // A failure without a reason still gets a message, one that names the path.
    error = why.IsEmpty() ? "the illustration cannot be printed to " + path : why.ToStdString();
    return false;
  };
  return toolkit;
}
