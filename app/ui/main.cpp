// FINOVAR: the concept calculator for life-insurance agents.
#include <QApplication>

#include "app/ui/CFINOVARApp.h"
#include "app/ui/QtMessageBoxes.h"
#include "platform/qt/QtWindows.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName("FINOVAR");
  InstallQtMessagePump();
  QtMessageBoxes boxes;
  SetMessageBoxes(&boxes);

  theApp.SetCommandLine(argc, argv);
  const int code = theApp.RunProgram();
  SetMessageBoxes(nullptr);
  return code;
}
