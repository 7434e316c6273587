#include "app/ui/CFINOVARApp.h"

#include <cstring>

#include <unistd.h>

#include <algorithm>

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QFileDialog>
#include <QMdiArea>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPrinter>

#include "app/casedata/BridgeFileLoad.h"
#include "app/core/CConceptDoc.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/IllustrationAppHost.h"
#include "concepts/framework/CConceptView.h"
#include "concepts/framework/IllustrationHost.h"
#include "concepts/framework/ui/IllustrationPrinter.h"
#include <QPrintDialog>
#include "app/ui/CFINOVARSplashWnd.h"
#include "app/casedata/CInternalBridgeInfo.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/CNewConceptDlg.h"
#include "app/ui/CAgentCommentView.h"
#include "app/ui/CHelpWindow.h"
#include "app/ui/CWaitForEditorDlg.h"
#include "app/ui/CommonDialogs.h"
#include "app/ui/RemarksDialogs.h"
#include "app/ui/SettingsDialogs.h"
#include "app/core/CRegRecentFileList.h"
#include "app/core/ConceptTable.h"
#include "app/core/ProductKey.h"
#include "app/core/ProfileDefaults.h"
#include "app/core/SplashText.h"
#include "app/core/StartingUp.h"
#include "forms/stores/AppDirectories.h"
#include "forms/output/CDocTextFile.h"
#include "forms/stores/CLayoutFile.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/output/DocumentationLocations.h"
#include "concepts/RegisterConcepts.h"
#include "forms/stores/InstalledData.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/binders/WidgeLibrary.h"
#include "platform/ChildProcess.h"
#include "platform/DosPath.h"
#include "platform/MessageBox.h"
#include "platform/win/Resources.h"
#include "platform/qt/QtWindows.h"
#include "platform/qt/ResourceLoader.h"
#include "resources/resource.h"

CFINOVARApp theApp;

const char* const CFINOVARApp::kNotInstalledMessage =
    "FINOVAR is not installed for this user on this computer: its registry keys were not found.\n\n"
    "Run finovar-setup in the FINOVAR folder, then start FINOVAR again.";

namespace {

// The maker's pages that the Help menu's Web Support entries open.
constexpr const char* kTutorialAddress = "https://www.tavrel.example/finovar/tutorial/";
constexpr const char* kHomeAddress = "https://www.tavrel.example/";

const char* TextOf(const CStringTable* table, int index) { return table != nullptr ? table->GetString(index) : ""; }

// Context-help mode: the next click names the widget under it; Esc leaves without one.
class ContextHelpMode : public QObject {
 public:
  explicit ContextHelpMode(std::function<void(QWidget*)> pick) : m_pick(std::move(pick)) {
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    qApp->installEventFilter(this);
  }
  ~ContextHelpMode() override {
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      QWidget* picked = QApplication::widgetAt(at);
      if (picked == nullptr) picked = qobject_cast<QWidget*>(watched);
      Finish(picked);
      return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      Finish(nullptr);
      return true;
    }
    return false;
  }

 private:
  void Finish(QWidget* picked) {
    qApp->removeEventFilter(this);
    auto pick = std::move(m_pick);
    deleteLater();
    if (picked != nullptr && pick) pick(picked);
  }
  std::function<void(QWidget*)> m_pick;
};

}  // namespace

CFINOVARApp::CFINOVARApp() {
  // The shell's way of opening a web page here is xdg-open; the two web commands need it.
  m_bWebBrowser = access("/usr/bin/xdg-open", X_OK) == 0 ? TRUE : FALSE;
}

CFINOVARApp::~CFINOVARApp() {
  // Reached without ExitInstance only when the process ends abruptly (the display went
  // away): the windows are left to the system then, since the toolkit may be half gone.
  (void)m_pSplash.release();
  (void)m_pHelpWindow.release();
  (void)m_pDocManager.release();  // its documents' windows too
  if (m_pMainWnd == m_pMainFrame.get()) m_pMainWnd = nullptr;
  (void)m_pMainFrame.release();
  ReleaseAll();
}

void CFINOVARApp::ReleaseAll() {
  // The documents go while the settings they write and the windows they show still exist.
  CloseAllDocuments();
  CConceptDocTemplate::SetFrameFactory(nullptr);
  if (GetConceptDocHost() == this) SetConceptDocHost(nullptr);
  if (&GetConceptViewHost() == this) SetConceptViewHost(nullptr);
  m_pSplash.reset();
  m_pRecentFileList.reset();
  if (GetIllustrationPrinter() == m_pIllustrationPrinter.get()) SetIllustrationPrinter(nullptr);
  m_pIllustrationPrinter.reset();
  if (&GetIllustrationHost() == m_pIllustrationHost.get()) SetIllustrationHost(nullptr);
  m_pIllustrationHost.reset();
  m_pPrinter.reset();
  CHelpDialog::SetHelpHandler(nullptr);
  m_pHelpWindow.reset();
  if (m_pMainWnd == m_pMainFrame.get()) m_pMainWnd = nullptr;
  m_pMainFrame.reset();
  m_pDocManager.reset();
  m_profile.Close();
  g_pDocTextFile = nullptr;
  m_pFreeformText.reset();
  g_pBridgeInfo = nullptr;
  m_pBridgeInfo.reset();
  SetInstalledStores(nullptr, nullptr);
  m_pIdstApp = m_pIdstError = m_pIdstOutput = m_pIdstWindowsText = nullptr;
  m_pTextStore.reset();
  m_pLayoutStore.reset();
  for (HBITMAP b : m_sharedBitmaps) DeleteBitmap(b);
  m_sharedBitmaps.clear();
  if (m_hBitmap235 != nullptr) DeleteBitmap(m_hBitmap235);
  m_hBitmap235 = nullptr;
  UI_CONTROL::SetSharedBrushes(nullptr, nullptr);
  for (HBRUSH* b : {&m_hBrush, &m_hNavyBrush, &m_hBtnFaceBrush}) {
    if (*b != nullptr) DeleteBrush(*b);
    *b = nullptr;
  }
  if (m_hResourceLib != nullptr) {
    if (AfxGetResourceHandle() == m_hResourceLib) AfxSetResourceHandle(nullptr);
    FreeLibrary(m_hResourceLib);
    m_hResourceLib = nullptr;
  }
  SetLanguageQuestions(nullptr);
  // A start without "Path" must not find the directories of an earlier one.
  AppDirectories::SetData("");
  AppDirectories::SetProgram("");
  AppDirectories::SetWork("");
  m_bExitPosted = FALSE;
  m_nExitCode = 0;
}

