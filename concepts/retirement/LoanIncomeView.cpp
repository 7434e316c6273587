/*
 * Projects a retirement income borrowed against a policy beside a taxable side account paying an
 * income of its own, for a corporate and a personal variant. Form values reach the record through
 * binders, and CheckField holds the limits used both for single edits and for the whole form.
 * Calculate then fills the result columns: group 0 for the side account, group 1 for the loan and,
 * for a corporation, group 2 for the tax flows. Printing and charts read the record and the
 * depletion year it leaves behind. Many methods share m_nYear as the current zero-based year,
 * while the record's loan years count from 1.
 */
#include "concepts/retirement/LoanIncomeView.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/casedata/InsurerEdition.h"
#include "app/core/CConceptDoc.h"
#include "concepts/framework/CIllustrationWriter.h"
#include "concepts/framework/ConceptViewHost.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/UI_DATARECORD.h"
#include "forms/stores/CReportLayout.h"
#include "platform/MessageBox.h"

namespace {

// The four investment shares are fractions typed separately, so their sum may miss 1 by a rounding
// error; anything strictly between these bounds counts as a full mix.
constexpr double kShareSumLow = 0.999999;
constexpr double kShareSumHigh = 1.000001;
// The corporate mix adds this to the corporation's rate on interest and realised gains.
constexpr double kCorporateAddition = 0.0667;

std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Text longer than 511 characters is cut, not overrun, because vsnprintf gets the buffer size.
std::string Printf(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Construction.

CLoanIncomeView::CLoanIncomeView(Kind kind, UINT templateId, const char* dialogName, const char* iconName,
                                 HVALIDATEPROC validation, const DWORD* helpIds)
    : CConceptView(templateId, dialogName, iconName, validation, FALSE), m_kind(kind) {
  SetHelpIds(helpIds);
}

// Gives null when there is no record or it is of another class, so callers test the result before
// use.
CLoanIncomeRecord* CLoanIncomeView::GetLoanRecord() const { return dynamic_cast<CLoanIncomeRecord*>(GetConceptRecord()); }

// Gives null if the document, its output definition, the group or the column is absent. Calculate
// tests every column it needs once, which is why its later calls dereference the result directly.
CL_VALUES* CLoanIncomeView::Column(int group, int column) const {
  CConceptDoc* doc = GetDocument();
  UI_OUTPUTGROUP* g = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(group) : nullptr;
  return g != nullptr ? g->GetColumn(column) : nullptr;
}

// A missing caption becomes an empty string, because the result goes straight into %s arguments,
// where null is not allowed.
const char* CLoanIncomeView::Caption(int n) const {
  CConceptDoc* doc = GetDocument();
  const CReportLayout* layout = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  const char* text = layout != nullptr ? layout->GetCaptionText(n) : nullptr;
  return text != nullptr ? text : "";
}

// The smaller of the case's years and the span from current to last age. A case of 50 years with
// ages 40 and 85 gives 45, the highest loan year CheckField accepts.
int CLoanIncomeView::YearsInView() const {
  const CLoanIncomeRecord* r = GetLoanRecord();
  const int years = g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nYears : 0;
  const int span = r != nullptr ? static_cast<int>(r->m_nLastAge) - static_cast<int>(r->m_nAge) : 0;
  return std::min(years, span);
}

double CLoanIncomeView::MaxLoanRatioBound() { return GetInsurerEdition() == InsurerEdition::Ornwell ? 0.75 : 1.0; }

// ---------------------------------------------------------------------------------------
// The record and its controls.

void CLoanIncomeView::BindControls(BOOL bNew) {
  // The base binds the common fields first. The binders below then receive addresses inside the
  // record, so its members have to stay in place while the form uses them.
  CConceptView::BindControls(bNew);
  CLoanIncomeRecord* r = GetLoanRecord();
  if (r == nullptr) return;
  const std::pair<int, UI_VALUEREF> own[] = {
      {kAmountGivenBinder, &r->m_bAmountGiven}, {kRatioBinder, &r->m_dMaxLoanRatio},
      {kAmountBinder, &r->m_mYearlyAmount},     {kIndexBinder, &r->m_dIndexRate},
      {kFirstBinder, &r->m_nFirstYear},         {kLastBinder, &r->m_nLastYear},
      {kLoanSpreadBinder, &r->m_dLoanSpread},   {kAccountSpreadBinder, &r->m_dAccountSpread},
      {kInterestBinder, &r->m_dInterestShare},  {kDividendBinder, &r->m_dDividendShare},
      {kRealisedBinder, &r->m_dRealisedShare},  {kDeferredBinder, &r->m_dDeferredShare}};
  // A control the dialog does not have is skipped, and the field keeps its value.
  for (const auto& [binder, value] : own)
    if (UI_CONTROL* b = GetBinder(binder)) b->Layout(value, bNew);
  if (IsCorporate())
    if (UI_CONTROL* b = GetBinder(kCorporateTaxBinder)) b->Layout(&r->m_dCorporateTaxRate, bNew);
}

void CLoanIncomeView::InitFromCaseData() {
  CConceptView::InitFromCaseData();
  CLoanIncomeRecord* r = GetLoanRecord();
  if (r == nullptr || g_pBridgeInfo == nullptr) return;
  const int a = g_pBridgeInfo->m_nAge;
  // Proposes loan years covering ages 65 to 75. At age 40 the first year is 26 (index 25, age 65)
  // and the last is 76 - 40 = 36 (index 35, age 75).
  r->m_nFirstYear = static_cast<short>(a < 65 ? 66 - a : 0);
  r->m_nLastYear = static_cast<short>(a <= 76 ? 76 - a : 0);
}

// Keeps exactly one of the two fields open. Nothing changes unless both controls exist, so the
// form is never left with only half of the switch made.
void CLoanIncomeView::EnableAmountOrRatio(bool amountGiven) {
  UI_CONTROL* amount = GetBinder(kAmountBinder);
  UI_CONTROL* ratio = GetBinder(kRatioBinder);
  if (amount == nullptr || ratio == nullptr) return;
  if (amountGiven) {
    amount->Enable();
    ratio->Disable();
  } else {
    amount->Disable();
    ratio->Enable();
  }
}

void CLoanIncomeView::UpdateControls() {
  CConceptView::UpdateControls();
  // The form opens with the one of the two fields in use open, as the choice later keeps it.
  if (const CLoanIncomeRecord* r = GetLoanRecord()) EnableAmountOrRatio(r->m_bAmountGiven != 0);
}

// ---------------------------------------------------------------------------------------
// Validation.

int CLoanIncomeView::CheckField(UINT id, void* value) {
  // The control number decides the type behind value: short for the years, CMoney for 1223, double
  // for the rates and shares. A wrong pairing would be read as garbage, since the casts are
  // unchecked. A result of 1 means a message was already shown.
  CLoanIncomeRecord* r = GetLoanRecord();
  if (r == nullptr || value == nullptr) return 0;
  const int N = YearsInView();
  auto shortIn = [value](int lo, int hi) {
    return UI_DATARECORD::CheckShortRange(static_cast<short*>(value), static_cast<short>(lo), static_cast<short>(hi),
                                          TRUE) != FALSE;
  };
  auto doubleIn = [value](double lo, double hi) {
    return UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), lo, hi, TRUE) != FALSE;
  };
  switch (id) {
    case 1212:
      if (doubleIn(0.0, MaxLoanRatioBound())) return 0;
      ShowErrorMessage(51);
      return 1;
    case 1213:
      if (doubleIn(0.0, 0.14)) return 0;
      // Rates are held as fractions but shown as percentages, so the limit 0.14 appears in the
      // message as 14.
      ShowErrorMessageF(15, {0.0, 14.0});
      return 1;
    case 1214:
      if (shortIn(1, N)) return 0;
      ShowErrorMessageF(16, {N, 1});
      return 1;
    case 1215:
      // The lower bound is the record's current first year, so that field must be checked before
      // this one. Raising the first year alone does not recheck the last year; ValidateAll catches
      // the mismatch.
      if (shortIn(r->m_nFirstYear, N)) return 0;
      ShowErrorMessageF(17, {N, static_cast<int>(r->m_nFirstYear)});
      return 1;
    case 1216:
      if (doubleIn(0.0, 0.1)) return 0;
      ShowErrorMessageF(54, {10.0, 0.0});
      return 1;
    case 1217:
      if (doubleIn(-0.05, 0.05)) return 0;
      ShowErrorMessageF(13, {5.0, -5.0});
      return 1;
    case 1218:
    case 1219:
    case 1220:
    case 1221:
      if (doubleIn(0.0, 1.0)) return 0;
      ShowErrorMessageF(13, {100.0, 0.0});
      return 1;
    case 1223:
      if (UI_DATARECORD::CheckMoneyRange(static_cast<CMoney*>(value), 1.0, 999999.0, TRUE)) return 0;
      ShowErrorMessage(14);
      return 1;
    case 1224: {
      if (!IsCorporate()) return 0;
      // The calculation divides by 1 - t: a rate of 100 % is refused, as any above it. The
      // refused value is set just below the bound.
      double* t = static_cast<double*>(value);
      if (*t >= 1.0) {
        *t = 0.99;
        ShowErrorMessageF(8, {100.0, 1.0});
        return 1;
      }
      if (doubleIn(0.01, 1.0)) return 0;
      ShowErrorMessageF(8, {100.0, 1.0});
      return 1;
    }
    default:
      return 0;
  }
}

