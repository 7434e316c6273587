/*
 * Builds a yearly schedule of withdrawals from a starting balance, either at the minimum for the
 * insured's age or at one level amount, and sets the taxed result against a premium.
 * ComputeSchedule fills m_balance and m_withdrawal; Calculate copies them into the output columns
 * with the tax, premium and death figures. The record's m_nYears is both input and result, since a
 * schedule that runs out early shortens it, so code that needs the length reads it after
 * ComputeSchedule. Accepted edits go through ValidateOwn, which updates the record and recomputes
 * at once. The number of years is also written to the case and the value columns, through
 * SetCaseYears.
 */
#include "concepts/planning/PM_IR_View.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/planning/RrifMinimum.h"
#include "forms/binders/CHEdit_SS.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/UI_DATARECORD.h"
#include "forms/stores/CLayoutColumnList.h"
#include "forms/stores/CReportLayout.h"

IMPLEMENT_DYNCREATE(PM_IR_View, CFormView)

namespace {
// Binders of the concept's own fields (binder i serves control 1200 + i).
enum : int { kPremium = 12, kBalance = 13, kGrowth = 14, kMinimum = 15, kYears = 16, kInsured = 17 };
// Positions among the base's common binders, which come before the concept's own.
enum : int { kCommonClient = 1, kCommonAgent = 5, kCommonProduct = 0, kCommonLastAge = 8 };

constexpr double kPayoutBelow = 100.0;  // a balance below this after growth is paid out
// A fraction: the error messages show it as 30 percent, so their figure has to change together
// with this one.
constexpr double kMaxGrowth = 0.3;

const DWORD kHelpIds[] = {1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148, 1205, 152149,
                          1206, 152150, 1207, 152151, 1208, 152152, 1209, 152153, 1210, 152154, 1211, 152155,
                          1212, 151921, 1213, 151922, 1214, 151923, 1215, 151924, 1216, 151925, 1217, 151926,
                          0,    0};

CL_VALUES* ResultColumn(CConceptDoc* doc, int group, int column) {
  const UI_OUTPUTGROUP* g = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(group) : nullptr;
  return g != nullptr ? g->GetColumn(column) : nullptr;
}

// A value for a column the layout does not have is dropped without notice.
void Put(CConceptDoc* doc, int column, int year, double value) {
  if (CL_VALUES* c = ResultColumn(doc, 0, column)) c->SetAt(year, value);
}
}  // namespace

// ---------------------------------------------------------------------------------------
// The insured choice, shared with PM_RM.

CString InsuredName(int i) {
  if (g_pBridgeInfo == nullptr) return CString();
  // An index outside the case's insureds falls back to insured 0, by the same test as InsuredAge,
  // so name and age refer to the same person.
  const int k = i > 0 && i < g_pBridgeInfo->m_nInsuredCount && i < CBridgeCaseData::kInsureds ? i : 0;
  return CString(g_pBridgeInfo->m_Insureds[k].m_strName.GetString());
}

int InsuredAge(int i) {
  if (g_pBridgeInfo == nullptr) return 0;
  // A record that names a second insured the case does not have follows the main insured.
  const int k = i > 0 && i < g_pBridgeInfo->m_nInsuredCount && i < CBridgeCaseData::kInsureds ? i : 0;
  return g_pBridgeInfo->m_Insureds[k].m_nAge;
}

CString InsuredChoiceMask() {
  const bool two = g_pBridgeInfo != nullptr && g_pBridgeInfo->m_nInsuredCount > 1;
  // With two insureds the mask lists insured 1 before insured 0. With one, the same name fills
  // both places, so the mask has two entries either way.
  const std::string first = (two ? InsuredName(1) : InsuredName(0)).GetString();
  const std::string second = InsuredName(0).GetString();
  return CString(("[White]" + first + ";[White]" + second).c_str());
}

// ---------------------------------------------------------------------------------------

PM_IR_View::PM_IR_View() : CConceptView(kDialog, "IDD_PM_IR", "IDI_PM_IR", &PM_IR_View::Validation, FALSE) {
  SetHelpIds(kHelpIds);
}

// Without a record this is the age of insured 0.
int PM_IR_View::ChosenAge() const {
  const PM_IR_Record* record = GetRecord();
  return InsuredAge(record != nullptr ? record->m_nInsured : 0);
}

