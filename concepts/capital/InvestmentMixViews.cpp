/*
 * Grows the yearly amounts of ledger column 0 as a taxed investment and writes its return, tax and
 * cash-out value into the same output group. Project carries the balance and the deferred gains
 * from year to year, then hands each year to a callback that fills the concept's own columns. The
 * form side works on the same record fields: BindControls ties them to binders, ValidateOwn checks
 * single entries and ValidateAll checks the weights together. Rates and weights are held as
 * fractions and turned into percent for messages and chart notes.
 */
#include "concepts/capital/InvestmentMixViews.h"

#include <cmath>
#include <limits>
#include <string>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "concepts/capital/CapitalArithmetic.h"
#include "concepts/framework/ConceptViewHost.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/UI_DATARECORD.h"
#include "forms/stores/CLayoutColumnList.h"
#include "forms/stores/CReportLayout.h"

IMPLEMENT_DYNCREATE(CG_CI_View, CFormView)
IMPLEMENT_DYNCREATE(EP_IS_View, CFormView)

namespace {
// Binders of the mix (binder i serves control 1200 + i).
enum : int { kAdjustment = 12, kInterest = 13, kDividend = 14, kCapitalGains = 15, kDeferredGains = 16 };
// The assumptions section of the investment mix.
constexpr UINT kMixSection = 0x4;

// Controls 1215 and 1216 share one help topic.
const DWORD kHelpIds[] = {1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148, 1205, 152149,
                          1206, 152150, 1207, 152151, 1208, 152152, 1209, 152153, 1210, 152154, 1211, 152155,
                          1212, 151568, 1213, 151569, 1214, 151570, 1215, 151571, 1216, 151571, 0,    0};
}  // namespace

// The static Validation goes to the base class as a plain function pointer, so it carries no view
// and has to find it from the control.
InvestmentMixView::InvestmentMixView(UINT nIDTemplate, const char* dialogName, const char* iconName,
                                     const DWORD* helpIds)
    : CConceptView(nIDTemplate, dialogName, iconName, &InvestmentMixView::Validation, FALSE) {
  m_bExemptWarning = TRUE;
  SetHelpIds(helpIds);
}

CG_CI_View::CG_CI_View() : InvestmentMixView(kDialog, "IDD_CG_CI", "IDI_CG_CI", kHelpIds) {}
EP_IS_View::EP_IS_View() : InvestmentMixView(kDialog, "IDD_EP_IS", "IDI_EP_IS", kHelpIds) {}

// ---------------------------------------------------------------------------------------
// Record and controls.

void InvestmentMixView::BindControls(BOOL bNew) {
  CConceptView::BindControls(bNew);
  InvestmentMixRecord* r = GetRecord();
  if (r == nullptr) return;
  const UI_VALUEREF own[] = {&r->m_dRateAdjustment, &r->m_dInterestWeight, &r->m_dDividendWeight,
                             &r->m_dCapitalGainsWeight, &r->m_dDeferredGainsWeight};
  // The array follows the order of binders 12 to 16, so k = 3 ties binder 15 to the capital-gains
  // weight; an absent binder is passed over.
  for (int k = 0; k < 5; ++k)
    if (UI_CONTROL* binder = GetBinder(kAdjustment + k)) binder->Layout(own[k], bNew);
}

int InvestmentMixView::Validation(HWND control, UINT id, void* value) {
  // The control's parent window should be the form; a parent that is no mix view yields null, and
  // the entry passes with 0.
  auto* view = dynamic_cast<InvestmentMixView*>(CWnd::FromHandlePermanent(::GetParent(control)));
  return view != nullptr ? view->Validate(id, value) : 0;
}

int InvestmentMixView::Validate(UINT id, void* value) {
  if (int refused = ValidateCommon(id, value)) return refused;
  return ValidateOwn(id, value);
}

