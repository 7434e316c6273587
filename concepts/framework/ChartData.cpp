// Sampling a concept view into the data of one chart, and the rules that keep that data
// in step with the results.
#include <algorithm>
#include <cstring>
#include <string>

#include "app/casedata/InsurerEdition.h"
#include "app/core/CChartData.h"
#include "app/core/CConceptDoc.h"
#include "app/core/CFINOVARProfile.h"
#include "app/core/IConceptDocHost.h"
#include "app/core/ProfileDefaults.h"
#include "concepts/framework/CConceptView.h"
#include "concepts/framework/ChartPages.h"
#include "forms/binders/UI_FORMSET.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/CConceptRecord.h"
#include "forms/stores/CLayoutColumnList.h"
#include "forms/stores/CReportLayout.h"
#include "forms/stores/CStringTable.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/stores/InstalledData.h"
#include "platform/LanguageQuestions.h"

namespace {
// Text numbers within the "IDST_OUTPUT" table. kTextClass and kTextSex each start a pair: the note
// adds 0 or 1 to them, so 37 and 38 and also 41 and 42 must stay adjacent.
constexpr int kTextPreparedFor = 30, kTextPresentedBy = 31, kTextYAxis = 32, kTextXAxis = 33;
constexpr int kTextNote = 34, kTextClass = 37, kTextSex = 41, kTextCaution = 43, kTextNoteEnd = 44;

// Null unless a host exists and its profile is open, so callers need one test before they fall
// back to a default.
CFINOVARProfile* Profile() {
  IConceptDocHost* host = GetConceptDocHost();
  CFINOVARProfile* profile = host != nullptr ? host->GetProfile() : nullptr;
  return profile != nullptr && profile->IsOpen() ? profile : nullptr;
}

// An open profile decides the language; the language questions answer only without one.
BOOL IsFrenchOutput() {
  if (CFINOVARProfile* profile = Profile()) return profile->IsFrenchOutput();
  return GetLanguageQuestions().IsFrenchOutput() ? TRUE : FALSE;
}

// Text n of "IDST_OUTPUT" in the output language; empty when the store has none.
std::string OutputText(int n, BOOL french) {
  // A missing store, section or string all come back as an empty string, so callers can join the
  // result without a null test.
  CStringTableFile* texts = GetTextStore();
  if (texts == nullptr) return {};
  const CStringTable* section =
      texts->GetTable(texts->Load("IDST_OUTPUT", french ? CStringTableFile::kFrench : CStringTableFile::kEnglish));
  const char* text = section != nullptr ? section->GetString(n) : nullptr;
  return text != nullptr ? text : "";
}

CString JoinTwo(const std::string& a, const char* b) {
  CString out;
  out.Format("%s %s", a.c_str(), b != nullptr ? b : "");
  return out;
}
}  // namespace

// Aims at about ten intervals by whole division: a span of 35 gives 3, a span of 19 gives 1. The
// floor of 1 also covers empty and negative spans, and without it the loop in SampleYears would
// not move on.
int CChartData::Step(int first, int end) {
  const int step = (end - first) / 10;
  return step >= 2 ? step : 1;
}

// The end year is exclusive and the last year need not be sampled: 0 to 25 steps by 2 and gives 0,
// 2, ... 24, which is 13 points. The list is empty when end is not above first.
std::vector<int> CChartData::SampleYears(int first, int end) {
  std::vector<int> years;
  const int step = Step(first, end);
  for (int y = first; y < end; y += step) years.push_back(y);
  return years;
}

// Counts drawn lines, never fewer than one: "a\nb\n" has two breaks, the final one is dropped, and
// the result is 2. Only one trailing break is dropped, so "a\n\n" also counts as 2.
int CChartData::CountNoteLines(const char* note) {
  if (note == nullptr) return 1;
  const std::size_t length = std::strlen(note);
  int breaks = static_cast<int>(std::count(note, note + length, '\n'));
  // The note ends with a line break; nothing is drawn after it.
  if (length > 0 && note[length - 1] == '\n') --breaks;
  return 1 + breaks;
}

