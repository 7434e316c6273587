/*
 * Compares two uses of the same company money, year by year: a taxed investment, and insurance
 * premiums paid either yearly or out of a lump sum held in an SPDA. The case data and the user's
 * fields fill one record. The field checks also keep the lump sum in step with the entries it
 * depends on. Calculate reads that record and writes one pair of tables, investment and insurance,
 * chosen by the funding. The chart methods read those tables back, so they show nothing meaningful
 * until Calculate has run. The four concrete views share all this and differ mainly in the columns
 * they use.
 */
#include "concepts/capital/CI_CAB_View.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "concepts/framework/ConceptViewHost.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/UI_DATARECORD.h"
#include "forms/stores/CLayoutColumnList.h"
#include "forms/stores/CLayoutTable.h"
#include "forms/stores/CReportLayout.h"
#include "platform/MessageBox.h"
#include "platform/win/Resources.h"
#include "resources/resource.h"

// The macros name CFormView as the parent, so an MFC IsKindOf test does not find CI_CAB_View in
// the runtime class chain. Code that needs the shared view has to use dynamic_cast, as Validation
// does.
IMPLEMENT_DYNCREATE(CI_BO_View, CFormView)
IMPLEMENT_DYNCREATE(CI_CR_View, CFormView)
IMPLEMENT_DYNCREATE(CI_ES_View, CFormView)
IMPLEMENT_DYNCREATE(CI_KP_View, CFormView)

namespace {
// Added to the corporate rate on investment income, and the refund limits on dividends.
constexpr double kInvestmentAddition = 0.0667;
constexpr double kRefundRate = 0.2667;
// A rate or amount this close to 0 counts as not given by the case.
constexpr double kNearZero = 0.000001;
// The case's segregated-fund column, added to the cost.
constexpr int kSegFundColumn = 9;

// Pairs of a control id and its help id, closed by a pair of zeros. A new control needs both
// numbers, placed before the zeros.
const DWORD kHelpIds[] = {1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148, 1205, 152149,
                          1206, 152150, 1207, 152151, 1208, 152152, 1209, 152153, 1210, 152154, 1211, 152155,
                          1212, 151568, 1213, 151575, 1214, 151842, 1215, 151843, 1216, 151844, 1217, 151845,
                          1218, 151569, 1219, 151570, 1220, 151571, 1221, 151571, 1222, 151577, 0,    0};

// Returns null when the document, the group or the column is missing. Get then reads 0 and Put
// drops the value, so the calculation can run against a layout that lacks a column.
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
// Reads a yearly schedule of the case, or 0 when no case is loaded. Column 0 is used as the
// premium throughout.
double CaseValue(int column, int year) {
  return g_pBridgeInfo != nullptr ? g_pBridgeInfo->GetScheduleValue(column, year) : 0.0;
}
}  // namespace

CI_CAB_View::CI_CAB_View(const char* iconName, const char* dialogName)
    : CConceptView(kDialog, dialogName, iconName, &CI_CAB_View::Validation, FALSE) {
  m_bExemptWarning = TRUE;
  SetHelpIds(kHelpIds);
}

double CI_CAB_View::PersonalDividendTaxRate() const {
  const CI_CAB_Record* r = GetRecord();
  return r != nullptr ? std::max(0.0, 1.25 * r->m_dTaxRate - 0.25) : 0.0;
}

// Tables 0 and 1 hold the results of yearly funding, 2 and 3 those of SPDA funding. This returns
// the investment table of the pair; the insurance table is the next one.
int CI_CAB_View::InvestmentTable() const {
  const CI_CAB_Record* r = GetRecord();
  return r != nullptr && r->m_bSpdaFunding ? 2 : 0;
}

// Column 4 is the fund before personal tax, column 6 the amount after it. A five-column table ends
// at column 4, so the comparison falls back to that one. With no layout the answer is 6.
int CI_KP_View::ComparisonColumn() const {
  CConceptDoc* doc = GetDocument();
  const CReportLayout* layout = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  const CLayoutTable* table = layout != nullptr ? layout->GetTable(InvestmentTable()) : nullptr;
  return table != nullptr && table->GetColumnCount() == 5 ? 4 : 6;
}

// ---------------------------------------------------------------------------------------
// The premium button.

