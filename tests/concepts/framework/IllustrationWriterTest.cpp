// The page composer: geometry, fonts, placement, page breaks, the two passes and the page
// files. Every page file a test writes is also read by an outside converter (wmf2svg).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "concepts/framework/CIllustrationWriter.h"
#include "tests/concepts/framework/ComposerTestSupport.h"
#include "platform/gdi/CWmfPicture.h"
#include "platform/gdi/CWmfPlayer.h"
#include "platform/MessageBox.h"

namespace fs = std::filesystem;
using composer_test::ComposerFixture;
using composer_test::PageLog;
using composer_test::ComposedReport;

// Drives CIllustrationWriter through small reports and checks the result in two ways: by asking
// the writer for its measures between calls, and by playing the page files back into a PageLog of
// texts, fills, lines and boxes. Tests that draw bracket their calls with BeginDocument and
// EndDocument, and most set a layout before the first NewPage. Vertical positions are counted from
// the top margin inside the writer but from the page edge in the log, hence the recurring 50 in
// expected values. Tests of page totals run the same report twice, once to count and once to draw,
// with the counters reset in between. Settings, the view and the page directory come from the
// fixture, so loops over cases put them back in order themselves.
class IllustrationWriterTest : public ComposerFixture {};

TEST_F(IllustrationWriterTest, LayoutsSetMarginsAndBodyFromTheTable) {
  // Stored left = L - 25; body width = 850 - stored left - right - 25 = 850 - L - R;
  // body height = 1100 - 50 - bottom (0.25 in generic, 0.5 in an insurer edition).
  struct Case { bool insurer; int layout; int left, right, top, bottom, width, height; };
  // The first numeric column is the layout passed in; the rest is in hundredths of an inch. Layout
  // 1 has L = 125, so 100 is stored, and its width is 850 - 100 - 50 - 25 = 675. The insurer rows
  // differ from the generic ones in the bottom margin alone, which costs 25 units of body height.
  const Case cases[] = {
      {false, 0, 75, 25, 50, 25, 725, 1025},  {false, 1, 100, 50, 50, 25, 675, 1025},
      {false, 2, 50, 50, 50, 25, 725, 1025},  {false, 4, 75, 50, 50, 25, 700, 1025},
      {true, 1, 100, 50, 50, 50, 675, 1000},  {true, 0, 75, 25, 50, 50, 725, 1000},
  };
  for (const Case& c : cases) {
    // Set before the writer is constructed, so the case holds whether the constructor or
    // BeginDocument reads the setting.
    host.settings.insurerEdition = c.insurer;
    CIllustrationWriter w;
    w.BeginDocument();
    EXPECT_EQ(w.SetPageLayout(c.layout), 0);
    EXPECT_EQ(w.GetLeftMargin(), c.left) << c.layout;
    EXPECT_EQ(w.GetRightMargin(), c.right) << c.layout;
    EXPECT_EQ(w.GetTopMargin(), c.top);
    EXPECT_EQ(w.GetBottomMargin(), c.bottom);
    EXPECT_EQ(w.GetLineWidthUnits(), c.width) << c.layout;
    EXPECT_EQ(w.GetBodyHeight(), c.height);
    EXPECT_DOUBLE_EQ(w.GetLineWidthInches(), c.width / 100.0);
    // The return value is the layout in force before the call: 0 on a new writer, c.layout here.
    // The number 7 is still remembered even though it moves no margin.
    EXPECT_EQ(w.SetPageLayout(7), c.layout);  // any other value keeps the side margins
    EXPECT_EQ(w.GetPageLayout(), 7);
    EXPECT_EQ(w.GetLeftMargin(), c.left);
    w.EndDocument();
  }
  CIllustrationWriter w;
  w.SetLeftMargin(0.25);  // 25 units: below 26, stored as 0
  w.SetRightMargin(-1.0);
  EXPECT_EQ(w.GetLeftMargin(), 0);
  EXPECT_EQ(w.GetRightMargin(), 0);
  // With both side margins at 0 the 25 units are still taken off: 850 - 0 - 0 - 25 = 825.
  EXPECT_EQ(w.GetLineWidthUnits(), 825);
}

