// The remarks' measurements without a window: reading and writing inches and the other
// units, the exchange of one control with its messages, the indent arithmetic of the
// Paragraph dialog and the Tabs dialog's list of stops.
#include <gtest/gtest.h>

#include <string>

#include "app/core/Measurement.h"
#include "app/core/RemarksFormat.h"
#include "platform/MessageBox.h"

namespace {

const MeasurementNames& En() { return EnglishMeasurementNames(); }

// A bare number counts as inches. An inch is 1440 twips, a point 20 and "pi" 240, so "+10 pt"
// gives 200. A centimetre counts as 568 twips, which makes 2 cm 1136.
TEST(Measurement, TextsReadAsTwips) {
  struct Case {
    const char* text;
    MeasurementParse verdict;
    // Counts only in the kParsed rows. In the refused rows the 0 is filler, because the loop
    // expects its own starting value there.
    int twips;
  };
  // The two ends of the exponent range differ: 1e-400 is too small for a double and parses as
  // zero, while 1e400 is too large and is out of range. The last row comes to 1491308.0882 * 1440
  // = 2147483647.008, which rounds to the largest int. That value is reserved for "not given", so
  // a parsed text must not yield it.
  const Case cases[] = {
      {"2 cm", MeasurementParse::kParsed, 1136},
      {"2cm", MeasurementParse::kParsed, 1136},
      {"-1.25", MeasurementParse::kParsed, -1800},
      {"1.5", MeasurementParse::kParsed, 2160},
      {"1\"", MeasurementParse::kParsed, 1440},
      {" 1 \"", MeasurementParse::kParsed, 1440},
      {"1 in", MeasurementParse::kParsed, 1440},
      {"1inch", MeasurementParse::kParsed, 1440},
      {"2 INCHES", MeasurementParse::kParsed, 2880},
      {"+10 pt", MeasurementParse::kParsed, 200},
      {"1 pi", MeasurementParse::kParsed, 240},
      {".5", MeasurementParse::kParsed, 720},
      {"1e-400", MeasurementParse::kParsed, 0},
      // Rounded half away from zero: 0.0625 cm is 35.5 twips.
      {"0.0625 cm", MeasurementParse::kParsed, 36},
      {"-0.0625 cm", MeasurementParse::kParsed, -36},
      {"0.0003 in", MeasurementParse::kParsed, 0},
      // What is no measurement.
      {"", MeasurementParse::kInvalid, 0},
      {"   ", MeasurementParse::kInvalid, 0},
      {"cm", MeasurementParse::kInvalid, 0},
      {"2 furlongs", MeasurementParse::kInvalid, 0},
      {"2 cm cm", MeasurementParse::kInvalid, 0},
      {"1,5", MeasurementParse::kInvalid, 0},  // the point is the only decimal mark
      {"inf", MeasurementParse::kInvalid, 0},
      {"nan", MeasurementParse::kInvalid, 0},
      {"-", MeasurementParse::kInvalid, 0},
      // Twips an int cannot hold are out of range, never wrapped.
      {"1500000", MeasurementParse::kOutOfRange, 0},
      {"-1500000 in", MeasurementParse::kOutOfRange, 0},
      {"4000000 cm", MeasurementParse::kOutOfRange, 0},
      {"1e400", MeasurementParse::kOutOfRange, 0},
      {"1e400 cm", MeasurementParse::kOutOfRange, 0},
      {"1491308.0882 in", MeasurementParse::kOutOfRange, 0},  // the not-given mark itself
  };
  for (const Case& c : cases) {
    // No row expects -7, so finding it afterwards proves that the parser did not write to its
    // output.
    int twips = -7;
    EXPECT_EQ(ParseMeasurement(c.text, twips, En()), c.verdict) << c.text;
    EXPECT_EQ(twips, c.verdict == MeasurementParse::kParsed ? c.twips : -7)
        << c.text << (c.verdict == MeasurementParse::kParsed ? "" : ": a refused text leaves the value alone");
  }
}

// Two decimals are the default, and trailing zeros and a bare point are dropped. 1447 twips are
// 1.0049 inches and show as 1, while 1448 are 1.0056 and show as 1.01. -1 twip rounds to zero and
// must lose its minus sign as well.
TEST(Measurement, TwipsShowInInchesWithTheFewestDecimals) {
  struct Case {
    int twips;
    const char* shown;
  };
  const Case cases[] = {
      {1440, "1\""},    {2160, "1.5\""},  {1136, "0.79\""},  {-1800, "-1.25\""}, {0, "0\""},
      {-1, "0\""},      {1447, "1\""},    {1448, "1.01\""},  {31680, "22\""},    {-31680, "-22\""},
      {144, "0.1\""},   {2147483646, "1491308.09\""},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatMeasurement(c.twips, En()), c.shown) << c.twips;
  // The last argument is the largest number of decimals: 1136 / 1440 = 0.7889 becomes 1 with none
  // and 0.789 with three.
  EXPECT_EQ(FormatMeasurement(1136, En(), 0), "1\"");
  EXPECT_EQ(FormatMeasurement(1136, En(), 3), "0.789\"");
}

// An empty or blank text is a valid answer here, meaning "not given", although ParseMeasurement
// refuses it as invalid. Both limits belong to the range: 22 inches are 31680 twips and pass.
TEST(Measurement, OneControlsExchangeAndItsMessages) {
  struct Case {
    const char* text;
    TwipsExchange::Verdict verdict;
    int twips;
    // A number outside the limits is still kept and shown in its normal form if an int can hold
    // it, as with 23 inches, 33120 twips. 3000000 inches would be 4320000000 twips, so nothing is
    // left to show.
    const char* shown;
    const char* message;  // null: no box
    UINT type;
  };
  const char* range = "The measurement must be between -22\" and 22\".";
  const Case cases[] = {
      {"", TwipsExchange::kNotGiven, kTwipsNotGiven, "", nullptr, 0},
      {"  ", TwipsExchange::kNotGiven, kTwipsNotGiven, "", nullptr, 0},
      {"2 cm", TwipsExchange::kValid, 1136, "0.79\"", nullptr, 0},
      {"22", TwipsExchange::kValid, 31680, "22\"", nullptr, 0},
      {"-22 inches", TwipsExchange::kValid, -31680, "-22\"", nullptr, 0},
      {"23", TwipsExchange::kOutOfRange, 33120, "23\"", range, MB_OK | MB_ICONEXCLAMATION},
      {"3000000", TwipsExchange::kOutOfRange, kTwipsNotGiven, "", range, MB_OK | MB_ICONEXCLAMATION},
      {"2 furlongs", TwipsExchange::kNotAMeasurement, kTwipsNotGiven, "", "This is not a valid measurement.", MB_OK},
  };
  for (const Case& c : cases) {
    // A new recorder for each row keeps the box count to that row alone. It has to exist before
    // the exchange, which raises its message during the call.
    MessageBoxRecorder boxes;
    const TwipsExchange x = ExchangeTwips(c.text, -kIndentLimitTwips, kIndentLimitTwips);
    EXPECT_EQ(x.verdict, c.verdict) << c.text;
    EXPECT_EQ(x.Ok(), c.message == nullptr) << c.text;
    EXPECT_EQ(x.twips, c.twips) << c.text;
    EXPECT_EQ(x.shown, c.shown) << c.text;
    if (c.message == nullptr) {
      EXPECT_TRUE(boxes.boxes.empty()) << c.text;
    } else {
      // An assertion rather than an expectation, because the next lines index the first box and
      // must not run when there is none.
      ASSERT_EQ(boxes.boxes.size(), 1u) << c.text;
      EXPECT_EQ(boxes.boxes[0].text, c.message);
      EXPECT_EQ(boxes.boxes[0].type, c.type) << c.text;
    }
  }
}

TEST(RemarksFormat, IndentsOfTheParagraphDialog) {
  // From the format: left = start + offset, first line = -offset, right = right indent.
  ParaFormat pf;
  // The mask says which fields of the format hold a value, so all four bits are needed for all
  // four results.
  pf.dwMask = PFM_STARTINDENT | PFM_OFFSET | PFM_RIGHTINDENT | PFM_ALIGNMENT;
  pf.dxStartIndent = 1440;
  pf.dxOffset = 720;
  pf.dxRightIndent = 360;
  pf.wAlignment = PFA_CENTER;
  ParagraphIndents in = IndentsFromParaFormat(pf);
  // The dialog numbers its alignments 0 left, 1 right and 2 centre; -1 means that none is chosen.
  EXPECT_EQ(in.alignment, 2);
  EXPECT_EQ(in.left, 2160);
  EXPECT_EQ(in.firstLine, -720);
  EXPECT_EQ(in.right, 360);
  // A selection whose paragraphs differ gives no values; values an int cannot hold none either.
  pf.dwMask = PFM_OFFSET;
  // The first line would be the negated offset, and negating INT_MIN overflows an int. The left
  // indent is missing for another reason: the start indent's bit is no longer in the mask.
  pf.dxOffset = INT_MIN;
  in = IndentsFromParaFormat(pf);
  EXPECT_EQ(in.alignment, -1);
  EXPECT_EQ(in.left, kTwipsNotGiven);
  EXPECT_EQ(in.firstLine, kTwipsNotGiven);
  EXPECT_EQ(in.right, kTwipsNotGiven);

  struct Case {
    // The rows fill this by position: alignment, left, right, then first line. The first line
    // comes last, so {0, 2160, 360, -720} has a right indent of 360.
    ParagraphIndents given;
    DWORD mask;
    WORD alignment;
    LONG start, offset, right;
  };
  const int none = kTwipsNotGiven;
  // The way back is start = left + first line and offset = -first line: 2160 - 720 gives a start
  // of 1440 with an offset of 720. A first line alone can still set the offset, but the start
  // needs both values. In the last row -31680 - 31680 gives -63360, so a start may lie beyond the
  // limit of a single indent.
  const Case cases[] = {
      {{0, 2160, 360, -720}, PFM_ALIGNMENT | PFM_RIGHTINDENT | PFM_STARTINDENT | PFM_OFFSET, PFA_LEFT, 1440, 720, 360},
      {{1, none, none, none}, PFM_ALIGNMENT, PFA_RIGHT, 0, 0, 0},
      {{2, none, none, none}, PFM_ALIGNMENT, PFA_CENTER, 0, 0, 0},
      {{-1, none, 720, none}, PFM_RIGHTINDENT, PFA_LEFT, 0, 0, 720},
      {{-1, none, none, 360}, PFM_OFFSET, PFA_LEFT, 0, -360, 0},
      {{-1, 1440, none, none}, 0, PFA_LEFT, 0, 0, 0},  // a left indent needs its first line
      {{-1, -31680, none, -31680}, PFM_STARTINDENT | PFM_OFFSET, PFA_LEFT, -63360, 31680, 0},
  };
  for (const Case& c : cases) {
    const ParaFormat out = ParaFormatFromIndents(c.given);
    EXPECT_EQ(out.dwMask, c.mask) << c.given.left << " " << c.given.firstLine;
    // Fields are compared only where the mask claims them; the zeros in the other columns of the
    // table are filler.
    if (c.mask & PFM_ALIGNMENT) {
      EXPECT_EQ(out.wAlignment, c.alignment);
    }
    if (c.mask & PFM_STARTINDENT) {
      EXPECT_EQ(out.dxStartIndent, c.start);
    }
    if (c.mask & PFM_OFFSET) {
      EXPECT_EQ(out.dxOffset, c.offset);
    }
    if (c.mask & PFM_RIGHTINDENT) {
      EXPECT_EQ(out.dxRightIndent, c.right);
    }
  }
}

TEST(RemarksFormat, TabStopsStaySortedOnceEachAndAtMostThirtyTwo) {
  TabStopList tabs;
  EXPECT_EQ(tabs.Set(1440), TabStopList::SetResult::kAdded);
  EXPECT_EQ(tabs.Set(1440), TabStopList::SetResult::kAlreadySet);  // one inch twice: one stop
  EXPECT_EQ(tabs.Set(720), TabStopList::SetResult::kAdded);
  EXPECT_EQ(tabs.Stops(), (std::vector<int>{720, 1440}));
  // Two stops are already set, so counting from 3 adds exactly the number still free. With a
  // maximum of 32 that is 30 more, from 4320 to 46080 twips.
  for (int i = 3; i <= kMaxTabStops; ++i) EXPECT_EQ(tabs.Set(i * 1440), TabStopList::SetResult::kAdded);
  ASSERT_EQ(tabs.Count(), kMaxTabStops);
  EXPECT_EQ(tabs.Set(100), TabStopList::SetResult::kFull);  // the 33rd
  // A full list still takes a stop it already has, and changes nothing.
  EXPECT_EQ(tabs.Set(1440), TabStopList::SetResult::kAlreadySet);
  EXPECT_EQ(tabs.Count(), kMaxTabStops);
  EXPECT_TRUE(tabs.Clear(720));
  EXPECT_FALSE(tabs.Clear(720));
  // Clearing 720 freed one place, so the stop refused before now fits, and it sorts to the front
  // as the smallest.
  EXPECT_EQ(tabs.Set(100), TabStopList::SetResult::kAdded);
  EXPECT_EQ(tabs.Stops().front(), 100);

  ParaFormat pf;
  tabs.CopyTo(pf);
  EXPECT_TRUE(pf.dwMask & PFM_TABSTOPS);
  EXPECT_EQ(pf.cTabCount, kMaxTabStops);
  EXPECT_EQ(pf.rgxTabs[0], 100);
  // From a format: its stops sorted and once each, and none without the mask.
  ParaFormat in;
  // The mask bit makes the count and the array valid. Without it, as checked further down, the
  // list stays empty even though the count is still 1000.
  in.dwMask = PFM_TABSTOPS;
  in.cTabCount = 4;
  in.rgxTabs[0] = 2880, in.rgxTabs[1] = 720, in.rgxTabs[2] = 2880, in.rgxTabs[3] = 1440;
  EXPECT_EQ(TabStopList(in).Stops(), (std::vector<int>{720, 1440, 2880}));
  in.cTabCount = 1000;  // a count beyond the array reads no further than it
  // Only an upper bound is checked, because the test fills just the first four places of the
  // array.
  EXPECT_LE(TabStopList(in).Count(), kMaxTabStops);
  in.dwMask = 0;
  EXPECT_EQ(TabStopList(in).Count(), 0);
  tabs.ClearAll();
  EXPECT_EQ(tabs.Count(), 0);
}

// The stored size is in tenths of a point, so twips are twice the number: 120 is 12 points, or 240
// twips. Zero, negative and absurdly large sizes fall back to 200 twips, and an empty face name to
// Arial.
TEST(RemarksFormat, DefaultFontFromTheFontSettings) {
  struct Case {
    int size;
    const char* face;
    int height;
    const char* expectedFace;
  };
  const Case cases[] = {{100, "Arial", 200, "Arial"}, {120, "Times New Roman", 240, "Times New Roman"},
                        {0, "Arial", 200, "Arial"},   {-5, "", 200, "Arial"},
                        {99999999, "Arial", 200, "Arial"}};
  for (const Case& c : cases) {
    const RemarksFont f = RemarksFontFromSettings(c.size, c.face);
    EXPECT_EQ(f.heightTwips, c.height) << c.size;
    EXPECT_EQ(f.faceName, c.expectedFace) << c.size;
  }
}

}  // namespace
