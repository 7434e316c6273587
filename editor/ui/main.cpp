// Spanwright: the bridge data editor of FINOVAR.
#include <QApplication>

#include "app/ui/QtMessageBoxes.h"
#include "editor/ui/CSpanwrightApp.h"
#include "platform/qt/QtWindows.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName("Spanwright");
  InstallQtMessagePump();
  QtMessageBoxes boxes;
  SetMessageBoxes(&boxes);

  theSpanwrightApp.SetCommandLine(argc, argv);
  const int code = theSpanwrightApp.RunProgram();
  SetMessageBoxes(nullptr);
  return code;
}