int PM_IR_View::MaxYears() const {
  // The bound rests on the case's own age, whichever insured is chosen: at 40 it is 101 - 40 = 61.
  const int age = g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nAge : 0;
  // The columns hold 100 years: at age 0 the bound 101 - age would allow one more.
  return std::min<int>(PM_IR_Record::kMaxYears, 101 - age);
}

BOOL PM_IR_View::CaseHasNoPremium() const {
  // Below 1 counts as no premium, in line with the minimum of 1 the checks ask for. A missing case
  // also answers TRUE, and UpdateControls relies on that when it uses the case without a test of
  // its own.
  return g_pBridgeInfo == nullptr || g_pBridgeInfo->GetScheduleValue(0, 0) < 1.0 ? TRUE : FALSE;
}

BOOL PM_IR_View::HasLevelLifetimePremium() const {
  if (g_pBridgeInfo == nullptr) return FALSE;
  const CInternalBridgeInfo& c = *g_pBridgeInfo;
  // The answer decides where Calculate takes premium and death amount from: year by year from the
  // case's schedules when TRUE, one fixed amount of the record when FALSE. It also steers which
  // assumption sections are printed.
  return c.m_nProductType == 1 ||
                 (c.m_nProductType == 0 && c.m_nDBType == 0 && c.m_nPremiumPattern == 1 && c.m_nPremiumPeriod == 1)
             ? TRUE
             : FALSE;
}

void PM_IR_View::SetCaseYears(int n) {
  // Case and columns must agree on the length, so both are set here from the same clamped number.
  // The lower bound of 1 rules out an empty projection.
  n = std::clamp(n, 1, CL_VALUES::kYears);
  if (g_pBridgeInfo != nullptr) g_pBridgeInfo->m_nYears = static_cast<BYTE>(n);
  CL_VALUES::SetProjectionYears(n);
}

void PM_IR_View::SetInsuredMask(int binder) {
  UI_CONTROL* b = GetBinder(binder);
  auto* spin = b != nullptr ? dynamic_cast<CHEdit_SS*>(b->GetControl()) : nullptr;
  // The mask can be set once the spin control has its window; before that the call does nothing.
  if (spin == nullptr || spin->GetSafeHwnd() == nullptr) return;
  const CString mask = InsuredChoiceMask();
  spin->SetMask(mask.GetString());
}

// ---------------------------------------------------------------------------------------
// Record and controls.

void PM_IR_View::BindControls(BOOL bNew) {
  CConceptView::BindControls(bNew);
  PM_IR_Record* r = GetRecord();
  if (r == nullptr) return;
  // The order has to follow the binder numbers from kPremium to kInsured, as entry k goes to
  // binder kCommonFields + k.
  const UI_VALUEREF own[] = {&r->m_mPremium, &r->m_mStartingBalance, &r->m_dGrowthRate, &r->m_bMinimumWithdrawals,
                             &r->m_nYears,   &r->m_nInsured};
  for (int k = 0; k < 6; ++k)
    if (UI_CONTROL* binder = GetBinder(kCommonFields + k)) binder->Layout(own[k], bNew);
  SetInsuredMask(kInsured);
}

void PM_IR_View::InitFromCaseData() {
  // Read before the base initialises, so the length follows the insured recorded at that moment.
  const int a0 = ChosenAge();
  CConceptView::InitFromCaseData();
  PM_IR_Record* r = GetRecord();
  if (r == nullptr || g_pBridgeInfo == nullptr) return;
  // The schedule runs to the chosen insured's age 100; the case follows it while the
  // concept is open (and is saved so with the document).
  const int n = std::max(1, 100 - a0);
  // At age 45 the schedule gets 55 years; from 99 upward it gets 1.
  SetCaseYears(n);
  // Taken from the case after SetCaseYears, so the record cannot exceed the clamped length.
  r->m_nYears = static_cast<short>(std::min<int>(n, g_pBridgeInfo->m_nYears));
}

