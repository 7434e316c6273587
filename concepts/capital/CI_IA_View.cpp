/*
 * Compares an amount invested by a corporation with an annuity whose payments also carry a life
 * insurance premium. Input passes through the binders into a CI_IA_Record, whose table gives two
 * figures for each year; Validate checks one field as it is entered and ValidateAll the whole
 * record. Calculate brings the table up to date, runs ComputeSummary for the first-year investment
 * figures and then fills three output groups: the annuity's yearly cash flow, the payout of the
 * investment and the payout of the policy. The report, charts and ledger callbacks read the m_d
 * summary members and m_nYears that Calculate leaves behind, so they need a completed calculation.
 */
#include "concepts/capital/CI_IA_View.h"

#include <algorithm>
#include <cstdio>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "concepts/framework/CIllustrationWriter.h"
#include "concepts/framework/ConceptViewHost.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/UI_DATARECORD.h"
#include "forms/stores/AppDirectories.h"
#include "forms/stores/CLayoutColumnList.h"
#include "forms/stores/CReportLayout.h"
#include "forms/stores/CTableFile.h"
#include "forms/values/CL_VALUES.h"
#include "platform/CException.h"
#include "platform/MessageBox.h"

IMPLEMENT_DYNCREATE(CI_IA_View, CFormView)

namespace {
// Binders of the own fields (binder i serves control 1200 + i).
enum : int {
  kAnnuityRate = 12, kPayment = 13, kCorporateRate = 14, kCapitalRate = 15, kCalculate = 16, kValuationRate = 17,
  kPremium = 18, kInterestWeight = 19, kDividendWeight = 20, kGainsWeight = 21
};
enum : int { kCommonProduct = 0, kCommonClient = 1, kCommonAgent = 5, kCommonLastAge = 8 };
constexpr int kAcbColumn = 5, kNcpiColumn = 6;

const DWORD kHelpIds[] = {1212, 151574, 1213, 151875, 1214, 151575, 1215, 151877, 1216, 151878,
                          1217, 151873, 1218, 151874, 1219, 151569, 1220, 151570, 1221, 151571, 0, 0};

// Marks a ratio whose divisor is 0. It compares unequal even to itself, so test for it with
// std::isnan, not with ==.
const double kNoFigure = std::numeric_limits<double>::quiet_NaN();

CL_VALUES* ResultColumn(CConceptDoc* doc, int group, int column) {
  const UI_OUTPUTGROUP* g = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(group) : nullptr;
  return g != nullptr ? g->GetColumn(column) : nullptr;
}
void Put(CConceptDoc* doc, int group, int column, int year, double value) {
  if (CL_VALUES* c = ResultColumn(doc, group, column)) c->SetAt(year, value);
}
// Columns a group does not own are left alone. Clearing the others matters because Calculate
// writes only the years of the current span, and a shorter run would otherwise leave old figures
// below it.
void ClearOwnColumns(CConceptDoc* doc, int groups) {
  for (int k = 0; k < groups; ++k)
    if (const UI_OUTPUTGROUP* g = doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(k) : nullptr)
      for (int c = 0; c < g->GetColumnCount(); ++c)
        if (g->OwnsColumn(c)) g->GetColumn(c)->Clear();
}
bool IsT100() { return g_pBridgeInfo != nullptr && g_pBridgeInfo->m_nProductType == 1; }
}  // namespace

CI_IA_View::CI_IA_View() : CConceptView(kDialog, "IDD_CI_IA", "IDI_CI_IA", &CI_IA_View::Validation, TRUE) {
  m_bExemptWarning = FALSE;
  SetHelpIds(kHelpIds);
  // The table hangs on the shared case, so it is loaded only when no earlier view has done so, and
  // the pointer stays there after this view is gone.
  if (g_pBridgeInfo != nullptr && g_pBridgeInfo->m_pNcpiTable == nullptr) {
    try {
      g_pBridgeInfo->m_pNcpiTable = new CTableFile(AppDirectories::ProgramSpec(), "NCPI", CInternalBridgeInfo::kNcpiColumns);
    } catch (const CException&) {
      // The yearly costs then stay as the case has them.
    }
  }
}

