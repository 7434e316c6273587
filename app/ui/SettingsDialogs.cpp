/*
 * Runs the settings dialogs and the about box, each made from a resource template on one modal
 * base. A settings constructor loads the values from the profile into members, DoModal creates the
 * window, lets OnInitDialog join the controls to those members and runs the loop, and OnOK checks
 * or collects what was entered. Nothing reaches the profile until WriteSettings is called, which
 * DoModal does not do. Destructors detach the control wrappers before the base destroys the
 * window. Dialogs with help use an event filter that turns F1, a right click or the caption button
 * into a topic.
 */
#include "app/ui/SettingsDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPalette>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>
#include <cstdio>

#include "app/core/CFINOVARProfile.h"
#include "app/core/ProfileDefaults.h"
#include "app/ui/CFINOVARApp.h"
#include "app/ui/CHelpWindow.h"
#include "forms/binders/MakeChoiceMask.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtWindows.h"
#include "platform/qt/ResourceLoader.h"

namespace {
// The dialog whose modal loop is running, null when there is none. DoModal puts the previous value
// back, so a dialog opened from another one hands the place back when it closes.
CSettingsDialog* g_pActive = nullptr;

// (template, control, the control whose topic it shows): a label shows its field's.
struct HelpPair {
  UINT idd;
  int control;
  int topic;
};
// HelpIdOf searches this by template and control. A control with no row gets the topic of the
// dialog itself, so a new field needs a row for itself and one for its label.
constexpr HelpPair kHelpPairs[] = {
    {IDD_USER_SETUP, IDC_COMPANY_NAME, IDC_COMPANY_NAME},   {IDD_USER_SETUP, IDC_COMPANY_NAME_LABEL, IDC_COMPANY_NAME},
    {IDD_USER_SETUP, IDC_USER_NAME, IDC_USER_NAME},         {IDD_USER_SETUP, IDC_USER_NAME_LABEL, IDC_USER_NAME},
    {IDD_USER_SETUP, IDC_PRINT_LOGO, IDC_PRINT_LOGO},       {IDD_USER_SETUP, IDC_PRINT_LOGO_LABEL, IDC_PRINT_LOGO},
    {IDD_USER_SETUP, IDC_INCLUSION_RATE, IDC_INCLUSION_RATE}, {IDD_USER_SETUP, IDC_INCLUSION_RATE_LABEL, IDC_INCLUSION_RATE},
    {IDD_CHART_SETUP, IDC_PRINT_COLOUR, IDC_PRINT_COLOUR},  {IDD_CHART_SETUP, IDC_PRINT_COLOUR_LABEL, IDC_PRINT_COLOUR},
    {IDD_CHART_SETUP, IDC_PRINT_CHARTS, IDC_PRINT_CHARTS},  {IDD_CHART_SETUP, IDC_PRINT_CHARTS_LABEL, IDC_PRINT_CHARTS},
    {IDD_LEDGER_SHADE, IDC_SHADE1, IDC_SHADE1},             {IDD_LEDGER_SHADE, IDC_SHADE1_LABEL, IDC_SHADE1},
    {IDD_LEDGER_SHADE, IDC_SHADE2, IDC_SHADE2},             {IDD_LEDGER_SHADE, IDC_SHADE2_LABEL, IDC_SHADE2},
    {IDD_LEDGER_SHADE, IDC_SHADE3, IDC_SHADE3},             {IDD_LEDGER_SHADE, IDC_SHADE3_LABEL, IDC_SHADE3},
    {IDD_LEDGER_SHADE, IDC_SHADE4, IDC_SHADE4},             {IDD_LEDGER_SHADE, IDC_SHADE4_LABEL, IDC_SHADE4},
    {IDD_LEDGER_SHADE, IDC_HIGHLIGHT, IDC_HIGHLIGHT},       {IDD_LEDGER_SHADE, IDC_HIGHLIGHT_LABEL, IDC_HIGHLIGHT},
};
// For any other template no filter is installed, HelpIdOf returns 0 and HelpIdsOf an empty list.
bool HasHelp(UINT idd) { return idd == IDD_USER_SETUP || idd == IDD_CHART_SETUP || idd == IDD_LEDGER_SHADE; }

// F1 on the focused control, a right click or the caption's "?" on any: its topic. A
// plain edit keeps its own context menu.
class HelpFilter : public QObject {
 public:
  HelpFilter(CSettingsDialog* dialog, QObject* parent) : QObject(parent), m_pDialog(dialog) {}
  // True ends the event here; false passes it on to the widget. A handled F1 must end here, or the
  // key could climb to the parent, which has the same filter, and ask for the topic again.
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    switch (event->type()) {
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1 || static_cast<QKeyEvent*>(event)->modifiers() != Qt::NoModifier)
          return false;
        theApp.ShowHelp(m_pDialog->HelpIdOf(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : widget));
        return true;
      case QEvent::QueryWhatsThis:
        // Qt asks this while the pointer moves in help mode; accepting it tells Qt that the widget
        // has help, so that a click arrives as WhatsThis.
        event->accept();
        return true;
      case QEvent::WhatsThis:
        theApp.ShowHelp(m_pDialog->HelpIdOf(widget));
        return true;
      case QEvent::ContextMenu:
        // The line edit inside a spin box is part of that control, so it shows the topic like the
        // rest of it.
        if (qobject_cast<QLineEdit*>(widget) != nullptr && qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) == nullptr)
          return false;
        theApp.ShowHelp(m_pDialog->HelpIdOf(widget));
        return true;
      default:
        return false;
    }
  }

 private:
  CSettingsDialog* m_pDialog;
};

