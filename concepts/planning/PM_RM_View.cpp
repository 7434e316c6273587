/*
 * Projects two ways of drawing down one RRIF balance, year by year, and sets the resulting estates
 * side by side. Calculate first fills both schedules' columns in the document's output definition,
 * then reads them back in a second loop for the side account and the comparison, so the loops
 * cannot be swapped. The inherited m_nYear is the shared cursor: the calculation, the ledger tests
 * and the chart values use the year it points at. Field checks copy an accepted value into the
 * record before the dependent balance is worked out again, because that work reads the record and
 * the case, not the controls.
 */
#include "concepts/planning/PM_RM_View.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/planning/PM_IR_View.h"
#include "concepts/planning/RrifMinimum.h"
#include "forms/binders/CHEdit_SS.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/UI_DATARECORD.h"
#include "forms/stores/CLayoutColumnList.h"
#include "forms/stores/CReportLayout.h"
#include "platform/MessageBox.h"
#include "platform/win/Resources.h"
#include "resources/resource.h"

IMPLEMENT_DYNCREATE(PM_RM_View, CFormView)

namespace {
// Binder numbers. The control ID that ValidateOwn switches on is 1200 plus the number, so kGrowth
// (14) is control 1214. RegisterPlanningConcepts lists the record's fields in this same order, so
// a moved number must be changed there too.
enum : int {
  kSpread = 12, kBalance = 13, kGrowth = 14, kFunded = 15, kInsured = 16,
  kInterest = 17, kDividend = 18, kRealised = 19, kDeferred = 20, kFinalTax = 21
};
enum : int { kCommonTaxRate = 7 };
constexpr double kPayoutBelow = 100.0;

// Pairs of control ID and help ID, closed by a pair of zeros. Controls 1219 and 1220, the realised
// and deferred gains shares, lead to the same help entry.
const DWORD kHelpIds[] = {1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148, 1205, 152149,
                          1206, 152150, 1207, 152151, 1208, 152152, 1209, 152153, 1210, 152154, 1211, 152155,
                          1212, 151568, 1217, 151569, 1218, 151570, 1219, 151571, 1220, 151571, 1213, 151905,
                          1214, 151906, 1215, 151908, 1216, 151909, 1222, 151910, 1221, 151911, 0,    0};

// Gives null when the document, its output definition or the group is absent. Get then reads 0 and
// Put drops the value, so a layout may omit most columns without stopping Calculate, which insists
// on the two balance columns alone.
CL_VALUES* Column(CConceptDoc* doc, int group, int column) {
  const UI_OUTPUTGROUP* g = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(group) : nullptr;
  return g != nullptr ? g->GetColumn(column) : nullptr;
}
double Get(CConceptDoc* doc, int group, int column, int year) {
  const CL_VALUES* c = Column(doc, group, column);
  return c != nullptr ? c->GetAt(year) : 0.0;
}
void Put(CConceptDoc* doc, int group, int column, int year, double value) {
  if (CL_VALUES* c = Column(doc, group, column)) c->SetAt(year, value);
}
double CaseValue(int column, int year) {
  return g_pBridgeInfo != nullptr ? g_pBridgeInfo->GetScheduleValue(column, year) : 0.0;
}
}  // namespace

PM_RM_View::PM_RM_View() : CConceptView(kDialog, "IDD_PM_RM", "IDI_PM_RM", &PM_RM_View::Validation, FALSE) {
  SetHelpIds(kHelpIds);
}

int PM_RM_View::ChosenAge() const {
  const PM_RM_Record* r = GetRecord();
  return InsuredAge(r != nullptr ? r->m_nInsured : 0);
}

// ---------------------------------------------------------------------------------------
// The money side.

double PM_RM_View::MinimumWithdrawal(int age, const CL_VALUES& balance) const {
  // Depends on the cursor: m_nYear must be set, and the previous year's closing balance stored in
  // the column, before this is called.
  return RrifMinimum::Withdrawal(age, balance.GetAt(m_nYear - 1));
}

