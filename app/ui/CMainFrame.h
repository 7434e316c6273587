// The program's main window: menu bar, keyboard shortcuts and status bar from the
// resource library's resource 150, and one table routing command ids to their handlers.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <QList>
#include <QMainWindow>

#include "platform/CString.h"
#include "platform/win/ResourceFormats.h"
#include "platform/WinTypes.h"

class CalendarControlBar;
class CChildFrame;
struct CommandContext;
class QAction;
class QLabel;
class QMdiArea;
class QMenuBar;
class QToolBar;

// Runs work; what it throws (an archive, file, memory or program exception, or any other
// standard one) is shown in a message box instead of ending the program. FALSE when it threw.
bool RunGuarded(const std::function<void()>& work);

class CMainFrame : public QMainWindow {
 public:
  CMainFrame();
  ~CMainFrame() override;

  // Loads the frame's menu, accelerator table and icon of that id from the resource
  // library (the program's resource handle). FALSE when the menu cannot be had. The menu
  // bar, the keys and the status bar are made from them when the frame is first shown or
  // first asked for one of them: at start-up the chooser comes first.
  BOOL LoadFrame(UINT idResource);

  // A command of the table: its handler, the rule that enables it and, for a command shown
  // with a check mark, the rule that checks it. Commands not in the table are greyed, as
  // the class library does; a command is enabled only while its rule says so.
  struct Command {
    std::function<void()> handler;
    std::function<bool()> enabled;
    std::function<bool()> checked;  // empty: not a check item
    const void* owner = nullptr;    // who put it there, for RemoveCommands
  };
  void SetCommand(UINT id, Command command);
  // Takes out every command that owner put in the table (a window that goes).
  void RemoveCommands(const void* owner);
  static bool Always() { return true; }
  // Runs a command now; TRUE when it is in the table and enabled. What its handler throws
  // is shown and the program goes on: a command never brings the program down.
  BOOL OnCommand(UINT id);
  // Asks every rule again (after a command, when a menu opens, when a document changes).
  // While a concept window is shown the main window's update rules (CommandRules.h)
  // decide; otherwise, and for the commands they leave to their owners, the command's own.
  void UpdateCommandStates();
  // Whether the command runs now: it has a handler and the rules enable it.
  bool IsCommandEnabled(UINT id) const;
  // The state the update rules read, as the frame stands now.
  CommandContext CommandContextNow() const;
  // Runs a command from the event loop, after whatever is running now has finished.
  void PostCommand(UINT id);

  // An entry of a command at the end of submenu `submenu` of the menu bar (0 File, 1 View),
  // run, enabled and greyed like the others; "\t" parts the text from the key it shows.
  // FALSE when the frame has no menu or no such submenu.
  BOOL AppendMenuCommand(int submenu, const char* text, UINT id);
  // Takes that command's entries out of the submenu.
  void RemoveMenuCommand(int submenu, UINT id);
  // The same in the menu of that id (150, or 153 the remarks' menu).
  BOOL AppendMenuCommand(UINT menuId, int submenu, const char* text, UINT id);
  void RemoveMenuCommand(UINT menuId, int submenu, UINT id);

  // Shows menu 150 or 153 in the menu bar (the remarks tab shows 153).
  void SetMenuBarResource(UINT id);
  UINT MenuBarResource() const { return m_nMenuId; }
  // The remarks' format bar (toolbar 153), shown only with the remarks tab.
  void ShowFormatBar(bool show);
  QToolBar* FormatBar() const;
  // The concept window shown; null when none.
  CChildFrame* ActiveConceptFrame() const;
  // The main toolbar (resource 150) and the large toolbar.
  QToolBar* MainToolBar() const;
  CalendarControlBar* LargeToolBar() const;
  // Print preview runs: New, Open and Print Preview are greyed.
  void OnSetPreviewMode(bool on);
  bool IsInPreview() const { return m_bInPreview; }
  // The two web-page commands need a browser.
  void SetWebBrowser(bool available) { m_bWebBrowser = available; }

  // The layout of the bars (where each lies, which are shown), kept under "BarStates" as
  // hexadecimal digits. A kept layout is put back when the bars are made; one that cannot
  // be read leaves the bars where they start.
  static constexpr const char* kBarStatesValue = "BarStates";
  CString BarStateText() const;
  void RestoreBarState(const char* saved);
  void SetBarStateKeeper(std::function<void(const CString&)> keep) { m_keepBarState = std::move(keep); }
  BOOL HasMenu() const;

  // The menu entry of a command, and the key of the accelerator table bound to it.
  QAction* FindCommandAction(UINT id) const;
  QAction* FindKeyAction(UINT id) const;
  // Every entry and button of the command.
  QList<QAction*> FindCommandActions(UINT id) const;
  QLabel* StatusText() const;
  // Where the concept windows lie.
  QMdiArea* MdiArea() const { return m_pMdiArea; }

  // Where the frame stands on the screen: its normal (not maximised) geometry as
  // "left,top,width,height" in pixels, kept for the next start under this user value.
  static constexpr const char* kPlacementValue = "WindowPlacement";
  CString PlacementText() const;
  // Places the frame as a kept placement says, fitted into the work area of its screen.
  // Without one (the first start), or with a text that is none, the frame takes most of
  // the primary screen's work area, centred.
  void PlaceOnScreen(const char* saved);
  // Given the placement when the frame closes after it was shown.
  void SetPlacementKeeper(std::function<void(const CString&)> keep) { m_keepPlacement = std::move(keep); }

  // The File menu's recent files, as the menu shows them (the first is command 57616, the
  // next ones follow it); none leaves the greyed "Recent File" entry.
  void SetRecentFiles(std::vector<QString> labels);

  void setVisible(bool visible) override;

 protected:
  // Every document's save prompt first; a cancelled one keeps the program running.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildWidgets() const;
  void BuildWidgetsNow();
  QMenu* Submenu(int submenu) const;
  QMenu* Submenu(UINT menuId, int submenu) const;
  void RegisterTabCommands();
  void MakeFormatBar();
  void MakeToolBars(const std::function<void(UINT)>& handler);
  void ApplyBarState();

  QToolBar* m_pToolBar = nullptr;
  CalendarControlBar* m_pLargeBar = nullptr;
  bool m_bInPreview = false;
  bool m_bWebBrowser = false;
  CString m_strBarState;  // to restore when the bars are made
  std::function<void(const CString&)> m_keepBarState;

  UINT m_nMenuId = 150;
  std::map<UINT, QList<QAction*>> m_menuTops;  // the popups of menus 150 and 153
  QMenuBar* m_pRemarksMenuBar = nullptr;       // holds menu 153's popups, never shown itself
  QToolBar* m_pFormatBar = nullptr;

  std::optional<MenuTemplate> m_menu;         // loaded, its widgets not made yet
  std::optional<MenuTemplate> m_remarksMenu;  // menu 153, likewise
  std::optional<AcceleratorTable> m_keyTable;  // likewise

  std::map<UINT, Command> m_commands;
  std::multimap<UINT, QAction*> m_actions;  // menu entries
  std::multimap<UINT, QAction*> m_keys;     // accelerator keys
  QLabel* m_pStatusText = nullptr;
  std::function<void(const CString&)> m_keepPlacement;
  QMdiArea* m_pMdiArea = nullptr;
  void ShowRecentFiles();
  std::vector<QString> m_recentLabels;
  std::vector<QAction*> m_recentExtra;  // the entries after the first
};
