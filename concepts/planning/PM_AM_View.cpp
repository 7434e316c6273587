/*
 * Grows the yearly amounts of column 0 as a taxed investment and compares the result with column 4
 * of the same output group. Calculate carries a balance and a running sum of deferred gains from
 * year to year, so its years have to be taken in order. The record's investment mix supplies the
 * weights and the rate adjustment, and also does its own binding, checking and printing of
 * assumptions. InvestmentMixValidation and PrintMixConceptText are free functions, so that other
 * views built on a mix can call them too.
 */
#include "concepts/planning/PM_AM_View.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "concepts/framework/ConceptViewHost.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/stores/CLayoutColumnList.h"
#include "forms/stores/CReportLayout.h"

IMPLEMENT_DYNCREATE(PM_AM_View, CFormView)

namespace {
// Pairs of control id and help id, closed by 0, 0. Two controls may share a help id, as 1215 and
// 1216 do.
const DWORD kHelpIds[] = {1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148, 1205, 152149,
                          1206, 152150, 1207, 152151, 1208, 152152, 1209, 152153, 1210, 152154, 1211, 152155,
                          1212, 151568, 1213, 151569, 1214, 151570, 1215, 151571, 1216, 151571, 0,    0};

// Null when a link on the way to the column is missing; Calculate then reads 0 from it or skips
// the write.
CL_VALUES* Column(CConceptDoc* doc, int column) {
  const UI_OUTPUTGROUP* g = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(0) : nullptr;
  return g != nullptr ? g->GetColumn(column) : nullptr;
}
}  // namespace

int InvestmentMixValidation(HWND control, UINT id, void* value) {
  // The lookup finds windows that MFC holds in its permanent map, and the cast rejects a parent
  // that is not a concept view. In both cases 0 lets the entry pass.
  auto* view = dynamic_cast<CConceptView*>(CWnd::FromHandlePermanent(::GetParent(control)));
  if (view == nullptr) return 0;
  if (int refused = view->ValidateCommon(id, value)) return refused;
  // Until the view is initialised the common checks alone apply, and the mix does not see the
  // value.
  if (!view->m_bInitialised) return 0;
  return InvestmentMix::ValidateField(id, value);
}

void PrintMixConceptText(CConceptView& view, const char* segregatedFundKey) {
  CConceptDoc* doc = view.GetDocument();
  UI_OUTPUTDEF* output = doc != nullptr ? doc->m_pOutputDef : nullptr;
  if (output == nullptr) return;
  const CReportLayout* layout = output->GetLayout();
  if (layout != nullptr && !layout->GetBodyParagraphKey().IsEmpty())
    output->PrintTextBlock(layout->GetBodyParagraphKey().GetString(), FALSE);
  // The key selects between two forms of the text. Null prints the fund-value warning; a key drops
  // that warning and prints its own block instead, provided the case has a segregated fund.
  if (segregatedFundKey == nullptr) output->PrintTextBlock("FF_GEN_FVWARNING", FALSE);
  if (g_pBridgeInfo != nullptr && g_pBridgeInfo->HasSegregatedFund()) {
    if (segregatedFundKey != nullptr) output->PrintTextBlock(segregatedFundKey, FALSE);
    output->PrintTextBlock("FF_GEN_SEGFUND_DISCLAIMER", FALSE);
  }
  output->PrintTextBlock("FF_GEN_DISCLAIMER", TRUE);
}

PM_AM_View::PM_AM_View() : CConceptView(kDialog, "IDD_PM_AM", "IDI_PM_AM", &PM_AM_View::Validation, FALSE) {
  m_bExemptWarning = TRUE;
  SetHelpIds(kHelpIds);
}

int PM_AM_View::Validation(HWND control, UINT id, void* value) { return InvestmentMixValidation(control, id, value); }

void PM_AM_View::BindControls(BOOL bNew) {
  CConceptView::BindControls(bNew);
  if (PM_AM_Record* r = GetRecord()) r->m_mix.Bind(*this, bNew);
}