int CLoanIncomeView::ValidateField(UINT id, void* value) {
  // The common checks come first, and a refusal there ends the matter.
  if (int refused = ValidateCommon(id, value)) return refused;
  // Until the view is initialised, this concept's own fields are accepted unchecked, and the
  // amount/ratio switch is left to UpdateControls.
  if (!m_bInitialised) return 0;
  if (id == 1222) {
    EnableAmountOrRatio(value != nullptr && *static_cast<BYTE*>(value) != 0);
    return 0;
  }
  return CheckField(id, value);
}

int CLoanIncomeView::ValidateControl(HWND control, UINT id, void* value) {
  // The framework calls back with a bare control handle, so the view is found through the parent
  // window. If the parent is not a view of this class, the value is accepted.
  auto* view = dynamic_cast<CLoanIncomeView*>(CWnd::FromHandlePermanent(::GetParent(control)));
  return view != nullptr ? view->ValidateField(id, value) : 0;
}

// Stops at the first failure, so the user sees one message and the focus lands on the field it
// concerns.
BOOL CLoanIncomeView::ValidateAll(BOOL bCheckTable) {
  if (!CConceptView::ValidateAll(bCheckTable)) return FALSE;
  CLoanIncomeRecord* r = GetLoanRecord();
  if (r == nullptr) return TRUE;
  auto failed = [this](UINT id, void* value) {
    if (CheckField(id, value) == 0) return false;
    // Binder numbers are the control numbers less 1200: control 1213 is binder 13.
    FocusBinder(static_cast<int>(id - 1200));
    return true;
  };
  // Only the field in use is checked; a leftover value in the disabled one cannot block the form.
  if (r->m_bAmountGiven == 0 ? failed(1212, &r->m_dMaxLoanRatio) : failed(1223, &r->m_mYearlyAmount)) return FALSE;
  if (failed(1213, &r->m_dIndexRate) || failed(1214, &r->m_nFirstYear) || failed(1215, &r->m_nLastYear) ||
      failed(1216, &r->m_dLoanSpread) || failed(1217, &r->m_dAccountSpread))
    return FALSE;
  const double shares = r->m_dInterestShare + r->m_dDividendShare + r->m_dRealisedShare + r->m_dDeferredShare;
  // Written as a negated range so that a sum that is not a number is refused too. Shares of 0.5,
  // 0.3 and 0.1 with no fourth give 0.9, reported as 90.
  if (!(shares > kShareSumLow && shares < kShareSumHigh)) {
    ShowErrorMessageF(53, {shares * 100.0});
    FocusBinder(kInterestBinder);
    return FALSE;
  }
  if (IsCorporate() && failed(1224, &r->m_dCorporateTaxRate)) return FALSE;
  return TRUE;
}

