/*
 * Turns resource templates into live Qt objects. For a dialog the template's font is chosen first,
 * its metrics give the base units, and those turn the template's coordinates into pixels before
 * the container and then its controls are created. Menu items, accelerators and toolbar buttons
 * all pass through one action factory that ties a command id to a CommandHandler. Prompts and
 * pictures are looked up through the current resource handle, so the library has to be selected
 * before anything that shows them is built.
 */
#include "platform/qt/ResourceLoader.h"

#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidget>

#include "platform/qt/QtWindows.h"

namespace {

// The families the templates name, and the metric-compatible ones installed here.
QString StandInFamily(const std::string& face) {
  const QString f = QString::fromStdString(face);
  if (f.compare("MS Sans Serif", Qt::CaseInsensitive) == 0 || f.compare("MS Shell Dlg", Qt::CaseInsensitive) == 0 ||
      f.compare("Arial", Qt::CaseInsensitive) == 0 || f.compare("Helv", Qt::CaseInsensitive) == 0)
    return "Liberation Sans";
  if (f.compare("Times New Roman", Qt::CaseInsensitive) == 0) return "Liberation Serif";
  return f;
}

QString MenuText(const std::string& raw) {
  // Qt's menus show the part after a tab as the shortcut text, as the templates mean it.
  return FromAnsi(raw);
}

QString PromptTip(UINT command) {
  const QString prompt = LoadResourceQString(command);
  // A prompt holds the status bar text, a newline, then the tip: "Opens a file\nOpen" gives
  // "Open". Without a newline the whole prompt serves as the tip.
  const int nl = prompt.indexOf('\n');
  return nl >= 0 ? prompt.mid(nl + 1) : prompt;
}

// A top-level dialog of a template. One that nobody placed opens centred over its owner
// and whole on the screen (the toolkit's own placement lets its frame hang over the edge).
class TemplateDialog : public QDialog {
 public:
  using QDialog::QDialog;
  void setVisible(bool visible) override {
    // Qt sets WA_Moved once a widget has been given a position, so a caller that moved the dialog
    // first keeps its place. The centring comes before the base call, so the dialog does not
    // appear elsewhere and then jump.
    if (visible && !isVisible() && !testAttribute(Qt::WA_Moved)) CenterWindow(this, parentWidget());
    QDialog::setVisible(visible);
  }
};

// The action belongs to parent and dies with it. The lambda holds its own copy of the handler, so
// the caller's one may be gone by the time the action fires.
QAction* CommandAction(const QString& text, UINT command, QObject* parent, const CommandHandler& handler) {
  auto* action = new QAction(text, parent);
  action->setProperty(kCommandProperty, command);
  CommandHandler h = handler;
  QObject::connect(action, &QAction::triggered, action, [h, command] {
    // An empty std::function throws when called; with this test an action without a handler simply
    // does nothing.
    if (h) h(command);
  });
  return action;
}

}  // namespace

HINSTANCE UseResourceLibrary(const char* name) {
  HINSTANCE module = LoadLibraryA(name);
  if (module) AfxSetResourceHandle(module);
  return module;
}

CommandHandler PostToMainWindow() {
  // The main window is asked for when the command fires, not when the handler is made, so menus
  // can be built before that window exists. Posting returns at once and the command runs later
  // from the event loop.
  return [](UINT command) { PostMessage(GetMainWindow(), WM_COMMAND, command, 0); };
}

