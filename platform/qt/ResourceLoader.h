// The program's side of the resource library: makes a library the resource handle and
// builds Qt objects from its resources. Dialogs come from their templates (dialog units
// turned into pixels with the dialog font's base units), menus and accelerator tables
// become actions carrying their command ids, toolbars get their pictures from a strip.
#pragma once
#include <QAction>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>
#include <functional>

#include "platform/win/Resources.h"
#include "platform/win/WinUser.h"

class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

// Loads "English", "French" (or any resource library) from the program folder and makes
// it the resource handle; null (and the handle left as it was) when it cannot be loaded.
HINSTANCE UseResourceLibrary(const char* name);

// What a command of a menu, accelerator or toolbar does; by default it is posted to the
// main window as WM_COMMAND, as the class library's frames receive their commands.
using CommandHandler = std::function<void(UINT command)>;
CommandHandler PostToMainWindow();

// The property under which every action keeps its command id (an unsigned int).
inline constexpr const char* kCommandProperty = "finovarCommand";

// The font a template names, with the stand-in families of the installation.
QFont DialogFont(const DialogTemplate& t);
// The interface font: the one every dialog of the resource scripts names ("MS Sans
// Serif", 8 points), through its stand-in.
QFont InterfaceFont();
// Makes the interface font the application's, for every kind of widget: menus, message
// boxes, tool tips and the file dialog then speak in the dialogs' font, not the desktop's.
void UseInterfaceFont();
struct DialogUnits {
  int baseX = 0;  // the average character width of the dialog font, in pixels
  int baseY = 0;  // its height
  int X(int du) const { return (du * baseX + 2) / 4; }
  int Y(int du) const { return (du * baseY + 4) / 8; }
};
DialogUnits DialogBaseUnits(const QFont& font);

// Creates the dialog window with every control of the template (the outside library's
// classes must be registered first). A template with WS_CHILD becomes a child of parent;
// any other a top-level dialog (a QDialog) owned by parent. Null when a control's class
// is unknown and cannot stand in as an empty placeholder window.
HWND CreateDialogFromTemplate(const DialogTemplate& t, HWND parent);
HWND CreateDialogFromResource(HINSTANCE module, UINT id, HWND parent);

// Menus: the popups with their items; the text after "\t" is shown as the shortcut but
// binds no key (keys belong to the accelerator table).
QMenuBar* BuildMenuBar(const MenuTemplate& t, const CommandHandler& handler, QWidget* parent = nullptr);
void FillMenu(QMenu* menu, const std::vector<MenuItem>& items, const CommandHandler& handler);
QList<QAction*> BuildAccelerators(const AcceleratorTable& t, QWidget* owner, const CommandHandler& handler);
QString KeySequenceText(const Accelerator& a);  // "Ctrl+C", "Shift+F1", "Alt+1"

// A toolbar whose buttons take their pictures from the strip, one per button in order;
// tool tips come from the commands' prompts (after the "\n").
QToolBar* BuildToolBar(const ToolbarTemplate& t, const QPixmap& strip, const CommandHandler& handler,
                       QWidget* parent = nullptr);

QString LoadResourceQString(UINT id);  // from the resource handle; empty when missing
QPixmap LoadResourcePixmap(UINT id, WORD type = RT_BITMAP, int width = 0, int height = 0);
