/*
 * Runs the paragraph format and tab stop dialogs from resource templates, on a shared base that
 * adds context help. DoModal calls Create, which builds the window, finds OK and Cancel, hooks up
 * help and then calls the derived OnInitDialog to fill the controls. OK leads to the derived OnOK,
 * which checks the entries and closes through Accept only when they pass; the result then stands
 * in m_pf. Both dialogs turn measurements into text and back with FormatMeasurement and
 * ExchangeTwips, and keep their values in twips.
 */
#include "app/ui/RemarksDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/ui/CWinApp.h"
#include "platform/MessageBox.h"
#include "platform/qt/ResourceLoader.h"
#include "platform/win/Resources.h"

namespace {

CHelpDialog* g_pActive = nullptr;
CHelpDialog::HelpHandler g_helpHandler;

// Help ids of the two dialogs' controls: the template in the high word, the control below.
constexpr DWORD HelpId(UINT idd, int control) { return (static_cast<DWORD>(idd) << 16) | static_cast<DWORD>(control); }

constexpr UINT kIdsAlignLeft = 116, kIdsAlignCenter = 117, kIdsAlignRight = 118;

// F1, a click in help mode and a right click on a control become help requests; an edit
// keeps its own context menu, as it does on Windows.
class HelpFilter : public QObject {
 public:
  // The Qt dialog is the filter's parent and deletes it; the CHelpDialog pointer is only borrowed.
  HelpFilter(CHelpDialog* dialog, QObject* parent) : QObject(parent), m_pDialog(dialog) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    switch (event->type()) {
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
            static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
          // The key is taken for the focused control, not for the widget the filter happens to sit
          // on. Returning true stops the event, so one key press does not climb through the
          // parents and ask again.
          QWidget* focus = QApplication::focusWidget();
          m_pDialog->OnHelp(focus != nullptr ? focus : widget, CHelpDialog::HelpRequest::kPopup);
          return true;
        }
        return false;
      case QEvent::QueryWhatsThis:
        event->accept();
        return true;
      case QEvent::WhatsThis:
        m_pDialog->OnHelp(widget, CHelpDialog::HelpRequest::kPopup);
        return true;
      case QEvent::ContextMenu:
        if (qobject_cast<QLineEdit*>(widget) != nullptr) return false;
        m_pDialog->OnHelp(widget, CHelpDialog::HelpRequest::kContextMenu);
        return true;
      default:
        return false;
    }
  }

 private:
  CHelpDialog* m_pDialog;
};

QString ComboText(const QComboBox* combo) { return combo != nullptr ? combo->currentText() : QString(); }

}  // namespace

// ---------------------------------------------------------------------------------------

void CHelpDialog::SetHelpHandler(HelpHandler handler) { g_helpHandler = std::move(handler); }

// No window is made here: Create calls OnInitDialog, which needs the derived object to be
// complete.
CHelpDialog::CHelpDialog(UINT idd, QWidget* parent) : m_nIDD(idd), m_pParent(parent) {}

CHelpDialog::~CHelpDialog() {
  if (m_hWnd != nullptr) DestroyWindow(m_hWnd);
}

CHelpDialog* CHelpDialog::Active() { return g_pActive; }

BOOL CHelpDialog::Create() {
  HINSTANCE res = AfxGetResourceHandle();
  HWND owner = HandleFromWidget(m_pParent);
  m_hWnd = res != nullptr ? CreateDialogFromResource(res, m_nIDD, owner) : nullptr;
  m_pDialog = m_hWnd != nullptr ? dynamic_cast<QDialog*>(WidgetFromHandle(m_hWnd)) : nullptr;
  if (m_pDialog == nullptr) return FALSE;
  // A view without a window handle still owns its dialog, so the dialog stays above it.
  if (owner == nullptr && m_pParent != nullptr) m_pDialog->setParent(m_pParent, m_pDialog->windowFlags());
  m_pDialog->setWindowFlag(Qt::WindowContextHelpButtonHint, true);
  m_pOk = Item<QPushButton>(IDOK);
  m_pCancel = Item<QPushButton>(IDCANCEL);
  if (m_pOk == nullptr || m_pCancel == nullptr) return FALSE;
  QObject::connect(m_pOk, &QPushButton::clicked, m_pDialog, [this] { OnOK(); });
  QObject::connect(m_pCancel, &QPushButton::clicked, m_pDialog, [this] { m_pDialog->reject(); });
  auto* filter = new HelpFilter(this, m_pDialog);
  m_pDialog->installEventFilter(filter);
  // The filter goes on the widgets that exist at this point; one added later, in OnInitDialog for
  // instance, does not get it.
  for (QWidget* child : m_pDialog->findChildren<QWidget*>()) child->installEventFilter(filter);
  return OnInitDialog();
}

