// The installed data as the build writes it into the build tree's data directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "forms/stores/CLayoutFile.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/stores/CTableFile.h"
#include "platform/DosPath.h"
#include "platform/MessageBox.h"
#include "tests/support/TempDir.h"

namespace {

std::string DataDir() { return std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data"; }

// The conversions of a printf format, in order ("%d" -> 'd', "%0.2lf" -> 'f', "%s" -> 's').
std::string Conversions(const char* format) {
  std::string out;
  for (const char* p = format; *p; ++p) {
    if (*p != '%') continue;
    ++p;
    if (*p == '%') continue;
    while (*p && std::string("-+ #0123456789.lh").find(*p) != std::string::npos) ++p;
    if (!*p) break;
    char c = *p;
    out += (c == 'f' || c == 'g' || c == 'e') ? 'f' : (c == 'i' ? 'd' : c);
  }
  return out;
}

class InstalledTexts : public ::testing::Test {
 protected:
  InstalledTexts() : store((DataDir() + "/FINOVAR.WCT").c_str()) {}
  MessageBoxRecorder boxes;
  CStringTableFile store;
};

TEST_F(InstalledTexts, StartUpSectionsExistInBothLanguages) {
  ASSERT_TRUE(store.IsOpen()) << store.GetErrorText().GetString();
  for (const char* name : {"IDST_APP", "IDST_ERROR", "IDST_OUTPUT", "IDST_WINDOWS_VERSION_TEXT", "IDST_WYESNO"}) {
    int i = store.Load(name, CStringTableFile::kEnglish);
    ASSERT_GE(i, 0) << name;
    std::vector<std::string> english;
    for (int k = 0; k < store.GetTable(i)->GetCount(); ++k) english.push_back(store.GetTable(i)->GetString(k));
    ASSERT_EQ(store.Load(name, CStringTableFile::kFrench), i);
    const CStringTable* t = store.GetTable(i);
    // Every numbered message keeps its printf arguments in French.
    for (int k = 0; k < t->GetCount(); ++k)
      EXPECT_EQ(Conversions(t->GetString(k)), Conversions(english[static_cast<std::size_t>(k)].c_str()))
          << name << " " << k << ": " << english[static_cast<std::size_t>(k)];
  }
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(InstalledTexts, OutputTextsFollowTheOutputLanguageOnly) {
  int output = store.Load("IDST_OUTPUT", 0);
  int error = store.Load("IDST_ERROR", 0);
  store.ReloadLanguage(CStringTableFile::kFrench, 2);
  EXPECT_TRUE(store.GetTable(output)->HasFlag(16));
  EXPECT_TRUE(store.GetTable(error)->HasFlag(8));
  // Months are texts 10 to 21; March is text 12.
  EXPECT_STREQ(store.GetTable(output)->GetString(12), "mars");
}

// Each message of the concepts and the framework with the arguments its callers pass:
// d an int, f a double, s a text.
TEST_F(InstalledTexts, MessagesTakeTheArgumentsTheirCallersPass) {
  struct Case {
    int index;
    const char* conversions;
  } cases[] = {
      {5, ""},   {6, ""},   {7, ""},   {8, ""},   {9, ""},   {10, "dd"}, {11, ""},   {12, "ff"}, {13, "ff"},
      {14, ""},  {15, "ff"}, {16, "dd"}, {17, "dd"}, {19, "dd"}, {20, "ff"}, {21, ""},   {22, "ff"}, {24, "dd"},
      {25, ""},  {27, ""},  {29, ""},   {30, ""},   {31, ""},   {32, ""},   {35, "s"},  {36, "s"},  {37, "s"},
      {38, "s"}, {39, ""},  {40, "s"},  {51, ""},   {52, ""},   {53, "f"},  {54, "ff"}, {55, "ff"},
  };
  int i = store.Load("IDST_ERROR", 0);
  ASSERT_GE(i, 0);
  for (int language : {0, 1}) {
    store.Load("IDST_ERROR", language);
    for (const Case& c : cases) {
      const char* text = store.GetTable(i)->GetString(c.index);
      EXPECT_GT(std::string(text).size(), 5u) << c.index;
      EXPECT_EQ(Conversions(text), c.conversions) << language << " " << c.index << ": " << text;
    }
  }
  int windows = store.Load("IDST_WINDOWS_VERSION_TEXT", 0);
  EXPECT_EQ(Conversions(store.GetTable(windows)->GetString(113)), "d");
  EXPECT_EQ(Conversions(store.GetTable(windows)->GetString(114)), "dd");
  int output = store.Load("IDST_OUTPUT", 0);
  EXPECT_EQ(Conversions(store.GetTable(output)->GetString(26)), "dd");
  EXPECT_EQ(Conversions(store.GetTable(output)->GetString(34)), "sdsssf");
}

TEST_F(InstalledTexts, ThirtyEightConceptNamesAndDescriptions) {
  int i = store.Load("IDST_WINDOWS_VERSION_TEXT", 0);
  ASSERT_GE(i, 0);
  for (int k = 0; k < 76; ++k)
    if (k < 28 || (k > 31 && k < 66) || k > 69) {
      EXPECT_GT(std::string(store.GetTable(i)->GetString(k)).size(), 3u) << k;
    }
}

TEST(InstalledTables, ShapesTheReadersExpect) {
  ScopedDriveMappings drives('I', DataDir());
  CTableFile lifeExp(CFileSpec("I:\\", nullptr), "LIFEEXP", 4);
  CTableFile ncpi(CFileSpec("I:\\", nullptr), "NCPI", 32);
  EXPECT_EQ(ncpi.GetRowCount(), 200);
  EXPECT_GE(lifeExp.GetRowCount(), 100);  // ages 16 and up, row = age - 16
  // A 65-year-old man, non-smoker: some 15 to 22 years (the raw cell is whole years).
  double years = lifeExp.GetValue(65 - 16, 0) * 1000;
  EXPECT_GE(years, 15);
  EXPECT_LE(years, 22);
  EXPECT_LT(lifeExp.GetValue(65 - 16, 1), lifeExp.GetValue(65 - 16, 0));  // smoker
  EXPECT_GT(lifeExp.GetValue(65 - 16, 2), lifeExp.GetValue(65 - 16, 0));  // woman
  // NCPI: row 100 x sex + age, column 16 x smoker + duration; per 100 of amount at risk.
  EXPECT_GT(ncpi.GetValue(100 + 45, 16 + 15), ncpi.GetValue(100 + 45, 15));
  EXPECT_GT(ncpi.GetValue(100 + 45, 15), ncpi.GetValue(45, 15));
  EXPECT_LT(ncpi.GetValue(100 + 45, 0), ncpi.GetValue(100 + 45, 15));
  EXPECT_GT(ncpi.GetValue(100 + 40, 0), 0.05);  // about 0.1 per 100 at 40
  EXPECT_LT(ncpi.GetValue(100 + 40, 0), 0.3);
}

// The build's own compiler: a bad table source leaves every table of the run unwritten.
TEST(InstalledTables, ACompilerErrorWritesNoTable) {
  TempDir dir;
  dir.Write("good.yaml", "table: GOOD\ncolumns: 1\nrows:\n  - [1.0]\n");
  dir.Write("bad.yaml", "table: BAD\ncolumns: 1\nrows:\n  - [1.0, 2.0]\n");
  std::string command = std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/bin/finovar-datac table " + dir.Path() + " " +
                        dir.File("good.yaml") + " " + dir.File("bad.yaml") + " 2> " + dir.File("err.txt");
  EXPECT_NE(std::system(command.c_str()), 0);
  std::ifstream err(dir.File("err.txt"));
  std::string message((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  EXPECT_NE(message.find(dir.File("bad.yaml") + ":4: "), std::string::npos) << message;
  EXPECT_FALSE(std::ifstream(dir.File("GOOD.FIL")).good());
}

TEST(InstalledLayouts, StoreOpens) {
  MessageBoxRecorder boxes;
  CLayoutFile store((DataDir() + "/FINOVAR.WCR").c_str());
  EXPECT_TRUE(store.IsOpen()) << store.GetErrorText().GetString();
}

}  // namespace
