/*
 * Compares investing a lump sum with using it to pay a policy's premiums through an SPDA or an
 * annuity, and stores, edits, calculates and prints that comparison. The record starts from the
 * case data; an accepted change that bears on the lump sum is written to it at once, and the sum
 * is derived again from the premiums when the mode asks for it. Calculate then chooses the policy
 * table that matches the funding and fills it and the investment table year by year. Charts read
 * those columns through the shared m_nYear, while the report text follows the record.
 */
#include "concepts/capital/EP_II_View.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "concepts/framework/ConceptViewHost.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/CRecordFormatException.h"
#include "forms/records/UI_DATARECORD.h"
#include "forms/stores/CLayoutColumnList.h"
#include "forms/stores/CLayoutTable.h"
#include "forms/stores/CReportLayout.h"
#include "platform/CArchive.h"
#include "platform/MessageBox.h"
#include "platform/win/Resources.h"
#include "resources/resource.h"

IMPLEMENT_SERIAL(EP_II_Record, CConceptRecord, 4)
IMPLEMENT_DYNCREATE(EP_II_View, CFormView)

// ---------------------------------------------------------------------------------------
// The record.

void EP_II_Record::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CConceptRecord::Serialize(ar);
    ar << m_bSpdaFunding << m_dRateAdjustment << m_nLumpSumMode << m_dFundingRate << m_mLumpSum.GetValue()
       << m_dInterestWeight << m_dDividendWeight << m_dCapitalGainsWeight << m_dDeferredGainsWeight;
    return;
  }
  CConceptRecord::Serialize(ar);
  // All nine values are read and both choices checked before the first is assigned, so a refused
  // load leaves these fields as they were. The reads must keep the order of the store above.
  BYTE spda = 0, mode = 0;
  double adjustment = 0.0, rate = 0.0, lump = 0.0, wi = 0.0, wd = 0.0, wc = 0.0, wu = 0.0;
  ar >> spda >> adjustment >> mode >> rate >> lump >> wi >> wd >> wc >> wu;
  if (spda > 1)
    throw CRecordFormatException("The concept file holds " + std::to_string(spda) +
                                 " for the SPDA funding choice; only 0 or 1 is allowed.");
  if (mode > 2)
    throw CRecordFormatException("The concept file holds " + std::to_string(mode) +
                                 " for the lump-sum mode; only 0, 1 or 2 is allowed.");
  m_bSpdaFunding = spda;
  m_dRateAdjustment = adjustment;
  m_nLumpSumMode = mode;
  m_dFundingRate = rate;
  m_mLumpSum.SetValue(lump);
  m_dInterestWeight = wi;
  m_dDividendWeight = wd;
  m_dCapitalGainsWeight = wc;
  m_dDeferredGainsWeight = wu;
}

void EP_II_Record::DescribeFields(RecordFieldList& fields) {
  CConceptRecord::DescribeFields(fields);
  fields.push_back(RecordField::Of("SPDA funding", &m_bSpdaFunding));
  fields.push_back(RecordField::Of("rate adjustment", &m_dRateAdjustment));
  fields.push_back(RecordField::Of("lump-sum mode", &m_nLumpSumMode));
  fields.push_back(RecordField::Of("funding rate", &m_dFundingRate));
  fields.push_back(RecordField::Of("lump sum", &m_mLumpSum));
  fields.push_back(RecordField::Of("interest weight", &m_dInterestWeight));
  fields.push_back(RecordField::Of("dividend weight", &m_dDividendWeight));
  fields.push_back(RecordField::Of("capital-gains weight", &m_dCapitalGainsWeight));
  fields.push_back(RecordField::Of("deferred-gains weight", &m_dDeferredGainsWeight));
}

// ---------------------------------------------------------------------------------------
// The view.

