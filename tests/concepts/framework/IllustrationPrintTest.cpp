// The printed illustration of the test concept, composed by the concept view base and
// played onto Qt's printer: a PDF read back by poppler's pdftotext and pdftoppm, the
// condensed ledger's rows, the preview, and the three faults the printing guards against.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <QPainter>

#include "app/casedata/InsurerEdition.h"
#include "concepts/framework/ui/IllustrationPdf.h"
#include "platform/qt/CPainterDC.h"
#include "concepts/framework/ui/IllustrationPrinter.h"
#include "tests/concepts/framework/PrintFixture.h"

namespace fs = std::filesystem;

namespace {

// Runs the command through the shell and collects its standard output in 4096-byte blocks until
// the end of the stream. A pipe that cannot be opened gives an empty string and the exit status is
// not reported, so callers judge a command by its text or by the files it leaves.
std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    // pclose waits for the command to end, so images written by pdftoppm are complete when Shell
    // returns.
    pclose(pipe);
  }
  return out;
}
// The shell's own lookup finds the tool on the PATH without running it, and exit status 0 means
// found.
bool HaveTool(const char* tool) { return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0; }

// FINOVAR_BUILD_DIR must be set, because the path is built straight from what getenv returns. The
// directory outlives a run, so a test that expects a file to be absent has to remove an earlier
// one first.
fs::path Artifacts() {
  fs::path dir = fs::path(std::getenv("FINOVAR_BUILD_DIR")) / "test-artifacts" / "print";
  fs::create_directories(dir);
  return dir;
}

// Google Test builds a new fixture object for each test, so a test starts by calling Open itself
// and does not inherit another test's document or message boxes.
class IllustrationPrintTest : public ::testing::Test, public print_test::PrintSetup {};

TEST_F(IllustrationPrintTest, PdfHoldsEveryPageInOrderWithCaptionsClientAndLedgerValues) {
  // A missing tool fails the test and leaves it at once, instead of letting empty tool output fail
  // every later check.
  if (!HaveTool("pdftotext") || !HaveTool("pdftoppm")) GTEST_FAIL() << "pdftotext and pdftoppm (Debian's poppler-utils) are needed";
  Open(40, 85, 100000.0);
  const fs::path pdf = Artifacts() / "illustration.pdf";
  CString error;
  ASSERT_TRUE(PrintIllustrationToPdf(*view, pdf.string().c_str(), &error)) << error.GetString();
  // The streamed text is evaluated only when the check fails, that is when a box exists, so
  // front() is never called on an empty list.
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;
  const int pages = view->m_nPageCount;
  ASSERT_GE(pages, 3);
  // The printing runs in this process, so its own pid names the partial file that must be gone
  // after success.
  EXPECT_FALSE(fs::exists(pdf.string() + ".part-" + std::to_string(getpid())));

  const std::string info = Shell("pdfinfo '" + pdf.string() + "' 2>/dev/null");
  // The count is read from the sixth character after the match, just past "Pages:", and atoi skips
  // the padding blanks before the number.
  const std::size_t at = info.find("Pages:");
  ASSERT_NE(at, std::string::npos) << info;
  EXPECT_EQ(std::atoi(info.c_str() + at + 6), pages) << info;
  for (int p = 1; p <= pages; ++p) {
    // Equal -f and -l limit the text to one page, so finding "Page 2 of N" here proves that the
    // page stands second in the PDF and not merely somewhere in it.
    const std::string text = Shell("pdftotext -layout -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + pdf.string() + "' -");
    EXPECT_NE(text.find("Page " + std::to_string(p) + " of " + std::to_string(pages)), std::string::npos) << text;
    EXPECT_NE(text.find("YOUR COMPANY NAME APPEARS HERE"), std::string::npos) << "page " << p;
    EXPECT_NE(text.find("Growth of the amount"), std::string::npos) << "page " << p;
    EXPECT_NE(text.find("This illustration is not complete unless all pages are included."), std::string::npos) << p;
  }
  const std::string all = Shell("pdftotext -layout '" + pdf.string() + "' -");
  // The three amounts belong to one series at 5 %: 100,000.00 x 1.05 = 105,000.00, and 100,000.00
  // x 1.05^19 = 252,695.02, the value nineteen steps after the first.
  for (const char* expected : {"Important Notice", "INPUTS AND ASSUMPTIONS", "J. SMITH,", "Male Age 40 Non-Smoker",
                               "MS. BROKER", "Universal Life 98", "$100,000", "Limited Payment (10 years)", "5.500%",
                               "100,000.00", "105,000.00", "252,695.02"})
    EXPECT_NE(all.find(expected), std::string::npos) << expected;
  // The condensed ledger: years 1 to 20, then the milestone years 25, 30 and 35 only.
  EXPECT_EQ(view->years, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 25, 30, 35}));

  const std::string prefix = (Artifacts() / "illustration-page").string();
  // At least three pages were asserted above, so these are three different pages.
  for (int p : {1, 2, pages}) {
    Shell("pdftoppm -r 90 -png -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + pdf.string() + "' '" + prefix + "'");
  }
  bool rendered = false;
  // rfind with position 0 matches only at the start of the name, which leaves room for the page
  // number and extension that pdftoppm appends to the prefix.
  for (const auto& entry : fs::directory_iterator(Artifacts()))
    rendered = rendered || entry.path().filename().string().rfind("illustration-page", 0) == 0;
  EXPECT_TRUE(rendered) << "pdftoppm left no page image";
}

