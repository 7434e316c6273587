/*
 * Searches for the highest level of policy withdrawal that keeps the death benefit to the record's
 * last age, and runs a taxable side account beside it. Calculate loads the projection library,
 * searches by repeated runs, projects the chosen amount once more so that the policy columns hold
 * it, fills the account columns and frees the library. The ledger then prints those columns, and
 * ledger and charts both stop by the two depletion years. Those years count from 1, with kNever
 * for none, while m_nYear and the column indexes count from 0, hence the offsets of one.
 */
#include "concepts/retirement/RP_TS_View.h"

#include <algorithm>
#include <cmath>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "concepts/framework/CIllustrationWriter.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/UI_DATARECORD.h"
#include "forms/stores/CLayoutCell.h"
#include "forms/stores/CLayoutTable.h"
#include "platform/CheckedFormat.h"

IMPLEMENT_DYNCREATE(RP_TS_View, CFormView)

namespace {
// Result columns of the one ledger table.
enum : int {
  // PrintLedgerCells tests ranges of these values, kInterest to kBalance for the account and
  // kFundValue to kDeathBenefit for the policy, so a new column must not split either range.
  kDeposit = 0, kInterest, kTax, kIncome, kBalance, kFundValue, kGrossWithdrawal, kNetWithdrawal, kDeathBenefit
};
}  // namespace

// Context help: the common fields, the window, then the side account's spread and mix.
const DWORD RP_TS_View::kHelpIds[] = {
    1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148, 1205, 152149, 1206, 152150,
    1207, 152151, 1208, 152152, 1209, 152153, 1210, 152154, 1211, 152155, 1212, 151729, 1213, 151730,
    1214, 151731, 1215, 151568, 1216, 151569, 1217, 151570, 1218, 151571, 0,    0};

RP_TS_View::RP_TS_View() : CRetirementIncomeView(109, "IDD_RP_TS", "IDI_RP_TS", &RP_TS_View::Validation, FALSE) {
  m_bExemptWarning = TRUE;
  SetHelpIds(kHelpIds);
}

// ---------------------------------------------------------------------------------------
// The record and its controls.

void RP_TS_View::BindControls(BOOL bNew) {
  CConceptView::BindControls(bNew);
  RP_TS_Record* r = GetRecord();
  if (r == nullptr) return;
  // Entry k goes to binder kIndexRate + k, so this order has to follow the controls; swapping two
  // entries would tie a control to the wrong field.
  const UI_VALUEREF own[] = {&r->m_dIndexRate,     &r->m_nFirstYear,     &r->m_nLastYear,     &r->m_dSpread,
                             &r->m_dInterestShare, &r->m_dDividendShare, &r->m_dRealisedShare};
  for (int k = 0; k < static_cast<int>(std::size(own)); ++k)
    if (UI_CONTROL* binder = GetBinder(kIndexRate + k)) binder->Layout(own[k], bNew);
}

void RP_TS_View::InitFromCaseData() {
  CConceptView::InitFromCaseData();
  RP_TS_Record* r = GetRecord();
  if (r == nullptr || g_pBridgeInfo == nullptr) return;
  r->m_nFirstYear = FirstYearFor(g_pBridgeInfo->m_nAge);
  r->m_nLastYear = LastYearFor(g_pBridgeInfo->m_nAge);
}

// ---------------------------------------------------------------------------------------
// Validation.

int RP_TS_View::CheckField(UINT id, void* value) {
  // The result is 0 to accept and non-zero to refuse. The value under test comes through the
  // pointer, while the last year is also held against the first year stored in the record.
  RP_TS_Record* r = GetRecord();
  if (r == nullptr || value == nullptr) return 0;
  const int P = g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nPremiumYears : 0;
  const int N = g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nYears : 0;
  switch (id) {
    case 1212:
      if (UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), 0.0, 0.14, TRUE)) return 0;
      // The rate is held as a fraction but the message takes percentages: the limit 0.14 is passed
      // as 14.0.
      ShowErrorMessageF(15, {14.0, 0.0});
      return 1;
    case 1213:
      return CheckFirstYear(static_cast<short*>(value), P, N);
    case 1214:
      return CheckLastYear(static_cast<short*>(value), r->m_nFirstYear, N);
    case 1215:
      return CheckSpread(static_cast<double*>(value));
    case 1216:
    case 1217:
    case 1218:
      return CheckShare(static_cast<double*>(value));
    default:
      return 0;
  }
}