void CI_IA_View::EnableBinder(int binder, bool on) {
  if (UI_CONTROL* b = GetBinder(binder)) {
    if (on) b->Enable();
    else b->Disable();
  }
}

// ---------------------------------------------------------------------------------------
// Record and controls.

void CI_IA_View::BindControls(BOOL bNew) {
  CConceptView::BindControls(bNew);
  CI_IA_Record* r = GetRecord();
  if (r == nullptr) return;
  // Entry k is laid out on binder kCommonFields + k, so this array has to keep the order of the
  // binder enum above; swapping two entries would tie a control to the wrong field.
  const UI_VALUEREF own[] = {&r->m_dAnnuityRate,     &r->m_mYearlyPayment,  &r->m_dCorporateTaxRate, &r->m_dCapitalRate,
                             &r->m_bCalculateTable,  &r->m_dValuationRate,  &r->m_mInsurancePremium, &r->m_dInterestWeight,
                             &r->m_dDividendWeight,  &r->m_dCapitalGainsWeight};
  for (int k = 0; k < 10; ++k)
    if (UI_CONTROL* binder = GetBinder(kCommonFields + k)) binder->Layout(own[k], bNew);
}

void CI_IA_View::UpdateControls() {
  CConceptView::UpdateControls();
  CI_IA_Record* r = GetRecord();
  if (r == nullptr) return;
  EnableBinder(kValuationRate, r->m_bCalculateTable != 0);
  // A premium of 0 is taken as not yet entered and is filled with the case's first-year premium.
  // Any other value is kept, even when the case changes later.
  if (r->m_mInsurancePremium.GetValue() == 0.0 && g_pBridgeInfo != nullptr) {
    r->m_mInsurancePremium.SetValue(g_pBridgeInfo->GetScheduleValue(0, 0));
    if (UI_CONTROL* binder = GetBinder(kPremium)) binder->Refresh();
  }
  // A T100 case locks common fields 2, 3, 4 and 6; product, agent and, for a nonzero policy type,
  // client are locked as well unless the host runs hidden. IsT100 is true only with a case
  // present, so the pointer needs no test here. Other cases unlock fields 0 to 6 again, which
  // matters when the product type has changed.
  if (IsT100()) {
    if (!GetConceptViewHost().IsHiddenMode()) {
      EnableBinder(kCommonProduct, false);
      EnableBinder(kCommonAgent, false);
      if (g_pBridgeInfo->m_nPolicyType != 0) EnableBinder(kCommonClient, false);
    }
    for (int i : {2, 3, 4, 6}) EnableBinder(i, false);
  } else {
    for (int i = 0; i <= 6; ++i) EnableBinder(i, true);
    m_bGeneralDisclaimers = FALSE;
  }
}

int CI_IA_View::Validation(HWND control, UINT id, void* value) {
  // The control's parent window leads to the view. FromHandlePermanent makes no temporary object,
  // and a parent that is not this view type accepts the value by answering 0.
  auto* view = dynamic_cast<CI_IA_View*>(CWnd::FromHandlePermanent(::GetParent(control)));
  return view != nullptr ? view->Validate(id, value) : 0;
}

int CI_IA_View::Validate(UINT id, void* value) {
  // A nonzero answer means refused and stops here, so the user gets one message and ValidateOwn
  // sees only values the common checks accepted.
  if (int refused = ValidateCommon(id, value)) return refused;
  return ValidateOwn(id, value);
}