struct LedgerCase {
  int age, lastAge;
  bool allYears;
  std::vector<int> years;
};

TEST_F(IllustrationPrintTest, LedgerCondensesToTwentyYearsAndTheMilestoneAges) {
  // Both ends are included: range(1, 20) gives twenty years.
  auto range = [](int from, int to) {
    std::vector<int> v;
    for (int y = from; y <= to; ++y) v.push_back(y);
    return v;
  };
  auto with = [](std::vector<int> v, std::initializer_list<int> more) {
    v.insert(v.end(), more);
    return v;
  };
  // Year y falls at age + y. In the last case years 45 to 65 are ages 55 to 75 and year 90 is age
  // 100; in the first, ages 55 and 60 are years 15 and 20, already among the first twenty, so only
  // 25 and 30 are added.
  const LedgerCase cases[] = {
      {40, 70, false, with(range(1, 20), {25, 30})},  // milestones 55 .. 70 (years 15 .. 30)
      {40, 70, true, range(1, 30)},                    // every year asked for
      {40, 50, false, range(1, 10)},                   // ten years: all of them
      {30, 52, false, range(1, 20)},                   // no milestone reached: years 21, 22 not significant
      {10, 100, false, with(range(1, 20), {45, 50, 55, 60, 65, 90})},
  };
  for (const LedgerCase& c : cases) {
    Open(c.age, c.lastAge);
    // The flag is set before the calculation and the composing, so both see it. The cast relies on
    // Open having made a document of the test concept.
    static_cast<TEST_CONCEPT_Record&>(*doc->m_pRecord).m_bPrintAllYears = c.allYears ? 1 : 0;
    ASSERT_TRUE(view->EnsureCalculated());
    // Cleared just before the pages are prepared, so the list compared below holds only the years
    // recorded by that step.
    view->years.clear();
    ASSERT_TRUE(view->OnPreparePrinting());
    EXPECT_EQ(view->years, c.years) << "age " << c.age << " to " << c.lastAge;
  }
}

TEST_F(IllustrationPrintTest, PagesAreComposedAgainOnlyWhenSomethingChanged) {
  Open();
  ASSERT_TRUE(view->EnsureCalculated());
  ASSERT_TRUE(view->OnPreparePrinting());
  ASSERT_TRUE(fs::exists(PagePath(1)));
  EXPECT_FALSE(doc->m_bRepaginate);
  // The deleted file serves as a probe: composing would write page 1 again, so its continued
  // absence shows that the second call composed nothing.
  fs::remove(PagePath(1));
  ASSERT_TRUE(view->OnPreparePrinting());
  EXPECT_FALSE(fs::exists(PagePath(1))) << "an unchanged illustration keeps its pages";
  doc->m_bRepaginate = TRUE;
  ASSERT_TRUE(view->OnPreparePrinting());
  EXPECT_TRUE(fs::exists(PagePath(1)));
}

