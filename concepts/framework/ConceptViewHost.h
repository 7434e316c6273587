// What a concept view asks of the program around it and of the window that holds it. The
// application installs its host; tests and the command-line tools install their own or
// none, and then the plain answers below hold: the settings' defaults, the texts of the
// installed text store, no menus and no help. The concept window answers the frame side.
#pragma once
#include "platform/CString.h"
#include "platform/WinTypes.h"
#include "platform/win/GdiHandles.h"
#include "platform/win/WinUser.h"

class CConceptView;

class IConceptViewHost {
 public:
  virtual ~IConceptViewHost() = default;
  // The capital-gains inclusion rate, a fraction ("CapGainsIncRate").
  virtual double GetCapGainsIncRate() const { return 0.5; }
  virtual BOOL IsHiddenMode() const { return FALSE; }
  // TRUE when the command line named the interface language; language 1 French, 0 English.
  virtual BOOL GetCommandLineLanguage(int& language) const {
    language = 0;
    return FALSE;
  }
  // Text n of a section in the interface language ("" when it cannot be had). The plain
  // answer reads the installed text store.
  virtual CString GetText(const char* section, int n) const;
  // The application's title picture (bitmap 235); null for none.
  virtual HBITMAP GetTitleBitmap() const { return nullptr; }
  // The View submenu (index submenu) of menu menuId of the main frame's current menu bar.
  virtual BOOL HasCurrentMenu() const { return FALSE; }
  virtual void AppendMenuEntry(UINT menuId, int submenu, const char* text, UINT command) {}
  virtual void RemoveMenuEntry(UINT menuId, int submenu, UINT command) {}
  // A call of the application's help file (help command and the pairs of the table).
  virtual void WinHelp(HWND window, UINT command, const DWORD* helpIds) {}
};

// Null restores the plain host; returns the one before (null for the plain one).
IConceptViewHost* SetConceptViewHost(IConceptViewHost* host);
IConceptViewHost& GetConceptViewHost();

class ScopedConceptViewHost {
 public:
  explicit ScopedConceptViewHost(IConceptViewHost* host) : m_pPrevious(SetConceptViewHost(host)) {}
  ~ScopedConceptViewHost() { SetConceptViewHost(m_pPrevious); }
  ScopedConceptViewHost(const ScopedConceptViewHost&) = delete;
  ScopedConceptViewHost& operator=(const ScopedConceptViewHost&) = delete;

 private:
  IConceptViewHost* m_pPrevious;
};

// The window of a concept document as its form view sees it: the frame lays itself out
// round the form and takes the tabs that follow the form (tab 0 the form, tab 1 the
// remarks). The tab views themselves come with the table grid and the charts.
class IConceptFrame {
 public:
  virtual ~IConceptFrame() = default;
  // Lays the frame out again and fits it to the form.
  virtual void FitToForm(CConceptView& view) {}
  virtual void ShowMaximized() {}
  virtual void AddTableTab(CConceptView& view, const char* caption, int table, int tabIndex, UINT icon) = 0;
  virtual void AddChartTab(CConceptView& view, const char* caption, int chart, int tabIndex, UINT icon) = 0;
  // A command sent to the frame (33200 + n: show table tab n), carried out once the caller
  // has returned, so a check that fails while a tab is being changed can still open another.
  virtual void SendCommand(UINT) {}
  // Brings tab tabIndex forward (0 the form, 1 the remarks, then the tables and charts);
  // FALSE when the frame has no such tab.
  virtual BOOL ShowTab(int tabIndex) { return FALSE; }
  // A column of a table's grid styled again after the table changed which columns it
  // calculates (table and column counted from 0).
  virtual void RestyleTableColumn(int table, int column) {}
};

// Help commands of the help file.
enum : UINT { HELP_CONTEXTMENU = 0x000A, HELP_WM_HELP = 0x000C };