// The type behind value depends on the control: short for the last age, BYTE for the flag, CMoney
// for amounts and double for rates. It holds the new entry while the record still has the old one.
// Until the view is initialised everything passes.
int CI_IA_View::ValidateOwn(UINT id, void* value) {
  if (!m_bInitialised || value == nullptr) return 0;
  CI_IA_Record* r = GetRecord();
  if (r == nullptr) return 0;
  const int rows = r->m_table.GetRowCount();
  switch (id) {
    case 1208: {
      auto* last = static_cast<short*>(value);
      // With age 40 and 20 rows, a last age of 65 asks for 25 years; it is refused and the entry
      // is rewritten through the pointer to 60. A span one year longer than the table still passes
      // here, and Calculate later limits the ledger to the rows. With no rows at all there is
      // nothing to cut to, so the table tab is opened instead.
      if (rows + 1 < *last - static_cast<int>(r->m_nAge)) {
        if (rows == 0) {
          ShowErrorMessage(30);
          OnCommand(kViewTableCommand, 0);
        } else {
          *last = static_cast<short>(r->m_nAge + rows);
          ShowErrorMessage(32);
        }
        return 1;
      }
      return 0;
    }
    case 1212:
      // Rates are held as fractions while the message takes percentages, the upper limit first.
      // Both have to change together.
      if (!UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), 0.01, 0.3, TRUE)) {
        ShowErrorMessageF(13, {30.0, 1.0});
        return 1;
      }
      return 0;
    case 1213:
      if (!UI_DATARECORD::CheckMoneyRange(static_cast<CMoney*>(value), 1.0, 0.0, TRUE)) {
        ShowErrorMessage(27);
        return 1;
      }
      break;
    case 1214:
      if (!UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), 0.0, 1.0, TRUE)) {
        ShowErrorMessage(8);
        return 1;
      }
      return 0;
    case 1215:
      if (!UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), 0.0, 0.03, TRUE)) {
        ShowErrorMessage(9);
        return 1;
      }
      return 0;
    case 1216:
      break;
    case 1217:
      if (!UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), 0.0, 0.3, TRUE)) {
        ShowViewErrorMessageF(12, {30.0, 0.0});
        return 1;
      }
      break;
    case 1218:
      if (!UI_DATARECORD::CheckMoneyRange(static_cast<CMoney*>(value), 1.0, 0.0, TRUE)) {
        ShowErrorMessage(27);
        return 1;
      }
      return 0;
    case 1219:
    case 1220:
    case 1221:
      if (!UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), 0.0, 1.0, TRUE)) {
        ShowErrorMessageF(13, {100.0, 0.0});
        return 1;
      }
      return 0;
    default:
      return 0;
  }

  // 1213, 1216 and 1217: the table follows the payment, the flag and the valuation rate. The
  // value just entered is not in the record yet, so the table is rebuilt from it.
  double payment = r->m_mYearlyPayment.GetValue();
  double rate = r->m_dValuationRate;
  BYTE calculate = r->m_bCalculateTable;
  if (id == 1213) payment = static_cast<CMoney*>(value)->GetValue();
  if (id == 1216) calculate = *static_cast<BYTE*>(value) != 0 ? 1 : 0;
  if (id == 1217) rate = *static_cast<double*>(value);
  if (calculate) {
    EnableBinder(kValuationRate, true);
    // A valuation rate of 0 leaves the rows as they are.
    if (rate > 0.0) r->m_table.RecalculateWith(payment, rate, TRUE);
  } else {
    EnableBinder(kValuationRate, false);
  }
  if (id == 1216) {
    // Only the flag is stored here, ahead of Recalculate and the restyling of the column. A new
    // payment or valuation rate is handed to RecalculateWith and not written to the record by this
    // method.
    r->m_bCalculateTable = calculate;
    if (calculate) r->m_table.Recalculate();
    if (IConceptFrame* frame = GetFrame()) frame->RestyleTableColumn(0, 1);
  }
  return 0;
}

