/*
 * Moves five fractions between the archive, a view's binders and the printed output. The same
 * order, rate adjustment first and then the four weights, runs through storage, binding and
 * printing, so adding or moving a field means changing each of them. The entry check sees one
 * control's value at a time; the sum of the weights is tested only in the full check. Percentages
 * appear just in the messages and the chart note.
 */
#include "concepts/planning/InvestmentMix.h"

#include <functional>
#include <string>

#include "app/core/CConceptDoc.h"
#include "concepts/framework/CConceptView.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/RecordFields.h"
#include "forms/records/UI_DATARECORD.h"
#include "forms/stores/CLayoutColumnList.h"
#include "forms/stores/CReportLayout.h"
#include "platform/CArchive.h"
#include "platform/CString.h"

namespace {
constexpr double kMaxAdjustment = 0.05;
// A mask value that is ORed into the sections, not a bit index.
constexpr int kMixBit = 4;
}  // namespace

void InvestmentMix::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_dRateAdjustment << m_dInterestWeight << m_dDividendWeight << m_dCapitalGainsWeight
       << m_dDeferredGainsWeight;
    return;
  }
  // Reading into locals first means an exception from the archive midway leaves all five members
  // unchanged. The order must match the writing branch.
  double a = 0.0, wi = 0.0, wd = 0.0, wc = 0.0, wf = 0.0;
  ar >> a >> wi >> wd >> wc >> wf;
  m_dRateAdjustment = a;
  m_dInterestWeight = wi;
  m_dDividendWeight = wd;
  m_dCapitalGainsWeight = wc;
  m_dDeferredGainsWeight = wf;
}

void InvestmentMix::DescribeFields(RecordFieldList& fields) {
  fields.push_back(RecordField::Of("rate adjustment", &m_dRateAdjustment));
  fields.push_back(RecordField::Of("interest weight", &m_dInterestWeight));
  fields.push_back(RecordField::Of("dividend weight", &m_dDividendWeight));
  fields.push_back(RecordField::Of("capital-gains weight", &m_dCapitalGainsWeight));
  fields.push_back(RecordField::Of("deferred-gains weight", &m_dDeferredGainsWeight));
}

void InvestmentMix::Bind(CConceptView& view, BOOL bNew) {
  // Entry k goes to binder 12 + k, so this order decides which control edits which value. A view
  // lacking one of the binders skips it.
  const UI_VALUEREF own[] = {&m_dRateAdjustment, &m_dInterestWeight, &m_dDividendWeight, &m_dCapitalGainsWeight,
                             &m_dDeferredGainsWeight};
  for (int k = 0; k < 5; ++k)
    if (UI_CONTROL* binder = view.GetBinder(kRateBinder + k)) binder->Layout(own[k], bNew);
}

int InvestmentMix::ValidateField(UINT id, void* value) {
  if (value == nullptr) return 0;
  if (id == 1212) {
    if (!UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), -kMaxAdjustment, kMaxAdjustment, TRUE)) {
      // The limits are checked as fractions but reported as percentages: 0.05 is shown as 5.
      ShowErrorMessageF(13, {5.0, -5.0});
      return 1;
    }
    return 0;
  }
  if (id >= 1213 && id <= 1216) {
    if (!UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), 0.0, 1.0, TRUE)) {
      ShowErrorMessageF(13, {100.0, 0.0});
      return 1;
    }
  }
  return 0;
}

BOOL InvestmentMix::ValidateAll(const std::function<void(int)>& focus) {
  BOOL adjustment = TRUE;
  if (!UI_DATARECORD::CheckDoubleRange(&m_dRateAdjustment, -kMaxAdjustment, kMaxAdjustment, TRUE)) {
    ShowErrorMessageF(13, {5.0, -5.0});
    focus(kRateBinder);
    adjustment = FALSE;
  }
  double sum = 0.0;
  sum += m_dInterestWeight;
  sum += m_dDividendWeight;
  sum += m_dCapitalGainsWeight;
  sum += m_dDeferredGainsWeight;
  // The negated range also rejects a NaN sum, and the tolerance absorbs rounding in the additions.
  // Weights 0.5, 0.3, 0.1 and 0.05 give 0.95, so the message receives 95. If the adjustment failed
  // too, this focus call is the later one.
  if (!(sum > 0.999999 && sum < 1.000001)) {
    ShowErrorMessageF(53, {sum * 100.0});
    focus(kInterestBinder);
    return FALSE;
  }
  return adjustment;
}

void InvestmentMix::PrintAssumptions(CConceptView& view, UINT sections) const {
  // Naming the base class bypasses any override in the view's own class.
  view.CConceptView::PrintAssumptions(sections | kMixBit, m_dRateAdjustment, m_dInterestWeight, m_dDividendWeight,
                                      m_dCapitalGainsWeight, m_dDeferredGainsWeight, 0.0);
}

void InvestmentMix::AppendChartNote(CConceptView& view, int chart, CString& note) const {
  CConceptDoc* doc = view.GetDocument();
  const CReportLayout* layout = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  const CLayoutColumnList* list = layout != nullptr ? layout->GetColumnList(chart) : nullptr;
  // Without a document, output definition, layout or column list for the chart, the note stays as
  // it was.
  if (list == nullptr) return;
  note += FormatCheckedMessage(list->GetCaption(list->GetSpareByte()), {m_dRateAdjustment * 100.0}).c_str();
}

double InvestmentMix::DonationCredit(double amount, double t) {
  // The 51 is the lower branch's result at 200 (200 * 0.17 * 1.5), so the two branches meet there.
  // An amount of 1000 with t = 0.5 gives 800 * 0.5 + 51 = 451.
  return amount > 200.0 ? (amount - 200.0) * t + 51.0 : amount * 0.17 * 1.5;
}
