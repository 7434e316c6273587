/*
 * Turns a record of income, years and earnings shares into two year-by-year projections, then
 * prints and charts them. Calculate fills the policy table for the years before the first
 * withdrawal, hands those columns to the withdrawal library for the rest, and lets
 * ProjectComparison write table 0 from a deposit function the caller supplies. The four depletion
 * years are the shared state: the library's two must be stored before ProjectComparison runs,
 * because its loop stops on them, and ledger, text and charts read them afterwards. Rows (m_nYear)
 * count from 0, while window and depletion years count from 1, hence the many "- 1" and "+ 1".
 */
#include "concepts/retirement/RetirementPoolView.h"

#include <algorithm>
#include <string>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/casedata/InsurerEdition.h"
#include "app/core/CConceptDoc.h"
#include "concepts/framework/CIllustrationWriter.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/UI_DATARECORD.h"
#include "forms/stores/CLayoutTable.h"
#include "forms/stores/CReportLayout.h"
#include "platform/CheckedFormat.h"

namespace {
// Case columns by number.
enum : int { kPremium = 0, kSurrender = 1, kFund = 2, kDeathBenefit = 3, kNcpi = 6, kCaseWithdrawal = 7, kCaseTaxable = 8 };
}  // namespace

// ---------------------------------------------------------------------------------------
// The record and its controls.

void CRetirementPoolView::BindControls(BOOL bNew) {
  // The base binds its own controls first; this class then adds its eight.
  CConceptView::BindControls(bNew);
  CRetirementPoolRecord* r = GetPoolRecord();
  if (r == nullptr) return;
  // The order must follow the binder enum from kWithdrawal to kDeferredShare, since the loop pairs
  // entry k with binder kWithdrawal + k. Swapping two entries would bind a control to the wrong
  // field.
  const UI_VALUEREF own[] = {&r->m_mWithdrawal,    &r->m_nFirstYear,     &r->m_nLastYear,      &r->m_dSpread,
                             &r->m_dInterestShare, &r->m_dDividendShare, &r->m_dRealisedShare, &r->m_dDeferredShare};
  for (int k = 0; k < static_cast<int>(std::size(own)); ++k)
    if (UI_CONTROL* binder = GetBinder(kWithdrawal + k)) binder->Layout(own[k], bNew);
}

// Presets the window: the case's own withdrawal years where it has them, otherwise years derived
// from the age. The spread restarts at 0, and the income amount is left as it is.
void CRetirementPoolView::InitFromCaseData() {
  CConceptView::InitFromCaseData();
  CRetirementPoolRecord* r = GetPoolRecord();
  if (r == nullptr || g_pBridgeInfo == nullptr) return;
  r->m_dSpread = 0.0;
  if (g_pBridgeInfo->HasWithdrawals()) {
    r->m_nFirstYear = g_pBridgeInfo->m_nFirstWithdrawalYear;
    r->m_nLastYear = g_pBridgeInfo->m_nLastWithdrawalYear;
  } else {
    r->m_nFirstYear = FirstYearFor(g_pBridgeInfo->m_nAge);
    r->m_nLastYear = LastYearFor(g_pBridgeInfo->m_nAge);
  }
}

void CRetirementPoolView::UpdateControls() {
  CConceptView::UpdateControls();
  // The case's own withdrawals fix the income and its years.
  const bool fixed = g_pBridgeInfo != nullptr && g_pBridgeInfo->HasWithdrawals();
  // The range relies on income, first year and last year being consecutive binders (12 to 14).
  // Spread and shares stay editable because they drive the comparison in either case.
  for (int i = kWithdrawal; i <= kLastYear; ++i)
    if (UI_CONTROL* binder = GetBinder(i)) {
      if (fixed) binder->Disable();
      else binder->Enable();
    }
}

// ---------------------------------------------------------------------------------------
// Validation.

int CRetirementPoolView::CheckField(UINT id, void* value) {
  // Returns 0 for an accepted value and non-zero for a refused one. A missing record or value is
  // accepted, and so is an id this class doesn't know.
  CRetirementPoolRecord* r = GetPoolRecord();
  if (r == nullptr || value == nullptr) return 0;
  // Without a case both limits passed to the year checks are 0.
  const int P = g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nPremiumYears : 0;
  const int N = g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nYears : 0;
  switch (id) {
    case 1212:
      if (UI_DATARECORD::CheckMoneyRange(static_cast<CMoney*>(value), 1.0, 999999.0, TRUE)) return 0;
      ShowErrorMessage(14);
      return 1;
    case 1213:
      return CheckFirstYear(static_cast<short*>(value), P, N);
    case 1214:
      // The last year is checked against the first year held in the record, not against a control,
      // so ValidateAll tests 1213 before 1214.
      return CheckLastYear(static_cast<short*>(value), r->m_nFirstYear, N);
    case 1215:
      return CheckSpread(static_cast<double*>(value));
    case 1216:
    case 1217:
    case 1218:
    case 1219:
      return CheckShare(static_cast<double*>(value));
    default:
      return 0;
  }
}