namespace {
// The binder numbers are the control ids less 1200: the funding rate is control 1215 and binder
// 15. Validation switches on the ids, while binding, focus and refresh use these numbers.
enum : int {
  kSpda = 12, kAdjustment = 13, kMode = 14, kRate = 15, kLumpSum = 16,
  kInterest = 17, kDividend = 18, kCapitalGains = 19, kDeferred = 20
};
constexpr double kModeTest = 0.000001;

// Pairs of a control id and its help id, closed by a pair of zeros. A new control needs its pair
// ahead of that end mark.
const DWORD kHelpIds[] = {1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148, 1205, 152149,
                          1206, 152150, 1207, 152151, 1208, 152152, 1209, 152153, 1210, 152154, 1211, 152155,
                          1212, 151585, 1213, 151568, 1214, 151586, 1215, 151587, 1216, 151588, 1217, 151569,
                          1218, 151570, 1219, 151571, 1220, 151571, 1221, 151577, 0,    0};

UI_OUTPUTGROUP* Group(CConceptDoc* doc, int g) {
  return doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(g) : nullptr;
}
CL_VALUES* Column(CConceptDoc* doc, int group, int column) {
  const UI_OUTPUTGROUP* g = Group(doc, group);
  return g != nullptr ? g->GetColumn(column) : nullptr;
}
double Get(CConceptDoc* doc, int group, int column, int year) {
  const CL_VALUES* c = Column(doc, group, column);
  return c != nullptr ? c->GetAt(year) : 0.0;
}
// Only the group's own columns take results: a column the layout shares is the case's.
void Put(CConceptDoc* doc, int group, int column, int year, double value) {
  UI_OUTPUTGROUP* g = Group(doc, group);
  if (g != nullptr && g->OwnsColumn(column)) g->GetColumn(column)->SetAt(year, value);
}
double CaseValue(int column, int year) {
  return g_pBridgeInfo != nullptr ? g_pBridgeInfo->GetScheduleValue(column, year) : 0.0;
}
const CReportLayout* LayoutOf(CConceptDoc* doc) {
  return doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
}
}  // namespace

EP_II_View::EP_II_View() : CConceptView(kDialog, "IDD_EP_II", "IDI_EP_II", &EP_II_View::Validation, FALSE) {
  m_bExemptWarning = TRUE;
  SetHelpIds(kHelpIds);
}

int EP_II_View::PolicyTable() const {
  const EP_II_Record* r = GetRecord();
  return r != nullptr && r->m_bSpdaFunding ? kSpdaTable : kAnnuityTable;
}

// ---------------------------------------------------------------------------------------
// The money side.

double EP_II_View::PremiumsPresentValue() const {
  const EP_II_Record* r = GetRecord();
  if (r == nullptr) return 0.0;
  // The first year's premium is the one valued. The two fundings go to different annuity helpers,
  // and GetPremium makes the same split for the reverse direction, from lump sum to premium, so
  // the two methods must be changed together.
  const double P0 = CaseValue(0, 0);
  return r->m_bSpdaFunding ? AnnuityPresentValue(P0, r->m_dFundingRate, r->m_dTaxRate)
                           : AnnuityAdjusted(P0, r->m_dFundingRate, r->m_dTaxRate);
}

double EP_II_View::GetPremium() const {
  const EP_II_Record* r = GetRecord();
  if (r == nullptr || !(r->m_dFundingRate > 0.0) || !(r->m_mLumpSum.GetValue() > 0.0)) return 0.0;
  const double L = r->m_mLumpSum.GetValue();
  return r->m_bSpdaFunding ? AnnuityPayment(L, r->m_dFundingRate, r->m_dTaxRate)
                           : AnnuityRounded(L, r->m_dFundingRate, r->m_dTaxRate);
}