TEST_F(IllustrationWriterTest, InchesToUnitsRoundsAHalfTenthAndTruncates) {
  struct Case { double inches; int units; };
  // The values fit adding 0.05 to the hundredths and then cutting toward zero. 0.996 gives 99.65
  // and so 99, while 0.9996 gives 100.01 and so 100. The same offset pulls negatives up: -0.5
  // gives -49.95 and so -49.
  const Case cases[] = {{1.25, 125}, {0.3, 30}, {0.05, 5}, {0.004, 0}, {0.996, 99}, {0.9996, 100}, {9.0, 900}, {-0.5, -49}};
  CIllustrationWriter w;
  for (const Case& c : cases) EXPECT_EQ(w.InchesToUnits(c.inches), c.units) << c.inches;
}

TEST_F(IllustrationWriterTest, EightFontsFromTheFontSettings) {
  struct Font { int height, weight; bool italic; };
  // Size 120: s = 1200; (s+1000)/72 = 30, (s+200)/72 = 19, s/72 = 16, (s-200)/72 = 13, (s-400)/72 = 11.
  const Font at120[8] = {{30, 700, false}, {19, 700, false}, {16, 700, false}, {16, 400, false},
                         {13, 700, false}, {13, 400, false}, {16, 500, true},  {11, 500, false}};
  // Size 100, italic: s = 1000: 27, 16, 13, 13, 11, 11, 13, 8.
  const Font at100[8] = {{27, 700, true}, {16, 700, true}, {13, 700, true}, {13, 400, true},
                         {11, 700, true}, {11, 400, true}, {13, 500, true}, {8, 500, true}};
  struct Case { int size; int italic; const Font* fonts; };
  const Case cases[] = {{120, 0, at120}, {100, 1, at100}};
  for (const Case& c : cases) {
    host.settings.fontSize = c.size;
    host.settings.fontItalic = c.italic;
    host.settings.faceName = "Times New Roman";
    CIllustrationWriter w;
    w.BeginDocument();
    for (int i = 0; i < 8; ++i) {
      int lineHeight = w.SelectFont(i);
      // Read from the reference context, not from the writer, because text is measured with
      // whatever font is selected there.
      const LOGFONT& lf = w.GetReferenceDC()->GetCurrentFont()->GetLogFont();
      // A negative lfHeight asks GDI for a character height without internal leading. The line
      // height therefore can't be derived from this number and is checked against the text metrics
      // below.
      EXPECT_EQ(lf.lfHeight, -c.fonts[i].height) << "size " << c.size << " font " << i;
      EXPECT_EQ(lf.lfWeight, c.fonts[i].weight) << i;
      EXPECT_EQ(lf.lfItalic != 0, c.fonts[i].italic) << i;
      EXPECT_EQ(lf.lfQuality, PROOF_QUALITY);
      EXPECT_EQ(lf.lfPitchAndFamily, 34);
      EXPECT_STREQ(lf.lfFaceName, "Times New Roman");
      TEXTMETRIC tm;
      w.GetReferenceDC()->GetTextMetrics(&tm);
      EXPECT_EQ(lineHeight, tm.tmHeight + tm.tmExternalLeading);
      EXPECT_EQ(w.GetLineHeight(), lineHeight);
    }
    w.EndDocument();
  }
}

TEST_F(IllustrationWriterTest, SelectFontKeepsThePreviousFontForMinusOne) {
  CIllustrationWriter w;
  w.BeginDocument();
  EXPECT_EQ(w.GetCurrentFont(), 3);
  w.SelectFont(0);
  w.SelectFont(7);
  // Only the font selected just before the current one is returned to: after 0 and 7, -1 gives 0.
  // Header and body code can use this to borrow a font for a few words.
  w.SelectFont(-1);  // back to 0
  EXPECT_EQ(w.GetCurrentFont(), 0);
  w.SelectBodyFont();
  EXPECT_EQ(w.GetCurrentFont(), 3);
  w.SelectFont(12);  // no such font: nothing changes
  EXPECT_EQ(w.GetCurrentFont(), 3);
  EXPECT_EQ(w.GetPlainFont(), 3);
  EXPECT_EQ(w.GetBodyFont(), 2);
  EXPECT_EQ(w.GetEmphasisFont(), 2);
  EXPECT_EQ(w.GetTextFont(), 3);
  w.EndDocument();
}