void PM_IR_View::UpdateControls() {
  CConceptView::UpdateControls();
  PM_IR_Record* r = GetRecord();
  if (r == nullptr) return;
  auto enable = [this](int i, bool on) {
    if (UI_CONTROL* binder = GetBinder(i)) {
      if (on) binder->Enable();
      else binder->Disable();
    }
  };
  for (int i : {2, 3, 4, 6}) enable(i, false);
  if (!GetConceptViewHost().IsHiddenMode()) {
    enable(kCommonProduct, false);
    enable(kCommonAgent, false);
    // The two insured choices exclude each other: policy type 0 locks the concept's own field,
    // other types lock the common client field.
    const bool single = g_pBridgeInfo == nullptr || g_pBridgeInfo->m_nPolicyType == 0;
    if (single) enable(kInsured, false);
    else enable(kCommonClient, false);
  }
  // The premium comes from the case's first year. A case without one (a paid-up policy, an
  // illustration whose first premium is 0) would leave a premium of 0 on a field the user
  // cannot change, and the form could never be calculated: the field is then the user's.
  if (CaseHasNoPremium()) {
    enable(kPremium, true);
  } else {
    // The case's first-year premium replaces whatever the record held, and the refresh below
    // brings it to the screen.
    r->m_mPremium.SetValue(g_pBridgeInfo->GetScheduleValue(0, 0));
    enable(kPremium, false);
  }
  if (UI_CONTROL* binder = GetBinder(kPremium)) binder->Refresh();
}

int PM_IR_View::Validation(HWND control, UINT id, void* value) {
  // The static callback finds its view through the control's parent. A parent of another kind
  // gives 0, which lets the entry pass.
  auto* view = dynamic_cast<PM_IR_View*>(CWnd::FromHandlePermanent(::GetParent(control)));
  return view != nullptr ? view->Validate(id, value) : 0;
}

int PM_IR_View::Validate(UINT id, void* value) {
  // The common checks come first; a refusal there ends the matter before the concept's own fields
  // are looked at.
  if (int refused = ValidateCommon(id, value)) return refused;
  return ValidateOwn(id, value);
}

// Returns 1 for a refused entry, after its message, and 0 for an accepted one. The value is still
// the edited one, not yet in the record.
int PM_IR_View::ValidateOwn(UINT id, void* value) {
  if (!m_bInitialised || value == nullptr) return 0;
  PM_IR_Record* r = GetRecord();
  if (r == nullptr) return 0;
  switch (id) {
    case 1212:
      if (!UI_DATARECORD::CheckMoneyRange(static_cast<CMoney*>(value), 1.0, 0.0, TRUE)) {
        ShowErrorMessage(27);
        return 1;
      }
      // Returns without a new schedule because the premium plays no part in it; Calculate brings
      // it in later.
      return 0;
    case 1213:
      if (!UI_DATARECORD::CheckMoneyRange(static_cast<CMoney*>(value), 1.0, 0.0, TRUE)) {
        ShowErrorMessage(21);
        return 1;
      }
      break;
    case 1214:
      if (!UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), 0.0, kMaxGrowth, TRUE)) {
        ShowErrorMessageF(22, {30.0, 0.0});
        return 1;
      }
      break;
    case 1216: {
      // The same bound is used for the test and for the message, so the user sees the limit that
      // applied.
      const short most = static_cast<short>(MaxYears());
      if (!UI_DATARECORD::CheckShortRange(static_cast<short*>(value), 1, most, TRUE)) {
        ShowErrorMessageF(24, {static_cast<int>(most), 1});
        return 1;
      }
      break;
    }
    // A switch and a choice have no range to check and go straight to the update below.
    case 1215:
    case 1217:
      break;
    default:
      return 0;
  }

  // The form always shows the schedule's current number of years: an accepted change is
  // taken into the record at once and the schedule computed again. A rate or years still
  // at 0 leave that to the calculation.
  if (!(r->m_dGrowthRate > 0.0 && r->m_nYears > 0)) return 0;
  switch (id) {
    case 1213: r->m_mStartingBalance = *static_cast<CMoney*>(value); break;
    case 1214: r->m_dGrowthRate = *static_cast<double*>(value); break;
    case 1215: r->m_bMinimumWithdrawals = *static_cast<BYTE*>(value); break;
    case 1216: r->m_nYears = *static_cast<short*>(value); break;
    case 1217: r->m_nInsured = *static_cast<BYTE*>(value); break;
    default: break;
  }
  if (id == 1217) {
    const int a0 = ChosenAge();
    // Changing the insured can shorten the schedule here but not lengthen it: 60 years with a new
    // age of 55 become 45, while 30 stay 30.
    r->m_nYears = static_cast<short>(std::max(1, std::min<int>(100 - a0, r->m_nYears)));
    SetCaseYears(r->m_nYears);
    if (UI_CONTROL* binder = GetBinder(kYears)) binder->Refresh();
    // The common last-age field follows the new length, counted from the record's m_nAge and
    // capped at 100.
    r->m_nLastAge = static_cast<WORD>(std::min<int>(100, r->m_nAge + (g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nYears : 0)));
    if (UI_CONTROL* binder = GetBinder(kCommonLastAge)) binder->Refresh();
  } else if (id == 1216) {
    SetCaseYears(r->m_nYears);
  }
  if (id == 1216 || id == 1217) {
    // ComputeSchedule leaves before its own clearing when there is no starting balance, so rows of
    // the former length are removed here.
    m_balance.Clear();
    m_withdrawal.Clear();
  }
  // The result is not tested: if no level amount is found, the user gets the message but the entry
  // stays accepted.
  ComputeSchedule();
  // The schedule may have ended early and lowered m_nYears, so the field is shown again after it.
  if (UI_CONTROL* binder = GetBinder(kYears)) binder->Refresh();
  return 0;
}

