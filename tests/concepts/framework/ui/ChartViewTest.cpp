// The chart view on real widgets, offscreen: a test view's charts drawn on screen and for
// the printer in both languages (kept as PNG images under test-artifacts/charts for a
// person to look at), the chart pages of a printed PDF read back by pdftotext, the chart
// tab's page refreshed only when its data went stale, and the company name fitted in a
// bounded number of steps.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/core/CChartData.h"
#include "concepts/framework/ChartAxes.h"
#include "concepts/framework/ChartPages.h"
#include "concepts/framework/ui/CChartFrame.h"
#include "concepts/framework/ui/CChartView.h"
#include "concepts/framework/ui/IllustrationPdf.h"
#include "forms/binders/UI_FORMSET.h"
#include "concepts/framework/ui/CConceptTabPage.h"
#include "tests/concepts/framework/ChartTestSupport.h"

namespace {

// Returns the folder for the images and PDFs, below the build directory or, when FINOVAR_BUILD_DIR
// is not set, below the current one. mkpath creates missing parents and accepts a folder that
// exists, so callers can write into it at once.
QString ArtifactDir() {
  const char* buildDir = std::getenv("FINOVAR_BUILD_DIR");
  const QString dir = QString(buildDir ? buildDir : ".") + "/test-artifacts/charts";
  QDir().mkpath(dir);
  return dir;
}

// What pdftotext reads from a PDF, the layout kept.
std::string PdfText(const QString& pdf) {
  // The "-" sends the text to standard output and the quotes keep a path with spaces in one piece.
  // Error output is merged in, so a missing pdftotext shows up in the text that the failing
  // expectations print. If the pipe cannot be opened the result is an empty string.
  const std::string command = "pdftotext -layout '" + pdf.toStdString() + "' - 2>&1";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

// Pixels of a colour (within a small distance) in the image.
int CountColour(const QImage& image, QColor c, int tolerance = 12) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor p = image.pixelColor(x, y);
      // The distance is taken per channel and includes its limit: for grey 128 with a tolerance of
      // 6, each of red, green and blue may lie from 122 to 134.
      if (std::abs(p.red() - c.red()) <= tolerance && std::abs(p.green() - c.green()) <= tolerance &&
          std::abs(p.blue() - c.blue()) <= tolerance)
        ++n;
    }
  return n;
}

// Unpacks channel by channel because a COLORREF keeps red in its lowest byte while Qt's packed
// colour keeps blue there; passing the number on unchanged would swap the two.
QColor Colour(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

class ChartViewTest : public ChartFixture {
 protected:
  // Widgets need a QApplication, and a process may have only one, so an existing one is kept.
  // QApplication holds on to argc by reference and to argv for its whole life, which is why both
  // are static; the object itself stays until the process ends.
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "chart_ui_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) new QApplication(argc, argv);
  }

  // The test view's third chart (bars, an area, a line on the second axis) over 30 years.
  CChartData* Balance() {
    // Years count from 0 and end is exclusive: 1 to 31 covers 30 years, the first of them labelled
    // "2".
    view->first = 1;
    view->end = 31;
    return RebuildChartData(*view, 2);
  }
};