// ---------------------------------------------------------------------------------------
// Calculation.

double CLoanIncomeView::YearOfAdvances(double Y, double rm) {
  // The closed form below divides by the rate, so a zero rate needs its own answer: the plain sum
  // of the payments.
  if (rm == 0.0) return Y;
  // Year-end value of twelve equal payments made at the start of each month. The quotient sums the
  // powers 0 to 12 of 1 + rm, and the 1 taken off removes power 0. With Y = 1200 and rm = 0.01 it
  // is 100 * 12.8093 = 1280.93.
  return Y / 12.0 * ((std::pow(1.0 + rm, 13.0) - 1.0) / rm - 1.0);
}

double CLoanIncomeView::LoanPercent(double loan, double collateral) {
  // Without collateral the answer is 0 even if a loan is outstanding; otherwise 50,000 against
  // 80,000 gives 62.5.
  return collateral != 0.0 ? 100.0 * loan / collateral : 0.0;
}

// Runs four stages in order: the side account before the loan years, the size of the yearly
// amount, the account's payout, then the loan. The second stage needs the balance left by the
// first, and the last two need the amount found by the second. FALSE means no columns were
// written.
BOOL CLoanIncomeView::Calculate() {
  CConceptDoc* doc = GetDocument();
  CLoanIncomeRecord* r = GetLoanRecord();
  if (doc == nullptr || r == nullptr || g_pBridgeInfo == nullptr) return FALSE;
  const CInternalBridgeInfo& c = *g_pBridgeInfo;
  const bool corporate = IsCorporate();
  // Every column the calculation reads or writes must be there before anything changes.
  for (int g = 0; g < (corporate ? 3 : 2); ++g)
    for (int k = 0; k <= (g == 0 ? (corporate ? 7 : 6) : g == 1 ? 7 : 6); ++k) {
      if (Column(g, k) != nullptr) continue;
      AfxMessageBox(("The report layout " + std::string(m_pszIconName) +
                     " lacks result columns this concept calculates: no illustration can be made.")
                        .c_str(),
                    MB_OK | MB_ICONSTOP);
      return FALSE;
    }
  const double tc = r->m_dCorporateTaxRate;
  // The whole-form check refuses such a rate; a record handed over unchecked is refused here.
  if (corporate && !(tc < 1.0)) {
    ShowErrorMessageF(8, {100.0, 1.0});
    return FALSE;
  }

  const double g = 1.0 + r->m_dIndexRate;
  const double T = r->m_dTaxRate;
  // The part of a capital gain that counts as taxable.
  const double gc = GetConceptViewHost().GetCapGainsIncRate();
  const double wi = r->m_dInterestShare, wd = r->m_dDividendShare, wc = r->m_dRealisedShare;
  // The part of each year's earnings lost to tax at once. The deferred share is not passed in; its
  // tax is followed separately through U.
  const double TB = corporate ? TaxBlend(tc, wi, wd, wc, TRUE) : TaxBlend(T, wi, wd, wc, FALSE);
  const double d = corporate ? tc + kCorporateAddition : T;
  const double spread = r->m_dAccountSpread;
  // Capped at the length of a result column, so a longer case cannot write past its end.
  const int years = std::min<int>(c.m_nYears, CL_VALUES::kYears);
  const int first = r->m_nFirstYear;
  const int last = r->m_nLastYear;
  double A = 0.0;
  // U is the part of the balance A that is gain not yet taxed. It grows with the deferred share of
  // earnings and shrinks as payments realise it.
  double U = 0.0;

  // 1. Accumulation.
  for (m_nYear = 0; m_nYear < first - 1 && m_nYear < years; ++m_nYear) {
    const int y = m_nYear;
    A += c.GetScheduleValue(0, y);
    // Interest is earned on the balance including this year's deposit; a negative balance earns
    // nothing.
    const double I = BandInterest(std::max(0.0, A), 0.0, spread, y);
    Column(0, 1)->SetAt(y, I);
    Column(0, 2)->SetAt(y, I * TB);
    U += I * r->m_dDeferredShare;
    A += I - I * TB;
    Column(0, 4)->SetAt(y, A);
    // The tax that would fall due if the account were cashed in now. With 20 of deferred gain, d =
    // 0.5 and gc = 0.5 it is 5, and column 5 shows the balance less that 5.
    Column(0, 3)->SetAt(y, U * d * gc);
    Column(0, 5)->SetAt(y, A - U * d * gc);
    Column(0, 6)->SetAt(y, 0.0);
    if (corporate) Column(0, 7)->SetAt(y, 0.0);
  }

  // 2. The yearly amount P and the side account's monthly payment m.
  double P = 0.0;
  double m = 0.0;
  m_dSearchedAdvance = 0.0;
  if (r->m_bAmountGiven != 0) {
    // A corporation's entered amount is before its own tax: 10,000 at a rate of 0.2 gives P =
    // 8,000. The loan stage divides by 1 - tc to get the 10,000 back.
    P = corporate ? r->m_mYearlyAmount.GetValue() * (1.0 - tc) : r->m_mYearlyAmount.GetValue();
    m = P / 12.0;
  } else {
    if (!corporate) {
      // The personal side account is sized on its own balance, not on the loan: the balance
      // divided by the present value of an indexed payment over the loan years, at the after-tax
      // yield.
      const double pv = c.PresentValueByBands(2, first - 1, last - 1, spread, 12, r->m_dIndexRate, TB);
      m = pv > 0.0 ? A / pv : 0.0;
    }
    const double tL = corporate ? tc : 0.0;
    // This column is an input. It has to be filled before Calculate runs, and both the search and
    // the loan stage read it.
    const CL_VALUES& collateral = *Column(1, 5);
    double best = kUnboundedAdvance;
    // Finds the largest first monthly advance that respects the loan ratio in all the years
    // tested. Each year's limit is discounted and divided by the present value of the advances
    // made so far, and the smallest result wins. Discounted limits of 90,000 and 80,000 with
    // factors of 150 and 160 allow 600 and 500, so 500 is kept.
    for (int j = static_cast<int>(r->m_nLastAge) - static_cast<int>(r->m_nAge) - 1; j >= first; --j) {
      const double growth = c.GrowthFactor(last, j, r->m_dLoanSpread, tL);
      const double v = growth > 0.0 ? collateral.GetAt(j) * r->m_dMaxLoanRatio / growth : 0.0;
      // Advances stop at the last loan year, but the debt goes on growing, so later years are
      // tested with the full set of advances and earlier ones only with those made by then.
      const double pv = c.PresentValueByBands(3, first - 1, std::min(last - 1, j), r->m_dLoanSpread, 12,
                                              r->m_dIndexRate, tL);
      if (pv > 0.0 && v / pv < best) best = v / pv;
    }
    // Stored before the fallback below, so the member still holds kUnboundedAdvance when no year
    // could be searched, while the amount used is 0.
    m_dSearchedAdvance = best;
    if (best >= kUnboundedAdvance) {
      // No year to search on: no loan, and the user is told, rather than a loan of the
      // search's starting value.
      ShowErrorMessage(kMessageNoSearchYear);
      best = 0.0;
    }
    P = 12.0 * best;
    // The corporate account pays the same monthly sum as the loan advances. The personal one keeps
    // the payment worked out above.
    if (corporate) m = best;
  }
  // Kept now because the loan stage raises P by the index each year.
  m_dFirstLoanAmount = P;

  // 3. Payout.
  m_nAccountDepletionYear = kNever;
  // A first year of 0 would give index -1, so the start is held at 0.
  for (m_nYear = std::max(0, first - 1); m_nYear < years; ++m_nYear) {
    const int y = m_nYear;
    if (m_nAccountDepletionYear != kNever) {
      // RP_IR writes nothing but zeros in the side account after it is used up.
      for (int k = 1; k <= 6; ++k) Column(0, k)->SetAt(y, 0.0);
      continue;
    }
    double W = 0.0;
    if (y < last) {
      // The account's yearly yield after tax, turned into the monthly rate that compounds to it.
      const double rm = std::pow((c.GetBandRate(y) + spread) * (1.0 - TB) + 1.0, 1.0 / 12.0) - 1.0;
      const double f = CBridgeCaseData::AnnuityDueFactor(12, rm, 0.0);
      // The sum needed at the start of the year to fund twelve monthly payments, with the unpaid
      // part still earning interest.
      W = m * f;
      if (W >= A) {
        // The account cannot cover the year, so the payment drops to what empties it exactly. With
        // A = 5,800, f = 11.6 and m = 1,000 the need is 11,600, so m becomes 500 and W becomes
        // 5,800.
        m = f != 0.0 ? A / f : 0.0;
        W = A;
      }
    } else {
      // After the last loan year nothing is withdrawn, but the remaining balance keeps earning.
      m = 0.0;
    }
    // Each withdrawal realises gains in proportion to their share of the balance, so the share
    // must be taken before A is reduced. With A = 10,000, U = 2,000 and W = 1,000, q is 0.2, R is
    // 200 and U falls to 1,800.
    const double q = A > 0.0 ? U / A : 0.0;
    A -= W;
    const double R = W * q;
    U -= R;
    const double I = BandInterest(std::max(0.0, A), 0.0, spread, y);
    Column(0, 1)->SetAt(y, I);
    Column(0, 2)->SetAt(y, I * TB);
    U += I * r->m_dDeferredShare;
    A += I - I * TB;
    // An account used up has no gains left unrealised: a rounding residue would otherwise
    // show a deferred tax on nothing.
    if (A < 10.0) {
      // Any balance under 10 is written off. The exact zero set here is what the depletion test at
      // the end of the loop looks for.
      A = 0.0;
      U = 0.0;
    }
    Column(0, 4)->SetAt(y, A);
    Column(0, 3)->SetAt(y, U * d * gc);
    Column(0, 5)->SetAt(y, A - U * d * gc);
    if (corporate) {
      // The year's payments less the corporation's tax on the gains they realised.
      const double Z = 12.0 * m - (tc + kCorporateAddition) * R * gc;
      // Grosses the payout up for corporate tax and keeps the difference. Z = 8,000 at tc = 0.2
      // gives D = 2,000, and at a personal rate of 0.4 the owner keeps 0.6 * 10,000 = 6,000.
      const double D = Z / (1.0 - tc) - Z;
      Column(0, 6)->SetAt(y, (1.0 - T) * (Z + D));
      Column(0, 7)->SetAt(y, D);
    } else {
      Column(0, 6)->SetAt(y, 12.0 * m - R * T * gc);
    }
    // Indexing comes after the row is written, so the first payment year uses the unindexed
    // amount.
    m *= g;
    if (A == 0.0) {
      // Counted from 1, so used as an index it points to the first row after the one in which the
      // account ran out.
      m_nAccountDepletionYear = y + 1;
      if (corporate) break;
    }
  }

  // 4. Loans.
  double L = 0.0;
  // A separate pass over all years, because the loan keeps growing after the side account is empty
  // and after the last advance.
  for (m_nYear = 0; m_nYear < years; ++m_nYear) {
    const int y = m_nYear;
    double rate = c.GetBandRate(y) + r->m_dLoanSpread;
    // The corporation's loan is carried at its cost after tax relief on the interest: 6 % at tc =
    // 0.2 counts as 4.8 %.
    if (corporate) rate *= 1.0 - tc;
    const double rm = std::pow(1.0 + rate, 1.0 / 12.0) - 1.0;
    double Y = 0.0;
    if (first - 1 <= y && y < last) {
      Y = P;
      P *= g;
    }
    Column(1, 2)->SetAt(y, Y);
    const double G = corporate ? Y / (1.0 - tc) : Y;
    Column(1, 1)->SetAt(y, corporate ? (1.0 - T) * G : Y);
    const double before = L;
    // The opening loan bears a full year's interest, while each monthly advance bears interest
    // only from its own month.
    L = L + L * rate + YearOfAdvances(Y, rm);
    // What the loan grew by beyond the cash advanced: this year's interest on old and new debt
    // together.
    const double interest = L - before - Y;
    const double collateral = Column(1, 5)->GetAt(y);
    Column(1, 3)->SetAt(y, L);
    Column(1, 4)->SetAt(y, LoanPercent(L, collateral));
    // Shown as 0, never negative, once the loan exceeds the collateral; the next column treats
    // schedule 3 the same way.
    Column(1, 6)->SetAt(y, std::max(0.0, collateral - L));
    Column(1, 7)->SetAt(y, std::max(0.0, c.GetScheduleValue(3, y) - L));
    if (corporate) {
      Column(2, 0)->SetAt(y, G - Y);
      Column(2, 1)->SetAt(y, Y);
      Column(2, 2)->SetAt(y, G);
      Column(2, 3)->SetAt(y, (1.0 - T) * G);
      // The loan grew at the rate after tax, so dividing by 1 - tc restores the interest before
      // tax. Interest of 4,800 at tc = 0.2 becomes 6,000, of which the next column shows 1,200 as
      // tax.
      Column(2, 4)->SetAt(y, interest / (1.0 - tc));
      Column(2, 5)->SetAt(y, interest / (1.0 - tc) * tc);
      Column(2, 6)->SetAt(y, L);
    }
  }
  return TRUE;
}

