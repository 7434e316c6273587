/*
 * Compares giving the premiums each year, investing them in a taxed fund and giving that, and
 * giving through the policy. Calculate fills output groups 0 to 3 year by year, mixing its own
 * figures with columns that must already be there. PrintReport lays out the whole document, from
 * introduction and assumptions through ledgers and concept text to a closing page that restates
 * the three options at one chosen age. That page reads the same columns, so Calculate has to come
 * first. Printing methods share one writer and put its page layout back before returning.
 */
#include "concepts/planning/WN_CI_View.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <string>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "concepts/framework/CIllustrationWriter.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/planning/PM_AM_View.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/CDocTextFile.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/stores/CLayoutTable.h"
#include "forms/stores/CReportLayout.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/stores/InstalledData.h"
#include "platform/LanguageQuestions.h"

IMPLEMENT_DYNCREATE(WN_CI_View, CFormView)

namespace {
// Binder indexes of the two fields bound by this view itself; the investment mix binds its own.
enum : int { kOptionAgeBinder = 17, kDiscountBinder = 18 };

const DWORD kHelpIds[] = {1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148, 1205, 152149,
                          1206, 152150, 1207, 152151, 1208, 152152, 1209, 152153, 1210, 152154, 1211, 152155,
                          1212, 151568, 1213, 151569, 1214, 151570, 1215, 151571, 1216, 151571, 0,    0};

constexpr double kOptionLabelLeft = 0.25;
constexpr double kOptionValueRight = 7.25;
constexpr int kFooterLines = 6;

// Returns null when any link from the document to the group is missing; Get then yields 0.0 and
// Put writes nothing.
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

bool FrenchOutput() { return GetLanguageQuestions().IsFrenchOutput(); }
// Looks the text up in the language of the output. A missing store or section gives an empty
// string, so callers print a blank and carry on.
std::string OutputText(int k) {
  CStringTableFile* texts = GetTextStore();
  if (texts == nullptr) return {};
  const CStringTable* section =
      texts->GetTable(texts->Load("IDST_OUTPUT", FrenchOutput() ? CStringTableFile::kFrench : CStringTableFile::kEnglish));
  return section != nullptr ? section->GetString(k) : std::string();
}
std::string LongDate() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  // tm_mon runs from 0 to 11, so the month names are texts 10 to 21; March, with tm_mon = 2, is
  // text 12.
  const std::string month = OutputText(10 + tm.tm_mon);
  char out[96];
  if (FrenchOutput())
    std::snprintf(out, sizeof out, "%d %s %d", tm.tm_mday, month.c_str(), tm.tm_year + 1900);
  else
    std::snprintf(out, sizeof out, "%s %d, %d", month.c_str(), tm.tm_mday, tm.tm_year + 1900);
  return out;
}
std::string Money(double amount) {
  char out[64];
  CMoney(amount).Format(TRUE, out, 0, TRUE, TRUE);
  return out;
}
}  // namespace

WN_CI_View::WN_CI_View() : CConceptView(kDialog, "IDD_WN_CI", "IDI_WN_CI", &WN_CI_View::Validation, FALSE) {
  m_bExemptWarning = TRUE;
  SetHelpIds(kHelpIds);
}

int WN_CI_View::Validation(HWND control, UINT id, void* value) { return InvestmentMixValidation(control, id, value); }

// The base binds the common controls, then the mix its own, then the two remaining fields follow.
// A binder that is not found is skipped.
void WN_CI_View::BindControls(BOOL bNew) {
  CConceptView::BindControls(bNew);
  WN_CI_Record* r = GetRecord();
  if (r == nullptr) return;
  r->m_mix.Bind(*this, bNew);
  if (UI_CONTROL* binder = GetBinder(kOptionAgeBinder)) binder->Layout(&r->m_nOptionAge, bNew);
  if (UI_CONTROL* binder = GetBinder(kDiscountBinder)) binder->Layout(&r->m_dDiscountRate, bNew);
}