CStringTable* CFINOVARApp::LoadSection(const char* name, int language) {
  // The store has said which section it could not give, naming itself.
  const int index = m_pTextStore->LoadRequired(name, language);
  return index >= 0 ? m_pTextStore->GetTable(index) : nullptr;
}

BOOL CFINOVARApp::InitInstance() {
  ReleaseAll();
  RestoreConceptTableOrder();

  // 1. Starting up; the splash window takes its owner line now and appears later. Every
  // window and message box from here on speaks in the dialogs' font.
  g_bStartingUp = TRUE;
  UseInterfaceFont();
  m_pSplash = std::make_unique<CFINOVARSplashWnd>();

  // 2. The command line.
  CFINOVARCommandLineInfo cmdInfo;
  cmdInfo.ParseCommandLine(m_argc, m_argv);
  m_bLanguageOnCommandLine = cmdInfo.m_nLanguage >= 0 ? TRUE : FALSE;
  m_nCommandLineLanguage = m_bLanguageOnCommandLine ? cmdInfo.m_nLanguage : 0;
  m_bHiddenMode = cmdInfo.m_bHiddenMode;
  m_profile.SetCommandLineLanguage(m_bLanguageOnCommandLine, m_nCommandLineLanguage);
  SetLanguageQuestions(this);

  // 3. The product keys: both must exist; the user key's two sub-keys are made when missing.
  if (!m_profile.Open(kProductKeyPath)) {
    AfxMessageBox(kNotInstalledMessage, MB_OK | MB_ICONSTOP);
    return FALSE;
  }
  // 4. The framework's own settings ("BarStates") lie under the same user key.
  SetRegistryKey(kFrameworkRegistryKey);

  // 5. The directories and the insurer edition.
  CString path = GetProfileString(kProfileMachine, "Path", nullptr);
  CString shortPath;
  if (path.IsEmpty()) {
    AfxMessageBox("ERROR: Could not access registry pathname", MB_OK | MB_ICONEXCLAMATION);
  } else {
    AppDirectories::SetData(path);  // g_dataDir
    AppDirectories::SetProgram(path);
  }
  shortPath = GetProfileString(kProfileMachine, "ShortPath", nullptr);
  if (shortPath.IsEmpty()) {
    AfxMessageBox("ERROR: Could not access registry entry ShortPath", MB_OK | MB_ICONEXCLAMATION);
  } else {
    AppDirectories::SetWork(shortPath);
  }
  m_nInsurerEdition = InsurerEditionFromName(GetProfileString(kProfileMachine, "InsurerEdition", "Generic"));
  SetInsurerEdition(m_nInsurerEdition);

  // 6. The layout store, then the text store; the program cannot run without them.
  m_pLayoutStore = std::make_unique<CLayoutFile>("FINOVAR.WCR");
  m_pTextStore = std::make_unique<CStringTableFile>("FINOVAR.WCT");
  for (CIndexedFile* store : {static_cast<CIndexedFile*>(m_pLayoutStore.get()),
                              static_cast<CIndexedFile*>(m_pTextStore.get())}) {
    if (!store->IsOpen()) {
      AfxMessageBox(store->GetErrorText(), MB_OK | MB_ICONSTOP);
      return FALSE;
    }
  }
  SetInstalledStores(m_pTextStore.get(), m_pLayoutStore.get());

  // 7. The application texts in the interface language, and the splash window.
  const int ui = IsFrenchUI() ? CStringTableFile::kFrench : CStringTableFile::kEnglish;
  // Every text of the program comes from these four sections: one the store cannot give
  // leaves it damaged, and the start ends there rather than run on empty texts.
  UseToolkitTranslations(ui == CStringTableFile::kFrench);
  m_pIdstApp = LoadSection("IDST_APP", ui);
  if (m_pIdstApp == nullptr) return FALSE;
  m_pSplash->Create(SplashText(m_pSplash->GetOwnerLine(), AppText(1), AppText(5), AppText(4), AppText(6)),
                    ui == CStringTableFile::kFrench);

  // 8. Messages and Windows texts follow the interface; report texts follow the output
  // language unless the command line named a language.
  m_pIdstError = LoadSection("IDST_ERROR", ui);
  if (m_pIdstError == nullptr) return FALSE;
  const int output = m_bLanguageOnCommandLine ? ui : (IsFrenchOutput() ? CStringTableFile::kFrench
                                                                         : CStringTableFile::kEnglish);
  m_pIdstOutput = LoadSection("IDST_OUTPUT", output);
  if (m_pIdstOutput == nullptr) return FALSE;
  m_pIdstWindowsText = LoadSection("IDST_WINDOWS_VERSION_TEXT", ui);
  if (m_pIdstWindowsText == nullptr) return FALSE;
  m_profile.SetOutputTexts([this](int i) { return OutputText(i); });

  // 9. The resource library of the interface language, from the program directory.
  {
    CFileSpec lib = AppDirectories::ProgramSpec();
    lib.SetParts(0, nullptr, ui == CStringTableFile::kFrench ? "French" : "English", "DLL", TRUE);
    m_hResourceLib = LoadLibraryA(lib.GetFullPath());
    if (m_hResourceLib == nullptr) {
      AfxMessageBox(FormatSystemMessage(GetLastError()).c_str(), MB_OK | MB_ICONINFORMATION, "GetLastError");
      AfxMessageBox("Failed to load resources!", MB_OK | MB_ICONEXCLAMATION);
    } else {
      AfxSetResourceHandle(m_hResourceLib);
    }
  }

  // 10. The brushes of the concept forms; the documentation paragraphs.
  m_hNavyBrush = CreateSolidBrush(RGB(0, 0, 128));
  m_hBtnFaceBrush = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  UI_CONTROL::SetSharedBrushes(m_hNavyBrush, m_hBtnFaceBrush);
  g_pBridgeInfo = nullptr;
  m_pBridgeInfo.reset();
  SetGenericDocumentationFlag(GetProfileString(kProfileMachine, "GenericDocumentationFlag", "").ToStdString());
  m_pFreeformText = std::make_unique<CDocTextFile>("FREEFORM", CDocTextFile::kReportLanguage);
  g_pDocTextFile = m_pFreeformText.get();

  // 11. (There is no OLE here.) 12. The data directory becomes the current directory.
  if (!path.IsEmpty()) {
    const std::string host = MapPathToHost(path.ToStdString());
    if (host.empty() || chdir(host.c_str()) != 0)
      std::fprintf(stderr, "FINOVAR: cannot make %s the current directory\n", path.GetString());
  }

  // 13. The standard window classes (what the dialogs of the resource library are made of).
  RegisterStandardWindowClasses();
  // Every concept the program has, before the chooser or a command-line open needs one.
  RegisterConcepts();

  // 14. The framework's profile settings. 15. The help file of the interface language.
  m_nPreviewPages = GetProfileInt(kProfileUser, "PreviewPages", ProfileDefaults::kPreviewPages);
  m_pRecentFileList = std::make_unique<CRegRecentFileList>(&m_profile);
  m_pRecentFileList->ReadList();
  m_strSavedHelpFilePath = m_strHelpFilePath;
  {
    CFileSpec help = AppDirectories::ProgramSpec();
    help.SetParts(0, nullptr, ui == CStringTableFile::kFrench ? "FrenchFINOVAR98ForWin32" : "FINOVAR98ForWin32",
                  "hlp", TRUE);
    m_strHelpFilePath = help.GetFullPath();
  }

  // 16. The outside control library (the buttons, statics, spins and edits of the
  // dialogs), then the shared pictures of the resource library.
  InitialiseWidgeLibrary();
  LoadSharedBitmaps();

  // 17. The bridge file: the program cannot run on a case it could not read. An
  // installation whose insurer still writes the text file of FINOVAR 4.1 says so with the
  // machine value "BridgeFormat" 0; any other value, or none, means Bridge.f98.
  if (!LoadBridgeFile(GetProfileInt(kProfileMachine, kBridgeFormatValue, kBinaryBridgeFile) == kOldTextBridgeFile
                          ? kOldTextBridgeFile
                          : kBinaryBridgeFile)) {
    AfxMessageBox(m_strBridgeError, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }

  // 18. The concept templates, sorted by title, then the chart template. A concept
  // document's window lies in the main frame.
  SetConceptDocHost(this);
  SetConceptViewHost(this);
  // The composer answers from the settings and shows its status while it composes.
  m_pIllustrationHost = std::make_unique<CAppIllustrationHost>(
      m_profile, [this](const char* section, int n) { return GetText(section, n).ToStdString(); },
      [this]() -> QWidget* { return m_pMainFrame.get(); });
  SetIllustrationHost(m_pIllustrationHost.get());
  if (m_pPrinter == nullptr) m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
  m_pIllustrationPrinter = std::make_unique<CIllustrationPrinter>(
      m_pPrinter.get(), nullptr, [this](QPrinter& printer, int pages) {
        CMyPrintDialog dlg(&printer, FALSE, m_pMainFrame.get());
        dlg.Dialog()->setMinMax(1, pages);
        dlg.Dialog()->setOption(QAbstractPrintDialog::PrintSelection, false);
        return dlg.DoModal() == IDOK;
      });
  SetIllustrationPrinter(m_pIllustrationPrinter.get());
  CConceptDocTemplate::SetFrameFactory([this](CConceptDoc& doc, CConceptDocTemplate& tmpl) -> IDocFrame* {
    return CChildFrame::Create(doc, tmpl, m_pMainFrame != nullptr ? m_pMainFrame->MdiArea() : nullptr);
  });
  auto name = [this](int i) { return WindowsText(i); };
  SortConceptTable(name);
  for (const CONCEPT_ENTRY* row = g_ConceptTable; row->m_nConceptIndex != -1; ++row) {
    if (row->IsEmpty()) continue;
    if ((row->m_nFlags & kConceptHiddenOnly) && !m_bHiddenMode) continue;
    AddDocTemplate(std::make_unique<CConceptDocTemplate>(IDR_MAINFRAME, "CConceptDoc", "CChildFrame",
                                                         row->m_lpszViewClass, row->m_nConceptIndex, row, name));
  }
  AddDocTemplate(std::make_unique<CConceptDocTemplate>(IDR_MAINFRAME, "CConceptDoc", "CChartFrame", "CChartView",
                                                       kChartConceptIndex, nullptr, name));

  // 20. The main frame from resource 150.
  m_pMainFrame = std::make_unique<CMainFrame>();
  if (!m_pMainFrame->LoadFrame(IDR_MAINFRAME)) {
    m_pMainFrame.reset();
    return FALSE;
  }
  m_pMainWnd = m_pMainFrame.get();
  // Where the user left it last time, else most of the screen; kept again when it closes.
  m_pMainFrame->PlaceOnScreen(GetProfileString(kProfileUser, CMainFrame::kPlacementValue, ""));
  m_pMainFrame->SetPlacementKeeper(
      [this](const CString& placement) { WriteProfileString(kProfileUser, CMainFrame::kPlacementValue, placement); });
  // The bars where the user left them; kept again when the frame closes.
  m_pMainFrame->RestoreBarState(GetProfileString(kProfileUser, CMainFrame::kBarStatesValue, ""));
  m_pMainFrame->SetBarStateKeeper(
      [this](const CString& state) { WriteProfileString(kProfileUser, CMainFrame::kBarStatesValue, state); });
  m_pMainFrame->SetWebBrowser(m_bWebBrowser != FALSE);
  m_pMainFrame->SetCommand(ID_WEB_TUTORIAL, {[] { QDesktopServices::openUrl(QUrl(kTutorialAddress)); },
                                             [this] { return m_bWebBrowser != FALSE; }, nullptr});
  m_pMainFrame->SetCommand(ID_WEB_HOME, {[] { QDesktopServices::openUrl(QUrl(kHomeAddress)); },
                                         [this] { return m_bWebBrowser != FALSE; }, nullptr});
  m_pMainFrame->SetCommand(ID_FILE_NEW, {[this] { OnFileNew(); }, CMainFrame::Always, nullptr});
  // Open and Save go first to a table tab shown in the active window: there they open and
  // save the table's file.
  auto tabTakes = [this](UINT id) {
    CConceptDoc* doc = GetActiveConceptDoc();
    auto* frame = doc != nullptr ? dynamic_cast<CChildFrame*>(doc->GetFrame()) : nullptr;
    return frame != nullptr && frame->RouteToActivePage(id);
  };
  m_pMainFrame->SetCommand(ID_FILE_OPEN, {[this, tabTakes] {
                                            if (!tabTakes(ID_FILE_OPEN)) OnFileOpen();
                                          },
                                          CMainFrame::Always, nullptr});
  // Save and Save As belong to the active concept document; the withdrawal-library rule
  // greys them for the concepts it keeps from saving.
  auto canSave = [this] {
    CConceptDoc* doc = GetActiveConceptDoc();
    return doc != nullptr && !doc->IsSaveBlocked();
  };
  m_pMainFrame->SetCommand(ID_FILE_SAVE, {[this, tabTakes] {
                                            if (tabTakes(ID_FILE_SAVE)) return;
                                            if (CConceptDoc* doc = GetActiveConceptDoc()) doc->OnFileSave();
                                          },
                                          canSave, nullptr});
  m_pMainFrame->SetCommand(ID_FILE_SAVE_AS, {[this] {
                                               if (CConceptDoc* doc = GetActiveConceptDoc()) doc->OnFileSaveAs();
                                             },
                                             canSave, nullptr});
  m_pMainFrame->SetCommand(ID_APP_EXIT, {[this] { m_pMainFrame->close(); }, CMainFrame::Always, nullptr});
  m_pMainFrame->SetCommand(ID_SETUP_USER, {[this] { OnSetupUser(); }, CMainFrame::Always, nullptr});
  m_pMainFrame->SetCommand(ID_SETUP_CHART, {[this] { OnSetupChart(); }, CMainFrame::Always, nullptr});
  m_pMainFrame->SetCommand(ID_SETUP_FONTS, {[this] { OnSetupFonts(); }, CMainFrame::Always, nullptr});
  m_pMainFrame->SetCommand(ID_SETUP_SHADE, {[this] { OnSetupShade(); }, CMainFrame::Always, nullptr});
  CHelpDialog::SetHelpHandler([this](const CString&, DWORD id, CHelpDialog::HelpRequest) { ShowHelp(id); });
  m_pMainFrame->SetCommand(ID_HELP, {[this] { OnHelp(); }, CMainFrame::Always, nullptr});
  m_pMainFrame->SetCommand(ID_HELP_INDEX, {[this] { OnHelpIndex(); }, CMainFrame::Always, nullptr});
  m_pMainFrame->SetCommand(ID_HELP_USING, {[this] { ShowHelp(HelpIds::kUsingHelp); }, CMainFrame::Always, nullptr});
  // Context help picks a field of a concept form: only while a form is shown.
  m_pMainFrame->SetCommand(ID_CONTEXT_HELP, {[this] { OnContextHelp(); },
                                             [this] {
                                               if (GetActiveConceptDoc() == nullptr) return false;
                                               QWidget* focus = QApplication::focusWidget();
                                               for (QWidget* w = focus; w != nullptr; w = w->parentWidget())
                                                 if (dynamic_cast<CAgentCommentView*>(w) != nullptr) return false;
                                               return true;
                                             },
                                             nullptr});
  m_pMainFrame->SetCommand(ID_CREATE_PRODUCT, {[this] { OnCreateNewProduct(); }, CMainFrame::Always, nullptr});
  m_pMainFrame->SetCommand(ID_FILE_PRINT_SETUP, {[this] { OnFilePrintSetup(); }, CMainFrame::Always, nullptr});
  // Print and Print Preview belong to the concept window that is active.
  auto hasConcept = [this] { return GetActiveConceptView() != nullptr; };
  m_pMainFrame->SetCommand(ID_FILE_PRINT, {[this] { OnFilePrint(FALSE); }, hasConcept, nullptr});
  m_pMainFrame->SetCommand(ID_FILE_PRINT_PREVIEW, {[this] { OnFilePrint(TRUE); }, hasConcept, nullptr});
  m_pMainFrame->SetCommand(ID_APP_ABOUT, {[this] { OnAppAbout(); }, CMainFrame::Always, nullptr});
  for (int i = 0; i < CRegRecentFileList::kSize; ++i)
    m_pMainFrame->SetCommand(ID_FILE_MRU_FILE1 + static_cast<UINT>(i),
                             {[this, i] { OnOpenRecentFile(i); },
                              [this, i] { return m_pRecentFileList != nullptr && i < m_pRecentFileList->Count(); },
                              nullptr});
  ShowRecentFiles();

  // 23. The shell command: a plain start shows the chooser.
  if (!ProcessShellCommand(cmdInfo)) {
    AfxMessageBox("ProcessShellCommand failed", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }

  // 25. The capital-gains inclusion rate. 26. The frame, maximised when it was last time.
  m_dCapGainsIncRate = ParseCapGainsIncRate(
      GetProfileString(kProfileUser, "CapGainsIncRate", ProfileDefaults::kCapGainsIncRate));
  if (GetProfileInt(kProfileUser, "IsMaximized", ProfileDefaults::kIsMaximized) != 0)
    m_pMainFrame->showMaximized();
  else
    m_pMainFrame->show();
  g_bStartingUp = FALSE;
  return TRUE;
}

int CFINOVARApp::ExitInstance() {
  if (m_pRecentFileList != nullptr) m_pRecentFileList->WriteList();
  if (m_profile.IsOpen() && m_nPreviewPages != 0)
    WriteProfileInt(kProfileUser, "PreviewPages", m_nPreviewPages);
  m_strHelpFilePath = m_strSavedHelpFilePath;
  const int code = m_nExitCode;
  ReleaseAll();
  return code;
}

CString CFINOVARApp::GetProfileString(int key, const char* name, const char* defaultValue) {
  return m_profile.GetProfileString(key, name, defaultValue);
}
int CFINOVARApp::GetProfileInt(int key, const char* name, int defaultValue) {
  return m_profile.GetProfileInt(key, name, defaultValue);
}
BOOL CFINOVARApp::IsProfileString(int key, const char* name, const char* text) {
  return m_profile.IsProfileString(key, name, text);
}
void CFINOVARApp::WriteProfileString(int key, const char* name, const char* value) {
  m_profile.WriteProfileString(key, name, value);
}
void CFINOVARApp::WriteProfileInt(int key, const char* name, int value) { m_profile.WriteProfileInt(key, name, value); }
bool CFINOVARApp::IsFrenchUI() const { return m_profile.IsFrenchUI() != FALSE; }
bool CFINOVARApp::IsFrenchOutput() const { return m_profile.IsFrenchOutput() != FALSE; }
void CFINOVARApp::FormatLongDate(const CTime& time, CString& out) { m_profile.FormatLongDate(time, out); }

const char* CFINOVARApp::AppText(int index) const { return TextOf(m_pIdstApp, index); }
const char* CFINOVARApp::ErrorText(int index) const { return TextOf(m_pIdstError, index); }
const char* CFINOVARApp::OutputText(int index) const { return TextOf(m_pIdstOutput, index); }
const char* CFINOVARApp::WindowsText(int index) const { return TextOf(m_pIdstWindowsText, index); }

BOOL CFINOVARApp::LoadBridgeFile(int format) {
  return ::LoadBridgeFile(format == kOldTextBridgeFile ? kOldTextBridgeFile : kBinaryBridgeFile, m_pBridgeInfo,
                          m_strBridgeError);
}

void CFINOVARApp::LoadSharedBitmaps() {
  HINSTANCE res = AfxGetResourceHandle();
  if (res == nullptr) return;
  m_hBitmap235 = LoadBitmapResource(res, 235);
  m_hBrush = m_hBitmap235 != nullptr ? CreatePatternBrush(m_hBitmap235) : nullptr;
  for (UINT id : kIdSharedBitmaps) m_sharedBitmaps.push_back(LoadBitmapResource(res, id));
}

void CFINOVARApp::AddDocTemplate(std::unique_ptr<CDocTemplate> tmpl) { CWinApp::AddDocTemplate(std::move(tmpl)); }

int CFINOVARApp::RunChooser(const std::vector<CConceptDocTemplate*>& templates, CConceptDocTemplate*& chosen,
                            CString& samplePath) {
  CNewConceptDlg dlg(templates, m_pMainFrame.get());
  const int result = dlg.DoModal();
  chosen = dlg.m_pSelectedTemplate;
  samplePath = dlg.m_strSamplePath;
  return result;
}

BOOL CFINOVARApp::PromptFileName(const FilePrompt& prompt, CString& name) {
  QFileDialog dialog(m_pMainFrame.get(), FromAnsi(prompt.title.ToStdString()));
  // Qt's own dialog, not the desktop's: it takes the interface font like every other window.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(prompt.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  ApplyFileDialogCaptions(dialog, prompt.open);
  dialog.setFileMode(prompt.open && (prompt.flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                                       : QFileDialog::AnyFile);
  if (!(prompt.flags & OFN_OVERWRITEPROMPT) || prompt.open) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  QStringList filters;
  for (const auto& [label, pattern] : prompt.filters)
    filters << QString("%1 (%2)").arg(FromAnsi(label), QString::fromStdString(pattern));
  dialog.setNameFilters(filters);
  if (prompt.filterIndex >= 1 && prompt.filterIndex <= filters.size()) dialog.selectNameFilter(filters[prompt.filterIndex - 1]);
  dialog.setDefaultSuffix(QString::fromStdString(prompt.defaultExt));
  if (!name.IsEmpty()) dialog.selectFile(FromAnsi(name.ToStdString()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return FALSE;
  name = ToAnsi(dialog.selectedFiles().front()).c_str();
  return TRUE;
}

void CFINOVARApp::PostExit() {
  m_bExitPosted = TRUE;
  if (m_pMainFrame != nullptr) m_pMainFrame->PostCommand(ID_APP_EXIT);
}

CString CFINOVARApp::LoadString(UINT id) {
  CString text;
  ::LoadString(text, id);
  return text;
}

CConceptDoc* CFINOVARApp::GetActiveConceptDoc() const {
  if (m_pMainFrame != nullptr)
    if (auto* frame = dynamic_cast<CChildFrame*>(m_pMainFrame->MdiArea()->activeSubWindow()))
      if (frame->GetDocument() != nullptr) return frame->GetDocument();
  // One concept window at a time: the latest document is the one shown.
  const auto& live = CConceptDoc::LiveDocuments();
  return live.empty() ? nullptr : live.back();
}

int CFINOVARApp::ActiveConceptIndex() {
  CConceptDoc* doc = GetActiveConceptDoc();
  return doc != nullptr ? doc->GetConceptIndex() : -1;
}

void CFINOVARApp::SetMainWindowTitle(const char* title) {
  if (m_pMainFrame != nullptr) m_pMainFrame->setWindowTitle(FromAnsi(title != nullptr ? title : ""));
}

bool CFINOVARApp::IsMainWindowMaximized() const { return m_pMainFrame != nullptr && m_pMainFrame->isMaximized(); }

void CFINOVARApp::BeginWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
void CFINOVARApp::EndWaitCursor() { QApplication::restoreOverrideCursor(); }

CString CFINOVARApp::GetText(const char* section, int n) const {
  // The sections the application holds are in the interface language already.
  if (std::strcmp(section, "IDST_ERROR") == 0 && m_pIdstError != nullptr) return ErrorText(n);
  if (std::strcmp(section, "IDST_APP") == 0 && m_pIdstApp != nullptr) return AppText(n);
  return IConceptViewHost::GetText(section, n);
}

BOOL CFINOVARApp::HasCurrentMenu() const { return m_pMainFrame != nullptr && m_pMainFrame->HasMenu(); }

void CFINOVARApp::AppendMenuEntry(UINT menuId, int submenu, const char* text, UINT command) {
  if (m_pMainFrame != nullptr) m_pMainFrame->AppendMenuCommand(menuId, submenu, text, command);
}

void CFINOVARApp::RemoveMenuEntry(UINT menuId, int submenu, UINT command) {
  if (m_pMainFrame != nullptr) m_pMainFrame->RemoveMenuCommand(menuId, submenu, command);
}

void CFINOVARApp::AddToRecentFileList(const char* path) {
  if (m_pRecentFileList == nullptr) return;
  m_pRecentFileList->Add(path);
  ShowRecentFiles();
}

void CFINOVARApp::ShowRecentFiles() {
  if (m_pMainFrame == nullptr || m_pRecentFileList == nullptr) return;
  std::vector<QString> labels;
  for (int i = 0; i < m_pRecentFileList->Count(); ++i) {
    QString name = FromAnsi(m_pRecentFileList->GetDisplayName(i).GetString());
    name.replace("&", "&&");
    labels.push_back(QString("&%1 %2").arg(i + 1).arg(name));
  }
  m_pMainFrame->SetRecentFiles(std::move(labels));
}

void CFINOVARApp::OnOpenRecentFile(int index) {
  if (m_pRecentFileList == nullptr || index < 0 || index >= m_pRecentFileList->Count()) return;
  const CString path = (*m_pRecentFileList)[index];
  if (!OpenDocumentFile(path)) {
    m_pRecentFileList->Remove(index);
    ShowRecentFiles();
  }
}

void CFINOVARApp::MarkRepaginate() {
  if (CConceptDoc* doc = GetActiveConceptDoc()) doc->m_bRepaginate = TRUE;
}

void CFINOVARApp::OnSetupUser() {
  CUserSetupDlg dlg(&m_profile, m_nInsurerEdition == InsurerEdition::Vantry, m_pMainFrame.get());
  if (dlg.DoModal() != IDOK) return;
  MarkRepaginate();
  dlg.WriteSettings(&m_profile);
  m_dCapGainsIncRate = dlg.m_dIncRate;
}

void CFINOVARApp::OnSetupChart() {
  CChartSetupDlg dlg(&m_profile, m_pMainFrame.get());
  if (dlg.DoModal() != IDOK) return;
  dlg.WriteSettings(&m_profile);
  MarkRepaginate();
}

void CFINOVARApp::OnSetupShade() {
  CLedgerShadeDialog dlg(&m_profile, m_pMainFrame.get());
  if (dlg.DoModal() != IDOK) return;
  MarkRepaginate();
  dlg.WriteSettings(&m_profile);
}

void CFINOVARApp::OnAppAbout() {
  CAboutDlg dlg(m_pMainFrame.get());
  dlg.DoModal();
}

CConceptView* CFINOVARApp::GetActiveConceptView() const {
  CConceptDoc* doc = GetActiveConceptDoc();
  auto* frame = doc != nullptr ? dynamic_cast<CChildFrame*>(doc->GetFrame()) : nullptr;
  return frame != nullptr ? frame->FormView() : nullptr;
}

void CFINOVARApp::OnFilePrint(BOOL preview) {
  if (CConceptView* view = GetActiveConceptView()) {
    if (preview) {
      // New, Open and a second preview wait while the preview is up.
      struct PreviewMode {
        CMainFrame* frame;
        ~PreviewMode() { frame->OnSetPreviewMode(false); }
      } mode{m_pMainFrame.get()};
      m_pMainFrame->OnSetPreviewMode(true);
      view->OnFilePrintPreview();
    } else {
      view->OnFilePrint();
    }
  }
}

void CFINOVARApp::OnFilePrintSetup() {
  if (m_pPrinter == nullptr) m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
  CMyPrintDialog dlg(m_pPrinter.get(), TRUE, m_pMainFrame.get());
  dlg.DoModal();
}

CHelpWindow* CFINOVARApp::HelpWindow() {
  if (m_pHelpWindow == nullptr) {
    m_pHelpWindow = std::make_unique<CHelpWindow>(CHelpWindow::TopicFolder(IsFrenchUI()));
    // Lying over a dialog, the window is the dialog's child: should the dialog go first,
    // the window goes with it and is no longer ours to delete.
    QObject::connect(m_pHelpWindow.get(), &QObject::destroyed, [this] { (void)m_pHelpWindow.release(); });
  }
  return m_pHelpWindow.get();
}

void CFINOVARApp::RaiseHelpWindow() {
  CHelpWindow* help = HelpWindow();
  // Over a modal dialog the help window must take clicks too: it lies over the dialog
  // while the dialog runs and stands alone again when it ends.
  if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()); modal != nullptr && modal != help->parentWidget()) {
    const bool shown = help->isVisible();
    help->setParent(modal, Qt::Window);
    QObject::connect(modal, &QDialog::finished, help, [help, shown] {
      help->setParent(nullptr, Qt::Window);
      if (shown || help->property("finovarShownOverDialog").toBool()) help->show();
    });
    help->setProperty("finovarShownOverDialog", true);
  }
  help->show();
  help->raise();
  help->activateWindow();
}

void CFINOVARApp::ShowHelp(DWORD contextId) {
  if (contextId == HelpIds::kNone || contextId == 0) return;
  HelpWindow()->ShowTopic(contextId);
  RaiseHelpWindow();
}

namespace {
// The topic of a control in a concept form's help table (pairs of control id and topic,
// ending in 0); 0 when the table does not name it.
DWORD FieldTopic(HWND control, const DWORD* helpIds) {
  if (control == nullptr || helpIds == nullptr) return 0;
  const DWORD id = static_cast<DWORD>(GetDlgCtrlID(control));
  for (const DWORD* pair = helpIds; pair[0] != 0; pair += 2)
    if (pair[0] == id) return pair[1];
  return 0;
}
}  // namespace

void CFINOVARApp::WinHelp(HWND window, UINT, const DWORD* helpIds) {
  if (DWORD topic = FieldTopic(window, helpIds)) return ShowHelp(topic);
  CConceptDoc* doc = GetActiveConceptDoc();
  const int index = doc != nullptr ? doc->GetConceptIndex() : -1;
  ShowHelp(index >= 0 && index < kConceptCount && g_ConceptHelpIds[index] != 0 ? g_ConceptHelpIds[index]
                                                                              : HelpIds::kMainWindow);
}

void CFINOVARApp::OnHelp() {
  // On a concept window the tab shown chooses: the remarks have their own topic.
  if (CChildFrame* child = m_pMainFrame != nullptr ? m_pMainFrame->ActiveConceptFrame() : nullptr) {
    if (child->GetActiveTab() == CChildFrame::kRemarksTab) return ShowHelp(HelpIds::kRemarks);
    // On the form, the field that has the focus asks its view, as a form field asks for help.
    if (child->GetActiveTab() == CChildFrame::kFormTab && child->FormView() != nullptr)
      for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget())
        if (HWND h = HandleFromWidget(w); h != nullptr && ::GetParent(h) == child->FormWindow()) {
          child->FormView()->OnHelpInfo(h);
          return;
        }
  }
  for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget())
    if (dynamic_cast<CAgentCommentView*>(w) != nullptr) return ShowHelp(HelpIds::kRemarks);
  ShowHelp(HelpIds::kMainWindow);
}

void CFINOVARApp::OnHelpIndex() {
  HelpWindow()->ShowContents();
  RaiseHelpWindow();
}

DWORD CFINOVARApp::ContextHelpIdAt(QWidget* widget) {
  CConceptDoc* doc = GetActiveConceptDoc();
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (dynamic_cast<CAgentCommentView*>(w) != nullptr) return HelpIds::kRemarks;
    // The twelve fields every concept form shares have the same topics in every concept;
    // a concept's own fields have theirs in its form's help table.
    if (HWND h = HandleFromWidget(w)) {
      const int id = GetDlgCtrlID(h);
      if (doc != nullptr && id >= 1200 && id <= 1211) return 152144 + static_cast<DWORD>(id - 1200);
      if (doc != nullptr)
        if (DWORD topic = FieldTopic(h, CConceptView::GetHelpIds())) return topic;
    }
    if (doc != nullptr && dynamic_cast<CChildFrame*>(w) != nullptr) {
      const int index = doc->GetConceptIndex();
      if (index >= 0 && index < kConceptCount && g_ConceptHelpIds[index] != 0) return g_ConceptHelpIds[index];
    }
  }
  return HelpIds::kMainWindow;
}