BOOL PM_AM_View::ValidateAll(BOOL bCheckTable) {
  if (!CConceptView::ValidateAll(bCheckTable)) return FALSE;
  PM_AM_Record* r = GetRecord();
  if (r == nullptr) return TRUE;
  // The mix knows binder numbers but not the view, so the lambda lets it move the focus to a field
  // it refuses.
  return r->m_mix.ValidateAll([this](int binder) { FocusBinder(binder); });
}

void PM_AM_View::PrintAssumptions(UINT sections, double, double, double, double, double, double) {
  if (const PM_AM_Record* r = GetRecord()) r->m_mix.PrintAssumptions(*this, sections);
}

void PM_AM_View::PrintConceptText() { PrintMixConceptText(*this, nullptr); }

void PM_AM_View::GetChartNote(int chart, CString& note) {
  const PM_AM_Record* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  const CReportLayout* layout = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  const CLayoutColumnList* list = layout != nullptr ? layout->GetColumnList(chart) : nullptr;
  if (r == nullptr || list == nullptr) return;
  char money[40];
  // The amount is the case's first-year value of schedule 0, or 0 without a case.
  CMoney(g_pBridgeInfo != nullptr ? g_pBridgeInfo->GetScheduleValue(0, 0) : 0.0).Format(TRUE, money, 0, TRUE, TRUE);
  // The text is added to what the note already holds. The layout's spare byte serves as the index
  // of the caption used as the pattern.
  note += FormatCheckedMessage(list->GetCaption(list->GetSpareByte()),
                               {std::string(money), r->m_mix.m_dRateAdjustment * 100.0})
              .c_str();
}

BOOL PM_AM_View::Calculate() {
  PM_AM_Record* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  if (r == nullptr || doc == nullptr || g_pBridgeInfo == nullptr) return FALSE;
  const InvestmentMix& m = r->m_mix;
  const double t = r->m_dTaxRate;
  const double g = GetConceptViewHost().GetCapGainsIncRate();
  CL_VALUES* c0 = Column(doc, 0);
  CL_VALUES* c4 = Column(doc, 4);
  CL_VALUES* c1 = Column(doc, 1);
  CL_VALUES* c2 = Column(doc, 2);
  CL_VALUES* c3 = Column(doc, 3);
  CL_VALUES* c6 = Column(doc, 6);
  CL_VALUES* c7 = Column(doc, 7);
  const int Y = std::min<int>(g_pBridgeInfo->m_nYears, CL_VALUES::kYears);
  // B is the balance after yearly tax and F the sum of gains whose tax is put off; both last
  // through the whole loop.
  double B = 0.0, F = 0.0;
  for (m_nYear = 0; m_nYear < Y; ++m_nYear) {
    const int y = m_nYear;
    // The year's amount is added before the return is worked out, so it earns in its first year.
    B += c0 != nullptr ? c0->GetAt(y) : 0.0;
    const double ret = BandInterest(B, 0.0, m.m_dRateAdjustment, y);
    F += ret * m.m_dDeferredGainsWeight;
    const double tax = TaxOnAmount(t, ret, m.m_dInterestWeight, m.m_dDividendWeight, m.m_dCapitalGainsWeight, FALSE);
    B += ret - tax;
    // Deferred tax comes off the reported value and not off B, which goes on growing with it. With
    // a return of 50 and tax of 10 on 1000, B is 1040; if F is 20 and t and g are both 0.5, the
    // value is 1040 - 5 = 1035.
    const double value = B - F * t * g;
    const double compared = c4 != nullptr ? c4->GetAt(y) : 0.0;
    if (c1 != nullptr) c1->SetAt(y, ret);
    if (c2 != nullptr) c2->SetAt(y, tax);
    if (c3 != nullptr) c3->SetAt(y, value);
    if (c6 != nullptr) c6->SetAt(y, compared - value);
    // A year whose after-tax value is 0 has no percentage gain over it: no figure.
    if (c7 != nullptr)
      c7->SetAt(y, value != 0.0 ? compared * 100.0 / value - 100.0 : std::numeric_limits<double>::quiet_NaN());
  }
  return TRUE;
}