void CLoanIncomeView::DescribeResults(ConceptResultList& results) const {
  // An account that lasts the whole projection is reported with the value kNever.
  results.push_back({"m_nAccountDepletionYear", static_cast<double>(m_nAccountDepletionYear), true});
  results.push_back({"m_dFirstLoanAmount", m_dFirstLoanAmount, false});
}

// ---------------------------------------------------------------------------------------
// The printed illustration.

void CLoanIncomeView::PrintAssumptions(UINT sections, double, double, double, double, double, double) {
  const CLoanIncomeRecord* r = GetLoanRecord();
  if (r == nullptr) return;
  const bool corporate = IsCorporate();
  // The six numbers passed by the caller are ignored; the base prints this record's spread, shares
  // and tax rate instead.
  CConceptView::PrintAssumptions(sections | 0x4 | 0x40 | (corporate ? 0x10 : 0), r->m_dAccountSpread,
                                 r->m_dInterestShare, r->m_dDividendShare, r->m_dRealisedShare, r->m_dDeferredShare,
                                 corporate ? r->m_dCorporateTaxRate : 0.0);
  if (r->m_bAmountGiven != 0) PrintLabelMoney(1, r->m_mYearlyAmount.GetValue());
  PrintLabelInt(2, r->m_nFirstYear);
  PrintLabelInt(3, r->m_nLastYear);
  if (r->m_dIndexRate != 0.0) PrintLabelPercent(4, r->m_dIndexRate);
  if (corporate) PrintLabelPercent(6, r->m_dCorporateTaxRate);
  CIllustrationWriter* w = g_pIllustrationWriter;
  if (w == nullptr || g_pBridgeInfo == nullptr) return;
  const CInternalBridgeInfo& c = *g_pBridgeInfo;
  // At least one band is printed, and never more than the array holds, whatever the stored count
  // says.
  const int bands = std::clamp<int>(c.m_nBandCount, 1, CBridgeCaseData::kBands);
  for (int k = 0; k < bands; ++k) {
    const double rate = c.m_Bands[k].m_dRate + r->m_dLoanSpread;
    // The monthly rate that compounds to the yearly one: 6 % a year prints as 0.487 %.
    const double monthly = (std::pow(1.0 + rate, 1.0 / 12.0) - 1.0) * 100.0;
    w->SelectFont(2);
    w->PrintRight(3.25, "%s:", Caption(0));
    w->SelectFont(3);
    if (bands == 1) {
      w->PrintLeft(3.5, "%0.3lf%% [%0.3lf%% %s]", rate * 100.0, monthly, Caption(5));
    } else {
      // Band starts are zero-based, so the next band's start equals this band's last year counted
      // from 1. Starts of 0 and 10 print the first band as 1 - 10.
      const int to = k + 1 < bands ? c.m_Bands[k + 1].m_nFromYear : c.m_nYears - 1;
      w->PrintLeft(3.5, "%0.3lf%% [%0.3lf%% %s] (%s %d - %d)", rate * 100.0, monthly, Caption(5),
                   GetConceptViewHost().GetText("IDST_OUTPUT", 62).GetString(), c.m_Bands[k].m_nFromYear + 1, to);
    }
    w->NewLine();
  }
  w->AdvanceLines(1);
}

