#include "editor/ui/CSpanwrightApp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QWhatsThis>

#include "app/core/CDocManager.h"
#include "editor/core/SpanwrightIds.h"
#include "editor/ui/CHelpWindow.h"
#include "editor/ui/CMainFrame.h"
#include "editor/ui/CSpanwrightSplashWnd.h"
#include "forms/stores/AppDirectories.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtWindows.h"
#include "platform/qt/ResourceLoader.h"
#include "platform/win/Resources.h"

CSpanwrightApp theSpanwrightApp;

namespace {

// The single-document template's manager: New goes to the application, there is no Open.
class CBridgeDocManager : public CDocManager {
 public:
  explicit CBridgeDocManager(CSpanwrightApp& app) : m_app(app) {}
  void OnFileNew() override { m_app.OnFileNew(); }
  void OnFileOpen() override {}
  BOOL DoPromptFileName(CString&, UINT, DWORD, BOOL, CDocTemplate*) override { return FALSE; }

 private:
  CSpanwrightApp& m_app;
};

CString Text(UINT id, const char* english) {
  CString text;
  if (AfxGetResourceHandle() == nullptr || !LoadString(text, id)) text = english;
  return text;
}

// The context id of a dialog's help topic, as the class library numbers them.
constexpr DWORD HelpIdOfDialog(UINT dialog) { return 0x20000u + dialog; }
constexpr UINT kTabDialogs[] = {IDD_SNW_BASICINFO, IDD_SNW_RATES, IDD_SNW_INSUREDS, IDD_SNW_COLUMNS};

}  // namespace

CSpanwrightApp::CSpanwrightApp() = default;

CSpanwrightApp::~CSpanwrightApp() {
  // Reached without ExitInstance only when the process ends abruptly: the windows are
  // left to the system then, since the toolkit may be half gone.
  (void)m_pSplash.release();
  (void)m_pMainFrame.release();
  (void)m_pHelpWindow.release();
  if (m_pMainWnd != nullptr) m_pMainWnd = nullptr;
}

std::unique_ptr<CDocManager> CSpanwrightApp::CreateDocManager() { return std::make_unique<CBridgeDocManager>(*this); }

void CSpanwrightApp::ReleaseAll() {
  m_pHelpWindow.reset();
  m_pSplash.reset();
  m_pMainWnd = nullptr;
  m_pMainFrame.reset();
  m_pDocument.reset();
  m_pDocManager.reset();
  if (m_hLogo != nullptr) DeleteBitmap(m_hLogo);
  m_hLogo = nullptr;
  if (m_hLanguageLib != nullptr) {
    if (AfxGetResourceHandle() == m_hLanguageLib) AfxSetResourceHandle(nullptr);
    FreeLibrary(m_hLanguageLib);
    m_hLanguageLib = nullptr;
  }
  AppDirectories::SetProgram("");
  m_nExitCode = 0;
  m_bStarting = FALSE;
}

