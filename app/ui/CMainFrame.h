// The program's main window: menu bar, keyboard shortcuts and status bar from the
// resource library's resource 150, and one table routing command ids to their handlers.
#pragma once
#include <functional>
#include <map>
#include <optional>

#include <QMainWindow>

#include "platform/win/ResourceFormats.h"
#include "platform/WinTypes.h"

class QAction;
class QLabel;

class CMainFrame : public QMainWindow {
 public:
  CMainFrame();
  ~CMainFrame() override;

  // Loads the frame's menu, accelerator table and icon of that id from the resource
  // library (the program's resource handle). FALSE when the menu cannot be had. The menu
  // bar, the keys and the status bar are made from them when the frame is first shown or
  // first asked for one of them: at start-up the chooser comes first.
  BOOL LoadFrame(UINT idResource);

  // A command's handler. Commands without one are shown greyed, as the class library does.
  void SetCommandHandler(UINT id, std::function<void()> handler);
  // Runs a command now; TRUE when it had a handler.
  BOOL OnCommand(UINT id);
  // Runs a command from the event loop, after whatever is running now has finished.
  void PostCommand(UINT id);

  // The menu entry of a command, and the key of the accelerator table bound to it.
  QAction* FindCommandAction(UINT id) const;
  QAction* FindKeyAction(UINT id) const;
  QLabel* StatusText() const;

  void setVisible(bool visible) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void UpdateCommandStates();
  void BuildWidgets() const;
  void BuildWidgetsNow();

  std::optional<MenuTemplate> m_menu;         // loaded, its widgets not made yet
  std::optional<AcceleratorTable> m_keyTable;  // likewise

  std::map<UINT, std::function<void()>> m_handlers;
  std::multimap<UINT, QAction*> m_actions;  // menu entries
  std::multimap<UINT, QAction*> m_keys;     // accelerator keys
  QLabel* m_pStatusText = nullptr;
};