// Field-level entry used by the static Validation callbacks. The common check comes first and its
// refusal is passed on; the checks of this class wait until the view is initialised, so values set
// while the form is being built aren't refused.
int CRetirementPoolView::ValidateField(UINT id, void* value) {
  if (int refused = ValidateCommon(id, value)) return refused;
  if (!m_bInitialised) return 0;
  return CheckField(id, value);
}

// Goes to CheckField directly, so the m_bInitialised guard of ValidateField doesn't apply here.
// The first refusal ends the run and moves the focus to that field.
BOOL CRetirementPoolView::ValidateAll(BOOL bCheckTable) {
  if (!CConceptView::ValidateAll(bCheckTable)) return FALSE;
  CRetirementPoolRecord* r = GetPoolRecord();
  if (r == nullptr) return TRUE;
  auto failed = [this](UINT id, void* value) {
    if (CheckField(id, value) == 0) return false;
    // Control ids are binder numbers plus 1200: 1213 focuses binder 13, kFirstYear.
    FocusBinder(static_cast<int>(id - 1200));
    return true;
  };
  const bool fixed = g_pBridgeInfo != nullptr && g_pBridgeInfo->HasWithdrawals();
  // With withdrawals in the case these three controls are disabled, so a refusal would leave the
  // user with nothing to correct.
  if (!fixed && (failed(1212, &r->m_mWithdrawal) || failed(1213, &r->m_nFirstYear) || failed(1214, &r->m_nLastYear)))
    return FALSE;
  if (failed(1215, &r->m_dSpread)) return FALSE;
  // The four shares divide one year's earnings between them, so the sum is tested as a whole and a
  // mismatch focuses the first share.
  if (!SharesAddUp(r->m_dInterestShare + r->m_dDividendShare + r->m_dRealisedShare + r->m_dDeferredShare)) {
    FocusBinder(kInterestShare);
    return FALSE;
  }
  return TRUE;
}

// ---------------------------------------------------------------------------------------
// Calculation.

void CRetirementPoolView::ClearEngineColumns() {
  Column(kPolicyTable, 3)->Clear();
  Column(kPolicyTable, 7)->Clear();
}