BOOL CSpanwrightApp::InitInstance() {
  ReleaseAll();
  m_bStarting = TRUE;
  UseInterfaceFont();

  // 1. The command line.
  CSpanwrightCommandLineInfo cmdInfo;
  cmdInfo.ParseCommandLine(m_argc, m_argv);
  m_nLanguage = cmdInfo.m_nLanguage == 1 ? 1 : 0;

  // 2. The editor's own directory.
  CString path;
  if (!ReadSpanwrightPath(path)) {
    AfxMessageBox(kNoPathMessage, MB_OK, "Spanwright");
    return FALSE;
  }
  std::string dir = path.ToStdString();
  if (!dir.empty() && dir.back() == '\\') dir.pop_back();
  // The case data opens its tables from the program directory: the editor's own.
  AppDirectories::SetProgram(path);

  // 3. The language library.
  m_hLanguageLib = LoadLibraryA((dir + (m_nLanguage == 1 ? "\\SNWFrench.DLL" : "\\SNWEnglish.DLL")).c_str());
  if (m_hLanguageLib == nullptr) {
    AfxMessageBox(FormatSystemMessage(GetLastError()).c_str(), MB_OK | MB_ICONINFORMATION, "GetLastError");
    AfxMessageBox(kNoResourcesMessage, MB_OK, "Spanwright");
  } else {
    AfxSetResourceHandle(m_hLanguageLib);
  }

  // 4. The help file of the language.
  m_strSavedHelpFilePath = m_strHelpFilePath;
  m_strHelpFilePath = (dir + (m_nLanguage == 1 ? "\\SNW98French.hlp" : "\\SNW98English.hlp")).c_str();

  // 5. The splash window (only when the library gave its picture and texts).
  if (m_hLanguageLib != nullptr) {
    m_pSplash = std::make_unique<CSpanwrightSplashWnd>();
    m_pSplash->Create();
  }

  // 6. The window classes of the dialogs and the logo of the views.
  RegisterStandardWindowClasses();
  if (m_hLanguageLib != nullptr) m_hLogo = LoadBitmapResource(m_hLanguageLib, IDB_SNW_LOGO);

  // 7. The user settings: the recent-file list.
  SetRegistryKey(kSpanwrightRegistryKey);
  m_recentFiles.ReadList();

  // 8. The document and its frame (the frame makes the views).
  if (m_pDocManager == nullptr) m_pDocManager = CreateDocManager();
  m_pDocument = std::make_unique<CBridgeFileDoc>();
  m_pDocument->m_onPathUsed = [this](const CString& used) {
    m_recentFiles.Add(used);
    RefreshFrame();
  };
  if (!CreateFrame()) return FALSE;

  // 9. The shell command, with the frame still hidden.
  if (!ProcessShellCommand(cmdInfo)) return FALSE;

  // 10. Centred on the screen, shown, and open to dropped files.
  m_pMainFrame->FitToForms();
  CenterWindow(m_pMainFrame.get(), nullptr);
  m_pMainFrame->show();
  RefreshFrame();
  m_bStarting = FALSE;
  return TRUE;
}

BOOL CSpanwrightApp::CreateFrame() {
  auto frame = std::make_unique<spanwright::CMainFrame>();
  if (!frame->LoadFrame(*m_pDocument)) return FALSE;
  m_pMainFrame = std::move(frame);
  m_pMainWnd = m_pMainFrame.get();
  spanwright::CMainFrame& f = *m_pMainFrame;
  CBridgeFileDoc& doc = *m_pDocument;
  f.SetCommand(ID_SNW_FILE_NEW, {[this] { OnFileNew(); }, nullptr});
  f.SetCommand(ID_SNW_FILE_SAVE, {[this, &doc] {
                                    doc.OnFileSave();
                                    RefreshFrame();
                                  },
                                  nullptr});
  f.SetCommand(ID_SNW_FILE_SAVE_AS, {[] {}, [] { return false; }});
  for (UINT i = 0; i < CRecentFileList::kSize; ++i)
    f.SetCommand(ID_SNW_FILE_MRU_FILE1 + i, {[this, i] {
                                              if (i < m_recentFiles.Entries().size())
                                                OpenDocumentFile(CString(m_recentFiles.Entries()[i]));
                                            },
                                            [this, i] { return i < m_recentFiles.Entries().size(); }});
  f.SetCommand(ID_SNW_APP_EXIT, {[this] { m_pMainFrame->close(); }, nullptr});
  f.SetCommand(ID_SNW_APP_ABOUT, {[this] { OnAppAbout(); }, nullptr});
  f.SetCommand(ID_SNW_HELP_FINDER, {[this] { ShowHelp(0); }, nullptr});
  f.SetCommand(ID_SNW_DEFAULT_HELP, {[this] { ShowHelp(0); }, nullptr});
  f.SetCommand(ID_SNW_HELP, {[this] {
                               const int tab = m_pMainFrame->TabWindow()->currentIndex();
                               ShowHelp(tab >= 0 && tab < 4 ? HelpIdOfDialog(kTabDialogs[tab]) : 0);
                             },
                             nullptr});
  f.SetCommand(ID_SNW_CONTEXT_HELP, {[] { QWhatsThis::enterWhatsThisMode(); }, nullptr});
  f.SetDropHandler([this](const CString& dropped) { OpenDocumentFile(dropped); });
  f.SetCloseGuard([this] { return SaveModified() != FALSE; });
  return TRUE;
}

