// The printed illustration of a concept: the two composition passes, the fixed order of the
// report's sections, the page header and footer, the inputs and assumptions, the ledger
// tables with their condensing rule, the agent's remarks, and the playback of the page
// metafiles with the logo. Concept views override single slots and keep this order.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/casedata/InsurerEdition.h"
#include "app/core/CConceptDoc.h"
#include "app/core/CFINOVARProfile.h"
#include "app/core/IConceptDocHost.h"
#include "app/core/IRemarksView.h"
#include "app/core/ProfileDefaults.h"
#include "concepts/framework/CConceptView.h"
#include "concepts/framework/ChartPages.h"
#include "concepts/framework/CIllustrationWriter.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/framework/IllustrationPrinting.h"
#include "forms/binders/UI_FORMSET.h"
#include "forms/output/CDocTextFile.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/CConceptRecord.h"
#include "forms/richtext/RtfReader.h"
#include "forms/stores/CReportLayout.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/stores/InstalledData.h"
#include "platform/LanguageQuestions.h"
#include "platform/MessageBox.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CWmfPicture.h"
#include "platform/gdi/CWmfPlayer.h"

namespace {

// Held by plain pointer and not owned. While it is null, OnFilePrint stops after composing the
// page metafiles and plays none of them.
IIllustrationPrinter* g_pPrinter = nullptr;
// An empty painter is allowed: OnPrint then leaves the chart page with just what its metafile
// holds.
ChartPagePainter g_chartPainter;

// Attained ages that keep their row in a condensed ledger after the first 20 years. They must stay
// in ascending order, because PrintLedgerTable takes the last one not above the final age as the
// highest.
constexpr int kMilestones[] = {55, 60, 65, 70, 75, 100};
constexpr double kLabelRight = 3.25;
constexpr double kValueLeft = 3.5;

bool IsWN() { return GetInsurerEdition() == InsurerEdition::WN; }
bool FrenchOutput() { return GetLanguageQuestions().IsFrenchOutput(); }

// Text k of "IDST_OUTPUT" in the report language; empty when the store has none.
std::string OutputText(int k) {
  // The store is asked again on each call, so a change of report language shows in the next text
  // printed and nothing here has to be reset.
  CStringTableFile* texts = GetTextStore();
  if (texts == nullptr) return {};
  const CStringTable* section =
      texts->GetTable(texts->Load("IDST_OUTPUT", FrenchOutput() ? CStringTableFile::kFrench : CStringTableFile::kEnglish));
  return section != nullptr ? section->GetString(k) : std::string();
}

// Returns null for a missing host, a missing profile and a closed one alike, so callers have a
// single case to test.
CFINOVARProfile* Profile() {
  IConceptDocHost* host = GetConceptDocHost();
  CFINOVARProfile* profile = host != nullptr ? host->GetProfile() : nullptr;
  return profile != nullptr && profile->IsOpen() ? profile : nullptr;
}
// The fallback serves twice: as the profile's own default for a missing entry, and as the result
// when there is no open profile.
std::string UserSetting(const char* name, const char* fallback) {
  CFINOVARProfile* profile = Profile();
  return profile != nullptr ? profile->GetProfileString(kProfileUser, name, fallback).ToStdString() : fallback;
}
// The comparison is exact, so "true", "1" or a missing setting all count as off.
bool UserSettingIsTrue(const char* name) { return UserSetting(name, "") == "TRUE"; }

// The labelled lines ask for the currency form and the ledger cells do not.
std::string Money(double amount, BOOL decimals, BOOL currency) {
  char out[64];
  CMoney(amount).Format(TRUE, out, 0, decimals, currency);
  return out;
}

// "March 1, 2027" or "1 mars 2027", the month being text 9 + month of the output section.
std::string LongDate() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  // Local time at the moment the header is composed. The date becomes part of the page metafile,
  // so pages played again without a new composition keep the old date.
  localtime_r(&now, &tm);
  // tm_mon counts from 0, so January reads text 10 and March (2) reads text 12.
  const std::string month = OutputText(10 + tm.tm_mon);
  char out[96];
  if (FrenchOutput())
    std::snprintf(out, sizeof out, "%d %s %d", tm.tm_mday, month.c_str(), tm.tm_year + 1900);
  else
    std::snprintf(out, sizeof out, "%s %d, %d", month.c_str(), tm.tm_mday, tm.tm_year + 1900);
  return out;
}

// The value in lines that end inside the body, broken at blanks, in the font selected: a
// sentence (the WN edition's interest note) would otherwise run off the page.
std::vector<std::string> FitValue(CIllustrationWriter* w, const std::string& value) {
  CDC* dc = w->GetReferenceDC();
  // The room runs from the value column to the right end of the line. With a line of 750 units and
  // 100 units to the inch it is 750 - 350 = 400 units.
  const int room = w->GetLineWidthUnits() - w->InchesToUnits(kValueLeft);
  auto width = [dc](const std::string& t) { return dc->GetTextExtent(t.c_str(), static_cast<int>(t.size())).cx; };
  // An empty value has width 0 and comes back as one empty line, so the caller still ends the row
  // that its label began. Without a device context, or without room, the value is left unbroken.
  if (dc == nullptr || room <= 0 || width(value) <= room) return {value};
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < value.size()) {
    std::size_t end = value.find(' ', at);
    if (end == std::string::npos) end = value.size();
    const std::string word = value.substr(at, end - at);
    const std::string longer = line.empty() ? word : line + " " + word;
    // The test for an empty line lets a single word wider than the room stand on a line of its
    // own, uncut, and not be preceded by an empty line.
    if (!line.empty() && width(longer) > room) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    // Steps over the blank. After the last word, end is the size of the text, so at passes it and
    // the loop ends.
    at = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}
void ValueLine(CIllustrationWriter* w, const std::string& value) {
  // The font must be selected before FitValue runs, because FitValue measures with whatever font
  // the reference context holds.
  w->SelectFont(3);
  for (const std::string& line : FitValue(w, value)) {
    w->PrintLeft(kValueLeft, "%s", line.c_str());
    w->NewLine();
  }
}
// A label in bold, right-aligned at 3.25 in, and its value beside it in the body font.
void LabelLine(CIllustrationWriter* w, const std::string& label, const std::string& value) {
  // The label does not end its line. ValueLine prints beside it and makes the line break, so a
  // value of three lines sits under one label.
  w->SelectFont(2);
  w->PrintRight(kLabelRight, "%s:", label.c_str());
  ValueLine(w, value);
}
// The format must take exactly one double. "%0.3lf%%" with 5.25 gives "5.250%".
std::string Printf(const char* format, double value) {
  char out[64];
  std::snprintf(out, sizeof out, format, value);
  return out;
}

}  // namespace

