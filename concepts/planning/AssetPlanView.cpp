/*
 * Projects a client's registered plans and other holdings year by year, works out the tax they
 * would bring, and compares ways of paying it. One class serves two concepts, told apart by
 * m_kind, and reaches either record through the fields they share. Calculate fills one column for
 * each asset and a total, then the ledger groups of the document's output definition.
 * ComputeSolutions and the printing methods read those columns, so they need a finished
 * calculation. PrintReport sets a table number on the writer for each section, and PrintPageHeader
 * chooses its titles by the same numbers.
 */
#include "concepts/planning/AssetPlanView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <new>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "concepts/framework/CIllustrationWriter.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/planning/RrifMinimum.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/UI_DATARECORD.h"
#include "forms/stores/CLayoutTable.h"
#include "forms/stores/CReportLayout.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/stores/InstalledData.h"
#include "platform/LanguageQuestions.h"
#include "platform/MessageBox.h"
#include "platform/gdi/CDC.h"

IMPLEMENT_DYNCREATE(TP_AP_View, CFormView)
IMPLEMENT_DYNCREATE(WN_PE_View, CFormView)

namespace {

// Command sent to the frame when validation finds both asset tables empty.
constexpr UINT kFirstTableTab = 33200;
// Ages summarised below the yearly rows. They must stay in ascending order, because AgeRows
// inserts the solution age by looking for the first age not below it.
constexpr int kAgeRows[] = {65, 75, 85, 95, 100};
// Solution costs are discounted at 4 % a year (WN_PE).
constexpr double kDiscountRate = 0.04;

bool FrenchOutput() { return GetLanguageQuestions().IsFrenchOutput(); }

// The language is asked for at each call, so a change of output language takes effect with the
// next text. A missing store or section gives an empty string, and the caller prints a blank.
std::string OutputText(int k) {
  CStringTableFile* texts = GetTextStore();
  if (texts == nullptr) return {};
  const CStringTable* section =
      texts->GetTable(texts->Load("IDST_OUTPUT", FrenchOutput() ? CStringTableFile::kFrench : CStringTableFile::kEnglish));
  return section != nullptr ? section->GetString(k) : std::string();
}

// The defaults suit amounts within text and the solution lists; the ledgers and asset tables turn
// the currency off.
std::string Money(double amount, BOOL decimals = FALSE, BOOL currency = TRUE) {
  char out[64];
  CMoney(amount).Format(TRUE, out, 0, decimals, currency);
  return out;
}

std::string LongDate() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  // The month names start at text 10: January, tm_mon 0, is text 10 and December is text 21.
  const std::string month = OutputText(10 + tm.tm_mon);
  char out[96];
  // French puts the day first, as in 5 mars 2024, where English has March 5, 2024.
  if (FrenchOutput()) std::snprintf(out, sizeof out, "%d %s %d", tm.tm_mday, month.c_str(), tm.tm_year + 1900);
  else std::snprintf(out, sizeof out, "%s %d, %d", month.c_str(), tm.tm_mday, tm.tm_year + 1900);
  return out;
}

// A template, so that a row of either record can be copied into the one plain struct that the
// calculation and the report work from.
template <typename Row>
CAssetPlanView::RegisteredPlan PlanOf(const Row& r) {
  CAssetPlanView::RegisteredPlan p;
  p.name = r.m_szName;
  p.value = r.m_mValue.GetValue();
  p.rate = r.m_dRate;
  p.contribution = r.m_mContribution.GetValue();
  p.income = r.m_mIncome.GetValue();
  p.indexRate = r.m_dIndexRate;
  p.maturityAge = r.m_nMaturityAge;
  p.owner = r.m_nOwner;
  // The minimum is taken on the row's maturity value for its owner's age, not on today's value.
  // PrintProblemSize compares it with the entered income to choose the wording.
  p.minimumIncome = RegisteredMinimumIncome(r.GetMaturityValue(AssetOwnerAge(r.m_nOwner)), r.m_nMaturityAge);
  return p;
}

template <typename Row>
CAssetPlanView::Holding HoldingOf(const Row& r) {
  CAssetPlanView::Holding h;
  h.name = r.m_szName;
  h.eligible = r.m_bExemptionEligible != 0;
  h.cost = r.m_mCost.GetValue();
  h.marketValue = r.m_mMarketValue.GetValue();
  h.projectedRate = r.m_dProjectedRate;
  return h;
}