// The value, at the start of year s, of the payments for years s to N - 1. When the premium years
// are over, or there are none, the test on s returns 0 before the division by N is reached.
std::int64_t EP_II_View::AnnuityValue(int s, double rate) const {
  const EP_II_Record* r = GetRecord();
  const int N = g_pBridgeInfo != nullptr ? std::min<int>(g_pBridgeInfo->m_nPremiumYears, CL_VALUES::kYears) : 0;
  if (r == nullptr || s >= N) return 0;
  const double c = r->m_mLumpSum.GetValue() / N;
  const double t = r->m_dTaxRate;
  std::int64_t sum = 0;
  for (int y = s; y < N; ++y) {
    // The premium beyond the annuity's payment is grossed up for tax; at a tax rate of 0
    // nothing is taxed away, so there is no excess term to gross up.
    const double excess = t != 0.0 ? std::max(0.0, CaseValue(0, y) - c) / t : 0.0;
    // The payment of year s is not discounted. With s = 3 and N = 10 the loop adds seven payments,
    // discounted by 0 to 6 years.
    sum += RoundedPresentValue(c + excess, rate, y - s);
  }
  return sum;
}

CString EP_II_View::PremiumMessage() const {
  const EP_II_Record* r = GetRecord();
  return r != nullptr ? FormatPremiumMessage(IDS_PREMIUM_MESSAGE, r->m_mLumpSum, GetPremium()) : CString();
}

void EP_II_View::OnCalcPremium() { AfxMessageBox(PremiumMessage().GetString(), MB_OK | MB_ICONINFORMATION, ""); }

BOOL EP_II_View::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kCalcPremiumButton) {
    OnCalcPremium();
    return TRUE;
  }
  return CConceptView::OnCommand(wParam, lParam);
}

// ---------------------------------------------------------------------------------------
// Record and controls.

void EP_II_View::OnInitialUpdate() {
  ShowPremiumButtonCaption(kCalcPremiumButton);
  CConceptView::OnInitialUpdate();
}

void EP_II_View::BindControls(BOOL bNew) {
  CConceptView::BindControls(bNew);
  EP_II_Record* r = GetRecord();
  if (r == nullptr) return;
  auto bind = [this, bNew](int binder, UI_VALUEREF value) {
    if (UI_CONTROL* b = GetBinder(binder)) b->Layout(value, bNew);
  };
  bind(kDividend, &r->m_dDividendWeight);
  bind(kSpda, &r->m_bSpdaFunding);
  bind(kAdjustment, &r->m_dRateAdjustment);
  bind(kMode, &r->m_nLumpSumMode);
  bind(kRate, &r->m_dFundingRate);
  bind(kLumpSum, &r->m_mLumpSum);
  bind(kInterest, &r->m_dInterestWeight);
  bind(kCapitalGains, &r->m_dCapitalGainsWeight);
  bind(kDeferred, &r->m_dDeferredGainsWeight);
}

void EP_II_View::InitFromCaseData() {
  CConceptView::InitFromCaseData();
  EP_II_Record* r = GetRecord();
  if (r == nullptr || g_pBridgeInfo == nullptr) return;
  r->m_dFundingRate = g_pBridgeInfo->m_dCaseRate;
  r->m_mLumpSum.SetValue(g_pBridgeInfo->m_dCaseAmount);
  const auto nil = [](double x) { return x > -kModeTest && x < kModeTest; };
  // Mode 1, calculated, is chosen when the case lacks a rate or an amount, otherwise mode 0,
  // entered. A rate of 0.06 with an amount of 0 gives 1; with an amount of 50000 it gives 0.
  r->m_nLumpSumMode = nil(r->m_dFundingRate) || nil(r->m_mLumpSum.GetValue()) ? 1 : 0;
}