// Simulates a fund F and a pool E side by side, one row a year. Each deposit enters both, the
// earnings are split between them, and the income is drawn from both by one of two rules chosen by
// the edition. Writes all seven columns of table 0 and uses m_nYear as its loop counter, so the
// caller's value of it is lost.
void CRetirementPoolView::ProjectComparison(const std::function<double(int)>& deposit, bool afterTaxInYB) {
  const CRetirementPoolRecord* r = GetPoolRecord();
  if (r == nullptr || g_pBridgeInfo == nullptr) return;
  const CInternalBridgeInfo& c = *g_pBridgeInfo;
  const bool yb = GetInsurerEdition() == InsurerEdition::YB;
  const double T = r->m_dTaxRate;
  const int P = c.m_nPremiumYears;
  // Capped at the column length, because SetAt is called for each year below N.
  const int N = std::min<int>(c.m_nYears, CL_VALUES::kYears);
  // The share of earnings taxed in the year they arise; the deferred share is left out and builds
  // up in U instead.
  const double taxedShares = r->m_dInterestShare + r->m_dDividendShare + r->m_dRealisedShare;
  m_nAccountDepletionYear = kNever;
  m_nAccountPoolDepletionYear = kNever;
  CL_VALUES& twice = *Column(kComparisonTable, 0);
  CL_VALUES& paid = *Column(kComparisonTable, 1);
  CL_VALUES& interest = *Column(kComparisonTable, 2);
  CL_VALUES& pool = *Column(kComparisonTable, 3);
  CL_VALUES& fund = *Column(kComparisonTable, 4);
  CL_VALUES& movement = *Column(kComparisonTable, 5);
  CL_VALUES& income = *Column(kComparisonTable, 6);
  // F is the fund, E the pool, U the untaxed gain inside the fund, and carried the pool draw put
  // off to the next withdrawal year (YB rule only).
  double F = 0.0, E = 0.0, U = 0.0, carried = 0.0;
  for (m_nYear = 0; m_nYear < N; ++m_nYear) {
    const int y = m_nYear;
    // Stops only when all four balances are gone. Rows past this point aren't written and keep
    // what they held; IsLedgerRowEmpty marks them as blank for table 0.
    if (y >= m_nAccountDepletionYear && y >= m_nAccountPoolDepletionYear && y >= m_nPolicyDepletionYear &&
        y >= m_nPoolDepletionYear)
      break;
    // 1. The income: the case's own withdrawals count twice less their taxable part.
    double W;
    // A scheduled withdrawal of 10,000 with 4,000 taxable gives 2 x 10,000 - 4,000 = 16,000.
    if (c.HasWithdrawals()) W = 2.0 * c.GetScheduleValue(kCaseWithdrawal, y) - c.GetScheduleValue(kCaseTaxable, y);
    else W = r->m_nFirstYear - 1 <= y && y < r->m_nLastYear ? r->m_mWithdrawal.GetValue() : 0.0;
    income.SetAt(y, W);
    // 2. The deposits.
    if (y < P) {
      const double d = deposit(y);
      twice.SetAt(y, 2.0 * d);
      paid.SetAt(y, d);
      // The same deposit goes into both balances, which is why column 0 shows twice the amount.
      F += d;
      E += d;
    } else {
      twice.SetAt(y, 0.0);
      paid.SetAt(y, 0.0);
    }
    // 3. The fund's earnings.
    const double I = BandInterest(F, 0.0, r->m_dSpread, y);
    interest.SetAt(y, I);
    // The deferred part of the earnings raises the untaxed gain; GainShare later turns U into a
    // fraction of the fund.
    U += I * r->m_dDeferredShare;
    const double R = taxedShares * I;
    if (yb) {
      // 4. Half the earnings go to the pool; the pool's draw is carried a year.
      const double V = paid.GetAt(y) + 0.5 * I;
      // The income can't exceed what both balances hold together. This runs before Y and X are
      // used, so the draws are based on the reduced amount.
      if (F + E < W) W = F + E;
      // The pool's half of the income less what the pool side received this year; it is charged to
      // E only in the next withdrawal year.
      const double X = 0.5 * W - V;
      double Y;
      if (W > 0.0) {
        // The fund advances whatever the pool doesn't pay yet. With F 1,000, E 500, I 60, W 200,
        // no deposit and nothing carried: V = 30, Y = 170, F = 1,000 - 170 + 30 = 860, E stays 500
        // and 200 x 0.5 - 30 = 70 is carried. The total of 1,360 equals 1,500 + 60 - 200.
        Y = W - carried - V;
        E -= carried;
      } else {
        Y = 0.0;
        // Without income the earnings are simply halved: this half goes to the pool, the other
        // reaches F below.
        E += 0.5 * I;
      }
      F = F - Y + 0.5 * I;
      fund.SetAt(y, F);
      pool.SetAt(y, E);
      if (W > 0.0) {
        // A positive movement is a draw from the pool, a negative one a payment into it. The first
        // row has no earlier balance, so it shows the whole pool as paid in.
        movement.SetAt(y, y == 0 ? -E : carried);
        // Set after the movement is written, since that row must show the draw made this year, not
        // the one being put off. A year without income leaves the carried amount untouched.
        carried = X;
      } else {
        movement.SetAt(y, y == 0 ? -E : X);
      }
      // The columns show income after tax only if the caller asks for it; the balances above are
      // reduced by the full W either way.
      income.SetAt(y, afterTaxInYB ? W * (1.0 - T) : W);
    } else {
      // 5.
      E += 0.5 * R;
      // Half the taxed earnings move to the pool and the fund keeps the rest: I = 100 with taxed
      // shares of 0.6 gives R = 60, so E gains 30 and F gains 70.
      F += I - 0.5 * R;
      // Applied after the earnings are added, so this year's earnings can still be spent.
      if (W > F + E) W = F + E;
      const double q = GainShare(U, F);
      // The pool pays half of the gain-free part of the income. With F 1,000, U 200 and W 400: q =
      // 0.2, D0 = 0.8 x 400 x 0.5 = 160, and the fund pays 240.
      const double D0 = std::max(0.0, (1.0 - q) * W * 0.5);
      // If the fund can't cover the remainder, the pool pays the difference: F 100, W 400 and D0
      // 200 make D = 300.
      const double D = D0 + F < W ? W - F : D0;
      E -= D;
      F -= std::min(W - D, F);
      // The gain leaves in proportion to the fund's payment, which keeps U / F unchanged by it:
      // 200 - 240 x 0.2 = 152 against a fund of 760 is still 0.2.
      U -= (W - D) * q;
      fund.SetAt(y, F);
      pool.SetAt(y, E);
      movement.SetAt(y, y == 0 ? -pool.GetAt(0) : pool.GetAt(y - 1) - pool.GetAt(y));
      income.SetAt(y, W * (1.0 - T));
    }
    // 6.
    if (F <= 1.0 && m_nAccountDepletionYear == kNever) m_nAccountDepletionYear = y + 1;
    // A balance of 1 or less counts as gone. The first such year is kept, counted from 1, so row 9
    // stores 10; an empty balance in row 0 stores 1.
    if (E <= 1.0 && m_nAccountPoolDepletionYear == kNever) m_nAccountPoolDepletionYear = y + 1;
  }
}