// Callers try a cast to each record class in turn; the one that does not match gives null and adds
// nothing. A null vector skips that table. Rows keep their table order, which matters because the
// columns of m_assetColumns are matched to assets by position.
template <typename Record>
void Collect(Record* r, std::vector<CAssetPlanView::RegisteredPlan>* plans,
             std::vector<CAssetPlanView::Holding>* holdings) {
  if (r == nullptr) return;
  if (plans != nullptr)
    for (int i = 0; i < r->m_RegisteredAssets.GetRowCount(); ++i) plans->push_back(PlanOf(r->m_RegisteredAssets.GetRow(i)));
  if (holdings != nullptr)
    for (int i = 0; i < r->m_NonRegisteredAssets.GetRowCount(); ++i)
      holdings->push_back(HoldingOf(r->m_NonRegisteredAssets.GetRow(i)));
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The concept's form.

CAssetPlanView::CAssetPlanView(Kind kind, UINT templateId, const char* dialogName, const char* iconName,
                               HVALIDATEPROC validation, const DWORD* helpIds)
    : CConceptView(templateId, dialogName, iconName, validation, TRUE), m_kind(kind) {
  SetHelpIds(helpIds);
}

// The shared fields are reached by casting the record to each concrete class in turn. The result
// is null when there is no record or it is of another class, so callers test it before use.
AssetPlanFields* CAssetPlanView::GetPlanFields() const {
  CConceptRecord* r = GetConceptRecord();
  if (auto* ap = dynamic_cast<TP_AP_Record*>(r)) return ap;
  if (auto* pe = dynamic_cast<WN_PE_Record*>(r)) return pe;
  return nullptr;
}

// Builds a new copy at each call, so a copy kept across an edit of the table would be out of date.
std::vector<CAssetPlanView::RegisteredPlan> CAssetPlanView::RegisteredPlans() const {
  std::vector<RegisteredPlan> plans;
  Collect(dynamic_cast<TP_AP_Record*>(GetConceptRecord()), &plans, nullptr);
  Collect(dynamic_cast<WN_PE_Record*>(GetConceptRecord()), &plans, nullptr);
  return plans;
}

std::vector<CAssetPlanView::Holding> CAssetPlanView::Holdings() const {
  std::vector<Holding> holdings;
  Collect(dynamic_cast<TP_AP_Record*>(GetConceptRecord()), nullptr, &holdings);
  Collect(dynamic_cast<WN_PE_Record*>(GetConceptRecord()), nullptr, &holdings);
  return holdings;
}

void CAssetPlanView::BindControls(BOOL bNew) {
  CConceptView::BindControls(bNew);
  AssetPlanFields* f = GetPlanFields();
  if (f == nullptr) return;
  // A control without a binder is passed over, so a form that lacks one still binds the others.
  auto lay = [&](int i, UI_VALUEREF value) {
    if (UI_CONTROL* binder = GetBinder(i)) binder->Layout(value, bNew);
  };
  lay(kExemption, &f->m_mExemption);
  lay(kPrintCostTable, &f->m_bPrintCostTable);
  lay(kPrintAssetTables, &f->m_bPrintAssetTables);
  lay(kLoanRate, &f->m_dLoanRate);
  lay(kExtraCostRate, &f->m_dExtraCostRate);
  lay(kSolutionAge, &f->m_nSolutionAge);
  lay(kLoanYears, &f->m_nLoanYears);
  lay(kPremiumRate, &f->m_dPremiumRate);
}

void CAssetPlanView::InitFromCaseData() {
  CConceptView::InitFromCaseData();
  // The loan rate starts two points above the case's first band rate: 0.05 gives 0.07. Without
  // case data the field keeps what it had.
  if (AssetPlanFields* f = GetPlanFields(); f != nullptr && g_pBridgeInfo != nullptr)
    f->m_dLoanRate = g_pBridgeInfo->GetBandRate(0) + 0.02;
}

void CAssetPlanView::UpdateControls() {
  CConceptView::UpdateControls();
  for (int i : {9, 8})
    if (UI_CONTROL* binder = GetBinder(i)) binder->Disable();
  // The last age control is disabled here, so a last age from the life-expectancy table
  // (Belmora) that runs past the case's years could never be mended on the form; it is kept
  // within them.
  CConceptRecord* r = GetConceptRecord();
  if (r != nullptr && g_pBridgeInfo != nullptr && g_pBridgeInfo->m_nYears > 0) {
    // A client of 60 with 30 case years may go to 90 at most, so a last age of 94 becomes 90;
    // kMaxLastAge caps the result as well. The control is refreshed only when the value was cut.
    const int most = std::min<int>(r->m_nAge + g_pBridgeInfo->m_nYears, CConceptRecord::kMaxLastAge);
    if (r->m_nLastAge > most) {
      r->m_nLastAge = static_cast<WORD>(most);
      if (UI_CONTROL* binder = GetBinder(8)) binder->Refresh();
    }
  }
}

// One row in either table is enough for the concept to have data.
BOOL CAssetPlanView::IsDataTableEmpty() {
  return RegisteredPlans().empty() && Holdings().empty() ? TRUE : FALSE;
}

// The validation callback gets a window handle and no object, so the view is found as the
// control's parent. A control whose parent is not such a view is accepted with 0.
int CAssetPlanView::ValidateControl(HWND control, UINT id, void* value) {
  auto* view = dynamic_cast<CAssetPlanView*>(CWnd::FromHandlePermanent(::GetParent(control)));
  return view != nullptr ? view->Validate(id, value) : 0;
}

// Returns 0 to accept a value and nonzero to refuse it, the common checks going first. The
// control's id decides what value points to: a CMoney for 1212, a short for 1218, a double for
// 1219. Changing a field's type means changing the cast here too.
int CAssetPlanView::Validate(UINT id, void* value) {
  if (int refused = ValidateCommon(id, value)) return refused;
  // Until the form is initialised, or when there is no value, this class refuses nothing.
  if (!m_bInitialised || value == nullptr) return 0;
  if (id == 1212 && !UI_DATARECORD::CheckMoneyRange(static_cast<CMoney*>(value), 0.0, kMaxExemption, TRUE)) {
    ShowErrorMessageF(kExemptionMessage, {500000});
    return 1;
  }
  if (id == 1218 && !UI_DATARECORD::CheckShortRange(static_cast<short*>(value), kMinLoanYears, kMaxLoanYears, TRUE)) {
    ShowErrorMessageF(kLoanYearsMessage, {int{kMinLoanYears}, int{kMaxLoanYears}});
    return 1;
  }
  if (id == 1219 &&
      !UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), kMinPremiumRate, kMaxPremiumRate, TRUE)) {
    ShowErrorMessageF(kPremiumRateMessage, {3.0, 10.0});
    return 1;
  }
  return 0;
}

// Checks the record's fields themselves, whichever control was last left, and stops at the first
// failure, putting the focus on the control to mend. bCheckTable also demands at least one asset.
BOOL CAssetPlanView::ValidateAll(BOOL bCheckTable) {
  if (!CConceptView::ValidateAll(bCheckTable)) return FALSE;
  AssetPlanFields* f = GetPlanFields();
  if (f == nullptr) return TRUE;
  if (!UI_DATARECORD::CheckMoneyRange(&f->m_mExemption, 0.0, kMaxExemption, FALSE)) {
    ShowErrorMessageF(kExemptionMessage, {500000});
    FocusBinder(kExemption);
    return FALSE;
  }
  if (!UI_DATARECORD::CheckDoubleRange(&f->m_dPremiumRate, kMinPremiumRate, kMaxPremiumRate, FALSE)) {
    ShowErrorMessageF(kPremiumRateMessage, {3.0, 10.0});
    FocusBinder(kPremiumRate);
    return FALSE;
  }
  // The third solution repays the tax over these years: none would divide by zero.
  if (!UI_DATARECORD::CheckShortRange(&f->m_nLoanYears, kMinLoanYears, kMaxLoanYears, FALSE)) {
    ShowErrorMessageF(kLoanYearsMessage, {int{kMinLoanYears}, int{kMaxLoanYears}});
    FocusBinder(kLoanYears);
    return FALSE;
  }
  if (bCheckTable && IsDataTableEmpty()) {
    ShowErrorMessage(kEmptyTablesMessage);
    // Sends the user to a table tab, since the missing rows cannot be entered on the form.
    if (IConceptFrame* frame = GetFrame()) frame->SendCommand(kFirstTableTab);
    return FALSE;
  }
  return TRUE;
}

// ---------------------------------------------------------------------------------------
// The calculation.

CL_VALUES* CAssetPlanView::Column(int group, int column) const {
  CConceptDoc* doc = GetDocument();
  const UI_OUTPUTGROUP* g = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(group) : nullptr;
  return g != nullptr ? g->GetColumn(column) : nullptr;
}

double CAssetPlanView::Value(int group, int column, int year) const {
  const CL_VALUES* c = Column(group, column);
  return c != nullptr ? c->GetAt(year) : 0.0;
}

// A client of 60 with last age 90 gives 30 years. A last age at or below the client's gives 0, and
// the columns' capacity is the upper limit.
int CAssetPlanView::ProjectionYears() const {
  const CConceptRecord* r = GetConceptRecord();
  if (r == nullptr) return 0;
  return std::clamp(static_cast<int>(r->m_nLastAge) - static_cast<int>(r->m_nAge), 0, CL_VALUES::kYears);
}

// Three age bands. Below 71 the value is divided by the years left to 90, so 100,000 at 70 gives
// 5,000 and the divisor cannot fall under 20. From 71 to 93 the factor comes from the table, and
// from 94 it is a flat 20 %.
double CAssetPlanView::MinimumWithdrawal(double value, int age) {
  if (age < 71) return value / (90 - age);
  if (age <= 93) return value * RrifMinimum::Factor(age);
  return value * 0.2;
}

// The level yearly payment that repays the tax with interest. For 100,000 at 5 % over 10 years the
// annuity factor is about 7.7217 and the payment about 12,950.
double CAssetPlanView::LoanPayment(double tax, double rate, int years) {
  if (years <= 0) return 0.0;
  // At a zero rate the formula below would be 0 / 0, so the tax is simply spread evenly.
  if (rate == 0.0) return tax / years;
  return tax / ((1.0 - std::pow(1.0 + rate, -years)) / rate);
}

