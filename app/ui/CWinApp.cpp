/*
 * Takes a program from start-up through the event loop to its exit code, and forwards document
 * requests to a manager created with the first template. Until then those requests do nothing or
 * report failure. One object registers itself for AfxGetApp.
 */
#include "app/ui/CWinApp.h"

#include <QApplication>
#include <QWidget>

#include "platform/MessageBox.h"
#include "platform/win/Resources.h"

namespace {
CWinApp* g_pApp = nullptr;
constexpr UINT kIdpFailedToOpenDoc = 61697;  // the framework's "Failed to open document."
}  // namespace

CWinApp::CWinApp() { g_pApp = this; }
// A later object may have taken the pointer over, so only its current holder clears it.
CWinApp::~CWinApp() {
  if (g_pApp == this) g_pApp = nullptr;
}

CWinApp* AfxGetApp() { return g_pApp; }

int CWinApp::Run() {
  // Without a main window the loop is skipped, but ExitInstance still runs.
  if (m_pMainWnd == nullptr) return ExitInstance();
  QApplication::exec();
  return ExitInstance();
}

int CWinApp::RunProgram() {
  if (InitInstance()) return Run();
  m_nExitCode = 1;
  return ExitInstance();
}

void CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> tmpl) {
  if (m_pDocManager == nullptr) m_pDocManager = CreateDocManager();
  m_pDocManager->AddDocTemplate(std::move(tmpl));
}

void CWinApp::OnFileNew() {
  if (m_pDocManager != nullptr) m_pDocManager->OnFileNew();
}

void CWinApp::OnFileOpen() {
  if (m_pDocManager != nullptr) m_pDocManager->OnFileOpen();
}

BOOL CWinApp::OpenDocumentFile(const char* path) {
  CDocTemplate* tmpl = m_pDocManager != nullptr ? m_pDocManager->FindTemplateFor(path) : nullptr;
  if (tmpl == nullptr) {
    CString text;
    if (!LoadString(text, kIdpFailedToOpenDoc)) text = "Failed to open document.";
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  return tmpl->OpenDocumentFile(path);
}

// No manager means nothing to save, so TRUE lets closing go on.
BOOL CWinApp::SaveAllModified() { return m_pDocManager != nullptr ? m_pDocManager->SaveAllModified() : TRUE; }

void CWinApp::CloseAllDocuments() {
  if (m_pDocManager != nullptr) m_pDocManager->CloseAllDocuments();
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
  switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
      OnFileNew();
      // OnFileNew returns nothing, so an existing main window stands for success.
      return m_pMainWnd != nullptr ? TRUE : FALSE;
    case CCommandLineInfo::FileOpen:
      return OpenDocumentFile(info.m_strFileName);
    default:
      return TRUE;
  }
}