// Reads the view's current results, so they must be calculated first, as RebuildChartData does.
// The object starts stale and its builder clears the flag. The view's m_nYear is left on the last
// sampled year.
CChartData::CChartData(CConceptView& view, int, int mode, int chart, BOOL inColour) {
  m_bStale = TRUE;
  m_bFrench = IsFrenchOutput();
  m_bInColour = inColour;
  m_nMode = 0;

  CConceptDoc* doc = view.GetDocument();
  CConceptRecord* record = view.GetConceptRecord();
  const CReportLayout* layout = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  const CLayoutColumnList* list = layout != nullptr ? layout->GetColumnList(chart) : nullptr;

  // Texts.
  const std::string company = OutputText(0, m_bFrench);
  // The company name comes from the text store first, then the open profile, then the built-in
  // default.
  if (!company.empty())
    m_strCompany = company.c_str();
  else if (CFINOVARProfile* profile = Profile())
    m_strCompany = profile->GetProfileString(kProfileUser, "CompanyName", ProfileDefaults::kCompanyName);
  else
    m_strCompany = ProfileDefaults::kCompanyName;
  if (layout != nullptr) m_strTitle = layout->GetSectionText(layout->GetTitleIndex());
  if (record != nullptr) {
    // This trims the record itself, and the note below uses the trimmed name.
    record->m_strProductName.TrimRight();
    m_nStartAge = record->m_nAge;
    m_strClientLine = JoinTwo(OutputText(kTextPreparedFor, m_bFrench), record->m_strClientName);
    m_strAgentLine = JoinTwo(OutputText(kTextPresentedBy, m_bFrench), record->m_strAgentName);
  }
  m_strXAxisTitle = OutputText(kTextXAxis, m_bFrench).c_str();
  // One flag decides both whether the second axis exists and whether the titles come from the
  // layout. ScaleChartAxis ignores a series' secondAxis without it.
  m_bTwoAxes = list != nullptr && list->HasFlag(CLayoutColumnList::kOwnAxisTitles);
  if (m_bTwoAxes) {
    m_strYAxisTitle = list->GetText(list->GetAxisTitleIndex(0), 0);
    m_strY2AxisTitle = list->GetText(list->GetAxisTitleIndex(1), 0);
  } else {
    m_strYAxisTitle = OutputText(kTextYAxis, m_bFrench).c_str();
  }

  // Points.
  const int first = view.GetChartFirstYear(mode, chart);
  const int end = view.GetChartEndYear(mode, chart);
  const std::vector<int> years = SampleYears(first, end);
  m_nPoints = static_cast<int>(years.size());
  // Years are counted from 0 in the view but labelled from 1.
  for (int y : years) m_xValues.push_back(y + 1);

  // Series.
  const int count = list != nullptr ? list->GetSeriesCount() : 0;
  for (int s = 0; s < count; ++s) {
    const CLayoutSeries& entry = *list->GetSeries(s);
    CChartSeries series;
    series.type = CChartSeries::TypeOfStyle(entry.chart[0]);
    series.secondAxis = entry.chart[1] != 0 ? TRUE : FALSE;
    // A caption of several parts uses its first two; further parts are not shown.
    if (list->GetComponentCount(entry.captionCode) >= 2)
      series.name.Format("%s %s", list->GetText(entry.captionCode, 0), list->GetText(entry.captionCode, 1));
    else
      series.name = list->GetText(entry.captionCode, 0);
    // Sized to the points now because the last loop writes values by index.
    series.values.assign(static_cast<std::size_t>(m_nPoints), 0.0);
    m_series.push_back(std::move(series));
  }
  m_nSeriesCount = count;

  // The note.
  std::string note;
  if (record != nullptr) {
    char amount[48];
    record->m_mAmount.Format(TRUE, amount, 0, FALSE, TRUE);
    // The argument order must match the placeholders of the stored text. The tax rate is held as a
    // fraction, so 0.35 is passed as 35.
    note = FormatCheckedMessage(OutputText(kTextNote, m_bFrench).c_str(),
                                {OutputText(kTextSex + (record->m_nGender != 0 ? 1 : 0), m_bFrench),
                                 static_cast<int>(record->m_nAge),
                                 OutputText(kTextClass + (record->m_nClass != 0 ? 1 : 0), m_bFrench),
                                 record->m_strProductName.ToStdString(), std::string(amount),
                                 record->m_dTaxRate * 100.0});
  }
  note += "\n";
  CString conceptNote;
  view.GetChartNote(chart, conceptNote);
  note += conceptNote.GetString();
  // The concept's own lines end before the NOTE line, whether or not its text ends them.
  if (!note.empty() && note.back() != '\n') note += "\n";
  note += "NOTE: ";
  if (list != nullptr && list->HasFlag(CLayoutColumnList::kPrintsNote) && GetInsurerEdition() != InsurerEdition::WN)
    note += OutputText(kTextCaution, m_bFrench);
  note += OutputText(kTextNoteEnd, m_bFrench);
  note += "\n";
  m_strNote = note.c_str();
  m_nNoteLines = CountNoteLines(m_strNote);

  // Values, year by year.
  for (int p = 0; p < m_nPoints; ++p) {
    // GetChartValue takes no year, so the view must be moved to the sampled year before its series
    // are read.
    view.m_nYear = years[static_cast<std::size_t>(p)];
    for (int s = 0; s < count; ++s) m_series[static_cast<std::size_t>(s)].values[static_cast<std::size_t>(p)] = view.GetChartValue(chart, s);
  }
}