TEST_F(IllustrationWriterTest, TextIsPlacedAndClippedAsTheCallsSay) {
  CIllustrationWriter w;
  w.BeginDocument();
  w.SetPageLayout(1);  // left 100, body width 675, top 50
  w.NewPage(CIllustrationWriter::NP_SAMEMETAFILE);
  w.PrintLeft(2.0, "left %d", 1);     // 100 + 200
  // Negative offsets are raised to the left margin and offsets past the body are lowered to its
  // right edge, so no anchor leaves the body.
  w.PrintLeft(-1.0, "neg");           // 100 + max(0, -100)
  w.PrintRight(9.0, "clipped");       // 100 + min(900, 675)
  w.PrintRight(3.0, "right");         // 100 + 300
  w.PrintCentred("centre");           // 100 + 675 / 2
  // The anchor is the midpoint of the two offsets: (1.0 + 3.0) / 2 = 2.0 inches, which is 100 +
  // 200 = 300.
  w.PrintCentredBetween(1.0, 3.0, "between");  // 100 + units(2.0)
  w.NewLine();
  // The return value is the length after the cut, 255 of the 400 characters, and the line buffer
  // and the page hold the same shortened text.
  EXPECT_EQ(w.PrintLeft(0, "%s", std::string(400, 'x').c_str()), 255);  // bounded
  EXPECT_EQ(std::string(w.GetLineBuffer()).size(), 255u);
  // Taken before the closing break while the font of the second line is still current; the second
  // line starts one line height below the top margin of 50.
  int y2 = 50 + w.GetLineHeight();
  w.NewPage(CIllustrationWriter::NP_NOHEADER);
  w.EndDocument();

  PageLog log = PlayPage(1);
  const std::vector<PageLog::Text> expected = {
      {300, 50, TA_LEFT, "left 1"},  {100, 50, TA_LEFT, "neg"},      {775, 50, TA_RIGHT, "clipped"},
      {400, 50, TA_RIGHT, "right"},  {437, 50, TA_CENTER, "centre"}, {300, 50, TA_CENTER, "between"},
      {100, y2, TA_LEFT, std::string(255, 'x')},
  };
  EXPECT_EQ(log.texts, expected);
}

TEST_F(IllustrationWriterTest, PageBreakRulesAndTheFooterReserve) {
  CIllustrationWriter w;
  view.writer = &w;
  w.AttachView(&view);
  w.BeginDocument();
  w.SetPageLayout(1);
  int lh = w.GetLineHeight();
  ASSERT_GT(lh, 0);
  w.SetFooterLines(3);
  EXPECT_EQ(w.GetFooterReserve(), 3 * lh);
  w.BeginCountingPass();
  w.NewPage(CIllustrationWriter::NP_SAMEMETAFILE);
  // Lines fit while current y < 1025 - 3 lh - lh.
  int limit = w.GetBodyHeight() - w.GetFooterReserve() - lh;
  int fitting = 0;
  // The loop has no counter of its own: it ends when a NewLine breaks the page and the page number
  // becomes 2.
  while (w.GetPageNumber() == 1) {
    EXPECT_EQ(w.LineFits(), w.GetCurrentY() < limit);
    w.NewLine();
    ++fitting;
  }
  // Rounds up. With a line height of 20 the limit is 1025 - 60 - 20 = 945; lines start at 0, 20
  // and so on to 940, and the 48th NewLine reaches 960 and breaks. (945 + 19) / 20 is also 48.
  EXPECT_EQ(fitting, (limit + lh - 1) / lh);  // the first y at or past the limit breaks
  EXPECT_EQ(w.GetCurrentY(), 0);

  // A ledger row marked to stay together does not break the page.
  w.SuppressPageBreak();
  // 200 lines run far past the body, yet the page number stays at 2 while breaks are suppressed.
  w.AdvanceLines(200);
  EXPECT_EQ(w.GetPageNumber(), 2);
  EXPECT_FALSE(w.LineFits());
  w.AllowPageBreak();
  // Allowing breaks again is followed by one more NewLine, and that call finds the position past
  // the limit and opens page 3.
  w.NewLine();
  EXPECT_EQ(w.GetPageNumber(), 3);
  w.EndCountingPass();
  w.EndDocument();
}

