// FINOVAR: the concept calculator for life-insurance agents.
#include <clocale>

#include <QApplication>

#include "app/ui/CFINOVARApp.h"
#include "app/ui/QtMessageBoxes.h"
#include "platform/qt/QtWindows.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  // Qt takes the desktop's locale; amounts, rates and stored numbers are read and written
  // by the C library, and the program's own texts choose the decimal mark by language.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName("FINOVAR");
  InstallQtMessagePump();
  QtMessageBoxes boxes;
  SetMessageBoxes(&boxes);

  theApp.SetCommandLine(argc, argv);
  const int code = theApp.RunProgram();
  SetMessageBoxes(nullptr);
  return code;
}