int InvestmentMixView::ValidateOwn(UINT id, void* value) {
  // Before initialisation, or without a value, nothing is refused here. The casts below rely on
  // these control ids carrying a double.
  if (!m_bInitialised || value == nullptr) return 0;
  switch (id) {
    case 1212:
      if (!UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), -kMaxAdjustment, kMaxAdjustment, TRUE)) {
        ShowErrorMessageF(kRangeMessage, {5.0, -5.0});
        return 1;
      }
      return 0;
    case 1213:
    case 1214:
    case 1215:
    case 1216:
      if (!UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), 0.0, 1.0, TRUE)) {
        ShowErrorMessageF(kRangeMessage, {100.0, 0.0});
        return 1;
      }
      return 0;
    default:
      return 0;
  }
}

BOOL InvestmentMixView::ValidateAll(BOOL bCheckTable) {
  if (!CConceptView::ValidateAll(bCheckTable)) return FALSE;
  InvestmentMixRecord* r = GetRecord();
  if (r == nullptr) return TRUE;
  // A bad adjustment is reported, and the weights are still checked after it.
  BOOL adjustmentOk = TRUE;
  if (!UI_DATARECORD::CheckDoubleRange(&r->m_dRateAdjustment, -kMaxAdjustment, kMaxAdjustment, TRUE)) {
    ShowErrorMessageF(kRangeMessage, {5.0, -5.0});
    FocusBinder(kAdjustment);
    adjustmentOk = FALSE;
  }
  double sum = 0.0;
  sum += r->m_dInterestWeight;
  sum += r->m_dDividendWeight;
  sum += r->m_dCapitalGainsWeight;
  sum += r->m_dDeferredGainsWeight;
  // Written as a negated range test so that a NaN sum fails too, since comparisons with NaN are
  // false. Weights of 0.4, 0.3, 0.2 and 0 sum to 0.9 and are refused with the figure 90.
  if (!(sum > 1.0 - kSumTolerance && sum < 1.0 + kSumTolerance)) {
    ShowErrorMessageF(kWeightsMessage, {sum * 100.0});
    FocusBinder(kInterest);
    return FALSE;
  }
  return adjustmentOk;
}

// ---------------------------------------------------------------------------------------
// The projection.

void InvestmentMixView::Put(int column, int year, double value) const {
  // Writes nothing, and reports nothing, when the document, the group or the column is absent.
  CConceptDoc* doc = GetDocument();
  const UI_OUTPUTGROUP* g = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(0) : nullptr;
  if (CL_VALUES* c = g != nullptr ? g->GetColumn(column) : nullptr) c->SetAt(year, value);
}

double InvestmentMixView::Get(int column, int year) const {
  CConceptDoc* doc = GetDocument();
  const UI_OUTPUTGROUP* g = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(0) : nullptr;
  const CL_VALUES* c = g != nullptr ? g->GetColumn(column) : nullptr;
  return c != nullptr ? c->GetAt(year) : 0.0;
}

// Each year adds the deposit first, so the return is earned on the enlarged balance. perYear runs
// last because a callback may read the cash-out value just written for the same year.
template <typename PerYear>
BOOL InvestmentMixView::Project(PerYear perYear) {
  const InvestmentMixRecord* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  if (r == nullptr || doc == nullptr || doc->m_pOutputDef == nullptr || doc->m_pOutputDef->GetGroup(0) == nullptr ||
      g_pBridgeInfo == nullptr)
    return FALSE;
  const double t = r->m_dTaxRate;
  const double g = GetConceptViewHost().GetCapGainsIncRate();
  const int years = g_pBridgeInfo->m_nYears;
  double B = 0.0;  // the balance
  double F = 0.0;  // the gains left deferred, taxed only on cash-out
  // The member itself is the loop counter, so it equals the number of years afterwards;
  // EP_IS_View::GetChartValue reads the same member.
  for (m_nYear = 0; m_nYear < years; ++m_nYear) {
    const int i = m_nYear;
    B += Get(kInvested, i);
    const double ret = BandInterest(B, 0.0, r->m_dRateAdjustment, i);
    Put(kReturn, i, ret);
    // The deferred weight is not passed to TaxOnAmount: that share of the return stays in B and is
    // totalled in F.
    F += ret * r->m_dDeferredGainsWeight;
    const double tax = TaxOnAmount(t, ret, r->m_dInterestWeight, r->m_dDividendWeight, r->m_dCapitalGainsWeight, FALSE);
    Put(kTax, i, tax);
    B += ret - tax;
    // The tax on deferred gains is taken from the reported value and not from B, so the balance
    // keeps growing on the full amount. With B = 1000, F = 100, t = 0.4 and g = 0.5 the cash-out
    // is 1000 - 20 = 980.
    Put(kCashOut, i, B - F * t * g);
    perYear(i);
  }
  return TRUE;
}