TEST_F(IllustrationWriterTest, APageAlwaysMovesOnWhateverItsHeaderAndFooterTake) {
  // Slots that print as many lines as asked and may break their own page.
  struct Slots : IIllustrationView {
    CIllustrationWriter* w = nullptr;
    int headerLines = 1;
    bool headerBreaks = false, footerBreaks = false;
    void PrintPageHeader(int) override {
      for (int i = 0; i < headerLines; ++i) {
        w->PrintLeft(0, "Header %d", i + 1);
        w->NewLine();
      }
      // A break from inside a slot re-enters NewPage while it is already handling one. The
      // composer must neither recurse without end nor count the page twice.
      if (headerBreaks) w->NewPage(0);
    }
    void PrintPageFooter(int) override {
      w->PrintLeft(0, "Footer");
      w->NewLine();
      if (footerBreaks) w->NewPage(0);
    }
  };
  // The cut field marks the cases in which header and footer leave no room for the body, so that
  // they must be trimmed and the user told once.
  struct Case { const char* what; int footerLines; int headerLines; bool headerBreaks, footerBreaks, cut; };
  // The 40 and 40 case matters because each part fits alone. At a line height of 18, say, each
  // takes 720 of the 1025 units, but together they need 1440.
  const Case cases[] = {
      {"a footer of 80 lines", 80, 1, false, false, true},
      {"a header longer than the page", 2, 100, false, false, true},
      {"a header and a footer that together exceed the page", 40, 40, false, false, true},
      {"a header that breaks its own page", 2, 1, true, false, false},
      {"a footer that breaks its own page", 2, 1, false, true, false},
  };
  constexpr int kLines = 30;
  for (const Case& c : cases) {
    // Page files are removed and the message recorder is built anew for each case, so pages and
    // messages of one case can't be counted in the next.
    RemovePages();
    MessageBoxRecorder boxes;
    Slots slots;
    slots.headerLines = c.headerLines;
    slots.headerBreaks = c.headerBreaks;
    slots.footerBreaks = c.footerBreaks;
    CIllustrationWriter w;
    slots.w = &w;
    w.AttachView(&slots);
    int bodyBottom = 0, lineHeight = 0;
    // Both passes run this same lambda. The count can match the drawn pages only if layout, footer
    // lines and text are identical in the two.
    auto report = [&] {
      w.SetPageLayout(1);
      w.SetFooterLines(c.footerLines);
      bodyBottom = w.GetTopMargin() + w.GetBodyHeight();
      lineHeight = w.GetLineHeight();
      // The first page has no page before it to finish, so no footer is asked for, and it goes
      // into the file already begun.
      w.NewPage(CIllustrationWriter::NP_NOFOOTER | CIllustrationWriter::NP_SAMEMETAFILE);
      for (int i = 0; i < kLines; ++i) {
        w.PrintLeft(0.0, "Body %d", i + 1);
        w.NewLine();
      }
    };
    w.ResetCounters();
    w.BeginDocument();
    w.BeginCountingPass();
    report();
    const int counted = w.EndCountingPass();
    // Without this reset the drawing pass would carry on from the page number reached while
    // counting.
    w.ResetCounters();
    report();
    w.NewPage(CIllustrationWriter::NP_NOHEADER);
    // The closing break has already moved on to an empty page, which is not part of the report.
    const int drawn = w.GetPageNumber() - 1;
    w.EndDocument();
    EXPECT_EQ(counted, drawn) << c.what;
    EXPECT_GE(drawn, 1) << c.what;
    // Every page holds a line of the body; the last line's break may open one page more.
    EXPECT_LE(drawn, kLines + 1) << c.what;
    // Every body line is printed once and on its page; no header line is printed below it.
    int body = 0;
    for (int p = 1; p <= drawn; ++p) {
      // Holds the largest y of a body line, since y grows downward; -1 means the page has none.
      // That is accepted only on the last page, which the final NewLine may have opened.
      int lowestBody = -1;
      for (const PageLog::Text& t : PlayPage(p).texts) {
        if (t.text.rfind("Body ", 0) == 0) {
          ++body;
          // Text is anchored at its top, so its lower edge is y plus one line height. The lower
          // limit is the top margin plus the body height, 50 + 1025 = 1075.
          EXPECT_LE(t.y + lineHeight, bodyBottom) << c.what << " page " << p;
          lowestBody = std::max(lowestBody, t.y);
        } else if (t.text.rfind("Header ", 0) == 0) {
          // Two line heights are needed here: one for the header line itself and one for a body
          // line that must still fit beneath it.
          EXPECT_LE(t.y + 2 * lineHeight, bodyBottom) << c.what << " page " << p << ": " << t.text;
        }
      }
      if (p < drawn) {
        EXPECT_GE(lowestBody, 0) << c.what << " page " << p;
      }
    }
    EXPECT_EQ(body, kLines) << c.what;
    if (c.cut) {
      ASSERT_EQ(boxes.boxes.size(), 1u) << c.what << ": one message for the whole composition";
      EXPECT_EQ(boxes.boxes[0].text,
                "The page header and footer take up more than the whole page. They have been cut to leave room for "
                "the illustration, so some of their lines may be missing from the printed pages.");
      EXPECT_EQ(boxes.boxes[0].type, MB_OK | MB_ICONEXCLAMATION);
    } else {
      EXPECT_TRUE(boxes.boxes.empty()) << c.what;
    }
  }
}