BOOL PM_IR_View::ValidateAll(BOOL bCheckTable) {
  if (!CConceptView::ValidateAll(bCheckTable)) return FALSE;
  PM_IR_Record* r = GetRecord();
  if (r == nullptr) return TRUE;
  // Checks the record itself, where ValidateOwn checks the value being edited. The first failure
  // shows its message, moves the focus to the field and stops.
  if (!UI_DATARECORD::CheckMoneyRange(&r->m_mPremium, 1.0, 0.0, FALSE)) {
    ShowErrorMessage(27);
    FocusBinder(kPremium);
    return FALSE;
  }
  if (!UI_DATARECORD::CheckMoneyRange(&r->m_mStartingBalance, 1.0, 0.0, FALSE)) {
    ShowErrorMessage(21);
    FocusBinder(kBalance);
    return FALSE;
  }
  if (!UI_DATARECORD::CheckDoubleRange(&r->m_dGrowthRate, 0.0, kMaxGrowth, FALSE)) {
    ShowErrorMessageF(22, {30.0, 0.0});
    FocusBinder(kGrowth);
    return FALSE;
  }
  const int most = MaxYears();
  if (r->m_nYears < 1 || r->m_nYears > most) {
    ShowErrorMessageF(24, {most, 1});
    FocusBinder(kYears);
    return FALSE;
  }
  return TRUE;
}

// ---------------------------------------------------------------------------------------
// The schedule.

BOOL PM_IR_View::ComputeSchedule() {
  PM_IR_Record* r = GetRecord();
  if (r == nullptr) return FALSE;
  const double start = r->m_mStartingBalance.GetValue();
  if (!(start > 0.0)) return TRUE;  // no fund, no schedule: the columns stay empty
  m_balance.Clear();
  m_withdrawal.Clear();
  // A provisional figure for year 0, which the loop below overwrites; it stays if the number of
  // years is 0 or less.
  m_balance.SetAt(0, start);
  const int n = std::min<int>(r->m_nYears, PM_IR_Record::kMaxYears);
  if (n <= 0) return TRUE;
  // The level variant fills the same two columns and sets m_nYears on its own; the rest of this
  // method serves minimum withdrawals.
  if (!r->m_bMinimumWithdrawals) return FindLevelWithdrawal();

  const double g = 1.0 + r->m_dGrowthRate;
  const int a0 = ChosenAge();
  for (int y = 0; y < n; ++y) {
    // The stored balance is the one after growth, so last year's row is this year's opening
    // amount.
    const double b = y == 0 ? start : m_balance.GetAt(y - 1);
    // The last year takes everything.
    double w = y == n - 1 ? b : RrifMinimum::Withdrawal(a0 + y, b);
    // The withdrawal leaves at the start of the year and the remainder grows. The min keeps a
    // withdrawal above the balance from turning it negative.
    double left = (b - std::min(b, w)) * g;
    // The remainder has grown once and is tested with one more year's growth. At 5%, 96 gives
    // 100.80 and stays invested; 95 gives 99.75, so the 95 is added to this year's withdrawal and
    // the schedule ends here.
    if (left * g < kPayoutBelow) {
      w += left;
      left = 0.0;
      r->m_nYears = static_cast<short>(y + 1);
      m_withdrawal.SetAt(y, w);
      m_balance.SetAt(y, left);
      break;
    }
    m_withdrawal.SetAt(y, w);
    m_balance.SetAt(y, left);
  }
  return TRUE;
}