TEST_F(IllustrationPrintTest, AFailedCalculationStopsThePrintWithItsMessage) {
  Open();
  // No such library exists, so the calculation that the print asks for first has to fail.
  caseData->m_strWithdrawalLibPath = "NOSUCHENGINE.DLL";
  const fs::path pdf = Artifacts() / "not-printed.pdf";
  fs::remove(pdf);
  CString error;
  EXPECT_FALSE(PrintIllustrationToPdf(*view, pdf.string().c_str(), &error));
  EXPECT_FALSE(fs::exists(pdf));
  EXPECT_FALSE(fs::exists(PagePath(1))) << "nothing is composed from stale results";
  ASSERT_FALSE(boxes.boxes.empty());
  EXPECT_NE(boxes.boxes[0].text.find("Could not find Withdrawal Calculation DLL"), std::string::npos) << boxes.boxes[0].text;
  // With the flag still set, the next print attempt calculates again, and it fails in the same way
  // through the menu command below.
  EXPECT_TRUE(doc->m_bRecalc) << "the results stay out of date";
  EXPECT_FALSE(view->OnFilePrint());
}

TEST_F(IllustrationPrintTest, AMissingPageFileIsReportedOnceForThePrint) {
  Open();
  ASSERT_TRUE(view->EnsureCalculated());
  ASSERT_TRUE(view->OnPreparePrinting());
  ASSERT_GE(view->m_nPageCount, 3);
  // The pages are removed after preparing, so painting meets the gap. Two are missing because one
  // alone could not show that the message appears once per print and not once per page.
  fs::remove(PagePath(2));
  fs::remove(PagePath(3));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((Artifacts() / "missing-pages.pdf").string()));
  PrepareIllustrationPrinter(printer);
  // Missing pages do not stop the run: painting still reports success.
  EXPECT_TRUE(PaintIllustrationPages(*view, printer, 1, view->m_nPageCount));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "GetMetaFile failed");
}

TEST_F(IllustrationPrintTest, RemarksTallerThanAPageAreCutAndTheReportGoesOn) {
  Open();
  // RTF font sizes are in half-points, so \fs3000 is 1500 points, nearly 21 inches, and \fs24 is
  // 12 points.
  ASSERT_TRUE(doc->GetRemarks()->SetRemarksRtf(
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Prepared after our meeting.\\par\\fs3000 W\\par\\fs24 Remarks go on.\\par}"));
  ASSERT_TRUE(view->EnsureCalculated());
  ASSERT_TRUE(view->OnPreparePrinting());
  // The bound catches a composer that keeps opening new pages for a line that fits on none of
  // them.
  EXPECT_LT(view->m_nPageCount, 12);
  // The words after the tall line are on a page of their own.
  bool found = false;
  // Each stored page is played into a logging device context, and the search stops at the first
  // page that draws "on.", the last word of the remarks, as a text of its own.
  for (int p = 1; p <= view->m_nPageCount && !found; ++p) {
    composer_test::PageLog log;
    CWmfPicture picture;
    ASSERT_TRUE(picture.LoadFile(PagePath(p).c_str()));
    composer_test::LoggingDC dc(log);
    CWmfPlayer::Play(picture, dc, CWmfPlayer::Mode::Page);
    for (const auto& t : log.texts) found = found || t.text == "on.";
  }
  EXPECT_TRUE(found);
}

TEST_F(IllustrationPrintTest, PreviewShowsTheFirstPage) {
  Open();
  ASSERT_TRUE(view->EnsureCalculated());
  ASSERT_TRUE(view->OnPreparePrinting());
  QPrinter printer(QPrinter::HighResolution);
  PrepareIllustrationPrinter(printer);
  CIllustrationPrinter runner(&printer, nullptr, nullptr);
  // Declared after the printer and the runner, the dialog is destroyed before both of them.
  std::unique_ptr<QPrintPreviewDialog> preview(runner.MakePreview(*view));
  preview->resize(900, 1000);
  preview->show();
  // Pending events are handled here so that the dialog is laid out and painted before the grab;
  // exec() would instead wait for someone to close it.
  QApplication::processEvents();
  const QImage shot = preview->grab().toImage();
  EXPECT_TRUE(shot.save(QString::fromStdString((Artifacts() / "preview.png").string())));
  preview->close();
}

TEST_F(IllustrationPrintTest, InstalledLogosAreDrawnIntoTheirFrame) {
  host.dataDirectory = MapHostToDos((fs::path(std::getenv("FINOVAR_BUILD_DIR")) / "data").string());
  for (const char* logo : {"elogo", "flogo"}) {
    QImage image(800, 1050, QImage::Format_RGB32);  // 100 pixels per inch on the 8 x 10.5 in frame
    image.fill(Qt::white);
    {
      // The inner scope ends the painter before the pixels are read.
      QPainter painter(&image);
      CPainterDC dc(&painter);
      EXPECT_TRUE(CIllustrationWriter::DrawPicture(&dc, logo, 3.0, 0.2, 2.5, 0.75)) << logo;
    }
    int inked = 0, outside = 0;
    // Only clearly blue pixels count. White and grey have equal red and blue, so neither the
    // background nor grey edges are taken for ink.
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qBlue(image.pixel(x, y)) > qRed(image.pixel(x, y)) + 40) {
          // The frame of 3.0, 0.2, 2.5 and 0.75 inches covers x 300 to 550 and y 20 to 95 at 100
          // pixels per inch; the limits allow 5 pixels more on each side.
          const bool in = x >= 295 && x <= 555 && y >= 15 && y <= 100;
          (in ? inked : outside) += 1;
        }
    EXPECT_GT(inked, 500) << logo;
    EXPECT_EQ(outside, 0) << logo;
    image.copy(280, 0, 300, 110).save(QString::fromStdString((Artifacts() / (std::string(logo) + ".png")).string()));
  }
}