TEST_F(IllustrationWriterTest, NewPageFlagsChooseFooterMetafileAndHeader) {
  struct Case { int flags; bool footer; bool newFile; bool header; };
  // The flags are bits that add up: 1 leaves out the footer, 2 stays in the current file, 4 leaves
  // out the header. So 3 still prints a header, and 7 calls neither slot.
  const Case cases[] = {
      {0, true, true, true},  {1, false, true, true},  {2, true, false, true},  {4, true, true, false},
      {3, false, false, true}, {7, false, false, false},
  };
  for (const Case& c : cases) {
    view.calls.clear();
    CIllustrationWriter w;
    view.writer = &w;
    w.AttachView(&view);
    w.SetCurrentTable(2);
    w.BeginDocument();
    w.SelectFont(5);
    w.NewPage(c.flags);
    std::vector<std::string> expected;
    // The footer comes first because it belongs to the page being left. The header is called
    // afterwards, with the position already back at 0.
    if (c.footer) expected.push_back("footer 2 font 5 in footer");
    if (c.header) expected.push_back("header 2 font 5 y 0");
    EXPECT_EQ(view.calls, expected) << c.flags;
    EXPECT_EQ(w.GetCurrentFont(), 5) << "the font current before the slots is selected again";
    w.EndDocument();
    EXPECT_EQ(fs::exists(PagePath(1)), true);
    EXPECT_EQ(fs::exists(PagePath(2)), false) << c.flags;  // page 1 was the new page either way
  }
  // A second break writes page 2 unless flag 2 keeps the same file.
  CIllustrationWriter w;
  w.BeginDocument();
  w.NewPage(CIllustrationWriter::NP_SAMEMETAFILE);
  w.NewPage(0);
  // Stays in the file of page 2, so three breaks leave two files.
  w.NewPage(CIllustrationWriter::NP_SAMEMETAFILE);
  w.EndDocument();
  EXPECT_TRUE(fs::exists(PagePath(2)));
  EXPECT_FALSE(fs::exists(PagePath(3)));
}

TEST_F(IllustrationWriterTest, CountingPassCountsTheDrawnPagesPast127) {
  struct Case { int lines; int atLeast; };
  // 7500 lines fill at least 128 pages, one more than a signed byte can hold, so a page counter
  // that narrow would fail here.
  const Case cases[] = {{1, 1}, {50, 1}, {60, 2}, {7500, 128}};
  for (const Case& c : cases) {
    RemovePages();
    ComposedReport report = Compose(c.lines);
    EXPECT_EQ(report.counted, report.drawn) << c.lines;
    EXPECT_EQ(report.lastStatusTitle, "Printing");
    // Pages 1..n hold the report; page n + 1 is the empty page of the final break.
    for (int p = 1; p <= report.drawn; ++p) EXPECT_TRUE(fs::exists(PagePath(p))) << p;
    EXPECT_TRUE(fs::exists(PagePath(report.drawn + 1)));
    EXPECT_FALSE(fs::exists(PagePath(report.drawn + 2)));
    EXPECT_EQ(PlayPage(report.drawn + 1).texts.size(), 0u);
    EXPECT_GE(report.drawn, c.atLeast);
    // Every header says "page n of m" with the counted m.
    PageLog last = PlayPage(report.drawn);
    ASSERT_FALSE(last.texts.empty());
    // The header is the first text recorded on a page, so front() is its line. The total in it is
    // known while drawing only because the counting pass ran first.
    EXPECT_EQ(last.texts.front().text, "Page " + std::to_string(report.drawn) + " of " + std::to_string(report.counted));
  }
}