void CRetirementPoolView::DescribeResults(ConceptResultList& results) const {
  results.push_back({"m_nAccountDepletionYear", static_cast<double>(m_nAccountDepletionYear), true});
  results.push_back({"m_nPolicyDepletionYear", static_cast<double>(m_nPolicyDepletionYear), true});
  results.push_back({"m_nPoolDepletionYear", static_cast<double>(m_nPoolDepletionYear), true});
  results.push_back({"m_nAccountPoolDepletionYear", static_cast<double>(m_nAccountPoolDepletionYear), true});
}

// ---------------------------------------------------------------------------------------
// The printed illustration and the charts.

BOOL CRetirementPoolView::IsLedgerRowEmpty(int table) {
  // The row of the depletion year itself still prints: depletion in year 10 blanks row 10, the
  // eleventh, onwards. The comparison needs both its balances gone, other tables look at the
  // policy's pool alone.
  if (table == kComparisonTable)
    return m_nYear >= m_nAccountDepletionYear && m_nYear >= m_nAccountPoolDepletionYear ? TRUE : FALSE;
  return m_nYear >= m_nPoolDepletionYear ? TRUE : FALSE;
}

BOOL CRetirementPoolView::IsLedgerRowSignificant(int) {
  const CRetirementPoolRecord* r = GetPoolRecord();
  return r != nullptr && r->m_nFirstYear - 1 <= m_nYear && m_nYear < r->m_nLastYear ? TRUE : FALSE;
}

int CRetirementPoolView::PrintLedgerCells(int table) {
  const int count = CConceptView::PrintLedgerCells(table);
  const int year = table == kComparisonTable ? m_nAccountDepletionYear : m_nPolicyDepletionYear;
  CIllustrationWriter* w = g_pIllustrationWriter;
  // The note follows the cells of the one row in which the balance runs out.
  if (w != nullptr && year == m_nYear + 1) {
    w->NewLine();
    w->PrintCentred("%s", FormatChecked(Caption(table == kComparisonTable ? 4 : 5), {static_cast<long long>(year)}).c_str());
  }
  return count;
}

void CRetirementPoolView::PrintConceptText() { PrintIncomeText(6, m_nAccountDepletionYear, 7, m_nPolicyDepletionYear); }

// The chart starts at the row of the first withdrawal year, converted to a count from 0.
int CRetirementPoolView::GetChartFirstYear(int, int) {
  const CRetirementPoolRecord* r = GetPoolRecord();
  return r != nullptr ? r->m_nFirstYear - 1 : 0;
}

int CRetirementPoolView::GetChartEndYear(int, int) {
  const CRetirementPoolRecord* r = GetPoolRecord();
  if (r == nullptr) return 0;
  // The chart ends with the window, or earlier if even the longest-lasting of the four balances is
  // gone before that.
  const int largest = std::max({m_nAccountDepletionYear, m_nPolicyDepletionYear, m_nPoolDepletionYear,
                                m_nAccountPoolDepletionYear});
  return r->m_nLastYear < largest ? r->m_nLastYear : largest;
}

void CRetirementPoolView::GetChartNote(int, CString& note) {
  const CRetirementPoolRecord* r = GetPoolRecord();
  if (r == nullptr || g_pBridgeInfo == nullptr) return;
  // Appends to the text passed in, so anything already in the note is kept.
  std::string text = note.GetString();
  if (!g_pBridgeInfo->HasWithdrawals()) {
    char amount[48];
    r->m_mWithdrawal.Format(TRUE, amount, 0, FALSE, TRUE);  // with the sign, without cents
    text += FormatChecked("%s: %s, %s %d %s %d ", {std::string(Caption(0)), std::string(amount), std::string(Caption(1)),
                                                    static_cast<long long>(r->m_nFirstYear), std::string(Caption(2)),
                                                    static_cast<long long>(r->m_nLastYear)});
  }
  // The rate of the first band is a fraction: 0.065 prints as 6.50%.
  text += FormatChecked(" %s: %0.2f%%.\n", {std::string(Caption(3)), g_pBridgeInfo->m_Bands[0].m_dRate * 100.0});
  note = text.c_str();
}

// ---------------------------------------------------------------------------------------
// RP_RC.

IMPLEMENT_DYNCREATE(RP_RC_View, CFormView)

// Context help: the common fields, the income and its window, the comparison's spread and mix.
const DWORD RP_RC_View::kHelpIds[] = {
    1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148, 1205, 152149, 1206, 152150,
    1207, 152151, 1208, 152152, 1209, 152153, 1210, 152154, 1211, 152155, 1212, 151713, 1213, 151714,
    1214, 151715, 1215, 151568, 1216, 151569, 1217, 151570, 1218, 151571, 1219, 151571, 0,    0};