void EP_II_View::UpdateControls() {
  CConceptView::UpdateControls();
  EP_II_Record* r = GetRecord();
  if (r == nullptr) return;
  // At a rate of 0 the lump sum cannot follow the premiums, so the mode falls back to 0 and its
  // control is closed. Validating a funding rate opens it again.
  if (r->m_dFundingRate == 0.0) {
    r->m_nLumpSumMode = 0;
    if (UI_CONTROL* b = GetBinder(kMode)) {
      b->Disable();
      b->Refresh();
    }
  }
  if (r->m_nLumpSumMode == 0) return;
  UI_CONTROL* lump = GetBinder(kLumpSum);
  // The sum is derived here when the case brought no amount of its own; otherwise the one in the
  // record stays. UpdateLumpSumControl, which runs after an edit, derives it without that
  // condition.
  if (r->m_dFundingRate > 0.0 && g_pBridgeInfo != nullptr && g_pBridgeInfo->m_dCaseAmount == 0.0) {
    r->m_mLumpSum.SetValue(PremiumsPresentValue());
    if (lump != nullptr) lump->Refresh();
  }
  if (lump != nullptr) lump->Disable();
}

// Mode 0 leaves the lump sum to the user. Any other mode closes the control and, given a positive
// rate, replaces the sum with the premiums' present value; without one the last sum stays.
void EP_II_View::UpdateLumpSumControl() {
  EP_II_Record* r = GetRecord();
  UI_CONTROL* lump = GetBinder(kLumpSum);
  if (r == nullptr) return;
  if (r->m_nLumpSumMode == 0) {
    if (lump != nullptr) lump->Enable();
    return;
  }
  if (lump != nullptr) lump->Disable();
  if (r->m_dFundingRate > 0.0) {
    r->m_mLumpSum.SetValue(PremiumsPresentValue());
    if (lump != nullptr) lump->Refresh();
  }
}

int EP_II_View::Validation(HWND control, UINT id, void* value) {
  auto* view = dynamic_cast<EP_II_View*>(CWnd::FromHandlePermanent(::GetParent(control)));
  return view != nullptr ? view->Validate(id, value) : 0;
}

int EP_II_View::Validate(UINT id, void* value) {
  if (int refused = ValidateCommon(id, value)) return refused;
  return ValidateOwn(id, value);
}

// Returns 0 to accept a value and 1 to refuse it. Values that shape the lump sum are copied into
// the record before UpdateLumpSumControl runs, because that method reads the record and not the
// value being checked. The adjustment and the weights have no part in it, so they return straight
// after the range check.
int EP_II_View::ValidateOwn(UINT id, void* value) {
  if (!m_bInitialised || value == nullptr) return 0;
  EP_II_Record* r = GetRecord();
  if (r == nullptr) return 0;
  switch (id) {
    case 1213:
      // Rates are held as fractions but the messages show percent, so the limit 0.05 is passed on
      // as 5.0.
      if (!UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), -0.05, 0.05, TRUE)) {
        ShowErrorMessageF(13, {5.0, -5.0});
        return 1;
      }
      return 0;
    case 1215: {
      const BOOL inRange = UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), 0.01, 0.3, TRUE);
      if (!inRange) ShowErrorMessageF(12, {30.0, 1.0});
      // A rate, even the bound a refusal leaves, makes the lump-sum mode a choice again.
      if (UI_CONTROL* b = GetBinder(kMode)) b->Enable();
      if (!inRange) return 1;
      r->m_dFundingRate = *static_cast<double*>(value);
      break;
    }
    case 1216:
      if (!UI_DATARECORD::CheckMoneyRange(static_cast<CMoney*>(value), 1.0, 0.0, TRUE)) {
        ShowErrorMessage(11);
        return 1;
      }
      r->m_mLumpSum = *static_cast<CMoney*>(value);
      break;
    case 1217:
    case 1218:
    case 1219:
    case 1220:
      // Each weight is checked alone here. Their sum has to wait for ValidateAll, since it can be
      // off 1 while the user moves a share from one weight to another.
      if (!UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), 0.0, 1.0, TRUE)) {
        ShowErrorMessageF(13, {100.0, 0.0});
        return 1;
      }
      return 0;
    case 1207: r->m_dTaxRate = *static_cast<double*>(value); break;
    case 1212: r->m_bSpdaFunding = *static_cast<BYTE*>(value); break;
    case 1214: r->m_nLumpSumMode = *static_cast<BYTE*>(value); break;
    default: return 0;
  }
  // The tax rate, the funding, the mode, the rate and the lump sum: the lump sum that
  // follows the premiums follows them at once.
  UpdateLumpSumControl();
  return 0;
}