void CFINOVARApp::OnContextHelp() {
  new ContextHelpMode([this](QWidget* picked) { ShowHelp(ContextHelpIdAt(picked)); });
}

void CFINOVARApp::OnSetupFonts() {
  const int size = GetProfileInt(kProfileFont, "Size", ProfileDefaults::kFontSize);
  QFont initial(FromAnsi(GetProfileString(kProfileFont, "FaceName", ProfileDefaults::kFontFaceName).GetString()));
  initial.setPointSizeF(size > 0 ? size / 10.0 : ProfileDefaults::kFontSize / 10.0);
  initial.setWeight(static_cast<QFont::Weight>(
      std::clamp(GetProfileInt(kProfileFont, "Weight", ProfileDefaults::kFontWeight), 100, 900)));
  initial.setItalic(GetProfileInt(kProfileFont, "Italic", ProfileDefaults::kFontItalic) != 0);
  CMyFontDialog dlg(initial, m_pMainFrame.get());
  if (dlg.DoModal() != IDOK) return;
  const QFont font = dlg.GetFont();
  WriteProfileInt(kProfileFont, "Size", static_cast<int>(font.pointSizeF() * 10 + 0.5));
  WriteProfileInt(kProfileFont, "Weight", static_cast<int>(font.weight()));
  WriteProfileInt(kProfileFont, "Italic", font.italic() ? 1 : 0);
  WriteProfileInt(kProfileFont, "PitchAndFamily", CMyFontDialog::PitchAndFamilyOf(font));
  WriteProfileString(kProfileFont, "FaceName", ToAnsi(font.family()).c_str());
  MarkRepaginate();
  // The remarks take the new default font at once.
  if (m_pMainFrame != nullptr)
    for (CAgentCommentView* view : m_pMainFrame->findChildren<CAgentCommentView*>()) view->SetDefaultCharFormat();
}

