/*
 * Runs the form that concept views share, from opening it to the figures its charts read. Opening
 * binds the record to the controls, fills a new record from the case data, sets what may be
 * edited, then shows the values; after that each edit passes through the validation callback and
 * the whole record through ValidateAll. The document's recalculation flag links input to output:
 * EnsureCalculated clears it only when Calculate succeeds, and while it is set chart values read
 * as 0. The help table, the view host and the collector of shown error numbers are shared by all
 * views of the process, while menu entries are tracked view by view.
 */
#include "concepts/framework/CConceptView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/casedata/InsurerEdition.h"
#include "app/core/CConceptDoc.h"
#include "app/core/CFINOVARProfile.h"
#include "app/core/ConceptRecords.h"
#include "app/core/IConceptDocHost.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/framework/FinancialHelpers.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/binders/UI_FORMSET.h"
#include "forms/binders/UI_TEXT.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/CConceptRecord.h"
#include "forms/stores/CLayoutField.h"
#include "forms/stores/CLayoutColumnList.h"
#include "forms/stores/CReportLayout.h"
#include "forms/stores/CStringTable.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/stores/InstalledData.h"
#include "platform/LanguageQuestions.h"
#include "platform/CheckedFormat.h"
#include "platform/MessageBox.h"
#include "platform/gdi/CDC.h"
#include "platform/win/GdiHandles.h"
#include "platform/win/Resources.h"
#include "resources/resource.h"

namespace {
constexpr UINT kStringHeading = 62065;  // "Illustration Information"
constexpr UINT kStringTable = 62075;    // "Table"
constexpr UINT kStringChart = 62076;    // "Chart"
// A menu command is one of these bases plus the index of the table or chart, so the second table
// is 33201 and the second chart 33101. RemoveViewMenuEntries rebuilds the same numbers, so adding
// and removing must keep using the same bases.
constexpr UINT kFirstTableCommand = 33200;
constexpr UINT kFirstChartCommand = 33100;
constexpr UINT kTableTabIcon = 256;
constexpr UINT kChartTabIcon = 261;
constexpr UINT kFormMenu = 150;
constexpr UINT kGridMenu = 153;
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(128, 128, 128);

// Pairs of control id and help id, ended by a control id of 0. Only the pointer is held, so the
// table must outlive every use of it; the last SetHelpIds call decides for all views.
const DWORD* g_pHelpIds = nullptr;

// Returned by value, so the text lives until the end of the full expression and its c_str() can be
// handed straight to AfxMessageBox.
std::string ErrorText(int n) { return GetConceptViewHost().GetText("IDST_ERROR", n).ToStdString(); }
std::string AppText(int n) { return GetConceptViewHost().GetText("IDST_APP", n).ToStdString(); }

// The argument kind a conversion letter reads: 'i' whole number, 'd' double, 's' text; 0
// for a letter that is no conversion this formatter takes.

// The field binders of the common fields the base sets.
enum : int {
  // Each number is the position of a binder in the form set and also of its value in
  // CommonRecordFields, because BindControls uses one index for both. ValidateCommon's ids are
  // 1200 plus these numbers: 1203 is the age, 1208 the last age, 1211 the language. Renumbering
  // one side alone would bind or check the wrong field.
  kProduct = 0, kClient = 1, kSex = 2, kAge = 3, kClass = 4, kAgent = 5, kAmount = 6, kTaxRate = 7,
  kLastAge = 8, kAllYears = 9, kIntroduction = 10, kLanguage = 11
};

// An open profile decides; with no host, no profile or a closed one the answer comes from the
// language questions instead.
BOOL IsFrenchOutputSetting() {
  IConceptDocHost* host = GetConceptDocHost();
  CFINOVARProfile* profile = host != nullptr ? host->GetProfile() : nullptr;
  if (profile != nullptr && profile->IsOpen()) return profile->IsFrenchOutput();
  return GetLanguageQuestions().IsFrenchOutput() ? TRUE : FALSE;
}

// Age 45 with 30 years gives 75; age 80 with 30 years would give 110 and is cut to 100.
WORD LastAgeFor(int age, int years) { return static_cast<WORD>(std::min(100, age + years)); }
}  // namespace

// ---------------------------------------------------------------------------------------
// Messages.

std::string FormatCheckedMessage(const char* text, const std::vector<MessageArgument>& arguments) {
  // A null text gives an empty message instead of being passed to the formatter.
  if (text == nullptr) return std::string();
  std::vector<FormatArgument> checked;
  for (const MessageArgument& a : arguments)
    std::visit([&checked](const auto& value) {
      using T = std::decay_t<decltype(value)>;
      // An int is widened to long long, the whole-number type handed to the formatter; the other
      // kinds go through as they are.
      if constexpr (std::is_same_v<T, int>) checked.emplace_back(static_cast<long long>(value));
      else checked.emplace_back(value);
    }, a);
  return FormatChecked(text, checked);
}

namespace {
// The innermost active collector, or null when nobody is collecting. It points at an object owned
// by its scope, so it is valid only as long as that scope lasts.
ScopedShownErrorMessages* g_pShownErrorMessages = nullptr;
void NoteErrorMessage(int n) {
  if (g_pShownErrorMessages != nullptr) g_pShownErrorMessages->numbers.push_back(n);
}
}  // namespace

// Collectors nest: each remembers the one before it and takes its place, so a message is noted in
// the innermost only. They must be destroyed in the reverse order of their creation, or the
// pointer would be set back to a collector that no longer exists.
ScopedShownErrorMessages::ScopedShownErrorMessages() : m_pPrevious(g_pShownErrorMessages) {
  g_pShownErrorMessages = this;
}
ScopedShownErrorMessages::~ScopedShownErrorMessages() { g_pShownErrorMessages = m_pPrevious; }