double CI_CAB_View::PremiumsPresentValue() const {
  // Only the first year's premium is passed on, so a later change in the premium schedule does not
  // reach the lump sum through this call.
  const CI_CAB_Record* r = GetRecord();
  if (r == nullptr) return 0.0;
  return AnnuityPresentValue(CaseValue(0, 0), r->m_dSpdaRate, r->m_dCorporateTaxRate);
}

// Works the other way from PremiumsPresentValue, starting from the lump sum. A rate or lump sum
// that is not above 0 gives a premium of 0. The record is only read, so pressing the button
// changes no field.
double CI_CAB_View::GetPremium() const {
  const CI_CAB_Record* r = GetRecord();
  if (r == nullptr || !(r->m_dSpdaRate > 0.0) || !(r->m_mLumpSum.GetValue() > 0.0)) return 0.0;
  return AnnuityPayment(r->m_mLumpSum.GetValue(), r->m_dSpdaRate, r->m_dCorporateTaxRate);
}

CString CI_CAB_View::PremiumMessage() const {
  const CI_CAB_Record* r = GetRecord();
  return r != nullptr ? FormatPremiumMessage(IDS_PREMIUM_MESSAGE, r->m_mLumpSum, GetPremium()) : CString();
}

void CI_CAB_View::OnCalcPremium() { AfxMessageBox(PremiumMessage().GetString(), MB_OK | MB_ICONINFORMATION, ""); }

BOOL CI_CAB_View::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Only the control id in the low word is tested, whatever the notification code. Returning TRUE
  // marks the command as handled, and every other command goes on to the base class.
  if (LOWORD(wParam) == kCalcPremiumButton) {
    OnCalcPremium();
    return TRUE;
  }
  return CConceptView::OnCommand(wParam, lParam);
}

// ---------------------------------------------------------------------------------------
// Record and controls.

void CI_CAB_View::OnInitialUpdate() {
  ShowPremiumButtonCaption(kCalcPremiumButton);
  CConceptView::OnInitialUpdate();
}

void CI_CAB_View::BindControls(BOOL bNew) {
  CConceptView::BindControls(bNew);
  CI_CAB_Record* r = GetRecord();
  if (r == nullptr) return;
  auto bind = [this, bNew](int binder, UI_VALUEREF value) {
    if (UI_CONTROL* b = GetBinder(binder)) b->Layout(value, bNew);
  };
  bind(kRateAdjustment, &r->m_dRateAdjustment);
  bind(kCorporateTaxRate, &r->m_dCorporateTaxRate);
  bind(kSpdaFunding, &r->m_bSpdaFunding);
  bind(kLumpSumMode, &r->m_nLumpSumMode);
  bind(kSpdaRate, &r->m_dSpdaRate);
  bind(kLumpSum, &r->m_mLumpSum);
  bind(kInterestWeight, &r->m_dInterestWeight);
  bind(kDividendWeight, &r->m_dDividendWeight);
  bind(kCapitalGainsWeight, &r->m_dCapitalGainsWeight);
  bind(kDeferredGainsWeight, &r->m_dDeferredGainsWeight);
}

void CI_CAB_View::InitFromCaseData() {
  CConceptView::InitFromCaseData();
  CI_CAB_Record* r = GetRecord();
  if (r == nullptr || g_pBridgeInfo == nullptr) return;
  r->m_dSpdaRate = g_pBridgeInfo->m_dCaseRate;
  r->m_mLumpSum.SetValue(g_pBridgeInfo->m_dCaseAmount);
  // With a rate of 0.05 and an amount of 0 the mode becomes calculated; with 0.05 and 10,000 it
  // becomes entered. A rate of exactly 0 also gives calculated here, but UpdateControls turns that
  // into entered once SPDA funding is on.
  auto nearZero = [](double v) { return v > -kNearZero && v < kNearZero; };
  // A case that names no SPDA rate or lump sum lets the lump sum follow the premiums.
  r->m_nLumpSumMode = nearZero(r->m_dSpdaRate) || nearZero(r->m_mLumpSum.GetValue()) ? CI_CAB_Record::kLumpSumCalculated
                                                                                         : CI_CAB_Record::kLumpSumEntered;
}

