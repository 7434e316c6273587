// The editor's main window: menu bar, toolbar and status bar from resource 128 of its
// language library, and a tab window (tabs at the bottom) holding the four form views.
// The class lives in the editor's namespace: the main program has a frame of the same name.
#pragma once
#include <functional>
#include <map>

#include <QMainWindow>

#include "platform/CString.h"
#include "platform/WinTypes.h"

class QAction;
class QMenu;
class QTabWidget;
class QToolBar;
class CBridgeFileDoc;
class CEditorFormView;

namespace spanwright {

class CMainFrame : public QMainWindow {
 public:
  struct Command {
    std::function<void()> handler;
    std::function<bool()> enabled;  // empty: always
  };

  CMainFrame();
  ~CMainFrame() override;

  // Builds the bars from resource 128 and the tab window over doc's views. FALSE when a
  // resource is missing (the language library could not be loaded).
  BOOL LoadFrame(CBridgeFileDoc& doc);

  void SetCommand(UINT id, Command command) { m_commands[id] = std::move(command); }
  // Runs a command when it is in the table and enabled (or the active view takes it).
  BOOL OnCommand(UINT id);
  BOOL IsCommandEnabled(UINT id) const;
  void UpdateCommandStates();
  QAction* FindCommandAction(UINT id) const;

  // The recent-file entries of the File menu, in place of its "Recent File" item.
  void SetRecentFiles(const std::vector<CString>& paths);
  // What a dropped file does (open it like a recent file).
  void SetDropHandler(std::function<void(const CString&)> handler) { m_onDrop = std::move(handler); }
  // Asked when the window is to close: FALSE keeps it open.
  void SetCloseGuard(std::function<bool()> guard) { m_closeGuard = std::move(guard); }

  QTabWidget* TabWindow() const { return m_pTabs; }
  // The form view of a tab (the tab window's page scrolls it), or none.
  QWidget* TabView(int tab) const;
  CEditorFormView* TabForm(int tab) const;
  // The size at which the largest of the forms shows whole.
  void FitToForms();
  QToolBar* ToolBar() const { return m_pToolBar; }
  void SetTitle(const CString& documentTitle);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  std::map<UINT, Command> m_commands;
  std::multimap<UINT, QAction*> m_actions;
  QTabWidget* m_pTabs = nullptr;
  QToolBar* m_pToolBar = nullptr;
  QMenu* m_pFileMenu = nullptr;
  QAction* m_pRecentAnchor = nullptr;  // the separator after the recent files
  std::vector<QAction*> m_recentActions;
  std::function<void(const CString&)> m_onDrop;
  std::function<bool()> m_closeGuard;
};

}  // namespace spanwright