BOOL EP_II_View::ValidateAll(BOOL bCheckTable) {
  if (!CConceptView::ValidateAll(bCheckTable)) return FALSE;
  EP_II_Record* r = GetRecord();
  if (r == nullptr) return TRUE;
  // The first of the three fields to fail shows its message and takes the focus, and the rest of
  // the chain is passed over. The result is kept so the weights can still be checked.
  BOOL chain = TRUE;
  if (!UI_DATARECORD::CheckDoubleRange(&r->m_dRateAdjustment, -0.05, 0.05, TRUE)) {
    ShowErrorMessageF(13, {5.0, -5.0});
    FocusBinder(kAdjustment);
    chain = FALSE;
  } else if (!UI_DATARECORD::CheckDoubleRange(&r->m_dFundingRate, 0.01, 0.3, TRUE)) {
    ShowErrorMessageF(12, {30.0, 1.0});
    FocusBinder(kRate);
    chain = FALSE;
  } else if (!UI_DATARECORD::CheckMoneyRange(&r->m_mLumpSum, 1.0, 0.0, TRUE)) {
    ShowErrorMessage(11);
    FocusBinder(kLumpSum);
    chain = FALSE;
  }
  // The weights are checked whatever the chain found, in the order they are added.
  double sum = 0.0;
  sum += r->m_dInterestWeight;
  sum += r->m_dDividendWeight;
  sum += r->m_dCapitalGainsWeight;
  sum += r->m_dDeferredGainsWeight;
  // Shares such as 0.1 and 0.2 are not exact in binary, so the sum may miss 1 by a hair. Weights
  // of 0.4, 0.3, 0.2 and 0 give 0.9, which is refused with 90 percent in the message.
  if (!(sum > 0.999999 && sum < 1.000001)) {
    ShowErrorMessageF(53, {sum * 100.0});
    FocusBinder(kInterest);
    return FALSE;
  }
  return chain;
}

// ---------------------------------------------------------------------------------------
// The calculation.

void EP_II_View::ChooseTables() {
  CConceptDoc* doc = GetDocument();
  const CReportLayout* layout = LayoutOf(doc);
  if (layout == nullptr) return;
  const int used = PolicyTable();
  const int unused = used == kSpdaTable ? kAnnuityTable : kSpdaTable;
  CLayoutTable* usedTable = layout->GetTable(used);
  CLayoutTable* unusedTable = layout->GetTable(unused);
  UI_OUTPUTGROUP* usedGroup = Group(doc, used);
  UI_OUTPUTGROUP* unusedGroup = Group(doc, unused);
  if (usedTable == nullptr || unusedTable == nullptr || usedGroup == nullptr || unusedGroup == nullptr) return;
  // The flag on the unused table shows that the choice already stands, so the columns in use are
  // kept. After a change from annuity to SPDA the annuity table lacks the flag: its columns are
  // freed, it is flagged, and the SPDA group gets columns.
  if (unusedTable->TestFlag(CLayoutTable::kNoResults)) return;
  unusedGroup->FreeColumns();
  unusedGroup->SetTable(unusedTable);
  unusedTable->SetFlag(CLayoutTable::kNoResults);
  usedTable->ClearFlag(CLayoutTable::kNoResults);
  usedGroup->AllocateColumns(usedTable);
}