BOOL WN_CI_View::ValidateAll(BOOL bCheckTable) {
  if (!CConceptView::ValidateAll(bCheckTable)) return FALSE;
  WN_CI_Record* r = GetRecord();
  if (r == nullptr) return TRUE;
  // The mix does its own checks and gets a callback for moving the focus, so it needs no knowledge
  // of this view's class.
  return r->m_mix.ValidateAll([this](int binder) { FocusBinder(binder); });
}

// S sums the premiums, B is the fund after yearly tax, and F the gains whose tax is still
// deferred. Example for year 0: a premium of 10,000 earns 500, and the yearly tax is 100. With a
// deferred weight of 0.4, t = 0.5 and g = 0.5, F is 200 and the deferred tax 50. B ends at 10,400
// and the after-tax value is 10,350.
BOOL WN_CI_View::Calculate() {
  WN_CI_Record* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  if (r == nullptr || doc == nullptr || g_pBridgeInfo == nullptr) return FALSE;
  const InvestmentMix& m = r->m_mix;
  const double t = r->m_dTaxRate;
  const double g = GetConceptViewHost().GetCapGainsIncRate();
  auto credit = [t](double x) { return InvestmentMix::DonationCredit(x, t); };
  // Marks a year without a figure; 0 would read as a real gain of 0 %.
  const double none = std::numeric_limits<double>::quiet_NaN();
  const int Y = std::min<int>(g_pBridgeInfo->m_nYears, CL_VALUES::kYears);
  double S = 0.0, B = 0.0, F = 0.0;
  // The member itself is the loop counter, so methods of the view called from the body can read
  // the current year from it.
  for (m_nYear = 0; m_nYear < Y; ++m_nYear) {
    const int y = m_nYear;
    // The premium is the case's own, whatever column the ledger shows.
    const double P = g_pBridgeInfo->GetScheduleValue(0, y);
    Put(doc, 0, 1, y, credit(P));
    S += P;
    Put(doc, 0, 2, y, S);

    // The premium is added before the return is worked out, so it earns in its first year too.
    B += P;
    const double ret = BandInterest(B, 0.0, m.m_dRateAdjustment, y);
    Put(doc, 1, 1, y, ret);
    const double tax = TaxOnAmount(t, ret, m.m_dInterestWeight, m.m_dDividendWeight, m.m_dCapitalGainsWeight, FALSE);
    Put(doc, 1, 2, y, tax);
    // F only accumulates, and the deferred tax is worked out afresh on the whole of it each year.
    // Taking that tax out of B as well would charge the same gains again in later years.
    F += ret * m.m_dDeferredGainsWeight;
    const double deferredTax = F * t * g;
    Put(doc, 1, 3, y, deferredTax);
    B += ret - tax;
    const double value = B - deferredTax;
    Put(doc, 1, 4, y, value);
    Put(doc, 1, 5, y, credit(value));

    Put(doc, 2, 1, y, credit(P));
    Put(doc, 2, 2, y, value);
    // A year without an after-tax value has no gain over it: no figure.
    const double gain = value != 0.0 ? (Get(doc, 2, 3, y) / value - 1.0) * 100.0 : none;
    Put(doc, 2, 4, y, gain);
    Put(doc, 3, 1, y, value);
    Put(doc, 3, 3, y, gain);
    // Column 2 of group 3 is likewise an input; the credit on it is the result.
    Put(doc, 3, 5, y, credit(Get(doc, 3, 2, y)));
  }
  return TRUE;
}

void WN_CI_View::GetChartNote(int chart, CString& note) {
  if (const WN_CI_Record* r = GetRecord()) r->m_mix.AppendChartNote(*this, chart, note);
}

void WN_CI_View::PrintConceptText() { PrintMixConceptText(*this, "FF_WN_CI_SEGFUND"); }