QString ColourName(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)).name(); }

// Each byte is taken alone: a value outside 0..255 keeps only its low byte, as the
// colour macro does.
BYTE ShadeByte(CFINOVARProfile* profile, const char* name, int n, int fallback) {
  char value[24];
  std::snprintf(value, sizeof value, "%s%d", name, n);
  const int v = profile != nullptr ? profile->GetProfileInt(kProfileUser, value, fallback) : fallback;
  // 300 gives 44 and -1 gives 255.
  return static_cast<BYTE>(v & 0xFF);
}
}  // namespace

// ---------------------------------------------------------------------------------------

CSettingsDialog::CSettingsDialog(UINT templateId, QWidget* parent) : m_nTemplate(templateId), m_pParent(parent) {}

CSettingsDialog::~CSettingsDialog() {
  if (g_pActive == this) g_pActive = nullptr;
  m_wnd.Detach();
  if (m_hWnd != nullptr) DestroyWindow(m_hWnd);
}

CSettingsDialog* CSettingsDialog::Active() { return g_pActive; }

// Null before Create or for an id the template lacks. Callers cast the result with dynamic_cast,
// which passes null on, so one test covers a missing control and one of the wrong type.
QWidget* CSettingsDialog::Item(int id) const {
  HWND item = m_hWnd != nullptr ? GetDlgItem(m_hWnd, id) : nullptr;
  return item != nullptr ? WidgetFromHandle(item) : nullptr;
}

BOOL CSettingsDialog::Create() {
  HINSTANCE res = AfxGetResourceHandle();
  m_hWnd = res != nullptr ? CreateDialogFromResource(res, m_nTemplate, HandleFromWidget(m_pParent)) : nullptr;
  m_pDialog = m_hWnd != nullptr ? dynamic_cast<QDialog*>(WidgetFromHandle(m_hWnd)) : nullptr;
  if (m_pDialog == nullptr) return FALSE;
  // The derived dialogs pass m_wnd to SubclassDlgItem, so it must hold the window before
  // OnInitDialog runs.
  m_wnd.Attach(m_hWnd);
  if (auto* ok = dynamic_cast<QPushButton*>(Item(IDOK))) {
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, m_pDialog, [this] {
      // A FALSE from OnOK leaves the dialog open with the entries as typed.
      if (OnOK()) m_pDialog->accept();
    });
  }
  if (auto* cancel = dynamic_cast<QPushButton*>(Item(IDCANCEL)))
    QObject::connect(cancel, &QPushButton::clicked, m_pDialog, [this] { m_pDialog->reject(); });
  if (HasHelp(m_nTemplate)) {
    m_pDialog->setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    auto* filter = new HelpFilter(this, m_pDialog);
    m_pDialog->installEventFilter(filter);
    // A filter sees only the events of objects it is installed on, so each existing descendant
    // gets it as well as the dialog. Widgets added after this point get no filter of their own.
    for (QWidget* child : m_pDialog->findChildren<QWidget*>()) child->installEventFilter(filter);
  }
  return TRUE;
}