// The number is noted before the message box opens, so an active collector has it even while the
// box is still waiting for an answer.
void ShowErrorMessage(int n) {
  NoteErrorMessage(n);
  MessageBeep(MB_ICONEXCLAMATION);
  AfxMessageBox(ErrorText(n).c_str(), MB_OK | MB_ICONSTOP, AppText(11).c_str());
}

void ShowErrorMessageF(int n, std::initializer_list<MessageArgument> arguments) {
  NoteErrorMessage(n);
  MessageBeep(MB_ICONEXCLAMATION);
  const std::string text = FormatCheckedMessage(ErrorText(n).c_str(), std::vector<MessageArgument>(arguments));
  AfxMessageBox(text.c_str(), MB_OK | MB_ICONSTOP, AppText(11).c_str());
}

// Differs from ShowErrorMessageF only in that it does not beep; the number is noted in the same
// way.
void ShowViewErrorMessageF(int n, std::initializer_list<MessageArgument> arguments) {
  NoteErrorMessage(n);
  const std::string text = FormatCheckedMessage(ErrorText(n).c_str(), std::vector<MessageArgument>(arguments));
  AfxMessageBox(text.c_str(), MB_OK | MB_ICONSTOP, AppText(11).c_str());
}

// Information is not an error: the number is not handed to the collector, and the box has the
// information icon and another caption.
void CConceptView::ShowInfoMessage(int n) {
  MessageBeep(MB_ICONEXCLAMATION);
  AfxMessageBox(ErrorText(n).c_str(), MB_OK | MB_ICONINFORMATION, AppText(12).c_str());
}

// ---------------------------------------------------------------------------------------
// Construction and access.

IMPLEMENT_DYNAMIC(CConceptView, CFormView)

const CPoint CConceptView::kBoxCorners[4][4] = {
    {{280, 210}, {280, 8}, {542, 8}, {542, 210}},
    {{9, 154}, {9, 57}, {271, 57}, {271, 154}},
    {{9, 409}, {9, 220}, {542, 220}, {542, 409}},
    {{9, 210}, {9, 163}, {271, 163}, {271, 210}},
};

CConceptView::CConceptView(UINT nIDTemplate, const char* dialogName, const char* iconName, HVALIDATEPROC validation,
                           BOOL hasTables)
    : CFormView(nIDTemplate),
      m_pszIconName(iconName),
      m_pfnValidation(validation),
      m_bHasTables(hasTables),
      m_pszDialogName(dialogName) {
  // Without the resource library (a calculation without a window) the ground is plain.
  if (AfxGetResourceHandle() != nullptr && m_patternBitmap.LoadBitmap(IDB_FORM_PATTERN))
    m_patternBrush.CreatePatternBrush(&m_patternBitmap);
  else
    m_patternBrush.CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  m_greyPen.CreatePen(PS_SOLID, 1, kGrey);
  // Loaded for this edition alone; for the others the pointer stays null, which UpdateControls
  // tests before it looks up a life expectancy.
  if (GetInsurerEdition() == InsurerEdition::Belmora)
    m_pLifeExpTable = std::make_unique<CTableFile>(g_dataDir, "LIFEEXP", 4);
}

// Removes the menu entries here too, for a view destroyed without passing through PostNcDestroy. A
// second removal does nothing, because the first one clears the flags.
CConceptView::~CConceptView() {
  RemoveViewMenuEntries();
  // The two statics belong to the dialog.
  if (m_heading.GetSafeHwnd() != nullptr) m_heading.Detach();
  if (m_title.GetSafeHwnd() != nullptr) m_title.Detach();
}

// Null when there is no document or it is of another class, so callers have to test the result.
CConceptDoc* CConceptView::GetDocument() const { return dynamic_cast<CConceptDoc*>(GetDocumentBase()); }

// The record belongs to the document and can be null; the methods here test it before they use it.
CConceptRecord* CConceptView::GetConceptRecord() const {
  CConceptDoc* doc = GetDocument();
  return doc != nullptr ? doc->m_pRecord : nullptr;
}

UI_CONTROL* CConceptView::GetBinder(int i) const {
  CConceptDoc* doc = GetDocument();
  return doc != nullptr && doc->m_pFormSet != nullptr ? doc->m_pFormSet->GetBinder(i) : nullptr;
}

// A cast across to an interface: a frame that does not implement IConceptFrame gives null, and the
// view then works without tabs and without sizing.
IConceptFrame* CConceptView::GetFrame() const {
  CConceptDoc* doc = GetDocument();
  return doc != nullptr ? dynamic_cast<IConceptFrame*>(doc->GetFrame()) : nullptr;
}

void CConceptView::FocusBinder(int i) {
  UI_CONTROL* binder = GetBinder(i);
  if (binder == nullptr) return;
  // Refreshed before the focus moves, so that a value ValidateAll has just written back to the
  // record, such as the age, is what the user sees in the control.
  binder->Refresh();
  if (CWnd* control = binder->GetControl(); control != nullptr && control->GetSafeHwnd() != nullptr)
    control->SetFocus();
}

// ---------------------------------------------------------------------------------------
// CFormView slots.

void CConceptView::DoDataExchange(BOOL saveAndValidate) {
  CFormView::DoDataExchange(saveAndValidate);
  CConceptDoc* doc = GetDocument();
  if (doc == nullptr || doc->m_pFormSet == nullptr) return;
  UI_FORMSET& form = *doc->m_pFormSet;
  for (int i = 0; i < form.GetFieldCount(); ++i) {
    // Only text binders that have both a string and a live control take part; the other kinds of
    // binder are passed over.
    auto* text = dynamic_cast<UI_TEXT*>(form.GetBinder(i));
    if (text == nullptr || text->GetString() == nullptr) continue;
    CWnd* control = text->GetControl();
    if (control == nullptr || control->GetSafeHwnd() == nullptr) continue;
    // Saving copies window to string, showing copies string to window. The string is the binder's
    // own target, so calling this with the wrong direction overwrites what was typed or what was
    // loaded.
    if (saveAndValidate) *text->GetString() = control->GetWindowText();
    else control->SetWindowText(*text->GetString());
  }
}