// Works in steps: make the columns, project each asset, pool the costs, then fill the ledgers.
// FALSE means there was no record or document, or no memory for the columns.
BOOL CAssetPlanView::Calculate() {
  CConceptRecord* record = GetConceptRecord();
  AssetPlanFields* f = GetPlanFields();
  if (record == nullptr || f == nullptr || GetDocument() == nullptr) return FALSE;
  const std::vector<RegisteredPlan> plans = RegisteredPlans();
  const std::vector<Holding> holdings = Holdings();
  const int nr = static_cast<int>(plans.size()), nn = static_cast<int>(holdings.size());

  // 1.
  m_assetColumns.clear();
  try {
    // Registered plans come first, then the holdings, then the total. Two plans and three holdings
    // make six columns, with the total at index 5. PrintAssetTables relies on this order.
    m_assetColumns.resize(static_cast<std::size_t>(nr + nn + 1));
  } catch (const std::bad_alloc&) {
    AfxMessageBox("Memory allocation error: Failed to create asset columns", MB_OK | MB_ICONSTOP);
    return FALSE;
  }
  // 2.
  const int P = ProjectionYears();
  // This reference holds only while the vector keeps its size, so nothing may be added to
  // m_assetColumns below.
  CL_VALUES& total = m_assetColumns.back();
  for (int y = 0; y < P; ++y) {
    double sum = 0.0;
    for (int i = 0; i < nr; ++i) {
      const RegisteredPlan& p = plans[static_cast<std::size_t>(i)];
      const int a = AssetOwnerAge(p.owner);
      // The first year starts from the entered value, each later one from the year before in the
      // same column, so years must be filled in ascending order.
      const double prev = y == 0 ? p.value : m_assetColumns[static_cast<std::size_t>(i)].GetAt(y - 1);
      double v;
      // Contributions go in until the owner reaches the maturity age. With an owner of 69 and
      // maturity at 71, years 0 and 1 add money and year 2 makes the first withdrawal.
      if (a + y < p.maturityAge) {
        v = prev + p.contribution;
      } else {
        // The larger of the minimum and the wanted income is taken. The income is indexed from the
        // start of the projection, not from maturity: 10,000 at 2 % has grown to about 11,041 at y
        // = 5.
        const double w = std::max(MinimumWithdrawal(prev, a + y), p.income * std::pow(1.0 + p.indexRate, y));
        // A withdrawal larger than the balance empties the plan instead of taking it below zero.
        v = w > prev ? 0.0 : prev - w;
      }
      // Growth comes after the year's movement: 100,000 less 5,000 at 5 % ends at 99,750. The sum
      // uses the value SetAt returns, so the total follows the column and not the local figure.
      sum += m_assetColumns[static_cast<std::size_t>(i)].SetAt(y, v * (1.0 + p.rate)).GetValue();
    }
    for (int j = 0; j < nn; ++j) {
      const Holding& h = holdings[static_cast<std::size_t>(j)];
      CL_VALUES& c = m_assetColumns[static_cast<std::size_t>(nr + j)];
      const double prev = y == 0 ? h.marketValue : c.GetAt(y - 1);
      // Holdings only grow; they have neither contributions nor withdrawals.
      sum += c.SetAt(y, prev * (1.0 + h.projectedRate)).GetValue();
    }
    total.SetAt(y, sum);
  }
  // 3.
  double costEligible = 0.0, costOther = 0.0;
  // Costs are pooled by eligibility, so within a pool a loss on one holding offsets a gain on
  // another.
  for (const Holding& h : holdings) (h.eligible ? costEligible : costOther) += h.cost;

  // 4.
  const double incl = GetConceptViewHost().GetCapGainsIncRate();
  const double t = record->m_dTaxRate;
  const double E = f->m_mExemption.GetValue();
  // The ledgers run over the case's years, while the projection above runs to the last age; the
  // two lengths are separate.
  const int Y = std::clamp<int>(g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nYears : 0, 0, CL_VALUES::kYears);
  auto put = [this](int group, int column, int y, double v) {
    if (CL_VALUES* c = Column(group, column)) c->SetAt(y, v);
  };
  double premiums = 0.0;
  for (int y = 0; y < Y; ++y) {
    // R is the divisor of the percentages. Keeping it at 1 or more avoids dividing by zero once
    // the assets are used up.
    const double T = total.GetAt(y), R = std::max(T, 1.0);
    double registered = 0.0, eligible = 0.0, other = 0.0;
    for (int i = 0; i < nr; ++i) registered += m_assetColumns[static_cast<std::size_t>(i)].GetAt(y);
    for (int j = 0; j < nn; ++j)
      (holdings[static_cast<std::size_t>(j)].eligible ? eligible : other) +=
          m_assetColumns[static_cast<std::size_t>(nr + j)].GetAt(y);
    const double premium = g_pBridgeInfo != nullptr ? g_pBridgeInfo->GetScheduleValue(0, y) : 0.0;
    double tax, share;
    if (m_kind == Kind::AssetPlan) {
      // The exemption can reduce the eligible gain to zero but no further, so what is unused does
      // not shelter the other holdings.
      const double B = std::max(0.0, eligible - costEligible - E);
      // With 200,000 registered, an eligible gain of 600,000, an exemption of 500,000, another
      // gain of 50,000 and an inclusion rate of 0.5, this is 200,000 + 0.5 * 150,000 = 275,000. A
      // loss on the other holdings lowers the amount, though not below zero.
      const double taxable = std::max(0.0, registered + incl * (B + (other - costOther)));
      tax = taxable * t;
      share = tax * 100.0 / R;
      put(0, 0, y, registered);
      put(0, 1, y, other);
      put(0, 2, y, eligible);
      put(0, 3, y, E);
      put(0, 4, y, taxable);
      put(0, 5, y, tax);
      put(0, 6, y, share);
      // Here premiums build up with interest, each counted from the start of its year: 1,000 a
      // year at 5 % gives 1,050 and then 2,152.50.
      premiums = (premiums + premium) * (1.0 + f->m_dPremiumRate);
    } else {
      const double w = eligible - costEligible;
      const double taxable = std::max(0.0, registered + incl * (std::max(0.0, w - E) + (other - costOther)));
      tax = taxable * t;
      share = tax * 100.0 / R;
      put(0, 0, y, registered);
      put(0, 1, y, eligible + other);
      // The ledger shows the exemption used, which is no more than the gain: 300,000 when the gain
      // is 300,000 and the exemption 500,000.
      put(0, 2, y, E > w ? w : E);
      put(0, 3, y, taxable);
      put(0, 4, y, tax);
      put(0, 5, y, share);
      // The estate plan adds premiums without interest; ComputeSolutions does its discounting
      // separately.
      premiums += premium;
    }
    // Both kinds share the layout of group 1. Column 2 is left untouched here.
    put(1, 0, y, T);
    put(1, 1, y, tax);
    put(1, 3, y, premiums);
    put(1, 4, y, premiums * 100.0 / R);
    put(1, 5, y, share);
  }
  return TRUE;
}

