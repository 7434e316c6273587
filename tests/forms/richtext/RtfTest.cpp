/*
 * Checks the RTF reader and writer against one shared model, RichText, whose paragraphs hold runs
 * of text with one character format each. Reader tests go from RTF to an expected model, or to a
 * refusal that must leave the target as it was. Writer tests compare exact output, pass it to an
 * independent reader, and read it back to the same model. The small builders at the top keep the
 * expected models short. Text in the model is held as single Windows-1252 bytes, so expected
 * strings use escapes such as \x80 for the euro sign.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "forms/richtext/RichText.h"
#include "forms/richtext/RtfReader.h"
#include "forms/richtext/RtfWriter.h"
#include "tests/support/OutsideRtfReader.h"

namespace {

// Each of the letters b, i and u found in styles switches on its format, in any order; other
// letters are ignored. Sizes are in half points, so 24 means 12 points. Without a colour the run
// is automatic, which is not the same as black.
RichCharFormat Format(std::string face, int halfPoints, std::string_view styles = "",
                      std::optional<RichColour> colour = std::nullopt) {
  RichCharFormat format;
  format.face = std::move(face);
  format.halfPoints = halfPoints;
  format.bold = styles.find('b') != std::string_view::npos;
  format.italic = styles.find('i') != std::string_view::npos;
  format.underline = styles.find('u') != std::string_view::npos;
  format.colour = colour;
  return format;
}

RichText Text(std::vector<RichParagraph> paragraphs) { return RichText{std::move(paragraphs)}; }

RichParagraph Para(std::vector<RichRun> runs) {
  RichParagraph paragraph;
  paragraph.runs = std::move(runs);
  return paragraph;
}

// Takes the format by value and replaces its runs, so one prepared paragraph can serve as the
// pattern for several expected ones.
RichParagraph Para(RichParagraph format, std::vector<RichRun> runs) {
  format.runs = std::move(runs);
  return format;
}

constexpr RichColour kRed{255, 0, 0};

// Every RTF a test writes is also read by the outside reader.
std::string Written(const RichText& text, const std::string& name = "remarks.rtf") {
  // The name is only passed on to the outside reader; the returned text is what WriteRtf produced,
  // unchanged.
  std::string rtf = WriteRtf(text);
  ExpectOutsideRtfReaderReads(rtf, name);
  return rtf;
}

// Looks under the folder given by the environment variable, or under tests/data relative to the
// working directory. Binary mode keeps line ends and bytes above 0x7F as they are on disk. A
// missing file fails the expectation but still returns an empty string, which ReadRtf then refuses
// as not RTF.
std::string TestFile(const std::string& name) {
  const char* root = std::getenv("FINOVAR_TEST_DATA");
  std::ifstream in(std::string(root ? root : "tests/data") + "/richtext/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct ReadCase {
  const char* what;
  std::string rtf;
  RichText expected;
};

TEST(RtfReader, Table) {
  RichParagraph right;
  right.alignment = RichAlignment::Right;
  right.leftIndent = -200;
  right.rightIndent = 100;
  right.firstLineIndent = 50;
  // The input lists 900, 300, 900 and 99999. The reader sorts the stops, drops the repeated one
  // and leaves out the last, since 22 inches are 31680 twips.
  right.tabStops = {300, 900};
  // \par does not reset the paragraph format, so the second paragraph changes only its alignment
  // and keeps the indents and tab stops of the first.
  RichParagraph centred = right;
  centred.alignment = RichAlignment::Center;
  RichParagraph justified;
  justified.alignment = RichAlignment::Justify;
  // Indents out of range are limited, where tab stops out of range are dropped: \li40000 and
  // \fi-40000 end at the bounds.
  RichParagraph held;
  held.leftIndent = kRichMaxIndent;
  held.firstLineIndent = -kRichMaxIndent;
  RichParagraph bullet;
  bullet.bullet = true;

  const std::vector<ReadCase> cases = {
      {"bare text, RTF's default size and no font table", R"({\rtf1 Hello})",
       Text({Para({{Format("", 24), "Hello"}})})},
      {"escapes, \\u with its fallbacks, special characters",
       R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}caf\'e9 \u8364? \uc0\u8212 x\uc2\u937 AB y)"
       R"(\tab z\line \{\}\\\~\emdash\ldblquote q\rdblquote\par})",
       Text({Para({{Format("Arial", 24), "caf\xe9 \x80 \x97xAB y\tz\n{}\\\xa0\x97\x93q\x94"}})})},
      {"character formats end with their group; \\plain resets them; an unknown colour is automatic",
       R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Courier New;}}{\colortbl;\red255\green0\blue0;})"
       R"(\f1\fs30 a{\b\i b\ul c}\cf1 d\cf7 e\plain f\par})",
       Text({Para({{Format("Courier New", 30), "a"},
                   {Format("Courier New", 30, "bi"), "b"},
                   {Format("Courier New", 30, "biu"), "c"},
                   {Format("Courier New", 30, "", kRed), "d"},
                   {Format("Courier New", 30), "e"},
                   {Format("Arial", 24), "f"}})})},
      {"paragraph formats stay until \\pard; tab stops sorted, once, within 22 inches; the last "
       "paragraph needs no \\par",
       R"({\rtf1\pard\qr\li-200\ri100\fi50\tx900\tx300\tx900\tx99999 a\par\qc b\par\pard\qj c\par)"
       R"(\pard\li40000\fi-40000 d})",
       Text({Para(right, {{Format("", 24), "a"}}), Para(centred, {{Format("", 24), "b"}}),
             Para(justified, {{Format("", 24), "c"}}), Para(held, {{Format("", 24), "d"}})})},
      {"pictures, objects, style sheets, information and \\* destinations are passed over, "
       "raw \\bin bytes unread",
       R"({\rtf1{\*\unknown{\b hidden}}{\pict\picw10 0a0b{\*\blipuid 12}}{\object{\*\objdata 01}{\result{\pict 00}}})"
       R"({\stylesheet{\s1 Heading;}}{\info{\title T}}{\*\generator G;}{\pict\bin4 }{\}}shown\par})",
       Text({Para({{Format("", 24), "shown"}})})},
      {"a field keeps its result", R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}} text\par})",
       Text({Para({{Format("", 24), "link text"}})})},
      {"a list paragraph is a bullet until \\pard", R"({\rtf1\pard\ls1{\listtext x}a\par\pard b\par})",
       Text({Para(bullet, {{Format("", 24), "a"}}), Para({{Format("", 24), "b"}})})},
      {"an empty document has no paragraph", R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\pard\plain\f0\fs20 })", Text({})},
      {"one \\par is one empty paragraph", R"({\rtf1 \par})", Text({Para({})})},
      {"an old font table without groups", R"({\rtf1{\fonttbl\f0\fswiss Helvetica;\f1 Courier;}\f1 x\par})",
       Text({Para({{Format("Courier", 24), "x"}})})},
      {"what follows the last brace is not read", std::string("{\\rtf1 a}\r\n\0junk{", 17),
       Text({Para({{Format("", 24), "a"}})})},
      {"groups at the depth bound and a control word at the length bound",
       "{\\rtf1" + std::string(kRtfMaxDepth - 1, '{') + "\\" + std::string(kRtfMaxWordLength, 'a') + " x" +
           std::string(kRtfMaxDepth, '}'),
       Text({Para({{Format("", 24), "x"}})})},
  };
  for (const ReadCase& c : cases) {
    RichText text;
    std::string error;
    // Stops the test at the first case that is refused, because comparing a text that was never
    // read would say nothing.
    ASSERT_TRUE(ReadRtf(c.rtf, text, &error)) << c.what << ": " << error;
    // A mismatch is shown as RTF written from the model that was read, which is easier to compare
    // with the input.
    EXPECT_EQ(text, c.expected) << c.what << "\nread as: " << WriteRtf(text);
  }
}

struct RefusalCase {
  std::string rtf;
  std::string reason;
};

// Repeats whole control words; the fill constructor of std::string can only repeat a single
// character.
std::string Repeated(const std::string& piece, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) out += piece;
  return out;
}

// The limit cases go just past their bound and are otherwise well formed, so that only the limit
// can be the reason. 2147483648 has ten digits and passes the digit count, but is one more than a
// signed 32-bit number holds. The last case also has far more than 1 MiB of text, yet must be
// refused for its size, so the size check has to come first.
TEST(RtfReader, RefusesWhatItCannotReadAndKeepsTheText) {
  const std::vector<RefusalCase> cases = {
      {"", "not RTF"},
      {"Plain text, no RTF", "not RTF"},
      {"{\\rtf1 abc", "1 group(s) still open"},
      {"{\\rtf1 {\\b abc}", "1 group(s) still open"},
      {"{\\rtf1 \\'4g}", "two hexadecimal digits"},
      {"{\\rtf1 \\", "ends after a backslash"},
      {"{\\rtf1" + std::string(kRtfMaxDepth, '{') + std::string(kRtfMaxDepth + 1, '}'), "deeper than 128"},
      {"{\\rtf1\\" + std::string(kRtfMaxWordLength + 1, 'a') + "}", "longer than 32 letters"},
      {"{\\rtf1\\fs12345678901 x}", "more than 10 digits"},
      {"{\\rtf1\\fs2147483648 x}", "does not fit 32 bits"},
      {"{\\rtf1{\\pict\\bin100 x}}", "\\bin announces more bytes"},
      {"{\\rtf1{\\fonttbl" + [] {
         std::string fonts;
         // The <= gives one font more than allowed, numbered 0 to 1024.
         for (int i = 0; i <= kRtfMaxFonts; ++i) fonts += "{\\f" + std::to_string(i) + " A;}";
         return fonts;
       }() + "}}",
       "more than 1024 fonts"},
      {"{\\rtf1{\\colortbl" + Repeated("\\red1;", kRtfMaxColours + 1) + "}}", "more than 1024 colours"},
      {"{\\rtf1{\\fonttbl{\\f0 " + std::string(kRtfMaxFaceLength + 1, 'x') + ";}}}", "longer than 255 bytes"},
      {"{\\rtf1 " + std::string(kRtfMaxTextBytes + 1, 'x') + "}", "more than 1 MiB of text"},
      {"{\\rtf1 " + Repeated("\\par", kRtfMaxParagraphs + 1) + "}", "more than 100000 paragraphs"},
      {"{\\rtf1 " + std::string(kRtfMaxBytes, ' ') + "}", "larger than 16 MiB"},
  };
  const RichText before = Text({Para({{Format("Arial", 20), "kept"}})});
  for (const RefusalCase& c : cases) {
    // Starting from a filled text shows that a refusal keeps the old contents; with an empty one,
    // a reader that cleared its target would go unnoticed.
    RichText text = before;
    std::string error;
    EXPECT_FALSE(ReadRtf(c.rtf, text, &error)) << c.reason;
    EXPECT_NE(error.find(c.reason), std::string::npos) << "wanted \"" << c.reason << "\", got \"" << error << "\"";
    // Every refusal must also say where it happened, even for empty input.
    EXPECT_NE(error.find("(at byte "), std::string::npos) << error;
    EXPECT_EQ(text, before) << c.reason;
  }
}

TEST(RtfWriter, AnEmptyBoxIsAWholeEmptyDocument) {
  std::string rtf = Written(RichText{});
  EXPECT_EQ(rtf,
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\n"
            "{\\colortbl ;}\n\\viewkind4\\pard\\plain\\f0\\fs20\n}");
  // Begins with one paragraph, so the empty result below proves that a successful read replaces
  // the old contents.
  RichText back = Text({Para({})});
  ASSERT_TRUE(ReadRtf(rtf, back));
  EXPECT_TRUE(back.paragraphs.empty());
}

TEST(RtfWriter, WritesEveryFormatAndTheOutsideReaderShowsIt) {
  RichParagraph format;
  format.alignment = RichAlignment::Center;
  format.leftIndent = 720;
  format.firstLineIndent = -360;
  format.tabStops = {1440};
  format.bullet = true;
  RichText text = Text({Para(format, {{Format("Arial", 20, "b"), "Caf\xe9\t"},
                                      {Format("Times New Roman", 24, "iu", kRed), "\x80{x}\\"}})});
  std::string rtf = WriteRtf(text);
  EXPECT_EQ(rtf,
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}"
            "{\\f1\\fnil\\fcharset0 Times New Roman;}{\\f2\\fnil\\fcharset2 Symbol;}}\n"
            "{\\colortbl ;\\red255\\green0\\blue0;}\n\\viewkind4"
            "\\pard\\qc\\li720\\fi-360\\tx1440{\\pntext\\f2\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf2\\pnindent0{\\pntxtb\\'b7}}"
            "\\plain\\f0\\fs20\\b Caf\\'e9\\tab \\plain\\f1\\fs24\\i\\ul\\cf1 \\u8364\\'80\\{x\\}\\\\\\par\n}");
  // Called directly and not through Written, because the HTML it returns is needed for the checks
  // below.
  std::string html = ExpectOutsideRtfReaderReads(rtf);
  for (const char* shown : {"<b>", "Caf&eacute;", "<i>", "<u>", "&euro;{x}\\", "&bull;", "#ff0000", "<center>"})
    EXPECT_NE(html.find(shown), std::string::npos) << shown << " in\n" << html;
}

TEST(RtfWriter, EveryModelReadsBackAsItWasWritten) {
  std::string every;  // every byte that can be text: printable ASCII, tab, line break, all above
  // The counter is an int because a char could never exceed 0xFF and the loop would not end. The
  // range includes bytes to which Windows-1252 assigns no character, such as 0x81, and these must
  // survive as well.
  for (int c = 0x20; c <= 0xFF; ++c) every += static_cast<char>(c);
  every += "\t\n";
  RichParagraph indented;
  indented.alignment = RichAlignment::Justify;
  indented.leftIndent = 1440;
  indented.rightIndent = 2880;
  indented.firstLineIndent = -720;
  // Covers both ends of the range, 0 and the largest allowed position.
  indented.tabStops = {0, 100, kRichMaxIndent};
  RichParagraph bullet;
  bullet.bullet = true;
  bullet.leftIndent = 360;
  bullet.firstLineIndent = -360;
  RichParagraph right;
  right.alignment = RichAlignment::Right;
  // Fills the list to its limit in ascending order; the reader sorts tab stops, so any other order
  // would not compare equal.
  for (int i = 0; i < kRichMaxTabStops; ++i) right.tabStops.push_back(720 * i);

  // Runs "e" and "f" differ only in explicit black against automatic colour, and must come back as
  // two runs. The empty paragraphs, including those at the end, must be neither dropped nor
  // merged. A semicolon ends a name in the font table and braces end a group, so such face names
  // test the writer's escaping.
  const std::vector<RichText> models = {
      Text({Para({{Format("Arial", 20), every}})}),
      Text({Para(indented, {{Format("Arial", 20, "b"), "a"}, {Format("Arial", 20, "i"), "b"},
                            {Format("Arial", 20, "u"), "c"}, {Format("Arial", 20, "biu", RichColour{1, 2, 3}), "d"},
                            {Format("Arial", 20, "", RichColour{0, 0, 0}), "e"}, {Format("Arial", 20), "f"}}),
            Para({}),
            Para(bullet, {{Format("Courier New", 2), "one"}}),
            Para(bullet, {{Format("Symbol", 3276), "\xb7"}}),
            Para(right, {{Format("Times New Roman", 48, "", kRed), "\tright"}}),
            Para({})}),
      // Face names need not be plain: an empty one, and ones with a semicolon or accents.
      Text({Para({{Format("", 20), "x"}, {Format("Caf\xe9; Sans {1}", 20), "y"}, {Format("\\", 20), "z"}})}),
      Text({Para({}), Para({})}),
  };
  int n = 0;
  for (const RichText& model : models) {
    // The running number gives each model its own name, model1.rtf onwards, so a report from the
    // outside reader can be traced to its model.
    std::string rtf = Written(model, "model" + std::to_string(++n) + ".rtf");
    RichText back;
    std::string error;
    ASSERT_TRUE(ReadRtf(rtf, back, &error)) << error << "\n" << rtf;
    EXPECT_EQ(back, model) << rtf << "\nread back as\n" << WriteRtf(back);
  }
}

struct FileCase {
  const char* name;
  RichText expected;
};

// Runs sample files through the reader, then writes each result and reads it again. The second
// pass compares models and not bytes, since the writer keeps only what the model holds and its
// output need not resemble the source file.
TEST(RtfReader, FilesOfCommonWordProcessors) {
  RichParagraph centred;
  centred.alignment = RichAlignment::Center;
  RichParagraph premium;
  premium.leftIndent = 720;
  premium.rightIndent = 360;
  premium.tabStops = {1440, 2880};
  RichParagraph wordPadBullet;
  wordPadBullet.bullet = true;
  wordPadBullet.leftIndent = 360;
  wordPadBullet.firstLineIndent = -360;
  RichParagraph justified;
  justified.alignment = RichAlignment::Justify;
  RichParagraph wordBullet;
  wordBullet.bullet = true;
  wordBullet.leftIndent = 720;
  wordBullet.firstLineIndent = -360;
  RichParagraph textEdit;
  textEdit.tabStops = {566, 1133, 1700};
  // Text coloured black by the file keeps that as an explicit colour; it must not be turned into
  // automatic.
  const RichColour black{0, 0, 0};

  const std::vector<FileCase> cases = {
      {"wordpad.rtf",
       Text({Para(centred, {{Format("Arial", 28, "b"), "Retirement plan"}}),
             Para(premium, {{Format("Arial", 20), "Premium:\t"}, {Format("Arial", 20, "i", kRed), "1 250 $"}}),
             Para(wordPadBullet, {{Format("Arial", 20, "u"), "Caf\xe9 cr\xe8me"}}),
             Para(wordPadBullet, {{Format("Times New Roman", 20), "Second \x80 item"}}),
             Para({})})},
      {"word.rtf",
       Text({Para(justified, {{Format("Arial", 22, "b", RichColour{192, 0, 0}), "Dear client,"},
                              {Format("Arial", 22), " the \x93plan\x94 works."}}),
             Para(wordBullet, {{Format("Arial", 22, "u"), "First point"}}),
             Para({{Format("Arial", 22), "Logo:  end"}})})},
      {"textedit.rtf",
       Text({Para(textEdit, {{Format("Helvetica", 24, "", black), "First line"}}),
             Para(textEdit, {{Format("Helvetica", 24, "", black), "second paragraph with \xe9 and \x80"}}),
             Para(textEdit, {}),
             Para(textEdit, {{Format("Helvetica-Bold", 24, "b", black), "bold"},
                             {Format("Helvetica", 24, "", black), "end"}})})},
  };
  for (const FileCase& c : cases) {
    RichText text;
    std::string error;
    ASSERT_TRUE(ReadRtf(TestFile(c.name), text, &error)) << c.name << ": " << error;
    EXPECT_EQ(text, c.expected) << c.name << " read as\n" << WriteRtf(text);
    // What we write of it reads back the same.
    RichText again;
    // Reads into a separate text so that the first result stays available for comparison.
    ASSERT_TRUE(ReadRtf(Written(text, c.name), again, &error)) << c.name << ": " << error;
    EXPECT_EQ(again, text) << c.name;
  }
}

}  // namespace
