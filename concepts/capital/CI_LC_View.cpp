/*
 * Runs one concept's yearly calculation and binds, checks and prints the fields it rests on.
 * Entries reach the record through the bound controls, are checked one by one in Validate and
 * again together in ValidateAll. Calculate then fills two result groups of the document from the
 * record, its table and the schedules of g_pBridgeInfo. Those result columns are also its working
 * storage: later columns read earlier ones back, so the order of the writes is part of the
 * formula.
 */
#include "concepts/capital/CI_LC_View.h"

#include <algorithm>
#include <string>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "concepts/framework/CIllustrationWriter.h"
#include "concepts/framework/ConceptViewHost.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/UI_DATARECORD.h"
#include "forms/stores/CLayoutColumnList.h"
#include "forms/stores/CReportLayout.h"
#include "forms/values/CL_VALUES.h"

IMPLEMENT_DYNCREATE(CI_LC_View, CFormView)

namespace {
// Binder positions for FocusBinder, in the same order as the fields that BindControls lays out.
enum : int { kYearlyAmount = 12, kInterestRate = 13, kCorporateRate = 14 };
// Column numbers for GetScheduleValue on the case, not columns of the two result groups.
constexpr int kAcbColumn = 5, kDeathBenefitColumn = 3, kPremiumColumn = 0, kSegFundColumn = 9;

const DWORD kHelpIds[] = {1212, 151857, 1213, 151858, 1214, 151575, 0, 0};

// Gives null when the document, its output definition or the group is missing, so callers test one
// pointer only.
CL_VALUES* ResultColumn(CConceptDoc* doc, int group, int column) {
  const UI_OUTPUTGROUP* g = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(group) : nullptr;
  return g != nullptr ? g->GetColumn(column) : nullptr;
}
// A column that isn't there reads as 0, which lets the sums in Calculate run on without it.
double Get(CConceptDoc* doc, int group, int column, int year) {
  const CL_VALUES* c = ResultColumn(doc, group, column);
  return c != nullptr ? c->GetAt(year) : 0.0;
}
void Put(CConceptDoc* doc, int group, int column, int year, double value) {
  // A column the layout binds to the case is the case's: it is read, never written.
  const UI_OUTPUTGROUP* g = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(group) : nullptr;
  // When the write is skipped, a later Get of the same column returns the case's figure, not the
  // one computed here.
  if (g != nullptr && g->GetColumn(column) != nullptr && g->OwnsColumn(column)) g->GetColumn(column)->SetAt(year, value);
}
}  // namespace

CI_LC_View::CI_LC_View() : CConceptView(kDialog, "IDD_CI_LC", "IDI_CI_LC", &CI_LC_View::Validation, TRUE) {
  m_bExemptWarning = FALSE;
  SetHelpIds(kHelpIds);
}

void CI_LC_View::BindControls(BOOL bNew) {
  CConceptView::BindControls(bNew);
  CI_LC_Record* r = GetRecord();
  if (r == nullptr) return;
  // The order must follow the binders that come after the common ones, since entry k goes to
  // binder kCommonFields + k.
  const UI_VALUEREF own[] = {&r->m_mYearlyAmount, &r->m_dInterestRate, &r->m_dCorporateTaxRate};
  for (int k = 0; k < 3; ++k)
    if (UI_CONTROL* binder = GetBinder(kCommonFields + k)) binder->Layout(own[k], bNew);
}

int CI_LC_View::Validation(HWND control, UINT id, void* value) {
  // The callback is static, so the view is found through the control's parent window;
  // FromHandlePermanent makes no temporary object, and a parent of another class ends in 0, which
  // accepts the value.
  auto* view = dynamic_cast<CI_LC_View*>(CWnd::FromHandlePermanent(::GetParent(control)));
  return view != nullptr ? view->Validate(id, value) : 0;
}

int CI_LC_View::Validate(UINT id, void* value) {
  // A nonzero result means refused, and the common checks then spare the user a second message
  // from the own ones.
  if (int refused = ValidateCommon(id, value)) return refused;
  return ValidateOwn(id, value);
}

int CI_LC_View::ValidateOwn(UINT id, void* value) {
  // Until the view is initialised nothing is refused, so filling the controls raises no messages.
  if (!m_bInitialised || value == nullptr) return 0;
  CI_LC_Record* r = GetRecord();
  if (r == nullptr) return 0;
  const int rows = r->m_table.GetRowCount();
  switch (id) {
    case 1208: {
      auto* last = static_cast<short*>(value);
      // One year more than the table holds is let through. With m_nAge 45 and 10 rows, 56 passes
      // (11 < 11 is false), while 57 is refused and the caller's value is set back to 55.
      if (rows + 1 < *last - static_cast<int>(r->m_nAge)) {
        if (rows > 0) {
          *last = static_cast<short>(r->m_nAge + rows);
          ShowErrorMessage(32);
        } else {
          ShowErrorMessage(30);
          // With no rows there is no age to fall back on, so the value stays as it is and the
          // table tab is opened instead.
          OnCommand(kViewTableCommand, 0);
        }
        return 1;
      }
      return 0;
    }
    case 1212:
      if (!UI_DATARECORD::CheckMoneyRange(static_cast<CMoney*>(value), 1.0, 0.0, TRUE)) {
        ShowErrorMessage(27);
        return 1;
      }
      return 0;
    case 1213:
      if (!UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), 0.0, 0.3, TRUE)) {
        // The rate is held as a fraction but the message takes percentages, hence 30.0 for the
        // limit 0.3.
        ShowErrorMessageF(20, {30.0, 0.0});
        return 1;
      }
      return 0;
    case 1214:
      if (!UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), 0.0, 1.0, TRUE)) {
        ShowErrorMessage(8);
        return 1;
      }
      return 0;
    default:
      return 0;
  }
}

