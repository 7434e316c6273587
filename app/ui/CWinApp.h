// The framework's application object: start-up and shut-down hooks around the event
// loop, the document manager, and the shell command of the command line.
#pragma once
#include <memory>

#include "app/core/CCommandLineInfo.h"
#include "app/core/CDocManager.h"
#include "platform/CString.h"

class QWidget;

class CWinApp {
 public:
  CWinApp();
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // FALSE ends the program before the event loop runs.
  virtual BOOL InitInstance() { return TRUE; }
  // Returns the program's exit code.
  virtual int ExitInstance() { return m_nExitCode; }
  // The event loop; returns when the last window closed or Exit was asked for.
  virtual int Run();
  // The whole run: the start-up, then the event loop. A start-up that ended gives the
  // exit status 1 (it has said why in a message box).
  int RunProgram();

  void SetCommandLine(int argc, char** argv) { m_argc = argc; m_argv = argv; }
  void SetRegistryKey(const char* key) { m_strRegistryKey = key; }

  // Creates the document manager on first use (CreateDocManager), then adds the template.
  virtual void AddDocTemplate(std::unique_ptr<CDocTemplate> tmpl);
  virtual void OnFileNew();
  virtual void OnFileOpen();
  // Opens a document through the template of its extension; says so when none fits.
  virtual BOOL OpenDocumentFile(const char* path);
  // Every document's save prompt; FALSE when one was cancelled.
  BOOL SaveAllModified();
  // Closes every document without asking.
  void CloseAllDocuments();
  // New for a plain start, the document for a named one. FALSE when it failed.
  BOOL ProcessShellCommand(CCommandLineInfo& info);

  std::unique_ptr<CDocManager> m_pDocManager;
  QWidget* m_pMainWnd = nullptr;
  CString m_strRegistryKey;
  CString m_strHelpFilePath;
  int m_argc = 0;
  char** m_argv = nullptr;
  int m_nExitCode = 0;

 protected:
  virtual std::unique_ptr<CDocManager> CreateDocManager() = 0;
};

// The application object of the running program.
CWinApp* AfxGetApp();