TEST_F(ChartViewTest, ChartsOnScreenAndForThePrinterInBothLanguages) {
  for (bool french : {false, true}) {
    SCOPED_TRACE(french ? "French" : "English");
    Open(french);
    CChartData* data = Balance();
    ASSERT_NE(data, nullptr);
    CChartView chart(*view);
    chart.SetChart(2);
    EXPECT_EQ(chart.GetChartIndex(), 2);
    // The same pointer and not an equal copy: the view draws the data that the rebuild returned.
    EXPECT_EQ(chart.GetChartData(), data);

    // The axes as the control got them: the line's growth on a second axis in dollars, the
    // balance in thousands.
    const CChartControl& control = chart.Control();
    // Fatal, because the next lines index the series directly.
    ASSERT_EQ(control.GetSeries().size(), 3u);
    EXPECT_EQ(control.GetSeries()[0].kind, CChartControl::kBar);
    EXPECT_EQ(control.GetSeries()[1].kind, CChartControl::kArea);
    EXPECT_EQ(control.GetSeries()[2].kind, CChartControl::kLine);
    // Axes count from 0, so 1 is the second axis.
    EXPECT_EQ(control.GetSeries()[2].axis, 1);
    EXPECT_EQ(control.GetAxis(0).title, french ? "Montant ( 000$)" : "Amount ($,000s)");
    EXPECT_TRUE(control.GetAxis(1).shown);
    EXPECT_EQ(control.GetAxis(1).title, french ? "Croissance" : "Growth");
    EXPECT_EQ(control.XLabels().front(), "2");
    // The 30 years are sampled down to ten labels.
    EXPECT_EQ(control.XLabels().size(), 10);
    EXPECT_EQ(control.UserCommand(CChartView::kPrintCommand), "Print...");
    EXPECT_EQ(chart.FormatAxisValue(1234567, 0, TRUE), french ? "1 234 567$" : "$1,234,567");

    // On screen.
    chart.resize(1100, 720);
    // grab renders the widget into a pixmap without showing it, so no window has to be open.
    const QImage screen = chart.grab().toImage();
    const QString language = french ? "fr" : "en";
    ASSERT_TRUE(screen.save(ArtifactDir() + "/balance-screen-" + language + ".png"));
    for (int s = 0; s < 3; ++s) EXPECT_GT(CountColour(screen, Colour(ColourSeriesColour(s)), 30), 150) << "series " << s;

    // For the printer, in grey unless the chart prints in colour: a landscape letter page at
    // 150 pixels per inch.
    QImage page(1650, 1275, QImage::Format_RGB32);
    // A new QImage holds undefined pixels; without the fill, the colour counts below could pick up
    // leftovers.
    page.fill(Qt::white);
    // Qt wants dots per metre: 150 per inch / 0.0254 is about 5905.5, rounded to 5906. The 1650 by
    // 1275 pixels are then 11 by 8.5 inches.
    page.setDotsPerMeterX(5906);
    page.setDotsPerMeterY(5906);
    {
      // The inner scope ends the painter before the image is saved and its pixels are counted.
      QPainter painter(&page);
      chart.OnPrint(painter, page.rect());
    }
    ASSERT_TRUE(page.save(ArtifactDir() + "/balance-print-" + language + ".png"));
    // No colour setting was made in this test, so the first series' screen colour must be absent
    // from the page altogether.
    EXPECT_EQ(CountColour(page, Colour(ColourSeriesColour(0)), 20), 0) << "monochrome print";
    EXPECT_GT(CountColour(page, QColor(128, 128, 128), 6), 2000) << "the first grey fills the bars";
    // The screen's colours come back after the print.
    const QImage again = chart.grab().toImage();
    EXPECT_GT(CountColour(again, Colour(ColourSeriesColour(0)), 30), 150);
  }
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ChartViewTest, AChartWithoutPointsDrawsOneWholeTick) {
  Open();
  view->first = 5;
  view->end = 5;
  // first equals end, an empty range of years, yet the rebuild still has to return data and not
  // null.
  ASSERT_NE(RebuildChartData(*view, 2), nullptr);
  CChartView chart(*view);
  chart.SetChart(2);
  // With no values to scale, the axis falls back to a maximum of 1 and a tick of 1, so it still
  // has a range to draw.
  EXPECT_EQ(chart.Control().GetAxis(0).tick, 1);
  EXPECT_EQ(chart.Control().GetAxis(0).max, 1);
  chart.resize(800, 500);
  const QImage image = chart.grab().toImage();
  ASSERT_TRUE(image.save(ArtifactDir() + "/empty-screen-en.png"));
  EXPECT_FALSE(image.isNull());
}