// Hands back the previous printer so that a caller can put it back afterwards. The new one must
// outlive its registration, since just the pointer is kept.
IIllustrationPrinter* SetIllustrationPrinter(IIllustrationPrinter* printer) {
  IIllustrationPrinter* before = g_pPrinter;
  g_pPrinter = printer;
  return before;
}
IIllustrationPrinter* GetIllustrationPrinter() { return g_pPrinter; }
// The old painter is moved out before the new one is moved in, so the caller receives it intact
// and can restore it.
ChartPagePainter SetChartPagePainter(ChartPagePainter painter) {
  ChartPagePainter before = std::move(g_chartPainter);
  g_chartPainter = std::move(painter);
  return before;
}
const ChartPagePainter& GetChartPagePainter() { return g_chartPainter; }

// ---------------------------------------------------------------------------------------
// The commands and the two passes.

BOOL CConceptView::OnFilePrint() {
  CConceptDoc* doc = GetDocument();
  // The whole form is checked before anything is calculated or composed, so a refused field leaves
  // the last composed pages as they were.
  if (doc == nullptr || !ValidateAll(TRUE)) return FALSE;
  // This must come before EnsureCalculated, which clears the modified flag when it succeeds. Read
  // afterwards, the flag would be gone and OnPreparePrinting would reuse pages composed from the
  // old inputs.
  if (doc->m_pFormSet != nullptr && doc->m_pFormSet->IsModified()) doc->m_bRepaginate = TRUE;
  // A calculation that fails said why; nothing is printed from the old results.
  if (!EnsureCalculated()) return FALSE;
  // Cleared for the new run. OnPrint sets it when a chart page finds results it cannot bring up to
  // date.
  m_bPrintStopped = FALSE;
  IIllustrationPrinter* printer = GetIllustrationPrinter();
  // Without a registered printer the report is just composed, and success means that it has at
  // least one page.
  const BOOL done = printer != nullptr ? printer->Print(*this, m_bPrintPreview) : OnPreparePrinting();
  // The flag is cleared whether or not the print succeeded. The need for a new composition is held
  // separately in m_bRepaginate, which stays set until a composition has finished.
  if (doc->m_pFormSet != nullptr) doc->m_pFormSet->ClearModified();
  return done;
}

BOOL CConceptView::OnFilePrintPreview() {
  // Set around the whole run because both the printer and the chart painter are given this flag.
  // It is reset whether OnFilePrint succeeds or not, so a later Print does not lay its charts out
  // for the preview.
  m_bPrintPreview = TRUE;
  const BOOL done = OnFilePrint();
  m_bPrintPreview = FALSE;
  return done;
}

BOOL CConceptView::OnPreparePrinting() {
  CConceptDoc* doc = GetDocument();
  if (doc == nullptr || doc->m_pOutputDef == nullptr) return FALSE;
  // The pages of the last composition serve again while nothing changed.
  if (doc->m_bRepaginate || !m_bPagesComposed) {
    // Brings what the controls show into the record first, since both passes read the record.
    UpdateData(TRUE);
    auto writer = std::make_unique<CIllustrationWriter>();
    // The print slots reach the writer through g_pIllustrationWriter and give up when it is null.
    // Declared after the writer, this scope ends before the writer is destroyed.
    ScopedIllustrationWriter current(writer.get());
    writer->AttachView(this);
    writer->AllowPageBreak();
    // The counting pass. Each header shows the page number together with the total, so the total
    // has to be known before the first page is drawn. Both passes must take the same path through
    // the report, or the total and the page breaks would not agree.
    PrintReport(TRUE, TRUE);
    // Kept beyond the writer's life: OnPrint needs it to tell which of the last pages carry
    // charts.
    m_nPageCount = writer->GetPageCount();
    writer->AllowPageBreak();
    // The drawing pass, in the same document that the counting pass opened.
    PrintReport(TRUE, FALSE);
    writer->Flush();
    writer->EndDocument();
    // Cleared once both passes are through, so that the next print replays these pages until the
    // form changes.
    doc->m_bRepaginate = FALSE;
    m_bPagesComposed = TRUE;
  }
  return m_nPageCount > 0 ? TRUE : FALSE;
}

void CConceptView::OnPrint(CDC* pDC, int page) {
  // Pages count from 1 here and from 0 in PrintPageMetafile: page 1 is index 0 and plays
  // PAGE_1.WMF.
  PrintPageMetafile(pDC, page - 1);
  // The chart pages stand at the end of the report, so the chart follows from the page number and
  // the two counts. A negative result is a page without a chart.
  const int chart = ChartOfPage(GetChartPageCount(), page, m_nPageCount);
  if (chart < 0) return;
  // A chart is never drawn from results that are out of date.
  if (!EnsureCalculated()) {
    // By now the page itself, with its header and footer, has been played. The chart is left off
    // and the flag tells the print to stop.
    m_bPrintStopped = TRUE;
    return;
  }
  const ChartPagePainter& painter = GetChartPagePainter();
  if (!painter || pDC == nullptr) return;
  // The chart view places the chart on the page itself (a smaller band in the preview).
  const CRect sheet{0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES)};
  // PrintPageMetafile has restored the context by now, so the painter works in the context's own
  // mapping and not in the page's units.
  painter(*this, pDC, chart, sheet, m_bPrintPreview);
}

int CConceptView::GetChartPageCount() { return PrintedChartCount(*this); }