// The editions' pages as pdftotext reads them: the generic edition's company line, rule and
// closing notice; the WN edition's header without a company line, its notice line whole in
// the header, its footer paragraph and the notes under the last ledger, and no closing
// notice; the YB edition's footer paragraph in place of the notice line.
TEST_F(IllustrationPrintTest, EachEditionPrintsItsOwnHeaderFooterAndNotes) {
  if (!HaveTool("pdftotext")) GTEST_FAIL() << "pdftotext (Debian's poppler-utils) is needed";
  const std::string company = "YOUR COMPANY NAME APPEARS HERE", notice = "This illustration is not complete unless all pages are included.",
                    wnFooter = "is complete only with all of its pages", ybFooter = "Illustration only, not a contract",
                    notes = "Each line of the ledger shows the values", closing = "Important Notice";
  struct Edition {
    InsurerEdition edition;
    const char* name;
    bool company, notice, wnFooter, ybFooter;  // on every page
    bool notes, closing;                       // somewhere in the illustration
  };
  const Edition editions[] = {
      {InsurerEdition::Generic, "generic", true, true, false, false, false, true},
      {InsurerEdition::WN, "wn", false, true, true, false, true, false},
      {InsurerEdition::YB, "yb", true, false, false, true, false, true},
  };
  for (const Edition& e : editions) {
    // Set before Open and alive for the whole pass, so opening, composing and printing all happen
    // under the same edition.
    ScopedInsurerEdition edition(e.edition);
    Open(40, 85, 100000.0);
    const fs::path pdf = Artifacts() / (std::string("edition-") + e.name + ".pdf");
    CString error;
    ASSERT_TRUE(PrintIllustrationToPdf(*view, pdf.string().c_str(), &error)) << e.name << ": " << error.GetString();
    const int pages = view->m_nPageCount;
    ASSERT_GE(pages, 3) << e.name;
    std::string all;
    for (int p = 1; p <= pages; ++p) {
      const std::string text = Shell("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + pdf.string() + "' -");
      // The notes and the closing notice may fall on any page, so they are looked for in the
      // joined text after the loop.
      all += text;
      const std::string where = std::string(e.name) + " page " + std::to_string(p) + ":\n" + text;
      EXPECT_NE(text.find("Page " + std::to_string(p) + " of " + std::to_string(pages)), std::string::npos) << where;
      // Comparing the search result with the flag checks absence as well as presence: the WN pages
      // fail if the company line turns up on any of them.
      EXPECT_EQ(text.find(company) != std::string::npos, e.company) << where;
      EXPECT_EQ(text.find(notice) != std::string::npos, e.notice) << where;
      EXPECT_EQ(text.find(wnFooter) != std::string::npos, e.wnFooter) << where;
      EXPECT_EQ(text.find(ybFooter) != std::string::npos, e.ybFooter) << where;
    }
    EXPECT_EQ(all.find(notes) != std::string::npos, e.notes) << e.name;
    EXPECT_EQ(all.find(closing) != std::string::npos, e.closing) << e.name;
    // The WN edition's interest note is broken inside the body, not cut at the page's edge.
    if (e.edition == InsurerEdition::WN) {
      EXPECT_NE(all.find("which are not guaranteed."), std::string::npos) << all;
    }
    Shell("pdftoppm -r 70 -png '" + pdf.string() + "' '" + (Artifacts() / (std::string("edition-") + e.name)).string() + "'");
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Qt needs the application object before any widget is made, and it must outlive the tests. It
  // also takes its own options out of argc and argv before Google Test reads the rest.
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