BOOL CConceptView::PreTranslateMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The tool tips are the interface layer's own; nothing to relay here.
  return CFormView::PreTranslateMessage(message, wParam, lParam);
}

void CConceptView::PostNcDestroy() {
  // Done before the base is called: in MFC the base's PostNcDestroy deletes the view, so no member
  // may be touched after it.
  RemoveViewMenuEntries();
  CFormView::PostNcDestroy();
}

// Steps depend on each other: the frame is sized before the form is measured, the elements exist
// before the record is bound, and the values are settled before they are shown. Without a
// document, form set or record nothing is done, and the view stays uninitialised.
void CConceptView::OnInitialUpdate() {
  CConceptDoc* doc = GetDocument();
  if (doc == nullptr || doc->m_pFormSet == nullptr || doc->m_pRecord == nullptr) return;
  // Binding and filling the form can mark the document as modified. The state on entry is kept so
  // that the flag is taken back at the end only if it was not set before.
  const BOOL wasModified = doc->IsModified();
  IConceptFrame* frame = GetFrame();
  const BOOL hasWindow = GetSafeHwnd() != nullptr ? TRUE : FALSE;

  // 1-4. The frame round the form, then shown maximised.
  if (frame != nullptr) frame->FitToForm(*this);
  // Measured after FitToForm and before the frame is maximised: OnDraw scales the boxes by this
  // rectangle, and the maximised size would pull them away from the controls.
  if (hasWindow) {
    RECT r{};
    GetWindowRect(&r);
    m_rectForm = CRect{static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right),
                       static_cast<int>(r.bottom)};
  }
  if (frame != nullptr) frame->ShowMaximized();

  // 6. The binders, one per layout field.
  UI_FORMSET& form = *doc->m_pFormSet;
  // Without a window the form set gets null, and the record is still bound and defaulted, so a
  // calculation can run with no form on the screen.
  form.SetWindow(hasWindow ? this : nullptr);
  const BOOL formMade = form.CreateElements();

  // 7. Title picture and heading.
  m_titleFont.CreateFont(18, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, PROOF_QUALITY, FF_SWISS, "Arial");
  if (hasWindow) {
    if (m_title.SubclassDlgItem(this, kTitleId))
      if (HBITMAP title = GetConceptViewHost().GetTitleBitmap()) m_title.SetPicture(CBitmap::FromHandle(title), 0, 0);
    if (m_heading.SubclassDlgItem(this, kHeadingId)) {
      CString heading;
      if (LoadString(heading, kStringHeading)) m_heading.SetWindowText(heading);
    }
  }

  // 8-9. The record bound, defaulted for a new one, and the controls enabled.
  if (formMade) {
    // A record created for loading carries values from a file. It counts as not new, which keeps
    // InitFromCaseData from replacing them with those of the current case.
    const BOOL bNew = doc->m_pRecord->IsCreatedForLoading() ? FALSE : TRUE;
    BindControls(bNew);
    if (bNew) InitFromCaseData();
    // Comes after the case data, because it derives the language, the introduction flag and in one
    // edition the last age from the filled record, and before DoDataExchange, which puts the
    // strings into the controls.
    UpdateControls();
    DoDataExchange(FALSE);
    form.ShowActiveFields();
    form.InstallValidation();
    // The form's colours: navy with white text where a field can be typed into, the button
    // face with grey text where it cannot.
    for (int i = 0; i < form.GetFieldCount(); ++i)
      if (UI_CONTROL* binder = form.GetBinder(i)) {
        if (binder->TestState(UI_CONTROL::kDisabled)) binder->Disable();
        else binder->Enable();
      }

    // 10. The tabs after the form and the remarks: one per input table, then one per chart.
    if (frame != nullptr) {
      // Positions 0 and 1 belong to the form and the remarks. With two tables and three charts,
      // the tables take 2 and 3 and the charts 4, 5 and 6.
      const int tables = form.GetTableFieldCount();
      for (int i = 0; i < tables; ++i) {
        const CLayoutField* field = form.GetTableField(i);
        const CStringTable* captions = form.GetCaptions();
        const char* caption = field != nullptr && captions != nullptr && field->HasLabel()
                                  ? captions->GetString(field->GetLabelIndex(), 0)
                                  : "";
        frame->AddTableTab(*this, caption, i, i + 2, kTableTabIcon);
      }
      const CReportLayout* layout = doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
      // The document holds the data of four charts; a layout with more shows the first four.
      const int charts = layout != nullptr ? std::min(layout->GetColumnListCount(), CConceptDoc::kChartSets) : 0;
      for (int j = 0; j < charts; ++j)
        frame->AddChartTab(*this, layout->GetColumnList(j)->GetName(), j, tables + j + 2, kChartTabIcon);
    }
  }

  // 11-12.
  doc->m_bRepaginate = TRUE;
  // Nothing has been calculated for this view yet, so the first EnsureCalculated must call
  // Calculate.
  doc->m_bRecalc = TRUE;
  // Set only after the controls are filled: until then ValidateCommon accepts everything, so
  // filling the form raises no messages and changes no dependent field.
  m_bInitialised = TRUE;
  CFormView::OnInitialUpdate();
  AddViewMenuEntries(kFormMenu);
  // Showing a loaded record is no change of it.
  if (!wasModified) doc->SetModifiedFlag(FALSE);
}

