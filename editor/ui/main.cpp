// Spanwright: the bridge data editor of FINOVAR.
#include <QApplication>

#include <clocale>

#include "app/ui/QtMessageBoxes.h"
#include "editor/ui/CSpanwrightApp.h"
#include "platform/qt/QtWindows.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  // Qt takes the system's locale; the numbers the editor writes and reads for its fields
  // and grids stay in the C form, whatever the desktop's language.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName("Spanwright");
  InstallQtMessagePump();
  QtMessageBoxes boxes;
  SetMessageBoxes(&boxes);

  theSpanwrightApp.SetCommandLine(argc, argv);
  const int code = theSpanwrightApp.RunProgram();
  SetMessageBoxes(nullptr);
  return code;
}