TEST_F(ChartViewTest, ChartPagesOfAPrintedIllustrationCarryTheTitleAndClientLine) {
  ChartSettings settings;
  settings.Set("FINOVARChartPrintCharts", "TRUE");
  settings.Set("FINOVARChartPrintInColour", "TRUE");
  for (bool french : {false, true}) {
    SCOPED_TRACE(french ? "French" : "English");
    // The setting is changed before Open, so the document and view of each round are made under
    // the language being tested.
    settings.Set("OutputLanguage", french ? "French" : "English");
    Open(french);
    view->first = 1;
    view->end = 31;
    const QString pdf = ArtifactDir() + (french ? "/illustration-charts-fr.pdf" : "/illustration-charts-en.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    // Starting the painter already begins the first PDF page. That is why the loop calls newPage
    // only from its second chart on: four charts need three breaks.
    QPainter painter(&printer);
    ASSERT_TRUE(painter.isActive());
    const int charts = PrintedChartCount(*view);
    ASSERT_EQ(charts, 4);
    // A two-page illustration before its charts.
    const int last = 2 + charts;
    for (int p = 3; p <= last; ++p) {
      if (p > 3) printer.newPage();
      // The charts take the last pages: with 4 charts and a last page of 6, page 3 is chart 0 and
      // page 6 is chart 3.
      const int chart = ChartOfPage(charts, p, last);
      ASSERT_EQ(chart, p - 3);
      EXPECT_TRUE(DrawChartPage(*view, chart, painter, QRect(0, 0, printer.width(), printer.height()), FALSE));
    }
    // Ending the painter completes the PDF file; pdftotext must not read it earlier.
    painter.end();
    EXPECT_EQ(view->calculations, 4) << "each chart without data calculates once";

    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find(french ? "Croissance du montant" : "Growth of the amount"), std::string::npos) << text;
    EXPECT_NE(text.find(french ? "Préparé pour J. Smith" : "Prepared for J. Smith"), std::string::npos) << text;
    EXPECT_NE(text.find(french ? "Présenté par Ms. Broker" : "Presented by Ms. Broker"), std::string::npos) << text;
    EXPECT_NE(text.find("YOUR COMPANY NAME APPEARS HERE"), std::string::npos) << text;
    EXPECT_NE(text.find(french ? "Montant ( 000$)" : "Amount ($,000s)"), std::string::npos) << text;
    EXPECT_NE(text.find(french ? "1 120$" : "$1,120"), std::string::npos) << "the labels: " << text;
    EXPECT_NE(text.find(french ? "Année de police" : "Policy Year"), std::string::npos) << text;
    EXPECT_NE(text.find(french ? "NOTE: Voir l'illustration" : "NOTE: Values are based on current interest rates"),
              std::string::npos)
        << text;
    // pdftotext closes every page with a form feed, so the count equals the number of pages.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 4) << "four chart pages";
  }
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ChartViewTest, AChartPrintedByItselfIsALandscapePage) {
  Open();
  ASSERT_NE(Balance(), nullptr);
  CChartView chart(*view);
  chart.SetChart(2);
  const QString pdf = ArtifactDir() + "/balance-alone-en.pdf";
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  // The printer is handed over in Qt's default portrait layout, so the landscape orientation
  // checked next is PrintChart's doing.
  ASSERT_TRUE(chart.PrintChart(printer));
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_GT(printer.width(), printer.height());
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("Growth of the amount"), std::string::npos) << text;
  EXPECT_NE(text.find("Deposits to date"), std::string::npos) << "the legend: " << text;
}