int RP_TS_View::ValidateField(UINT id, void* value) {
  // The common checks run from the start, this view's own only once m_bInitialised is set; until
  // then its fields pass unchecked.
  if (int refused = ValidateCommon(id, value)) return refused;
  if (!m_bInitialised) return 0;
  return CheckField(id, value);
}

int RP_TS_View::Validation(HWND control, UINT id, void* value) {
  // A control whose parent is not a permanent window of this class gives a null view, and the
  // value is then accepted.
  auto* view = dynamic_cast<RP_TS_View*>(CWnd::FromHandlePermanent(::GetParent(control)));
  return view != nullptr ? view->ValidateField(id, value) : 0;
}

BOOL RP_TS_View::ValidateAll(BOOL bCheckTable) {
  if (!CConceptView::ValidateAll(bCheckTable)) return FALSE;
  RP_TS_Record* r = GetRecord();
  if (r == nullptr) return TRUE;
  // Rechecks a stored field and, if it is refused, moves the focus to its binder, numbered id -
  // 1200: control 1214 is binder 14.
  auto failed = [this](UINT id, void* value) {
    if (CheckField(id, value) == 0) return false;
    FocusBinder(static_cast<int>(id - 1200));
    return true;
  };
  // The chain stops at the first refusal, so the focus stays on that field, and the first year has
  // passed before the last year is held against it.
  if (failed(1212, &r->m_dIndexRate) || failed(1213, &r->m_nFirstYear) || failed(1214, &r->m_nLastYear) ||
      failed(1215, &r->m_dSpread))
    return FALSE;
  if (!SharesAddUp(r->m_dInterestShare + r->m_dDividendShare + r->m_dRealisedShare)) {
    FocusBinder(kInterestShare);
    return FALSE;
  }
  return TRUE;
}

// ---------------------------------------------------------------------------------------
// The search.

double RP_TS_View::InsuranceCostPresentValue() const {
  const RP_TS_Record* r = GetRecord();
  if (r == nullptr || g_pBridgeInfo == nullptr) return 0.0;
  const CInternalBridgeInfo& c = *g_pBridgeInfo;
  // Monthly growth factor, twelve of which compound to the yearly rate: at 5% it is about 1.00407,
  // so the cost at i = 12 is divided by 1.05 and the one at i = 0 not at all.
  const double m = std::pow(1.0 + c.m_Bands[0].m_dRate, 1.0 / 12.0);
  // The last age is capped at 100 here. Age 60, first year 6 and last age 105 give 12 * (100 - 60
  // - 6) = 408 months; a count of zero or less leaves K at 0.
  const int months = 12 * (std::min<int>(r->m_nLastAge, 100) - r->m_nAge - r->m_nFirstYear);
  double K = 0.0;
  // The year index counts whole years of months from the first withdrawal year on.
  for (int i = 0; i < months; ++i) K += c.GetScheduleValue(4, r->m_nFirstYear + i / 12) / 12.0 * std::pow(m, -i);
  return K;
}

double RP_TS_View::GrowthAnnuitySum() const {
  const RP_TS_Record* r = GetRecord();
  if (r == nullptr || g_pBridgeInfo == nullptr) return kEstimateMargin;
  // Each later withdrawal grows by the index rate and is discounted by the band rate. At 2% and 5%
  // the ratio is 0.9714, and a window of years 11 to 13 sums to 1 + 0.9714 + 0.9437 = 2.9151
  // before the margin.
  const double ratio = (1.0 + r->m_dIndexRate) / (1.0 + g_pBridgeInfo->m_Bands[0].m_dRate);
  double S = 0.0;
  for (int i = 0; i <= r->m_nLastYear - r->m_nFirstYear; ++i) S += std::pow(ratio, i);
  return S + kEstimateMargin;
}

// First guess for the search: the schedule value at the first withdrawal year, less the discounted
// costs, spread over the indexed withdrawals. With 100,000, costs of 12,547 and a sum of 2.9151 it
// is about 30,000.
double RP_TS_View::EstimateLevelWithdrawal() const {
  const RP_TS_Record* r = GetRecord();
  if (r == nullptr || g_pBridgeInfo == nullptr) return 0.0;
  // S is never below the margin, so the guess is always a number.
  return (g_pBridgeInfo->GetScheduleValue(2, r->m_nFirstYear - 1) - InsuranceCostPresentValue()) / GrowthAnnuitySum();
}