// Reads the tax and premiums from the ledgers, so it must follow Calculate. Without a record it
// returns a default Solutions.
CAssetPlanView::Solutions CAssetPlanView::ComputeSolutions() const {
  Solutions s;
  const CConceptRecord* r = GetConceptRecord();
  const AssetPlanFields* f = GetPlanFields();
  if (r == nullptr || f == nullptr) return s;
  // The tax is read from a year the ledger holds: the solution age is kept from the
  // client's age to the end of the case's years (and the columns' hundred); at the client's
  // own age the first year's tax is costed, undiscounted.
  const int Y = std::clamp<int>(g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nYears : 0, 1, CL_VALUES::kYears);
  s.years = std::clamp(static_cast<int>(f->m_nSolutionAge) - static_cast<int>(r->m_nAge), 0, Y);
  s.solutionAge = r->m_nAge + s.years;
  // Index 0 is the first year, so a solution 10 years away reads index 9; at 0 years the maximum
  // keeps the index at 0.
  const int index = std::max(0, s.years - 1);
  // The tax sits in column 5 for the asset plan and column 4 for the estate plan, whose ledger has
  // one column fewer before it. A change of columns in Calculate must be made here too.
  s.tax = Value(0, m_kind == Kind::AssetPlan ? 5 : 4, index);
  s.extraCost = s.tax * f->m_dExtraCostRate;
  s.payment = LoanPayment(s.tax, f->m_dLoanRate, f->m_nLoanYears);
  // All the payments less the sum borrowed: ten of about 12,950 on 100,000 leave about 29,505 of
  // interest.
  s.interest = f->m_nLoanYears * s.payment - s.tax;
  s.firstPremium = g_pBridgeInfo != nullptr ? g_pBridgeInfo->GetScheduleValue(0, 0) : 0.0;
  // Premiums are not counted past the solution age: 20 premium years with the solution 12 years
  // away count as 12.
  s.premiumYears = std::min<int>(g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nPremiumYears : 0, s.years);
  // The asset plan reads its premiums with interest from the cost ledger, the estate plan takes a
  // present value at kDiscountRate. The two figures are therefore not comparable between concepts.
  s.premiumCost = m_kind == Kind::AssetPlan ? Value(1, 3, index) : AnnuityPresentValue(s.firstPremium, kDiscountRate, 0.0);
  return s;
}

// The names are keys for whoever reads the list. The flag is TRUE for the age alone, the one
// result that is not an amount of money.
void CAssetPlanView::DescribeResults(ConceptResultList& results) const {
  const Solutions s = ComputeSolutions();
  results.push_back({"m_nSolutionAge", static_cast<double>(s.solutionAge), true});
  results.push_back({"m_mSolutionTax", s.tax, false});
  results.push_back({"m_mExtraCost", s.extraCost, false});
  results.push_back({"m_mLoanPayment", s.payment, false});
  results.push_back({"m_mLoanInterest", s.interest, false});
  results.push_back({"m_mPremiumCost", s.premiumCost, false});
}

// Leaves the string as the caller passed it, so these concepts add no note to a chart.
void CAssetPlanView::GetChartNote(int, CString&) {}

// ---------------------------------------------------------------------------------------
// The report.

std::string CAssetPlanView::Caption(int code) const {
  CConceptDoc* doc = GetDocument();
  const CReportLayout* layout = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  const char* text = layout != nullptr ? layout->GetCaptionText(code) : nullptr;
  return text != nullptr ? text : "";
}

// For a client of 70 the fixed ages leave 75, 85, 95 and 100. The estate plan adds its solution
// age in order, so 80 gives 75, 80, 85, 95, 100; a solution age already in the list is not
// repeated.
std::vector<int> CAssetPlanView::AgeRows() const {
  std::vector<int> ages;
  const CConceptRecord* r = GetConceptRecord();
  if (r == nullptr) return ages;
  for (int a : kAgeRows)
    if (a > r->m_nAge) ages.push_back(a);
  if (m_kind == Kind::EstatePlan) {
    // The solution age joins the age rows, before the first that is not below it.
    const int solution = ComputeSolutions().solutionAge;
    if (std::find(ages.begin(), ages.end(), solution) == ages.end()) {
      auto at = std::find_if(ages.begin(), ages.end(), [solution](int a) { return a >= solution; });
      ages.insert(at, solution);
    }
  }
  return ages;
}

// The same walk serves counting and printing, so a section added for one is added for both and the
// page numbers agree. The sections follow a fixed order, and two of them depend on the record's
// print choices.
int CAssetPlanView::PrintReport(BOOL bDraw, BOOL bCounting) {
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  const AssetPlanFields* f = GetPlanFields();
  if (w == nullptr || doc == nullptr || doc->m_pOutputDef == nullptr || f == nullptr) return 0;
  const bool plan = m_kind == Kind::AssetPlan;
  const int footerLines = plan ? 0 : 6;
  w->SetCurrentTable(-1);
  w->ResetCounters();
  if (bDraw) {
    // The document is begun in the counting pass, so that pass has to come before the printing
    // one.
    if (bCounting) {
      w->BeginDocument();
      w->SelectBodyFont();
      w->BeginCountingPass();
    } else {
      w->SelectBodyFont();
    }
  }
  w->SetFooterLines(footerLines);
  // Taken before the first section, because the page header and footer align their right-hand
  // texts to it.
  m_fHeaderRight = static_cast<float>(w->GetLineWidthInches());
  // 1.
  w->SetCurrentTable(-1);
  w->SetPageLayout(plan ? 2 : 0);
  w->NewPage(CIllustrationWriter::NP_NOFOOTER | CIllustrationWriter::NP_SAMEMETAFILE);
  // SetPageLayout returns the layout it replaces, and the code here and in the methods below keeps
  // that value to restore it afterwards.
  int before = w->SetPageLayout(plan ? 4 : 1);
  w->AdvanceLines(1);
  PrintConceptText();
  w->SetPageLayout(before);
  // 2.
  w->SetCurrentTable(0);
  w->NewPage(0);
  PrintLedgerTable(0);
  // 3.
  w->SetCurrentTable(-3);
  w->NewPage(0);
  PrintSolutions();
  // 4. The cost table is computed either way.
  if (f->m_bPrintCostTable) {
    w->SetCurrentTable(1);
    w->NewPage(0);
    PrintLedgerTable(1);
  }
  // 5.
  w->SetCurrentTable(-4);
  if (f->m_bPrintAssetTables) PrintAssetTables();
  // 6.
  const int charts = GetChartPageCount();
  if (charts > 0) {
    w->SetCurrentTable(-3);
    // Nothing is written on the chart pages here. They are opened so that each chart has its page
    // in the count.
    for (int c = 0; c < charts; ++c) w->NewPage(0);
  }
  // 7.
  if (bCounting) {
    if (bDraw) w->EndCountingPass();
    return 0;
  }
  w->SetFooterLines(footerLines);
  w->NewPage(CIllustrationWriter::NP_NOHEADER);
  return 0;
}

// Prints the concept's body text, then opens a page under table -2 for the problem size. The body
// is skipped when the report layout names no paragraph for it.
void CAssetPlanView::PrintConceptText() {
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  if (w == nullptr || doc == nullptr || doc->m_pOutputDef == nullptr) return;
  UI_OUTPUTDEF& output = *doc->m_pOutputDef;
  const bool plan = m_kind == Kind::AssetPlan;
  const int layout = w->SetPageLayout(plan ? 4 : 1);
  w->SelectFont(3);
  if (const CReportLayout* report = output.GetLayout(); report != nullptr && !report->GetBodyParagraphKey().IsEmpty())
    output.PrintTextBlock(report->GetBodyParagraphKey().GetString(), TRUE);
  w->SetCurrentTable(-2);
  w->NewPage(0);
  w->SetPageLayout(plan ? 2 : 0);
  PrintProblemSize();
  if (plan) output.PrintTextBlock("FF_GEN_DISCLAIMER", TRUE);
  w->SetPageLayout(layout);
}