BOOL CI_IA_View::ValidateAll(BOOL bCheckTable) {
  // The checks run in a fixed order and stop at the first failure, which shows its message and
  // moves the focus to the field concerned. The record is read directly, so this also covers
  // values that did not come through a control.
  if (!CConceptView::ValidateAll(bCheckTable)) return FALSE;
  CI_IA_Record* r = GetRecord();
  if (r == nullptr) return TRUE;
  const int rows = r->m_table.GetRowCount();
  // 1. A span longer than the table is cut to the table.
  if (rows > 0 && rows + 1 < static_cast<int>(r->m_nLastAge) - static_cast<int>(r->m_nAge)) {
    // The last age is corrected but the check still fails, so the user sees the changed value
    // before going on; the next attempt gets past this step. An empty table skips it and is left
    // to the bCheckTable test below.
    r->m_nLastAge = static_cast<WORD>(r->m_nAge + rows);
    ShowErrorMessage(32);
    FocusBinder(kCommonLastAge);
    return FALSE;
  }
  // 2.
  if (!UI_DATARECORD::CheckDoubleRange(&r->m_dAnnuityRate, 0.01, 0.3, FALSE)) {
    ShowErrorMessageF(13, {30.0, 1.0});
    FocusBinder(kAnnuityRate);
    return FALSE;
  }
  if (!UI_DATARECORD::CheckMoneyRange(&r->m_mYearlyPayment, 1.0, 0.0, FALSE)) {
    ShowErrorMessage(27);
    FocusBinder(kPayment);
    return FALSE;
  }
  if (!UI_DATARECORD::CheckMoneyRange(&r->m_mInsurancePremium, 1.0, 0.0, FALSE)) {
    ShowErrorMessage(27);
    FocusBinder(kPremium);
    return FALSE;
  }
  if (!UI_DATARECORD::CheckDoubleRange(&r->m_dValuationRate, 0.0, 0.3, FALSE)) {
    ShowErrorMessageF(12, {30.0, 0.0});
    FocusBinder(kValuationRate);
    return FALSE;
  }
  if (!UI_DATARECORD::CheckDoubleRange(&r->m_dCorporateTaxRate, 0.0, 1.0, FALSE)) {
    ShowErrorMessage(8);
    FocusBinder(kCorporateRate);
    return FALSE;
  }
  // The full check allows the whole range; the field's own check stops at 3 percent.
  if (!UI_DATARECORD::CheckDoubleRange(&r->m_dCapitalRate, 0.0, 1.0, FALSE)) {
    ShowErrorMessage(9);
    FocusBinder(kCapitalRate);
    return FALSE;
  }
  if (bCheckTable && rows == 0) {
    ShowErrorMessage(30);
    if (IConceptFrame* frame = GetFrame()) frame->SendCommand(kFirstTableTabCommand);
    return FALSE;
  }
  // 3.
  const double sum = r->m_dInterestWeight + r->m_dDividendWeight + r->m_dCapitalGainsWeight;
  // The weights are binary fractions and may miss 1 by a rounding error, hence the narrow band
  // instead of an equality test. Weights of 0.3 each sum to 0.9 and are refused with 90 in the
  // message. The negated form refuses a sum that is not a number as well.
  if (!(sum > 0.999999 && sum < 1.000001)) {
    ShowErrorMessageF(53, {sum * 100.0});
    FocusBinder(kInterestWeight);
    return FALSE;
  }
  return TRUE;
}

BOOL CI_IA_View::IsDataTableEmpty() {
  const CI_IA_Record* r = GetRecord();
  return r == nullptr || r->m_table.GetRowCount() == 0 ? TRUE : FALSE;
}

BOOL CI_IA_View::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kViewTableCommand) {
    OnViewTable();
    return TRUE;
  }
  return CConceptView::OnCommand(wParam, lParam);
}

void CI_IA_View::OnViewTable() {
  CI_IA_Record* r = GetRecord();
  // Brings the calculated column in line with the record before it is shown. Without the flag or a
  // positive rate the rows appear as they were entered.
  if (r != nullptr && r->m_bCalculateTable && r->m_dValuationRate > 0.0) r->m_table.Recalculate();
  if (IConceptFrame* frame = GetFrame()) frame->ShowTab(kTableTab);
}

// ---------------------------------------------------------------------------------------
// The calculation.