BOOL CLoanIncomeView::IsLedgerRowEmpty(int table) {
  // Only the personal side account drops its rows after depletion. The corporate tables get their
  // end year from PrintLedgerTable.
  if (IsCorporate() || table != 0) return FALSE;
  return m_nYear >= m_nAccountDepletionYear ? TRUE : FALSE;
}

BOOL CLoanIncomeView::IsLedgerRowSignificant(int) {
  const CLoanIncomeRecord* r = GetLoanRecord();
  // Converts the loan years to indexes: years 26 to 36 are rows 25 to 35.
  return r != nullptr && r->m_nFirstYear - 1 <= m_nYear && m_nYear < r->m_nLastYear ? TRUE : FALSE;
}

void CLoanIncomeView::PrintLedgerTable(int table) {
  const CLoanIncomeRecord* r = GetLoanRecord();
  CConceptDoc* doc = GetDocument();
  UI_OUTPUTGROUP* group = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(table) : nullptr;
  // The base prints everything except the corporate side account and corporate tax tables, which
  // need their own year ranges.
  if (!IsCorporate() || r == nullptr || group == nullptr || (table != 0 && table != 2)) {
    CConceptView::PrintLedgerTable(table);
    return;
  }
  const int span = static_cast<int>(r->m_nLastAge) - static_cast<int>(r->m_nAge);
  // The side account table runs from the start until the account is used up; the tax table starts
  // with the first loan year and runs to the last age.
  const int from = table == 0 ? 0 : std::max(0, r->m_nFirstYear - 1);
  const int to = table == 0 ? std::min(span, m_nAccountDepletionYear) : span;
  group->TrimColumns();
  CIllustrationWriter* w = g_pIllustrationWriter;
  if (w == nullptr) return;
  const int before = w->SetPageLayout(1);
  w->SelectFont(5);
  w->AllowPageBreak();
  // The loop runs on the member because the row printing takes its year from m_nYear.
  for (m_nYear = from; m_nYear < to; ++m_nYear) {
    if (m_nYear == to - 1) w->SuppressPageBreak();
    PrintLedgerLine(table);
  }
  // The WN edition's footnotes after the last ledger, as the base prints them.
  if (table == 2 && GetInsurerEdition() == InsurerEdition::WN) {
    // The fonts are saved here and put back after the footnotes, so later text keeps its usual
    // look.
    const int emphasis = w->GetEmphasisFont(), body = w->GetTextFont();
    w->AllowPageBreak();
    w->SelectFont(7);
    w->AdvanceLines(1);
    w->SetEmphasisFont(7);
    w->SetTextFont(7);
    doc->m_pOutputDef->PrintTextBlock("FF_WN_LGR_FOOTNOTES", FALSE);
    w->SetEmphasisFont(emphasis);
    w->SetTextFont(body);
    w->SelectFont(-1);
  }
  // Undoes the suppression set before the last row, which would otherwise carry over into what is
  // printed next.
  w->AllowPageBreak();
  w->SetPageLayout(before);
}

