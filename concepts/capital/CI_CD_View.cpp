/*
 * Fills the year-by-year result columns of two corporate concepts and supplies their report text
 * and chart values. Both Calculate methods run ComputeYearlyCosts first, then read and write
 * columns of output group 0 through Get and Put. Their loops use the member m_nYear as the
 * counter, the same member the ledger and chart callbacks read, so those callbacks depend on it
 * standing at the year being asked for. CI_CD_View also keeps a running premium total that its
 * chart needs and the ledger columns written here do not hold.
 */
#include "concepts/capital/CI_CD_View.h"

#include <algorithm>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/stores/CReportLayout.h"

IMPLEMENT_DYNCREATE(CI_CD_View, CFormView)
IMPLEMENT_DYNCREATE(CI_NC_View, CFormView)

namespace {
// The case's ACB and segregated-fund columns.
constexpr int kAcbColumn = 5;
constexpr int kSegFundColumn = 9;

// The common fields only: these concepts have no inputs of their own.
const DWORD kHelpIds[] = {1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148, 1205, 152149,
                          1206, 152150, 1207, 152151, 1208, 152152, 1209, 152153, 1210, 152154, 1211, 152155,
                          0,    0};

// A missing document, output definition or group gives null here. Get then answers 0 and Put does
// nothing, so the loops need no checks of their own.
CL_VALUES* Column(CConceptDoc* doc, int column) {
  const UI_OUTPUTGROUP* g = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(0) : nullptr;
  return g != nullptr ? g->GetColumn(column) : nullptr;
}
double Get(CConceptDoc* doc, int column, int year) {
  const CL_VALUES* c = Column(doc, column);
  return c != nullptr ? c->GetAt(year) : 0.0;
}
void Put(CConceptDoc* doc, int column, int year, double value) {
  if (CL_VALUES* c = Column(doc, column)) c->SetAt(year, value);
}
// Clamped to the length of the yearly arrays, because the result indexes m_dCumulativePremium
// directly; without a case it is 0 and the loops do not run.
int Years() { return g_pBridgeInfo != nullptr ? std::clamp(static_cast<int>(g_pBridgeInfo->m_nYears), 0, CL_VALUES::kYears) : 0; }

// Expects the caller to have checked the document and its output definition. A layout without a
// body key prints nothing.
void PrintBody(CConceptDoc* doc) {
  UI_OUTPUTDEF* output = doc->m_pOutputDef;
  const CReportLayout* layout = output->GetLayout();
  if (layout != nullptr && !layout->GetBodyParagraphKey().IsEmpty())
    output->PrintTextBlock(layout->GetBodyParagraphKey().GetString(), FALSE);
}
}  // namespace

// ---------------------------------------------------------------------------------------
// CI_CD.

CI_CD_View::CI_CD_View() : CConceptView(kDialog, "IDD_CI_CD", "IDI_CI_CD", &CConceptView::Validation, FALSE) {
  m_bExemptWarning = TRUE;
  SetHelpIds(kHelpIds);
}

BOOL CI_CD_View::Calculate() {
  CConceptDoc* doc = GetDocument();
  if (doc == nullptr || doc->m_pOutputDef == nullptr || g_pBridgeInfo == nullptr || GetConceptRecord() == nullptr)
    return FALSE;
  ComputeYearlyCosts();
  // Years beyond the present span must not keep totals from an earlier, longer run.
  std::fill(std::begin(m_dCumulativePremium), std::end(m_dCumulativePremium), 0.0);
  const BOOL segFund = g_pBridgeInfo->HasSegregatedFund();
  double S = 0.0;
  const int Y = Years();
  for (m_nYear = 0; m_nYear < Y; ++m_nYear) {
    const int i = m_nYear;
    S += g_pBridgeInfo->GetScheduleValue(0, i);
    m_dCumulativePremium[i] = S;
    double X = g_pBridgeInfo->GetScheduleValue(kAcbColumn, i);
    // The segregated-fund amount counts as part of the cost base, so it lowers both the excess in
    // column 2 and its percentage in column 4. Proceeds of 500,000 against an ACB of 40,000 give
    // 460,000 and 100 - 8 = 92 percent.
    if (segFund) X += g_pBridgeInfo->GetScheduleValue(kSegFundColumn, i);
    const double C1 = Get(doc, 1, i);
    Put(doc, 3, i, X);
    Put(doc, 2, i, C1 - X);
    // Without proceeds the share above the ACB has no percentage; the cell prints blank.
    Put(doc, 4, i, C1 != 0.0 ? 100.0 - X * 100.0 / C1 : 0.0);
  }
  return TRUE;
}