TEST_F(ChartViewTest, TheChartTabRebuildsOnlyStaleDataAndShowsNothingWhenTheCalculationFails) {
  Open();
  QWidget frame;
  // The page has a Qt parent and an owning pointer. It is declared after frame and so destroyed
  // first, which takes it off the parent's child list and avoids a second delete.
  std::unique_ptr<CConceptTabPage> page(CreateChartTabPage(*view, 2, &frame));
  auto* chart = page->findChild<CChartView*>();
  ASSERT_NE(chart, nullptr);
  // Creating the tab calculates nothing; the data arrives with the first activation.
  EXPECT_EQ(chart->GetChartData(), nullptr);

  page->OnActivated();
  EXPECT_EQ(view->calculations, 1);
  ASSERT_NE(chart->GetChartData(), nullptr);
  EXPECT_EQ(chart->GetChartData(), doc->m_pChartData[2]);
  EXPECT_TRUE(chart->m_bChartApplied);
  page->OnActivated();
  EXPECT_EQ(view->calculations, 1) << "shown again without a change";

  // Marking only sets the flag on the data. The calculation waits until the tab is activated
  // again, when the count goes from 1 to 2.
  page->MarkStale();
  EXPECT_TRUE(doc->m_pChartData[2]->m_bStale);
  page->OnActivated();
  EXPECT_EQ(view->calculations, 2);
  EXPECT_FALSE(doc->m_pChartData[2]->m_bStale);

  // A print rebuilds the chart's data behind the tab: the tab draws the new data.
  page->resize(600, 400);
  // Asks for a recalculation, so that DrawChartPage replaces the data while the tab still shows
  // the earlier result.
  doc->m_bRecalc = TRUE;
  QImage printed(850, 1100, QImage::Format_RGB32);
  {
    QPainter painter(&printed);
    ASSERT_TRUE(DrawChartPage(*view, 2, painter, printed.rect(), TRUE));
  }
  // Painting the tab is what makes it pick up the new data, so the grab has to come before the
  // pointer comparison.
  EXPECT_FALSE(page->grab().toImage().isNull());
  EXPECT_EQ(chart->GetChartData(), doc->m_pChartData[2]);

  // A library that cannot be found makes the calculation fail, and m_bRecalc below forces that
  // calculation to be tried.
  caseData->m_strWithdrawalLibPath = "NOWHERE.DLL";
  doc->m_bRecalc = TRUE;
  // Emptied so that the boxes found afterwards belong to this activation.
  boxes.boxes.clear();
  page->OnActivated();
  EXPECT_EQ(chart->GetChartData(), nullptr) << "stale results are never drawn";
  EXPECT_FALSE(chart->m_bChartApplied);
  EXPECT_FALSE(boxes.boxes.empty());
  // The tab must also be able to paint while it has no data.
  EXPECT_FALSE(page->grab().toImage().isNull());
}

TEST_F(ChartViewTest, TheCompanyNameShrinksInBoundedStepsToFitTheWidth) {
  QFont font("Arial");
  struct Case {
    QString name;
    double width;
    int height;
  };
  // A height of 0 is no expected result but a mark for "somewhere from 100 up to, not including,
  // 240", since the exact height depends on the fonts installed. The empty name needs no width and
  // so keeps the full 240 even in a width of 0.
  const Case cases[] = {
      {"FINOVAR LIFE", 3000, 240},                      // fits at once
      {QString(40, QChar('W')), 4800, 0},               // smaller than 240, not below 100
      {QString(4000, QChar('W')), 100, 100},            // never fits: the floor, and it ends
      {"", 0, 240},
  };
  for (const Case& c : cases) {
    const int h = CChartView::FitCompanyHeight(c.name, font, 600, c.width);
    if (c.height != 0) {
      EXPECT_EQ(h, c.height) << c.name.size();
    } else {
      EXPECT_LT(h, 240);
      EXPECT_GE(h, 100);
    }
  }
}

