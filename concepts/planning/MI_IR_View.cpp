/*
 * Works out, year by year, the rate at which the deposits paid so far would have to grow to reach
 * a value column, and stores it as a percentage in the report's columns. Calculate moves m_nYear
 * upward and calls SolveYield, which fills the trial members and hands over to Bisect; Bisect
 * measures its trial rates with AccumulatedValue. These methods share their state through members,
 * so SolveYield has to prepare it before the other two run. The years must go in rising order,
 * because a search starts from the percentage stored for the year before.
 */
#include "concepts/planning/MI_IR_View.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "concepts/framework/CIllustrationWriter.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/stores/CReportLayout.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/stores/InstalledData.h"
#include "platform/LanguageQuestions.h"

IMPLEMENT_DYNCREATE(MI_IR_View, CFormView)

namespace {
constexpr int kSolvedBinder = 12;
constexpr int kParticipating = 3;
constexpr double kLabelRight = 3.25;
constexpr double kRateLeft = 3.5;

// Pairs of control id and help id, closed by 0, 0; a pair for a new control goes before that end
// mark.
const DWORD kHelpIds[] = {1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148, 1205, 152149,
                          1206, 152150, 1207, 152151, 1208, 152152, 1209, 152153, 1210, 152154, 1211, 152155,
                          1212, 151985, 0,    0};

// Null when the document, its output definition, the first group or the column is missing, so a
// caller has to test the result.
CL_VALUES* Column(CConceptDoc* doc, int column) {
  const UI_OUTPUTGROUP* g = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(0) : nullptr;
  return g != nullptr ? g->GetColumn(column) : nullptr;
}

std::string OutputText(int k) {
  CStringTableFile* texts = GetTextStore();
  if (texts == nullptr) return {};
  // The output language picks the table. A missing store or table gives an empty string, so a
  // printed line merely loses its word.
  const bool french = GetLanguageQuestions().IsFrenchOutput();
  const CStringTable* section =
      texts->GetTable(texts->Load("IDST_OUTPUT", french ? CStringTableFile::kFrench : CStringTableFile::kEnglish));
  return section != nullptr ? section->GetString(k) : std::string();
}
}  // namespace

MI_IR_View::MI_IR_View() : CConceptView(kDialog, "IDD_MI_IR", "IDI_MI_IR", &CConceptView::Validation, FALSE) {
  m_bExemptWarning = TRUE;
  SetHelpIds(kHelpIds);
}

void MI_IR_View::BindControls(BOOL bNew) {
  CConceptView::BindControls(bNew);
  MI_IR_Record* r = GetRecord();
  if (r == nullptr) return;
  if (UI_CONTROL* binder = GetBinder(kSolvedBinder)) binder->Layout(&r->m_bSolvedRate, bNew);
}

void MI_IR_View::UpdateControls() {
  CConceptView::UpdateControls();
  MI_IR_Record* r = GetRecord();
  UI_CONTROL* binder = GetBinder(kSolvedBinder);
  if (r == nullptr) return;
  // A participating policy has no credited rate of its own to show: the yield is solved.
  if (g_pBridgeInfo != nullptr && g_pBridgeInfo->m_nProductType == kParticipating) {
    // The record changes before the refresh so that the locked control shows the forced choice. A
    // later change of product type unlocks the control but leaves this value in place.
    r->m_bSolvedRate = 1;
    if (binder != nullptr) {
      binder->Disable();
      binder->Refresh();
    }
  } else if (binder != nullptr) {
    binder->Enable();
  }
}

double MI_IR_View::FirstEstimate(int n, double target, double depositsToDate) {
  // The negated comparison turns away a NaN target as well as 0 and negative ones.
  if (!(target > 0.0)) return std::numeric_limits<double>::quiet_NaN();
  // The floor of 1 keeps the division defined when nothing has been paid in. With n = 0, a target
  // of 105 and deposits of 100, the result is 105 / 100 - 1 = 0.05.
  const double d = depositsToDate > 1.0 ? depositsToDate : 1.0;
  return std::exp(std::log(target / d) / (n + 1)) - 1.0;
}