void CI_CAB_View::UpdateControls() {
  CConceptView::UpdateControls();
  CI_CAB_Record* r = GetRecord();
  if (r == nullptr) return;
  auto enable = [this](int binder, bool on) {
    if (UI_CONTROL* b = GetBinder(binder)) {
      if (on) b->Enable();
      else b->Disable();
    }
  };
  auto refresh = [this](int binder) {
    if (UI_CONTROL* b = GetBinder(binder)) b->Refresh();
  };
  // Without SPDA funding the three fields are only greyed. Their values stay in the record, so
  // other code must test m_bSpdaFunding before using them.
  if (!r->m_bSpdaFunding) {
    enable(kLumpSumMode, false);
    enable(kSpdaRate, false);
    enable(kLumpSum, false);
    return;
  }
  enable(kLumpSumMode, true);
  enable(kSpdaRate, true);
  // A present value needs a rate, so at 0 the lump sum can only be typed in. This changes the
  // record as well as the control.
  if (r->m_dSpdaRate == 0.0) {
    r->m_nLumpSumMode = CI_CAB_Record::kLumpSumEntered;
    enable(kLumpSumMode, false);
    refresh(kLumpSumMode);
  }
  if (r->m_nLumpSumMode == CI_CAB_Record::kLumpSumEntered) {
    enable(kLumpSum, true);
    return;
  }
  // The present value replaces the lump sum only when the case brought no amount of its own;
  // otherwise the amount in the record is kept.
  if (r->m_dSpdaRate > 0.0 && g_pBridgeInfo != nullptr && g_pBridgeInfo->m_dCaseAmount == 0.0) {
    r->m_mLumpSum.SetValue(PremiumsPresentValue());
    refresh(kLumpSum);
  }
  enable(kLumpSum, false);
}

// The callback is static and receives only a window handle, so the view is found as the control's
// parent. If the parent is not such a view, the value is accepted.
int CI_CAB_View::Validation(HWND control, UINT id, void* value) {
  auto* view = dynamic_cast<CI_CAB_View*>(CWnd::FromHandlePermanent(::GetParent(control)));
  return view != nullptr ? view->Validate(id, value) : 0;
}

// A result of 0 accepts the value and anything else refuses it. The common rules go first, and
// their refusal ends the check.
int CI_CAB_View::Validate(UINT id, void* value) {
  if (int refused = ValidateCommon(id, value)) return refused;
  return ValidateOwn(id, value);
}

// The value being checked is still outside the record, which holds the previous one. The id fixes
// its type: BYTE for 1214 and 1215, CMoney for 1217, double for the other ids handled here. Until
// the view is initialised everything is accepted.
int CI_CAB_View::ValidateOwn(UINT id, void* value) {
  if (!m_bInitialised || value == nullptr) return 0;
  CI_CAB_Record* r = GetRecord();
  if (r == nullptr) return 0;
  auto binder = [this](int i) { return GetBinder(i); };
  auto enable = [&](int i, bool on) {
    if (UI_CONTROL* b = binder(i)) {
      if (on) b->Enable();
      else b->Disable();
    }
  };
  auto refresh = [&](int i) {
    if (UI_CONTROL* b = binder(i)) b->Refresh();
  };
  switch (id) {
    case 1212:
      if (!UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), -0.05, 0.05, TRUE)) {
        ShowErrorMessageF(13, {5.0, -5.0});
        return 1;
      }
      break;
    case 1213:
      if (!UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), 0.0, 1.0, TRUE)) {
        ShowErrorMessage(8);
        return 1;
      }
      break;
    case 1214:
      if (*static_cast<BYTE*>(value)) {
        enable(kLumpSumMode, true);
        // Switching SPDA funding on loads the case's rate and amount again, over anything typed
        // before. The rate has to be stored before the present value is taken, since
        // PremiumsPresentValue reads it from the record.
        r->m_dSpdaRate = g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_dCaseRate : 0.0;
        refresh(kSpdaRate);
        enable(kSpdaRate, true);
        r->m_mLumpSum.SetValue(g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_dCaseAmount : 0.0);
        if (r->m_nLumpSumMode != CI_CAB_Record::kLumpSumEntered) r->m_mLumpSum.SetValue(PremiumsPresentValue());
        refresh(kLumpSum);
        enable(kLumpSum, r->m_nLumpSumMode != CI_CAB_Record::kLumpSumCalculated);
      } else {
        enable(kLumpSumMode, false);
        enable(kSpdaRate, false);
        enable(kLumpSum, false);
      }
      break;
    case 1216:
      if (!UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), 0.01, 0.3, TRUE)) {
        ShowErrorMessageF(12, {30.0, 1.0});
        return 1;
      }
      // UpdateControls locks the mode while the rate is 0. An accepted rate is at least 1%, so the
      // choice can be opened again.
      enable(kLumpSumMode, true);
      break;
    case 1217:
      if (!UI_DATARECORD::CheckMoneyRange(static_cast<CMoney*>(value), 1.0, 0.0, TRUE)) {
        ShowErrorMessage(11);
        return 1;
      }
      break;
    case 1218:
    case 1219:
    case 1220:
    case 1221:
      if (!UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), 0.0, 1.0, TRUE)) {
        ShowErrorMessageF(13, {100.0, 0.0});
        return 1;
      }
      break;
    default: break;
  }
  // The lump sum follows the corporate tax rate, the mode and the SPDA rate at once: the
  // new value goes into the record first, so the present value is taken on it.
  if (r->m_bSpdaFunding && (id == 1213 || id == 1215 || id == 1216 || id == 1217)) {
    // Refused values have already returned, so a rate or amount outside its range is not stored
    // here.
    switch (id) {
      case 1213: r->m_dCorporateTaxRate = *static_cast<double*>(value); break;
      case 1215: r->m_nLumpSumMode = *static_cast<BYTE*>(value); break;
      case 1216: r->m_dSpdaRate = *static_cast<double*>(value); break;
      case 1217: r->m_mLumpSum = *static_cast<CMoney*>(value); break;
      default: break;
    }
    // Outside the entered mode the present value overwrites the lump sum, even one just typed. If
    // the rate is not above 0, the old amount stays.
    if (r->m_nLumpSumMode != CI_CAB_Record::kLumpSumEntered) {
      enable(kLumpSum, false);
      if (r->m_dSpdaRate > 0.0) {
        r->m_mLumpSum.SetValue(PremiumsPresentValue());
        refresh(kLumpSum);
      }
    } else {
      enable(kLumpSum, true);
    }
  }
  return 0;
}