void CI_IA_View::ComputeSummary() {
  const CI_IA_Record* r = GetRecord();
  if (r == nullptr) return;
  const double A = r->m_mAmount.GetValue();
  const double tc = r->m_dCorporateTaxRate;
  const double g = GetConceptViewHost().GetCapGainsIncRate();
  const double wI = r->m_dInterestWeight, wD = r->m_dDividendWeight, wC = r->m_dCapitalGainsWeight;
  // First-year figures of the invested amount. With 100,000 at 0.06 and a capital rate of 0.01,
  // the income is 6,000, the capital part 1,000 and the taxable rest 5,000. If all of it is
  // dividends, the tax is 5,000 * 0.3333 = 1,666.50 and 3,333.50 remains after both deductions.
  m_dIncome = A * r->m_dAnnuityRate;
  m_dCapitalPart = A * r->m_dCapitalRate;
  const double o = m_dIncome - m_dCapitalPart;
  m_dTax = (tc + kSurtax) * o * wC * g + o * wD * 0.3333 + (tc + kSurtax) * o * wI;
  m_dAfterTaxIncome = m_dIncome - m_dCapitalPart - m_dTax;
  const double u = o * kRefundRate;
  // The refund may not exceed a third of the after-tax income. Interest and dividends share this
  // limit on the full taxable rest, while gains get their own below, because only the included
  // part g of a gain builds up refundable tax.
  const double m = std::min(u, m_dAfterTaxIncome / 3.0);
  const double h = std::min(m_dAfterTaxIncome / 3.0, o * g * kRefundRate);
  m_dRefund = h * wC + m * wD + m * wI;
  m_dTotal = m_dAfterTaxIncome + m_dRefund;
}

// Scales the annuity rate by the total over the after-tax income: 0.06 with 4,000 over 3,000 gives
// 8, as a percentage. It reads members set by ComputeSummary. With no after-tax income it answers
// FALSE, leaves value untouched, and the report prints a blank.
BOOL CI_IA_View::AverageTaxRate(double& value) const {
  const CI_IA_Record* r = GetRecord();
  if (r == nullptr || m_dAfterTaxIncome == 0.0) return FALSE;
  value = r->m_dAnnuityRate * 100.0 * m_dTotal / m_dAfterTaxIncome;
  return TRUE;
}