double PM_RM_View::PremiumsPresentValue() const {
  const PM_RM_Record* r = GetRecord();
  if (r == nullptr || g_pBridgeInfo == nullptr) return 0.0;
  // With the whole withdrawal taxed away no balance pays a premium.
  if (!(r->m_dTaxRate < 1.0)) return 0.0;
  // The first premium is not discounted, which fits Calculate, where a withdrawal leaves the fund
  // before the year's growth. Two premiums of 6,000 at 40 % tax and 5 % growth need 10,000 now and
  // 10,000 / 1.05 = 9,523.81 a year later, 19,523.81 together.
  double sum = 0.0;
  for (int i = 0; i < g_pBridgeInfo->m_nPremiumYears; ++i)
    sum += CaseValue(0, i) / (1.0 - r->m_dTaxRate) / std::pow(1.0 + r->m_dGrowthRate, i);
  return sum;
}

double PM_RM_View::GetPremium() const {
  const PM_RM_Record* r = GetRecord();
  if (r == nullptr || g_pBridgeInfo == nullptr) return 0.0;
  const int n = g_pBridgeInfo->m_nPremiumYears;
  // No growth or no premium years leave the annuity factor without a meaning.
  if (n <= 0 || !(r->m_dGrowthRate > 0.0)) return 0.0;
  const double factor = CBridgeCaseData::AnnuityDueFactor(n, r->m_dGrowthRate, 0.0);
  // A zero, negative, infinite or NaN factor gives no premium instead of a meaningless quotient.
  // With a factor of 8, a balance of 100,000 taxed at 40 % yields 0.6 * 100,000 / 8 = 7,500.
  if (!(factor > 0.0) || !std::isfinite(factor)) return 0.0;
  return (1.0 - r->m_dTaxRate) * r->m_mRrifBalance.GetValue() / factor;
}

double PM_RM_View::PremiumWithdrawal(double premium, double b) const {
  const PM_RM_Record* r = GetRecord();
  const double T = r != nullptr ? r->m_dTaxRate : 0.0;
  // At a tax rate of 100 % no withdrawal pays a premium after tax: the fund pays all it has.
  if (!(T < 1.0)) return premium > 0.0 ? b : 0.0;
  // Grosses the premium up for tax: 6,000 at 40 % needs 10,000. The result is not limited to b
  // here; Calculate applies that cap.
  return premium / (1.0 - T);
}

CString PM_RM_View::PremiumMessage() const {
  const PM_RM_Record* r = GetRecord();
  return r != nullptr ? FormatPremiumMessage(IDS_RRIF_PREMIUM_MESSAGE, r->m_mRrifBalance, GetPremium()) : CString();
}

void PM_RM_View::OnCalcPremium() { AfxMessageBox(PremiumMessage().GetString(), MB_OK | MB_ICONINFORMATION, ""); }

BOOL PM_RM_View::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kCalcPremiumButton) {
    OnCalcPremium();
    return TRUE;
  }
  return CConceptView::OnCommand(wParam, lParam);
}

// ---------------------------------------------------------------------------------------
// Record and controls.

void PM_RM_View::OnInitialUpdate() {
  ShowPremiumButtonCaption(kCalcPremiumButton);
  CConceptView::OnInitialUpdate();
}

void PM_RM_View::BindControls(BOOL bNew) {
  CConceptView::BindControls(bNew);
  PM_RM_Record* r = GetRecord();
  if (r == nullptr) return;
  // Skips a binder the form does not have. The binder is handed the address of a record field, so
  // the record must stay alive while its fields are bound.
  auto bind = [this, bNew](int binder, UI_VALUEREF value) {
    if (UI_CONTROL* b = GetBinder(binder)) b->Layout(value, bNew);
  };
  bind(kSpread, &r->m_dSpread);
  bind(kBalance, &r->m_mRrifBalance);
  bind(kGrowth, &r->m_dGrowthRate);
  bind(kFunded, &r->m_bPremiumFunded);
  bind(kInsured, &r->m_nInsured);
  // The names can be set only on a spin control whose window already exists, hence both the cast
  // and the handle test.
  if (UI_CONTROL* b = GetBinder(kInsured))
    if (auto* spin = dynamic_cast<CHEdit_SS*>(b->GetControl()); spin != nullptr && spin->GetSafeHwnd() != nullptr)
      spin->SetMask(InsuredChoiceMask().GetString());
  bind(kFinalTax, &r->m_dFinalTaxRate);
  bind(kInterest, &r->m_dInterestShare);
  bind(kDividend, &r->m_dDividendShare);
  bind(kRealised, &r->m_dRealisedGainsShare);
  bind(kDeferred, &r->m_dDeferredGainsShare);
}