TEST_F(IllustrationWriterTest, StatusShowsCountingThenPrinting) {
  Compose(70);
  ASSERT_GE(host.statuses.size(), 4u);
  EXPECT_EQ(host.statuses[0], "Counting|Counting page 1");
  EXPECT_EQ(host.statuses[1], "Counting|Counting page 2");
  EXPECT_EQ(host.statuses[2], "Printing|Page 1 of 2");
  EXPECT_EQ(host.statuses[3], "Printing|Page 2 of 2");
  // 70 lines make two pages, giving two statuses per pass. The break that opens the empty third
  // page must not announce a page 3 of 2.
  EXPECT_EQ(host.statuses.size(), 4u) << "the final break shows nothing past the count";
  EXPECT_EQ(host.windowsOpen, 0);
}

TEST_F(IllustrationWriterTest, ShadingFollowsHighlightAndDarkShadesWhitenText) {
  struct Case { int highlight; COLORREF shade; bool filled; bool white; };
  // The last row shows that with highlighting off a dark shade also leaves the text black; white
  // text without its fill would vanish on the paper.
  const Case cases[] = {
      {1, RGB(255, 255, 206), true, false},
      {1, RGB(0, 0, 128), true, true},
      {0, RGB(0, 0, 128), false, false},
  };
  for (const Case& c : cases) {
    RemovePages();
    host.settings.highlight = c.highlight;
    host.settings.shades[2] = c.shade;
    CIllustrationWriter w;
    w.BeginDocument();
    w.SetPageLayout(1);
    w.NewPage(CIllustrationWriter::NP_SAMEMETAFILE);
    w.ShadeLines(2, 3, 0, 2);
    w.ShadeCells(2, 1.0, 2.0, 1);
    // FALSE switches to the colour that suits shade 2, white on the dark blue, and the later TRUE
    // goes back to black.
    w.SetShadeTextColor(2, FALSE);
    w.PrintLeft(0, "on shade");
    w.SetShadeTextColor(2, TRUE);
    w.PrintLeft(1, "after");
    w.DrawBox(0.5, 9.0, 2, 1);
    w.NewPage(CIllustrationWriter::NP_NOHEADER);
    w.EndDocument();
    PageLog log = PlayPage(1);
    EXPECT_EQ(log.fills.size(), c.filled ? 2u : 0u) << c.highlight;
    if (c.filled) {
      int lh = w.GetLineHeight();
      EXPECT_EQ(log.fills[0], (CRect{100, 50, 776, 50 + 2 * lh}));  // body width plus one unit
      // Cells get no extra unit at the right: 100 + 100 = 200 to 100 + 200 = 300, one line high.
      EXPECT_EQ(log.fills[1], (CRect{200, 50, 300, 50 + lh}));
      EXPECT_EQ(log.fillColors[0], c.shade);
    }
    ASSERT_EQ(log.texts.size(), 2u);
    EXPECT_EQ(log.texts[0].color, c.white ? RGB(255, 255, 255) : RGB(0, 0, 0));
    EXPECT_EQ(log.texts[1].color, RGB(0, 0, 0));
    ASSERT_EQ(log.rectangles.size(), 1u) << "boxes are drawn whatever the highlight";
    // The left edge is moved out by one unit, 100 + 50 - 1 = 149. The right offset of 9.0 inches
    // is cut to the body and moved out as well, 100 + 675 + 1 = 776.
    EXPECT_EQ(log.rectangles[0], (CRect{149, 50, 776, 50 + 2 * w.GetLineHeight()}));
    EXPECT_TRUE(log.rectangleHollow[0]);
  }
}