double PM_IR_View::InitialLevelWithdrawal() const {
  const PM_IR_Record* r = GetRecord();
  if (r == nullptr) return 0.0;
  const int n = std::min<int>(r->m_nYears, PM_IR_Record::kMaxYears);
  // n + 1 terms: k = 0 to n.
  double S = 0.0;
  // Discounts one payment at the start of each year. Without growth, 9 years and a balance of 1000
  // give S = 10 and a first level of 100.
  for (int k = 0; k <= n; ++k) S += 1.0 / std::pow(1.0 + r->m_dGrowthRate, k);
  // Rounds to the nearest whole amount, halves upward.
  return std::floor(r->m_mStartingBalance.GetValue() / S + 0.5);
}

// Runs the schedule once with level L. It returns the number of years covered, or 0 if the level
// fails, in which case L may come back raised for the next trial.
int PM_IR_View::TryLevelWithdrawal(double& L) {
  PM_IR_Record* r = GetRecord();
  if (r == nullptr) return 0;
  // A trial may stop midway, so rows left by an earlier one are removed first.
  m_balance.Clear();
  m_withdrawal.Clear();
  const int n = std::min<int>(r->m_nYears, PM_IR_Record::kMaxYears);
  const double g = 1.0 + r->m_dGrowthRate;
  const int a0 = ChosenAge();
  double b = r->m_mStartingBalance.GetValue();
  for (int y = 0; y < n; ++y) {
    const double M = RrifMinimum::Withdrawal(a0 + y, b);
    // A level below the year's minimum is not allowed. L takes that minimum and the trial ends,
    // since the same amount has to hold from year 0: if 100 meets a minimum of 120 in year 3, the
    // next trial starts over with 120.
    if (M > L) {
      L = M;
      return 0;
    }
    double u = std::min(L, b);
    b = (b - u) * g;
    // The same payout rule as for minimum withdrawals: a small remainder goes out with this year's
    // amount, and the years covered end here.
    if (b * g < kPayoutBelow) {
      u += b;
      b = 0.0;
      m_balance.SetAt(y, b);
      m_withdrawal.SetAt(y, u);
      return y + 1;
    }
    m_balance.SetAt(y, b);
    m_withdrawal.SetAt(y, u);
  }
  // The fund lasted through the n years; what is left stays in the last balance row.
  return n;
}

BOOL PM_IR_View::FindLevelWithdrawal() {
  PM_IR_Record* r = GetRecord();
  if (r == nullptr) return FALSE;
  double L = InitialLevelWithdrawal();
  for (int trial = 0; trial < kMaxLevelTrials; ++trial) {
    const double before = L;
    if (const int years = TryLevelWithdrawal(L); years > 0) {
      // Stored on success alone, so a failed trial leaves the requested number of years unchanged
      // for the next one.
      r->m_nYears = static_cast<short>(years);
      m_dLevelWithdrawal = L;
      return TRUE;
    }
    // A trial that failed without raising the level would fail again the same way.
    if (!(L > before)) break;
  }
  // Removes the rows of the last failed trial, so that no partial schedule is left beside the
  // error message.
  m_balance.Clear();
  m_withdrawal.Clear();
  m_dLevelWithdrawal = 0.0;
  ShowErrorMessage(kNoLevelMessage);
  return FALSE;
}

BOOL PM_IR_View::Calculate() {
  PM_IR_Record* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  if (r == nullptr || doc == nullptr) return FALSE;
  m_balance.Clear();
  m_withdrawal.Clear();
  // Rows beyond the new length are not written below and would keep figures of an earlier run.
  // Columns the group does not own are left alone.
  if (const UI_OUTPUTGROUP* g = doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(0) : nullptr)
    for (int k = 0; k < g->GetColumnCount(); ++k)
      if (g->OwnsColumn(k)) g->GetColumn(k)->Clear();
  if (!ComputeSchedule()) return FALSE;
  const double T = r->m_dTaxRate;
  const BOOL lifetime = HasLevelLifetimePremium();
  // Read after ComputeSchedule, which may have shortened it.
  const int n = std::clamp<int>(r->m_nYears, 0, PM_IR_Record::kMaxYears);
  for (m_nYear = 0; m_nYear < n; ++m_nYear) {
    const int y = m_nYear;
    const double B = m_balance.GetAt(y);
    const double W = m_withdrawal.GetAt(y);
    Put(doc, 1, y, B);
    Put(doc, 0, y, W);
    // With T = 0.4, a balance of 20000 and a withdrawal of 1000, tax on the balance is 8000, the
    // net withdrawal 600 and the net balance 12000. A premium of 250 leaves 350 in column 6; a
    // death amount of 50000 gives 62000 in column 7.
    Put(doc, 2, y, B * T);
    Put(doc, 3, y, (1.0 - T) * W);
    Put(doc, 4, y, (1.0 - T) * B);
    const double premium = lifetime && g_pBridgeInfo != nullptr ? g_pBridgeInfo->GetScheduleValue(0, y)
                                                               : r->m_mPremium.GetValue();
    const double death = lifetime && g_pBridgeInfo != nullptr ? g_pBridgeInfo->GetScheduleValue(3, y)
                                                             : r->m_mAmount.GetValue();
    Put(doc, 5, y, premium);
    Put(doc, 6, y, (1.0 - T) * W - premium);
    Put(doc, 7, y, (1.0 - T) * B + death);
  }
  return TRUE;
}