BOOL CI_IA_View::Calculate() {
  CI_IA_Record* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  if (r == nullptr || doc == nullptr || g_pBridgeInfo == nullptr) return FALSE;
  const int rows = r->m_table.GetRowCount();
  if (rows == 0) {
    ShowErrorMessage(30);
    return FALSE;
  }
  // Calculated annuity values without the factors would be whatever the column last held.
  if (r->m_bCalculateTable && !r->m_table.m_factors.loaded) {
    AfxMessageBox(kCommuteMissingMessage, MB_OK);
    return FALSE;
  }
  // The annuity values follow the record as it is now, not as it was when the table was
  // last rebuilt (an age changed since, a table file opened, a run without a form).
  if (r->m_bCalculateTable && r->m_dValuationRate > 0.0) r->m_table.Recalculate();
  ClearOwnColumns(doc, 3);
  const double A = r->m_mAmount.GetValue();
  const double t = r->m_dTaxRate;
  const double tc = r->m_dCorporateTaxRate;
  const double k = r->m_dCapitalRate;
  const double g = GetConceptViewHost().GetCapGainsIncRate();
  const double wI = r->m_dInterestWeight, wD = r->m_dDividendWeight, wC = r->m_dCapitalGainsWeight;
  // The personal tax rate on dividends paid out. A personal rate of 0.46 gives 0.26 * 1.25 =
  // 0.325; rates of 0.2 or less give 0, and a rate of 1 gives 1.
  const double d = std::max(0.0, (t - 0.2) * 1.25);

  // 1.
  ComputeSummary();
  const double o = m_dIncome - m_dCapitalPart;
  const double u = o * kRefundRate;

  // 2. On a case that is not T100 the yearly costs are forced from the premium; the case's
  // own columns are shared with every other document and the saved file, so they are put
  // back once this calculation has its copy.
  std::array<double, CL_VALUES::kYears> ncpi{}, acb{};
  if (!IsT100()) {
    std::array<double, CL_VALUES::kYears> keptNcpi{}, keptAcb{};
    for (int y = 0; y < CL_VALUES::kYears; ++y) {
      keptNcpi[y] = g_pBridgeInfo->GetScheduleValue(kNcpiColumn, y);
      keptAcb[y] = g_pBridgeInfo->GetScheduleValue(kAcbColumn, y);
    }
    // The old columns are saved before this call and restored in the loop after it, each year only
    // once its new figures have been copied. Keep that order, and do not add an early return in
    // between, or the forced values would remain in the shared case.
    ComputeYearlyCostsFor(r->m_mInsurancePremium.GetValue(), TRUE);
    for (int y = 0; y < CL_VALUES::kYears; ++y) {
      ncpi[y] = g_pBridgeInfo->GetScheduleValue(kNcpiColumn, y);
      acb[y] = g_pBridgeInfo->GetScheduleValue(kAcbColumn, y);
      g_pBridgeInfo->SetScheduleValue(kNcpiColumn, y, keptNcpi[y]);
      g_pBridgeInfo->SetScheduleValue(kAcbColumn, y, keptAcb[y]);
    }
  } else {
    // A T100 case is computed without forcing, and its schedule is not put back afterwards; the
    // arrays are plain copies for the loop below.
    ComputeYearlyCostsFor(r->m_mInsurancePremium.GetValue(), FALSE);
    for (int y = 0; y < CL_VALUES::kYears; ++y) {
      ncpi[y] = g_pBridgeInfo->GetScheduleValue(kNcpiColumn, y);
      acb[y] = g_pBridgeInfo->GetScheduleValue(kAcbColumn, y);
    }
  }

  // 3.
  const double N1 = m_dAfterTaxIncome;
  // The yearly change in the investment's refundable tax balance: the tax added less a third of
  // the after-tax income, weighted by kind of income. It is the same for every year and may be
  // negative; the loop then holds the balance at 0.
  const double X = (o * g * kRefundRate - N1 / 3.0) * wC + (u - N1 / 3.0) * wD + (u - N1 / 3.0) * wI;

  // 4. The ledger covers the years of the table.
  const int Y = std::clamp(std::min(rows, static_cast<int>(r->m_nLastAge) - static_cast<int>(r->m_nAge)), 0,
                           CL_VALUES::kYears);
  // The record follows the ledger actually produced. With age 40, 20 rows and a last age of 65, Y
  // is min(20, 25) = 20 and the last age becomes 60. The ledger and chart callbacks take their
  // limit from m_nYears.
  r->m_nLastAge = static_cast<WORD>(r->m_nAge + Y);
  m_nYears = Y;

  // 5.
  const double payment = r->m_mYearlyPayment.GetValue();
  const double premium = r->m_mInsurancePremium.GetValue();
  const double tcs = tc + kSurtax;
  // F is the refundable tax balance on the annuity side, E the one on the investment side and S
  // the running sum of the net cost of pure insurance. They carry from one year to the next, so
  // the years must be computed in order from 0.
  double F = 0.0, E = 0.0, S = 0.0;
  for (m_nYear = 0; m_nYear < Y; ++m_nYear) {
    const int i = m_nYear;
    const CI_IA_TaxTableRecord::Row row = i < rows ? r->m_table.GetRow(i) : CI_IA_TaxTableRecord::Row{};
    const double c0 = payment;
    const double c1 = row.first;
    // H is the capital rate applied to the annuity value, and it is deducted before the income
    // tax. With 5,000 and 80,000 in the row, k of 0.01 and tcs of 0.5, H is 800, D is 4,200 and c2
    // is 800 + 2,100 = 2,900. A payment of 8,000 and a premium of 3,000 then leave c4 at 2,100.
    const double H = row.second * k;
    const double D = c1 - H;
    const double c2 = H + tcs * D;
    const double c3 = premium;
    const double c4 = c0 - c2 - c3;
    const double N = D * kRefundRate;
    // The refund is the smaller of the balance including this year's N and a third of the cash
    // left. With F 100, N 300 and c4 600 it is 200, and F rises to 200 for the following years.
    const double c5 = std::min(F + N, c4 / 3.0);
    // The larger of -F and the change keeps the balance from falling below 0.
    F = F + std::max(-F, N - c5);
    const double c6 = c4 + c5;
    // At a corporate rate of 0.9333 nothing is left after tax to compare with: no figure.
    const double base = (1.0 - tcs) * A;
    // The yield before tax that amount A would need to leave the same cash: capital charge k is
    // added back after tax and the sum divided by the after-tax share of A. With tcs 0.5, A
    // 100,000, k 0.01 and c6 2,500 this is (500 + 2,500) / 50,000 = 6 percent.
    const double c7 = base != 0.0 ? ((1.0 - tcs) * A * k + c6) / base * 100.0 : kNoFigure;
    Put(doc, 0, 0, i, c0);
    Put(doc, 0, 1, i, c1);
    Put(doc, 0, 2, i, c2);
    Put(doc, 0, 3, i, c3);
    Put(doc, 0, 4, i, c4);
    Put(doc, 0, 5, i, c5);
    Put(doc, 0, 6, i, c6);
    Put(doc, 0, 7, i, c7);

    // Group 1 pays the investment out in the year shown. With A 90,000, a balance of 40,000 and d
    // of 0.3, the refund is capped at 30,000 and g14 is 21,000 + 63,000 = 84,000. The refund is
    // not taken off E, because each row stands for a payout in that year alone.
    const double O = std::max(0.0, E + X);
    const double g12 = A * d;
    const double g13 = std::min(O, A / 3.0);
    E = O;
    const double g14 = g13 * (1.0 - d) + (A - g12);
    Put(doc, 1, 0, i, A);
    Put(doc, 1, 1, i, A);
    Put(doc, 1, 2, i, g12);
    Put(doc, 1, 3, i, g13);
    Put(doc, 1, 4, i, g14);

    S += ncpi[i];
    const double g23 = acb[i];
    // Group 2 pays out the same amount A from the policy. Only the part up to the ACB bears the
    // dividend tax, and the refund comes from F, capped at a third of that part. With A 90,000, an
    // ACB of 20,000, d 0.3 and F 4,000, g26 is 2,800 + 84,000 = 86,800, which is 3.33 percent
    // above a g14 of 84,000.
    const double g22 = A - g23;
    const double g24 = d * g23;
    const double g25 = std::min(F, g23 / 3.0);
    const double g26 = (1.0 - d) * g25 + (A - g24);
    // A personal rate of 1 leaves nothing of the amount in group 1 to compare with.
    const double g27 = g14 != 0.0 ? (g26 / g14 - 1.0) * 100.0 : kNoFigure;
    Put(doc, 2, 0, i, S);
    Put(doc, 2, 1, i, A);
    Put(doc, 2, 2, i, g22);
    Put(doc, 2, 3, i, g23);
    Put(doc, 2, 4, i, g24);
    Put(doc, 2, 5, i, g25);
    Put(doc, 2, 6, i, g26);
    Put(doc, 2, 7, i, g27);
  }
  return TRUE;
}

