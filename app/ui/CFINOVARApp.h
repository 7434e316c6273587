// The main program's application object: the start-up in its fixed order, the settings
// operations, the text sections in use and everything else that lives for the whole run.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/core/CConceptDocManager.h"
#include "app/core/IConceptDocHost.h"
#include "concepts/framework/ConceptViewHost.h"
#include "app/core/CFINOVARCommandLineInfo.h"
#include "app/core/CFINOVARProfile.h"
#include "app/ui/CWinApp.h"
#include "app/casedata/InsurerEdition.h"
#include "forms/values/CFileSpec.h"
#include "platform/LanguageQuestions.h"
#include "platform/DynamicLibrary.h"
#include "platform/win/GdiHandles.h"
#include "platform/gdi/WinGdi.h"
#include "resources/resource.h"

class CConceptDoc;
class CRegRecentFileList;
class QPrinter;
class CAppIllustrationHost;
class CIllustrationPrinter;
class CConceptView;
class QWidget;
class CHelpWindow;
class CDocTextFile;
class CFINOVARSplashWnd;
class CInternalBridgeInfo;
class CLayoutFile;
class CMainFrame;
class CStringTable;
class CStringTableFile;

class CFINOVARApp : public CWinApp,
                    public ILanguageQuestions,
                    private IConceptShell,
                    public IConceptDocHost,
                    public IConceptViewHost {
 public:
  CFINOVARApp();
  ~CFINOVARApp() override;

  BOOL InitInstance() override;
  int ExitInstance() override;

  // Settings (ProfileKey 0 machine, 1 user, 2 "Font", 3 "Recent File List").
  CString GetProfileString(int key, const char* name, const char* defaultValue);
  int GetProfileInt(int key, const char* name, int defaultValue);
  BOOL IsProfileString(int key, const char* name, const char* text);
  void WriteProfileString(int key, const char* name, const char* value);
  void WriteProfileInt(int key, const char* name, int value);
  bool IsFrenchUI() const override;
  bool IsFrenchOutput() const override;
  void FormatLongDate(const CTime& time, CString& out);

  // The data directory's bridge file into the case data: format 1 Bridge.f98, 0 the old
  // text file FINOVAR4.TRN. FALSE with m_strBridgeError set, the case as it was.
  BOOL LoadBridgeFile(int format);
  void LoadSharedBitmaps();
  void AddDocTemplate(std::unique_ptr<CDocTemplate> tmpl) override;

  // A text of a section in use; "" while the section is not loaded.
  const char* AppText(int index) const;
  const char* ErrorText(int index) const;
  const char* OutputText(int index) const;
  const char* WindowsText(int index) const;

  CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }
  CFINOVARSplashWnd* GetSplash() const { return m_pSplash.get(); }
  // The concept document of the active concept window; null when none is open.
  CConceptDoc* GetActiveConceptDoc() const;

  // IConceptDocHost: what the concept documents ask of the program.
  CFINOVARProfile* GetProfile() override { return &m_profile; }
  void SetMainWindowTitle(const char* title) override;
  bool IsMainWindowMaximized() const override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;
  void AddToRecentFileList(const char* path) override;

  // The Setup menu's dialogs and the About box; OK writes the settings and the active
  // document composes its pages again.
  void OnSetupUser();
  void OnSetupChart();
  void OnSetupShade();
  void OnAppAbout();
  void OnFilePrintSetup();
  void OnSetupFonts();
  // Create New Product: runs the bridge data editor from the program directory in the
  // data directory and waits for it; when it ends with 0 the bridge file is read again
  // (a refused one shows its message and the case stays) and File-New opens the chooser.
  void OnCreateNewProduct();
  // The editor's arguments: "-French" for a French interface, then the bridge file's name
  // when the case came from a file the editor wrote.
  std::vector<std::string> EditorArguments() const;
  // Help: the topic of a context id in the help window (the window says when it has
  // none); F1 on the main window, Shift+F1's pick of a concept form's control, the index.
  void ShowHelp(DWORD contextId);
  void OnHelp();
  void OnContextHelp();
  void OnHelpIndex();
  // The context id of a widget picked in context-help mode.
  DWORD ContextHelpIdAt(QWidget* widget);
  CHelpWindow* GetHelpWindow() const { return m_pHelpWindow.get(); }
  // Opens recent file i (0..3); a file that fails to open leaves the list.
  void OnOpenRecentFile(int index);
  CRegRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }

  // IConceptViewHost: what the concept views ask of the program.
  double GetCapGainsIncRate() const override { return m_dCapGainsIncRate; }
  BOOL IsHiddenMode() const override { return m_bHiddenMode; }
  BOOL GetCommandLineLanguage(int& language) const override {
    language = m_nCommandLineLanguage;
    return m_bLanguageOnCommandLine;
  }
  CString GetText(const char* section, int n) const override;
  HBITMAP GetTitleBitmap() const override { return m_hBitmap235; }
  // A form's field help: the topic its help table gives the control, else the form's own.
  void WinHelp(HWND window, UINT command, const DWORD* helpIds) override;
  // The main frame's menu bar is menu IDR_MAINFRAME.
  BOOL HasCurrentMenu() const override;
  void AppendMenuEntry(UINT menuId, int submenu, const char* text, UINT command) override;
  void RemoveMenuEntry(UINT menuId, int submenu, UINT command) override;

  // The shell command was handled and the program is to end (the first chooser was cancelled).
  BOOL IsExitPosted() const { return m_bExitPosted; }

  HINSTANCE m_hResourceLib = nullptr;
  mutable CFINOVARProfile m_profile;  // the four keys
  HBRUSH m_hBrush = nullptr;
  HBITMAP m_hBitmap235 = nullptr;
  std::vector<HBITMAP> m_sharedBitmaps;  // the 28 pictures of the large toolbar and the tabs
  CString m_strBridgeError;
  BOOL m_bWebBrowser = FALSE;
  CStringTable* m_pIdstApp = nullptr;
  CStringTable* m_pIdstError = nullptr;
  CStringTable* m_pIdstOutput = nullptr;
  CStringTable* m_pIdstWindowsText = nullptr;
  double m_dCapGainsIncRate = 0.5;
  InsurerEdition m_nInsurerEdition = InsurerEdition::Generic;
  BOOL m_bLanguageOnCommandLine = FALSE;
  int m_nCommandLineLanguage = 0;
  BOOL m_bHiddenMode = FALSE;
  std::unique_ptr<CDocTextFile> m_pFreeformText;  // g_pDocTextFile points at it
  HBRUSH m_hNavyBrush = nullptr;
  HBRUSH m_hBtnFaceBrush = nullptr;
  int m_nPreviewPages = 0;

  static constexpr UINT kIdSharedBitmaps[28] = {
      IDB_NEW, IDB_NEW_GREY, IDB_OPEN, IDB_OPEN_GREY, IDB_SAVE, IDB_SAVE_GREY, IDB_PREVIEW, IDB_PREVIEW_GREY,
      IDB_PRINT, IDB_PRINT_GREY, IDB_CHART, IDB_CHART_GREY, IDB_HELP, IDB_HELP_GREY, IDB_CREATE, IDB_CREATE_GREY,
      IDB_TAB_FORM, IDB_TAB_FORM_GREY, IDB_TAB_REMARKS, IDB_TAB_REMARKS_GREY, IDB_TAB_TABLE, IDB_TAB_TABLE_GREY,
      IDB_TAB_CHART, IDB_TAB_CHART_GREY, IDB_DONE, IDB_DONE_GREY, IDB_CANCEL, IDB_CANCEL_GREY};
  static const char* const kNotInstalledMessage;
  // The machine value that chooses the start-up's bridge file (0 the old text file).
  static constexpr const char* kBridgeFormatValue = "BridgeFormat";
  // "The Spanwright program could not be started: %s", the cause in place of %s.
  static constexpr UINT kIdpEditorNotStarted = 62082;

 protected:
  std::unique_ptr<CDocManager> CreateDocManager() override {
    return std::make_unique<CConceptDocManager>(static_cast<IConceptShell*>(this));
  }

 private:
  // IConceptShell: what the document manager asks of the user interface.
  int RunChooser(const std::vector<CConceptDocTemplate*>& templates, CConceptDocTemplate*& chosen,
                 CString& samplePath) override;
  BOOL PromptFileName(const FilePrompt& prompt, CString& name) override;
  void PostExit() override;
  CString LoadString(UINT id) override;
  int ActiveConceptIndex() override;
  BOOL OpenDocumentFile(const char* path) override { return CWinApp::OpenDocumentFile(path); }

  // Lets go of everything a start made, so that another start begins afresh.
  void ReleaseAll();
  CStringTable* LoadSection(const char* name, int language);

  std::unique_ptr<CFINOVARSplashWnd> m_pSplash;
  std::unique_ptr<CLayoutFile> m_pLayoutStore;
  std::unique_ptr<CStringTableFile> m_pTextStore;
  std::unique_ptr<CInternalBridgeInfo> m_pBridgeInfo;  // g_pBridgeInfo points at it
  std::unique_ptr<CMainFrame> m_pMainFrame;
  BOOL m_bExitPosted = FALSE;
  CString m_strSavedHelpFilePath;
  std::unique_ptr<CRegRecentFileList> m_pRecentFileList;
  std::unique_ptr<QPrinter> m_pPrinter;
  // The composer's host and the print commands of the printed illustration.
  std::unique_ptr<CAppIllustrationHost> m_pIllustrationHost;
  std::unique_ptr<CIllustrationPrinter> m_pIllustrationPrinter;
  CConceptView* GetActiveConceptView() const;
  void OnFilePrint(BOOL preview);
  std::unique_ptr<CHelpWindow> m_pHelpWindow;
  CHelpWindow* HelpWindow();
  void RaiseHelpWindow();  // what Print Setup chose, for the prints after it
  void ShowRecentFiles();
  void MarkRepaginate();
};

extern CFINOVARApp theApp;