// Climbs from the widget to the first ancestor that is a direct child of the dialog, since the
// control ids looked up belong to that level: from the edit inside a spin box it goes up to the
// spin box and takes that id. No widget, the dialog itself or a control without a row gives the
// dialog's topic.
DWORD CSettingsDialog::HelpIdOf(QWidget* widget) const {
  if (!HasHelp(m_nTemplate)) return 0;
  for (QWidget* w = widget; w != nullptr && w != m_pDialog; w = w->parentWidget()) {
    HWND h = HandleFromWidget(w);
    if (h == nullptr || GetParent(h) != m_hWnd) continue;
    const int id = GetDlgCtrlID(h);
    for (const HelpPair& p : kHelpPairs)
      if (p.idd == m_nTemplate && p.control == id) return HelpIds::Of(m_nTemplate, p.topic);
    break;
  }
  return HelpIds::Of(m_nTemplate);
}

// The dialog's own topic comes first, then those of its controls with repeats left out: a field
// and its label add one id, so the eight rows of IDD_USER_SETUP give at most five.
std::vector<DWORD> CSettingsDialog::HelpIdsOf(UINT templateId) {
  std::vector<DWORD> ids;
  if (!HasHelp(templateId)) return ids;
  ids.push_back(HelpIds::Of(templateId));
  for (const HelpPair& p : kHelpPairs)
    if (p.idd == templateId && std::find(ids.begin(), ids.end(), HelpIds::Of(templateId, p.topic)) == ids.end())
      ids.push_back(HelpIds::Of(templateId, p.topic));
  return ids;
}

int CSettingsDialog::DoModal() {
  if (!Create() || !OnInitDialog()) return -1;
  CenterWindow(m_pDialog, m_pParent);
  CSettingsDialog* outer = g_pActive;
  g_pActive = this;
  const int result = m_pDialog->exec();
  g_pActive = outer;
  // Closing by Escape or the caption counts as IDCANCEL.
  return result == QDialog::Accepted ? IDOK : IDCANCEL;
}

// Call it last in OnInitDialog: it reads m_valueControls, and it sets white text only on value
// controls that are enabled at that moment, so Disable must come before it.
void CSettingsDialog::UseSetupColours() {
  // The plain edits and the labels take the navy of the value controls beside them; the
  // value controls colour themselves through their own messages.
  for (QWidget* w : m_pDialog->findChildren<QWidget*>()) {
    const bool plainEdit = dynamic_cast<QLineEdit*>(w) != nullptr && dynamic_cast<QAbstractSpinBox*>(w->parentWidget()) == nullptr;
    if (!plainEdit && dynamic_cast<QLabel*>(w) == nullptr) continue;
    QPalette p = w->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window}) p.setColor(role, QColor(0, 0, 128));
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText}) {
      p.setColor(QPalette::Active, role, Qt::white);
      p.setColor(QPalette::Inactive, role, Qt::white);
      p.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    }
    w->setPalette(p);
    // A label paints no background of its own unless told to, and the navy would not show.
    w->setAutoFillBackground(true);
  }
  for (int id : m_valueControls) {
    HWND h = GetDlgItem(m_hWnd, id);
    if (h == nullptr) continue;
    SendMessage(h, HM_SETBKBRUSH, reinterpret_cast<WPARAM>(static_cast<HBRUSH>(m_navy)), 1);
    if (IsWindowEnabled(h)) {
      SendMessage(h, HM_SETTEXTCOLOR, 0, RGB(255, 255, 255));
    }
  }
}

// ---------------------------------------------------------------------------------------

CUserSetupDlg::CUserSetupDlg(CFINOVARProfile* profile, BOOL vantry, QWidget* parent)
    : CSettingsDialog(IDD, parent), m_bVantry(vantry) {
  if (profile != nullptr) {
    m_strCompanyName = profile->GetProfileString(kProfileUser, "CompanyName", ProfileDefaults::kCompanyName);
    m_strUserName = profile->GetProfileString(kProfileUser, "DefaultAgentName", ProfileDefaults::kDefaultAgentName);
    m_bPrintLogo = profile->IsProfileString(kProfileUser, "ShowLogo", "TRUE") ? 1 : 0;
    m_dIncRate = ParseCapGainsIncRate(
        profile->GetProfileString(kProfileUser, "CapGainsIncRate", ProfileDefaults::kCapGainsIncRate));
  } else {
    m_strCompanyName = ProfileDefaults::kCompanyName;
    m_strUserName = ProfileDefaults::kDefaultAgentName;
  }
  // The Vantry edition prints its own logo: the choice is not the agent's.
  if (m_bVantry) m_bPrintLogo = 0;
}