void CI_IA_View::DescribeResults(ConceptResultList& results) const {
  results.push_back({"m_nYears", static_cast<double>(m_nYears), true});
  results.push_back({"m_dIncome", m_dIncome, false});
  results.push_back({"m_dTax", m_dTax, false});
  results.push_back({"m_dCapitalPart", m_dCapitalPart, false});
  results.push_back({"m_dAfterTaxIncome", m_dAfterTaxIncome, false});
  results.push_back({"m_dRefund", m_dRefund, false});
  results.push_back({"m_dTotal", m_dTotal, false});
  const CI_IA_Record* r = GetRecord();
  if (r != nullptr && r->m_table.GetRowCount() > 0)
    results.push_back({"first annuity value", r->m_table.GetRow(0).second, false});
}

// ---------------------------------------------------------------------------------------
// Report and charts.

void CI_IA_View::PrintAssumptions(UINT sections, double, double, double, double, double, double) {
  const CI_IA_Record* r = GetRecord();
  if (r == nullptr) return;
  // The figures passed in are ignored in favour of the record's. The two masks differ only in bit
  // 0x20, which is not added for a T100 case.
  CConceptView::PrintAssumptions(sections | (IsT100() ? 0x5Cu : 0x7Cu), r->m_dAnnuityRate, r->m_dInterestWeight,
                                 r->m_dDividendWeight, r->m_dCapitalGainsWeight, 0.0, r->m_dCorporateTaxRate);
  PrintLabelMoney(1, r->m_mAmount.GetValue());
  PrintLabelMoney(2, r->m_mYearlyPayment.GetValue());
  // Without a positive valuation rate no table was calculated from it, so the line is left out.
  if (r->m_dValuationRate > 0.0) PrintLabelPercent(3, r->m_dValuationRate);
  PrintLabelPercent(4, r->m_dCorporateTaxRate);
  PrintLabelPercent(5, r->m_dCapitalRate);
}