// Needs the library loaded and m_call prepared by SolveLevelWithdrawal. With age 60 and last age
// 100 the bound is 41: depletion in year 40 fails the amount, year 41 or kNever passes it.
BOOL RP_TS_View::TryAmount(double x) {
  const RP_TS_Record* r = GetRecord();
  m_call.input.m_dAmount = x;
  // Reset before each run so that the depletion year of an earlier trial cannot decide this one.
  m_call.output.m_nDepletionYear = kNever;
  WithdrawalDepletion depletion;
  m_library.Call(m_call.input, m_call.output, depletion);
  // The death benefit must last to the record's last age itself, not to a capped one.
  return m_call.output.m_nDepletionYear < static_cast<int>(r->m_nLastAge) - static_cast<int>(r->m_nAge) + 1 ? FALSE
                                                                                                           : TRUE;
}

double RP_TS_View::SolveLevelWithdrawal() {
  RP_TS_Record* r = GetRecord();
  if (r == nullptr || g_pBridgeInfo == nullptr) return 0.0;
  WithdrawalArrays arrays;
  // The call works on the ledger columns themselves, so each trial replaces the projection of the
  // one before.
  arrays.pFundValue = Column(0, kFundValue)->Data();
  arrays.pDeathBenefit = Column(0, kDeathBenefit)->Data();
  arrays.pGrossWithdrawal = Column(0, kGrossWithdrawal)->Data();
  arrays.pNetWithdrawal = Column(0, kNetWithdrawal)->Data();
  m_call = MakeWithdrawalCallRecords(*g_pBridgeInfo, *r, 0.0, r->m_nFirstYear, r->m_nLastYear, r->m_dIndexRate, 1,
                                     arrays);
  // Clears the year before the first withdrawal, at index 4 for first year 6. The test keeps the
  // index from becoming -1 when withdrawals start in year 1.
  if (r->m_nFirstYear >= 2) {
    Column(0, kGrossWithdrawal)->SetAt(r->m_nFirstYear - 2, 0.0);
    Column(0, kNetWithdrawal)->SetAt(r->m_nFirstYear - 2, 0.0);
  }
  double x = EstimateLevelWithdrawal();
  double top = x, bottom = x, best = 0.0, cap = kSearchCap;
  m_trialAmounts.clear();
  // Doubling upwards and halving downwards, with cap holding the lowest amount that failed. From
  // 100: it passes, the range is 100 to 200 and 150 is next; 150 fails, cap becomes 150 and 125 is
  // next; 125 passes, and top is min(250, 150) = 150, so 137.5 follows.
  for (int pass = 0; pass < kSearchPasses; ++pass) {
    m_trialAmounts.push_back(x);
    if (TryAmount(x)) {
      best = std::max(x, best);
      bottom = x;
      top = std::min(2.0 * x, cap);
    } else {
      // Half of x serves as the lower end only while no amount that large has passed. It is itself
      // untried, so a returned bottom need not have passed; Calculate therefore tests the result
      // again.
      bottom = std::max(x / 2.0, best);
      cap = std::min(x, cap);
      top = x;
    }
    if (top - bottom <= kSearchTolerance) return bottom;
    x = (top + bottom) / 2.0;
  }
  // Not settled: the midpoint that the next pass would have tried.
  return x;
}