// The three vectors run in parallel, so x and left need an entry for each caption. The document,
// its output definition and the writer are used untested here: the caller must have checked them.
void CAssetPlanView::PrintHeadingBox(const std::vector<int>& captions, const std::vector<double>& x,
                                     const std::vector<bool>& left) {
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  const CReportLayout* layout = doc->m_pOutputDef->GetLayout();
  if (layout == nullptr) return;
  w->ShadeCells(2, 0.0, 7.75, 3);
  w->SetShadeTextColor(2, FALSE);
  for (int line = 0; line < 3; ++line) {
    for (std::size_t k = 0; k < captions.size(); ++k) {
      const int parts = std::clamp(layout->GetCaptionComponentCount(captions[k]), 1, 3);
      const int first = 3 - parts;  // bottom-aligned
      if (line < first) continue;
      const char* text = layout->GetCaptionComponent(captions[k], line - first);
      if (text == nullptr) continue;
      if (left[k]) w->PrintLeft(x[k], "%s", text);
      else w->PrintRight(x[k], "%s", text);
    }
    w->NewLine();
  }
  // Undoes the colour change made above, which would otherwise carry over into the table rows.
  w->SetShadeTextColor(2, TRUE);
}

// Prints the holdings, then the registered plans, leaving out a table that has no rows. The
// heading positions must match those in the row loops, since the two are written separately for
// each kind.
void CAssetPlanView::PrintProblemSize() {
  CIllustrationWriter* w = g_pIllustrationWriter;
  UI_OUTPUTDEF& output = *GetDocument()->m_pOutputDef;
  const bool plan = m_kind == Kind::AssetPlan;
  const std::vector<Holding> holdings = Holdings();
  const std::vector<RegisteredPlan> plans = RegisteredPlans();
  auto percent = [](double rate) {
    char out[32];
    std::snprintf(out, sizeof out, "%0.2lf%%", rate * 100.0);
    return std::string(out);
  };
  w->SelectFont(3);
  w->SetRightMargin(0.75);
  output.PrintTextBlock(plan ? "FF_TP_AP_PROBSIZE1" : "FF_WN_PE_PCE_BLOCK1", FALSE);
  if (!holdings.empty()) {
    w->SelectFont(1);
    w->PrintCentred("%s", Caption(3).c_str());
    w->NewLine();
    w->NewLine();
    w->SelectFont(4);
    if (plan) PrintHeadingBox({4, 5, 6, 7, 8}, {0, 1.75, 4.25, 5.5, 7.75}, {true, true, false, false, false});
    else PrintHeadingBox({4, 5, 6, 7, 8, 9}, {0, 1.75, 3.5, 4.75, 6.0, 7.75}, {true, true, false, false, false, false});
    w->SelectFont(plan ? 5 : 4);
    for (const Holding& h : holdings) {
      w->PrintLeft(0, "%s", h.name.c_str());
      // The eligible wording directly follows the other one in the captions: 9 and 10 for the
      // asset plan, 10 and 11 for the estate plan.
      w->PrintLeft(1.75, "%s", Caption((plan ? 9 : 10) + (h.eligible ? 1 : 0)).c_str());
      if (plan) {
        w->PrintRight(4.25, "%s", Money(h.cost).c_str());
        w->PrintRight(5.5, "%s", Money(h.marketValue).c_str());
      } else {
        // The estate plan puts market value before cost and adds the gain, so its columns are not
        // in the asset plan's order.
        w->PrintRight(3.5, "%s", Money(h.marketValue).c_str());
        w->PrintRight(4.75, "%s", Money(h.cost).c_str());
        w->PrintRight(6.0, "%s", Money(h.marketValue - h.cost).c_str());
      }
      w->PrintRight(7.75, "%s", percent(h.projectedRate).c_str());
      w->NewLine();
    }
    if (plan) {
      w->AdvanceLines(3);
    } else {
      w->NewLine();
      w->SelectFont(3);
      output.PrintTextBlock("FF_WN_PE_PCE_BLOCK2", FALSE);
      w->NewLine();
    }
  }
  if (!plans.empty()) {
    // The estate plan gives the registered plans a page of their own, but only after a holdings
    // table; otherwise the page would be left almost empty.
    if (!plan && !holdings.empty()) w->NewPage(0);
    if (!plan) w->SetRightMargin(0.5);
    w->SelectFont(1);
    w->PrintCentred("%s", Caption(plan ? 11 : 12).c_str());
    w->NewLine();
    w->SelectFont(3);
    output.PrintTextBlock(plan ? "FF_TP_AP_REGISTERED" : "FF_WN_PE_REGISTERED", FALSE);
    w->NewLine();
    w->SelectFont(4);
    if (plan)
      PrintHeadingBox({12, 13, 14, 15, 16, 17, 18}, {0, 2.25, 3.5, 4.75, 5.75, 6.0, 7.75},
                      {true, false, false, false, false, true, false});
    else
      PrintHeadingBox({13, 14, 15, 16, 17, 18, 19}, {0, 2.25, 3.25, 4.25, 5.5, 6.25, 6.5},
                      {true, false, false, false, false, false, true});
    w->SelectFont(plan ? 5 : 4);
    for (const RegisteredPlan& p : plans) {
      // An income equal to the minimum counts as the minimum; only a larger one gets the other
      // caption.
      const bool above = p.income > p.minimumIncome;
      w->PrintLeft(0, "%s", p.name.c_str());
      w->PrintRight(2.25, "%s", Money(p.value).c_str());
      if (plan) {
        w->PrintRight(3.5, "%s", Money(p.contribution).c_str());
        w->PrintRight(4.75, "%s", Money(p.income).c_str());
        w->PrintRight(5.75, "%2d", p.maturityAge);
        w->PrintLeft(6.0, "%s", Caption(above ? 20 : 19).c_str());
        w->PrintRight(7.75, "%s", percent(p.rate).c_str());
      } else {
        w->PrintRight(3.25, "%s", percent(p.rate).c_str());
        w->PrintRight(4.25, "%s", Money(p.contribution).c_str());
        w->PrintRight(5.5, "%s", Money(p.income).c_str());
        w->PrintRight(6.25, "%2d", p.maturityAge);
        w->PrintLeft(6.5, "%s", Caption(above ? 21 : 20).c_str());
      }
      w->NewLine();
    }
    w->NewLine();
  }
  w->SelectFont(3);
  output.PrintTextBlock(plan ? "FF_TP_AP_PROBSIZE2" : "FF_WN_PE_PCE_BLOCK3", FALSE);
}