void PM_RM_View::InitFromCaseData() {
  CConceptView::InitFromCaseData();
  if (PM_RM_Record* r = GetRecord(); r != nullptr && g_pBridgeInfo != nullptr)
    r->m_dGrowthRate = g_pBridgeInfo->m_Bands[0].m_dRate;
}

void PM_RM_View::UpdateControls() {
  CConceptView::UpdateControls();
  PM_RM_Record* r = GetRecord();
  if (r == nullptr) return;
  // Without growth the premium-funded option is withdrawn: the flag is cleared before the next
  // test reads it, so the balance stays as typed.
  if (r->m_dGrowthRate == 0.0) {
    r->m_bPremiumFunded = 0;
    if (UI_CONTROL* b = GetBinder(kFunded)) {
      b->Disable();
      b->Refresh();
    }
  }
  if (r->m_bPremiumFunded) {
    r->m_mRrifBalance.SetValue(PremiumsPresentValue());
    if (UI_CONTROL* b = GetBinder(kBalance)) {
      b->Disable();
      b->Refresh();
    }
  }
}

// Runs after single edits, where UpdateControls handles the whole form. While the flag is set the
// balance field stays locked; at zero growth it keeps its last amount instead of a recomputed one.
// Clearing the flag unlocks the field and leaves the amount as a starting point.
void PM_RM_View::UpdateBalanceControl() {
  PM_RM_Record* r = GetRecord();
  UI_CONTROL* b = GetBinder(kBalance);
  if (r == nullptr) return;
  if (r->m_bPremiumFunded) {
    if (b != nullptr) b->Disable();
    if (r->m_dGrowthRate > 0.0) {
      r->m_mRrifBalance.SetValue(PremiumsPresentValue());
      if (b != nullptr) b->Refresh();
    }
  } else if (b != nullptr) {
    b->Enable();
  }
}

int PM_RM_View::Validation(HWND control, UINT id, void* value) {
  // The view is found through the control's parent window. When that parent is not a PM_RM_View
  // the cast gives null and the value is accepted with 0; a nonzero result means refused.
  auto* view = dynamic_cast<PM_RM_View*>(CWnd::FromHandlePermanent(::GetParent(control)));
  return view != nullptr ? view->Validate(id, value) : 0;
}

int PM_RM_View::Validate(UINT id, void* value) {
  if (int refused = ValidateCommon(id, value)) return refused;
  return ValidateOwn(id, value);
}

int PM_RM_View::ValidateOwn(UINT id, void* value) {
  // Values arriving before the form is initialised are passed unchecked, and so is a null value.
  if (!m_bInitialised || value == nullptr) return 0;
  PM_RM_Record* r = GetRecord();
  if (r == nullptr) return 0;
  switch (id) {
    case 1212:
      if (!UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), -0.05, 0.05, TRUE)) {
        ShowErrorMessageF(13, {5.0, -5.0});
        return 1;
      }
      return 0;
    case 1213:
      if (!UI_DATARECORD::CheckMoneyRange(static_cast<CMoney*>(value), 1.0, 0.0, TRUE)) {
        ShowErrorMessage(21);
        return 1;
      }
      // Stored in the record at once, because UpdateBalanceControl below works from the record. If
      // the premium-funded flag is set with positive growth, that call replaces this amount again.
      // Cases that return directly do not affect the balance and leave the record untouched here.
      r->m_mRrifBalance = *static_cast<CMoney*>(value);
      break;
    case 1214:
      if (!UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), 0.0, 0.3, TRUE)) {
        ShowErrorMessageF(22, {30.0, 0.0});
        return 1;
      }
      r->m_dGrowthRate = *static_cast<double*>(value);
      break;
    case 1217:
    case 1218:
    case 1219:
    case 1220:
      if (!UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), 0.0, 1.0, TRUE)) {
        ShowErrorMessageF(13, {100.0, 0.0});
        return 1;
      }
      return 0;
    case 1221:
      if (!UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), 0.0, 1.0, TRUE)) {
        ShowErrorMessage(7);
        return 1;
      }
      return 0;
    // No range is tested here for the tax rate, the flag or the insured; they pass ValidateCommon
    // first and are then only copied. The casts rely on the control ID to tell the type: double
    // for the rate, BYTE for the other two.
    case 1207: r->m_dTaxRate = *static_cast<double*>(value); break;
    case 1215: r->m_bPremiumFunded = *static_cast<BYTE*>(value); break;
    case 1216: r->m_nInsured = *static_cast<BYTE*>(value); break;
    default: return 0;
  }
  // The tax rate, the balance, the growth rate, the flag and the insured: the
  // premium-funded balance follows them at once.
  UpdateBalanceControl();
  return 0;
}