TEST_F(IllustrationWriterTest, LinesRulesAndBordersLandOnTheCurrentLine) {
  CIllustrationWriter w;
  w.BeginDocument();
  w.SetPageLayout(1);
  w.NewPage(CIllustrationWriter::NP_SAMEMETAFILE);
  int lh = w.GetLineHeight();
  w.DrawLine(-1.0, 9.0, 1);          // 100..775 at the bottom of the line
  // The line stands one unit left of its offset: 100 + 200 - 1 = 299. It starts at the top of the
  // current line and does not move the position.
  w.DrawVerticalLine(2.0, 3, 0);     // x 299 from 50 down 3 lines
  w.DrawLineBorders(3, 0);           // 100..776 at top and bottom
  w.DrawRule();                      // 100..775 at the top, then a new line
  EXPECT_EQ(w.GetCurrentY(), lh);
  w.NewPage(CIllustrationWriter::NP_NOHEADER);
  w.EndDocument();
  PageLog log = PlayPage(1);
  const std::vector<PageLog::Line> expected = {
      {100, 50 + lh, 775, 50 + lh, 2}, {299, 50, 299, 50 + 3 * lh, 0}, {100, 50, 776, 50, 0},
      {100, 50 + lh, 776, 50 + lh, 0}, {100, 50, 775, 50, 0},
  };
  // The order counts too: lines are compared in the sequence in which they were drawn, with the
  // top border before the bottom one.
  EXPECT_EQ(log.lines, expected);
}

TEST_F(IllustrationWriterTest, TextRectangleInTwipsAndBack) {
  CIllustrationWriter w;
  w.BeginDocument();
  w.SetPageLayout(1);
  w.BeginCountingPass();
  w.NewPage(CIllustrationWriter::NP_SAMEMETAFILE);
  // left 100 -> 100 * 12240 / 850 = 1440; top 50 -> 720; right 776 -> 11174.4; bottom 1025 -> 14760.
  EXPECT_EQ(w.GetTextRectTwips(), (CRect{1440, 720, 11174, 14760}));
  // The round trip is not exact, because both directions drop fractions. 776 units became 11174
  // twips, and 11174 / 14.4 = 775.97 comes back as 775.
  EXPECT_EQ(w.RectTwipsToUnits({1440, 720, 11174, 14760}), (CRect{100, 50, 775, 1025}));
  w.EndCountingPass();
  w.EndDocument();
}

TEST_F(IllustrationWriterTest, EarlierPagesAreRemovedBeforeANewComposition) {
  // Only names made of PAGE_, a number and .WMF count as pages, in either letter case. PAGE_X has
  // no number and PAGE_12.TXT has another extension, so both stay.
  for (const char* name : {"PAGE_7.WMF", "page_3.wmf", "PAGE_X.WMF", "OTHER.WMF", "PAGE_12.TXT"}) {
    std::FILE* f = std::fopen((dir / name).c_str(), "w");
    std::fputs("old", f);
    std::fclose(f);
  }
  CIllustrationWriter w;
  w.BeginDocument();
  EXPECT_FALSE(fs::exists(dir / "PAGE_7.WMF"));
  EXPECT_FALSE(fs::exists(dir / "page_3.wmf"));
  EXPECT_TRUE(fs::exists(dir / "PAGE_X.WMF"));
  EXPECT_TRUE(fs::exists(dir / "OTHER.WMF"));
  EXPECT_TRUE(fs::exists(dir / "PAGE_12.TXT"));
  w.EndDocument();
  fs::remove(dir / "PAGE_X.WMF");  // not a page file of ours: kept out of the outside check
}

TEST_F(IllustrationWriterTest, AnUnwritablePageIsReportedAndCompositionGoesOn) {
  host.workDirectory = "W:\\MISSING";
  MessageBoxRecorder boxes;
  CIllustrationWriter w;
  w.BeginDocument();
  w.SetPageLayout(1);
  w.NewPage(CIllustrationWriter::NP_SAMEMETAFILE);
  w.PrintLeft(0, "lost");
  w.NewPage(CIllustrationWriter::NP_NOHEADER);
  w.EndDocument();
  // One message for page 1 and one for the empty page opened by the closing break: a failed file
  // does not stop the next from being tried.
  ASSERT_EQ(boxes.boxes.size(), 2u);
  // The wording between the comma and the closing exclamation mark is left unchecked.
  EXPECT_EQ(boxes.boxes[0].text.rfind("Failed to create metafile W:\\MISSING\\PAGE_1.WMF, ", 0), 0u) << boxes.boxes[0].text;
  EXPECT_EQ(boxes.boxes[0].text.back(), '!');
}