CUserSetupDlg::~CUserSetupDlg() {
  m_logo.Detach();
  m_rate.Detach();
}

// Both wrappers must find their control, else DoModal returns -1. They are bound to the members
// directly, so OnOK copies only the two names back by hand.
BOOL CUserSetupDlg::OnInitDialog() {
  if (!m_logo.SubclassDlgItem(&m_wnd, IDC_PRINT_LOGO) || !m_rate.SubclassDlgItem(&m_wnd, IDC_INCLUSION_RATE))
    return FALSE;
  m_logo.SetMask(MakeChoiceMask("IDST_WYESNO", FALSE));
  m_rate.SetMask("[white]*,##0.00%;[red]-*,##0.00%");
  m_logo.Bind(&m_bPrintLogo);
  m_rate.BindValue(&m_dIncRate);
  if (m_bVantry) m_logo.Disable();
  m_valueControls = {IDC_PRINT_LOGO, IDC_INCLUSION_RATE};
  struct Text {
    int id;
    const CString* value;
    int length;
  };
  for (Text t : {Text{IDC_COMPANY_NAME, &m_strCompanyName, kCompanyNameLength},
                 Text{IDC_USER_NAME, &m_strUserName, kUserNameLength}})
    if (auto* edit = dynamic_cast<QLineEdit*>(Item(t.id))) {
      // The limit holds for typing and for the stored name: a longer one is shown cut, and OK then
      // keeps the cut form.
      edit->setMaxLength(t.length);
      edit->setText(FromAnsi(t.value->Left(t.length).GetString()));
    }
  UseSetupColours();
  return TRUE;
}

BOOL CUserSetupDlg::OnOK() {
  // The entry is committed first so that the test sees what is in the field now. Both limits
  // themselves are allowed. On a refusal the names have not been taken over yet, so those members
  // keep their old text.
  m_rate.CommitValue();
  if (m_dIncRate < kMinRate || m_dIncRate > kMaxRate) {
    CString text;
    // The limits in the message are written out here; a change to kMinRate or kMaxRate needs them
    // changed too.
    text.Format(theApp.ErrorText(55), 25.0, 66.67);
    MessageBeep(MB_ICONSTOP);
    AfxMessageBox(text, MB_OK | MB_ICONSTOP, theApp.AppText(11));
    return FALSE;
  }
  if (auto* edit = dynamic_cast<QLineEdit*>(Item(IDC_COMPANY_NAME))) m_strCompanyName = ToAnsi(edit->text()).c_str();
  if (auto* edit = dynamic_cast<QLineEdit*>(Item(IDC_USER_NAME))) m_strUserName = ToAnsi(edit->text()).c_str();
  return TRUE;
}

void CUserSetupDlg::WriteSettings(CFINOVARProfile* profile) const {
  if (profile == nullptr) return;
  profile->WriteProfileString(kProfileUser, "CompanyName", m_strCompanyName);
  profile->WriteProfileString(kProfileUser, "DefaultAgentName", m_strUserName);
  profile->WriteProfileString(kProfileUser, "ShowLogo", m_bPrintLogo ? "TRUE" : "FALSE");
  CString rate;
  rate.Format("%0.5lf", m_dIncRate);
  profile->WriteProfileString(kProfileUser, "CapGainsIncRate", rate);
}

// ---------------------------------------------------------------------------------------

CChartSetupDlg::CChartSetupDlg(CFINOVARProfile* profile, QWidget* parent) : CSettingsDialog(IDD, parent) {
  // The installed flag comes from the machine's section, the choices from the user's. With no
  // profile the chart counts as not installed.
  m_bChartInstalled = profile != nullptr && profile->IsProfileString(kProfileMachine, "FINOVARChartInstalled", "TRUE");
  if (m_bChartInstalled) {
    m_bPrintInColour = profile->IsProfileString(kProfileUser, "FINOVARChartPrintInColour", "TRUE") ? 1 : 0;
    m_bPrintCharts = profile->IsProfileString(kProfileUser, "FINOVARChartPrintCharts", "TRUE") ? 1 : 0;
  }
}