void CConceptView::OnDraw(CDC* pDC) {
  if (pDC == nullptr) return;
  // The corners are given in design units and scaled to the measured form. Multiplying before
  // dividing matters, since the whole-number quotient of the two sizes would lose the fraction.
  const int width = m_rectForm.Width();
  const int height = m_rectForm.Height();
  static const CPoint kInward[4] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
  CPen whitePen(PS_SOLID, 1, kWhite);
  CPen* before = pDC->SelectObject(&m_greyPen);
  for (const auto& box : kBoxCorners) {
    CPoint corner[4];
    for (int k = 0; k < 4; ++k)
      corner[k] = {box[k].x * width / kDesignWidth, box[k].y * height / kDesignHeight};
    for (int k = 0; k < 4; ++k) {
      const int to = (k + 1) % 4;
      // The corners run from bottom left to top left, top right and bottom right. Edges 0 and 1
      // are therefore the left and top ones, drawn grey, and edges 2 and 3 the right and bottom
      // ones, drawn white, which makes the box look sunken.
      pDC->SelectObject(k < 2 ? &m_greyPen : &whitePen);
      pDC->MoveTo(corner[k].x, corner[k].y);
      pDC->LineTo(corner[to].x, corner[to].y);
      // A second line one pixel further inside gives a border two pixels thick. The offsets follow
      // the order of the corners, so bottom left moves right and up.
      pDC->MoveTo(corner[k].x + kInward[k].x, corner[k].y + kInward[k].y);
      pDC->LineTo(corner[to].x + kInward[to].x, corner[to].y + kInward[to].y);
    }
  }
  // The earlier pen goes back before whitePen is destroyed at the end of the method; the device
  // context must not be left holding a deleted pen.
  pDC->SelectObject(before);
}

// OnPreparePrinting and OnPrint are the illustration's (CConceptViewReport.cpp).
void CConceptView::OnBeginPrinting(CDC*) {}
void CConceptView::OnEndPrinting(CDC*) {}

// ---------------------------------------------------------------------------------------
// The chart slots; the report's are with the illustration (CConceptViewReport.cpp).

BOOL CConceptView::IsLedgerRowEmpty(int) { return FALSE; }
BOOL CConceptView::IsLedgerRowSignificant(int) { return FALSE; }

int CConceptView::GetChartFirstYear(int, int) { return 1; }

// Counted in policy years: age 40 with last age 65 ends at year 25. Without a record the end is 0,
// which lies before the first year, 1.
int CConceptView::GetChartEndYear(int, int) {
  const CConceptRecord* record = GetConceptRecord();
  return record != nullptr ? static_cast<int>(record->m_nLastAge) - static_cast<int>(record->m_nAge) : 0;
}

double CConceptView::GetChartValue(int chart, int series) {
  CConceptDoc* doc = GetDocument();
  // Results that are out of date are never drawn.
  if (doc == nullptr || doc->m_pOutputDef == nullptr || doc->m_bRecalc) return 0.0;
  const CReportLayout* layout = doc->m_pOutputDef->GetLayout();
  const CLayoutColumnList* list = layout != nullptr ? layout->GetColumnList(chart) : nullptr;
  const CLayoutSeries* s = list != nullptr ? list->GetSeries(series) : nullptr;
  const UI_OUTPUTGROUP* group = s != nullptr ? doc->m_pOutputDef->GetGroup(s->group) : nullptr;
  const CL_VALUES* column = group != nullptr ? group->GetColumn(s->column) : nullptr;
  // The year is not a parameter: whoever draws the chart must set m_nYear before asking for each
  // point. Any gap on the way from chart to series, group and column gives 0.
  return column != nullptr ? column->GetAt(m_nYear) : 0.0;
}

void CConceptView::GetChartNote(int, CString&) {}

// ---------------------------------------------------------------------------------------
// Record and controls.

void CConceptView::BindControls(BOOL bNew) {
  CConceptRecord* record = GetConceptRecord();
  if (record == nullptr) return;
  const std::vector<UI_VALUEREF> fields = CommonRecordFields(*record);
  // Stops at the shorter of the two counts, so a list with fewer values than common fields is
  // never read past its end.
  for (int i = 0; i < kCommonFields && i < static_cast<int>(fields.size()); ++i)
    if (UI_CONTROL* binder = GetBinder(i)) binder->Layout(fields[static_cast<std::size_t>(i)], bNew);
}

// Copies the case into the record once. The copy does not follow later changes of the case data,
// and without case data the record keeps the values it has.
void CConceptView::InitFromCaseData() {
  CConceptRecord* record = GetConceptRecord();
  const CInternalBridgeInfo* caseData = g_pBridgeInfo;
  if (record == nullptr || caseData == nullptr) return;
  record->m_strProductName = caseData->m_strProductName.GetString();
  record->m_strClientName = caseData->m_strClientName.GetString();
  record->m_strAgentName = caseData->m_strAgentName.GetString();
  record->m_nGender = caseData->m_nGender;
  record->m_nAge = caseData->m_nAge;
  record->m_nClass = caseData->m_nClass;
  record->m_mAmount = +caseData->m_dFaceAmount;
  record->m_dTaxRate = +caseData->m_dTaxRate;
  record->m_nLastAge = LastAgeFor(caseData->m_nAge, caseData->m_nYears);
}