BOOL CG_CI_View::Calculate() {
  const InvestmentMixRecord* r = GetRecord();
  if (r == nullptr) return FALSE;
  const double t = r->m_dTaxRate;
  return Project([&](int i) {
    // Project has tested g_pBridgeInfo before the first callback, so it needs no test here.
    Put(kCredit, i, CapitalArithmetic::DonationCredit(g_pBridgeInfo->GetScheduleValue(0, i), t));
  });
}

BOOL EP_IS_View::Calculate() {
  return Project([&](int i) {
    const double compared = Get(kCompared, i);
    const double cashOut = Get(kCashOut, i);
    // A compared value of 1200 against a cash-out of 1000 gives a difference of 200 and, below, a
    // gain of 1200 * 100 / 1000 - 100 = 20 percent.
    Put(kDifference, i, compared - cashOut);
    // Without a cash-out value there is no gain to state: the column holds no figure there
    // and the ledger leaves the cell blank.
    Put(kGain, i, cashOut != 0.0 ? compared * 100.0 / cashOut - 100.0 : std::numeric_limits<double>::quiet_NaN());
  });
}

// ---------------------------------------------------------------------------------------
// Report and charts.

void InvestmentMixView::PrintAssumptions(UINT sections, double, double, double, double, double, double) {
  const InvestmentMixRecord* r = GetRecord();
  if (r == nullptr) return CConceptView::PrintAssumptions(sections | kMixSection, 0, 0, 0, 0, 0, 0);
  CConceptView::PrintAssumptions(sections | kMixSection, r->m_dRateAdjustment, r->m_dInterestWeight,
                                 r->m_dDividendWeight, r->m_dCapitalGainsWeight, r->m_dDeferredGainsWeight, 0.0);
}

void InvestmentMixView::GetChartNote(int chart, CString& note) {
  const InvestmentMixRecord* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  const CReportLayout* layout = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  const CLayoutColumnList* list = layout != nullptr ? layout->GetColumnList(chart) : nullptr;
  if (r == nullptr || list == nullptr) return;
  // The spare byte of the chart's column list is the index of the caption used as message
  // template; the adjustment enters in percent, 0.01 as 1.
  const std::string text = FormatCheckedMessage(list->GetCaption(list->GetSpareByte()), {r->m_dRateAdjustment * 100.0});
  note += text.c_str();
}

void CG_CI_View::PrintConceptText() {
  CConceptDoc* doc = GetDocument();
  if (doc == nullptr || doc->m_pOutputDef == nullptr) return;
  UI_OUTPUTDEF& output = *doc->m_pOutputDef;
  if (const CReportLayout* layout = output.GetLayout(); layout != nullptr && !layout->GetBodyParagraphKey().IsEmpty())
    output.PrintTextBlock(layout->GetBodyParagraphKey().GetString(), FALSE);
  if (g_pBridgeInfo != nullptr && g_pBridgeInfo->HasSegregatedFund()) {
    output.PrintTextBlock("FF_CG_CI_SEGFUND", FALSE);
    output.PrintTextBlock("FF_GEN_SEGFUND_DISCLAIMER", FALSE);
  }
  output.PrintTextBlock("FF_GEN_DISCLAIMER", TRUE);
}

double EP_IS_View::GetChartValue(int chart, int series) {
  // Series 0 of every chart but chart 0 comes from case schedule 4 at m_nYear, so that member must
  // hold the wanted year before the call.
  if (chart != 0 && series == 0)
    return g_pBridgeInfo != nullptr ? g_pBridgeInfo->GetScheduleValue(4, m_nYear) : 0.0;
  return CConceptView::GetChartValue(chart, series);
}