CChartSetupDlg::~CChartSetupDlg() {
  m_colour.Detach();
  m_charts.Detach();
}

BOOL CChartSetupDlg::OnInitDialog() {
  if (!m_colour.SubclassDlgItem(&m_wnd, IDC_PRINT_COLOUR) || !m_charts.SubclassDlgItem(&m_wnd, IDC_PRINT_CHARTS))
    return FALSE;
  for (CToggleSpin* spin : {&m_colour, &m_charts}) spin->SetMask(MakeChoiceMask("IDST_WYESNO", FALSE));
  m_colour.Bind(&m_bPrintInColour);
  m_charts.Bind(&m_bPrintCharts);
  if (!m_bChartInstalled) m_colour.Disable();
  m_valueControls = {IDC_PRINT_COLOUR, IDC_PRINT_CHARTS};
  UseSetupColours();
  return TRUE;
}

void CChartSetupDlg::WriteSettings(CFINOVARProfile* profile) const {
  // Without the chart the choices were never read, and writing them would replace the user's
  // stored ones.
  if (profile == nullptr || !m_bChartInstalled) return;
  profile->WriteProfileString(kProfileUser, "FINOVARChartPrintInColour", m_bPrintInColour ? "TRUE" : "FALSE");
  profile->WriteProfileString(kProfileUser, "FINOVARChartPrintCharts", m_bPrintCharts ? "TRUE" : "FALSE");
}

// ---------------------------------------------------------------------------------------

const std::array<COLORREF, 18> CShadeColorWell::kPalette = {
    RGB(206, 255, 255), RGB(255, 206, 255), RGB(255, 255, 206), RGB(128, 255, 255), RGB(255, 128, 255),
    RGB(255, 255, 128), RGB(0, 255, 255),   RGB(255, 0, 255),   RGB(255, 255, 1),   RGB(255, 0, 0),
    RGB(0, 255, 0),     RGB(0, 0, 255),     RGB(128, 128, 128), RGB(206, 206, 206), RGB(255, 255, 255),
    RGB(224, 170, 15),  RGB(0, 63, 84),     RGB(240, 240, 240)};

// The connection ends with the button, but its handler uses this object, so the well must stay
// alive as long as the button can be clicked.
void CShadeColorWell::Attach(QPushButton* button) {
  m_pButton = button;
  if (m_pButton == nullptr) return;
  QObject::connect(m_pButton, &QPushButton::clicked, m_pButton, [this] { Popup(); });
  SetColor(m_colour);
}

void CShadeColorWell::SetColor(COLORREF colour) {
  m_colour = colour;
  if (m_pButton == nullptr) return;
  m_pButton->setStyleSheet(QString("QPushButton { background-color: %1; border: 1px solid #808080; }"
                                   "QPushButton:disabled { background-color: %1; border: 1px solid #c0c0c0; }")
                               .arg(ColourName(colour)));
}

// exec blocks until the menu closes. Closing it without a click on a swatch leaves the colour
// alone.
void CShadeColorWell::Popup() {
  if (m_pButton == nullptr) return;
  QMenu menu(m_pButton);
  menu.setObjectName("finovarShadePalette");
  auto* grid = new QWidget(&menu);
  auto* layout = new QGridLayout(grid);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->setSpacing(2);
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    const COLORREF c = kPalette[i];
    auto* swatch = new QToolButton(grid);
    swatch->setFixedSize(18, 18);
    swatch->setProperty("finovarColour", static_cast<uint>(c));
    swatch->setStyleSheet(QString("QToolButton { background-color: %1; border: 1px solid %2; }")
                              .arg(ColourName(c), c == m_colour ? "black" : "#808080"));
    // A click on a widget inside the menu does not close it, so the handler does. It may hold menu
    // by reference because it runs only while exec does.
    QObject::connect(swatch, &QToolButton::clicked, &menu, [this, c, &menu] {
      SetColor(c);
      menu.close();
    });
    // Entry 7 lands in row 2, column 1, counted from 0.
    layout->addWidget(swatch, static_cast<int>(i / 3), static_cast<int>(i % 3));  // 3 columns, 6 rows
  }
  auto* action = new QWidgetAction(&menu);
  action->setDefaultWidget(grid);
  menu.addAction(action);
  menu.exec(m_pButton->mapToGlobal(QPoint(0, m_pButton->height())));
}