// Stores the setting and, if it really changed, reloads the texts. Without an open profile it does
// nothing at all, so the loaded texts stay as they are too.
void CConceptView::WriteOutputLanguage(BOOL french) {
  IConceptDocHost* host = GetConceptDocHost();
  CFINOVARProfile* profile = host != nullptr ? host->GetProfile() : nullptr;
  if (profile == nullptr || !profile->IsOpen()) return;
  // Read before the write; afterwards the profile could already answer with the new language and
  // the change would go unnoticed.
  const BOOL wasFrench = profile->IsFrenchOutput();
  profile->WriteProfileString(kProfileUser, "OutputLanguage", french ? "French" : "English");
  // Compared as truth values, because two BOOLs can both mean true and still be different numbers.
  if ((wasFrench != FALSE) == (french != FALSE)) return;
  // Only the tables marked as following the output language are reloaded; the interface texts keep
  // their own language.
  if (CStringTableFile* texts = GetTextStore())
    texts->ReloadLanguage(french ? CStringTableFile::kFrench : CStringTableFile::kEnglish,
                          CStringTable::kFollowsOutputLanguage);
}

// Brings the record and the editable state of the controls in line with the edition, the mode and
// the settings. The order counts: the edition rules come last, so that they override the language
// chosen in step 1 and the last age set earlier.
void CConceptView::UpdateControls() {
  CConceptDoc* doc = GetDocument();
  CConceptRecord* record = GetConceptRecord();
  if (doc == nullptr || record == nullptr) return;
  IConceptViewHost& host = GetConceptViewHost();
  auto enable = [this](int i, bool on) {
    if (UI_CONTROL* binder = GetBinder(i)) {
      if (on) binder->Enable();
      else binder->Disable();
    }
  };
  auto refresh = [this](int i) {
    if (UI_CONTROL* binder = GetBinder(i)) binder->Refresh();
  };

  // 1. Output language.
  int language = 0;
  // A language given on the command line wins over the stored setting: 1 is French, every other
  // number English. The setting is rewritten only if it differs.
  if (host.GetCommandLineLanguage(language)) {
    record->m_nOutputLanguage = language == 1 ? 1 : 0;
    if ((record->m_nOutputLanguage == 1) != (IsFrenchOutputSetting() != FALSE))
      WriteOutputLanguage(record->m_nOutputLanguage == 1 ? TRUE : FALSE);
  } else {
    record->m_nOutputLanguage = IsFrenchOutputSetting() ? 1 : 0;
  }

  // 2. The introduction flag, only where the report has an introduction paragraph.
  const CReportLayout* layout = doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  if (layout != nullptr && layout->HasFlag(CReportLayout::kIntroductionParagraph)) {
    enable(kIntroduction, true);
  } else {
    // The flag is cleared as well as the control disabled; otherwise a loaded record could ask for
    // a paragraph that the layout does not have.
    record->m_bPrintIntroduction = 0;
    enable(kIntroduction, false);
  }

  // 3. What comes from the case data is edited only in hidden mode.
  if (host.IsHiddenMode()) {
    enable(kClient, true);
    enable(kAgent, true);
    enable(kProduct, true);
  } else {
    enable(kProduct, false);
    // Outside hidden mode the client name can be edited only when the case has a policy type other
    // than 0.
    const bool jointOrMultiple = g_pBridgeInfo != nullptr && g_pBridgeInfo->m_nPolicyType != 0;
    enable(kClient, jointOrMultiple);
    for (int i : {kSex, kAge, kClass, kAgent, kAmount}) enable(i, false);
  }

  // 4. The Ornwell edition prints in English only.
  if (GetInsurerEdition() == InsurerEdition::Ornwell) {
    // Overrides the record alone; the language stored in the profile is left as it was.
    enable(kLanguage, false);
    record->m_nOutputLanguage = 0;
  }

  // 5. The Belmora edition ends the illustration at the age of life expectancy. The table's
  // rows begin at age 16; a younger client reads the first row, an older one than the table
  // holds its last. The raw cell is the expectancy in whole years.
  if (GetInsurerEdition() == InsurerEdition::Belmora && m_pLifeExpTable != nullptr &&
      m_pLifeExpTable->GetRowCount() > 0) {
    // Columns 0 and 1 hold gender 1 with class 0 and 1, columns 2 and 3 gender 0 with the same
    // classes. Gender 0 and class 1, for example, read 1 + 2 * (1 - 0) = 3.
    const int column = record->m_nClass + 2 * (1 - record->m_nGender);
    const int row = std::clamp(static_cast<int>(record->m_nAge) - kLifeExpFirstAge, 0,
                               m_pLifeExpTable->GetRowCount() - 1);
    // A class or gender that leads outside the table leaves the last age unchanged.
    if (column >= 0 && column < m_pLifeExpTable->GetColumnCount()) {
      // The table returns the raw cell divided by 1000, so 0.038 stands for 38 years. Rounding is
      // needed because the product may come out just under 38 and a plain cast would give 37. Age
      // 40 then ends at 78, while age 85 with 20 years is held at the maximum.
      const long years = std::lround(m_pLifeExpTable->GetValue(row, column) * 1000.0);
      // A record holds a last age of at most 100: a file with more could not be opened again.
      record->m_nLastAge = static_cast<WORD>(
          std::clamp<long>(static_cast<long>(record->m_nAge) + years, 0, CConceptRecord::kMaxLastAge));
    }
  }
  // These are the three fields whose record values may have been changed above, so their controls
  // have to be brought up to date.
  for (int i : {kLastAge, kIntroduction, kLanguage}) refresh(i);
}

// A plain callback without an object: the view is found through the control's parent window. If
// the parent is not a concept view the value is accepted, which is what 0 means; 1 refuses it.
int CConceptView::Validation(HWND control, UINT id, void* value) {
  auto* view = dynamic_cast<CConceptView*>(CWnd::FromHandlePermanent(::GetParent(control)));
  return view != nullptr ? view->ValidateCommon(id, value) : 0;
}