RP_RC_View::RP_RC_View() : CRetirementPoolView(108, "IDD_RP_RC", "IDI_RP_RC", &RP_RC_View::Validation, FALSE) {
  m_bExemptWarning = TRUE;
  SetHelpIds(kHelpIds);
}

// A static callback has no view of its own, so it finds one from the control's parent window.
// FromHandlePermanent returns only objects already attached to a handle; any other parent yields
// null and the value is accepted.
int RP_RC_View::Validation(HWND control, UINT id, void* value) {
  auto* view = dynamic_cast<RP_RC_View*>(CWnd::FromHandlePermanent(::GetParent(control)));
  return view != nullptr ? view->ValidateField(id, value) : 0;
}

BOOL RP_RC_View::Calculate() {
  RP_RC_Record* r = GetRecord();
  if (GetDocument() == nullptr || r == nullptr || g_pBridgeInfo == nullptr) return FALSE;
  // Checked before anything is written, because the Column pointers below are dereferenced without
  // a test.
  if (!HasResultColumns({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 0}, {1, 1}, {1, 2}, {1, 3},
                         {1, 4}, {1, 5}, {1, 6}, {1, 7}}))
    return FALSE;
  const CInternalBridgeInfo& c = *g_pBridgeInfo;
  // 1.
  ComputeYearlyCosts();
  // No return lies between here and Free, so the library is released on each path that loaded it.
  // Keep it that way when adding checks.
  if (!m_library.Load(c)) return FALSE;
  // 2. The years before the window; the engine reads the year before it from them.
  ClearEngineColumns();
  const int P = c.m_nPremiumYears;
  CL_VALUES& pool = *Column(kPolicyTable, 1);
  // First year 21 fills rows 0 to 19; first year 1 fills none.
  for (int y = 0; y <= r->m_nFirstYear - 2 && y < CL_VALUES::kYears; ++y) {
    const double premium = y < P ? c.GetScheduleValue(kPremium, y) : 0.0;
    Column(kPolicyTable, 7)->SetAt(y, 0.0);
    Column(kPolicyTable, 0)->SetAt(y, 2.0 * premium);
    Column(kPolicyTable, 2)->SetAt(y, premium);
    const double before = y == 0 ? 0.0 : pool.GetAt(y - 1);
    // The pool adds up the premiums without interest: 10,000 a year for five years reaches 50,000
    // and then stays level, with movements of -10,000 and then 0.
    pool.SetAt(y, before + premium);
    Column(kPolicyTable, 5)->SetAt(y, 0.0);
    Column(kPolicyTable, 6)->SetAt(y, before - pool.GetAt(y));
    Column(kPolicyTable, 4)->SetAt(y, c.GetScheduleValue(kDeathBenefit, y));
    Column(kPolicyTable, 3)->SetAt(y, c.GetScheduleValue(kFund, y));
  }
  // 3. The policy and its pool.
  WithdrawalArrays arrays;
  // These point into the ledger columns themselves, so the library continues the rows filled above
  // and its results need no copying back.
  arrays.pFundValue = Column(kPolicyTable, 3)->Data();
  arrays.pDeathBenefit = Column(kPolicyTable, 4)->Data();
  arrays.pGrossWithdrawal = Column(kPolicyTable, 5)->Data();
  arrays.pNetWithdrawal = Column(kPolicyTable, 7)->Data();
  arrays.pPoolBalance = Column(kPolicyTable, 1)->Data();
  arrays.pPoolDraw = Column(kPolicyTable, 6)->Data();
  WithdrawalCallRecords call =
      MakeWithdrawalCallRecords(c, *r, r->m_mWithdrawal.GetValue(), r->m_nFirstYear, r->m_nLastYear, 0.0, 2, arrays);
  WithdrawalDepletion depletion;
  m_library.Call(call.input, call.output, depletion);
  // Stored before the comparison, whose loop tests both years.
  m_nPolicyDepletionYear = depletion.m_nDepletionYear;
  m_nPoolDepletionYear = depletion.m_nPoolDepletionYear;
  // 4. The comparison on the premiums.
  ProjectComparison([&c](int y) { return c.GetScheduleValue(kPremium, y); }, false);
  // 5.
  m_library.Free();
  return TRUE;
}

// The six figures passed in are ignored; the record's spread and shares replace them.
void RP_RC_View::PrintAssumptions(UINT sections, double, double, double, double, double, double) {
  const RP_RC_Record* r = GetRecord();
  if (r == nullptr) return;
  CConceptView::PrintAssumptions(sections | 4 | 64 | 256, r->m_dSpread, r->m_dInterestShare, r->m_dDividendShare,
                                 r->m_dRealisedShare, r->m_dDeferredShare, 0.0);
  if (g_pBridgeInfo == nullptr || !g_pBridgeInfo->HasWithdrawals()) {
    PrintLabelMoney(0, r->m_mWithdrawal.GetValue());
    PrintLabelInt(1, r->m_nFirstYear);
    PrintLabelInt(2, r->m_nLastYear);
  }
  if (g_pIllustrationWriter != nullptr) g_pIllustrationWriter->AdvanceLines(1);
}

