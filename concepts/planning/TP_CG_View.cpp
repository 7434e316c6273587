/*
 * Projects each asset at its own rate, totals the assets by year and works out the tax on their
 * gains after the exemption. Calculate writes these figures into group 0 of the document's output
 * columns and keeps the first year's tax and growth in members, which the assumptions page and the
 * chart note print later. It must therefore run before either of them. The form side binds and
 * checks the exemption on top of what the base view handles, and the report side adds a table of
 * the assets to the concept text.
 */
#include "concepts/planning/TP_CG_View.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "concepts/framework/CIllustrationWriter.h"
#include "concepts/framework/ConceptViewHost.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/UI_DATARECORD.h"
#include "forms/stores/CLayoutColumnList.h"
#include "forms/stores/CReportLayout.h"

IMPLEMENT_DYNCREATE(TP_CG_View, CFormView)

namespace {
// The exemption's index among the view's binders; its control on the form has the id 1212.
enum : int { kExemption = 12 };
constexpr int kExemptionMessage = 25;
constexpr int kEmptyTableMessage = 31;
constexpr UINT kFirstTableTab = 33200;

// Pairs of control id and help id, closed by a pair of zeros that marks the end of the list.
const DWORD kHelpIds[] = {1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148, 1205, 152149,
                          1206, 152150, 1207, 152151, 1208, 152152, 1209, 152153, 1210, 152154, 1211, 152155,
                          1212, 151633, 0,    0};

// Writes to group 0 and does nothing when the output definition, the group or the column is
// absent, so Calculate needs no tests of its own.
void Put(CConceptDoc* doc, int column, int year, double value) {
  const UI_OUTPUTGROUP* g = doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(0) : nullptr;
  if (CL_VALUES* c = g != nullptr ? g->GetColumn(column) : nullptr) c->SetAt(year, value);
}
// An absent column reads as 0.0, which then enters the arithmetic like a real zero.
double Get(CConceptDoc* doc, int column, int year) {
  const UI_OUTPUTGROUP* g = doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(0) : nullptr;
  const CL_VALUES* c = g != nullptr ? g->GetColumn(column) : nullptr;
  return c != nullptr ? c->GetAt(year) : 0.0;
}
}  // namespace

TP_CG_View::TP_CG_View() : CConceptView(kDialog, "IDD_TP_CG", "IDI_TP_CG", &TP_CG_View::Validation, TRUE) {
  SetHelpIds(kHelpIds);
}

void TP_CG_View::BindControls(BOOL bNew) {
  CConceptView::BindControls(bNew);
  if (TP_CG_Record* r = GetRecord())
    if (UI_CONTROL* binder = GetBinder(kExemption)) binder->Layout(&r->m_mExemption, bNew);
}

BOOL TP_CG_View::IsDataTableEmpty() {
  // A missing record counts as an empty table.
  const TP_CG_Record* r = GetRecord();
  return r == nullptr || r->m_Assets.GetRowCount() == 0 ? TRUE : FALSE;
}

int TP_CG_View::Validation(HWND control, UINT id, void* value) {
  // The callback is static, so it finds its view through the control's parent window.
  // FromHandlePermanent returns only windows already attached to an object, and the cast gives
  // null for another class; both cases end in 0, which accepts the value.
  auto* view = dynamic_cast<TP_CG_View*>(CWnd::FromHandlePermanent(::GetParent(control)));
  return view != nullptr ? view->Validate(id, value) : 0;
}

int TP_CG_View::Validate(UINT id, void* value) {
  // A refusal by the common checks is passed on unchanged, so the user gets one message and not
  // two.
  if (int refused = ValidateCommon(id, value)) return refused;
  if (!m_bInitialised || value == nullptr) return 0;
  if (id == 1212 &&
      !UI_DATARECORD::CheckMoneyRange(static_cast<CMoney*>(value), 0.0, TP_CG_Record::kMaxExemption, TRUE)) {
    ShowErrorMessageF(kExemptionMessage, {500000});
    return 1;
  }
  return 0;
}