void CLoanIncomeView::PrintConceptText() {
  CConceptDoc* doc = GetDocument();
  if (doc == nullptr || doc->m_pOutputDef == nullptr) return;
  UI_OUTPUTDEF& output = *doc->m_pOutputDef;
  if (g_pIllustrationWriter != nullptr) g_pIllustrationWriter->NewLine();
  // The layout may name no body paragraph, in which case only the disclaimers follow.
  if (const CReportLayout* layout = output.GetLayout(); layout != nullptr && !layout->GetBodyParagraphKey().IsEmpty())
    output.PrintTextBlock(layout->GetBodyParagraphKey().GetString(), FALSE);
  if (g_pBridgeInfo != nullptr && g_pBridgeInfo->HasSegregatedFund()) output.PrintTextBlock("FF_GEN_SEGFUND_DISCLAIMER", FALSE);
  output.PrintTextBlock("FF_GEN_DISCLAIMER", TRUE);
}

// ---------------------------------------------------------------------------------------
// Charts.

int CLoanIncomeView::GetChartFirstYear(int, int chart) {
  const CLoanIncomeRecord* r = GetLoanRecord();
  // The loan chart covers just the loan years; the other charts start at index 1 and run to the
  // last age.
  if (chart == LoanChart()) return r != nullptr ? std::max(0, r->m_nFirstYear - 1) : 0;
  return 1;
}