// ---------------------------------------------------------------------------------------
// RP_SD.

IMPLEMENT_DYNCREATE(RP_SD_View, CFormView)

const DWORD RP_SD_View::kHelpIds[] = {
    1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148, 1205, 152149, 1206, 152150,
    1207, 152151, 1208, 152152, 1209, 152153, 1210, 152154, 1211, 152155, 1212, 151713, 1213, 151714,
    1214, 151715, 1215, 151568, 1216, 151569, 1217, 151570, 1218, 151571, 1219, 151571, 1220, 152321,
    1221, 151809, 1222, 151575, 0,    0};

RP_SD_View::RP_SD_View() : CRetirementPoolView(238, "IDD_RP_SD", "IDI_RP_SD", &RP_SD_View::Validation, FALSE) {
  m_bExemptWarning = TRUE;
  SetHelpIds(kHelpIds);
}

int RP_SD_View::Validation(HWND control, UINT id, void* value) {
  auto* view = dynamic_cast<RP_SD_View*>(CWnd::FromHandlePermanent(::GetParent(control)));
  return view != nullptr ? view->ValidateField(id, value) : 0;
}

void RP_SD_View::BindControls(BOOL bNew) {
  CRetirementPoolView::BindControls(bNew);
  RP_SD_Record* r = GetRecord();
  if (r == nullptr) return;
  const UI_VALUEREF own[] = {&r->m_bEmployeeSide, &r->m_nSplitBasis, &r->m_dGrossUpRate};
  for (int k = 0; k < static_cast<int>(std::size(own)); ++k)
    if (UI_CONTROL* binder = GetBinder(kEmployeeSide + k)) binder->Layout(own[k], bNew);
}

// Without a record the employer's table is chosen.
int RP_SD_View::SplitTable() const {
  const RP_SD_Record* r = GetRecord();
  return r != nullptr && r->m_bEmployeeSide != 0 ? kEmployeeTable : kEmployerTable;
}

BOOL RP_SD_View::ChooseSplitTable() {
  CConceptDoc* doc = GetDocument();
  UI_OUTPUTDEF* output = doc != nullptr ? doc->m_pOutputDef : nullptr;
  // Gives result columns to one split table and takes them from the other. Since this may free and
  // allocate columns, Calculate must call it before taking any column reference.
  const int kept = SplitTable();
  const int hidden = kept == kEmployeeTable ? kEmployerTable : kEmployeeTable;
  UI_OUTPUTGROUP* keptGroup = output != nullptr ? output->GetGroup(kept) : nullptr;
  UI_OUTPUTGROUP* hiddenGroup = output != nullptr ? output->GetGroup(hidden) : nullptr;
  CLayoutTable* keptTable = keptGroup != nullptr ? keptGroup->GetTable() : nullptr;
  CLayoutTable* hiddenTable = hiddenGroup != nullptr ? hiddenGroup->GetTable() : nullptr;
  // With no layout tables to switch, success depends only on the kept table already having its
  // first column.
  if (keptTable == nullptr || hiddenTable == nullptr) return HasResultColumns({{kept, 0}});
  // A layout that already hides the other table has its columns only if the kept one
  // was allocated: a layout that hid both still gets the kept table's columns.
  if (!hiddenTable->TestFlag(CLayoutTable::kNoResults) || !keptGroup->HasColumns()) {
    hiddenGroup->FreeColumns();
    hiddenGroup->SetTable(hiddenTable);
    hiddenTable->SetFlag(CLayoutTable::kNoResults);
    keptTable->ClearFlag(CLayoutTable::kNoResults);
    keptGroup->AllocateColumns(keptTable);
  }
  return TRUE;
}