BOOL TP_CG_View::ValidateAll(BOOL bCheckTable) {
  // Checks run from the common fields to the exemption to the table and stop at the first failure,
  // so the focus goes to the first problem found.
  if (!CConceptView::ValidateAll(bCheckTable)) return FALSE;
  TP_CG_Record* r = GetRecord();
  if (r == nullptr) return TRUE;
  if (!UI_DATARECORD::CheckMoneyRange(&r->m_mExemption, 0.0, TP_CG_Record::kMaxExemption, FALSE)) {
    ShowErrorMessageF(kExemptionMessage, {500000});
    FocusBinder(kExemption);
    return FALSE;
  }
  // The table is looked at only on request. After the message the frame is sent the tab's command,
  // if there is a frame.
  if (bCheckTable && IsDataTableEmpty()) {
    ShowErrorMessage(kEmptyTableMessage);
    if (IConceptFrame* frame = GetFrame()) frame->SendCommand(kFirstTableTab);
    return FALSE;
  }
  return TRUE;
}

// ---------------------------------------------------------------------------------------
// The calculation.

double TP_CG_View::AssetValue(int i, int y) const {
  const TP_CG_Asset& a = GetRecord()->m_Assets.GetRow(i);
  return a.m_mMarketValue.GetValue() * std::pow(1.0 + a.m_dProjectedRate, y + 1);
}

double TP_CG_View::Tax(int y) const {
  const TP_CG_Record* r = GetRecord();
  double G = 0.0, F = 0.0;
  for (int i = 0; i < r->m_Assets.GetRowCount(); ++i) {
    const double gain = AssetValue(i, y) - r->m_Assets.GetRow(i).m_mCost.GetValue();
    G += gain;
    if (r->m_Assets.GetRow(i).m_bExemptionEligible) F += gain;
  }
  const double E = std::max(0.0, r->m_mExemption.GetValue());
  // An eligible loss (F below 0) counts as a negative exemption: it is added back.
  const double used = F < E ? F : E;
  return r->m_dTaxRate * GetConceptViewHost().GetCapGainsIncRate() * (G - used);
}

// Totals of 200,000 and then 210,000 give 5. For y = 0 the earlier total is the market value now,
// and the floor of 1 keeps a zero total from being a divisor.
double TP_CG_View::Growth(int y) const {
  const TP_CG_Record* r = GetRecord();
  double now = 0.0, before = 0.0;
  for (int i = 0; i < r->m_Assets.GetRowCount(); ++i) {
    now += AssetValue(i, y);
    before += AssetValue(i, y - 1);
  }
  return 100.0 * (now / std::max(1.0, before) - 1.0);
}

BOOL TP_CG_View::Calculate() {
  TP_CG_Record* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  if (r == nullptr || doc == nullptr) return FALSE;
  m_nYear = 0;
  m_mFirstYearTax = Tax(0);
  // Growth returns a percentage, while the member holds a fraction; the chart note multiplies it
  // by 100 again.
  m_dFirstYearGrowth = Growth(0) / 100.0;
  // Without bridge data the count is 0: no column is written, yet the first-year members are set
  // and the result is TRUE.
  const int years = std::clamp<int>(g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nYears : 0, 0, CL_VALUES::kYears);
  for (int y = 0; y < years; ++y) {
    double total = 0.0;
    for (int i = 0; i < r->m_Assets.GetRowCount(); ++i) total += AssetValue(i, y);
    Put(doc, 0, y, total);
    Put(doc, 1, y, Tax(y));
    // Column 3 is read and not written here, so it must be filled before this call. A value of
    // 50,000 against assets of 1,000,000 gives 5.
    Put(doc, 4, y, Get(doc, 3, y) * 100.0 / (total > 1.0 ? total : 1.0));
  }
  return TRUE;
}

void TP_CG_View::DescribeResults(ConceptResultList& results) const {
  results.push_back({"m_mFirstYearTax", m_mFirstYearTax.GetValue(), false});
  results.push_back({"m_dFirstYearGrowth", m_dFirstYearGrowth, false});
}

// ---------------------------------------------------------------------------------------
// The report.

void TP_CG_View::PrintAssumptions(UINT sections, double, double, double, double, double, double) {
  CConceptView::PrintAssumptions(sections | 0x40u, 0, 0, 0, 0, 0, 0);
  const TP_CG_Record* r = GetRecord();
  if (r == nullptr) return;
  PrintLabelMoney(0, r->m_mExemption.GetValue());
  PrintLabelMoney(1, m_mFirstYearTax.GetValue());
  PrintLabelPercent(2, m_dFirstYearGrowth);
}