void CSpanwrightApp::RefreshFrame() {
  if (m_pMainFrame == nullptr || m_pDocument == nullptr) return;
  m_pMainFrame->SetTitle(m_pDocument->GetTitle());
  m_pMainFrame->SetRecentFiles(m_recentFiles.Entries());
}

BOOL CSpanwrightApp::SaveModified() {
  if (m_pDocument == nullptr || !m_pDocument->IsModified()) return TRUE;
  CString prompt;
  prompt.Format(Text(IDS_SNW_ASK_TO_SAVE, "Save changes to %s?"), m_pDocument->GetTitle().GetString());
  switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION, "Spanwright")) {
    case IDCANCEL: return FALSE;
    case IDYES: return m_pDocument->DoFileSave();
    default: return TRUE;
  }
}

void CSpanwrightApp::OnFileNew() {
  if (m_pDocument == nullptr || !SaveModified()) return;
  m_pDocument->OnNewDocument();
  RefreshFrame();
}

BOOL CSpanwrightApp::OpenDocumentFile(const char* path) {
  if (m_pDocument == nullptr) return FALSE;
  // At start-up there is nothing to save yet.
  if (!m_bStarting && !SaveModified()) return FALSE;
  const CString name(path);
  switch (m_pDocument->OnOpenDocument(name)) {
    case CBridgeFileDoc::kOpened:
      RefreshFrame();
      return TRUE;
    case CBridgeFileDoc::kRefused:
      // The reader said why; the case on screen is the one before (or the default case of
      // a start). The start goes on with it: only a file that cannot be read ends it.
      RefreshFrame();
      return m_bStarting;
    case CBridgeFileDoc::kNotRead:
    default:
      AfxMessageBox(Text(IDS_SNW_FAILED_TO_OPEN_DOC, "Failed to open document."), MB_OK | MB_ICONEXCLAMATION,
                    "Spanwright");
      return FALSE;
  }
}

void CSpanwrightApp::OnAppAbout() {
  HWND hwnd = CreateDialogFromResource(AfxGetResourceHandle(), IDD_SNW_ABOUTBOX, HandleFromWidget(m_pMainFrame.get()));
  auto* dialog = dynamic_cast<QDialog*>(WidgetFromHandle(hwnd));
  if (dialog == nullptr) return;
  dialog->setObjectName("SpanwrightAbout");
  if (auto* ok = dynamic_cast<QAbstractButton*>(WidgetFromHandle(GetDlgItem(hwnd, IDOK))))
    QObject::connect(ok, &QAbstractButton::clicked, dialog, &QDialog::accept);
  dialog->exec();
  DestroyWindow(hwnd);
}

void CSpanwrightApp::ShowHelp(DWORD contextId) {
  if (m_pHelpWindow == nullptr) m_pHelpWindow = std::make_unique<CHelpWindow>(m_pMainFrame.get());
  if (!m_pHelpWindow->ShowTopic(m_strHelpFilePath, contextId))
    AfxMessageBox(("Unable to open the help file " + m_strHelpFilePath.ToStdString()).c_str(),
                  MB_OK | MB_ICONEXCLAMATION, "Spanwright");
}

int CSpanwrightApp::ExitInstance() {
  m_strHelpFilePath = m_strSavedHelpFilePath;
  const int code = m_nExitCode;
  ReleaseAll();
  return code;
}