BOOL RP_SD_View::Calculate() {
  RP_SD_Record* r = GetRecord();
  if (GetDocument() == nullptr || r == nullptr || g_pBridgeInfo == nullptr) return FALSE;
  const CInternalBridgeInfo& c = *g_pBridgeInfo;
  // 1. and 2.
  ComputeYearlyCosts();
  if (!ChooseSplitTable()) return FALSE;
  const int k = SplitTable();
  const bool employee = k == kEmployeeTable;
  if (!HasResultColumns({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 0}, {1, 1}, {1, 2}, {1, 3},
                         {1, 4}, {1, 5}, {1, 6}, {1, 7}, {k, 0}, {k, 1}, {k, 2}, {k, 3}, {k, 4}}) ||
      (!employee && !HasResultColumns({{k, 5}})))
    return FALSE;
  // 3.
  if (!m_library.Load(c)) return FALSE;
  const double T = r->m_dTaxRate;
  // A tax rate of 0.4 gives (0.4 - 0.2) x 1.25 = 0.25; at 0.2 or below it is 0.
  const double d = DeductionRate(T);
  const int P = c.m_nPremiumYears;
  const int first = r->m_nFirstYear;
  const BYTE basis = r->GetSplitBasis();
  CL_VALUES& pool = *Column(kPolicyTable, 1);
  auto split = [this, k](int column) -> CL_VALUES& { return *Column(k, column); };
  // 4. The years before the window.
  ClearEngineColumns();
  for (int y = 0; y <= first - 2 && y < CL_VALUES::kYears; ++y) {
    const double premium = y < P ? c.GetScheduleValue(kPremium, y) : 0.0;
    // The premium-less-NCPI basis also uses the fund here, for the death benefit split below.
    const int valueColumn = basis == RP_SD_Record::kSurrenderValueBasis ? kSurrender : kFund;
    double s;
    if (basis == RP_SD_Record::kPremiumLessNcpiBasis) {
      // Floored at 0, so a cost above the premium leaves the whole premium to the other part.
      s = std::max(0.0, premium - c.GetScheduleValue(kNcpi, y));
    } else {
      const double value = c.GetScheduleValue(valueColumn, y);
      const double increase = y == 0 ? value : value - c.GetScheduleValue(valueColumn, y - 1);
      // The share is the year's growth in value, held between 0 and the premium. A premium of
      // 10,000 while the value goes from 22,000 to 29,000 gives 7,000 and leaves 3,000 to the
      // other part; a falling value gives 0.
      s = std::max(0.0, std::min(premium, increase));
    }
    Column(kPolicyTable, 2)->SetAt(y, s);
    split(3).SetAt(y, c.GetScheduleValue(kDeathBenefit, y) - c.GetScheduleValue(valueColumn, y));
    Column(kPolicyTable, 0)->SetAt(y, 2.0 * s);
    split(1).SetAt(y, premium - s);
    split(2).SetAt(y, premium - s);
    // Subtracting split column 3 leaves the policy value: 500,000 less 471,000 is 29,000.
    Column(kPolicyTable, 4)->SetAt(y, c.GetScheduleValue(kDeathBenefit, y) - split(3).GetAt(y));
    if (employee) {
      // The employee's side grosses up by the tax rate, the employer's by a rate of its own. A
      // part of 3,000 at 0.4 becomes 3,000 / 0.6 = 5,000.
      split(0).SetAt(y, GrossUp(split(1).GetAt(y), T));
      split(4).SetAt(y, split(3).GetAt(y));
    } else {
      split(0).SetAt(y, GrossUp(split(1).GetAt(y), r->m_dGrossUpRate));
      split(5).SetAt(y, split(3).GetAt(y) - split(4).GetAt(y) * d);
    }
    const double before = y == 0 ? 0.0 : pool.GetAt(y - 1);
    pool.SetAt(y, before + s);
    Column(kPolicyTable, 5)->SetAt(y, 0.0);
    Column(kPolicyTable, 6)->SetAt(y, before - pool.GetAt(y));
    Column(kPolicyTable, 7)->SetAt(y, 0.0);
    Column(kPolicyTable, 3)->SetAt(y, c.GetScheduleValue(kFund, y));
  }
  // 5. The policy and its pool on the shares.
  WithdrawalArrays arrays;
  arrays.pFundValue = Column(kPolicyTable, 3)->Data();
  // The library's death benefit goes to a separate column because table column 4 holds only the
  // value part; the window loop needs both to form the difference.
  arrays.pDeathBenefit = m_DeathBenefitColumn.Data();
  arrays.pGrossWithdrawal = Column(kPolicyTable, 5)->Data();
  arrays.pNetWithdrawal = Column(kPolicyTable, 7)->Data();
  arrays.pPoolBalance = Column(kPolicyTable, 1)->Data();
  arrays.pPoolDraw = Column(kPolicyTable, 6)->Data();
  // Only the employer's table has this column filled by the library; the employee's column 4 is
  // written by the loops here.
  arrays.pShareExcess = employee ? nullptr : Column(kEmployerTable, 4)->Data();
  arrays.pShareColumn = split(2).Data();
  WithdrawalCallRecords call =
      MakeWithdrawalCallRecords(c, *r, r->m_mWithdrawal.GetValue(), first, r->m_nLastYear, 0.0, 4, arrays);
  WithdrawalDepletion depletion;
  m_library.Call(call.input, call.output, depletion);
  m_nPolicyDepletionYear = depletion.m_nDepletionYear;
  m_nPoolDepletionYear = depletion.m_nPoolDepletionYear;
  // 6. The employer's deduction, now on the engine's share excess.
  if (!employee)
    for (int y = 0; y <= first - 2 && y < CL_VALUES::kYears; ++y)
      split(5).SetAt(y, split(3).GetAt(y) - split(4).GetAt(y) * d);
  // 7. The window and after: the account's depletion of this calculation, not the one before.
  m_nAccountDepletionYear = kNever;
  const int N = std::min<int>(c.m_nYears, CL_VALUES::kYears);
  // Starts at the first withdrawal row, where the loop for the early years stopped. Premium shares
  // are zeroed from here on.
  for (int y = std::max(first - 1, 0); y < N; ++y) {
    if (y >= m_nPolicyDepletionYear && y >= m_nAccountDepletionYear && y >= m_nPoolDepletionYear) break;
    split(3).SetAt(y, m_DeathBenefitColumn.GetAt(y) - Column(kPolicyTable, 3)->GetAt(y));
    Column(kPolicyTable, 0)->SetAt(y, 0.0);
    split(0).SetAt(y, 0.0);
    split(1).SetAt(y, 0.0);
    split(2).SetAt(y, 0.0);
    Column(kPolicyTable, 4)->SetAt(y, Column(kPolicyTable, 3)->GetAt(y));
    if (employee) split(4).SetAt(y, split(3).GetAt(y));
    else split(5).SetAt(y, split(3).GetAt(y) - split(4).GetAt(y) * d);
  }
  // 8. The comparison on the shares; none from the first withdrawal year on.
  ProjectComparison([this, first](int y) { return y < first - 1 ? Column(kPolicyTable, 2)->GetAt(y) : 0.0; }, true);
  // 9.
  m_library.Free();
  return TRUE;
}