int CLoanIncomeView::GetChartEndYear(int, int chart) {
  const CLoanIncomeRecord* r = GetLoanRecord();
  if (r == nullptr) return 0;
  if (chart == LoanChart()) return r->m_nLastYear;
  return static_cast<int>(r->m_nLastAge) - static_cast<int>(r->m_nAge);
}

double CLoanIncomeView::GetChartValue(int chart, int series) {
  // This series comes straight from schedule 3, before any loan is taken off, and not from a
  // result column.
  if (chart == 0 && series == 2) return g_pBridgeInfo != nullptr ? g_pBridgeInfo->GetScheduleValue(3, m_nYear) : 0.0;
  return CConceptView::GetChartValue(chart, series);
}

void CLoanIncomeView::GetChartNote(int, CString& note) {
  const CLoanIncomeRecord* r = GetLoanRecord();
  if (r == nullptr) return;
  // The amount is named only when the user entered it; a searched amount is left out and just the
  // years are given.
  if (r->m_bAmountGiven != 0) {
    char amount[48];
    r->m_mYearlyAmount.Format(TRUE, amount, 0, FALSE, TRUE);
    note += Printf("%s: %s, %s %d %s %d ", Caption(1), amount, Caption(2), r->m_nFirstYear, Caption(3), r->m_nLastYear)
                .c_str();
  } else {
    note += Printf("%s: %s %d %s %d ", Caption(1), Caption(2), r->m_nFirstYear, Caption(3), r->m_nLastYear).c_str();
  }
  if (r->m_dIndexRate > 0.0) note += Printf(" %s: %0.2lf%%", Caption(4), r->m_dIndexRate * 100.0).c_str();
  if (IsCorporate()) {
    note += Printf("%s: %0.2lf%%", Caption(7), r->m_dLoanSpread * 100.0).c_str();
    note += Printf(" %s: %0.2lf%%.\n", Caption(6), r->m_dCorporateTaxRate * 100.0).c_str();
  } else {
    note += "\n";
  }
}

