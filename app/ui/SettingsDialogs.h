// The Setup menu's settings dialogs and the About box, each from its template of the
// resource library: User Setup (226), Chart Setup (161), Ledger Shade Colour (262) and
// About (100). Each reads its settings when it opens; the main frame writes what an OK
// dialog holds (WriteSettings).
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "forms/binders/CHEdit_SS.h"
#include "forms/binders/CHStat.h"
#include "forms/binders/CToggleSpin.h"
#include "platform/CString.h"
#include "platform/gdi/CBrush.h"
#include "platform/win/CWnd.h"
#include "resources/resource.h"

class CFINOVARProfile;
class QDialog;
class QPushButton;
class QWidget;

// What every one of these dialogs does alike: made from its template, centred over its
// parent, run modally; the dialog being shown can be found (tests act inside its loop).
class CSettingsDialog {
 public:
  CSettingsDialog(UINT templateId, QWidget* parent);
  virtual ~CSettingsDialog();
  CSettingsDialog(const CSettingsDialog&) = delete;
  CSettingsDialog& operator=(const CSettingsDialog&) = delete;

  // IDOK or IDCANCEL; -1 when the template cannot be made.
  int DoModal();
  QDialog* Dialog() const { return m_pDialog; }
  QWidget* Item(int id) const;
  static CSettingsDialog* Active();

  // Context help: the topic of the control at or above the widget (a label shows its
  // field's), or the dialog's own; 0 for a dialog without help.
  DWORD HelpIdOf(QWidget* widget) const;
  // Every context id a dialog's help asks for.
  static std::vector<DWORD> HelpIdsOf(UINT templateId);

 protected:
  virtual BOOL OnInitDialog() = 0;
  // FALSE keeps the dialog open.
  virtual BOOL OnOK() { return TRUE; }
  // Navy edits and statics, white text (grey when disabled).
  void UseSetupColours();

  CWnd m_wnd;  // the dialog window, for the wrappers to subclass its items
  std::vector<int> m_valueControls;  // the outside library's spins and edits
  CBrush m_navy{RGB(0, 0, 128)};

 private:
  BOOL Create();
  UINT m_nTemplate;
  QWidget* m_pParent;
  HWND m_hWnd = nullptr;
  QDialog* m_pDialog = nullptr;
};

class CUserSetupDlg : public CSettingsDialog {
 public:
  enum : UINT { IDD = IDD_USER_SETUP };
  static constexpr double kMinRate = 0.25, kMaxRate = 0.6668;
  static constexpr int kCompanyNameLength = 40, kUserNameLength = 25;

  CUserSetupDlg(CFINOVARProfile* profile, BOOL vantry, QWidget* parent);
  ~CUserSetupDlg() override;
  // "CompanyName", "DefaultAgentName", "ShowLogo" ("TRUE"/"FALSE") and "CapGainsIncRate" ("%0.5lf").
  void WriteSettings(CFINOVARProfile* profile) const;

  CString m_strCompanyName;
  CString m_strUserName;
  BYTE m_bPrintLogo = 0;
  double m_dIncRate = 0.5;

 protected:
  BOOL OnInitDialog() override;
  BOOL OnOK() override;

 private:
  BOOL m_bVantry;
  CToggleSpin m_logo;
  CHEdit_SS m_rate;
};

class CChartSetupDlg : public CSettingsDialog {
 public:
  enum : UINT { IDD = IDD_CHART_SETUP };
  CChartSetupDlg(CFINOVARProfile* profile, QWidget* parent);
  ~CChartSetupDlg() override;
  // Only with the chart option installed: both flags as "TRUE" or "FALSE".
  void WriteSettings(CFINOVARProfile* profile) const;

  BYTE m_bPrintInColour = 0;
  BYTE m_bPrintCharts = 0;
  BOOL m_bChartInstalled = FALSE;

 protected:
  BOOL OnInitDialog() override;

 private:
  CToggleSpin m_colour;
  CToggleSpin m_charts;
};

// A colour button with a pop-up palette of 3 columns by 6 rows.
class CShadeColorWell {
 public:
  static const std::array<COLORREF, 18> kPalette;
  void Attach(QPushButton* button);
  void SetColor(COLORREF colour);
  COLORREF GetColor() const { return m_colour; }
  // The palette under the button; a click on a colour takes it.
  void Popup();
  QPushButton* Button() const { return m_pButton; }

 private:
  QPushButton* m_pButton = nullptr;
  COLORREF m_colour = 0;
};

class CLedgerShadeDialog : public CSettingsDialog {
 public:
  enum : UINT { IDD = IDD_LEDGER_SHADE };
  CLedgerShadeDialog(CFINOVARProfile* profile, QWidget* parent);
  ~CLedgerShadeDialog() override;
  // "RedShade" n, "GreenShade" n, "BlueShade" n for n = 1..4, and "Highlight".
  void WriteSettings(CFINOVARProfile* profile) const;

  std::array<COLORREF, 4> m_colours{};
  BOOL m_bHighlight = TRUE;
  CShadeColorWell& Well(int n) { return m_wells[static_cast<std::size_t>(n)]; }

 protected:
  BOOL OnInitDialog() override;
  BOOL OnOK() override;

 private:
  void ShowHighlightCaption();
  std::array<CShadeColorWell, 4> m_wells;
};

class CAboutDlg : public CSettingsDialog {
 public:
  enum : UINT { IDD = IDD_ABOUTBOX };
  explicit CAboutDlg(QWidget* parent);
  ~CAboutDlg() override;
  // "%s^Version %s%s^%s^%s" with texts 3, 1, 5, 4 and 6 of the application section; the
  // static breaks its lines at "^".
  static CString AboutText();

 protected:
  BOOL OnInitDialog() override;

 private:
  CHStat m_text;
};