double MI_IR_View::AccumulatedValue(double rate) const {
  double a = 0.0;
  // A deposit joins before the year's growth. At 10% with 100 in years 0 and 1: 1.1 * 100 = 110,
  // then 1.1 * (110 + 100) = 231.
  for (int i = 0; i <= m_nTargetYear; ++i) a = (1.0 + rate) * (a + (m_pDepositColumn != nullptr ? m_pDepositColumn->GetAt(i) : 0.0));
  return a;
}

// Expects m_dTrialValue to be the accumulated value at m_dTrialRate, since the first comparison
// uses it without computing it again.
double MI_IR_View::Bisect() {
  m_dPreviousRate = 0.0;
  double r = m_dTrialRate;
  double F = m_dTrialValue;
  const double T = m_dTargetValue;
  if (F >= T) {
    // The starting rate already reaches the target, so the search runs between 0 and that rate.
    // From a start of 0 both ends are 0, the first halving moves nothing and 0 is returned.
    m_dHighRate = r;
    m_dLowRate = 0.0;
  } else {
    m_dLowRate = r;
    // The upper end grows with the shortfall, plus 10, that is 1000%. From a start of 0 the
    // bracket is 0 to 10, and the 20th halving moves the rate by about 0.0000095, under the
    // tolerance of 0.00001 that Calculate sets.
    m_dHighRate = (T / std::max(F, 1.0)) * r + 10.0;
  }
  m_nHalvings = 0;
  for (int k = 0; k < kMaxHalvings; ++k) {
    if (F < T) m_dLowRate = r;
    else m_dHighRate = r;
    m_dPreviousRate = r;
    r = (m_dHighRate + m_dLowRate) / 2.0;
    ++m_nHalvings;
    m_dRateChange = std::fabs(m_dPreviousRate - r);
    // Leaving here skips the evaluation below, so m_dTrialValue then belongs to m_dPreviousRate
    // and not to the returned rate.
    if (m_dRateChange < m_dTolerance) break;
    F = AccumulatedValue(r);
  }
  m_dTrialRate = r;
  m_dTrialValue = F;
  return r;
}

double MI_IR_View::SolveYield(CL_VALUES* deposits, CL_VALUES* values) {
  CConceptDoc* doc = GetDocument();
  m_pDepositColumn = deposits;
  m_pValueColumn = values;
  m_dTrialRate = m_dLowRate = m_dHighRate = 0.0;
  const int n = m_nTargetYear = m_nYear;
  const double T = m_dTargetValue = values != nullptr ? values->GetAt(n) : 0.0;
  const double estimate = FirstEstimate(n, T, m_dPremiumsToDate);
  m_dTrialRate = estimate;
  // A first year whose value is not above 0 (a surrender value under its charges) has no
  // yield: no figure rather than the logarithm of a value that is not positive.
  if (n == 0) return estimate;
  // The search starts from the yield the same column had the year before; after a year
  // without one, from 0, as a search that begins with nothing.
  const CL_VALUES* previous = values == Column(doc, 5) ? Column(doc, 6) : Column(doc, 4);
  // The columns hold percentages and the search works in fractions: a stored 5 starts it at 0.05.
  // The column is picked by comparing pointers, column 5 pairing with 6 and anything else with 4.
  double start = previous != nullptr ? previous->GetAt(n - 1) / 100.0 : 0.0;
  if (!std::isfinite(start)) start = 0.0;
  m_dTrialRate = start;
  m_dTrialValue = AccumulatedValue(start);
  return Bisect();
}

