// Documentation paragraphs: the file, keys, languages, the line breaker at fixed widths,
// the line codes, keepLast, Push/Pop, and printing on the page composer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "forms/output/CDocTextBuilder.h"
#include "forms/output/CDocTextFile.h"
#include "forms/output/DocumentationLocations.h"
#include "platform/LanguageQuestions.h"
#include "platform/DosPath.h"
#include "platform/MessageBox.h"
#include "tests/concepts/framework/ComposerTestSupport.h"
#include "tests/support/DocumentationPlace.h"
#include "tests/support/FixedParagraphTarget.h"

namespace fs = std::filesystem;

namespace {

using FixedTarget = FixedParagraphTarget;

// Both answers are plain fields read at each call, so a test can switch the language while a
// documentation file is open.
struct Languages : ILanguageQuestions {
  bool frenchOutput = false, frenchUI = false;
  bool IsFrenchOutput() const override { return frenchOutput; }
  bool IsFrenchUI() const override { return frenchUI; }
};

// A line code is two bytes, 0x1B and the raw code number. It has to be built as a std::string
// because code 0 is a NUL byte, which would end a C string.
std::string Esc(int code) { return std::string("\x1b") + static_cast<char>(code); }
// Code 5 carries its argument as the four raw bytes of a float in host order. These may be zero
// too (0.5f has three zero bytes), hence the append by length.
std::string Indent(float inches) {
  std::string s = Esc(5);
  char b[4];
  std::memcpy(b, &inches, 4);
  s.append(b, 4);
  return s;
}

// Member order matters: languages is built before the scoped object that holds its address and
// destroyed after it. Drive D: stands for the temporary folder, so D:\DATA is the data folder a
// test writes to.
class DocTextFileTest : public ::testing::Test {
 protected:
  fs::path dir;
  Languages languages;
  MessageBoxRecorder boxes;
  ScopedDriveMappings drives;
  DocumentationPlace place{"D:\\PROG", "D:\\DATA", "FALSE"};
  ScopedLanguageQuestions language{&languages};

  // The process id keeps test programs running side by side apart. Tests within one process reuse
  // the same folder name, so each relies on TearDown having emptied it.
  void SetUp() override {
    dir = fs::temp_directory_path() / ("finovar_doctext_" + std::to_string(getpid()));
    fs::create_directories(dir / "prog");
    fs::create_directories(dir / "data");
    SetDriveMapping('D', dir.string());
  }
  void TearDown() override { fs::remove_all(dir); }

  // The function must return void for ASSERT_TRUE to compile, and a failed Add leaves only this
  // function: the calling test goes on without the file. The stream is a temporary, closed at the
  // end of its statement, so the bytes are on disk before a CDocTextFile opens them.
  void Write(const fs::path& path, const std::vector<std::pair<std::string, std::pair<std::string, std::string>>>& entries) {
    CDocTextBuilder builder;
    std::string error;
    for (const auto& [key, texts] : entries) ASSERT_TRUE(builder.Add(key, texts.first, texts.second, &error)) << error;
    std::vector<BYTE> bytes = builder.Build();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  }