void RP_SD_View::PrintAssumptions(UINT sections, double, double, double, double, double, double) {
  const RP_SD_Record* r = GetRecord();
  if (r == nullptr) return;
  CConceptView::PrintAssumptions(sections | 4 | 64 | 256, r->m_dSpread, r->m_dInterestShare, r->m_dDividendShare,
                                 r->m_dRealisedShare, r->m_dDeferredShare, 0.0);
  // Captions 9 to 11 name the three bases, so the basis must stay within 0 to 2; kBases in
  // PrintConceptText is indexed the same way.
  PrintLabelText(8, Caption(9 + r->GetSplitBasis()));
  PrintLabelPercent(12, r->m_dGrossUpRate);
  if (g_pBridgeInfo == nullptr || !g_pBridgeInfo->HasWithdrawals()) {
    PrintLabelMoney(0, r->m_mWithdrawal.GetValue());
    PrintLabelInt(1, r->m_nFirstYear);
    PrintLabelInt(2, r->m_nLastYear);
  }
  if (g_pIllustrationWriter != nullptr) g_pIllustrationWriter->AdvanceLines(1);
}

void RP_SD_View::PrintConceptText() {
  CConceptDoc* doc = GetDocument();
  const RP_SD_Record* r = GetRecord();
  if (doc == nullptr || doc->m_pOutputDef == nullptr || r == nullptr) return;
  // The order follows the basis codes. The employee's side with basis 1 selects
  // FF_RP_SD_EMPLEE_SV.
  static const char* const kBases[] = {"FV", "SV", "NC"};
  // The body paragraph, then the one of the party and the basis, then the rest as RP_RC.
  PrintIncomeText(6, m_nAccountDepletionYear, 7, m_nPolicyDepletionYear,
                  FormatChecked("FF_RP_SD_EMPLE%c_%s", {static_cast<long long>(r->m_bEmployeeSide != 0 ? 'E' : 'R'),
                                                        std::string(kBases[r->GetSplitBasis()])}));
}

double RP_SD_View::GetChartValue(int chart, int series) {
  const RP_SD_Record* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  // While a recalculation is pending the columns may not match the record, so the base supplies
  // the value.
  if (chart == 0 || r == nullptr || doc == nullptr || doc->m_bRecalc) return CConceptView::GetChartValue(chart, series);
  const int y = m_nYear;
  auto at = [this, y](int group, int column) {
    const CL_VALUES* values = Column(group, column);
    // A missing column counts as 0, which covers the split table that has no result columns.
    return values != nullptr ? values->GetAt(y) : 0.0;
  };
  const double T = r->m_dTaxRate;
  // Comparison pool and fund after tax: 50,000 and 150,000 at 0.4 give 120,000.
  if (series == 0) return (1.0 - T) * (at(0, 3) + at(0, 4));
  if (series == 1) {
    if (r->m_bEmployeeSide != 0) return at(kEmployeeTable, 4) + at(kPolicyTable, 4) * T;
    return at(kEmployerTable, 5) + (1.0 - T) * (at(kPolicyTable, 4) + at(kPolicyTable, 1));
  }
  return CConceptView::GetChartValue(chart, series);
}