BOOL CI_LC_View::ValidateAll(BOOL bCheckTable) {
  if (!CConceptView::ValidateAll(bCheckTable)) return FALSE;
  CI_LC_Record* r = GetRecord();
  if (r == nullptr) return TRUE;
  // These limits repeat those in ValidateOwn, so a change to one belongs in both. The first
  // failure takes the focus and ends the check, which keeps it to one message.
  if (!UI_DATARECORD::CheckMoneyRange(&r->m_mYearlyAmount, 1.0, 0.0, FALSE)) {
    ShowErrorMessage(27);
    FocusBinder(kYearlyAmount);
    return FALSE;
  }
  if (!UI_DATARECORD::CheckDoubleRange(&r->m_dInterestRate, 0.0, 0.3, FALSE)) {
    ShowErrorMessageF(20, {30.0, 0.0});
    FocusBinder(kInterestRate);
    return FALSE;
  }
  if (!UI_DATARECORD::CheckDoubleRange(&r->m_dCorporateTaxRate, 0.0, 1.0, FALSE)) {
    ShowErrorMessage(8);
    FocusBinder(kCorporateRate);
    return FALSE;
  }
  // An empty table counts as an error only when the caller asks for the table to be checked.
  if (bCheckTable && r->m_table.GetRowCount() == 0) {
    ShowErrorMessage(30);
    if (IConceptFrame* frame = GetFrame()) frame->SendCommand(kFirstTableTabCommand);
    return FALSE;
  }
  return TRUE;
}

BOOL CI_LC_View::IsDataTableEmpty() {
  const CI_LC_Record* r = GetRecord();
  return r == nullptr || r->m_table.GetRowCount() == 0 ? TRUE : FALSE;
}

BOOL CI_LC_View::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kViewTableCommand) {
    if (IConceptFrame* frame = GetFrame()) frame->ShowTab(kTableTab);
    return TRUE;
  }
  return CConceptView::OnCommand(wParam, lParam);
}

BOOL CI_LC_View::Calculate() {
  CI_LC_Record* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  if (r == nullptr || doc == nullptr || g_pBridgeInfo == nullptr) return FALSE;
  // The loop below writes only the years up to Y, so figures from an earlier, longer run would
  // otherwise remain. Columns bound to the case are left alone, as they are input.
  for (int k = 0; k < 2; ++k)
    if (const UI_OUTPUTGROUP* g = doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(k) : nullptr)
      for (int c = 0; c < g->GetColumnCount(); ++c)
        if (g->OwnsColumn(c)) g->GetColumn(c)->Clear();
  const double t = r->m_dTaxRate;
  const double g = GetConceptViewHost().GetCapGainsIncRate();
  const double tax = r->m_dCorporateTaxRate;
  const double A = r->m_mAmount.GetValue();
  // 1.
  const double Z = A * (1.0 - g * t);
  // This factor is charged on the ACB below: t = 0.46 gives 0.26 x 1.25 = 0.325. At 0.2 or less it
  // stays 0, so a low rate never adds to the death benefit.
  const double d = std::max(0.0, (t - 0.2) * 1.25);
  // 2.
  ComputeYearlyCosts();
  // 3. Over the case's years; a year past the table has no amount to tax.
  const int Y = std::clamp<int>(g_pBridgeInfo->m_nYears, 0, CL_VALUES::kYears);
  const bool segFund = g_pBridgeInfo->HasSegregatedFund() != FALSE;
  // The counter is a member and stands at Y after the loop. Group 0 column 4 and group 1 column 2
  // are read in the loop but not written by it.
  for (m_nYear = 0; m_nYear < Y; ++m_nYear) {
    const int i = m_nYear;
    Put(doc, 0, 0, i, r->m_mYearlyAmount.GetValue());
    Put(doc, 0, 1, i, r->m_table.GetValue(i));
    // With a yearly amount of 10,000, a table amount of 4,000 and a rate of 0.5, the tax is 2,000
    // and column 3 becomes 8,000; column 5 then takes off column 4.
    Put(doc, 0, 2, i, Get(doc, 0, 1, i) * tax);
    Put(doc, 0, 3, i, Get(doc, 0, 0, i) - Get(doc, 0, 2, i));
    Put(doc, 0, 5, i, Get(doc, 0, 3, i) - Get(doc, 0, 4, i));
    Put(doc, 1, 0, i, A * r->m_dInterestRate);
    Put(doc, 1, 1, i, Get(doc, 1, 0, i) * tax);
    // The deduction can't exceed the premium of the year. With 1,200 in column 2, a premium of
    // 5,000 and a rate of 0.5 it saves 600.
    Put(doc, 1, 3, i, std::min(Get(doc, 1, 2, i), g_pBridgeInfo->GetScheduleValue(kPremiumColumn, i)) * tax);
    Put(doc, 1, 4, i, Get(doc, 1, 1, i) + Get(doc, 1, 3, i));
    // Taking 8,000 from group 0, tax savings of 3,600 and interest of 6,000, the year ends at
    // 5,600.
    Put(doc, 1, 5, i, Get(doc, 0, 5, i) + Get(doc, 1, 4, i) - Get(doc, 1, 0, i));
    const double acb = g_pBridgeInfo->GetScheduleValue(kAcbColumn, i) +
                       (segFund ? g_pBridgeInfo->GetScheduleValue(kSegFundColumn, i) : 0.0);
    // A benefit of 500,000 with an ACB of 40,000 and d = 0.325 leaves 487,000; the next column
    // compares that with Z, which does not change over the years.
    Put(doc, 1, 6, i, g_pBridgeInfo->GetScheduleValue(kDeathBenefitColumn, i) - d * acb);
    Put(doc, 1, 7, i, Get(doc, 1, 6, i) - Z);
  }
  return TRUE;
}