BOOL EP_II_View::Calculate() {
  EP_II_Record* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  if (r == nullptr || doc == nullptr || g_pBridgeInfo == nullptr || Group(doc, kInvestmentTable) == nullptr)
    return FALSE;
  // Must come before the test below and before any Put: the chosen group needs columns of its own,
  // as Put skips a column the group does not own.
  ChooseTables();
  const int F = PolicyTable();
  if (Group(doc, F) == nullptr || !Group(doc, F)->HasColumns()) return FALSE;
  const int T = kInvestmentTable;

  const double L = r->m_mLumpSum.GetValue();
  const double t = r->m_dTaxRate;
  const double ra = r->m_dFundingRate;
  const double a = r->m_dRateAdjustment;
  const double g = GetConceptViewHost().GetCapGainsIncRate();
  const double r0 = g_pBridgeInfo->m_Bands[0].m_dRate;
  const int Y = std::min<int>(g_pBridgeInfo->m_nYears, CL_VALUES::kYears);
  // B is the invested balance, E what is left in the SPDA and G the deferred gains so far. Both
  // sides start from the same lump sum, which makes them comparable.
  double B = L;
  double E = L;
  double G = 0.0;
  for (m_nYear = 0; m_nYear < Y; ++m_nYear) {
    const int i = m_nYear;
    const double P = CaseValue(0, i);
    Put(doc, F, 0, i, P);
    // The premium leaves before the year's growth, and the rest earns the rate after tax. 100000
    // less 10000 at 5 percent and a tax rate of 0.4 becomes 90000 * 1.03 = 92700. The floor keeps
    // a spent fund at 0.
    E = std::max(0.0, (E - P) * (1.0 + (1.0 - t) * ra));
    // The SPDA is spent by the last premium: nothing is left in the year before the first
    // year without one.
    if (i < Y - 1 && CaseValue(0, i + 1) == 0.0) E = 0.0;
    const double ret = BandInterest(B, 0.0, a, i);
    Put(doc, T, 0, i, ret);
    const double tax = TaxOnAmount(t, ret, r->m_dInterestWeight, r->m_dDividendWeight, r->m_dCapitalGainsWeight, FALSE);
    Put(doc, T, 1, i, tax);
    B += ret - tax;
    Put(doc, T, 2, i, B);
    G += ret * r->m_dDeferredGainsWeight;
    // This tax is not taken from B: it is worked out anew each year on all deferred gains so far
    // and comes off afterTax alone. With 1000 deferred a year, t = 0.4 and g = 0.5, it is 200 in
    // the first year and 400 in the second.
    const double deferredTax = G * t * g;
    Put(doc, T, 3, i, deferredTax);
    const double afterTax = B - deferredTax;
    Put(doc, T, 4, i, afterTax);
    // The value belongs to the end of year i. E already stands there, and the annuity is asked for
    // the payments from year i + 1 on, discounted at the first band's rate.
    const double V = r->m_bSpdaFunding ? E : static_cast<double>(AnnuityValue(i + 1, r0));
    Put(doc, F, 2, i, V);
    const double estate = CaseValue(3, i) + V;
    Put(doc, F, 3, i, estate);
    Put(doc, F, 4, i, CaseValue(2, i) + V);
    Put(doc, F, 5, i, estate - afterTax);
    // An after-tax value of nothing (or less) has no percentage: the divisor is held at $1.
    const double divisor = afterTax > 1.0 ? afterTax : 1.0;
    // How far the policy's estate exceeds the investment, in percent: 150000 against 120000 gives
    // 125 - 100 = 25.
    Put(doc, F, 6, i, estate * 100.0 / divisor - 100.0);
  }
  return TRUE;
}

void EP_II_View::DescribeResults(ConceptResultList& results) const {
  results.push_back({"premium", GetPremium(), false});
}

// ---------------------------------------------------------------------------------------
// Report and charts.