// Both passes run through here with bDraw set, and bCounting tells them apart. The result is 0 on
// every path, so the number of pages has to be taken from the writer.
int CConceptView::PrintReport(BOOL bDraw, BOOL bCounting) {
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  if (w == nullptr || doc == nullptr || doc->m_pOutputDef == nullptr) return 0;
  const CReportLayout* layout = doc->m_pOutputDef->GetLayout();
  const CConceptRecord* record = GetConceptRecord();
  // Lines kept free at the foot of the page. The WN edition prints a whole paragraph there and
  // needs more of them.
  const int footerLines = IsWN() ? 6 : 2;

  // 1.
  w->SetCurrentTable(-1);
  w->ResetCounters();
  if (bDraw) {
    // The document is begun in the counting pass alone. The drawing pass goes on in it and just
    // selects the body font again.
    if (bCounting) {
      w->BeginDocument();
      w->SelectBodyFont();
      w->BeginCountingPass();
    } else {
      w->SelectBodyFont();
    }
  }
  // 2-3.
  w->SetFooterLines(footerLines);
  // PrintPageHeader prints column headings for tables from 0 up, so -1 keeps them off the text
  // pages.
  w->SetCurrentTable(-1);
  w->SetPageLayout(0);
  // Taken while layout 0, the layout of header and footer, is in force, and before the first page
  // is started: PrintPageHeader right-aligns the page number at this position.
  m_fHeaderRight = static_cast<float>(w->GetLineWidthInches());
  // No page precedes this one, so there is no footer to print. The drawing pass ends with the
  // counterpart, a page change without a header.
  w->NewPage(CIllustrationWriter::NP_NOFOOTER | CIllustrationWriter::NP_SAMEMETAFILE);

  // 4-5.
  const int before = w->SetPageLayout(1);
  // The introduction needs the layout's flag, the record's option and a text key. It then fills
  // pages of its own, and the concept's text starts on a new one.
  if (layout != nullptr && layout->HasFlag(CReportLayout::kIntroductionParagraph) && record != nullptr &&
      record->m_bPrintIntroduction && !layout->GetIntroductionKey().IsEmpty()) {
    doc->m_pOutputDef->PrintTextBlock(layout->GetIntroductionKey().GetString(), TRUE);
    w->NewPage(0);
  }
  w->AdvanceLines(1);
  PrintConceptText();

  // 6.
  const int tables = layout != nullptr ? layout->GetTableCount() : 0;
  if (tables > 0) {
    w->NewPage(0);
    // 0x203 is 0x200 + 0x2 + 0x1: the inclusion rate, the premium period and the amount. The six
    // numbers are read just by the tax section (0x4), which is not asked for, so they are 0.
    PrintAssumptions(0x203, 0, 0, 0, 0, 0, 0);
    w->AdvanceLines(1);
    PrintRemarks();
  }
  w->SetPageLayout(before);

  // 7. Each ledger starts on a page whose header shows its column headings.
  auto printed = [&](int j) { return !layout->GetTable(j)->TestFlag(CLayoutTable::kNoResults); };
  // Narrows the range to the first and last table that have results. With no tables last is -1,
  // both loops stop at once and the layout, which may be null, is not touched.
  int first = 0, last = tables - 1;
  while (first < tables && !printed(first)) ++first;
  while (last >= 0 && !printed(last)) --last;
  if (first <= last) {
    // The table is set before the page is started so that the header of that page already shows
    // its column headings. The same order is kept for the following tables.
    w->SetCurrentTable(first);
    w->NewPage(0);
    for (int j = first; j <= last; ++j) {
      if (!printed(j)) continue;
      PrintLedgerTable(j);
      w->SetCurrentTable(j + 1);
      if (j == last) break;
      int next = j + 1;
      while (next <= last && !printed(next)) ++next;
      w->SetCurrentTable(next);
      w->NewPage(0);
      // The loop's own ++j then lands on next. If table 1 has no results, table 0 is followed by
      // next = 2, j becomes 1 and the loop goes on with 2.
      j = next - 1;
    }
  }

  // 8. The chart pages: header and footer here, the chart drawn onto them at playback.
  const int charts = GetChartPageCount();
  if (charts > 0) {
    // The last ledger's column headings must not appear on the chart pages.
    w->SetCurrentTable(-1);
    for (int c = 0; c < charts; ++c) w->NewPage(0);
  }

  // 9.
  if (bCounting) {
    // The counting pass ends here, before the closing page change that the drawing pass makes.
    if (bDraw) w->EndCountingPass();
    return 0;
  }
  w->SetFooterLines(footerLines);
  // Ends the last page without starting the header of another.
  w->NewPage(CIllustrationWriter::NP_NOHEADER);
  return 0;
}

// ---------------------------------------------------------------------------------------
// Header, footer and the concept's text.

void CConceptView::PrintPageHeader(int table) {
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  if (w == nullptr || doc == nullptr || doc->m_pOutputDef == nullptr) return;
  const CReportLayout* layout = doc->m_pOutputDef->GetLayout();
  // A header can fall in the middle of a ledger or a paragraph, so the layout in force is
  // remembered and put back at the end.
  const int before = w->SetPageLayout(0);
  w->ClearLine();
  w->SelectFont(0);
  if (IsWN()) {
    w->AdvanceLines(2);
  } else {
    std::string company = OutputText(0);
    // The store's text comes first, then the user's CompanyName setting, then the built-in
    // default.
    if (company.empty()) company = UserSetting("CompanyName", ProfileDefaults::kCompanyName);
    w->PrintCentred("%s", company.c_str());
    w->NewLine();
  }
  if (layout != nullptr) w->PrintCentred("%s", layout->GetCaptionText(layout->GetTitleIndex()));
  // The line is advanced even when there is no title, so the rest of the header keeps its height.
  w->NewLine();
  if (IsWN()) {
    // The edition's notice is a sentence: in the title's font it runs off the page.
    w->SelectFont(3);
    w->PrintCentred("%s", OutputText(25).c_str());
    w->NewLine();
  }
  w->SelectFont(3);
  w->PrintLeft(0, "%s", LongDate().c_str());
  // The wording comes from the store. FormatCheckedMessage gives a text whose conversions do not
  // match the two whole numbers back unchanged, where a plain printf would read arguments that
  // were not passed.
  const std::string page = FormatCheckedMessage(OutputText(26).c_str(), {w->GetPageNumber(), w->GetPageCount()});
  w->PrintRight(m_fHeaderRight, "%s", page.c_str());
  w->NewLine();
  if (!IsWN()) w->DrawRule();
  w->AdvanceLines(1);
  // Pages that belong to no ledger come with table -1 and get no column headings.
  if (table >= 0 && layout != nullptr && layout->GetTableCount() > 0)
    if (const CLayoutTable* block = layout->GetTable(table)) block->Print(TRUE);
  w->SetPageLayout(before);
}

void CConceptView::PrintPageFooter(int) {
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  if (w == nullptr) return;
  const int before = w->SetPageLayout(0);
  w->DrawRule();
  const InsurerEdition edition = GetInsurerEdition();
  // These two editions close the page with a paragraph of their own. The others, and a view
  // without an output definition, print the centred text 25 instead.
  if ((edition == InsurerEdition::WN || edition == InsurerEdition::YB) && doc != nullptr && doc->m_pOutputDef != nullptr) {
    w->SelectFont(7);
    // The footer's paragraph must not lose the place of the paragraph it interrupts.
    if (g_pDocTextFile != nullptr) g_pDocTextFile->PushBuffer();
    doc->m_pOutputDef->PrintTextBlock(edition == InsurerEdition::WN ? "FF_WN_FTR_DISC" : "FF_YB_FTR_DISC", TRUE);
    if (g_pDocTextFile != nullptr) g_pDocTextFile->PopBuffer();
    w->SelectFont(-1);
  } else {
    w->ClearLine();
    w->SelectFont(7);
    w->PrintCentred("%s", OutputText(25).c_str());
    w->NewLine();
  }
  w->SetPageLayout(before);
}

