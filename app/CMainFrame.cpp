/*
 * Builds the main window from the menu, accelerators and icon stored under one resource id, and
 * runs commands by number. LoadFrame makes an action for each menu command and for each key that
 * no menu entry can carry; triggering one calls OnCommand, which looks the id up in m_handlers.
 * m_actions leads the other way, from id to action, so that UpdateCommandStates can disable what
 * has no handler. Handlers may be set before or after LoadFrame.
 */
#include "app/CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "platform/Resources.h"
#include "platform/qt/QtWindows.h"

namespace {

constexpr UINT kIdViewStatusBar = 59393;

// Returns 0 for a key it does not know, which SequenceFor turns into an empty sequence. Function
// keys are consecutive in both numberings: VK_F5 is VK_F1 + 4 and becomes Qt::Key_F1 + 4.
int QtKeyFor(WORD vk) {
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return vk;  // Qt uses the same codes
  if (vk >= VK_F1 && vk <= VK_F12) return Qt::Key_F1 + (vk - VK_F1);
  switch (vk) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_RETURN: return Qt::Key_Return;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_END: return Qt::Key_End;
    case VK_HOME: return Qt::Key_Home;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    default: return 0;
  }
}

QKeySequence SequenceFor(const Accelerator& a) {
  const int key = QtKeyFor(a.key);
  // Without FVIRTKEY the entry holds a character code and not a virtual key, so the table above
  // does not apply to it. LoadFrame skips the empty result.
  if (key == 0 || !(a.flags & FVIRTKEY)) return {};
  int mods = 0;
  if (a.flags & FCONTROL) mods |= Qt::CTRL;
  if (a.flags & FSHIFT) mods |= Qt::SHIFT;
  if (a.flags & FALT) mods |= Qt::ALT;
  return QKeySequence(mods | key);
}

// The status-bar prompt of a command: its string before the "\n" that precedes the tip.
void SetPrompt(QAction* action, UINT id) {
  CString text;
  if (!LoadString(text, id)) return;
  const QString all = FromAnsi(text.ToStdString());
  const auto cut = all.indexOf('\n');
  action->setStatusTip(cut < 0 ? all : all.left(cut));
  // "Open a file\nOpen" gives the prompt "Open a file" and the tool tip "Open". With no line break
  // the tool tip is left as it is.
  if (cut >= 0) action->setToolTip(all.mid(cut + 1));
}

}  // namespace

CMainFrame::CMainFrame() {
  setWindowTitle("FINOVAR");
  setAttribute(Qt::WA_DeleteOnClose, false);
}

CMainFrame::~CMainFrame() = default;

BOOL CMainFrame::LoadFrame(UINT idResource) {
  HINSTANCE res = AfxGetResourceHandle();
  std::optional<MenuTemplate> menu = res ? LoadMenuTemplate(res, idResource) : std::nullopt;
  // A missing menu is the one failure here; the accelerators and the icon are optional.
  if (!menu) return FALSE;

  // A std::function, because the lambda has to call itself for submenus.
  std::function<void(QMenu*, const std::vector<MenuItem>&)> fill = [&](QMenu* into, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
      if (item.flags & MF_SEPARATOR) {
        into->addSeparator();
        continue;
      }
      const QString text = FromAnsi(item.text);
      if (item.flags & MF_POPUP) {
        fill(into->addMenu(text), item.children);
        continue;
      }
      // The shortcut after the tab comes from the accelerator table, in the desktop's spelling.
      QAction* action = into->addAction(text.section('\t', 0, 0));
      action->setData(item.id);
      // Remembered as a property because UpdateCommandStates recomputes the enabled state: an item
      // grayed in the template stays disabled even when it has a handler.
      if (item.flags & MF_GRAYED) action->setProperty("finovarGrayed", true);
      SetPrompt(action, item.id);
      m_actions.emplace(item.id, action);
      // Copied for the lambda below: item belongs to the menu template, which is gone once
      // LoadFrame returns.
      const UINT id = item.id;
      connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    }
  };
  for (const MenuItem& top : menu->items) {
    if (top.flags & MF_POPUP) fill(menuBar()->addMenu(FromAnsi(top.text)), top.children);
  }

  if (std::optional<AcceleratorTable> keys = LoadAcceleratorTable(res, idResource)) {
    for (const Accelerator& a : keys->entries) {
      QKeySequence seq = SequenceFor(a);
      if (seq.isEmpty()) continue;
      QAction* target = FindCommandAction(a.command);
      // The first key of a command goes to its existing action, and a further one gets an action
      // of its own. With Ctrl+C and then Ctrl+Insert on one command, the menu shows Ctrl+C and
      // both keys work.
      if (target != nullptr && target->shortcut().isEmpty()) {
        target->setShortcut(seq);
        continue;
      }
      // A key with no menu entry of its own (the tab keys, the help keys).
      auto* action = new QAction(this);
      action->setShortcut(seq);
      action->setData(a.command);
      // Adding the action to the window itself makes its shortcut work although no menu holds it.
      addAction(action);
      m_actions.emplace(a.command, action);
      const UINT id = a.command;
      connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    }
  }

  if (HBITMAP icon = LoadBitmapResource(res, idResource, RT_ICON)) {
    QPixmap pixmap = PixmapFromBitmap(icon);
    if (!pixmap.isNull()) setWindowIcon(QIcon(pixmap));
    DeleteBitmap(icon);
  }

  // One pane; the framework's idle message shows as an empty text.
  m_pStatusText = new QLabel(this);
  QFont bold("Arial");
  bold.setPixelSize(12);
  bold.setBold(true);
  m_pStatusText->setFont(bold);
  statusBar()->addWidget(m_pStatusText, 1);
  SetCommandHandler(kIdViewStatusBar, [this] { statusBar()->setVisible(!statusBar()->isVisible()); });
  if (QAction* a = FindCommandAction(kIdViewStatusBar)) {
    a->setCheckable(true);
    a->setChecked(true);
  }
  // Handlers set before this call found no actions to enable, so the states are worked out once
  // more.
  UpdateCommandStates();
  return TRUE;
}

void CMainFrame::SetCommandHandler(UINT id, std::function<void()> handler) {
  m_handlers[id] = std::move(handler);
  UpdateCommandStates();
}

BOOL CMainFrame::OnCommand(UINT id) {
  auto it = m_handlers.find(id);
  if (it == m_handlers.end()) return FALSE;
  auto handler = it->second;  // the handler may replace itself
  handler();
  // Qt flips the check mark itself when a checkable action is triggered, and a posted command does
  // not flip it. Setting it from the bar's real visibility keeps the two in step either way.
  if (QAction* a = FindCommandAction(kIdViewStatusBar)) a->setChecked(statusBar()->isVisible());
  return TRUE;
}

// Returns at once; the command runs when the event loop next gets to it, and OnCommand's result is
// dropped. The call is discarded if the frame is destroyed first.
void CMainFrame::PostCommand(UINT id) {
  QMetaObject::invokeMethod(this, [this, id] { OnCommand(id); }, Qt::QueuedConnection);
}

QAction* CMainFrame::FindCommandAction(UINT id) const {
  auto it = m_actions.find(id);
  return it != m_actions.end() ? it->second : nullptr;
}

void CMainFrame::UpdateCommandStates() {
  for (auto& [id, action] : m_actions)
    action->setEnabled(m_handlers.count(id) != 0 && !action->property("finovarGrayed").toBool());
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  event->accept();
  // The splash window may still be up: closing the frame ends the program all the same.
  QApplication::quit();
}