TEST_F(ChartViewTest, ClosingTheChartFrameMakesAChangedFormAskToSaveUnlessTheWithdrawalRuleExempts) {
  // Concept 30 asks; 27 (a withdrawal concept) does not while the case names a library.
  CONCEPT_ENTRY exemptRow{27, "CHART_TEST_View", 0, "IDI_TEST_CONCEPT", "IDD_TEST_CONCEPT", nullptr};
  CConceptDocTemplate exempt{150, "CConceptDoc", "CChildFrame", "CHART_TEST_View", 27, &exemptRow, Name};
  // Concept 27 needs its record registered before OnNewDocument runs on the exempt template.
  RegisterTestConceptRecord(27);
  struct Case {
    CConceptDocTemplate* tmpl;
    bool changed;
    const char* library;
    bool modified;
  };
  const Case cases[] = {{&tmpl, true, "", true},          {&tmpl, false, "", false},
                        {&tmpl, true, "TAPWELL.DLL", true}, {&exempt, true, "TAPWELL.DLL", false},
                        {&exempt, true, "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tmpl->m_nConceptIndex) + " " + c.library);
    caseData->m_strWithdrawalLibPath = c.library;
    CConceptDoc document;
    document.SetDocTemplate(c.tmpl);
    ASSERT_TRUE(document.OnNewDocument());
    document.SetModifiedFlag(FALSE);
    ASSERT_NE(document.m_pFormSet, nullptr);
    if (c.changed) document.m_pFormSet->SetModified();
    // The qualified call skips any override in CConceptDoc and clears the base flag, after the
    // form was marked as changed. A flag found set after the close can then come only from the
    // frame.
    document.CDocument::SetModifiedFlag(FALSE);
    CChartFrame frame(&document);
    EXPECT_EQ(frame.GetDocument(), &document);
    frame.show();
    EXPECT_TRUE(frame.close());
    EXPECT_EQ(document.CDocument::IsModified() != FALSE, c.modified);
  }
  // The case was left with the last library name of the loop, and 27 was registered by this test
  // alone, so both are put back here.
  caseData->m_strWithdrawalLibPath = "";
  UnregisterConceptRecord(27);

  std::vector<BOOL> recorded;
  // The recorder holds a reference to the local vector, so it must be removed, as done below,
  // before the vector goes out of scope.
  CChartFrame::SetPreviewRecorder([&](BOOL preview) { recorded.push_back(preview); });
  // Switching the preview mode has to work for a frame without a document too.
  CChartFrame frame(nullptr);
  frame.OnSetPreviewMode(TRUE);
  frame.OnSetPreviewMode(FALSE);
  CChartFrame::SetPreviewRecorder(nullptr);
  EXPECT_EQ(recorded, (std::vector<BOOL>{TRUE, FALSE}));
}

}  // namespace

TEST_F(ChartViewTest, PrintingTheIllustrationEndsWithItsChartPages) {
  ChartSettings settings;
  settings.Set("FINOVARChartPrintCharts", "TRUE");
  settings.Set("FINOVARChartPrintInColour", "TRUE");
  Open();
  view->first = 1;
  view->end = 31;
  const QString pdf = ArtifactDir() + "/whole-illustration-en.pdf";
  CString error;
  ASSERT_TRUE(PrintIllustrationToPdf(*view, CString(pdf.toStdString().c_str()), &error)) << error.GetString();
  const std::string text = PdfText(pdf);
  // The chart pages come last: the chart's own client line and axis title are on them only.
  const std::size_t client = text.find("Prepared for J. Smith");
  // Fatal, because the position serves as an offset below and npos would point outside the text.
  ASSERT_NE(client, std::string::npos) << text;
  EXPECT_NE(text.find("Policy Year", client), std::string::npos);
  // One form feed per page, so the PDF must have as many pages as the view counted, charts
  // included.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), view->m_nPageCount);
  // The first client line stands on the first chart page, ahead of that page's own form feed.
  // Counting from there gives one break for each chart page and none for the pages before.
  const std::size_t lastBreaks = std::count(text.begin() + static_cast<long>(client), text.end(), '\f');
  EXPECT_EQ(lastBreaks, 4u) << "four chart pages close the illustration";
  EXPECT_TRUE(boxes.boxes.empty());
}