void EP_II_View::PrintAssumptions(UINT sections, double, double, double, double, double, double) {
  const EP_II_Record* r = GetRecord();
  if (r == nullptr) return;
  // The figures passed in are ignored and the record's own take their place; the two extra bits
  // join the sections asked for.
  CConceptView::PrintAssumptions(sections | 0x4u | 0x40u, r->m_dRateAdjustment, r->m_dInterestWeight,
                                 r->m_dDividendWeight, r->m_dCapitalGainsWeight, r->m_dDeferredGainsWeight, 0.0);
  if (r->m_bSpdaFunding) {
    PrintLabelPercent(3, r->m_dFundingRate);
  } else {
    // An annuity shows two rates: the first band's rate values the remaining payments in
    // Calculate, and the funding rate links the lump sum to the premium.
    PrintLabelPercent(4, g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_Bands[0].m_dRate : 0.0);
    PrintLabelPercent(2, r->m_dFundingRate);
  }
  PrintLabelMoney(0, r->m_mLumpSum.GetValue());
}

std::vector<std::string> EP_II_View::ConceptTextKeys() const {
  std::vector<std::string> keys;
  const EP_II_Record* r = GetRecord();
  const CReportLayout* layout = LayoutOf(GetDocument());
  if (r == nullptr) return keys;
  if (layout != nullptr && !layout->GetBodyParagraphKey().IsEmpty()) keys.push_back(layout->GetBodyParagraphKey().GetString());
  // Mode 2 has no control of its own: only a document that holds it prints its paragraph.
  if (r->m_nLumpSumMode == 1) keys.push_back("FF_EP_II_CALC_INV");
  else if (r->m_nLumpSumMode == 2) keys.push_back("FF_EP_II_CALC_PREM");
  keys.push_back(r->m_bSpdaFunding ? "FF_EP_II_SPDA" : "FF_EP_II_ANNUITY");
  keys.push_back("FF_GEN_FVWARNING");
  if (g_pBridgeInfo != nullptr && g_pBridgeInfo->HasSegregatedFund()) keys.push_back("FF_GEN_SEGFUND_DISCLAIMER");
  keys.push_back("FF_GEN_DISCLAIMER");
  return keys;
}

void EP_II_View::PrintConceptText() {
  CConceptDoc* doc = GetDocument();
  UI_OUTPUTDEF* output = doc != nullptr ? doc->m_pOutputDef : nullptr;
  if (output == nullptr) return;
  const std::vector<std::string> keys = ConceptTextKeys();
  for (std::size_t k = 0; k < keys.size(); ++k) output->PrintTextBlock(keys[k].c_str(), k + 1 == keys.size() ? TRUE : FALSE);
}

double EP_II_View::GetChartValue(int chart, int series) {
  CConceptDoc* doc = GetDocument();
  // Results that are out of date are never drawn.
  if (doc == nullptr || doc->m_bRecalc) return CConceptView::GetChartValue(chart, series);
  if (chart == 0) {
    // Series 1 is case column 2 plus the funding's remaining value and series 2 the estate, as
    // Calculate stored them in columns 4 and 3.
    if (series == 1) return Get(doc, PolicyTable(), 4, m_nYear);
    if (series == 2) return Get(doc, PolicyTable(), 3, m_nYear);
    return CConceptView::GetChartValue(chart, series);
  }
  if (series == 0) return CaseValue(4, m_nYear);
  return CConceptView::GetChartValue(chart, series);
}

void EP_II_View::GetChartNote(int chart, CString& note) {
  const EP_II_Record* r = GetRecord();
  const CReportLayout* layout = LayoutOf(GetDocument());
  const CLayoutColumnList* list = layout != nullptr ? layout->GetColumnList(chart) : nullptr;
  if (r == nullptr || list == nullptr) return;
  char money[40];
  r->m_mLumpSum.Format(TRUE, money, 0, FALSE, TRUE);
  // The caption is a template filled with the sum, the funding's caption and two rates in percent,
  // so a change to its placeholders has to match these four arguments. Caption 2 belongs to the
  // annuity and 3 to the SPDA.
  const std::string text = FormatCheckedMessage(
      list->GetCaption(list->GetSpareByte()),
      {std::string(money), std::string(layout->GetCaptionText(2 + (r->m_bSpdaFunding ? 1 : 0))),
       r->m_dFundingRate * 100.0, r->m_dRateAdjustment * 100.0});
  note += text.c_str();
}