void CI_LC_View::DescribeResults(ConceptResultList& results) const {
  // This is the case's own count, before the clamp in Calculate, and 0 when there is no case.
  results.push_back({"m_nYears", static_cast<double>(g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nYears : 0), true});
}

void CI_LC_View::PrintAssumptions(UINT sections, double, double, double, double, double, double) {
  const CI_LC_Record* r = GetRecord();
  if (r == nullptr) return;
  // The caller's six figures are ignored and zeros passed on; bit 0x40 is set whatever sections
  // were asked for.
  CConceptView::PrintAssumptions(sections | 0x40u, 0, 0, 0, 0, 0, 0);
  PrintLabelPercent(0, r->m_dInterestRate);
  PrintLabelMoney(1, r->m_mAmount.GetValue());
  PrintLabelMoney(3, r->m_mYearlyAmount.GetValue());
  PrintLabelPercent(4, r->m_dCorporateTaxRate);
}

void CI_LC_View::PrintConceptText() {
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  if (w == nullptr || doc == nullptr || doc->m_pOutputDef == nullptr) return;
  UI_OUTPUTDEF& output = *doc->m_pOutputDef;
  // The former layout is kept and put back at the end. The early return stands before this change,
  // so no path leaves the writer in layout 1.
  const int before = w->SetPageLayout(1);
  if (const CReportLayout* layout = output.GetLayout(); layout != nullptr && !layout->GetBodyParagraphKey().IsEmpty())
    output.PrintTextBlock(layout->GetBodyParagraphKey().GetString(), FALSE);
  if (g_pBridgeInfo != nullptr) {
    // The first two disclaimers print when their flag is not set, the segregated-fund pair when
    // the case has such a fund.
    if (!g_pBridgeInfo->TestFlag(CBridgeCaseData::kNCPI)) output.PrintTextBlock("FF_GEN_NCPI_DISCLAIMER", FALSE);
    if (!g_pBridgeInfo->TestFlag(CBridgeCaseData::kACB)) output.PrintTextBlock("FF_GEN_ACB_DISCLAIMER", FALSE);
    if (g_pBridgeInfo->HasSegregatedFund()) {
      output.PrintTextBlock("FF_GEN_SEGFUND_DISCLAIMER", FALSE);
      output.PrintTextBlock("FF_CI_CD_SEGFUND_DISCLAIMER", FALSE);
    }
  }
  output.PrintTextBlock("FF_GEN_DISCLAIMER", TRUE);
  w->SetPageLayout(before);
}

void CI_LC_View::GetChartNote(int chart, CString& note) {
  const CI_LC_Record* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  const CReportLayout* layout = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  const CLayoutColumnList* list = layout != nullptr ? layout->GetColumnList(chart) : nullptr;
  // Without a record or a column list for this chart the caller's note stays untouched; otherwise
  // text is appended to it.
  if (r == nullptr || list == nullptr) return;
  char money[40];
  r->m_mAmount.Format(TRUE, money, 0, FALSE, FALSE);
  // The note's caption is named by the definition's spare byte, as for every concept here.
  const std::string text = FormatCheckedMessage(list->GetCaption(list->GetSpareByte()),
                                                {std::string(money), r->m_dInterestRate * 100.0});
  note += text.c_str();
}