BOOL PM_RM_View::ValidateAll(BOOL bCheckTable) {
  if (!CConceptView::ValidateAll(bCheckTable)) return FALSE;
  PM_RM_Record* r = GetRecord();
  if (r == nullptr) return TRUE;
  // The else-if chain reports just the first field out of range, so the user sees one message and
  // the focus lands on that field. The share test after it can still add a second message and move
  // the focus.
  BOOL chain = TRUE;
  if (!UI_DATARECORD::CheckDoubleRange(&r->m_dSpread, -0.05, 0.05, FALSE)) {
    ShowErrorMessageF(13, {5.0, -5.0});
    FocusBinder(kSpread);
    chain = FALSE;
  } else if (!UI_DATARECORD::CheckMoneyRange(&r->m_mRrifBalance, 1.0, 0.0, FALSE)) {
    ShowErrorMessage(21);
    FocusBinder(kBalance);
    chain = FALSE;
  } else if (!UI_DATARECORD::CheckDoubleRange(&r->m_dGrowthRate, 0.0, 0.3, FALSE)) {
    ShowErrorMessageF(22, {30.0, 0.0});
    FocusBinder(kGrowth);
    chain = FALSE;
  } else if (!UI_DATARECORD::CheckDoubleRange(&r->m_dFinalTaxRate, 0.0, 1.0, FALSE)) {
    ShowErrorMessage(7);
    FocusBinder(kFinalTax);
    chain = FALSE;
  }
  // The shares are checked whatever the chain found, in the order they are added.
  double sum = 0.0;
  sum += r->m_dInterestShare;
  sum += r->m_dDividendShare;
  sum += r->m_dRealisedGainsShare;
  sum += r->m_dDeferredGainsShare;
  // The shares are binary fractions, so their sum is compared with 1 within a millionth, not
  // exactly. The message shows the sum as a percentage: shares adding to 0.95 are reported as 95.
  if (!(sum > 0.999999 && sum < 1.000001)) {
    ShowErrorMessageF(53, {sum * 100.0});
    FocusBinder(kInterest);
    return FALSE;
  }
  return chain;
}

// ---------------------------------------------------------------------------------------
// The calculation.