  // One paragraph "P" in the data directory's FREEFORM.CTW, printed on a fixed target.
  std::vector<std::string> Print(const std::string& text, int lineWidth = 145, BOOL keepLast = FALSE, int* count = nullptr) {
    // The file is rewritten on each call with the same text in both languages, so cases don't
    // affect each other and the language flags don't matter.
    Write(dir / "data" / "FREEFORM.CTW", {{"P", {text, text}}});
    CDocTextFile file("FREEFORM", CDocTextFile::kReportLanguage);
    FixedTarget target;
    target.lineWidth = lineWidth;
    int n = file.PrintParagraph(target, "P", keepLast);
    if (count) *count = n;
    // Log entries read: "L50 f3 x" is x at 50 units from the left in font 3, "C f1 x" is x centred
    // in font 1, "NL" ends a line, "PAGE" is a page break, and "suppress"/"allow" bracket a line
    // that must not be parted from its page.
    return target.log;
  }
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(DocTextFileTest, KeysMatchWithoutCaseInTheSelectedLanguage) {
  // The literal is split after \xe7 because a hex escape takes every hex digit that follows, and
  // the "a" of "ais" is one.
  Write(dir / "data" / "FREEFORM.CTW", {{"FF_GEN_DISCLAIMER", {"English\n", "Fran\xe7" "ais\n"}}, {"FF_B", {"b\n", "b fr\n"}}});
  CDocTextFile report("FREEFORM", CDocTextFile::kReportLanguage);
  CDocTextFile ui("FREEFORM", CDocTextFile::kInterfaceLanguage);
  ASSERT_TRUE(report.IsOpen());
  EXPECT_EQ(report.GetKeyCount(), 2);
  // The returned text carries a 0xFF end mark after its last line, followed by the terminating
  // NUL.
  EXPECT_STREQ(report.GetText("ff_gen_disclaimer"), "English\n\xff");
  // The language is asked at each lookup, not when the file is opened: the same object now gives
  // French.
  languages.frenchOutput = true;
  EXPECT_STREQ(report.GetText("FF_Gen_Disclaimer"), "Fran\xe7" "ais\n\xff");
  EXPECT_STREQ(ui.GetText("FF_B"), "b\n\xff");  // the interface language is still English
  languages.frenchUI = true;
  EXPECT_STREQ(ui.GetText("FF_B"), "b fr\n\xff");
  EXPECT_TRUE(boxes.boxes.empty());

  // A missing key: the message once per lookup, null, and the current text kept.
  EXPECT_EQ(report.GetText("FF_NOPE"), nullptr);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Error!! Invalid Key: FF_NOPE\a\a\a\n");
  EXPECT_EQ(boxes.boxes[0].type, MB_OK);
  // Still the French text of the last successful lookup: "Fran\xe7ais" and its line feed make 9
  // bytes. The 0xFF mark is not counted.
  EXPECT_EQ(report.GetTextLength(), 9);
  FixedTarget target;
  EXPECT_EQ(report.PrintParagraph(target, "FF_NOPE", FALSE), 0);
  EXPECT_TRUE(target.log.empty());
}

TEST_F(DocTextFileTest, TheGenericFlagChoosesTheProgramDirectory) {
  // Both folders hold the same file name and key, so the text alone shows which file was opened.
  Write(dir / "prog" / "FREEFORM.CTW", {{"K", {"program\n", "programme\n"}}});
  Write(dir / "data" / "FREEFORM.CTW", {{"K", {"data\n", "donn\xe9" "es\n"}}});
  struct Case { const char* flag; const char* text; };
  // The flag is compared without case, and an empty flag selects the data directory just as FALSE
  // does.
  const Case cases[] = {{"TRUE", "program\n\xff"}, {"true", "program\n\xff"}, {"FALSE", "data\n\xff"}, {"", "data\n\xff"}};
  for (const Case& c : cases) {
    ScopedGenericDocumentationFlag flag(c.flag);
    CDocTextFile file("FREEFORM", CDocTextFile::kReportLanguage);
    EXPECT_STREQ(file.GetText("K"), c.text) << c.flag;
  }
}

TEST_F(DocTextFileTest, AMissingFileIsReportedOnceAndPrintsNothing) {
  CDocTextFile file("FREEFORM", CDocTextFile::kReportLanguage);
  EXPECT_FALSE(file.IsOpen());
  // The message comes from the constructor, before any lookup. Later lookups on the unopened file
  // return null or 0 silently, unlike a missing key in an open file.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_NE(boxes.boxes[0].text.find("D:\\DATA\\FREEFORM.CTW"), std::string::npos) << boxes.boxes[0].text;
  FixedTarget target;
  EXPECT_EQ(file.PrintParagraph(target, "FF_GEN_DISCLAIMER", FALSE), 0);
  EXPECT_EQ(file.GetText("FF_GEN_DISCLAIMER"), nullptr);
  EXPECT_TRUE(target.log.empty());
  EXPECT_EQ(boxes.boxes.size(), 1u) << "no message per paragraph";
}

TEST_F(DocTextFileTest, LineBreakingAtFixedWidths) {
  // Width 145 leaves 100 units: characters are added while their sum stays below 100, so
  // nine characters of 10 fit on a line.
  struct Case { const char* what; std::string text; int width; Log log; };
  // Traces at 10 units a character: "abc def g" fills the first line, so the break goes back to
  // the blank after "def", and that blank is dropped. Width 45 leaves 0 units and width 10 leaves
  // less than none, yet one character is still taken per line, or the breaker would never advance.
  // The control-byte case prints eleven bytes but measures nine. Text after the last line feed
  // ("cd") is not printed at all, so a paragraph must end with one.
  const std::vector<Case> cases = {
      {"wrap at the last blank", "abc def ghi jkl\n", 145, {"L0 f3 abc def", "NL", "L0 f3 ghi jkl", "NL"}},
      {"long word split without loss", "abcdefghijklmnop\n", 145, {"L0 f3 abcdefghi", "NL", "L0 f3 jklmnop", "NL"}},
      {"line feeds", "ab\ncd\n", 145, {"L0 f3 ab", "NL", "L0 f3 cd", "NL"}},
      {"unterminated last line", "ab\ncd", 145, {"L0 f3 ab", "NL"}},
      {"narrow width takes one character", "abc\n", 45, {"L0 f3 a", "NL", "L0 f3 b", "NL", "L0 f3 c", "NL"}},
      {"width below the reserve", "ab\n", 10, {"L0 f3 a", "NL", "L0 f3 b", "NL"}},
      {"control bytes take no room", "\x01\x02" "abcdefghi\n", 145, {"L0 f3 \x01\x02" "abcdefghi", "NL"}},
      {"a blank at the break", "abcdefghi jk\n", 145, {"L0 f3 abcdefghi", "NL", "L0 f3 jk", "NL"}},
      {"0xFF is a character, not the end", "\xff" "es\nnext\n", 145, {"L0 f3 \xff" "es", "NL", "L0 f3 next", "NL"}},
      {"empty line", "a\n\nb\n", 145, {"L0 f3 a", "NL", "NL", "L0 f3 b", "NL"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Print(c.text, c.width), c.log) << c.what;
}

TEST_F(DocTextFileTest, LineCodesChooseFontsPlacesAndBreaks) {
  std::string text = Esc(0) + "centre\n" + Esc(1) + "body\n" + Esc(2) + "plain\n" + Esc(3) + "Heading\n" + Esc(6) +
                     "emph\n" + Esc(7) + "seven\n" + Esc(8) + "\n" + Esc(9) + "ignored\n" + "after\n";
  int count = 0;
  // Width 500 leaves 455 units, so nothing wraps and each NL stems from a line feed in the text.
  Log log = Print(text, 500, FALSE, &count);
  const Log expected = {"C f3 centre",  "NL", "L0 f2 body", "NL", "L0 f3 plain", "NL", "C f1 Heading", "NL",
                        "L0 f6 emph",   "NL", "L0 f3 seven", "NL", "PAGE", "L0 f3 after", "NL"};
  EXPECT_EQ(log, expected);
  // Seven printed lines, the page code and the code 9 line, which counts although it leaves
  // nothing in the log.
  EXPECT_EQ(count, 9);  // every line counts but labels
}

TEST_F(DocTextFileTest, LinesAreBrokenInTheFontTheBreakerSelects) {
  // Width 145 leaves 100 units. Font 1 measures 20 a character, font 7 measures 5, every
  // other font 10. The breaker selects no font for a heading: "Heading12" (9 characters) is
  // broken in the font in force (3: 90 < 100, one line) and only printed in font 1. After a
  // heading the plain font is in force for breaking as for printing. A body line (code 1 ->
  // font 2) is broken in its own font. Every line is printed in the font it was broken in,
  // whatever font the breaker left selected: printing starts again from the caller's font.
  struct Case { const char* what; int startFont; std::string text; Log log; };
  // In font 7 the 18 characters of the fourth case take 90 units and stay on one line; in font 3
  // they would need 180. In the last case the 13 characters after the heading need 130 units in
  // font 3, so they split into nine and four, though the caller started in font 7. The third case
  // shows that an uncoded line after a body line stays in font 2.
  const std::vector<Case> cases = {
      {"heading measured in the font in force", 3, Esc(3) + "Heading12\nabcdefghi\n",
       {"C f1 Heading12", "NL", "L0 f3 abcdefghi", "NL"}},
      {"heading after a body line keeps the body font for breaking", 3, Esc(1) + "ab\n" + Esc(3) + "Heading12\n",
       {"L0 f2 ab", "NL", "C f1 Heading12", "NL"}},
      {"plain lines before a body line stay in the caller's font", 3, "abcdefghi\n" + Esc(1) + "Body\nafter\n",
       {"L0 f3 abcdefghi", "NL", "L0 f2 Body", "NL", "L0 f2 after", "NL"}},
      {"a small caller's font measures the plain lines it prints", 7, "abcdefghijklmnopqr\n" + Esc(6) + "e\n",
       {"L0 f7 abcdefghijklmnopqr", "NL", "L0 f6 e", "NL"}},
      {"the text after a heading is broken in the plain font", 7, Esc(3) + "Notice\nabcdefghijklm\n",
       {"C f1 Notice", "NL", "L0 f3 abcdefghi", "NL", "L0 f3 jklm", "NL"}},
  };
  for (const Case& c : cases) {
    // Print() is not used here because the font widths and the starting font must be set on the
    // target before printing.
    Write(dir / "data" / "FREEFORM.CTW", {{"P", {c.text, c.text}}});
    CDocTextFile file("FREEFORM", CDocTextFile::kReportLanguage);
    FixedTarget target;
    target.fontWidths[1] = 20;
    target.fontWidths[7] = 5;
    target.font = c.startFont;
    file.PrintParagraph(target, "P", FALSE);
    EXPECT_EQ(target.log, c.log) << c.what;
  }
}

TEST_F(DocTextFileTest, ALabelSharesTheLineOfTheTextAfterIt) {
  std::string text = Indent(0.5f) + "intro\n" + Esc(4) + "Note:\n" + Esc(1) + "body text\n";
  int count = 0;
  Log log = Print(text, 500, FALSE, &count);
  // The label is printed at the left edge with no NL after it, and the next line follows at the
  // indent still in force from "intro" (0.5 in, 50 units).
  const Log expected = {"L50 f3 intro", "NL", "L0 f2 Note:", "L50 f2 body text", "NL"};
  EXPECT_EQ(log, expected);
  // The label and its text count as one line, "intro" as the other.
  EXPECT_EQ(count, 2);
}

TEST_F(DocTextFileTest, AnIndentHoldsUntilAnEmptyLine) {
  // Indent 0.5 in = 50 units: 500 - 45 - 50 = 405 units leave 40 characters.
  std::string text = Indent(0.5f) + "first\n" + "second\n" + "\n" + "third\n";
  const Log expected = {"L50 f3 first", "NL", "L50 f3 second", "NL", "NL", "L0 f3 third", "NL"};
  EXPECT_EQ(Print(text, 500), expected);
  // The indent narrows the line: 145 - 45 - 50 leaves 50 units, four characters.
  const Log narrow = {"L50 f3 abcd", "NL", "L50 f3 efg", "NL"};
  // A fifth character would bring the sum to 50, which is not below the 50 units left.
  EXPECT_EQ(Print(Indent(0.5f) + "abcdefg\n", 145), narrow);
  // The emphasis font (6) is kept by an indent line.
  const Log kept = {"L0 f6 e", "NL", "L20 f6 kept", "NL"};
  EXPECT_EQ(Print(Esc(6) + "e\n" + Indent(0.2f) + "kept\n", 500), kept);
}

TEST_F(DocTextFileTest, KeepLastHoldsTheLastTextLineOnThePage) {
  struct Case { const char* what; std::string text; Log log; };
  // The last line with content has to be found before printing starts, since "suppress" comes
  // before it and "allow" only after its NL. Empty lines behind it are dropped, coded or not. Only
  // when no line has content are the empty lines printed, with the last one bracketed.
  const std::vector<Case> cases = {
      {"trailing empty lines dropped", "one\ntwo\n\n\n", {"L0 f3 one", "NL", "suppress", "L0 f3 two", "NL", "allow"}},
      {"empty coded plain lines are not content", "one\n" + Esc(2) + "\n" + Esc(7) + "\n",
       {"suppress", "L0 f3 one", "NL", "allow"}},
      {"the last line when all is empty", "\n\n", {"NL", "suppress", "NL", "allow"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Print(c.text, 500, TRUE), c.log) << c.what;
}

TEST_F(DocTextFileTest, PushAndPopParkOneText) {
  // The lengths, 5 and 2 bytes, tell which of the two texts is current.
  Write(dir / "data" / "FREEFORM.CTW", {{"A", {"aaaa\n", ""}}, {"B", {"b\n", ""}}});
  CDocTextFile file("FREEFORM", CDocTextFile::kReportLanguage);
  FixedTarget target;
  // Printing makes the paragraph the current text, just as GetText does.
  file.PrintParagraph(target, "A", FALSE);
  EXPECT_EQ(file.GetTextLength(), 5);
  file.PushBuffer();
  file.PushBuffer();  // a second push while one is parked does nothing
  file.GetText("B");
  EXPECT_EQ(file.GetTextLength(), 2);
  file.PopBuffer();
  EXPECT_EQ(file.GetTextLength(), 5);
  file.PopBuffer();  // nothing parked: nothing changes
  EXPECT_EQ(file.GetTextLength(), 5);
}

TEST_F(DocTextFileTest, OffsetsPastTheEndGiveAShortText) {
  // Laid out by hand so that the stated length can disagree with the file: a two-byte count, then
  // one 44-byte entry with the key in its first 32 bytes, the English offset at 32 and the length
  // at 40. Offsets count from the start of the file, so the text begins at 2 + 44 = 46 and the
  // file is 49 bytes long.
  std::vector<BYTE> bytes(2 + 44, 0);
  bytes[0] = 1;
  std::memcpy(&bytes[2], "K", 1);
  bytes[2 + 32] = 46;  // English text at 46 ...
  bytes[2 + 40] = 200;  // ... said to be 200 bytes long; only 3 follow
  bytes.insert(bytes.end(), {'a', 'b', '\n'});
  std::ofstream(dir / "data" / "FREEFORM.CTW", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 49);
  CDocTextFile file("FREEFORM", CDocTextFile::kReportLanguage);
  FixedTarget target;
  // The text is cut at the end of the file, which leaves "ab" and its line feed: one line.
  EXPECT_EQ(file.PrintParagraph(target, "K", FALSE), 1);
  EXPECT_EQ(target.log, (Log{"L0 f3 ab", "NL"}));
}

TEST_F(DocTextFileTest, MarkupBecomesCodedLines) {
  std::string encoded, error;
  ASSERT_TRUE(CDocTextBuilder::EncodeMarkup("@heading Title\n@indent 0.5 Text\nplain é\n@@at\n@page\n", &encoded, &error))
      << error;
  // The source is UTF-8 and the result Windows-1252, so é becomes the single byte E9. A doubled @
  // gives a literal one, and @page becomes a line holding only code 8.
  EXPECT_EQ(encoded, Esc(3) + "Title\n" + Indent(0.5f) + "Text\nplain \xe9\n@at\n" + Esc(8) + "\n");
  EXPECT_FALSE(CDocTextBuilder::EncodeMarkup("@bold x\n", &encoded, &error));
  EXPECT_NE(error.find("@bold"), std::string::npos);
  EXPECT_FALSE(CDocTextBuilder::EncodeMarkup("@indent x y\n", &encoded, &error));
  CDocTextBuilder builder;
  EXPECT_TRUE(builder.Add("FF_A", "", "", &error));
  // Keys that differ only in case are duplicates, because lookup ignores case and could not tell
  // them apart.
  EXPECT_FALSE(builder.Add("ff_a", "", "", &error));
  // The longest key is 31 characters, one less than the 32-byte key field.
  EXPECT_FALSE(builder.Add(std::string(32, 'K'), "", "", &error));
}

class DocTextOnComposerTest : public composer_test::ComposerFixture {};

TEST_F(DocTextOnComposerTest, AParagraphRunsOnAcrossAPageWhoseFooterPrintsAnother) {
  // W: is the fixture's own folder, where the documentation file is written below.
  DocumentationPlace place("W:\\", "W:\\", "FALSE");
  std::string body;
  // Enough lines to run past one page, so that a footer is printed while the paragraph is still in
  // progress.
  for (int i = 0; i < 120; ++i) body += "Line " + std::to_string(i) + " of the long paragraph.\n";
  {
    CDocTextBuilder builder;
    std::string error;
    builder.Add("FF_LONG", body, body, &error);
    builder.Add("FF_FOOT", "Footer notice.\n", "Avis.\n", &error);
    std::vector<BYTE> bytes = builder.Build();
    std::ofstream(dir / "FREEFORM.CTW", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  }
  CDocTextFile doc("FREEFORM", CDocTextFile::kReportLanguage);
  struct FooterView : IIllustrationView {
    CIllustrationWriter* w = nullptr;
    CDocTextFile* doc = nullptr;
    void PrintPageHeader(int) override {}
    void PrintPageFooter(int) override {
      // The footer runs inside the PrintParagraph call for the long paragraph and uses the same
      // CDocTextFile, which has one current text. Without the push and pop, the footer's text
      // would replace the one being printed. Only one text can be parked, so each push needs its
      // pop before the next.
      doc->PushBuffer();
      w->SelectFont(7);
      doc->PrintParagraph("FF_FOOT", FALSE);
      doc->PopBuffer();
    }
  } footerView;
  CIllustrationWriter writer;
  ScopedIllustrationWriter current(&writer);
  footerView.w = &writer;
  footerView.doc = &doc;
  // The view's pointers are set before it is attached, since any later page change may call the
  // footer.
  writer.AttachView(&footerView);
  writer.BeginDocument();
  writer.SetPageLayout(1);
  writer.SetFooterLines(2);
  // No page comes before this one, so there is no footer to print.
  writer.NewPage(CIllustrationWriter::NP_NOFOOTER | CIllustrationWriter::NP_SAMEMETAFILE);
  EXPECT_EQ(doc.PrintParagraph("FF_LONG", FALSE), 120);
  writer.NewPage(CIllustrationWriter::NP_NOHEADER);
  writer.EndDocument();
  std::vector<std::string> printed;
  int footers = 0;
  // Pages are read until a page file is missing. With the footers taken out, the remaining texts
  // must be the 120 lines in order, with none lost or repeated at a page break.
  for (int p = 1; fs::exists(PagePath(p)); ++p)
    for (const auto& t : PlayPage(p).texts) {
      if (t.text == "Footer notice.") ++footers;
      else printed.push_back(t.text);
    }
  // Fatal, because the loop below indexes 120 entries.
  ASSERT_EQ(printed.size(), 120u);
  for (int i = 0; i < 120; ++i) EXPECT_EQ(printed[static_cast<std::size_t>(i)], "Line " + std::to_string(i) + " of the long paragraph.");
  EXPECT_GE(footers, 2);
}