// The id decides what value points to: a short for the ages, a CMoney for the amount, a double for
// the tax rate, a BYTE for the language. A new case must cast to the type its binder really
// passes.
int CConceptView::ValidateCommon(UINT id, void* value) {
  if (!m_bInitialised || value == nullptr) return 0;
  CConceptRecord* record = GetConceptRecord();
  if (record == nullptr) return 0;
  const int years = g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nYears : 0;
  switch (id) {
    case 1203: {
      auto* age = static_cast<short*>(value);
      if (!UI_DATARECORD::CheckShortRange(age, 0, CConceptRecord::kMaxAge, TRUE)) {
        ShowErrorMessage(5);
        return 1;
      }
      // A new age moves the last age with it: age 50 with 25 years gives 75. Anything the user had
      // entered as the last age is replaced.
      record->m_nLastAge = LastAgeFor(*age, years);
      if (UI_CONTROL* binder = GetBinder(kLastAge)) binder->Refresh();
      return 0;
    }
    case 1206:
      if (!UI_DATARECORD::CheckMoneyRange(static_cast<CMoney*>(value), 1.0, 0.0, TRUE)) {
        ShowErrorMessage(6);
        return 1;
      }
      return 0;
    // The rate is a fraction and not a percentage: 0.45 passes, 45 is refused.
    case 1207:
      if (!UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), 0.0, 1.0, TRUE)) {
        ShowErrorMessage(7);
        return 1;
      }
      return 0;
    case 1208: {
      // The last age must leave at least one year and stay within the years of the case: age 40
      // with 25 years allows 41 to 65.
      const int age = static_cast<short>(record->m_nAge);
      if (!UI_DATARECORD::CheckShortRange(static_cast<short*>(value), static_cast<short>(age + 1),
                                          static_cast<short>(age + years), TRUE)) {
        // The upper limit is passed first and the lower second, in the order the text takes them;
        // ValidateAll passes them the same way. The box is shown directly here, so there is no
        // beep and the number is not noted by a collector.
        const std::string text = FormatCheckedMessage(ErrorText(10).c_str(), {age + years, age + 1});
        AfxMessageBox(text.c_str(), MB_OK | MB_ICONSTOP, AppText(11).c_str());
        return 1;
      }
      return 0;
    }
    // Takes effect at once: the profile is written and the texts are reloaded while the form is
    // still open, not when the record is saved.
    case 1211:
      WriteOutputLanguage(*static_cast<BYTE*>(value) != 0 ? TRUE : FALSE);
      return 0;
    default:
      return 0;
  }
}

// Checks the whole record, including values that never passed through a control. The first failure
// shows its message, moves the focus to the field and ends the check, so later fields are not
// looked at. Without a record there is nothing to refuse and the answer is TRUE.
BOOL CConceptView::ValidateAll(BOOL) {
  CConceptRecord* record = GetConceptRecord();
  if (record == nullptr) return TRUE;
  const int years = g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nYears : 0;
  auto active = [this](int i) {
    UI_CONTROL* binder = GetBinder(i);
    return binder != nullptr && binder->TestState(UI_CONTROL::kActive);
  };

  // The record holds a WORD and the check works on a short, so a copy is checked. On failure the
  // copy is written back, since the check gets a pointer and may have altered it.
  short age = static_cast<short>(record->m_nAge);
  if (!UI_DATARECORD::CheckShortRange(&age, 0, CConceptRecord::kMaxAge, TRUE)) {
    record->m_nAge = static_cast<WORD>(age);
    ShowErrorMessage(5);
    FocusBinder(kAge);
    return FALSE;
  }
  // The amount, like the last age below, is checked only if its binder is active; the age and the
  // tax rate are checked in every case.
  if (active(kAmount) && !UI_DATARECORD::CheckMoneyRange(&record->m_mAmount, 1.0, 0.0, FALSE)) {
    ShowErrorMessage(6);
    FocusBinder(kAmount);
    return FALSE;
  }
  if (!UI_DATARECORD::CheckDoubleRange(&record->m_dTaxRate, 0.0, 1.0, TRUE)) {
    ShowErrorMessage(7);
    FocusBinder(kTaxRate);
    return FALSE;
  }
  if (active(kLastAge)) {
    const int last = static_cast<short>(record->m_nLastAge);
    if (last < age + 1 || last > age + years) {
      ShowErrorMessageF(10, {age + years, age + 1});
      FocusBinder(kLastAge);
      return FALSE;
    }
  }
  return TRUE;
}

BOOL CConceptView::IsDataTableEmpty() { return FALSE; }

// ---------------------------------------------------------------------------------------
// Calculation before a chart, a print or a preview.

BOOL CConceptView::EnsureCalculated() {
  CConceptDoc* doc = GetDocument();
  if (doc == nullptr) return FALSE;
  // A form edited since the last calculation makes the results stale, even though nothing else has
  // set the flag.
  if (doc->m_pFormSet != nullptr && doc->m_pFormSet->IsModified()) doc->m_bRecalc = TRUE;
  if (!doc->m_bRecalc) return TRUE;
  if (!Calculate()) return FALSE;  // the calculation said why; the results stay out of date
  // Reached only after a successful calculation. New results can change the length of the report,
  // so the pages must be counted again as well.
  doc->m_bRecalc = FALSE;
  doc->m_bRepaginate = TRUE;
  return TRUE;
}


// ---------------------------------------------------------------------------------------
// Menus, colours, help.