void WN_CI_View::PrintAssumptions(UINT sections, double, double, double, double, double, double) {
  const WN_CI_Record* r = GetRecord();
  if (r == nullptr) return;
  r->m_mix.PrintAssumptions(*this, sections | 0x40);
  PrintLabelInt(0, r->m_nOptionAge);
  PrintLabelPercent(1, r->m_dDiscountRate);
}

// Expects m_fHeaderRight to be set, which PrintReport does before its first page. The option's
// paragraph and column headings follow only for tables 0 to kOptionCount - 1 that the layout has;
// a page with table -1 gets the title lines alone.
void WN_CI_View::PrintPageHeader(int table) {
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  if (w == nullptr || doc == nullptr || doc->m_pOutputDef == nullptr) return;
  const CReportLayout* layout = doc->m_pOutputDef->GetLayout();
  const int before = w->SetPageLayout(0);
  // The edition's header in every edition: no company line and no rule.
  w->ClearLine();
  w->SelectFont(0);
  w->AdvanceLines(2);
  if (layout != nullptr) w->PrintCentred("%s", layout->GetCaptionText(layout->GetTitleIndex()));
  w->NewLine();
  w->SelectFont(3);
  w->PrintCentred("%s", OutputText(25).c_str());
  w->NewLine();
  w->PrintLeft(0, "%s", LongDate().c_str());
  const std::string page = FormatCheckedMessage(OutputText(26).c_str(), {w->GetPageNumber(), w->GetPageCount()});
  w->PrintRight(m_fHeaderRight, "%s", page.c_str());
  w->NewLine();
  if (table >= 0 && table < kOptionCount && layout != nullptr && table < layout->GetTableCount()) {
    w->SelectFont(5);
    w->SetTextFont(4);
    w->AdvanceLines(1);
    // Text keys count from 1, so table 0 takes the paragraph ending in OPTION1.
    const std::string key = "FF_WN_CI_OPTION" + std::to_string(table + 1);
    if (g_pDocTextFile != nullptr) g_pDocTextFile->PushBuffer();
    doc->m_pOutputDef->PrintTextBlock(key.c_str(), FALSE);
    if (g_pDocTextFile != nullptr) g_pDocTextFile->PopBuffer();
    w->SelectFont(3);
    w->SetTextFont(2);
    if (const CLayoutTable* block = layout->GetTable(table)) block->Print(TRUE);
  }
  w->SetPageLayout(before);
}

// Table 0 gets its own row loop; the others go to the base class. With no premium years the loop
// prints nothing.
void WN_CI_View::PrintLedgerTable(int table) {
  if (table != 0) {
    CConceptView::PrintLedgerTable(table);
    return;
  }
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  if (w == nullptr || doc == nullptr || g_pBridgeInfo == nullptr) return;
  // The premiums given: exactly the premium-paying years, whatever the condensing gives.
  const int rows = std::clamp<int>(g_pBridgeInfo->m_nPremiumYears, 0, CL_VALUES::kYears);
  if (UI_OUTPUTGROUP* group = doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(table) : nullptr)
    group->TrimColumns();
  const int before = w->SetPageLayout(1);
  w->SelectFont(5);
  w->AllowPageBreak();
  for (m_nYear = 0; m_nYear < rows; ++m_nYear) {
    // Breaks are off while the last row prints, index 9 of 10 rows, and the call after the loop
    // allows them again.
    if (m_nYear == rows - 1) w->SuppressPageBreak();
    PrintLedgerLine(table);
  }
  w->AllowPageBreak();
  w->SetPageLayout(before);
}

// Every row of table 0 counts, in line with the loop above that prints each premium-paying year.
BOOL WN_CI_View::IsLedgerRowSignificant(int table) {
  return table == 0 ? TRUE : CConceptView::IsLedgerRowSignificant(table);
}