TEST_F(IllustrationWriterTest, DrawPictureScalesTheLogoAndNeedsOnlyReadAccess) {
  // A logo drawn in its own 1000 x 500 window.
  std::string logo = (dir / "ELOGO.WMF").string();
  {
    // The inner scope ends the recording context, and the file must be closed before it can be
    // played.
    CMetaFileDC dc;
    ASSERT_TRUE(dc.Create(logo.c_str()));
    dc.SetWindowOrg(10, 20);
    dc.SetWindowExt(1000, 500);
    CBrush brush(RGB(0, 64, 128));
    dc.SelectObject(&brush);
    CPoint shape[4] = {{0, 0}, {1000, 0}, {1000, 500}, {0, 500}};
    dc.Polygon(shape, 4);
    ASSERT_TRUE(dc.Close());
  }
  chmod(logo.c_str(), 0444);
  composer_test::DeviceLog device(800, 1050);  // 100 pixels per inch on the 8 x 10.5 frame
  // The picture is named in lower case and without an extension, yet must be found as ELOGO.WMF.
  EXPECT_TRUE(CIllustrationWriter::DrawPicture(&device, "elogo", 3.0, 0.2, 2.5, 0.75));
  EXPECT_EQ(device.viewportExt, (CSize{250, 75}));  // 800 * 2.5 / 8, 1050 * 0.75 / 10.5
  EXPECT_EQ(device.viewportOrg, (CPoint{300, 20}));  // 800 * 3 / 8, 1050 * 0.2 / 10.5
  EXPECT_EQ(device.windowOrg, (CPoint{10, 20}));
  // The window is widened but the viewport is not, so the logo covers about 1000 / 1312 of the
  // frame's width, some 190 of its 250 pixels.
  EXPECT_EQ(device.windowExt, (CSize{1312, 500}));   // 1000 * 10.5 / 8
  EXPECT_EQ(device.polygons, 1);
  // The caller's device still has its own mapping afterwards, so whatever it draws next is not
  // scaled like the logo.
  EXPECT_EQ(device.GetMapMode(), MM_TEXT) << "the device state is restored";
  EXPECT_FALSE(CIllustrationWriter::DrawPicture(&device, "flogo", 0, 0, 1, 1));
  chmod(logo.c_str(), 0644);
  fs::remove(logo);
}

TEST_F(IllustrationWriterTest, TheGlobalComposerExistsOnlyWhileComposing) {
  // Checked beforehand as well, so a pointer left set by an earlier test in the same process shows
  // up here.
  EXPECT_EQ(g_pIllustrationWriter, nullptr);
  Compose(3);
  EXPECT_EQ(g_pIllustrationWriter, nullptr);
}

TEST_F(IllustrationWriterTest, EveryPageFileStandsOnItsOwn) {
  // A page is played on a fresh context: the alignment it uses must be recorded in it even
  // when the page before ended with the same one; a text colour does not run on into the
  // next page (its header prints in black).
  host.settings.shades[0] = RGB(0, 0, 100);
  CIllustrationWriter w;
  w.BeginDocument();
  w.SetPageLayout(1);
  w.NewPage(CIllustrationWriter::NP_SAMEMETAFILE);
  w.SelectFont(0);
  w.SetShadeTextColor(0, FALSE);
  w.PrintCentred("one");
  // No call sets the colour back to black before this break; the new page has to begin in black by
  // itself.
  w.NewPage(0);
  w.PrintCentred("two");
  w.NewPage(CIllustrationWriter::NP_NOHEADER);
  w.EndDocument();
  for (int page = 1; page <= 2; ++page) {
    PageLog log = PlayPage(page);
    ASSERT_EQ(log.texts.size(), 1u);
    EXPECT_EQ(log.texts[0].align, static_cast<UINT>(TA_CENTER)) << page;
    EXPECT_EQ(log.texts[0].color, page == 1 ? RGB(255, 255, 255) : RGB(0, 0, 0)) << page;
  }
}