void PM_IR_View::DescribeResults(ConceptResultList& results) const {
  const PM_IR_Record* r = GetRecord();
  // Without a record the years are reported as 0, so the list gains the same two entries either
  // way.
  results.push_back({"m_nYears", r != nullptr ? static_cast<double>(r->m_nYears) : 0.0, true});
  results.push_back({"m_dLevelWithdrawal", m_dLevelWithdrawal, false});
}

// ---------------------------------------------------------------------------------------
// Report and charts.

UINT PM_IR_View::AssumptionSections(UINT sections) const {
  sections &= ~0x200u;
  // Bit 0x20 is added when premium and death amount come from the record instead of the case's
  // schedules.
  if (!HasLevelLifetimePremium()) sections |= 0x20u;
  return sections | 0x40u;
}

CString PM_IR_View::WithdrawalCaption() const {
  const PM_IR_Record* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  const CReportLayout* layout = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  if (layout == nullptr || r == nullptr) return CString();
  // Caption 5 belongs to minimum withdrawals, caption 4 to the level amount. The chart note uses
  // this text too.
  return CString(layout->GetCaptionText(r->m_bMinimumWithdrawals ? 5 : 4));
}

void PM_IR_View::PrintAssumptions(UINT sections, double, double, double, double, double, double) {
  // The label lines of the growth rate, the starting balance, the kind of withdrawals, the
  // premium and the chosen insured follow the base's blocks once the page composer's label
  // lines are there.
  CConceptView::PrintAssumptions(AssumptionSections(sections), 0, 0, 0, 0, 0, 0);
}

int PM_IR_View::PrintLedgerLine(int table) {
  // The age column shows the chosen insured's age (LedgerAge) when the case has one insured.
  return CConceptView::PrintLedgerLine(table);
}

BOOL PM_IR_View::IsLedgerRowEmpty(int) {
  const PM_IR_Record* r = GetRecord();
  // Year indexes start at 0: with m_nYears at 20, rows 0 to 19 are printed. Without a record each
  // row counts as empty.
  return r == nullptr || m_nYear >= r->m_nYears ? TRUE : FALSE;
}

int PM_IR_View::GetChartEndYear(int, int) {
  const PM_IR_Record* r = GetRecord();
  // The index of the last scheduled year, hence one less than the count.
  return r != nullptr ? r->m_nYears - 1 : 0;
}

double PM_IR_View::GetChartValue(int chart, int series) {
  // Series 1 is the record's amount, the same in each year; other series come from the base.
  if (series == 1) {
    const PM_IR_Record* r = GetRecord();
    return r != nullptr ? r->m_mAmount.GetValue() : 0.0;
  }
  return CConceptView::GetChartValue(chart, series);
}

void PM_IR_View::GetChartNote(int chart, CString& note) {
  const PM_IR_Record* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  const CReportLayout* layout = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  const CLayoutColumnList* list = layout != nullptr ? layout->GetColumnList(chart) : nullptr;
  // Without a record or a column list the note stays as the caller passed it.
  if (r == nullptr || list == nullptr) return;
  char money[40];
  r->m_mStartingBalance.Format(TRUE, money, 0, FALSE, FALSE);
  const std::string text = FormatCheckedMessage(
      list->GetCaption(list->GetSpareByte()),
      {std::string(money), r->m_dGrowthRate * 100.0, std::string(WithdrawalCaption().GetString())});
  note += text.c_str();
}