// ---------------------------------------------------------------------------------------
// The two concepts.

IMPLEMENT_DYNCREATE(RP_CR_View, CFormView)
IMPLEMENT_DYNCREATE(RP_IR_View, CFormView)

const DWORD RP_CR_View::kHelpIds[] = {
    1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148, 1205, 152149, 1206, 152150,
    1207, 152151, 1208, 152152, 1209, 152153, 1210, 152154, 1211, 152155, 1212, 151681, 1213, 151682,
    1214, 151683, 1215, 151684, 1216, 151573, 1222, 151685, 1223, 151686, 1217, 151568, 1218, 151569,
    1219, 151570, 1220, 151571, 1221, 151571, 1224, 151575, 0,    0};
// Pairs of control number and help topic, closed by a pair of zeros. Control 1224 is absent
// because only the corporate form has the corporate tax rate.
const DWORD RP_IR_View::kHelpIds[] = {
    1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148, 1205, 152149, 1206, 152150,
    1207, 152151, 1208, 152152, 1209, 152153, 1210, 152154, 1211, 152155, 1212, 151681, 1213, 151682,
    1214, 151683, 1215, 151684, 1216, 151573, 1222, 151685, 1223, 151686, 1217, 151568, 1218, 151569,
    1219, 151570, 1220, 151571, 1221, 151571, 0,    0};

RP_CR_View::RP_CR_View()
    : CLoanIncomeView(Kind::Corporate, 128, "IDD_RP_CR", "IDI_RP_CR", &RP_CR_View::Validation, kHelpIds) {}
// A static function, because the base constructor takes a plain function pointer; ValidateControl
// finds the view object again from the control.
int RP_CR_View::Validation(HWND control, UINT id, void* value) { return ValidateControl(control, id, value); }

RP_IR_View::RP_IR_View()
    : CLoanIncomeView(Kind::Personal, 106, "IDD_RP_IR", "IDI_RP_IR", &RP_IR_View::Validation, kHelpIds) {}
int RP_IR_View::Validation(HWND control, UINT id, void* value) { return ValidateControl(control, id, value); }