void CI_IA_View::PrintConceptText() {
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  const CI_IA_Record* r = GetRecord();
  if (w == nullptr || doc == nullptr || doc->m_pOutputDef == nullptr || r == nullptr) return;
  UI_OUTPUTDEF& output = *doc->m_pOutputDef;
  const CReportLayout* layout = output.GetLayout();
  // A missing layout gives empty captions, so the figures still print.
  auto caption = [layout](int code) -> const char* { return layout != nullptr ? layout->GetCaptionText(code) : ""; };
  auto money = [](double amount) {
    char out[64];
    CMoney(amount).Format(TRUE, out, 0, FALSE, TRUE);
    return std::string(out);
  };
  auto line = [w](const char* label, const std::string& value) {
    // Captions and values go through "%s" because they may contain a percent sign themselves, as
    // the average rate below does.
    w->PrintLeft(0.3, "%s", label);
    w->PrintRight(5.25, ":");
    w->PrintRight(6.25, "%s", value.c_str());
    w->NewLine();
  };

  // The previous page layout is kept and restored at the end. The only early return stands before
  // this line, so the two calls stay paired.
  const int before = w->SetPageLayout(1);
  if (layout != nullptr && !layout->GetBodyParagraphKey().IsEmpty())
    output.PrintTextBlock(layout->GetBodyParagraphKey().GetString(), FALSE);
  w->NewLine();
  w->SelectFont(2);
  w->PrintLeft(0.0, "%s", caption(6));
  w->NewLine();
  w->SelectFont(3);
  line(caption(13), money(r->m_mAmount.GetValue()));
  // The order has to match caption codes 7 to 12, because the loop pairs them by position.
  const double values[] = {m_dIncome, m_dTax, m_dCapitalPart, m_dAfterTaxIncome, m_dRefund, m_dTotal};
  for (int k = 0; k < 6; ++k) line(caption(7 + k), money(values[k]));
  double average = 0.0;
  std::string figure;
  if (AverageTaxRate(average)) {
    char out[40];
    std::snprintf(out, sizeof out, "%0.2lf%%", average);
    figure = out;
  }
  line(caption(14), figure);
  w->NewLine();
  output.PrintTextBlock("FF_CI_IA_BODY2", FALSE);
  output.PrintTextBlock("FF_GEN_ACB_DISCLAIMER", FALSE);
  output.PrintTextBlock("FF_CI_IA_AVERAGE_TAX_RATE", FALSE);
  output.PrintTextBlock("FF_GEN_DISCLAIMER", TRUE);
  w->SetPageLayout(before);
}

// The answer rests on m_nYear and is the same for all tables: a run of 20 years blanks the rows
// from index 20 on.
BOOL CI_IA_View::IsLedgerRowEmpty(int) { return m_nYear >= m_nYears ? TRUE : FALSE; }

int CI_IA_View::GetChartEndYear(int mode, int chart) {
  // The end is an index, so 20 years end at 19. With no years calculated the base class decides.
  return m_nYears > 0 ? m_nYears - 1 : CConceptView::GetChartEndYear(mode, chart);
}

double CI_IA_View::GetChartValue(int chart, int series) {
  // The investment's yearly total does not depend on m_nYear, so this series is a level line.
  if (chart == 0 && series == 0) return m_dTotal;
  return CConceptView::GetChartValue(chart, series);
}

void CI_IA_View::GetChartNote(int chart, CString& note) {
  const CI_IA_Record* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  const CReportLayout* layout = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  const CLayoutColumnList* list = layout != nullptr ? layout->GetColumnList(chart) : nullptr;
  if (r == nullptr || list == nullptr) return;
  char money[40];
  r->m_mAmount.Format(TRUE, money, 0, FALSE, FALSE);
  // The caption serves as the message pattern, and its placeholders must accept the amount as text
  // followed by two percentages, in this order. The result is appended, so a note already present
  // is kept.
  const std::string text = FormatCheckedMessage(
      list->GetCaption(list->GetSpareByte()),
      {std::string(money), (r->m_dCorporateTaxRate + kSurtax) * 100.0, r->m_dAnnuityRate * 100.0});
  note += text.c_str();
}