BOOL MI_IR_View::Calculate() {
  MI_IR_Record* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  if (r == nullptr || doc == nullptr || g_pBridgeInfo == nullptr) return FALSE;
  CL_VALUES* c0 = Column(doc, 0);
  CL_VALUES* c2 = Column(doc, 2);
  CL_VALUES* c3 = Column(doc, 3);
  CL_VALUES* c5 = Column(doc, 5);
  CL_VALUES* c1 = Column(doc, 1);
  CL_VALUES* c4 = Column(doc, 4);
  CL_VALUES* c6 = Column(doc, 6);
  const int Y = std::min<int>(g_pBridgeInfo->m_nYears, CL_VALUES::kYears);
  for (m_nYear = 0; m_nYear < Y; ++m_nYear) {
    const double d = (c0 != nullptr ? c0->GetAt(m_nYear) : 0.0) - (c2 != nullptr ? c2->GetAt(m_nYear) : 0.0);
    // Column 0 less column 2, floored at 0: 500 less 700 is stored as 0.
    if (c1 != nullptr) c1->SetAt(m_nYear, d > 0.0 ? d : 0.0);
  }
  m_dPremiumsToDate = 0.0;
  m_dTolerance = 1e-5;
  for (m_nYear = 0; m_nYear < Y; ++m_nYear) {
    // Added before the solving below, because SolveYield passes the running total to
    // FirstEstimate.
    m_dPremiumsToDate += c0 != nullptr ? c0->GetAt(m_nYear) : 0.0;
    // The record's choice affects column 4 alone; column 6 is solved either way.
    const double first = r->m_bSolvedRate == 1 ? 100.0 * SolveYield(c0, c3) : 100.0 * g_pBridgeInfo->GetBandRate(m_nYear);
    if (c4 != nullptr) c4->SetAt(m_nYear, first);
    const double second = 100.0 * SolveYield(c0, c5);
    if (c6 != nullptr) c6->SetAt(m_nYear, second);
  }
  return TRUE;
}

void MI_IR_View::PrintConceptText() {
  CConceptDoc* doc = GetDocument();
  const MI_IR_Record* r = GetRecord();
  UI_OUTPUTDEF* output = doc != nullptr ? doc->m_pOutputDef : nullptr;
  if (output == nullptr || r == nullptr) return;
  const CReportLayout* layout = output->GetLayout();
  if (layout != nullptr && !layout->GetBodyParagraphKey().IsEmpty())
    output->PrintTextBlock(layout->GetBodyParagraphKey().GetString(), FALSE);
  output->PrintTextBlock(r->m_bSolvedRate == 1 ? "FF_MI_IR_SR_BODY" : "FF_MI_IR_GR_BODY", FALSE);
  if (g_pBridgeInfo != nullptr && g_pBridgeInfo->HasSegregatedFund())
    output->PrintTextBlock("FF_GEN_SEGFUND_DISCLAIMER", FALSE);
  output->PrintTextBlock("FF_GEN_DISCLAIMER", TRUE);
}

void MI_IR_View::PrintAssumptions(UINT sections, double, double, double, double, double, double) {
  // The base gets bit 0x200 cleared and 0x40 set whatever the caller asked for, and zeros in place
  // of the six figures.
  CConceptView::PrintAssumptions((sections & ~0x200u) | 0x40u, 0, 0, 0, 0, 0, 0);
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  const CReportLayout* layout = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  const CInternalBridgeInfo* c = g_pBridgeInfo;
  if (w == nullptr || layout == nullptr || c == nullptr) return;
  w->SelectFont(2);
  w->PrintRight(kLabelRight, "%s:", layout->GetCaptionText(0));
  w->SelectFont(3);
  // Keeps the loop inside the band array and treats a count of 0 as one band.
  const int bands = std::clamp<int>(c->m_nBandCount, 1, CBridgeCaseData::kBands);
  if (c->m_nBandCount < 2) {
    w->PrintLeft(kRateLeft, "%0.3lf%%", c->m_Bands[0].m_dRate * 100.0);
    w->NewLine();
    return;
  }
  const std::string years = OutputText(62);
  for (int k = 0; k < bands; ++k) {
    // Band starts count from 0, printed years from 1. Starts of 0 and 10 in a 30-year case print
    // as 1 - 10 and 11 - 30.
    const int from = c->m_Bands[k].m_nFromYear + 1;
    // The last band runs to the last projection year, as the base's band lines show it.
    const int end = k + 1 < bands ? c->m_Bands[k + 1].m_nFromYear : c->m_nYears;
    w->PrintLeft(kRateLeft, "%0.3lf%% (%s %d - %d)", c->m_Bands[k].m_dRate * 100.0, years.c_str(), from, end);
    w->NewLine();
  }
}