void CConceptView::PrintConceptText() {
  CConceptDoc* doc = GetDocument();
  if (g_pIllustrationWriter == nullptr || doc == nullptr || doc->m_pOutputDef == nullptr) return;
  UI_OUTPUTDEF& output = *doc->m_pOutputDef;
  if (const CReportLayout* layout = output.GetLayout(); layout != nullptr && !layout->GetBodyParagraphKey().IsEmpty())
    output.PrintTextBlock(layout->GetBodyParagraphKey().GetString(), FALSE);
  // m_bGeneralDisclaimers governs this notice and the exempt warning, so a concept can switch both
  // off together. It has no effect on the closing disclaimer.
  if (g_pBridgeInfo != nullptr && g_pBridgeInfo->HasSegregatedFund() && m_bGeneralDisclaimers)
    output.PrintTextBlock("FF_GEN_SEGFUND_DISCLAIMER", FALSE);
  // The warning appears when the case is marked as not exempt. m_bExemptWarning lets a concept
  // drop it alone and keep the segregated fund notice.
  if (m_bExemptWarning && g_pBridgeInfo != nullptr && g_pBridgeInfo->m_bExempt == 0 && m_bGeneralDisclaimers)
    output.PrintTextBlock("FF_GEN_EXEMPT_WARNING", FALSE);
  if (!IsWN()) output.PrintTextBlock("FF_GEN_DISCLAIMER", TRUE);
}

// ---------------------------------------------------------------------------------------
// Inputs and assumptions.

void CConceptView::PrintAssumptions(UINT sections, double d1, double d2, double d3, double d4, double d5, double d6) {
  // Bits of sections: 0x1 amount, 0x2 premium period, 0x4 tax, 0x8 a single rate d1 in place of
  // the bands, 0x10 alternative tax rates, 0x20 the record's own insured with fixed product and
  // premium texts, 0x40 heading for the concept's own lines, 0x80 leaves the policy out, 0x100 tax
  // rates fixed at 50, 0x200 inclusion rate. In the tax section d2 to d5 are the weights and d6
  // enters the alternative rates.
  CIllustrationWriter* w = g_pIllustrationWriter;
  const CConceptRecord* record = GetConceptRecord();
  const CInternalBridgeInfo* c = g_pBridgeInfo;
  if (w == nullptr || record == nullptr || c == nullptr) return;
  auto text = [](int k) { return OutputText(k); };
  auto centred = [&](int k) {
    w->SelectFont(1);
    w->PrintCentred("%s", text(k).c_str());
    w->NewLine();
  };
  auto person = [&](int sex, int age, int smoker) {
    // The codes are limited to 0 and 1 so that an odd value still picks one of the two texts meant
    // for it, 41 or 42 and 39 or 40.
    char line[256];
    std::snprintf(line, sizeof line, "%s %s %d %s", text(41 + std::clamp(sex, 0, 1)).c_str(), text(24).c_str(), age,
                  text(39 + std::clamp(smoker, 0, 1)).c_str());
    ValueLine(w, line);
  };
  // The interest bands: one rate, or one line per band with its years.
  auto bands = [&](int label, double addition) {
    // At least one band is printed, and the loop stays inside the array whatever count the case
    // data holds.
    const int count = std::clamp(static_cast<int>(c->m_nBandCount), 1, CBridgeCaseData::kBands);
    if (count == 1) {
      // Rates are fractions: an addition of 0.01 on a band rate of 0.05 prints as "6.000%".
      LabelLine(w, text(label), Printf("%0.3lf%%", (addition + c->m_Bands[0].m_dRate) * 100.0));
      return;
    }
    for (int k = 0; k < count; ++k) {
      // Band starts count from 0 and the years printed count from 1, so a band ends with the
      // number at which the next one starts. Bands from 0 and 10 in a case of 30 years print as 1
      // - 10 and 11 - 30.
      const int to = k + 1 < count ? c->m_Bands[k + 1].m_nFromYear : c->m_nYears;
      char line[128];
      std::snprintf(line, sizeof line, "%0.3lf%% (%s %d - %d)", (addition + c->m_Bands[k].m_dRate) * 100.0,
                    text(62).c_str(), c->m_Bands[k].m_nFromYear + 1, to);
      if (k == 0) LabelLine(w, text(label), line);
      else ValueLine(w, line);
    }
  };

  // 1. The title on a shaded band.
  w->AdvanceLines(3);
  w->SelectFont(1);
  w->SetShadeTextColor(1, FALSE);
  // The shade is laid down before the title, because what is drawn later in a metafile covers what
  // is already there.
  w->ShadeLines(1, 3, 0, 1);
  w->PrintCentred("%s", text(46).c_str());
  w->NewLine();
  // Ends the text colour begun before the shade. The two calls must stay paired, or the following
  // lines would keep the title's colour.
  w->SetShadeTextColor(1, TRUE);
  w->AdvanceLines(2);
  w->PrintCentred("%s", text(47).c_str());
  w->NewLine();

  // 2. The insureds.
  if (c->m_nPolicyType == 0 || (sections & 0x20)) {
    // The insured comes from the record when the policy type is 0 or the caller sets 0x20.
    // Otherwise the case's own list of insureds is printed.
    LabelLine(w, text(48), std::string(record->m_strClientName.GetString()) + ",");
    person(record->m_nGender, record->m_nAge, record->m_nClass);
  } else {
    const int insureds = std::clamp(static_cast<int>(c->m_nInsuredCount), 0, CBridgeCaseData::kInsureds);
    for (int i = 0; i < insureds; ++i) {
      const BRIDGE_INSURED& insured = c->m_Insureds[i];
      char label[128];
      // For policy type 3 each insured is labelled with text 48 and followed by a face amount. The
      // other types take text 49 and show no amount per person.
      std::snprintf(label, sizeof label, "%s #%d", text(c->m_nPolicyType == 3 ? 48 : 49).c_str(), i + 1);
      LabelLine(w, label, std::string(insured.m_strName.GetString()) + ",");
      person(insured.m_nGender, insured.m_nAge, insured.m_nClass);
      if (c->m_nPolicyType == 3) ValueLine(w, text(50) + ": " + Money(insured.m_dFace, FALSE, TRUE));
    }
  }
  // 3-4. Agent and product.
  w->AdvanceLines(1);
  centred(31);
  LabelLine(w, text(51), record->m_strAgentName.GetString());
  w->AdvanceLines(1);
  centred(52);
  LabelLine(w, text(51), record->m_strProductName.GetString());

  // 5. The policy.
  if (!(sections & 0x80)) {
    const int type = std::clamp(static_cast<int>(c->m_nProductType), 0, 4);
    LabelLine(w, text(53), text((sections & 0x20) ? 54 : 54 + type));
    if (sections & 0x1) LabelLine(w, text(50), Money(record->m_mAmount.GetValue(), FALSE, TRUE));
    // The rate is held as a fraction, so 0.5 prints as "50.00%".
    if (sections & 0x200) LabelLine(w, text(77), Printf("%0.2lf%%", GetConceptViewHost().GetCapGainsIncRate() * 100.0));
    if ((sections & 0x2) && !IsWN()) {
      std::string premium;
      // 0x20 decides before the case's premium period is looked at. Of the periods, just 2 names
      // its number of years.
      if (sections & 0x20) premium = text(59);
      else if (c->m_nPremiumPeriod == 2) {
        char line[128];
        std::snprintf(line, sizeof line, "%s (%d %s)", text(60).c_str(), c->m_nPremiumYears, text(62).c_str());
        premium = line;
      } else if (c->m_nPremiumPeriod == 1) premium = text(59);
      else premium = text(61);
      LabelLine(w, text(58), premium);
    }
    // Product types 1 and 16 print no interest line. The test uses the stored type and not the
    // clamped one above, which could not be 16.
    if (c->m_nProductType != 1 && c->m_nProductType != 16 && !(sections & 0x20)) {
      // In this edition a sentence stands in place of the rates, and ValueLine breaks it to fit
      // the column.
      if (IsWN()) LabelLine(w, text(76), text(43));
      else bands(76, 0.0);
    }
  }
  w->AdvanceLines(1);

  // 7. Tax.
  if (sections & 0x4) {
    const double t = record->m_dTaxRate, g = GetConceptViewHost().GetCapGainsIncRate(), H = d6 + 0.0667;
    centred(63);
    bool firstValue = true;
    // The order matters: entry k goes with texts 65 + k and 70 + k and with rates[k] below.
    const double weights[4] = {d2, d3, d4, d5};
    for (int k = 0; k < 4; ++k) {
      // A kind of income with no weight is left out here and again in the list of rates, so the
      // two lists show the same kinds.
      if (weights[k] == 0.0) continue;
      char line[128];
      std::snprintf(line, sizeof line, "%0.0lf%% %s", weights[k] * 100.0, text(65 + k).c_str());
      if (firstValue) LabelLine(w, text(64), line);
      else ValueLine(w, line);
      // The label goes on the first weight actually printed, which need not be the first of the
      // four.
      firstValue = false;
    }
    // The fixed rates win when both bits are set.
    const bool fixed = (sections & 0x100) != 0, alternative = !fixed && (sections & 0x10) != 0;
    // In percent. With t = 0.46 and g = 0.5 the ordinary case gives 46, (0.46 - 0.2) * 1.25 =
    // 32.5, 23 and 23. The second rate is held at 0 when t is under 0.2. With d6 = 0.4 the
    // alternative case has H = 0.4667 and a first rate of 46.67.
    const double rates[4] = {
        fixed ? 50.0 : alternative ? H * 100.0 : t * 100.0,
        fixed ? 50.0 : alternative ? 33.333 : std::max(0.0, (t - 0.2) * 1.25) * 100.0,
        fixed ? 50.0 : alternative ? H * g * 100.0 : g * t * 100.0,
        fixed ? 50.0 : alternative ? H * g * 100.0 : g * t * 100.0,
    };
    // Finds the last rate that will be printed, since that one carries the remark in brackets. It
    // stays -1 when all weights are 0.
    int lastWeight = -1;
    for (int k = 0; k < 4; ++k)
      if (weights[k] != 0.0) lastWeight = k;
    for (int k = 0; k < 4; ++k) {
      if (weights[k] == 0.0) continue;
      std::string value = Printf("%0.2lf%%", rates[k]);
      if (k == lastWeight) value += " (" + text(74) + ")";
      LabelLine(w, text(70 + k), value);
    }
    // d1 has two meanings: with 0x8 it is the rate itself, otherwise it is added to the rate of
    // each band.
    if (sections & 0x8) LabelLine(w, text(69), Printf("%0.3lf%%", d1 * 100.0));
    else bands(69, d1);
    w->AdvanceLines(1);
  }
  // 8. The concept's own assumptions follow.
  if (sections & 0x40) {
    centred(75);
    // Leaves the label font selected for the lines that the concept prints next.
    w->SelectFont(2);
  }
}

