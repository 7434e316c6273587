// The installed documentation file as the build compiles it, and the compiler's refusals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "forms/output/CDocTextFile.h"
#include "platform/LanguageQuestions.h"
#include "platform/DosPath.h"
#include "platform/MessageBox.h"
#include "tests/support/DocumentationPlace.h"
#include "tests/support/FixedParagraphTarget.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {
// One flag answers both questions, so output and interface language change together here.
struct Languages : ILanguageQuestions {
  bool french = false;
  bool IsFrenchOutput() const override { return french; }
  bool IsFrenchUI() const override { return french; }
};
// The root of the build tree, or the working directory when the variable is not set. The compiled
// file is looked for in its data folder and the compiler in its bin folder.
std::string BuildDir() { return std::getenv("FINOVAR_BUILD_DIR") ? std::getenv("FINOVAR_BUILD_DIR") : "."; }
}  // namespace

TEST(InstalledFreeform, EveryCommonParagraphExistsInBothLanguages) {
  ScopedDriveMappings drives('I', BuildDir() + "/data");
  DocumentationPlace place("I:\\", "I:\\", "FALSE");
  Languages languages;
  ScopedLanguageQuestions language(&languages);
  MessageBoxRecorder boxes;
  CDocTextFile file("FREEFORM", CDocTextFile::kReportLanguage);
  // Fatal, because every lookup in an unopened file gives null.
  ASSERT_TRUE(file.IsOpen());
  const char* keys[] = {"FF_GEN_DISCLAIMER",      "FF_GEN_SEGFUND_DISCLAIMER", "FF_GEN_EXEMPT_WARNING",
                        "FF_GEN_ACB_DISCLAIMER",  "FF_GEN_NCPI_DISCLAIMER",    "FF_GEN_FVWARNING",
                        "FF_WN_FTR_DISC",         "FF_YB_FTR_DISC",            "FF_WN_LGR_FOOTNOTES"};
  for (const char* key : keys) {
    languages.french = false;
    const char* english = file.GetText(key);
    ASSERT_NE(english, nullptr) << key;
    // Copied at once, because the next lookup replaces the file's current text. Taking the length
    // from GetTextLength leaves out the 0xFF end mark, so back() below sees the last line feed.
    std::string en(english, static_cast<std::size_t>(file.GetTextLength()));
    languages.french = true;
    const char* french = file.GetText(key);
    ASSERT_NE(french, nullptr) << key;
    std::string fr(french, static_cast<std::size_t>(file.GetTextLength()));
    // A floor on the length, so that an empty text or a few stray words do not pass as a
    // paragraph.
    EXPECT_GT(en.size(), 60u) << key;
    EXPECT_GT(fr.size(), 60u) << key;
    EXPECT_NE(en, fr) << key;
    EXPECT_EQ(en.back(), '\n') << key << ": the last line must be printed";
    EXPECT_EQ(fr.back(), '\n') << key;
    // C3 is the lead byte of the accented letters in UTF-8: é is C3 A9 there and the single byte
    // E9 in Windows-1252.
    EXPECT_EQ(fr.find("\xc3"), std::string::npos) << key << ": French is stored in Windows-1252, not UTF-8";
  }
  languages.french = true;
  std::string fr(file.GetText("FF_GEN_DISCLAIMER"), static_cast<std::size_t>(file.GetTextLength()));
  // No split literal is needed here, as the "s" after \xe9 is not a hex digit.
  EXPECT_NE(fr.find("pr\xe9sente"), std::string::npos);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST(InstalledFreeform, DisclaimersPrintABoldHeadingOverPlainText) {
  ScopedDriveMappings drives('I', BuildDir() + "/data");
  DocumentationPlace place("I:\\", "I:\\", "FALSE");
  Languages languages;
  ScopedLanguageQuestions language(&languages);
  MessageBoxRecorder boxes;
  CDocTextFile file("FREEFORM", CDocTextFile::kReportLanguage);
  for (const char* key : {"FF_GEN_DISCLAIMER", "FF_GEN_SEGFUND_DISCLAIMER", "FF_GEN_EXEMPT_WARNING"}) {
    for (bool french : {false, true}) {
      languages.french = french;
      FixedParagraphTarget target;
      // Leaves 630 units after the reserve of 45, or 62 characters of 10 a line, since the sum
      // must stay below 630.
      target.lineWidth = 675;  // the report body
      file.PrintParagraph(target, key, FALSE);
      // A heading and one text line, each with its NL, make four entries. Fatal, because log[0] is
      // read next.
      ASSERT_GE(target.log.size(), 4u) << key;
      // rfind from position 0 tests whether the entry starts with the prefix: centred, font 1.
      EXPECT_EQ(target.log[0].rfind("C f1 ", 0), 0u) << key << " " << french << ": " << target.log[0];
      int text = 0;
      // Every entry after the first must be an NL or plain text in font 3 at the left edge, so a
      // heading that wrapped onto a second line would fail here.
      for (std::size_t i = 1; i < target.log.size(); ++i) {
        if (target.log[i] == "NL") continue;
        EXPECT_EQ(target.log[i].rfind("L0 f3 ", 0), 0u) << key << " " << french << ": " << target.log[i];
        ++text;
      }
      EXPECT_GE(text, 2) << key << " " << french;
    }
  }
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST(InstalledFreeform, TheCompilerRefusesBrokenSourcesAndLeavesTheOutput) {
  TempDir dir;
  struct Case { const char* what; const char* source; const char* message; };
  // Each message is a fragment to be found in the error output. For the file that is not YAML it
  // is empty, which matches any text, so that case rests on the exit status, the source name and
  // the kept output. The repeated key differs only in case.
  const Case cases[] = {
      {"unknown marker", "paragraphs:\n  FF_A:\n    english: \"@bold x\\n\"\n    french: \"y\\n\"\n", "unknown marker"},
      {"missing French", "paragraphs:\n  FF_A:\n    english: \"x\\n\"\n", "missing french"},
      {"key too long", "paragraphs:\n  FF_AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA:\n    english: \"x\\n\"\n    french: \"y\\n\"\n", "1 to 31"},
      {"repeated key", "paragraphs:\n  FF_A:\n    english: \"x\\n\"\n    french: \"y\\n\"\n  ff_a:\n    english: \"x\\n\"\n    french: \"y\\n\"\n", "twice"},
      {"not YAML", "paragraphs: [\n", ""},
  };
  for (const Case& c : cases) {
    dir.Write("src.yaml", c.source);
    // Written anew for each case, so finding "old" afterwards shows that this run left the output
    // alone.
    dir.Write("OUT.CTW", "old");
    // The output comes first, then the source. Errors go to a file so that they can be read back.
    std::string command = BuildDir() + "/bin/finovar_freeform_compiler " + dir.File("OUT.CTW") + " " + dir.File("src.yaml") +
                          " 2> " + dir.File("err.txt");
    // A program that could not be started would also give a non-zero status, so the message is
    // checked as well.
    EXPECT_NE(std::system(command.c_str()), 0) << c.what;
    std::ifstream err(dir.File("err.txt"));
    std::string message((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    EXPECT_NE(message.find("src.yaml:"), std::string::npos) << c.what;
    std::ifstream out(dir.File("OUT.CTW"));
    std::string kept((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "old") << c.what;
  }
}