// The page layout in force is saved and put back at the end. The tests at the top also cover
// PrintAssetList, which uses the document and its output definition without testing them.
void TP_CG_View::PrintConceptText() {
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  if (w == nullptr || doc == nullptr || doc->m_pOutputDef == nullptr) return;
  UI_OUTPUTDEF& output = *doc->m_pOutputDef;
  const int layout = w->SetPageLayout(1);
  if (const CReportLayout* report = output.GetLayout(); report != nullptr && !report->GetBodyParagraphKey().IsEmpty())
    output.PrintTextBlock(report->GetBodyParagraphKey().GetString(), FALSE);
  PrintAssetList();
  if (g_pBridgeInfo != nullptr && g_pBridgeInfo->HasSegregatedFund())
    output.PrintTextBlock("FF_GEN_SEGFUND_DISCLAIMER", FALSE);
  output.PrintTextBlock("FF_GEN_DISCLAIMER", TRUE);
  w->SetPageLayout(layout);
}

void TP_CG_View::PrintAssetList() {
  CIllustrationWriter* w = g_pIllustrationWriter;
  const TP_CG_Record* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  const CReportLayout* layout = doc->m_pOutputDef->GetLayout();
  if (r == nullptr || layout == nullptr) return;
  auto caption = [layout](int k) { return std::string(layout->GetCaptionText(k)); };
  // The headings: captions 5 onward, one per column, their components stacked.
  const double x[] = {0.5, 2.25, 4.25, 5.75, 7.0};
  std::vector<std::vector<std::string>> headings;
  for (int k = 0; k < 5; ++k) {
    std::vector<std::string> parts;
    // One to three components per heading, to fit the three heading lines printed below.
    const int n = std::clamp(layout->GetCaptionComponentCount(5 + k), 1, 3);
    for (int c = 0; c < n; ++c) {
      const char* part = layout->GetCaptionComponent(5 + k, c);
      parts.emplace_back(part != nullptr ? part : "");
    }
    headings.push_back(parts);
  }
  const int previous = w->SelectFont(2);
  w->ShadeCells(2, 0.0, 7.0, 3);
  w->SetShadeTextColor(2, FALSE);
  for (int line = 0; line < 3; ++line) {
    for (int k = 0; k < 5; ++k) {
      const auto& parts = headings[static_cast<std::size_t>(k)];
      const int first = 3 - static_cast<int>(parts.size());  // bottom-aligned
      if (line < first) continue;
      const char* text = parts[static_cast<std::size_t>(line - first)].c_str();
      // The name and eligibility columns are set from the left, the three figure columns end at
      // their x position, as in the rows below.
      if (k < 2) w->PrintLeft(x[k], "%s", text);
      else w->PrintRight(x[k], "%s", text);
    }
    if (line == 2) w->PrintRight(0.15, "#");
    w->NewLine();
  }
  w->SetShadeTextColor(2, TRUE);
  w->SelectFont(previous);
  const int rows = r->m_Assets.GetRowCount();
  w->DrawBox(0.0, 7.75, rows, 0);
  for (int i = 0; i < rows; ++i) {
    const TP_CG_Asset& a = r->m_Assets.GetRow(i);
    char cost[40], value[40];
    a.m_mCost.Format(TRUE, cost, 0, FALSE, TRUE);
    a.m_mMarketValue.Format(TRUE, value, 0, FALSE, TRUE);
    w->PrintRight(0.15, "%d", i + 1);
    w->PrintLeft(0.5, "%s", a.m_szName);
    // Caption 4 marks an eligible asset, caption 3 one that is not.
    w->PrintLeft(2.25, "%s", caption(3 + (a.m_bExemptionEligible ? 1 : 0)).c_str());
    w->PrintRight(4.25, "%s", cost);
    w->PrintRight(5.75, "%s", value);
    w->PrintRight(7.0, "%0.2lf%%", a.m_dProjectedRate * 100.0);
    w->NewLine();
  }
  w->NewLine();
}

// Appends to the note and leaves it untouched when the chart has no column list. The list's spare
// byte is the index of the caption used as the message pattern.
void TP_CG_View::GetChartNote(int chart, CString& note) {
  CConceptDoc* doc = GetDocument();
  const CReportLayout* layout = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  const CLayoutColumnList* list = layout != nullptr ? layout->GetColumnList(chart) : nullptr;
  if (list == nullptr) return;
  char money[40];
  m_mFirstYearTax.Format(TRUE, money, 0, FALSE, FALSE);
  note += FormatCheckedMessage(list->GetCaption(list->GetSpareByte()), {std::string(money), m_dFirstYearGrowth * 100.0})
              .c_str();
}