void WN_CI_View::PrintLedgerFootnotes() {
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  if (w == nullptr || doc == nullptr || doc->m_pOutputDef == nullptr) return;
  // Both fonts are read before they are set to 7, so that they can be restored; otherwise later
  // text blocks would keep the footnote font.
  const int emphasis = w->GetEmphasisFont(), body = w->GetTextFont();
  const int before = w->SetPageLayout(1);
  w->AllowPageBreak();
  w->SelectFont(7);
  w->AdvanceLines(1);
  w->SetEmphasisFont(7);
  w->SetTextFont(7);
  doc->m_pOutputDef->PrintTextBlock("FF_WN_LGR_FOOTNOTES", FALSE);
  w->SetEmphasisFont(emphasis);
  w->SetTextFont(body);
  w->SelectFont(-1);
  w->SetPageLayout(before);
}

// Option age 85 for a client of 60 gives 25. The result is zero or negative when the option age
// has been reached, and callers must cope with that.
int WN_CI_View::YearsToOptionAge() const {
  const WN_CI_Record* r = GetRecord();
  return r != nullptr ? r->m_nOptionAge - static_cast<int>(r->m_nAge) : 0;
}

// Ten years at 5 % give about 1.629. Zero years give 1, and negative years give a factor below 1
// for a positive rate.
double WN_CI_View::DiscountFactor() const {
  const WN_CI_Record* r = GetRecord();
  return r != nullptr ? std::pow(1.0 + r->m_dDiscountRate, YearsToOptionAge()) : 1.0;
}

// An option 25 years away reads index 24, the end of the 25th year. Option 1 is the premium total,
// option 2 the fund's after-tax value, and any other k the column the gains were measured against.
double WN_CI_View::OptionValue(int k) const {
  CConceptDoc* doc = GetDocument();
  // Year n - 1; an age at or below the client's reads year 0 (the columns clamp).
  const int y = YearsToOptionAge() - 1;
  switch (k) {
    case 1: return Get(doc, 0, 2, y);
    case 2: return Get(doc, 1, 4, y);
    default: return Get(doc, 2, 3, y);
  }
}

void WN_CI_View::PrintCharitableOptions() {
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  const WN_CI_Record* r = GetRecord();
  if (w == nullptr || doc == nullptr || doc->m_pOutputDef == nullptr || r == nullptr) return;
  const CReportLayout* layout = doc->m_pOutputDef->GetLayout();
  if (layout == nullptr) return;
  // One factor serves all three options, because they are valued at the same age.
  const double d = DiscountFactor();
  for (int k = 1; k <= kOptionCount; ++k) {
    const std::string key = "FF_WN_CI_CP_OPTION" + std::to_string(k);
    doc->m_pOutputDef->PrintTextBlock(key.c_str(), FALSE);
    const double value = OptionValue(k);
    w->SelectFont(3);
    // Captions come in pairs: 2 and 3 for option 1, up to 6 and 7 for option 3. The first labels
    // the value at the option age, the second its value today. With d = 1.629, 100,000 prints as
    // about 61,400.
    const std::string atAge = FormatCheckedMessage(layout->GetCaptionText(2 * k), {static_cast<int>(r->m_nOptionAge)});
    w->PrintLeft(kOptionLabelLeft, "%s", atAge.c_str());
    w->PrintRight(kOptionValueRight, "%s", Money(value).c_str());
    w->NewLine();
    const std::string today = FormatCheckedMessage(layout->GetCaptionText(2 * k + 1), {r->m_dDiscountRate * 100.0});
    w->PrintLeft(kOptionLabelLeft, "%s", today.c_str());
    // d is a positive power of a rate the form keeps above -100 %; a factor that is not
    // positive has no present value to show.
    w->PrintRight(kOptionValueRight, "%s", d > 0.0 && std::isfinite(d) ? Money(value / d).c_str() : "");
    w->NewLine();
    w->AdvanceLines(1);
  }
  doc->m_pOutputDef->PrintTextBlock("FF_WN_CI_CP_NOTES", FALSE);
}