BOOL PM_RM_View::Calculate() {
  PM_RM_Record* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  if (r == nullptr || doc == nullptr || g_pBridgeInfo == nullptr) return FALSE;
  CL_VALUES* balanceA = Column(doc, 0, 1);
  CL_VALUES* balanceB = Column(doc, 2, 1);
  if (balanceA == nullptr || balanceB == nullptr) return FALSE;
  m_nMinimumDepletionYear = kNever;
  m_nPremiumDepletionYear = kNever;
  // Empties the withdrawal and balance columns so that a shorter projection keeps no rows from an
  // earlier run. This must come before the opening balance is written at index 0, or it would be
  // erased; year 0 later overwrites that entry with its closing balance.
  for (int g : {0, 2})
    for (int k : {0, 1})
      if (CL_VALUES* c = Column(doc, g, k)) c->Clear();
  const double start = r->m_mRrifBalance.GetValue();
  balanceA->SetAt(0, start);
  balanceB->SetAt(0, start);

  const double T = r->m_dTaxRate;
  const double tf = r->m_dFinalTaxRate;
  const double growth = 1.0 + r->m_dGrowthRate;
  const double gInclusion = GetConceptViewHost().GetCapGainsIncRate();
  // Limits the projection to the capacity of a column, whatever number of years the case asks for.
  const int N = std::min<int>(g_pBridgeInfo->m_nYears, CL_VALUES::kYears);
  const int a0 = ChosenAge();
  // The premium of group 3 column 1 is the case's column the layout shares; a layout that
  // shares none reads the case's premiums.
  auto premium = [doc](int y) {
    const CL_VALUES* shared = Column(doc, 3, 1);
    return shared != nullptr ? shared->GetAt(y) : CaseValue(0, y);
  };

  // First pass: both schedules.
  for (m_nYear = 0; m_nYear < N; ++m_nYear) {
    const int y = m_nYear;
    // The age at the start of the year, which is what the minimum is based on. The ledger shows
    // one more: for an insured aged 71 in year 1 this is 71 and LedgerAge(0) is 72.
    const int a = a0 + y;
    {
      const double b = y == 0 ? start : balanceA->GetAt(y - 1);
      double w = MinimumWithdrawal(a, *balanceA);
      double left = (b - std::min(b, w)) * growth;
      // Pays out a remainder that would still be below 100 after another year's growth. At 5 %, 95
      // left becomes 99.75 and is paid out, while 96 becomes 100.80 and stays. An empty fund comes
      // through here again each later year, so the kNever test keeps the first depletion year,
      // counted from 1.
      if (left * growth < kPayoutBelow) {
        w += left;
        left = 0.0;
        if (m_nMinimumDepletionYear == kNever) m_nMinimumDepletionYear = y + 1;
      }
      Put(doc, 0, 0, y, w);
      balanceA->SetAt(y, left);
      Put(doc, 0, 2, y, left * tf);
      Put(doc, 0, 3, y, (1.0 - T) * w);
      Put(doc, 0, 4, y, (1.0 - tf) * left);
    }
    {
      const double b = y == 0 ? start : balanceB->GetAt(y - 1);
      const double M = MinimumWithdrawal(a, *balanceB);
      const double Q = PremiumWithdrawal(premium(y), b);
      // The larger of the two needs, but no more than the fund holds. With a minimum of 6,000 and
      // a premium need of 10,000, a fund of 100,000 pays 10,000 and one of 8,000 pays 8,000,
      // leaving the premium partly uncovered.
      double w = std::min(b, std::max(M, Q));
      double left = (b - w) * growth;
      if (left * growth < kPayoutBelow) {
        w += left;
        left = 0.0;
        if (m_nPremiumDepletionYear == kNever) m_nPremiumDepletionYear = y + 1;
      }
      Put(doc, 2, 0, y, w);
      balanceB->SetAt(y, left);
      Put(doc, 2, 2, y, left * tf);
      Put(doc, 2, 3, y, (1.0 - T) * w);
      Put(doc, 2, 4, y, (1.0 - tf) * left);
    }
  }

  // Second pass: the side account of schedule A and the comparison.
  double F = 0.0;
  // F is the side account's balance and U the running total of its untaxed deferred gains; both
  // carry over from year to year.
  double U = 0.0;
  for (m_nYear = 0; m_nYear < N; ++m_nYear) {
    const int y = m_nYear;
    const double deposit = Get(doc, 0, 3, y);
    Put(doc, 1, 0, y, deposit);
    Put(doc, 1, 1, y, deposit);
    F += deposit;
    // The deposit is already in F, so it earns interest in the year it is made.
    const double I = BandInterest(F, 0.0, r->m_dSpread, y);
    Put(doc, 1, 2, y, I);
    const double tax = TaxOnAmount(T, I, r->m_dInterestShare, r->m_dDividendShare, r->m_dRealisedGainsShare, FALSE);
    Put(doc, 1, 3, y, tax);
    U += I * r->m_dDeferredGainsShare;
    F += I - tax;
    Put(doc, 1, 4, y, F);
    // Worked out afresh on the whole of U each year and taken off the estate only, never off F;
    // subtracting it from F would charge the same gains repeatedly. With U at 1,000, a final rate
    // of 50 % and an inclusion rate of 50 %, it is 250.
    const double deferredTax = U * tf * gInclusion;
    Put(doc, 1, 5, y, deferredTax);
    const double estateA = F - deferredTax + Get(doc, 0, 4, y);
    Put(doc, 1, 6, y, estateA);

    const double afterTax = Get(doc, 2, 3, y);
    Put(doc, 3, 0, y, afterTax);
    // Positive when the withdrawal leaves money over after the premium, negative when the fund
    // could not cover it.
    Put(doc, 3, 2, y, afterTax - premium(y));
    const double estateB = CaseValue(3, y) + Get(doc, 2, 4, y);
    Put(doc, 3, 3, y, estateB);
    Put(doc, 3, 4, y, CaseValue(2, y) + Get(doc, 2, 4, y));
    Put(doc, 3, 5, y, estateB - estateA);
    // The floor of 1 keeps the percentage from dividing by zero or a negative estate. Estates of
    // 150,000 against 120,000 give 125 - 100 = 25.
    const double D = estateA > 1.0 ? estateA : 1.0;
    Put(doc, 3, 6, y, estateB * 100.0 / D - 100.0);
  }
  return TRUE;
}