// ---------------------------------------------------------------------------------------
// The ledger.

void CConceptView::PrintLedgerTable(int table) {
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  const CConceptRecord* record = GetConceptRecord();
  if (w == nullptr || doc == nullptr || record == nullptr) return;
  const int age = record->m_nAge, lastAge = record->m_nLastAge;
  // The number of years to the last age, kept within what a result column can hold. From age 45 to
  // 100 it is 55.
  const int n = std::clamp(lastAge - age, 0, CL_VALUES::kYears);

  // 1. The rows: every year, or the first 20, the milestones and what is significant.
  int rows = 0;
  int y = n - 1;
  // The scans that follow walk back from the last year. They set m_nYear inside the condition
  // because the row tests take the year from that member and not from an argument.
  if (record->m_bPrintAllYears || n <= 20) {
    while (y >= 0 && (m_nYear = y, IsLedgerRowEmpty(table))) --y;
    // Trailing empty rows are dropped. When every row is empty, y ends at -1 and no row is
    // printed.
    rows = y + 1;
  } else {
    while (y >= 0 && (m_nYear = y, !IsLedgerRowSignificant(table) || IsLedgerRowEmpty(table))) --y;
    // The rows needed to reach the last significant one; 0 when there is none.
    const int significant = y >= 0 ? y + 1 : 0;
    int milestone = -1;
    for (int m : kMilestones)
      if (m <= lastAge) milestone = m;
    // The row of attained age m is number m - age, so the count ends exactly on the last
    // milestone. From age 45 to 80 that milestone is 75 and gives 30 rows, unless a later row is
    // significant. If the last age is below 55 there is no milestone and all n years are gone
    // through.
    rows = milestone < 0 ? n : std::max(significant, milestone - age);
    // The first 20 years are printed in any case, so the count may not end before them.
    rows = std::max(rows, 20);
  }
  // 2.
  if (UI_OUTPUTGROUP* group = doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(table) : nullptr)
    group->TrimColumns();
  // 3-4. The last row stays with the table.
  const int before = w->SetPageLayout(1);
  w->SelectFont(5);
  w->AllowPageBreak();
  // m_nYear is the cursor that PrintLedgerLine, the cells and the row tests share. The loop visits
  // every year up to rows, and PrintLedgerLine leaves out those the condensed ledger does not
  // show.
  for (m_nYear = 0; m_nYear < rows; ++m_nYear) {
    if (m_nYear == rows - 1) w->SuppressPageBreak();
    PrintLedgerLine(table);
  }
  // 5. The footnotes after the last ledger, in the WN edition.
  const CReportLayout* layout = doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  // Skips tables without results from the end, as PrintReport does, so that the footnotes come
  // after the last ledger really printed.
  int lastTable = layout != nullptr ? layout->GetTableCount() - 1 : -1;
  while (lastTable >= 0 && layout->GetTable(lastTable)->TestFlag(CLayoutTable::kNoResults)) --lastTable;
  if (table == lastTable && IsWN()) {
    // The block text uses the writer's emphasis and text fonts. Both are set to the footnote font
    // for this one block and put back after it, or later paragraphs would print in it too.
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
  w->AllowPageBreak();
  w->SetPageLayout(before);
}

// Returns the number of cells printed, or 0 for a year that is left out. A skipped year does not
// advance the line.
int CConceptView::PrintLedgerLine(int table) {
  CIllustrationWriter* w = g_pIllustrationWriter;
  const CConceptRecord* record = GetConceptRecord();
  if (w == nullptr || record == nullptr) return 0;
  const int y = m_nYear;
  if (IsLedgerRowEmpty(table)) return 0;
  // Years 0 to 19 are the first 20 policy years. A later year needs the print-all option, a
  // significant row or a milestone age.
  bool print = record->m_bPrintAllYears || y < 20 || IsLedgerRowSignificant(table);
  // The age reached at the end of the policy year: an insured of 45 is 46 in row 1 and reaches 70
  // at y = 24.
  const int attained = record->m_nAge + y + 1;
  if (!print) print = std::find(std::begin(kMilestones), std::end(kMilestones), attained) != std::end(kMilestones);
  if (!print) return 0;
  // Every fifth policy year lies on a shaded band.
  const bool shaded = (y + 1) % 5 == 0;
  if (shaded) {
    w->SetShadeTextColor(0, FALSE);
    w->ShadeLines(0, 3, 0, 1);
  }
  w->ClearLine();
  w->PrintRight(0.3, "%2d", y + 1);
  // With several insureds there is no single age to show, so the column stays blank.
  if (g_pBridgeInfo == nullptr || g_pBridgeInfo->m_nInsuredCount == 1) w->PrintRight(0.75, "%2d", attained);
  const int cells = PrintLedgerCells(table);
  w->NewLine();
  // Puts the text colour back once the line is finished. The test must match the one above, or the
  // next rows would keep the colour of the shaded band.
  if (shaded) w->SetShadeTextColor(0, TRUE);
  return cells;
}

int CConceptView::PrintLedgerCells(int table) {
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  const UI_OUTPUTGROUP* group = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(table) : nullptr;
  const CLayoutTable* block = group != nullptr ? group->GetTable() : nullptr;
  // A table without a group or a layout block prints no cells, yet its row still shows the year.
  if (w == nullptr || block == nullptr) return 0;
  const int y = m_nYear;
  for (int k = 0; k < block->GetColumnCount(); ++k) {
    const CLayoutCell* cell = block->GetColumn(k);
    const CL_VALUES* column = group->GetColumn(k);
    std::string text;
    // A year for which a concept has no figure (a percentage of 0) holds NaN: the cell stays empty.
    if (column != nullptr && y <= column->GetLastIndex() && std::isfinite(column->GetAt(y))) {
      // The text stays empty when the column is missing, too short for this year or not finite.
      // The cell's vertical line is drawn all the same, so the ruling has no gaps.
      const double value = column->GetAt(y);
      const bool two = cell->HasFlag(CLayoutCell::kTwoDecimals) != FALSE;
      // The column already holds percentages.
      if (cell->HasFlag(CLayoutCell::kPercent)) text = Printf(two ? "%0.2lf%%" : "%0.0lf%%", value);
      else text = Money(value, two ? TRUE : FALSE, FALSE);
    }
    // Line and figure share one position, and the figure is right-aligned at it. The added blank
    // keeps the last digit off the line.
    if (cell->HasFlag(CLayoutCell::kRightLine)) {
      w->DrawVerticalLine(cell->GetPosition(), 1, 1);
      text += ' ';
    }
    w->PrintRight(cell->GetPosition(), "%s", text.c_str());
  }
  return block->GetColumnCount();
}

// ---------------------------------------------------------------------------------------
// Label helpers.

void CConceptView::PrintHeading(int code) {
  // The code is a caption of the concept's own report layout, not a text of the shared output
  // section that the assumptions use.
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  if (w == nullptr || doc == nullptr || doc->m_pOutputDef == nullptr || doc->m_pOutputDef->GetLayout() == nullptr) return;
  w->SelectFont(1);
  w->AdvanceLines(1);
  w->PrintCentred("%s", doc->m_pOutputDef->GetLayout()->GetCaptionText(code));
  w->NewLine();
}

namespace {
std::string CaptionOf(CConceptView& view, int code) {
  CConceptDoc* doc = view.GetDocument();
  const CReportLayout* layout = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  // Without a layout the caption is empty, and the line prints a bare colon with the value beside
  // it.
  return layout != nullptr ? layout->GetCaptionText(code) : "";
}
}  // namespace

void CConceptView::PrintLabelMoney(int code, double amount) {
  // Whole currency amounts: the decimals are switched off for these lines.
  if (g_pIllustrationWriter != nullptr) LabelLine(g_pIllustrationWriter, CaptionOf(*this, code), Money(amount, FALSE, TRUE));
}
void CConceptView::PrintLabelPercent(int code, double value) {
  // The value is a fraction, so 0.0525 prints as "5.25%".
  if (g_pIllustrationWriter != nullptr) LabelLine(g_pIllustrationWriter, CaptionOf(*this, code), Printf("%0.2lf%%", value * 100.0));
}
void CConceptView::PrintLabelInt(int code, int n) {
  if (g_pIllustrationWriter != nullptr) LabelLine(g_pIllustrationWriter, CaptionOf(*this, code), std::to_string(n));
}
void CConceptView::PrintLabelText(int code, const char* text) {
  // A null text prints an empty value, and the label keeps its line.
  if (g_pIllustrationWriter != nullptr) LabelLine(g_pIllustrationWriter, CaptionOf(*this, code), text != nullptr ? text : "");
}

// ---------------------------------------------------------------------------------------
// The agent's remarks: the rich text laid out line by line at the body's width, in bands
// that each fit the rest of a page, framed by a hairline box.

namespace {

constexpr int kInset = 7;  // units inside the frame (100 twips)

// A stretch of text in one font and colour. x is counted from the inner left edge of the frame,
// and width leaves out the blanks that follow the word, so alignment ignores them.
struct Piece {
  LOGFONT font;
  COLORREF colour;
  std::string text;
  int x = 0, width = 0;
};
// The height is that of the tallest font on the line. 0 means that no text has set it yet.
struct Line {
  std::vector<Piece> pieces;
  int height = 0;
};

// 1440 twips make an inch and 100 units do too, so 720 twips are 50 units. Negative indents work
// as well: -360 gives -25.
int TwipsToUnits(int twips) { return static_cast<int>(static_cast<long long>(twips) * 100 / 1440); }

LOGFONT FontOf(const RichCharFormat& f) {
  LOGFONT lf{};
  // 144 half-points make an inch: a 12-point text (24 half-points) gives 24 * 100 / 144 = 16
  // units. The negative sign asks Windows for the height of the characters and not of the cell.
  lf.lfHeight = -std::clamp(f.halfPoints * 100 / 144, 4, 3000);
  lf.lfWeight = f.bold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = f.italic ? 1 : 0;
  lf.lfUnderline = f.underline ? 1 : 0;
  lf.lfQuality = PROOF_QUALITY;
  const std::string face = f.face.empty() ? "Arial" : f.face;
  // snprintf cuts a face name that is too long for the field and still ends it with a zero.
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", face.c_str());
  return lf;
}

// Creates each font once and owns it, for measuring and drawing alike. The pointers stay valid
// while the map grows, but the cache must outlive the time its fonts are selected into a context.
class FontCache {
 public:
  CFont* Get(const LOGFONT& lf) {
    // The key holds the properties that FontOf varies. A further one added there must be added
    // here, or two different fonts would share one entry.
    auto key = std::make_tuple(lf.lfHeight, lf.lfWeight, lf.lfItalic, lf.lfUnderline, std::string(lf.lfFaceName));
    auto& slot = m_fonts[key];
    if (!slot) {
      slot = std::make_unique<CFont>();
      slot->CreateFontIndirect(lf);
    }
    return slot.get();
  }

 private:
  std::map<std::tuple<LONG, LONG, BYTE, BYTE, std::string>, std::unique_ptr<CFont>> m_fonts;
};

// Breaks the remarks into lines of at most `width` units, measured on dc.
std::vector<Line> LayOutRemarks(const RichText& text, int width, CDC& dc, FontCache& fonts) {
  std::vector<Line> lines;
  for (const RichParagraph& p : text.paragraphs) {
    // Each indent is limited to half the width, so the left edge cannot pass the right one.
    const int left = std::clamp(TwipsToUnits(p.leftIndent), 0, width / 2);
    const int right = width - std::clamp(TwipsToUnits(p.rightIndent), 0, width / 2);
    // The first-line indent is relative to the left indent and may be negative. A left indent of
    // 50 with -25 starts the first line at 25 and the others at 50.
    const int first = std::clamp(left + TwipsToUnits(p.firstLineIndent), 0, right - 1);
    Line line;
    int x = first;
    // Selects the font into dc as a side effect. That is why the loop below selects the run's font
    // again before it measures the next word.
    auto heightOf = [&](const LOGFONT& lf) {
      dc.SelectObject(fonts.Get(lf));
      TEXTMETRIC tm;
      dc.GetTextMetrics(&tm);
      return tm.tmHeight + tm.tmExternalLeading;
    };
    auto finish = [&](const LOGFONT& lf) {
      // A line without text takes the height of the current font, so empty paragraphs keep their
      // space.
      if (line.height == 0) line.height = heightOf(lf);
      int used = 0;
      for (const Piece& piece : line.pieces) used = std::max(used, piece.x + piece.width);
      const int spare = std::max(0, right - used);
      // The free room moves the line fully for right alignment and by half for centring. Any other
      // alignment stays at the left.
      const int shift = p.alignment == RichAlignment::Right ? spare : p.alignment == RichAlignment::Center ? spare / 2 : 0;
      for (Piece& piece : line.pieces) piece.x += shift;
      lines.push_back(std::move(line));
      // The line was moved from, so a new one is put in its place. Lines after the first start at
      // the left indent, not at the first-line indent.
      line = Line();
      x = left;
    };
    LOGFONT last = FontOf(p.runs.empty() ? RichCharFormat() : p.runs.front().format);
    if (p.bullet && !p.runs.empty()) {
      const LOGFONT lf = FontOf(p.runs.front().format);
      dc.SelectObject(fonts.Get(lf));
      const std::string bullet = "\x95 ";
      // The bullet hangs to the left of the text, which still starts at x. With x = 25 and a
      // bullet 8 units wide it stands at 17, and near the edge it is held at 0.
      const int w = dc.GetTextExtent(bullet.c_str(), static_cast<int>(bullet.size())).cx;
      line.pieces.push_back({lf, 0, bullet, std::max(0, x - w), w});
    }
    for (const RichRun& run : p.runs) {
      const LOGFONT lf = FontOf(run.format);
      last = lf;
      // A run without a colour is drawn in 0, which is black.
      const COLORREF colour = run.format.colour ? RGB(run.format.colour->red, run.format.colour->green, run.format.colour->blue) : 0;
      CFont* font = fonts.Get(lf);
      std::size_t i = 0;
      while (i < run.text.size()) {
        dc.SelectObject(font);
        const char ch = run.text[i];
        // A break inside a paragraph ends the line without starting a new paragraph, so the
        // indents stay the same.
        if (ch == '\n') {
          finish(lf);
          ++i;
          continue;
        }
        if (ch == '\t') {
          // Takes the first tab stop beyond x, which relies on the stops being in ascending order.
          int stop = 0;
          for (int t : p.tabStops)
            if (TwipsToUnits(t) > x) { stop = TwipsToUnits(t); break; }
          // Past the last stop, tabs fall on every 50 units, half an inch: from x = 60 the next is
          // (60 / 50 + 1) * 50 = 100.
          if (stop == 0) stop = (x / 50 + 1) * 50;
          x = std::min(stop, right);
          ++i;
          continue;
        }
        // A word with the blanks after it.
        std::size_t end = i;
        while (end < run.text.size() && run.text[end] != ' ' && run.text[end] != '\n' && run.text[end] != '\t') ++end;
        std::size_t blanks = end;
        while (blanks < run.text.size() && run.text[blanks] == ' ') ++blanks;
        std::string word = run.text.substr(i, end - i);
        const int wordWidth = dc.GetTextExtent(word.c_str(), static_cast<int>(word.size())).cx;
        // The word moves to a new line just when that gives it more room. On a line that is
        // already fresh it would come back here without end, so the cutting below takes over.
        if (x + wordWidth > right && !line.pieces.empty() && x > left) {
          finish(lf);
          continue;  // the word again, on the new line
        }
        if (x + wordWidth > right) {
          // A word longer than the line is cut where the line ends.
          std::size_t fit = 0;
          int used = 0;
          while (i + fit < end) {
            const int cw = dc.GetTextExtent(&run.text[i + fit], 1).cx;
            // At least one character is taken even when it is wider than the line, so i moves
            // forward on every turn.
            if (x + used + cw > right && fit > 0) break;
            used += cw;
            ++fit;
          }
          word = run.text.substr(i, fit);
          line.pieces.push_back({lf, colour, word, x, used});
          line.height = std::max(line.height, heightOf(lf));
          i += fit;
          finish(lf);
          continue;
        }
        const std::string spaces = run.text.substr(end, blanks - end);
        const int spaceWidth = dc.GetTextExtent(spaces.c_str(), static_cast<int>(spaces.size())).cx;
        line.pieces.push_back({lf, colour, word, x, wordWidth});
        line.height = std::max(line.height, heightOf(lf));
        // The blanks move the pen but are no part of the piece. A word that just fits therefore
        // stays on its line, whatever blanks follow it.
        x += wordWidth + spaceWidth;
        i = blanks;
      }
    }
    // Gives each paragraph its last line, including one that has no text at all.
    finish(last);
  }
  return lines;
}

}  // namespace

void CConceptView::PrintRemarks() {
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  IRemarksView* remarks = doc != nullptr ? doc->GetRemarks() : nullptr;
  if (w == nullptr || remarks == nullptr) return;
  RichText text;
  // Remarks that cannot be read print nothing, not even the frame.
  if (!ReadRtf(remarks->GetRemarksRtf(), text)) return;
  bool any = false;
  for (const RichParagraph& p : text.paragraphs)
    for (const RichRun& r : p.runs) any = any || r.text.find_first_not_of(" \t\n") != std::string::npos;
  // Remarks of blanks and line breaks alone would leave an empty box on the page.
  if (!any) return;

  // Lives to the end of the routine, because the lines just remember their fonts' properties and
  // the drawing takes the fonts from here again.
  FontCache fonts;
  CDC* measure = w->GetReferenceDC();
  // The reference context is shared with the writer's other measuring, so its font is noted and
  // put back before the local fonts are destroyed.
  CFont* measureFont = measure->GetCurrentFont();
  const int width = w->GetLineWidthUnits() - 2 * kInset;
  std::vector<Line> lines = LayOutRemarks(text, width, *measure, fonts);
  measure->SelectObject(measureFont);

  CDC* page = w->GetMetaFileDC();
  // The counting pass goes through the same bands, moves and page changes and just leaves out the
  // drawing, so that both passes break at the same lines.
  const bool drawing = !w->IsCounting() && page != nullptr;
  const int left = w->GetLeftMargin();
  std::size_t next = 0;
  while (next < lines.size()) {
    const int top = w->GetTopMargin() + w->GetCurrentY();
    int y = top + kInset;
    // Leaves room for the inset between the last line and the frame.
    const int bottom = w->GetTopMargin() + w->GetBodyBottom() - kInset;
    std::size_t end = next;
    while (end < lines.size() && y + lines[end].height <= bottom) y += lines[end++].height;
    if (end == next) {
      // A new page helps just when something already stands below the header. On a fresh page it
      // would give the same room again and the loop would not end.
      if (w->GetCurrentY() > w->GetHeaderHeight()) {
        // Nothing fits below the current line: a fresh page, then again.
        w->NewPage(0);
        continue;
      }
      // On a fresh page a line taller than the page is cut at its bottom, and the
      // remarks go on.
      y = bottom;
      end = next + 1;
    }
    if (drawing) {
      const int saved = page->SaveDC();
      // Cuts a line that is taller than the page. The added 1 makes up for the right edge of the
      // region being exclusive.
      page->IntersectClipRect(left, top, left + w->GetLineWidthUnits() + 1, bottom + kInset);
      page->SetTextAlign(TA_LEFT | TA_TOP);
      page->SetBkMode(TRANSPARENT);
      int lineTop = top + kInset;
      for (std::size_t k = next; k < end; ++k) {
        for (const Piece& piece : lines[k].pieces) {
          page->SelectObject(fonts.Get(piece.font));
          page->SetTextColor(piece.colour);
          page->TextOut(left + kInset + piece.x, lineTop, piece.text.c_str(), static_cast<int>(piece.text.size()));
        }
        lineTop += lines[k].height;
      }
      // Drops the clip and puts the page's own font back before the frame is drawn, so no font of
      // the cache stays selected.
      page->RestoreDC(saved);
      // Called for its result: it returns the page's brush, which is selected again after the
      // frame. That has to happen before the local brush goes out of scope.
      CBrush* brush = page->SelectObject(CDC::GetStockBrush());
      LOGBRUSH hollow{BS_HOLLOW, 0, 0};
      CBrush none;
      none.CreateBrushIndirect(hollow);
      // The rectangle is drawn after the text and would cover it with a filled brush.
      page->SelectObject(&none);
      page->Rectangle(left, top, left + w->GetLineWidthUnits() + 1, std::min(y, bottom) + kInset);
      page->SelectObject(brush);
      // The page's own font again: the composer's next text expects it.
      w->SelectFont(w->GetCurrentFont());
    }
    // Moves below the frame, in the counting pass too. With top = 200 and lines down to 260 the
    // move is 260 + 7 - 200 = 67.
    w->MoveDown(std::min(y, bottom) + kInset - top);
    next = end;
    // Lines are left over just when the band was full, so the next band begins on a new page in a
    // frame of its own.
    if (next < lines.size()) w->NewPage(0);
  }
  w->NewLine();
}

// ---------------------------------------------------------------------------------------
// Playback.

BOOL CConceptView::PrintPageMetafile(CDC* pDC, int page) {
  if (pDC == nullptr) return FALSE;
  std::string path = GetIllustrationHost().GetWorkDirectory();
  if (!path.empty() && path.back() != '\\') path += '\\';
  char name[32];
  // The names count from 1 while the index counts from 0, so index 0 reads PAGE_1.WMF. They have
  // to match the names under which the pages were written.
  std::snprintf(name, sizeof name, "PAGE_%d.WMF", page + 1);
  path += name;
  CWmfPicture picture;
  const int saved = pDC->SaveDC();
  BOOL played = FALSE;
  if (picture.LoadFile(path.c_str())) {
    // The mode comes first, because the extents have no effect in a fixed mapping mode. Together
    // they stretch the page's units over the whole printable area at any resolution.
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetViewportExt(pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
    pDC->SetWindowExt(CIllustrationWriter::kPageWidth, CIllustrationWriter::kPageHeight);
    played = CWmfPlayer::Play(picture, *pDC, CWmfPlayer::Mode::Page);
  } else if (!m_bPageErrorReported) {
    // One message for the print, however many pages are missing.
    m_bPageErrorReported = TRUE;
    AfxMessageBox("GetMetaFile failed", MB_OK | MB_ICONEXCLAMATION);
  }
  // The page's mapping ends here, so the logo and a later chart draw in the context's own mapping.
  // The logo is added even when the page could not be read.
  pDC->RestoreDC(saved);
  PrintLogo(pDC, page);
  return played;
}

void CConceptView::PrintLogo(CDC* pDC, int) {
  // The logo is opt-in: without an open profile or the setting nothing is drawn.
  if (pDC == nullptr || !UserSettingIsTrue("ShowLogo")) return;
  const char* name = FrenchOutput() ? "flogo" : "elogo";
  const InsurerEdition edition = GetInsurerEdition();
  if (edition == InsurerEdition::Generic) return;
  if (edition == InsurerEdition::WN) CIllustrationWriter::DrawPicture(pDC, name, 3.0, 0.2, 2.5, 0.75);
  else CIllustrationWriter::DrawPicture(pDC, name, 3.75, 10.0, 0.375, 0.375);
}