BOOL CI_CAB_View::ValidateAll(BOOL bCheckTable) {
  if (!CConceptView::ValidateAll(bCheckTable)) return FALSE;
  CI_CAB_Record* r = GetRecord();
  if (r == nullptr) return TRUE;
  BOOL chain = TRUE;
  // The chain stops at its first failure, so it shows one message and focuses one field. The SPDA
  // rate and lump sum are tested only when that funding is on, because their greyed fields may
  // hold unusable values.
  if (!UI_DATARECORD::CheckDoubleRange(&r->m_dRateAdjustment, -0.05, 0.05, TRUE)) {
    ShowErrorMessageF(13, {5.0, -5.0});
    FocusBinder(kRateAdjustment);
    chain = FALSE;
  } else if (!UI_DATARECORD::CheckDoubleRange(&r->m_dCorporateTaxRate, 0.0, 1.0, TRUE)) {
    ShowErrorMessage(8);
    FocusBinder(kCorporateTaxRate);
    chain = FALSE;
  } else if (r->m_bSpdaFunding && !UI_DATARECORD::CheckDoubleRange(&r->m_dSpdaRate, 0.01, 0.3, TRUE)) {
    ShowErrorMessageF(12, {30.0, 1.0});
    FocusBinder(kSpdaRate);
    chain = FALSE;
  } else if (r->m_bSpdaFunding && !UI_DATARECORD::CheckMoneyRange(&r->m_mLumpSum, 1.0, 0.0, TRUE)) {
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
  // The tolerance absorbs rounding in the sum of four doubles. Weights of 0.40, 0.30, 0.20 and
  // 0.05 give 0.95, and the message shows 95. This can be a second message after one from the
  // chain, and the focus then ends on the interest weight.
  if (!(sum > 0.999999 && sum < 1.000001)) {
    ShowErrorMessageF(53, {sum * 100.0});
    FocusBinder(kInterestWeight);
    return FALSE;
  }
  return chain;
}

// ---------------------------------------------------------------------------------------
// The calculation.

void CI_CAB_View::SelectFundingTables() {
  CConceptDoc* doc = GetDocument();
  UI_OUTPUTDEF* output = doc != nullptr ? doc->m_pOutputDef : nullptr;
  if (output == nullptr || output->GetGroupCount() < 4) return;
  const int used = InvestmentTable();
  // The pairs start at 0 and 2, so 2 - used is the start of the other pair: 0 gives 2 and 2 gives
  // 0.
  const int unused = 2 - used;
  CLayoutTable* first = output->GetGroup(unused)->GetTable();
  // The flag on the unused pair records that the switch has already been made. Leaving here avoids
  // allocating the used pair's columns again at each calculation.
  if (first == nullptr || first->TestFlag(CLayoutTable::kNoResults)) return;
  for (int g : {unused, unused + 1}) {
    UI_OUTPUTGROUP* group = output->GetGroup(g);
    group->FreeColumns();
    if (CLayoutTable* t = group->GetTable()) t->SetFlag(CLayoutTable::kNoResults);
  }
  for (int g : {used, used + 1}) {
    UI_OUTPUTGROUP* group = output->GetGroup(g);
    if (CLayoutTable* t = group->GetTable()) {
      t->ClearFlag(CLayoutTable::kNoResults);
      group->AllocateColumns(t);
    }
  }
}

// Returns FALSE without a record, document, output or case, or when the chosen tables have no
// columns. SelectFundingTables has to run before the columns are looked up, because it allocates
// those of the pair in use.
BOOL CI_CAB_View::Calculate() {
  CI_CAB_Record* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  if (r == nullptr || doc == nullptr || doc->m_pOutputDef == nullptr || g_pBridgeInfo == nullptr) return FALSE;
  ComputeYearlyCosts();
  SelectFundingTables();
  const BOOL spda = r->m_bSpdaFunding ? TRUE : FALSE;
  const int C = InvestmentTable();
  const int F = C + 1;
  if (Column(doc, C, 0) == nullptr || Column(doc, F, 0) == nullptr) return FALSE;
  const int k = ComparisonColumn();
  const BOOL keyPerson = IsKeyPerson();
  const int costColumn = keyPerson ? 2 : 3;
  const int gainColumn = keyPerson ? 3 : 2;
  const int investmentColumns = doc->m_pOutputDef->GetGroup(C)->GetColumnCount();
  // Only what this calculation writes is cleared; the columns shared with the case stay.
  for (int g : {C, F}) {
    const UI_OUTPUTGROUP* group = doc->m_pOutputDef->GetGroup(g);
    for (int c = 0; c < group->GetColumnCount(); ++c)
      if (group->OwnsColumn(c)) group->GetColumn(c)->Clear();
  }

  // Limits the years to what a column can hold. Years from Y on are not written below.
  const int Y = std::clamp(static_cast<int>(g_pBridgeInfo->m_nYears), 0, CL_VALUES::kYears);
  const double a = r->m_dRateAdjustment;
  const double tc = r->m_dCorporateTaxRate;
  const double L = r->m_mLumpSum.GetValue();
  const double w1 = r->m_dInterestWeight, w2 = r->m_dDividendWeight, w3 = r->m_dCapitalGainsWeight,
               w4 = r->m_dDeferredGainsWeight;
  const double g = GetConceptViewHost().GetCapGainsIncRate();
  const double d = std::max(0.0, (r->m_dTaxRate - 0.2) * 1.25);
  const BOOL segFund = g_pBridgeInfo->HasSegregatedFund();

  double B = 0.0;
  // With an SPDA the whole lump sum enters both tables in year 0 and the investment starts from
  // it. Without one, each year's premium is added inside the loop.
  if (spda) {
    B = L;
    Put(doc, C, 0, 0, L);
    Put(doc, F, 0, 0, L);
  }
  double E = L;
  // The SPDA's yearly growth factor after corporate tax: a 5% rate taxed at 40% gives 1.03.
  const double D = 1.0 + (1.0 - tc) * r->m_dSpdaRate;
  double G = 0.0;

  // The year runs in a member that CabChartValue reads too. After the loop it stands at Y, one
  // past the last year written, so it must be set again before a chart value is read.
  for (m_nYear = 0; m_nYear < Y; ++m_nYear) {
    const int i = m_nYear;
    const double P = CaseValue(0, i);
    if (spda) {
      // The premium leaves before the interest is added: 10,000 less 1,000, times 1.03, leaves
      // 9,270. A balance too small for the premium ends at 0, not below.
      E = std::max(0.0, (E - P) * D);
      // Nothing is left in the SPDA once the premiums stop.
      if (i < Y - 1 && CaseValue(0, i + 1) == 0.0) E = 0.0;
    } else {
      Put(doc, C, 0, i, P);
      Put(doc, F, 0, i, P);
      B += P;
    }
    const double C1 = (g_pBridgeInfo->GetBandRate(i) + a) * std::max(0.0, B);
    Put(doc, C, 1, i, C1);
    // The deferred gains weight is not passed, because that share is taxed through C3 instead.
    const double C2 = TaxOnAmount(tc, C1, w1, w2, w3, TRUE);
    Put(doc, C, 2, i, C2);
    G += C1 * w4;
    // The tax due if all gains deferred so far were realised this year: 2,000 of gains, half of
    // them included, at 0.4 + 0.0667 gives 466.70. G is cumulative, so C3 is taken off C4 but
    // never off B; otherwise the same gains would be taxed again each year.
    const double C3 = (tc + kInvestmentAddition) * (G * g);
    Put(doc, C, 3, i, C3);
    B += C1 - C2;
    const double C4 = B - C3;
    Put(doc, C, 4, i, C4);
    if (!keyPerson) {
      // Each refund is limited to a third of the fund. Income of 1,000 gives 266.70 on a fund of
      // 9,000, but only 200 on a fund of 600. For the two gains weights only the included part of
      // the income counts.
      const double m = std::min(C1 * kRefundRate, C4 / 3.0);
      const double h = std::min(C1 * g * kRefundRate, C4 / 3.0);
      const double C5 = m * w1 + m * w2 + h * (w3 + w4);
      Put(doc, C, 5, i, C5);
      const double C6 = C4 + C5;
      Put(doc, C, 6, i, C6);
      const double C7 = C6 * d;
      Put(doc, C, 7, i, C7);
      Put(doc, C, 8, i, C6 - C7);
    } else if (investmentColumns > 5) {
      // The key person case has no refund step, so the personal tax applies directly to C4. These
      // columns are filled only when the table has them.
      const double C5 = C4 * d;
      Put(doc, C, 5, i, C5);
      Put(doc, C, 6, i, C4 - C5);
    }

    double X = Get(doc, F, costColumn, i);
    // The addition stays in the working value: the printed cost column is unchanged, while the
    // gain and the tax below include it.
    if (segFund) X += CaseValue(kSegFundColumn, i);
    const double F1 = Get(doc, F, 1, i);
    Put(doc, F, gainColumn, i, F1 - X);
    // Personal tax falls on the cost part only: 100,000 with a cost of 20,000 and d = 0.375 leaves
    // 92,500.
    const double F4 = F1 - X * d;
    Put(doc, F, 4, i, F4);

    const double Ck = Get(doc, C, k, i);
    // The floor of 1 keeps the percentage below from dividing by zero or by a negative amount. The
    // difference still uses the real Ck.
    const double Q = Ck >= 1.0 ? Ck : 1.0;
    if (spda) {
      Put(doc, F, 5, i, E);
      // The SPDA balance counts after personal tax. With F4 = 92,500, E = 8,000 and d = 0.375, V
      // is 97,500; against an investment of 78,000 that is 19,500 more, or 25%.
      const double V = F4 + (1.0 - d) * E;
      Put(doc, F, 6, i, V - Ck);
      Put(doc, F, 7, i, V * 100.0 / Q - 100.0);
    } else {
      // With no balance column, the difference and the percentage sit one column further left than
      // in the SPDA table.
      Put(doc, F, 5, i, F4 - Ck);
      Put(doc, F, 6, i, F4 * 100.0 / Q - 100.0);
    }
  }
  return TRUE;
}

// ---------------------------------------------------------------------------------------
// Report and charts.

void CI_CAB_View::PrintAssumptions(UINT sections, double, double, double, double, double, double) {
  const CI_CAB_Record* r = GetRecord();
  if (r == nullptr) return;
  // The six amounts handed in by the caller are ignored and the record's own are passed on. The
  // caller's section bits are kept and three more are added.
  CConceptView::PrintAssumptions(sections | 0x4u | 0x10u | 0x40u, r->m_dRateAdjustment, r->m_dInterestWeight,
                                 r->m_dDividendWeight, r->m_dCapitalGainsWeight, r->m_dDeferredGainsWeight,
                                 r->m_dCorporateTaxRate);
  if (r->m_bSpdaFunding) {
    PrintLabelPercent(3, r->m_dSpdaRate);
    PrintLabelMoney(0, r->m_mLumpSum.GetValue());
  }
  PrintLabelPercent(2, r->m_dCorporateTaxRate);
}

void CI_CAB_View::PrintConceptText() {
  const CI_CAB_Record* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  UI_OUTPUTDEF* output = doc != nullptr ? doc->m_pOutputDef : nullptr;
  if (output == nullptr || r == nullptr) return;
  const CReportLayout* layout = output->GetLayout();
  if (layout != nullptr && !layout->GetBodyParagraphKey().IsEmpty())
    output->PrintTextBlock(layout->GetBodyParagraphKey().GetString(), FALSE);
  if (r->m_bSpdaFunding) {
    output->PrintTextBlock("FF_CI_CAB_SPDA", FALSE);
    if (r->m_nLumpSumMode == CI_CAB_Record::kLumpSumCalculated) output->PrintTextBlock("FF_CI_CAB_CALC_INV", FALSE);
    else if (r->m_nLumpSumMode == CI_CAB_Record::kPremiumCalculated) output->PrintTextBlock("FF_CI_CAB_CALC_PREM", FALSE);
  }
  output->PrintTextBlock("FF_GEN_FVWARNING", FALSE);
  if (g_pBridgeInfo != nullptr && !g_pBridgeInfo->TestFlag(CBridgeCaseData::kNCPI | CBridgeCaseData::kACB))
    output->PrintTextBlock("FF_GEN_ACB_DISCLAIMER", FALSE);
  if (g_pBridgeInfo != nullptr && g_pBridgeInfo->HasSegregatedFund()) {
    output->PrintTextBlock("FF_GEN_SEGFUND_DISCLAIMER", FALSE);
    output->PrintTextBlock("FF_CI_CD_SEGFUND_DISCLAIMER", FALSE);
  }
  output->PrintTextBlock("FF_GEN_DISCLAIMER", TRUE);
}

double CI_CAB_View::CabChartValue(int series, int column) const {
  CConceptDoc* doc = GetDocument();
  const CI_CAB_Record* r = GetRecord();
  if (series == 0) return Get(doc, InvestmentTable(), column, m_nYear);
  // In table 3 column 5 is the SPDA balance and belongs to the policy's value. In table 1 the same
  // column is the difference from the investment, so it must not be added there.
  if (r != nullptr && r->m_bSpdaFunding) return Get(doc, 3, 4, m_nYear) + Get(doc, 3, 5, m_nYear);
  return Get(doc, 1, 4, m_nYear);
}

// The chart number is ignored and the series alone chooses the line. Column 8 is the investment
// after refund and personal tax. The key person view reads column 4, which is written whatever the
// table's width.
double CI_BO_View::GetChartValue(int, int series) { return CabChartValue(series, 8); }
double CI_CR_View::GetChartValue(int, int series) { return CabChartValue(series, 8); }
double CI_ES_View::GetChartValue(int, int series) { return CabChartValue(series, 8); }
double CI_KP_View::GetChartValue(int, int series) { return CabChartValue(series, 4); }

void CI_CAB_View::GetChartNote(int chart, CString& note) {
  const CI_CAB_Record* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  const CReportLayout* layout = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  const CLayoutColumnList* list = layout != nullptr ? layout->GetColumnList(chart) : nullptr;
  if (r == nullptr || list == nullptr) return;
  // The chart definition names two note texts: its spare byte the SPDA note, its fourth
  // chart byte the note of yearly funding.
  std::string text;
  // The arguments follow the order in which the text uses them: the SPDA note takes the lump sum,
  // then the rate adjustment as a percentage, so 0.01 becomes 1. The yearly note takes the
  // percentage alone.
  if (r->m_bSpdaFunding) {
    char money[40];
    r->m_mLumpSum.Format(TRUE, money, 0, FALSE, TRUE);
    text = FormatCheckedMessage(list->GetCaption(list->GetSpareByte()), {std::string(money), r->m_dRateAdjustment * 100.0});
  } else {
    text = FormatCheckedMessage(list->GetCaption(list->GetChartByte(3)), {r->m_dRateAdjustment * 100.0});
  }
  // The text is appended, so whatever the caller already put in the note is kept.
  note += text.c_str();
}