QFont DialogFont(const DialogTemplate& t) {
  QFont font(StandInFamily(t.fontFace));
  // Qt refuses point sizes of zero or less, so a template without a size falls back to 8.
  font.setPointSize(t.fontSize > 0 ? t.fontSize : 8);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QFont InterfaceFont() {
  DialogTemplate t;
  t.fontFace = "MS Sans Serif";
  t.fontSize = 8;
  return DialogFont(t);
}

void UseInterfaceFont() {
  // Without a class name Qt also drops the fonts the desktop theme gave single classes
  // (menus, message boxes, tool tips).
  QApplication::setFont(InterfaceFont());
}

DialogUnits DialogBaseUnits(const QFont& font) {
  const QFontMetrics m(font);
  // The average width over the alphabet, rounded as the dialog manager rounds it.
  const int width = m.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  DialogUnits u;
  // There are 52 letters, so width / 26 is twice the average; adding 1 before halving rounds it. A
  // width of 340 gives 13, then 14 / 2 = 7, for a true average of about 6.5.
  u.baseX = (width / 26 + 1) / 2;
  u.baseY = m.height();
  // A base of zero would shrink all converted sizes to nothing, so a font without usable metrics
  // gets fixed values.
  if (u.baseX <= 0) u.baseX = 6;
  if (u.baseY <= 0) u.baseY = 13;
  return u;
}

HWND CreateDialogFromTemplate(const DialogTemplate& t, HWND parent) {
  const QFont font = DialogFont(t);
  const DialogUnits du = DialogBaseUnits(font);
  const bool child = (t.style & WS_CHILD) != 0;
  QWidget* container = nullptr;
  if (child) {
    container = new QWidget(ParentWidgetFor(parent));
  } else {
    auto* dialog = new TemplateDialog(ParentWidgetFor(parent));
    dialog->setWindowTitle(FromAnsi(t.caption));
    container = dialog;
  }
  // This has to be the font the units were measured with, or the texts would no longer match the
  // converted rectangles.
  container->setFont(font);
  if (child) {
    // With base units 6 and 13, a 50 x 14 template size becomes (50 * 6 + 2) / 4 = 75 by (14 * 13
    // + 4) / 8 = 23 pixels.
    container->setGeometry(du.X(t.x), du.Y(t.y), du.X(t.cx), du.Y(t.cy));
  } else {
    // Sized only: placed when it is shown, unless its caller places it first.
    container->setFixedSize(du.X(t.cx), du.Y(t.cy));
  }
  // The container needs its handle before the loop below, which passes it as the parent of the
  // controls.
  HWND hwnd = AttachWidget(container, t.className.empty() ? "#32770" : t.className, parent, 0, nullptr);
  if (!t.caption.empty()) SetWindowTextA(hwnd, t.caption.c_str());
  for (const DialogItem& item : t.items) {
    const int x = du.X(item.x), y = du.Y(item.y), w = du.X(item.cx), h = du.Y(item.cy);
    HWND control = CreateWindowExA(item.exStyle, item.className.c_str(), item.text.c_str(), item.style, x, y, w, h,
                                   hwnd, item.id);
    if (!control) {
      // A control this program draws itself (the chart): an empty window holds its place.
      auto* placeholder = new QWidget(container);
      placeholder->setGeometry(x, y, w, h);
      // Set explicitly in both cases: Qt shows a child along with its parent unless it was hidden
      // on purpose.
      placeholder->setVisible((item.style & WS_VISIBLE) != 0);
      control = AttachWidget(placeholder, item.className, hwnd, item.id, nullptr);
    }
    if (item.className == "STATIC" && (item.style & SS_TYPEMASK) == SS_ICON) {
      if (auto* label = dynamic_cast<QLabel*>(WidgetFromHandle(control))) {
        // The text of an icon static is read as the icon's resource number; text that does not
        // start with a number gives 0.
        const int icon = std::atoi(item.text.c_str());
        // Icons are drawn square, on the shorter side of the control: 30 x 33 pixels gives 30. A
        // template width of zero means 32.
        const int side = item.cx > 0 ? std::min(w, h) : 32;
        label->setPixmap(LoadResourcePixmap(static_cast<UINT>(icon), RT_ICON, side, side));
      }
    }
  }
  return hwnd;
}

HWND CreateDialogFromResource(HINSTANCE module, UINT id, HWND parent) {
  auto t = LoadDialogTemplate(module, id);
  return t ? CreateDialogFromTemplate(*t, parent) : nullptr;
}

void FillMenu(QMenu* menu, const std::vector<MenuItem>& items, const CommandHandler& handler) {
  for (const MenuItem& item : items) {
    if (item.flags & MF_SEPARATOR) {
      menu->addSeparator();
    } else if (item.flags & MF_POPUP) {
      QMenu* sub = menu->addMenu(MenuText(item.text));
      // Submenus are filled by recursion with the same handler, so nesting depth makes no
      // difference to how a command is delivered.
      FillMenu(sub, item.children, handler);
    } else {
      // QMenu::addAction does not take ownership of an existing action; the menu passed as parent
      // here is what deletes it.
      QAction* a = CommandAction(MenuText(item.text), item.id, menu, handler);
      // Only items the template marks as checked become checkable; a click on another item leaves
      // no tick.
      if (item.flags & MF_CHECKED) {
        a->setCheckable(true);
        a->setChecked(true);
      }
      a->setEnabled((item.flags & MF_GRAYED) == 0);
      const QString prompt = LoadResourceQString(item.id);
      a->setStatusTip(prompt.section('\n', 0, 0));
      menu->addAction(a);
    }
  }
}

QMenuBar* BuildMenuBar(const MenuTemplate& t, const CommandHandler& handler, QWidget* parent) {
  auto* bar = new QMenuBar(parent);
  for (const MenuItem& item : t.items) {
    if (item.flags & MF_POPUP) {
      QMenu* menu = bar->addMenu(MenuText(item.text));
      FillMenu(menu, item.children, handler);
    } else if (!(item.flags & MF_SEPARATOR)) {
      // A plain item at the top level becomes a command directly on the bar; a separator there is
      // skipped.
      bar->addAction(CommandAction(MenuText(item.text), item.id, bar, handler));
    }
  }
  return bar;
}

QString KeySequenceText(const Accelerator& a) {
  QString key;
  // With FVIRTKEY the key is a virtual key code. Letters and digits have codes equal to their
  // ASCII capitals and digits, so the last branch can use the code as a character.
  if (a.flags & FVIRTKEY) {
    // The function keys are numbered consecutively: VK_F5 - VK_F1 + 1 gives "F5".
    if (a.key >= VK_F1 && a.key <= VK_F12) key = QString("F%1").arg(a.key - VK_F1 + 1);
    else if (a.key == VK_INSERT) key = "Ins";
    else if (a.key == VK_DELETE) key = "Del";
    else if (a.key == VK_PRIOR) key = "PgUp";
    else if (a.key == VK_NEXT) key = "PgDown";
    else if (a.key == VK_ESCAPE) key = "Esc";
    else if (a.key == VK_RETURN) key = "Return";
    else if (a.key == VK_TAB) key = "Tab";
    else if (a.key == VK_BACK) key = "Backspace";
    else if (a.key == VK_HOME) key = "Home";
    else if (a.key == VK_END) key = "End";
    else if (a.key == VK_LEFT) key = "Left";
    else if (a.key == VK_RIGHT) key = "Right";
    else if (a.key == VK_UP) key = "Up";
    else if (a.key == VK_DOWN) key = "Down";
    else key = QChar(a.key);
  } else {
    key = QChar(a.key);
  }
  QString text;
  // QKeySequence parses this text, so the modifiers go in front: FCONTROL and FSHIFT with 'S' give
  // "Ctrl+Shift+S".
  if (a.flags & FCONTROL) text += "Ctrl+";
  if (a.flags & FALT) text += "Alt+";
  if (a.flags & FSHIFT) text += "Shift+";
  return text + key;
}

QList<QAction*> BuildAccelerators(const AcceleratorTable& t, QWidget* owner, const CommandHandler& handler) {
  QList<QAction*> actions;
  for (const Accelerator& a : t.entries) {
    QAction* action = CommandAction(QString(), a.command, owner, handler);
    action->setShortcut(QKeySequence(KeySequenceText(a)));
    action->setShortcutContext(Qt::WindowShortcut);
    // A shortcut fires only for an action added to a widget. With a null owner the actions have no
    // parent and no window, so the caller must keep them and add them itself.
    if (owner) owner->addAction(action);
    actions.append(action);
  }
  return actions;
}

QToolBar* BuildToolBar(const ToolbarTemplate& t, const QPixmap& strip, const CommandHandler& handler, QWidget* parent) {
  auto* bar = new QToolBar(parent);
  bar->setIconSize(QSize(t.buttonWidth, t.buttonHeight));
  // Counts buttons, not commands, because separators have no cell in the strip. For commands A, 0,
  // B and 16 pixel cells, B is cut at x = 16, not 32.
  int picture = 0;
  for (UINT command : t.commands) {
    if (command == 0) {
      bar->addSeparator();
      continue;
    }
    QAction* a = CommandAction(QString(), command, bar, handler);
    const QRect cell(picture * t.buttonWidth, 0, t.buttonWidth, t.buttonHeight);
    // A strip that is missing or too short leaves the button without an icon instead of giving it
    // a partial picture.
    if (!strip.isNull() && strip.rect().contains(cell)) a->setIcon(QIcon(strip.copy(cell)));
    ++picture;
    a->setToolTip(PromptTip(command));
    a->setStatusTip(LoadResourceQString(command).section('\n', 0, 0));
    bar->addAction(a);
  }
  return bar;
}

QString LoadResourceQString(UINT id) {
  CString text;
  if (!LoadString(text, id)) return {};
  return FromAnsi(text.GetString());
}

QPixmap LoadResourcePixmap(UINT id, WORD type, int width, int height) {
  HBITMAP bitmap = LoadBitmapResource(AfxGetResourceHandle(), id, type);
  if (!bitmap) return {};
  QPixmap p = PixmapFromBitmap(bitmap, width, height);
  // The bitmap is only a step on the way to the pixmap; releasing it here keeps repeated loads
  // from piling up handles.
  DeleteBitmap(bitmap);
  return p;
}