BOOL RP_TS_View::Calculate() {
  CConceptDoc* doc = GetDocument();
  RP_TS_Record* r = GetRecord();
  if (doc == nullptr || r == nullptr || g_pBridgeInfo == nullptr) return FALSE;
  // The columns are used below without a null test, so the calculation stops here if one of the
  // nine is absent.
  if (!HasResultColumns({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}})) return FALSE;
  const CInternalBridgeInfo& caseData = *g_pBridgeInfo;

  // 1.
  ComputeYearlyCosts();
  // Clears the results of the previous calculation; the account loop records a depletion year only
  // while this one is still kNever.
  m_nAccountDepletionYear = kNever;
  m_nPolicyDepletionYear = kNever;
  m_nSearchPasses = 0;

  // 2. and 3. The library serves every run of the search. The policy columns are then the
  // projection of the solved amount itself: the last amount tried may have failed, or be
  // another one than the amount stated when the search did not settle.
  if (!m_library.Load(caseData)) return FALSE;
  // Must come before the TryAmount below, which reuses the m_call set up in here.
  m_dSolvedWithdrawal = SolveLevelWithdrawal();
  m_nSearchPasses = static_cast<int>(m_trialAmounts.size());
  // A search in which no amount passed states an amount that does not carry the death
  // benefit to the last age: the ledger and the text then say when it runs out.
  if (!TryAmount(m_dSolvedWithdrawal)) m_nPolicyDepletionYear = m_call.output.m_nDepletionYear;

  // 4. The side account.
  const double T = r->m_dTaxRate;
  const int N = std::min<int>(caseData.m_nYears, CL_VALUES::kYears);
  const int first = r->m_nFirstYear;
  const int last = r->m_nLastYear;
  // F carries the balance from year to year; the year's deposit is added first and so earns that
  // year's interest.
  double F = 0.0;
  for (m_nYear = 0; m_nYear < N; ++m_nYear) {
    const int y = m_nYear;
    F += Column(0, kDeposit)->GetAt(y);
    const double I = BandInterest(F, 0.0, r->m_dSpread, y);
    // Records only the first year in which the balance, deposit included, is 1.0 or less, counted
    // from 1. It is tested before the next line lifts a negative balance to 0.
    if (F <= 1.0 && m_nAccountDepletionYear == kNever) m_nAccountDepletionYear = y + 1;
    F = std::max(F, 0.0);
    Column(0, kInterest)->SetAt(y, I);
    Column(0, kTax)->SetAt(y, TaxOnAmount(T, I, r->m_dInterestShare, r->m_dDividendShare, r->m_dRealisedShare, FALSE));
    // First year 6 and last year 15 cover y = 5 to 14. Inside the window the after-tax interest is
    // paid out and the balance stands still; outside it is added. With 10,000, interest 500 and
    // tax 200, the year ends at 10,000 with income 300, or at 10,300 with none.
    if (first - 1 <= y && y < last) {
      Column(0, kIncome)->SetAt(y, Column(0, kInterest)->GetAt(y) - Column(0, kTax)->GetAt(y));
    } else {
      Column(0, kIncome)->SetAt(y, 0.0);
      F += Column(0, kInterest)->GetAt(y) - Column(0, kTax)->GetAt(y);
    }
    Column(0, kBalance)->SetAt(y, F);
  }
  // 5.
  m_library.Free();
  return TRUE;
}

void RP_TS_View::DescribeResults(ConceptResultList& results) const {
  results.push_back({"m_nAccountDepletionYear", static_cast<double>(m_nAccountDepletionYear), true});
  results.push_back({"m_nPolicyDepletionYear", static_cast<double>(m_nPolicyDepletionYear), true});
  results.push_back({"m_dSolvedWithdrawal", m_dSolvedWithdrawal, false});
  results.push_back({"m_nSearchPasses", static_cast<double>(m_nSearchPasses), true});
}

// ---------------------------------------------------------------------------------------
// The printed illustration.

void RP_TS_View::PrintAssumptions(UINT sections, double, double, double, double, double, double) {
  const RP_TS_Record* r = GetRecord();
  if (r == nullptr) return;
  // The six arguments received are ignored; the base class gets this record's spread and shares
  // instead.
  CConceptView::PrintAssumptions(sections | 4 | 64, r->m_dSpread, r->m_dInterestShare, r->m_dDividendShare,
                                 r->m_dRealisedShare, 0.0, 0.0);
  PrintLabelInt(0, r->m_nFirstYear);
  PrintLabelInt(1, r->m_nLastYear);
  if (r->m_dIndexRate != 0.0) PrintLabelPercent(2, r->m_dIndexRate);
  if (g_pIllustrationWriter != nullptr) g_pIllustrationWriter->AdvanceLines(1);
}

// A row is empty only after both the account and the policy have run out. With depletion years 20
// and 25, y = 24 is still printed, as it carries the policy's notice, and y = 25 is the first
// empty row.
BOOL RP_TS_View::IsLedgerRowEmpty(int) {
  return m_nYear >= m_nAccountDepletionYear && m_nYear >= m_nPolicyDepletionYear ? TRUE : FALSE;
}

