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
  int code;
  if (!theApp.InitInstance()) {
    theApp.m_nExitCode = 1;  // the start-up said why in its message box
    code = theApp.ExitInstance();
  } else {
    code = theApp.Run();
  }
  SetMessageBoxes(nullptr);
  return code;
}