int CHelpDialog::DoModal() {
  // -1 tells a dialog that could not be built from one the user cancelled.
  if (!Create()) return -1;
  CHelpDialog* outer = g_pActive;
  g_pActive = this;
  const int result = m_pDialog->exec();
  g_pActive = outer;
  return result == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CHelpDialog::Accept() { m_pDialog->accept(); }

BOOL CHelpDialog::OnHelp(QWidget* control, HelpRequest request) {
  // The control is the nearest window of the dialog at or above the widget asked about
  // (an editable combo's edit belongs to its combo).
  int id = -1;
  for (QWidget* w = control; w != nullptr; w = w->parentWidget()) {
    // Id 0 stands for the dialog itself, and -1 remains if the walk leaves the dialog without a
    // match.
    if (w == m_pDialog) {
      id = 0;
      break;
    }
    if (HWND h = HandleFromWidget(w); h != nullptr && GetParent(h) == m_hWnd) {
      id = GetDlgCtrlID(h);
      break;
    }
  }
  if (id < 0) return FALSE;
  for (const HelpPair& pair : HelpIds()) {
    if (pair.controlId != id) continue;
    const CWinApp* app = AfxGetApp();
    if (g_helpHandler) g_helpHandler(app != nullptr ? app->m_strHelpFilePath : CString(), pair.helpId, request);
    return TRUE;
  }
  return FALSE;
}

// ---------------------------------------------------------------------------------------

CParaFormatDlg::CParaFormatDlg(const ParaFormat& pf, int wordWrap, QWidget* parent)
    : CHelpDialog(IDD, parent), m_pf(pf), m_nWordWrap(wordWrap) {
  const ParagraphIndents in = IndentsFromParaFormat(pf);
  m_nAlignment = in.alignment;
  m_nLeft = in.left;
  m_nRight = in.right;
  m_nFirst = in.firstLine;
}

const std::vector<CHelpDialog::HelpPair>& CParaFormatDlg::HelpIds() const {
  // The alignment label is listed beside its combo with the combo's help id, so a question about
  // either one leads to the same help.
  static const std::vector<HelpPair> ids = {
      {IDC_INDENT_LEFT, HelpId(IDD, IDC_INDENT_LEFT)},   {IDC_INDENT_RIGHT, HelpId(IDD, IDC_INDENT_RIGHT)},
      {IDC_INDENT_FIRST, HelpId(IDD, IDC_INDENT_FIRST)}, {IDC_ALIGNMENT, HelpId(IDD, IDC_ALIGNMENT)},
      {IDC_ALIGNMENT_LABEL, HelpId(IDD, IDC_ALIGNMENT)},
  };
  return ids;
}

BOOL CParaFormatDlg::OnInitDialog() {
  QComboBox* alignment = Alignment();
  QLineEdit* edits[3] = {LeftEdit(), RightEdit(), FirstLineEdit()};
  if (alignment == nullptr || edits[0] == nullptr || edits[1] == nullptr || edits[2] == nullptr) return FALSE;
  // The row number is the alignment value itself, and OnOK stores it back unchanged. So the order
  // matters, and it is not that of the string ids: 116, 118 and 117 give rows 0, 1 and 2.
  for (UINT id : {kIdsAlignLeft, kIdsAlignRight, kIdsAlignCenter}) alignment->addItem(LoadResourceQString(id));
  alignment->setCurrentIndex(m_nAlignment >= 0 && m_nAlignment < alignment->count() ? m_nAlignment : -1);
  // Alignment means nothing to text that does not wrap.
  const bool wraps = m_nWordWrap != 0;
  alignment->setEnabled(wraps);
  if (QLabel* label = AlignmentLabel()) label->setEnabled(wraps);
  const MeasurementNames names = LoadMeasurementNames();
  const int values[3] = {m_nLeft, m_nRight, m_nFirst};
  for (int i = 0; i < 3; ++i)
    edits[i]->setText(values[i] == kTwipsNotGiven ? QString() : FromAnsi(FormatMeasurement(values[i], names)));
  return TRUE;
}

void CParaFormatDlg::OnOK() {
  QLineEdit* edits[3] = {LeftEdit(), RightEdit(), FirstLineEdit()};
  int* values[3] = {&m_nLeft, &m_nRight, &m_nFirst};
  // Values are collected here first and copied to the members only after all three edits pass. If
  // the second is refused, the left indent read before it is dropped and the members keep their
  // former values.
  int got[3] = {kTwipsNotGiven, kTwipsNotGiven, kTwipsNotGiven};
  for (int i = 0; i < 3; ++i) {
    const TwipsExchange x = ExchangeTwips(ToAnsi(edits[i]->text()), -kIndentLimitTwips, kIndentLimitTwips);
    if (!x.shown.empty()) edits[i]->setText(FromAnsi(x.shown));
    if (!x.Ok()) {
      // The dialog stays open on the control at fault.
      edits[i]->setFocus();
      edits[i]->selectAll();
      return;
    }
    got[i] = x.twips;
  }
  // A combo disabled for unwrapped text yields -1, whatever row it shows.
  m_nAlignment = Alignment()->isEnabled() ? Alignment()->currentIndex() : -1;
  for (int i = 0; i < 3; ++i) *values[i] = got[i];
  m_pf = ParaFormatFromIndents({m_nAlignment, m_nLeft, m_nRight, m_nFirst});
  Accept();
}

// ---------------------------------------------------------------------------------------

CFormatTabDlg::CFormatTabDlg(const ParaFormat& pf, QWidget* parent) : CHelpDialog(IDD, parent), m_pf(pf), m_tabs(pf) {}

const std::vector<CHelpDialog::HelpPair>& CFormatTabDlg::HelpIds() const {
  static const std::vector<HelpPair> ids = {
      {IDC_TAB_POSITION, HelpId(IDD, IDC_TAB_POSITION)},
      {IDC_TAB_SET, HelpId(IDD, IDC_TAB_SET)},
      {IDC_TAB_CLEAR, HelpId(IDD, IDC_TAB_CLEAR)},
      {IDC_TAB_CLEAR_ALL, HelpId(IDD, IDC_TAB_CLEAR_ALL)},
  };
  return ids;
}

BOOL CFormatTabDlg::OnInitDialog() {
  QComboBox* combo = Combo();
  if (combo == nullptr || SetButton() == nullptr || ClearButton() == nullptr || ClearAllButton() == nullptr)
    return FALSE;
  // The list is the dialog's to keep: Enter sets a stop, it does not add the text.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setMaxVisibleItems(kMaxTabStops);
  QObject::connect(combo, &QComboBox::editTextChanged, Dialog(), [this] { UpdateButtons(); });
  QObject::connect(SetButton(), &QPushButton::clicked, Dialog(), [this] { OnSet(); });
  QObject::connect(ClearButton(), &QPushButton::clicked, Dialog(), [this] { OnClear(); });
  QObject::connect(ClearAllButton(), &QPushButton::clicked, Dialog(), [this] { OnClearAll(); });
  Refill(QString());
  return TRUE;
}

void CFormatTabDlg::Refill(const QString& text) {
  QComboBox* combo = Combo();
  // Clearing and filling the combo would otherwise fire editTextChanged and run UpdateButtons on a
  // half-built list; it is called once at the end instead.
  const QSignalBlocker block(combo);
  combo->clear();
  const MeasurementNames names = LoadMeasurementNames();
  // Rows follow the order of Stops(), and OnClear uses a row number as an index into it.
  for (int stop : m_tabs.Stops()) combo->addItem(FromAnsi(FormatMeasurement(stop, names)));
  // An unknown text gives index -1, which empties the edit, so the text has to be set after this.
  combo->setCurrentIndex(combo->findText(text));
  combo->setEditText(text);
  if (combo->lineEdit() != nullptr) combo->lineEdit()->selectAll();
  combo->setFocus();
  UpdateButtons();
}

void CFormatTabDlg::UpdateButtons() {
  const bool typed = !ComboText(Combo()).isEmpty();
  ClearAllButton()->setEnabled(m_tabs.Count() > 0);
  SetButton()->setEnabled(typed);
  ClearButton()->setEnabled(typed);
  // Enter follows the default button: with text in the edit it sets the stop, with an empty edit
  // it closes by OK.
  SetButton()->setDefault(typed);
  OkButton()->setDefault(!typed);
}

// TRUE means that OK may go on: the stop was set or nothing was typed. FALSE keeps the dialog
// open, as OnOK returns at once.
BOOL CFormatTabDlg::OnSet() {
  const QString text = ComboText(Combo());
  const TwipsExchange x = ExchangeTwips(ToAnsi(text), 0, kTabLimitTwips);
  if (!x.Ok()) {
    Refill(x.shown.empty() ? text : FromAnsi(x.shown));
    return FALSE;
  }
  if (x.verdict == TwipsExchange::kNotGiven) return TRUE;
  if (m_tabs.Set(x.twips) == TabStopList::SetResult::kFull) {
    AfxMessageBox(TooManyTabStopsText().c_str(), MB_OK);
    // With the edit emptied, the next OK has no pending entry and can close the dialog.
    Refill(QString());
    return FALSE;
  }
  Refill(FromAnsi(x.shown));
  return TRUE;
}

void CFormatTabDlg::OnClear() {
  QComboBox* combo = Combo();
  const QString text = ComboText(combo);
  // The stop picked from the list, else the one whose value is typed.
  const int row = combo->findText(text);
  // A listed text is cleared by the stored twips of its row and needs no conversion.
  if (row >= 0 && row < m_tabs.Count()) {
    m_tabs.Clear(m_tabs.Stops()[static_cast<std::size_t>(row)]);
  } else {
    const TwipsExchange x = ExchangeTwips(ToAnsi(text), 0, kTabLimitTwips);
    if (x.verdict == TwipsExchange::kValid) m_tabs.Clear(x.twips);
  }
  Refill(text);
}

void CFormatTabDlg::OnClearAll() {
  m_tabs.ClearAll();
  Refill(ComboText(Combo()));
}

void CFormatTabDlg::OnOK() {
  // Text still in the edit is set as a stop first, so a typed entry need not be confirmed with the
  // Set button.
  if (!OnSet()) return;
  // The result starts from a fresh format with no mask bits, so it carries what CopyTo writes and
  // none of the other settings m_pf came in with.
  m_pf = ParaFormat();
  m_pf.dwMask = 0;
  m_tabs.CopyTo(m_pf);
  Accept();
}