BOOL CI_CD_View::IsLedgerCellEmpty(int table, int column) {
  // Calculate stores 0 in column 4 when the proceeds are 0; testing column 1 again tells that
  // placeholder from a real 0 percent, which arises when X equals the proceeds.
  return table == 0 && column == 4 && Get(GetDocument(), 1, m_nYear) == 0.0 ? TRUE : FALSE;
}

void CI_CD_View::PrintConceptText() {
  CConceptDoc* doc = GetDocument();
  if (doc == nullptr || doc->m_pOutputDef == nullptr) return;
  PrintBody(doc);
  UI_OUTPUTDEF* output = doc->m_pOutputDef;
  if (g_pBridgeInfo != nullptr && !g_pBridgeInfo->TestFlag(CBridgeCaseData::kNCPI | CBridgeCaseData::kACB))
    output->PrintTextBlock("FF_GEN_ACB_DISCLAIMER", FALSE);
  if (g_pBridgeInfo != nullptr && g_pBridgeInfo->HasSegregatedFund()) {
    output->PrintTextBlock("FF_GEN_SEGFUND_DISCLAIMER", FALSE);
    output->PrintTextBlock("FF_CI_CD_SEGFUND_DISCLAIMER", FALSE);
  }
  output->PrintTextBlock("FF_GEN_DISCLAIMER", TRUE);
}

double CI_CD_View::GetChartValue(int chart, int series) {
  // After Calculate the counter stands one past the last year, which can be the array's length, so
  // it is clamped before indexing.
  const int y = std::clamp(m_nYear, 0, CL_VALUES::kYears - 1);
  if (series == 0) return m_dCumulativePremium[y];
  if (series == 1) {
    const CConceptRecord* r = GetConceptRecord();
    // The second series is the tax the proceeds would bear at the record's m_dTaxRate; without a
    // record it is 0.
    return Get(GetDocument(), 1, y) * (r != nullptr ? r->m_dTaxRate : 0.0);
  }
  return CConceptView::GetChartValue(chart, series);
}

// ---------------------------------------------------------------------------------------
// CI_NC.

CI_NC_View::CI_NC_View() : CConceptView(kDialog, "IDD_CI_NC", "IDI_CI_NC", &CConceptView::Validation, FALSE) {
  m_bExemptWarning = TRUE;
  SetHelpIds(kHelpIds);
}

BOOL CI_NC_View::Calculate() {
  CConceptDoc* doc = GetDocument();
  const CConceptRecord* r = GetConceptRecord();
  if (doc == nullptr || doc->m_pOutputDef == nullptr || g_pBridgeInfo == nullptr || r == nullptr) return FALSE;
  ComputeYearlyCosts();
  const double t = r->m_dTaxRate;
  const int Y = Years();
  for (m_nYear = 0; m_nYear < Y; ++m_nYear) {
    const int i = m_nYear;
    const double C0 = Get(doc, 0, i);
    const double C2 = Get(doc, 2, i);
    // The deduction base is the smaller of columns 0 and 2. With 1,000, 600 and a rate of 0.5 the
    // deduction is 300, column 3 becomes 700 and column 4 becomes 30 percent.
    const double m = C0 > C2 ? C2 : C0;
    const double d = m * t;
    Put(doc, 3, i, C0 - d);
    // The divisor is held at 1 or more, so a column 0 of zero causes no division by zero.
    const double q = C0 >= 1.0 ? C0 : 1.0;
    Put(doc, 4, i, d * 100.0 / q);
  }
  return TRUE;
}

void CI_NC_View::PrintConceptText() {
  CConceptDoc* doc = GetDocument();
  if (doc == nullptr || doc->m_pOutputDef == nullptr) return;
  PrintBody(doc);
  UI_OUTPUTDEF* output = doc->m_pOutputDef;
  if (g_pBridgeInfo != nullptr && !g_pBridgeInfo->TestFlag(CBridgeCaseData::kNCPI))
    output->PrintTextBlock("FF_GEN_NCPI_DISCLAIMER", FALSE);
  if (g_pBridgeInfo != nullptr && g_pBridgeInfo->HasSegregatedFund())
    output->PrintTextBlock("FF_GEN_SEGFUND_DISCLAIMER", FALSE);
  output->PrintTextBlock("FF_GEN_DISCLAIMER", TRUE);
}

double CI_NC_View::GetChartValue(int chart, int series) {
  if (series == 0) {
    CConceptDoc* doc = GetDocument();
    const CConceptRecord* r = GetConceptRecord();
    // Repeats the deduction of Calculate from the two source columns, since the ledger stores only
    // the net cost and the percentage. A change to the rule there has to be made here too.
    const double C0 = Get(doc, 0, m_nYear), C2 = Get(doc, 2, m_nYear);
    return std::min(C0, C2) * (r != nullptr ? r->m_dTaxRate : 0.0);
  }
  return CConceptView::GetChartValue(chart, series);
}