// ---------------------------------------------------------------------------------------

BOOL IsChartPrintInColour() {
  // Without an open profile the answer is FALSE, so colour has to be switched on explicitly.
  CFINOVARProfile* profile = Profile();
  return profile != nullptr && profile->IsProfileString(kProfileUser, "FINOVARChartPrintInColour", "TRUE") ? TRUE : FALSE;
}

BOOL IsChartPrintCharts() {
  CFINOVARProfile* profile = Profile();
  return profile != nullptr && profile->IsProfileString(kProfileUser, "FINOVARChartPrintCharts", "TRUE") ? TRUE : FALSE;
}

// Returns the chart's data, recalculating only when needed. The document keeps the object, and the
// pointer is good only until this chart is next rebuilt. Null means no document, a chart number
// out of range or a failed calculation.
CChartData* RebuildChartData(CConceptView& view, int chart) {
  CConceptDoc* doc = view.GetDocument();
  if (doc == nullptr || chart < 0 || chart >= ChartDefinitionCount(view)) return nullptr;
  // A reference into the document's array, so the delete and the new object below take effect
  // there.
  CChartData*& slot = doc->m_pChartData[chart];
  if (doc->m_pFormSet != nullptr && doc->m_pFormSet->IsModified()) doc->m_bRecalc = TRUE;
  if (!doc->m_bRecalc && slot != nullptr && !slot->m_bStale) return slot;
  // Remembered because the flag is cleared below. When only this chart was missing or stale, the
  // other charts and the pagination stay valid.
  const BOOL wasRecalc = doc->m_bRecalc;
  if (!view.Calculate()) return nullptr;  // the calculation said why; the flag stays set
  if (wasRecalc) {
    // The other charts are only marked, and each is rebuilt when it is next asked for.
    for (int c = 0; c < CConceptDoc::kChartSets; ++c)
      if (c != chart && doc->m_pChartData[c] != nullptr) doc->m_pChartData[c]->m_bStale = TRUE;
    doc->m_bRepaginate = TRUE;
  }
  // The values are read with the results fresh.
  doc->m_bRecalc = FALSE;
  // The slot is nulled before construction, so an exception there cannot leave a dangling pointer
  // in the document.
  delete slot;
  slot = nullptr;
  slot = new CChartData(view, 0, 0, chart, IsChartPrintInColour());
  // Built from fresh results: it is stale again only when another calculation comes.
  slot->m_bStale = FALSE;
  return slot;
}

// Capped at kChartSets, which keeps chart numbers below this count inside the document's array.
int ChartDefinitionCount(CConceptView& view) {
  CConceptDoc* doc = view.GetDocument();
  const CReportLayout* layout = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  return layout != nullptr ? std::min(layout->GetColumnListCount(), CConceptDoc::kChartSets) : 0;
}

// Zero when chart printing is off, and for the two icons named here whatever the layout defines.
int PrintedChartCount(CConceptView& view) {
  if (!IsChartPrintCharts()) return 0;
  const char* icon = view.m_pszIconName != nullptr ? view.m_pszIconName : "";
  if (std::strcmp(icon, "IDI_RP_ER") == 0 || std::strcmp(icon, "IDI_RP_SR") == 0) return 0;
  return ChartDefinitionCount(view);
}

// Charts take the last pages of the report. With 3 charts and last page 10, pages 8, 9 and 10 give
// charts 0, 1 and 2, while page 7 gives -1.
int ChartOfPage(int charts, int page, int lastPage) {
  if (charts <= 0 || page > lastPage || page <= lastPage - charts) return -1;
  return charts + page - lastPage - 1;
}