void PM_RM_View::DescribeResults(ConceptResultList& results) const {
  results.push_back({"m_nMinimumDepletionYear", static_cast<double>(m_nMinimumDepletionYear), true});
  results.push_back({"m_nPremiumDepletionYear", static_cast<double>(m_nPremiumDepletionYear), true});
}

// ---------------------------------------------------------------------------------------
// Report and charts.

void PM_RM_View::PrintAssumptions(UINT sections, double, double, double, double, double, double) {
  // The caller's six numbers are ignored; the record supplies the spread and the four shares.
  const PM_RM_Record* r = GetRecord();
  if (r == nullptr) return;
  // The label lines of the growth rate, the RRIF balance, the final tax rate and the chosen
  // insured follow the base's blocks once the page composer's label lines are there.
  CConceptView::PrintAssumptions(AssumptionSections(sections), r->m_dSpread, r->m_dInterestShare,
                                 r->m_dDividendShare, r->m_dRealisedGainsShare, r->m_dDeferredGainsShare, 0.0);
}

int PM_RM_View::PrintLedgerLine(int table) {
  // The age column shows the chosen insured's age (LedgerAge) when the case has one insured.
  return CConceptView::PrintLedgerLine(table);
}

BOOL PM_RM_View::IsLedgerRowEmpty(int table) {
  // The rows after a schedule's depletion year have nothing to show.
  if (table == 0) return m_nYear >= m_nMinimumDepletionYear ? TRUE : FALSE;
  // Depletion years count from 1 and m_nYear from 0, so the depletion row itself is still shown:
  // for year 12, index 11 prints and index 12 is empty.
  if (table == 2) return m_nYear >= m_nPremiumDepletionYear ? TRUE : FALSE;
  return FALSE;
}

void PM_RM_View::PrintConceptText() {
  CConceptDoc* doc = GetDocument();
  UI_OUTPUTDEF* output = doc != nullptr ? doc->m_pOutputDef : nullptr;
  if (output == nullptr) return;
  const CReportLayout* layout = output->GetLayout();
  if (layout != nullptr && !layout->GetBodyParagraphKey().IsEmpty())
    output->PrintTextBlock(layout->GetBodyParagraphKey().GetString(), FALSE);
  output->PrintTextBlock("FF_GEN_FVWARNING", FALSE);
  if (g_pBridgeInfo != nullptr && g_pBridgeInfo->HasSegregatedFund())
    output->PrintTextBlock("FF_GEN_SEGFUND_DISCLAIMER", FALSE);
  output->PrintTextBlock("FF_GEN_DISCLAIMER", TRUE);
}

double PM_RM_View::GetChartValue(int chart, int series) {
  if (chart == 0) return CConceptView::GetChartValue(chart, series);
  if (series == 0) return CaseValue(4, m_nYear);
  CConceptDoc* doc = GetDocument();
  // The side account's tax for the year plus the deferred tax as it stands that year; the second
  // is a running amount, not a yearly charge.
  return Get(doc, 1, 3, m_nYear) + Get(doc, 1, 5, m_nYear);
}

void PM_RM_View::GetChartNote(int chart, CString& note) {
  const PM_RM_Record* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  const CReportLayout* layout = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  const CLayoutColumnList* list = layout != nullptr ? layout->GetColumnList(chart) : nullptr;
  if (r == nullptr || list == nullptr) return;
  char money[40];
  r->m_mRrifBalance.Format(TRUE, money, 0, FALSE, FALSE);
  // The caption is a message pattern, filled in the order balance, growth rate, spread, with rates
  // turned into percentages (0.05 becomes 5). The result is appended to the note, keeping what the
  // caller put there.
  const std::string text = FormatCheckedMessage(list->GetCaption(list->GetSpareByte()),
                                                {std::string(money), r->m_dGrowthRate * 100.0, r->m_dSpread * 100.0});
  note += text.c_str();
}