// Sets out four ways of meeting the tax: the tax alone, with the extra cost, with loan interest,
// and through premiums. The estate plan also shows what each costs today.
void CAssetPlanView::PrintSolutions() {
  CIllustrationWriter* w = g_pIllustrationWriter;
  UI_OUTPUTDEF& output = *GetDocument()->m_pOutputDef;
  const AssetPlanFields* f = GetPlanFields();
  const Solutions s = ComputeSolutions();
  const bool plan = m_kind == Kind::AssetPlan;
  // Divisor that brings an amount at the solution age back to today. Ten years at 4 % give about
  // 1.4802, so 100,000 becomes about 67,556; at 0 years it is 1.
  const double d = std::pow(1.0 + kDiscountRate, s.years);
  auto captionF = [this](int code, const std::vector<MessageArgument>& args) {
    return FormatCheckedMessage(Caption(code).c_str(), args);
  };
  // Selects its font each time because title leaves the emphasis font selected. An empty label
  // prints a total.
  auto amountLine = [&](const std::string& label, double amount) {
    w->SelectFont(3);
    w->PrintLeft(1.0, "%s", label.c_str());
    w->PrintRight(7.25, "%s", Money(amount).c_str());
    w->NewLine();
  };
  auto title = [&](int code) {
    w->SelectFont(w->GetEmphasisFont());
    w->PrintLeft(0, "%s", Caption(code).c_str());
    w->NewLine();
  };
  auto rule = [&] {
    w->DrawLine(6.25, 7.25, 0);
  };
  // Built once because both kinds print it; only the caption number differs.
  const std::string loanText = captionF(plan ? 29 : 26, {int{f->m_nLoanYears}, f->m_dLoanRate * 100.0, Money(s.payment)});
  if (plan) {
    w->SelectFont(3);
    output.PrintTextBlock("FF_TP_AP_POSS_SOLNS", FALSE);
    w->SelectFont(w->GetEmphasisFont());
    w->PrintCentred("%s", captionF(21, {s.solutionAge}).c_str());
    w->AdvanceLines(2);
    title(22);
    amountLine(Caption(23), s.tax);
    w->NewLine();
    title(24);
    amountLine(Caption(25), s.tax);
    amountLine(captionF(26, {f->m_dExtraCostRate * 100.0}), s.extraCost);
    rule();
    amountLine("", s.tax + s.extraCost);
    w->NewLine();
    title(27);
    amountLine(captionF(28, {s.solutionAge}), s.tax);
    amountLine(loanText, s.interest);
    rule();
    amountLine("", s.tax + s.interest);
    w->NewLine();
    title(30);
    amountLine(captionF(31, {s.premiumYears, Money(s.firstPremium), s.years}), s.premiumCost);
    w->NewLine();
    w->SelectFont(3);
    output.PrintTextBlock("FF_TP_AP_POSS_SOLNS2", FALSE);
    return;
  }
  w->SelectFont(3);
  output.PrintTextBlock("FF_WN_PE_SOLNS_BLK1", FALSE);
  amountLine(captionF(22, {s.solutionAge}), s.tax);
  amountLine(Caption(40), s.tax / d);
  w->NewLine();
  output.PrintTextBlock("FF_WN_PE_SOLNS_BLK2", FALSE);
  amountLine(captionF(23, {s.solutionAge}), s.tax);
  amountLine(captionF(24, {f->m_dExtraCostRate * 100.0}), s.extraCost);
  rule();
  amountLine("", s.tax + s.extraCost);
  amountLine(Caption(41), (s.tax + s.extraCost) / d);
  w->NewLine();
  output.PrintTextBlock("FF_WN_PE_SOLNS_BLK3", FALSE);
  amountLine(captionF(25, {s.solutionAge}), s.tax);
  amountLine(loanText, s.interest);
  rule();
  amountLine("", s.tax + s.interest);
  amountLine(Caption(42), (s.tax + s.interest) / d);
  w->NewLine();
  output.PrintTextBlock("FF_WN_PE_SOLNS_BLK4", FALSE);
  // The plain sum of the premiums is printed first, and the next line gives their present value
  // for comparison.
  amountLine(captionF(27, {s.premiumYears, Money(s.firstPremium)}), s.premiumYears * s.firstPremium);
  amountLine(Caption(43), s.premiumCost);
}

// Prints four assets to a page and repeats the total on each one, so nine assets take three pages
// of 4, 4 and 1. Needs the columns made by Calculate and returns at once when there are none.
void CAssetPlanView::PrintAssetTables() {
  CIllustrationWriter* w = g_pIllustrationWriter;
  const CConceptRecord* r = GetConceptRecord();
  CConceptDoc* doc = GetDocument();
  const CReportLayout* layout = doc->m_pOutputDef->GetLayout();
  if (r == nullptr || layout == nullptr || m_assetColumns.empty()) return;
  const bool plan = m_kind == Kind::AssetPlan;
  const int headingCaption = plan ? 38 : 34, yearCaption = plan ? 39 : 35, ageCaption = plan ? 40 : 36;
  std::vector<std::string> names;
  // The names are gathered in the order in which Calculate laid out the columns, so one index
  // serves for both.
  for (const RegisteredPlan& p : RegisteredPlans()) names.push_back(p.name);
  for (const Holding& h : Holdings()) names.push_back(h.name);
  const int count = static_cast<int>(names.size());
  const CL_VALUES& total = m_assetColumns.back();
  // Twenty years as a rule, but past 79 only as many as reach age 100: 15 rows at 85, none from
  // 100 on.
  const int rows = r->m_nAge > 79 ? std::max(0, 100 - r->m_nAge) : 20;
  // The four assets end at 1.85, 3.2, 4.55 and 5.9, which leaves room for the total at 7.25.
  auto x = [](int k) { return 1.35 * (k + 1) + 0.5; };
  auto component = [layout](int code, int c) {
    const char* text = layout->GetCaptionComponent(code, c);
    return text != nullptr ? text : "";
  };
  for (int first = 0; first < count; first += 4) {
    const int last = std::min(count, first + 4);
    w->NewPage(0);
    w->SelectFont(4);
    w->ShadeLines(2, 3, 0, 3);
    w->SetShadeTextColor(2, FALSE);
    w->PrintRight(7.25, "%s", component(headingCaption, 0));
    w->NewLine();
    w->PrintRight(7.25, "%s", component(headingCaption, 1));
    w->NewLine();
    w->PrintRight(0.5, "%s", Caption(yearCaption).c_str());
    for (int k = first; k < last; ++k) w->PrintRight(x(k - first), "%s", names[static_cast<std::size_t>(k)].c_str());
    w->PrintRight(7.25, "%s", component(headingCaption, 2));
    w->NewLine();
    w->SetShadeTextColor(2, TRUE);
    // A row is printed from a label and a year index, so the yearly rows and the age rows share
    // it. The text colour for shaded rows is reset at the end, or it would spread to the next row.
    auto row = [&](int label, int y, bool shaded) {
      if (shaded) {
        w->SetShadeTextColor(0, FALSE);
        w->ShadeLines(0, 3, 0, 1);
      }
      w->PrintRight(0.5, "%d", label);
      for (int k = first; k < last; ++k)
        w->PrintRight(x(k - first), "%s", Money(m_assetColumns[static_cast<std::size_t>(k)].GetAt(y), FALSE, FALSE).c_str());
      w->PrintRight(7.25, "%s", Money(total.GetAt(y), FALSE, FALSE).c_str());
      w->NewLine();
      if (shaded) w->SetShadeTextColor(0, TRUE);
    };
    w->SelectFont(5);
    for (int y = 0; y < rows; ++y) row(y + 1, y, (y + 1) % 5 == 0);
    w->SelectFont(4);
    w->AdvanceLines(3);
    w->PrintRight(0.5, "%s", Caption(ageCaption).c_str());
    w->NewLine();
    w->SelectFont(5);
    int index = 0;
    for (int a : kAgeRows) {
      // An age not above the client's has no year in the columns: the client's own age would ask
      // for index -1.
      if (a <= r->m_nAge) continue;
      // For a client of 60, age 65 reads index 4, the same figures as the row of year 5. The
      // shading counts printed rows, so the first one is shaded whichever age it is.
      row(a, a - r->m_nAge - 1, index % 2 == 0);
      ++index;
    }
  }
}

