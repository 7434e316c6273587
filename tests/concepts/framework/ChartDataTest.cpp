// The charts' data and axes without a window: the sampled years, the axis arithmetic and
// labels, the palettes, a test view sampled into a chart's data in both languages, and the
// rules that rebuild the data only when the results changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/casedata/InsurerEdition.h"
#include "app/core/CChartData.h"
#include "concepts/framework/ChartAxes.h"
#include "concepts/framework/ChartPages.h"
#include "platform/Cp1252.h"
#include "tests/concepts/framework/ChartTestSupport.h"

namespace {

// Checks the numbers behind a chart, from the bare arithmetic up to data sampled from a view. The
// first tests call the year, axis, label and palette functions directly or scale a CChartData
// filled by hand. The fixture's tests then build CChartData from a calculated test view and
// compare its points, titles and note. RebuildChartData is followed through m_bRecalc on the
// document and m_bStale on each chart's data, with the view's calculation counter showing when
// work is skipped. The last test covers which pages of an illustration carry charts.
TEST(ChartStep, ATenthOfTheSpanFromTwoYearsOnElseEveryYear) {
  struct Case {
    int first, end, step;
    std::vector<int> years;
  };
  // The end year is not sampled, and the tenth is cut to a whole number: 1 to 26 spans 25 years,
  // which gives step 2 and the points 1, 3, ... 25, while a span of 15 gives step 1.
  const Case cases[] = {
      {1, 26, 2, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25}},
      {1, 16, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {1, 21, 2, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}},
      {0, 100, 10, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
      {1, 3, 1, {1, 2}},
      {5, 5, 1, {}},   // an end at the first year: no points
      {9, 2, 1, {}},   // an end before it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.end));
    EXPECT_EQ(CChartData::Step(c.first, c.end), c.step);
    EXPECT_EQ(CChartData::SampleYears(c.first, c.end), c.years);
  }
}

TEST(ChartAxes, RoundAxisMaxRaisesToTheNextMultipleOfFiveFromSixOn) {
  // The fraction is dropped before the test for six, so 5.9 gives 5 but 6 gives 10. Multiples of
  // five such as 25 and 30 stay, and a negative value gives 0.
  const std::pair<double, int> cases[] = {{23.7, 25}, {5.9, 5}, {30, 30}, {6, 10}, {25.0, 25},
                                          {26.2, 30}, {0.4, 0}, {1, 1},   {-3, 0}, {1234.5, 1235}};
  for (auto [x, n] : cases) EXPECT_EQ(RoundAxisMax(x), n) << x;
}

TEST(ChartAxes, FormatAxisValueGroupsByLanguageAndPlacesTheSign) {
  struct Case {
    double value;
    int decimals;
    BOOL currency, french;
    const char* text;
  };
  // The edges matter here: ten digits give "overflow", -0.2 rounds to zero and loses its sign, and
  // 1234.5 without decimals gives 1,234 because the half goes to the even digit. French output
  // groups with spaces, uses a decimal comma and puts the dollar sign last.
  const Case cases[] = {
      {1234567, 0, TRUE, FALSE, "$1,234,567"},   {1234567, 0, TRUE, TRUE, "1 234 567$"},
      {999, 0, TRUE, FALSE, "$999"},             {0, 0, TRUE, TRUE, "0$"},
      {1000, 0, FALSE, FALSE, "1,000"},          {1000, 0, FALSE, TRUE, "1 000"},
      {999999999, 0, TRUE, FALSE, "$999,999,999"}, {1000000000, 0, TRUE, FALSE, "overflow"},
      {-1234.4, 0, TRUE, FALSE, "-$1,234"},      {-1234.4, 0, TRUE, TRUE, "-1 234$"},
      {-0.2, 0, TRUE, FALSE, "$0"},              {12.5, 1, FALSE, FALSE, "12.5"},
      {1234.5, 0, FALSE, FALSE, "1,234"},        {123456.789, 2, FALSE, TRUE, "123 456,79"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatAxisValue(c.value, c.decimals, c.currency, c.french), c.text) << c.value;
}

// A chart of one series (and a second axis) holding the given values.
void Fill(CChartData& data, std::vector<double> first, std::vector<double> second = {}) {
  data.m_strYAxisTitle = "Dollars";
  data.m_strY2AxisTitle = "Growth";
  data.m_series.clear();
  CChartSeries a;
  a.values = std::move(first);
  data.m_series.push_back(a);
  if (!second.empty()) {
    CChartSeries b;
    b.values = std::move(second);
    b.secondAxis = TRUE;
    data.m_series.push_back(b);
    data.m_bTwoAxes = TRUE;
  }
  data.m_nSeriesCount = static_cast<int>(data.m_series.size());
}

TEST(ChartAxes, TheUnitTitleMaximumAndTickFollowTheLargestValue) {
  struct Case {
    double largest;
    BOOL french;
    double unit, max, tick;
    const char* title;
  };
  // Amounts up to and including 10,000 are shown as they are, up to 10,000,000 in thousands, and
  // above that in millions. The expected tick is an eighth of the scaled maximum, rounded as
  // RoundAxisMax does and at least 1: 190 / 8 = 23.75 gives 25, and 250 / 8 = 31.25 gives 35.
  const Case cases[] = {
      {10000, FALSE, 1, 10000, 1250, "Dollars"},
      {10001, FALSE, 1000, 10.001, 1, "Amount ($,000s)"},
      {190000, FALSE, 1000, 190, 25, "Amount ($,000s)"},
      {10000000, TRUE, 1000, 10000, 1250, "Montant ( 000$)"},
      {10000001, FALSE, 1e6, 10.000001, 1, "Amount ($,000,000s)"},
      {250000000, TRUE, 1e6, 250, 35, "Montant ( 000 000$)"},
      // Values all below the first tick: a tick of 1, the maximum at least one tick.
      {5, FALSE, 1, 5, 1, "Dollars"},
      {0.5, FALSE, 1, 1, 1, "Dollars"},
      {0, FALSE, 1, 1, 1, "Dollars"},
      {-300, FALSE, 1, 1, 1, "Dollars"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.largest);
    CChartData data;
    data.m_bFrench = c.french;
    // The largest value sits in the middle, so neither the first nor the last point can pass for
    // it. In the -300 case the trailing 0 is the largest, and the maximum is raised to 1.
    Fill(data, {c.largest / 2, c.largest, 0});
    const ChartAxisScale s = ScaleChartAxis(data, 0);
    EXPECT_EQ(s.unit, c.unit);
    EXPECT_DOUBLE_EQ(s.max, c.max);
    EXPECT_EQ(s.tick, c.tick);
    EXPECT_EQ(s.title, c.title);
    EXPECT_EQ(s.setting, 0);
  }
}

TEST(ChartAxes, EachAxisScalesItsOwnSeriesAndAChartWithoutPointsStillHasATick) {
  CChartData data;
  // 40,000 is above the 10,000 limit, so the first axis counts in thousands: maximum 40, tick 40 /
  // 8 = 5. The second keeps whole units: 1,500 / 8 = 187.5, raised to 190.
  Fill(data, {20000, 40000}, {900, 1500});
  const ChartAxisScale first = ScaleChartAxis(data, 0), second = ScaleChartAxis(data, 1);
  EXPECT_EQ(first.unit, 1000);
  EXPECT_DOUBLE_EQ(first.max, 40);
  EXPECT_EQ(first.tick, 5);
  EXPECT_EQ(second.unit, 1);
  EXPECT_DOUBLE_EQ(second.max, 1500);
  EXPECT_EQ(second.tick, 190);
  EXPECT_EQ(second.setting, 1);  // four-digit labels
  EXPECT_EQ(second.title, "Growth");
  // With one axis every series counts for the first.
  data.m_bTwoAxes = FALSE;
  EXPECT_DOUBLE_EQ(ScaleChartAxis(data, 0).max, 40);

  // An end year at or before the first: no points at all.
  Fill(data, {}, {});
  const ChartAxisScale none = ScaleChartAxis(data, 0);
  EXPECT_EQ(none.tick, 1);
  EXPECT_EQ(none.max, 1);
}

TEST(ChartAxes, PalettesCycleWhenAChartHasMoreSeriesThanColours) {
  // The series colours use the odd palette entries and repeat after five, so series 12 takes
  // colour 12 % 5 = 2.
  const COLORREF colour[] = {ChartPaletteEntry(1), ChartPaletteEntry(3), ChartPaletteEntry(5), ChartPaletteEntry(7),
                             ChartPaletteEntry(9)};
  for (int s = 0; s < 5; ++s) EXPECT_EQ(ColourSeriesColour(s), colour[s]);
  for (int s = 0; s < 5; ++s)
    for (int t = s + 1; t < 5; ++t) EXPECT_NE(colour[s], colour[t]);
  EXPECT_EQ(ColourSeriesColour(5), colour[0]);
  EXPECT_EQ(ColourSeriesColour(12), colour[2]);
  // Without colour there are four greys, and series 4 and 8 start again at the first.
  const COLORREF greys[] = {RGB(128, 128, 128), RGB(220, 220, 220), RGB(4, 4, 0), RGB(100, 100, 100)};
  for (int s = 0; s < 9; ++s) EXPECT_EQ(MonochromeSeriesColour(s), greys[s % 4]) << s;
}

TEST(ChartNote, ItsLinesAreThePartsBetweenLineBreaks) {
  // Even an empty note counts as one line, while a line break at the very end does not open
  // another.
  EXPECT_EQ(CChartData::CountNoteLines(""), 1);
  EXPECT_EQ(CChartData::CountNoteLines("one"), 1);
  EXPECT_EQ(CChartData::CountNoteLines("one\nNOTE: two\n"), 2);
  EXPECT_EQ(CChartData::CountNoteLines("one\na\nb\nNOTE: c\n"), 4);
}

using ChartDataTest = ChartFixture;

TEST_F(ChartDataTest, TheViewIsSampledYearByYearWithTheTextsOfTheChart) {
  Open();
  view->first = 1;
  view->end = 26;
  ASSERT_TRUE(view->EnsureCalculated());
  CChartData data(*view, 0, 0, 2, TRUE);
  // Newly built data starts out stale. RebuildChartData is what hands it back with the flag
  // cleared.
  EXPECT_TRUE(data.m_bStale);
  EXPECT_FALSE(data.m_bFrench);
  EXPECT_TRUE(data.m_bInColour);
  EXPECT_EQ(data.m_strCompany, "YOUR COMPANY NAME APPEARS HERE");
  EXPECT_EQ(data.m_strTitle, "Growth of the amount");
  EXPECT_EQ(data.m_strClientLine, "Prepared for J. Smith");
  EXPECT_EQ(data.m_strAgentLine, "Presented by Ms. Broker");
  EXPECT_EQ(data.m_strXAxisTitle, "Policy Year");
  EXPECT_TRUE(data.m_bTwoAxes);
  EXPECT_EQ(data.m_strYAxisTitle, "Balance");
  EXPECT_EQ(data.m_strY2AxisTitle, "Growth");
  EXPECT_EQ(data.m_nStartAge, 40);

  ASSERT_EQ(data.m_nPoints, 13);
  // The axis shows policy years, one more than the year indexes sampled: step 2 over 1 to 26 reads
  // indexes 1, 3, ... 25 and labels them 2, 4, ... 26.
  EXPECT_EQ(data.m_xValues, (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26}));
  ASSERT_EQ(data.m_nSeriesCount, 3);
  ASSERT_EQ(data.m_series.size(), 3u);
  EXPECT_EQ(data.m_series[0].type, CChartSeries::kBar);   // style 1
  EXPECT_EQ(data.m_series[1].type, CChartSeries::kArea);  // style 3
  EXPECT_EQ(data.m_series[2].type, CChartSeries::kLine);  // style 2
  EXPECT_EQ(data.m_series[0].name, "Value");
  EXPECT_EQ(data.m_series[1].name, "Deposits to date");  // both parts of a two-part caption
  EXPECT_EQ(data.m_series[2].name, "Growth Rate");
  EXPECT_FALSE(data.m_series[0].secondAxis);
  EXPECT_TRUE(data.m_series[2].secondAxis);
  for (const CChartSeries& s : data.m_series) ASSERT_EQ(s.values.size(), 13u);
  // Point 3 is year index 7: the amount grown seven years.
  EXPECT_NEAR(data.m_series[0].values[3], 250000.0 * std::pow(1.06, 7), 1e-6);
  // Year index 7 gives 0.5 + 0.25 * 7 = 2.25, times 1,000 = 2,250.
  EXPECT_NEAR(data.m_series[2].values[3], (0.5 + 0.25 * 7) * 1000.0, 1e-9);
  // Sampling moves the view's own year cursor and does not put it back; index 25 is the last one
  // read.
  EXPECT_EQ(view->m_nYear, 25) << "the year cursor stays at the last point";
  // Each of the three series asks the view once per point, 39 calls in all.
  EXPECT_EQ(view->valueCalls, 13 * 3);

  // The note: the record's line, the concept's two lines, and the caution of a chart that
  // prints it.
  EXPECT_EQ(data.m_nNoteLines, 4);
  const std::string note = data.m_strNote.GetString();
  EXPECT_EQ(note.substr(0, note.find('\n')),
            "Male, age 40, non-smoker. Product: Universal Life 98. Amount: $250,000. Tax rate: 45.00%.");
  EXPECT_NE(note.find("\nValues assume the growth rate stays as entered.\nDeposits are made at the start of each year.\n"
                      "NOTE: Values are based on current interest rates, which are not guaranteed. See the "
                      "illustration for the guaranteed values.\n"),
            std::string::npos)
      << note;
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ChartDataTest, AChartOfOneAxisTakesTheDollarsTitleAndFrenchTextsFollowTheOutputLanguage) {
  Open(true);
  // With the concept's own lines gone, the note keeps the record's line and the NOTE line, hence
  // the count of 2 below.
  view->conceptNote.clear();
  ASSERT_TRUE(view->EnsureCalculated());
  CChartData data(*view, 0, 0, 0, FALSE);
  EXPECT_TRUE(data.m_bFrench);
  EXPECT_FALSE(data.m_bTwoAxes);
  EXPECT_EQ(data.m_strYAxisTitle, "Dollars");
  EXPECT_EQ(data.m_strY2AxisTitle, "");
  // The store's texts are Windows-1252.
  auto text = [](const CString& t) { return Cp1252ToUtf8(t.GetString()); };
  EXPECT_EQ(text(data.m_strXAxisTitle), "Année de police");
  EXPECT_EQ(text(data.m_strClientLine), "Préparé pour J. Smith");
  EXPECT_EQ(data.m_strTitle, "Croissance du montant");
  // The record's 45 years from year index 1: step 4, points at 1, 5, ..., 41.
  EXPECT_EQ(data.m_nPoints, 11);
  EXPECT_EQ(data.m_nNoteLines, 2);
  const std::string note = text(data.m_strNote);
  EXPECT_NE(note.find("Homme, âge 40, non-fumeur. Produit : Universal Life 98. Montant : 250 000$."), std::string::npos) << note;
  // A chart without the note flag has no caution.
  EXPECT_NE(note.find("\nNOTE: Voir l'illustration pour les valeurs garanties.\n"), std::string::npos) << note;
}

TEST_F(ChartDataTest, TheWnEditionsLeaveTheCautionOutAndTheProductNameIsTrimmed) {
  // The edition is in force for this scope only, and it is set before the document and its chart
  // data are made.
  ScopedInsurerEdition wn(InsurerEdition::WN);
  Open();
  doc->m_pRecord->m_strProductName = "Term 10   ";
  ASSERT_TRUE(view->EnsureCalculated());
  CChartData data(*view, 0, 0, 2, FALSE);
  // The trailing spaces are removed from the record itself, not just from the text of the note.
  EXPECT_STREQ(doc->m_pRecord->m_strProductName, "Term 10");
  const std::string note = data.m_strNote.GetString();
  EXPECT_NE(note.find("Product: Term 10. Amount"), std::string::npos) << note;
  EXPECT_EQ(note.find("not guaranteed"), std::string::npos) << note;
}

TEST_F(ChartDataTest, AnEndYearAtTheFirstGivesAChartWithoutPoints) {
  Open();
  // With first equal to end there are no sampled years, so the series exist without values, the
  // view is never asked for one, and the axis still gets a tick of 1.
  view->first = 12;
  view->end = 12;
  ASSERT_TRUE(view->EnsureCalculated());
  CChartData data(*view, 0, 0, 2, FALSE);
  EXPECT_EQ(data.m_nPoints, 0);
  for (const CChartSeries& s : data.m_series) EXPECT_TRUE(s.values.empty());
  EXPECT_EQ(view->valueCalls, 0);
  EXPECT_EQ(ScaleChartAxis(data, 0).tick, 1);
}

TEST_F(ChartDataTest, TheDataIsRebuiltOnlyWhenTheResultsChanged) {
  Open();
  // The first request calculates, builds the data and clears both the document's m_bRecalc and the
  // chart's m_bStale.
  CChartData* growth = RebuildChartData(*view, 0);
  ASSERT_NE(growth, nullptr);
  EXPECT_EQ(view->calculations, 1);
  EXPECT_FALSE(doc->m_bRecalc);
  EXPECT_FALSE(growth->m_bStale);
  CChartData* balance = RebuildChartData(*view, 2);
  ASSERT_NE(balance, nullptr);
  EXPECT_EQ(view->calculations, 2);  // a chart without data calculates
  // Shown again without a change: neither calculates nor rebuilds.
  EXPECT_EQ(RebuildChartData(*view, 0), growth);
  EXPECT_EQ(RebuildChartData(*view, 2), balance);
  EXPECT_EQ(view->calculations, 2);

  // A change: the chart shown calculates again and the others become stale.
  doc->m_bRecalc = TRUE;
  CChartData* again = RebuildChartData(*view, 0);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(view->calculations, 3);
  EXPECT_FALSE(again->m_bStale);
  EXPECT_TRUE(doc->m_pChartData[2]->m_bStale);
  EXPECT_NE(RebuildChartData(*view, 2), nullptr);
  EXPECT_EQ(view->calculations, 4);
  EXPECT_FALSE(doc->m_pChartData[2]->m_bStale);

  // A calculation that cannot run draws nothing and leaves the results out of date.
  caseData->m_strWithdrawalLibPath = "NOWHERE.DLL";
  doc->m_bRecalc = TRUE;
  EXPECT_EQ(RebuildChartData(*view, 0), nullptr);
  EXPECT_TRUE(doc->m_bRecalc);
  ASSERT_FALSE(boxes.boxes.empty());
  // A chart the layout does not have (the fifth) has no data.
  caseData->m_strWithdrawalLibPath = "";
  EXPECT_EQ(RebuildChartData(*view, 4), nullptr);
  EXPECT_EQ(RebuildChartData(*view, -1), nullptr);
}

TEST_F(ChartDataTest, ChartPagesEndTheIllustrationWhenChartPrintingIsChosen) {
  ChartSettings settings;
  Open();
  // No chart pages are counted until the print setting is switched on.
  EXPECT_EQ(PrintedChartCount(*view), 0);
  settings.Set("FINOVARChartPrintCharts", "TRUE");
  EXPECT_EQ(PrintedChartCount(*view), 4) << "one page per chart the document keeps";
  EXPECT_FALSE(IsChartPrintInColour());
  settings.Set("FINOVARChartPrintInColour", "TRUE");
  EXPECT_TRUE(IsChartPrintInColour());
  // The colour setting for printing also reaches data built through RebuildChartData.
  EXPECT_TRUE(RebuildChartData(*view, 1)->m_bInColour);
  // The early-retirement concepts print none.
  const char* icon = view->m_pszIconName;
  // The exclusion goes by the view's icon name, so the test swaps the name and restores it
  // afterwards.
  view->m_pszIconName = "IDI_RP_ER";
  EXPECT_EQ(PrintedChartCount(*view), 0);
  view->m_pszIconName = "IDI_RP_SR";
  EXPECT_EQ(PrintedChartCount(*view), 0);
  view->m_pszIconName = icon;

  struct Case {
    int charts, page, last, chart;
  };
  // The charts take the last pages of the illustration. With 4 charts and last page 10 they start
  // at 10 - 4 + 1 = 7, so page 7 is chart 0 and page 10 is chart 3. Page 6, a page past the last,
  // or a count of no charts gives -1.
  const Case cases[] = {{4, 7, 10, 0}, {4, 10, 10, 3}, {4, 6, 10, -1}, {1, 3, 3, 0}, {0, 3, 3, -1}, {2, 11, 10, -1}};
  for (const Case& c : cases) EXPECT_EQ(ChartOfPage(c.charts, c.page, c.last), c.chart) << c.page;
}

}  // namespace