BOOL RP_TS_View::IsLedgerRowSignificant(int) {
  const RP_TS_Record* r = GetRecord();
  return r != nullptr && r->m_nFirstYear - 1 <= m_nYear && m_nYear < r->m_nLastYear ? TRUE : FALSE;
}

int RP_TS_View::PrintLedgerCells(int table) {
  CConceptDoc* doc = GetDocument();
  const UI_OUTPUTGROUP* group = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(table) : nullptr;
  const CLayoutTable* layoutTable = group != nullptr ? group->GetTable() : nullptr;
  CIllustrationWriter* w = g_pIllustrationWriter;
  if (group == nullptr || layoutTable == nullptr || w == nullptr) return 0;
  const int y = m_nYear;
  const int count = std::min(group->GetColumnCount(), layoutTable->GetColumnCount());
  auto position = [layoutTable](int k) {
    const CLayoutCell* cell = layoutTable->GetColumn(k);
    return cell != nullptr ? static_cast<double>(cell->GetPosition()) : 0.0;
  };
  for (int k = 0; k < count; ++k) {
    const CLayoutCell* cell = layoutTable->GetColumn(k);
    const CL_VALUES* column = group->GetColumn(k);
    // The notice stands in the depletion year's own row: for year 20 that is y = 19. Testing for a
    // single column prints it once, centred across the cells left blank below.
    if (k == kInterest && y == m_nAccountDepletionYear - 1)
      w->PrintCentredBetween(position(kDeposit), position(kBalance), "%s", Caption(4));
    if (k == kFundValue && y == m_nPolicyDepletionYear - 1)
      w->PrintCentredBetween(position(kBalance), position(kDeathBenefit), "%s", Caption(5));
    std::string text;
    // Blanks the account or policy cells from the notice row on. The deposit column belongs to
    // neither range and goes on printing.
    const bool accountGone = k >= kInterest && k <= kBalance && y >= m_nAccountDepletionYear - 1;
    const bool policyGone = k >= kFundValue && k <= kDeathBenefit && y >= m_nPolicyDepletionYear - 1;
    if (column != nullptr && !accountGone && !policyGone && y <= column->GetLastIndex()) {
      char money[48];
      CMoney(column->GetAt(y)).Format(TRUE, money, 0, FALSE, TRUE);
      text = money;
    }
    // The added space keeps right-aligned figures off the line, which is drawn for blanked cells
    // too.
    if (cell != nullptr && cell->HasFlag(CLayoutCell::kRightLine)) {
      w->DrawVerticalLine(cell->GetPosition(), 1, 1);
      text += ' ';
    }
    if (!text.empty()) w->PrintRight(position(k), "%s", text.c_str());
  }
  return count;
}

void RP_TS_View::PrintConceptText() { PrintIncomeText(6, m_nAccountDepletionYear, 7, m_nPolicyDepletionYear); }

// ---------------------------------------------------------------------------------------
// Charts.

int RP_TS_View::GetChartEndYear(int, int chart) {
  const RP_TS_Record* r = GetRecord();
  if (r == nullptr) return 0;
  // The later depletion year limits the chart: years 20 and 25 end it at 24 at the latest. If
  // either is kNever the limit is 998, and the last age or the last withdrawal year decides.
  const int m = std::max(m_nAccountDepletionYear, m_nPolicyDepletionYear);
  const int end = chart != 0 ? r->m_nLastYear : static_cast<int>(r->m_nLastAge) - static_cast<int>(r->m_nAge);
  return end < m - 1 ? end : m - 1;
}

void RP_TS_View::GetChartNote(int, CString& note) {
  const RP_TS_Record* r = GetRecord();
  if (r == nullptr) return;
  std::string text = note.GetString();
  // Added to the text already in the note, and only for a positive index rate; the band rate that
  // follows is given even when it is zero.
  if (r->m_dIndexRate > 0.0) text += FormatChecked(" %s: %0.2f%%", {std::string(Caption(2)), r->m_dIndexRate * 100.0});
  const double band0 = g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_Bands[0].m_dRate : 0.0;
  text += FormatChecked(" %s: %0.2f%%.\n", {std::string(Caption(3)), band0 * 100.0});
  note = text.c_str();
}
