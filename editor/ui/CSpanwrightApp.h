// The bridge data editor's application object: the start-up in its ten steps, the one
// document and its frame, the recent-file list, About and help, and the exit.
#pragma once
#include <memory>

#include "app/ui/CWinApp.h"
#include "editor/core/CBridgeFileDoc.h"
#include "editor/core/CSpanwrightCommandLineInfo.h"
#include "editor/core/SpanwrightSettings.h"
#include "platform/DynamicLibrary.h"
#include "platform/win/GdiHandles.h"

class CHelpWindow;
class CSpanwrightSplashWnd;
namespace spanwright {
class CMainFrame;
}

class CSpanwrightApp : public CWinApp {
 public:
  CSpanwrightApp();
  ~CSpanwrightApp() override;

  BOOL InitInstance() override;
  int ExitInstance() override;

  // File New: the framework's prompt to save a modified case, then a new default case.
  void OnFileNew() override;
  // A file named on the command line, on the recent-file list or dropped on the window.
  // TRUE when the file is the document now; a refused file keeps the case (it has said why).
  BOOL OpenDocumentFile(const char* path) override;
  void OnAppAbout();
  // The help file's contents (0) or a topic.
  void ShowHelp(DWORD contextId);
  // The framework's prompt before the document closes or is replaced; FALSE keeps it.
  BOOL SaveModified();

  CBridgeFileDoc* GetDocument() const { return m_pDocument.get(); }
  spanwright::CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }
  CSpanwrightSplashWnd* GetSplash() const { return m_pSplash.get(); }
  CHelpWindow* GetHelpWindow() const { return m_pHelpWindow.get(); }
  const CRecentFileList& RecentFiles() const { return m_recentFiles; }
  int CommandLineLanguage() const { return m_nLanguage; }

  static constexpr const char* kNoPathMessage = "Failed to read path from registry";
  static constexpr const char* kNoResourcesMessage = "Failed to load resources!";

  HBITMAP m_hLogo = nullptr;         // bitmap 134, drawn by every view
  HINSTANCE m_hLanguageLib = nullptr;

 protected:
  std::unique_ptr<CDocManager> CreateDocManager() override;

 private:
  void ReleaseAll();
  void RefreshFrame();
  BOOL CreateFrame();

  std::unique_ptr<CSpanwrightSplashWnd> m_pSplash;
  std::unique_ptr<CBridgeFileDoc> m_pDocument;
  std::unique_ptr<spanwright::CMainFrame> m_pMainFrame;
  std::unique_ptr<CHelpWindow> m_pHelpWindow;
  CRecentFileList m_recentFiles;
  CString m_strSavedHelpFilePath;
  int m_nLanguage = 0;
  BOOL m_bStarting = FALSE;
};

extern CSpanwrightApp theSpanwrightApp;