// Runs the same page sequence for counting and for output, so a page added to one is counted in
// the other. When drawing, only the counting call begins the document, so it has to come first.
// The result is 0 on every path.
int WN_CI_View::PrintReport(BOOL bDraw, BOOL bCounting) {
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  if (w == nullptr || doc == nullptr || doc->m_pOutputDef == nullptr) return 0;
  const CReportLayout* layout = doc->m_pOutputDef->GetLayout();

  w->SetCurrentTable(-1);
  w->ResetCounters();
  if (bDraw) {
    if (bCounting) {
      w->BeginDocument();
      w->SelectBodyFont();
      w->BeginCountingPass();
    } else {
      w->SelectBodyFont();
    }
  }
  w->SetFooterLines(kFooterLines);
  w->SetCurrentTable(-1);
  w->SetPageLayout(0);
  // The line width is read under page layout 0, the one PrintPageHeader selects, and before the
  // first NewPage.
  m_fHeaderRight = static_cast<float>(w->GetLineWidthInches());
  w->NewPage(CIllustrationWriter::NP_NOFOOTER | CIllustrationWriter::NP_SAMEMETAFILE);

  // The introduction whatever the record's choice; the concept text comes after the ledgers.
  const int before = w->SetPageLayout(1);
  if (layout != nullptr && !layout->GetIntroductionKey().IsEmpty())
    doc->m_pOutputDef->PrintTextBlock(layout->GetIntroductionKey().GetString(), TRUE);

  const int tables = layout != nullptr ? layout->GetTableCount() : 0;
  if (tables > 0) {
    w->NewPage(0);
    PrintAssumptions(3, 0, 0, 0, 0, 0, 0);
    w->AdvanceLines(1);
    PrintRemarks();
  }
  w->SetPageLayout(before);

  // Uses layout without a null test: a missing layout makes tables 0, and then both searches below
  // stop before calling this.
  auto printed = [&](int j) { return !layout->GetTable(j)->TestFlag(CLayoutTable::kNoResults); };
  // With four tables of which 0 and 3 are flagged, first becomes 1 and last 2. If all are flagged,
  // first passes last and the ledger part is skipped.
  int first = 0, last = tables - 1;
  while (first < tables && !printed(first)) ++first;
  while (last >= 0 && !printed(last)) --last;
  if (first <= last) {
    w->SetCurrentTable(first);
    w->NewPage(0);
    for (int j = first; j <= last; ++j) {
      if (!printed(j)) continue;
      PrintLedgerTable(j);
      if (j == 2) PrintLedgerFootnotes();
      w->SetCurrentTable(j + 1);
      // Leaves before a new page is started, because the concept text below opens its own.
      if (j == last) break;
      int next = j + 1;
      while (next <= last && !printed(next)) ++next;
      // The next table is made current before its page begins, so that the page belongs to that
      // table and not to the one just finished.
      w->SetCurrentTable(next);
      w->NewPage(0);
      // The loop's own increment then lands on next. After table 0 with table 1 flagged, next is
      // 2, j becomes 1 and the loop goes on with 2.
      j = next - 1;
    }
  }

  w->SetCurrentTable(-1);
  w->NewPage(0);
  const int text = w->SetPageLayout(1);
  w->AdvanceLines(1);
  PrintConceptText();
  w->SetPageLayout(text);
  w->NewPage(0);
  const int options = w->SetPageLayout(1);
  PrintCharitableOptions();
  w->SetPageLayout(options);

  const int charts = GetChartPageCount();
  if (charts > 0) {
    w->SetCurrentTable(-1);
    // One page is taken for each chart page, so the page numbering includes them.
    for (int c = 0; c < charts; ++c) w->NewPage(0);
  }
  // The counting call ends here; the closing NewPage without a header belongs to the output call
  // alone.
  if (bCounting) {
    if (bDraw) w->EndCountingPass();
    return 0;
  }
  w->SetFooterLines(kFooterLines);
  w->NewPage(CIllustrationWriter::NP_NOHEADER);
  return 0;
}