void CConceptView::AddViewMenuEntries(UINT menuId) {
  CConceptDoc* doc = GetDocument();
  IConceptViewHost& host = GetConceptViewHost();
  // Leaves before the flag is set, so a call made while there is no menu does not prevent a later
  // one from adding the entries.
  if (doc == nullptr || doc->m_pFormSet == nullptr || !host.HasCurrentMenu()) return;
  // The form menu and the grid menu each have their own flag, so the entries are added at most
  // once to each. The reference lets the last line of the method set the right one.
  BOOL& added = menuId == kGridMenu ? m_bGridMenuEntries : m_bFormMenuEntries;
  if (added) return;
  const int submenu = menuId == kGridMenu ? 2 : 1;
  UI_FORMSET& form = *doc->m_pFormSet;
  CString tableWord, chartWord;
  LoadString(tableWord, kStringTable);
  LoadString(chartWord, kStringChart);
  char text[256];
  for (int i = 0; i < form.GetTableFieldCount(); ++i) {
    const CLayoutField* field = form.GetTableField(i);
    const CStringTable* captions = form.GetCaptions();
    const char* caption = field != nullptr && captions != nullptr && field->HasLabel()
                              ? captions->GetString(field->GetLabelIndex(), 0)
                              : "";
    // Index 0 shows as Ctrl+1. The tab character separates the caption from the shortcut in a
    // Windows menu, and a caption too long for the buffer is cut off instead of overrunning it.
    std::snprintf(text, sizeof text, "%s: %s\tCtrl+%1d", tableWord.GetString(), caption, i + 1);
    host.AppendMenuEntry(menuId, submenu, text, kFirstTableCommand + static_cast<UINT>(i));
  }
  const CReportLayout* layout = doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  const int charts = layout != nullptr ? std::min(layout->GetColumnListCount(), CConceptDoc::kChartSets) : 0;
  for (int j = 0; j < charts; ++j) {
    std::snprintf(text, sizeof text, "%s: %s\tAlt+%1d", chartWord.GetString(),
                  layout->GetColumnList(j)->GetName().GetString(), j + 1);
    host.AppendMenuEntry(menuId, submenu, text, kFirstChartCommand + static_cast<UINT>(j));
  }
  added = TRUE;
}

void CConceptView::RemoveViewMenuEntries() {
  if (!m_bFormMenuEntries && !m_bGridMenuEntries) return;
  IConceptViewHost& host = GetConceptViewHost();
  for (UINT menuId : {kGridMenu, kFormMenu}) {
    BOOL& added = menuId == kGridMenu ? m_bGridMenuEntries : m_bFormMenuEntries;
    if (!added) continue;
    const int submenu = menuId == kGridMenu ? 2 : 1;
    // Goes through the highest possible number of tables and charts, not those actually added. It
    // therefore needs neither the form set nor the layout, which matters because the destructor
    // calls this method.
    for (UINT i = 0; i < UI_FORMSET::kMaxTableFields; ++i) host.RemoveMenuEntry(menuId, submenu, kFirstTableCommand + i);
    for (UINT j = 0; j < static_cast<UINT>(CConceptDoc::kChartSets); ++j)
      host.RemoveMenuEntry(menuId, submenu, kFirstChartCommand + j);
    added = FALSE;
  }
}

// The brush fills the control's ground while the device context's colours paint the text and the
// ground just behind it, so the two must match. The brushes stay the property of UI_CONTROL and of
// the view; the caller must not delete them.
HBRUSH CConceptView::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (nCtlColor == kCtlColorMsgBox || nCtlColor == kCtlColorEdit) {
    // A missing window counts as enabled and gets the navy colours.
    const bool enabled = pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr || pWnd->IsWindowEnabled();
    if (enabled) {
      if (pDC != nullptr) {
        pDC->SetBkColor(kNavy);
        pDC->SetTextColor(kWhite);
      }
      CBrush* navy = UI_CONTROL::GetNavyBrush();
      return navy != nullptr ? navy->GetSafeHandle() : nullptr;
    }
    if (pDC != nullptr) {
      pDC->SetBkColor(GetSysColor(COLOR_BTNFACE));
      pDC->SetTextColor(kGrey);
    }
    CBrush* face = UI_CONTROL::GetButtonFaceBrush();
    return face != nullptr ? face->GetSafeHandle() : nullptr;
  }
  if (nCtlColor == kCtlColorDlg) return m_patternBrush.GetSafeHandle();
  // No brush for the other kinds of control: the choice is left to the caller.
  return nullptr;
}

void CConceptView::SetHelpIds(const DWORD* helpIds) { g_pHelpIds = helpIds; }
const DWORD* CConceptView::GetHelpIds() { return g_pHelpIds; }

LRESULT CConceptView::OnHelpHitTest(LPARAM lParam) {
  // The cast to short keeps the sign. On a monitor to the left of the main one x can be -10, which
  // arrives as 0xFFF6 and would otherwise read as 65526.
  const int x = static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam)));
  const int y = static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam)));
  if (g_pHelpIds == nullptr || GetSafeHwnd() == nullptr) return 0;
  // The window layer keeps no z-order of its own; the table's controls are tried in table
  // order, which is the order of the dialog template.
  for (const DWORD* pair = g_pHelpIds; pair[0] != 0; pair += 2) {
    HWND child = ::GetDlgItem(GetSafeHwnd(), static_cast<int>(pair[0]));
    // Hidden controls are skipped, so one lying under the pointer cannot answer in place of a
    // visible one at the same spot.
    if (child == nullptr || !::IsWindowVisible(child)) continue;
    RECT r{};
    ::GetWindowRect(child, &r);
    // The right and bottom edges do not belong to a window's rectangle, so two controls that touch
    // never both match. If controls overlap, the first in the table wins.
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return static_cast<LRESULT>(pair[1]);
  }
  return 0;
}

BOOL CConceptView::OnHelpInfo(HWND window) {
  // The inner edit or list of an outside combo box stands for the combo box.
  const int id = ::GetDlgCtrlID(window);
  // The part inside the combo box has an id of its own, 1 or 2, and not the one in the help table.
  // Help is therefore asked for the parent, but only if the parent's class confirms that it is
  // such a combo box.
  if ((id == 1 || id == 2) && ::GetParent(window) != nullptr &&
      ::GetClassName(::GetParent(window)) == std::string("HComb"))
    window = ::GetParent(window);
  GetConceptViewHost().WinHelp(window, HELP_WM_HELP, g_pHelpIds);
  return TRUE;
}

