// finovar-ledger: every concept the program has, computed without a window
// (tools/ledger/core/LedgerRunner.h).
#include <clocale>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>

#include "concepts/RegisterConcepts.h"
#include "concepts/framework/ui/IllustrationPdf.h"
#include "platform/CString.h"
#include "tools/ledger/core/LedgerRunner.h"

int main(int argc, char** argv) {
  RegisterConcepts();
  const std::vector<std::string> args(argv + 1, argv + argc);

  // Only a PDF needs the toolkit (fonts, the painter); it draws offscreen, with no display.
  std::unique_ptr<QApplication> toolkit;
  LedgerEnvironment environment;
  for (const std::string& arg : args) {
    if (arg != "--pdf") continue;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    toolkit = std::make_unique<QApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // the toolkit took the desktop's; numbers stay plain
    environment.printToPdf = [](CConceptView& view, const std::string& path, std::string& error) {
      CString why;
      if (PrintIllustrationToPdf(view, CString(path.c_str()), &why)) return true;
      error = why.IsEmpty() ? "the illustration cannot be printed to " + path : why.ToStdString();
      return false;
    };
    break;
  }
  return LedgerMain(args, std::cout, std::cerr, environment);
}