// Prints the yearly rows of one ledger, then the same ledger at chosen ages. The column headings
// are not printed here but by PrintPageHeader, for tables 0 and 1.
void CAssetPlanView::PrintLedgerTable(int table) {
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  const CConceptRecord* r = GetConceptRecord();
  if (w == nullptr || doc == nullptr || r == nullptr || doc->m_pOutputDef == nullptr) return;
  const bool plan = m_kind == Kind::AssetPlan;
  if (UI_OUTPUTGROUP* group = doc->m_pOutputDef->GetGroup(table)) group->TrimColumns();
  const int before = w->SetPageLayout(plan ? 4 : 1);
  w->SelectFont(5);
  const int rows = r->m_nAge > 79 ? std::max(0, 100 - r->m_nAge) : 20;
  for (int y = 0; y < rows; ++y) {
    // The row and cell methods take their year from this member, so it must be set before each
    // PrintLedgerRow.
    m_nYear = y;
    PrintLedgerRow(table, (y + 1) % 5 == 0 ? TRUE : FALSE, FALSE);
  }
  w->SelectFont(4);
  w->AdvanceLines(plan ? 3 : 1);
  w->PrintRight(0.6, "%s", Caption(plan ? 40 : 36).c_str());
  w->NewLine();
  w->SelectFont(5);
  const std::vector<int> ages = AgeRows();
  for (std::size_t i = 0; i < ages.size(); ++i) {
    m_nYear = ages[i] - r->m_nAge - 1;
    PrintLedgerRow(table, i % 2 == 0 ? TRUE : FALSE, TRUE);
  }
  if (!plan && table == 1) {
    // The footnotes need font 7 for both body and emphasis. These are settings of the shared
    // writer, so the former values are kept and put back for the pages that follow.
    const int emphasis = w->GetEmphasisFont(), body = w->GetTextFont();
    w->SelectFont(7);
    w->AdvanceLines(1);
    w->SetEmphasisFont(7);
    w->SetTextFont(7);
    doc->m_pOutputDef->PrintTextBlock("FF_WN_LGR_FOOTNOTES", FALSE);
    w->SetEmphasisFont(emphasis);
    w->SetTextFont(body);
  }
  w->SetPageLayout(before);
}

// Prints the year m_nYear stands for, labelled with the age or the year number: for a client of 60
// and m_nYear 4 that is 65 or 5.
void CAssetPlanView::PrintLedgerRow(int table, BOOL shaded, BOOL byAge) {
  CIllustrationWriter* w = g_pIllustrationWriter;
  const CConceptRecord* r = GetConceptRecord();
  if (w == nullptr || r == nullptr) return;
  if (shaded) {
    w->SetShadeTextColor(0, FALSE);
    w->ShadeLines(0, 3, 0, 1);
  }
  w->ClearLine();
  w->PrintRight(0.6, "%2d", byAge ? r->m_nAge + m_nYear + 1 : m_nYear + 1);
  PrintLedgerCells(table);
  w->NewLine();
  if (shaded) w->SetShadeTextColor(0, TRUE);
}

// Layout cell k is paired with value column k, so the layout and the group must list columns in
// the same order. Returns the number of columns in the layout, or 0 when there is nothing to print
// with.
int CAssetPlanView::PrintLedgerCells(int table) {
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  const UI_OUTPUTGROUP* group = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(table) : nullptr;
  const CLayoutTable* block = group != nullptr ? group->GetTable() : nullptr;
  if (w == nullptr || block == nullptr) return 0;
  const int y = m_nYear;
  for (int k = 0; k < block->GetColumnCount(); ++k) {
    const CLayoutCell* cell = block->GetColumn(k);
    const CL_VALUES* column = group->GetColumn(k);
    std::string text;
    // Beyond a column's last index the cell stays blank, which tells a year without a figure from
    // a real zero.
    if (column != nullptr && y <= column->GetLastIndex()) {
      const double value = column->GetAt(y);
      const bool two = cell->HasFlag(CLayoutCell::kTwoDecimals) != FALSE;
      char out[64];
      // Two-decimal percentages print with one.
      if (cell->HasFlag(CLayoutCell::kPercent)) std::snprintf(out, sizeof out, two ? "%0.1lf%%" : "%0.0lf%%", value);
      else std::snprintf(out, sizeof out, "%s", Money(value, two ? TRUE : FALSE, FALSE).c_str());
      text = out;
    }
    if (cell->HasFlag(CLayoutCell::kRightLine)) {
      w->DrawVerticalLine(cell->GetPosition(), 1, 1);
      // The line stands at the same position the figure is aligned to, and the trailing space
      // holds the figure off it.
      text += ' ';
    }
    w->PrintRight(cell->GetPosition(), "%s", text.c_str());
  }
  return block->GetColumnCount();
}