void CConceptView::OnContextMenu(HWND window) { GetConceptViewHost().WinHelp(window, HELP_CONTEXTMENU, g_pHelpIds); }

// ---------------------------------------------------------------------------------------
// The shared financial helpers.

double CConceptView::BandInterest(double a, double b, double c, int year) const {
  // Here and in the annuity helpers, missing case data gives 0 instead of a failure, so a caller
  // cannot tell it from a real result of 0.
  return g_pBridgeInfo != nullptr ? FinancialHelpers::BandInterest(*g_pBridgeInfo, a, b, c, year) : 0.0;
}
// Needs no case data; the capital-gains inclusion rate is asked of the host at each call, so a
// changed rate applies at once.
double CConceptView::TaxBlend(double t, double wi, double wd, double wc, BOOL alternative) const {
  return FinancialHelpers::TaxBlend(t, wi, wd, wc, alternative, GetConceptViewHost().GetCapGainsIncRate());
}
double CConceptView::TaxOnAmount(double t, double A, double wi, double wd, double wc, BOOL alternative) const {
  return FinancialHelpers::TaxOnAmount(t, A, wi, wd, wc, alternative, GetConceptViewHost().GetCapGainsIncRate());
}
double CConceptView::AnnuityPresentValue(double a, double r, double t) const {
  return g_pBridgeInfo != nullptr ? FinancialHelpers::AnnuityPresentValue(*g_pBridgeInfo, a, r, t) : 0.0;
}
double CConceptView::AnnuityPayment(double a, double r, double t) const {
  return g_pBridgeInfo != nullptr ? FinancialHelpers::AnnuityPayment(*g_pBridgeInfo, a, r, t) : 0.0;
}
double CConceptView::AnnuityAdjusted(double a, double r, double s) const {
  return g_pBridgeInfo != nullptr ? FinancialHelpers::AnnuityAdjusted(*g_pBridgeInfo, a, r, s) : 0.0;
}
double CConceptView::AnnuityRounded(double A, double r, double s) const {
  return g_pBridgeInfo != nullptr ? FinancialHelpers::AnnuityRounded(*g_pBridgeInfo, A, r, s) : 0.0;
}
std::int64_t CConceptView::RoundedPresentValue(double a, double r, int n) const {
  return FinancialHelpers::RoundedPresentValue(a, r, n);
}
// Works on the year in m_nYear, which must be set before the call. Without case data or a record
// nothing is computed and the earlier figures stay.
void CConceptView::ComputeYearlyCosts() {
  if (g_pBridgeInfo != nullptr && GetConceptRecord() != nullptr)
    FinancialHelpers::ComputeYearlyCosts(*g_pBridgeInfo, *GetConceptRecord(), m_nYear);
}
void CConceptView::ComputeYearlyCostsFor(double D, BOOL force) {
  if (g_pBridgeInfo != nullptr && GetConceptRecord() != nullptr)
    FinancialHelpers::ComputeYearlyCostsFor(*g_pBridgeInfo, *GetConceptRecord(), m_nYear, D, force);
}

// ---------------------------------------------------------------------------------------
// The plain host.

namespace {
// Not owned: whoever installs a host must keep it alive until another one, or null, is installed.
IConceptViewHost* g_pViewHost = nullptr;
}

// Texts follow the language of the interface, not that of the printed output. The result is a
// copy, and it is empty when there is no text store or no such table.
CString IConceptViewHost::GetText(const char* section, int n) const {
  CStringTableFile* texts = GetTextStore();
  if (texts == nullptr) return CString();
  const int language = GetLanguageQuestions().IsFrenchUI() ? CStringTableFile::kFrench : CStringTableFile::kEnglish;
  const CStringTable* table = texts->GetTable(texts->Load(section, language));
  return table != nullptr ? CString(table->GetString(n, 0)) : CString();
}

// Returns the host that was in place, so that a caller can put it back afterwards. Passing null
// brings back the plain host.
IConceptViewHost* SetConceptViewHost(IConceptViewHost* host) {
  IConceptViewHost* before = g_pViewHost;
  g_pViewHost = host;
  return before;
}

// Always gives a usable object, so callers need no test. The plain host is created at the first
// call and kept until the program ends.
IConceptViewHost& GetConceptViewHost() {
  static IConceptViewHost plain;
  return g_pViewHost != nullptr ? *g_pViewHost : plain;
}

void CConceptView::DescribeResults(ConceptResultList&) const {}

// The caption changes only if both the button and the string exist; otherwise the text of the
// dialog template remains.
void CConceptView::ShowPremiumButtonCaption(UINT button) {
  if (GetSafeHwnd() == nullptr) return;
  CString caption;
  if (HWND item = ::GetDlgItem(GetSafeHwnd(), static_cast<int>(button));
      item != nullptr && LoadString(caption, IDS_CALC_PREMIUM))
    ::SetWindowTextA(item, caption.GetString());
}

CString CConceptView::FormatPremiumMessage(UINT messageId, const CMoney& funded, double premium) const {
  CString format;
  LoadString(format, messageId);
  char amount[40];
  char yearly[40];
  funded.Format(FALSE, amount, 0, FALSE, TRUE);
  CMoney(premium).Format(FALSE, yearly, 0, TRUE, TRUE);
  const int n = g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nPremiumYears : 0;
  // The message text must take its arguments in this order: two texts, the funded amount and the
  // yearly premium, then the number of premium years as a whole number. That number is 0 without
  // case data.
  return CString(FormatCheckedMessage(format.GetString(), {std::string(amount), std::string(yearly), n}).c_str());
}