CLedgerShadeDialog::CLedgerShadeDialog(CFINOVARProfile* profile, QWidget* parent) : CSettingsDialog(IDD, parent) {
  m_bHighlight = (profile != nullptr ? profile->GetProfileInt(kProfileUser, "Highlight", ProfileDefaults::kHighlight)
                                     : ProfileDefaults::kHighlight) != 0;
  // Profile keys count from 1, the array from 0. The four shades share one default for each colour
  // part.
  for (int n = 1; n <= 4; ++n)
    m_colours[static_cast<std::size_t>(n - 1)] =
        RGB(ShadeByte(profile, "RedShade", n, ProfileDefaults::kRedShade),
            ShadeByte(profile, "GreenShade", n, ProfileDefaults::kGreenShade),
            ShadeByte(profile, "BlueShade", n, ProfileDefaults::kBlueShade));
}

CLedgerShadeDialog::~CLedgerShadeDialog() = default;

BOOL CLedgerShadeDialog::OnInitDialog() {
  auto* check = dynamic_cast<QCheckBox*>(Item(IDC_HIGHLIGHT));
  if (check == nullptr) return FALSE;
  check->setChecked(m_bHighlight != FALSE);
  // The toggled handler is connected only below, so setChecked does not set the caption and it is
  // done here.
  ShowHighlightCaption();
  QObject::connect(check, &QCheckBox::toggled, Dialog(), [this](bool on) {
    // The member follows the box at once, before OK, and a cancelled dialog keeps the change; the
    // colours wait in the wells until OnOK. WriteSettings therefore belongs after IDOK only.
    m_bHighlight = on ? TRUE : FALSE;
    ShowHighlightCaption();
  });
  for (int n = 0; n < 4; ++n) {
    // Relies on the ids of the four shades being consecutive from IDC_SHADE1.
    m_wells[static_cast<std::size_t>(n)].Attach(dynamic_cast<QPushButton*>(Item(IDC_SHADE1 + n)));
    m_wells[static_cast<std::size_t>(n)].SetColor(m_colours[static_cast<std::size_t>(n)]);
  }
  return TRUE;
}

void CLedgerShadeDialog::ShowHighlightCaption() {
  if (auto* check = dynamic_cast<QCheckBox*>(Item(IDC_HIGHLIGHT)))
    check->setText(FromAnsi(theApp.WindowsText(m_bHighlight ? 117 : 118)));
}

BOOL CLedgerShadeDialog::OnOK() {
  for (std::size_t n = 0; n < 4; ++n) m_colours[n] = m_wells[n].GetColor();
  return TRUE;
}

// Splits each shade into the three keys that the constructor reads: RGB(224, 170, 15) as shade 2
// becomes RedShade2=224, GreenShade2=170 and BlueShade2=15.
void CLedgerShadeDialog::WriteSettings(CFINOVARProfile* profile) const {
  if (profile == nullptr) return;
  for (int n = 1; n <= 4; ++n) {
    const COLORREF c = m_colours[static_cast<std::size_t>(n - 1)];
    const struct {
      const char* name;
      int value;
    } parts[] = {{"RedShade", GetRValue(c)}, {"GreenShade", GetGValue(c)}, {"BlueShade", GetBValue(c)}};
    for (const auto& p : parts) {
      char value[24];
      std::snprintf(value, sizeof value, "%s%d", p.name, n);
      profile->WriteProfileInt(kProfileUser, value, p.value);
    }
  }
  profile->WriteProfileInt(kProfileUser, "Highlight", m_bHighlight ? 1 : 0);
}

// ---------------------------------------------------------------------------------------

CAboutDlg::CAboutDlg(QWidget* parent) : CSettingsDialog(IDD, parent) {}
CAboutDlg::~CAboutDlg() { m_text.Detach(); }

CString CAboutDlg::AboutText() {
  CString text;
  text.Format("%s^Version %s%s^%s^%s", theApp.AppText(3), theApp.AppText(1), theApp.AppText(5), theApp.AppText(4),
              theApp.AppText(6));
  return text;
}

BOOL CAboutDlg::OnInitDialog() {
  // Without the text control the dialog is not shown and DoModal returns -1.
  if (!m_text.SubclassDlgItem(&m_wnd, IDC_ABOUT_TEXT)) return FALSE;
  m_text.SetWindowText(AboutText());
  return TRUE;
}