// Puts together the heading, the section title, on the first section the client block, and on
// ledger pages the column headings. The page layout is changed along the way and restored at the
// end.
void CAssetPlanView::PrintPageHeader(int table) {
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  const CConceptRecord* r = GetConceptRecord();
  const AssetPlanFields* f = GetPlanFields();
  if (w == nullptr || doc == nullptr || doc->m_pOutputDef == nullptr || r == nullptr || f == nullptr) return;
  const CReportLayout* layout = doc->m_pOutputDef->GetLayout();
  const bool plan = m_kind == Kind::AssetPlan;
  const CInternalBridgeInfo* c = g_pBridgeInfo;
  // A nonzero policy type means two insured persons, and both names are then printed in place of
  // the client's.
  const bool joint = c != nullptr && c->m_nPolicyType != 0;
  // The table numbers are those set while printing: -1 the concept text, -2 the problem size, -3
  // the solutions and charts, -4 the asset tables, 0 and 1 the ledgers. The asset plan gives -2
  // and 0 the same title.
  auto titleOf = [&](int t) {
    if (plan) return t == -4 ? 37 : t == -3 ? 35 : t == -1 ? 32 : t == 1 ? 36 : 34;
    return t == -4 ? 33 : t == -3 ? 31 : t == -2 ? 29 : t == -1 ? 28 : t == 0 ? 30 : 32;
  };
  int before;
  if (plan) {
    before = w->SetPageLayout(2);
    w->ClearLine();
    w->ShadeCells(2, 5.0, 7.25, 3);
    w->SetShadeTextColor(2, FALSE);
    w->NewLine();
    w->PrintCentredBetween(5.0, 7.25, "%s", Caption(41).c_str());
    w->NewLine();
    if (joint) w->PrintCentredBetween(5.0, 7.25, "%s, %s", c->m_Insureds[0].m_strName.GetString(), c->m_Insureds[1].m_strName.GetString());
    else w->PrintCentredBetween(5.0, 7.25, "%s", r->m_strClientName.GetString());
    w->NewLine();
    w->SetShadeTextColor(2, TRUE);
    w->NewLine();
    w->DrawRule();
    w->SelectFont(0);
    w->PrintCentred("%s", Caption(titleOf(table)).c_str());
    w->NewLine();
    w->SelectFont(1);
    w->PrintCentred("%s", Caption(33).c_str());
    w->NewLine();
    if (table == -4 || table == 0 || table == 1) w->AdvanceLines(3);
  } else {
    // The base class is given -4 whatever the section; the title that depends on the section
    // follows below.
    CConceptView::PrintPageHeader(-4);
    before = w->SetPageLayout(0);
    w->SelectFont(1);
    w->PrintCentred("%s", Caption(titleOf(table)).c_str());
    w->NewLine();
    if (table != -1 && table != 1) w->NewLine();
  }
  if (table == -1) {
    // The client block.
    w->SelectFont(3);
    w->DrawLineBorders(1, 0);
    auto labelled = [&](const std::string& label, const std::string& value) {
      w->PrintLeft(0, "%s", label.c_str());
      w->PrintLeft(1.5, ": %s", value.c_str());
    };
    auto person = [&](const char* name, int sex, int age, int smoker) {
      char line[256];
      // The clamps keep each code within its pair of texts, 41 and 42 or 39 and 40, so an odd
      // value cannot fetch an unrelated text.
      std::snprintf(line, sizeof line, "%s, %s %s %d %s", name, OutputText(41 + std::clamp(sex, 0, 1)).c_str(),
                    OutputText(24).c_str(), age, OutputText(39 + std::clamp(smoker, 0, 1)).c_str());
      return std::string(line);
    };
    labelled(OutputText(27), r->m_strClientName.GetString());
    w->NewLine();
    if (joint) {
      for (int i = 0; i < 2; ++i) {
        // Only the first of the two persons gets the label, so the second reads as a continuation.
        labelled(i == 0 ? OutputText(45) : "", person(c->m_Insureds[i].m_strName.GetString(), c->m_Insureds[i].m_nGender,
                                                      c->m_Insureds[i].m_nAge, c->m_Insureds[i].m_nClass));
        w->NewLine();
      }
    } else {
      labelled("", person(r->m_strClientName.GetString(), r->m_nGender, r->m_nAge, r->m_nClass));
      w->NewLine();
    }
    labelled(OutputText(28), r->m_strAgentName.GetString());
    w->PrintRight(m_fHeaderRight, "%s: %s", OutputText(29).c_str(), r->m_strProductName.GetString());
    w->NewLine();
    // The tax rate at the right and the exemption at the left share a line, as NewLine comes after
    // both.
    w->PrintRight(m_fHeaderRight, "%s: %0.2lf%%", Caption(1).c_str(), r->m_dTaxRate * 100.0);
    w->PrintLeft(0, "%s: %s", Caption(2).c_str(), Money(f->m_mExemption.GetValue()).c_str());
    w->NewLine();
    if (plan) {
      w->PrintRight(m_fHeaderRight, "%s: %0.2lf%%", Caption(42).c_str(), f->m_dPremiumRate * 100.0);
      w->NewLine();
    }
    w->PrintRight(m_fHeaderRight, "%s: %0.2lf%%", OutputText(77).c_str(), GetConceptViewHost().GetCapGainsIncRate() * 100.0);
    w->DrawLineBorders(2, 0);
    w->NewLine();
    w->NewLine();
  }
  // Only the ledgers, tables 0 and 1, carry column headings; the sections with negative numbers
  // print their own.
  if (table >= 0 && layout != nullptr) {
    if (!plan && table == 1) {
      w->SelectFont(3);
      w->PrintCentred("%s", FormatCheckedMessage(Caption(39).c_str(), {std::string(r->m_strProductName.GetString())}).c_str());
      w->NewLine();
    }
    if (plan && table == 1) {
      w->SelectFont(3);
      doc->m_pOutputDef->PrintTextBlock("FF_TP_AP_DISCLAIMER", FALSE);
    }
    if (const CLayoutTable* block = layout->GetTable(table)) {
      w->SetPageLayout(plan ? 4 : 1);
      block->Print(TRUE);
    }
  }
  w->SetPageLayout(before);
}

// The estate plan keeps the base class's footer; the asset plan prints the date and page number
// itself.
void CAssetPlanView::PrintPageFooter(int table) {
  if (m_kind == Kind::EstatePlan) {
    CConceptView::PrintPageFooter(table);
    return;
  }
  CIllustrationWriter* w = g_pIllustrationWriter;
  if (w == nullptr) return;
  const int before = w->SetPageLayout(2);
  w->DrawLineBorders(3, 0);
  w->SelectFont(4);
  w->PrintLeft(0, "%s", LongDate().c_str());
  const std::string page =
      FormatCheckedMessage(OutputText(26).c_str(), {w->GetPageNumber() - 1, w->GetPageCount()});
  w->PrintRight(m_fHeaderRight, "%s", page.c_str());
  w->NewLine();
  w->SetPageLayout(before);
}

// The estate plan leaves the logo to the base class. The asset plan draws two pictures, the second
// chosen by output language.
void CAssetPlanView::PrintLogo(CDC* pDC, int page) {
  if (m_kind == Kind::EstatePlan) {
    CConceptView::PrintLogo(pDC, page);
    return;
  }
  if (pDC == nullptr) return;
  CIllustrationWriter::DrawPicture(pDC, "elogo", 3.75, 10.125, 0.46875, 0.375);
  CIllustrationWriter::DrawPicture(pDC, FrenchOutput() ? "appf" : "appe", 0.75, 0.4, 2.0, 0.5);
}

// ---------------------------------------------------------------------------------------
// TP_AP.

const DWORD TP_AP_View::kHelpIds[] = {1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148,
                                      1205, 152149, 1206, 152150, 1207, 152151, 1208, 152152, 1209, 152153,
                                      1210, 152154, 1211, 152155, 1212, 151649, 1213, 151650, 1214, 151651,
                                      1215, 151652, 1216, 151653, 1217, 151654, 1218, 151655, 1219, 151656,
                                      0,    0};

// The help table passed on here is a list of pairs closed by two zeros, so a new pair must go
// before them.
TP_AP_View::TP_AP_View()
    : CAssetPlanView(Kind::AssetPlan, kDialog, "IDD_TP_AP", "IDI_TP_AP", &TP_AP_View::Validation, kHelpIds) {}

// The callback has no object to work on; ValidateControl finds the view from the control.
int TP_AP_View::Validation(HWND control, UINT id, void* value) { return ValidateControl(control, id, value); }

// ---------------------------------------------------------------------------------------
// WN_PE.

const DWORD WN_PE_View::kHelpIds[] = {1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148,
                                      1205, 152149, 1206, 152150, 1207, 152151, 1208, 152152, 1209, 152153,
                                      1210, 152154, 1211, 152155, 1212, 152353, 1213, 152354, 1214, 152355,
                                      1215, 152356, 1216, 152357, 1217, 152358, 1218, 152359, 1219, 152360,
                                      0,    0};

// Differs from the other concept in its kind, dialog, icon and help table; the behaviour comes
// from the shared base, which branches on the kind.
WN_PE_View::WN_PE_View()
    : CAssetPlanView(Kind::EstatePlan, kDialog, "IDD_WN_PE", "IDI_WN_PE", &WN_PE_View::Validation, kHelpIds) {}

int WN_PE_View::Validation(HWND control, UINT id, void* value) { return ValidateControl(control, id, value); }