std::vector<std::string> CFINOVARApp::EditorArguments() const {
  std::vector<std::string> args;
  if (IsFrenchUI()) args.emplace_back("-French");
  // A case from a concept file, or from an insurer's program, is the main program's own:
  // the editor then starts on its default case instead.
  if (g_pBridgeInfo != nullptr && g_pBridgeInfo->m_nEditorMark != 0) args.emplace_back("Bridge.f98");
  return args;
}

void CFINOVARApp::OnCreateNewProduct() {
  // The editor stands beside the program: its path comes from the installation, never
  // from a case or a document.
  CFileSpec exe = AppDirectories::ProgramSpec();
  exe.SetParts(0, nullptr, "Spanwright", "exe", TRUE);
  const char* dosPath = exe.GetFullPath();
  const std::string program = dosPath != nullptr && *dosPath != '\0' ? MapModuleToHost(dosPath) : std::string();
  const std::string dataDir = MapPathToHost(AppDirectories::Data().ToStdString());

  CChildProcess editor;
  if (!editor.Start(program, EditorArguments(), dataDir)) {
    CString format, text;
    if (!::LoadString(format, kIdpEditorNotStarted) || format.IsEmpty())
      format = "The Spanwright program could not be started: %s";
    text.Format(format, editor.Error().c_str());
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  CWaitForEditorDlg wait(editor, m_pMainFrame.get());
  if (wait.Run() != 0) return;  // the editor did not end normally: all stays as it was

  // A refused file keeps the case the program had; the chooser opens on that case.
  if (!LoadBridgeFile(kBinaryBridgeFile)) AfxMessageBox(m_strBridgeError, MB_OK | MB_ICONEXCLAMATION);
  if (m_pMainFrame != nullptr) m_pMainFrame->OnCommand(ID_FILE_NEW);
}
