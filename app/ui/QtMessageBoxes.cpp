/*
 * Shows a Windows-style message box request as a modal Qt box. The type bits choose icon, buttons
 * and default, and the button pressed is translated back into its Windows id.
 */
#include "app/ui/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/Cp1252.h"

namespace {

// Texts arrive in code page 1252, while fromStdString expects UTF-8; without the conversion
// accented letters would be garbled.
QString FromStore(const std::string& bytes) { return QString::fromStdString(Cp1252ToUtf8(bytes)); }

QMessageBox::Icon IconFor(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

int QtMessageBoxes::Show(const std::string& text, const std::string& caption, UINT type) {
  QMessageBox box(IconFor(type), FromStore(caption), FromStore(text), QMessageBox::NoButton,
                  QApplication::activeWindow());
  struct Button { QMessageBox::StandardButton button; int reply; };
  std::vector<Button> buttons;
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: buttons = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_ABORTRETRYIGNORE:
      buttons = {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
      break;
    case MB_YESNOCANCEL:
      buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
      break;
    case MB_YESNO: buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
    case MB_RETRYCANCEL: buttons = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}; break;
    default: buttons = {{QMessageBox::Ok, IDOK}}; break;
  }
  for (const Button& b : buttons) box.addButton(b.button);
  // The second button is the default only if there is one: MB_YESNO with MB_DEFBUTTON2 starts on
  // No, while a lone OK keeps index 0.
  const std::size_t def = (type & MB_DEFBUTTON2) && buttons.size() > 1 ? 1 : 0;
  box.setDefaultButton(buttons[def].button);
  const int pressed = box.exec();
  // exec() returns Qt's button value, so the table built above maps it back, for example Yes to
  // IDYES.
  for (const Button& b : buttons)
    if (pressed == b.button) return b.reply;
  // Closed by the window manager: the box's escape answer.
  return buttons.size() > 1 ? buttons.back().reply : buttons.front().reply;
}

void QtMessageBoxes::Beep(UINT) { QApplication::beep(); }
