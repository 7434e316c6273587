/*
 * Compiles small YAML sources into the program's binary stores and tables, writes the bytes to a
 * temporary directory and opens them with the reader classes the program uses, so that writer and
 * reader are checked against each other. Bad sources take another path: the compile must throw a
 * SourceError whose text begins with the file and line and goes on to the problem. The mortality
 * model is read from its YAML source and its rates are compared with each other and with a hand
 * calculation. FINOVAR_TEST_DATA must be set in the environment, as the prepared sources and the
 * model are found from it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "forms/stores/CLayoutCurrencyField.h"
#include "forms/stores/CLayoutFile.h"
#include "forms/stores/CLayoutKind10Field.h"
#include "forms/stores/CLayoutKind12Field.h"
#include "forms/stores/CLayoutListField.h"
#include "forms/stores/CLayoutLongField.h"
#include "forms/stores/CLayoutNumberField.h"
#include "forms/stores/CLayoutShortField.h"
#include "forms/stores/CLayoutStaticField.h"
#include "forms/stores/CLayoutTableField.h"
#include "forms/stores/CLayoutTextField.h"
#include "forms/stores/CLayoutYesNoField.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/stores/CTableFile.h"
#include "platform/DosPath.h"
#include "platform/MessageBox.h"
#include "tests/support/TempDir.h"
#include "tools/DataSource.h"
#include "tools/LayoutStoreCompiler.h"
#include "tools/MortalityTables.h"
#include "tools/TableCompiler.h"
#include "tools/TextStoreCompiler.h"

namespace {

std::string TestData(const std::string& name) { return std::string(std::getenv("FINOVAR_TEST_DATA")) + "/" + name; }

// Runs a compile and answers the error text ("" when it compiled).
std::string ErrorOf(const std::function<void()>& compile) {
  // Only a SourceError becomes text. Any other exception passes through and fails the test under
  // its own name.
  try {
    compile();
  } catch (const SourceError& e) {
    return e.what();
  }
  // A source that compiles by mistake fails in ExpectErrors, since the empty text does not begin
  // with the path.
  return "";
}

// The line counts from 1. The problem is a fragment of the message, and an empty one matches any
// message, which leaves only the file and line checked.
struct SourceErrorCase {
  const char* source;
  int line;
  const char* problem;
};

// GoogleTest builds a new fixture for each test, so the directory and the recorded boxes start
// afresh every time.
class Compilers : public ::testing::Test {
 protected:
  // The counter is static and keeps rising, so sources written in one test never overwrite each
  // other. The duplicate section check needs this, as it compiles two of them together and looks
  // for the first one's path in the error.
  std::string Source(const std::string& text) {
    static int n = 0;
    std::string name = "source" + std::to_string(++n) + ".yaml";
    dir.Write(name, text);
    return dir.File(name);
  }
  // Each source must fail naming itself, the line and the problem.
  template <std::size_t N>
  void ExpectErrors(const SourceErrorCase (&cases)[N], const std::function<void(const std::string&)>& compile) {
    for (const SourceErrorCase& c : cases) {
      std::string path = Source(c.source);
      std::string error = ErrorOf([&] { compile(path); });
      EXPECT_EQ(error.rfind(path + ":" + std::to_string(c.line) + ": ", 0), 0u) << error;
      EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
  }
  TempDir dir;
  MessageBoxRecorder boxes;
};

TEST_F(Compilers, TextStoreRoundTrip) {
  dir.Write("FINOVAR.WCT", CompileTextStore({TestData("texts/ST_TEST.yaml"), TestData("texts/IDST_TEST_PLAIN.yaml")}));
  CStringTableFile store(dir.File("FINOVAR.WCT").c_str());
  ASSERT_TRUE(store.IsOpen());
  EXPECT_EQ(store.GetEntryCount(), 2);
  // Load answers the index of the section, or a negative number when it fails, so the index is
  // checked before it is used.
  int i = store.Load("ST_TEST", CStringTableFile::kEnglish);
  ASSERT_GE(i, 0);
  CStringTable* t = store.GetTable(i);
  EXPECT_TRUE(t->HasFlag(8 | 2));
  EXPECT_EQ(t->GetCount(), 7);
  EXPECT_STREQ(t->GetString(0), "Hello");
  // The second argument picks a component, counted from 0. Text 1 is a list whose second English
  // component is "Year".
  EXPECT_STREQ(t->GetString(1, 1), "Year");
  // Text 2 is a simple string: it has no components, and asking for one gives a fixed placeholder.
  // Text 6 below is a list of one, which counts 1.
  EXPECT_EQ(t->GetComponentCount(2), 0);
  EXPECT_STREQ(t->GetString(2, 0), "INVALID STRING COMPONENT");
  EXPECT_STREQ(t->GetString(3), "Secret");
  EXPECT_STREQ(t->GetString(4), "");  // a gap is an empty text
  EXPECT_STREQ(t->GetString(5), "Tapwell");
  EXPECT_EQ(t->GetComponentCount(6), 1);
  // Seven texts have the indexes 0 to 6, so 7 is the first one past the end. It too gives a
  // placeholder.
  EXPECT_STREQ(t->GetString(7), "INVALID STRING INDEX");
  // Both copies share their buffer sizes: the switch prints no sizing message.
  ::testing::internal::CaptureStdout();
  // The French copy loads into the same index, and the pointer t taken before the switch is read
  // again below.
  EXPECT_EQ(store.Load("ST_TEST", CStringTableFile::kFrench), i);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_STREQ(t->GetString(0), "Bonjour \xE0 tous");  // Windows-1252
  // The literal is split because a hex escape takes every hex digit that follows: unsplit, the "e"
  // of "Année" would become part of the escape.
  EXPECT_STREQ(t->GetString(1, 0), "Ann\xE9" "e de");
  EXPECT_STREQ(t->GetString(3), "Tr\xE8s secret");
  EXPECT_STREQ(t->GetString(6, 0), "un");
  EXPECT_TRUE(t->HasFlag(16));
  int plain = store.Load("IDST_TEST_PLAIN", 0);
  EXPECT_FALSE(store.GetTable(plain)->HasFlag(2));
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(Compilers, TextSourceErrorsNameFileLineAndProblem) {
  const SourceErrorCase cases[] = {
      {"section: X\nstrings:\n  1: {en: \"a\"}\n", 3, "\"fr\" is missing"},
      {"section: X\nstrings:\n  1: {en: [a, b], fr: [a]}\n", 3, "same number of components"},
      {"section: X\nstrings:\n  300: {same: a}\n", 3, "outside 0 to 254"},
      {"section: X\nstrings:\n  1: {en: \"\xE2\x82\xAC ok\", fr: \"\xE2\x98\x83\"}\n", 3, "Windows-1252 does not have"},
      {"section: X\nstrings:\n  1: {en: [a], fr: [b], scrambled: true}\n", 3, "only simple strings"},
      {"section: X\nstrngs:\n  1: {same: a}\n", 2, "unknown key \"strngs\""},
      {"section: X\nstrings:\n  1: {same: a\n", 4, ""},  // YAML syntax error: its own line
      {"section: ABCDEFGHIJKLMNOPQRSTUVWXYZ012345\nstrings: {}\n", 1, "at most 30"},
      {"section: X\nstrings:\n  1: hello\n", 3, "needs its texts"},
      // 0xC5 ("\xC3\x85" in UTF-8) is the scramble key: stored scrambled it becomes NUL.
      {"section: X\nstrings:\n  1: {en: \"\xC3\x85ke\", fr: \"a\", scrambled: true}\n", 3, "cannot hold the character"},
      {"section: X\nstrings:\n  1: {en: \"a\\0b\", fr: \"a\"}\n", 3, "NUL character"},
  };
  ExpectErrors(cases, [](const std::string& path) { CompileTextStore({path}); });
  // The clash shows only when both files go into one compile. The message must point back to the
  // first file, a.
  std::string a = Source("section: SAME\nstrings: {}\n");
  std::string b = Source("section: SAME\nstrings: {}\n");
  EXPECT_NE(ErrorOf([&] { CompileTextStore({a, b}); }).find("also defined in " + a), std::string::npos);
}

TEST_F(Compilers, LayoutStoreRoundTrip) {
  dir.Write("FINOVAR.WCR", CompileLayoutStore({TestData("layouts/IDD_TEST.yaml"), TestData("layouts/IDI_TEST.yaml"),
                                               TestData("layouts/EMPTY.yaml")}));
  CLayoutFile store(dir.File("FINOVAR.WCR").c_str());
  ASSERT_TRUE(store.IsOpen());
  const CFormLayout* form = store.GetFormLayout(store.Find("IDD_TEST"));
  ASSERT_NE(form, nullptr) << store.GetErrorText().GetString();
  ASSERT_EQ(form->GetFieldCount(), 14);
  // The source lists its fields in order of kind, so field k has kind k + 1. The checks below rely
  // on this to pick a class by position: field 5 is kind 6, the list.
  for (int k = 0; k < 14; ++k) EXPECT_EQ(form->GetField(k)->GetKind(), k + 1);
  auto* text = dynamic_cast<const CLayoutTextField*>(form->GetField(0));
  EXPECT_STREQ(text->GetName(), "CaseName");
  EXPECT_TRUE(text->HasFlag(CLayoutField::kHasName | CLayoutField::kHasPicture));
  EXPECT_EQ(text->GetPictureChar(2), '9');
  EXPECT_EQ(text->GetPictureChar(3), 'X');
  EXPECT_EQ(text->GetLabelIndex(), 3);
  // Texts are numbered 0 to 254, so 255 cannot be the number of a real one.
  EXPECT_EQ(form->GetField(1)->GetLabelIndex(), 255);  // none
  EXPECT_EQ(dynamic_cast<const CLayoutShortField*>(form->GetField(1))->GetDefault(), -5);
  EXPECT_TRUE(form->GetField(1)->HasFlag(CLayoutField::kHasDefault));
  EXPECT_EQ(form->GetField(1)->GetPictureChar(0), '9');
  EXPECT_EQ(dynamic_cast<const CLayoutLongField*>(form->GetField(2))->GetDefault(), 123456);
  // 2500.5 has an exact binary form, so plain equality is enough.
  EXPECT_EQ(dynamic_cast<const CLayoutCurrencyField*>(form->GetField(3))->GetDefault(), 2500.5);
  EXPECT_TRUE(form->GetField(3)->HasFlag(512));
  EXPECT_EQ(dynamic_cast<const CLayoutNumberField*>(form->GetField(4))->GetDecimals(), 2);
  EXPECT_TRUE(form->GetField(4)->HasFlag(256));
  auto* list = dynamic_cast<const CLayoutListField*>(form->GetField(5));
  EXPECT_EQ(list->GetHeightFactor(), 5);
  EXPECT_EQ(list->GetDefault(), 2);
  EXPECT_STREQ(list->GetSectionName(), "LIST_PROVINCE");
  EXPECT_STREQ(dynamic_cast<const CLayoutStaticField*>(form->GetField(6))->GetText(), "A label");
  EXPECT_FALSE(form->GetField(6)->HasLabel());
  auto* table = dynamic_cast<const CLayoutTableField*>(form->GetField(7));
  ASSERT_EQ(table->GetColumnCount(), 2);
  EXPECT_EQ(table->GetHeaderByte(3), 2);
  // A column is a field in its own right: kind 13 is also the kind of form field 12, the yes/no
  // field.
  EXPECT_EQ(table->GetColumn(1)->GetKind(), 13);
  EXPECT_EQ(dynamic_cast<const CLayoutKind10Field*>(form->GetField(9))->GetValue(), 9);
  EXPECT_EQ(form->GetField(9)->GetPictureChar(1), 'A');
  // 48879 is above 32767. Read as a signed 16-bit number it would come back as -16657.
  EXPECT_EQ(dynamic_cast<const CLayoutKind12Field*>(form->GetField(11))->GetValue(), 48879);
  EXPECT_EQ(dynamic_cast<const CLayoutYesNoField*>(form->GetField(12))->GetDefault(), 1);
  EXPECT_TRUE(form->GetField(13)->HasFlag(CLayoutField::kDisabled));

  CReportLayout* report = store.GetReportLayout(store.Find("IDI_TEST"));
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->GetTitleIndex(), 7);
  EXPECT_EQ(report->MapCaption(2), 12);
  EXPECT_STREQ(report->GetBodyParagraphKey(), "FF_TEST_BODY");
  EXPECT_STREQ(report->GetIntroductionKey(), "FF_TEST_INTRO");
  // Flag 32 goes with the body paragraph: LayoutSourceErrors has a report that sets it without
  // giving one, and it is refused.
  EXPECT_TRUE(report->HasFlag(32 | 64));
  EXPECT_FALSE(report->HasFlag(16));
  const CLayoutTable* t = report->GetTable(0);
  EXPECT_TRUE(t->TestFlag(2));
  EXPECT_EQ(t->GetHeadingLines(TRUE), 4);
  EXPECT_EQ(t->GetCaptionLines(FALSE), 1);
  EXPECT_EQ(t->GetHeading(0)->GetColumnReference(), 2);
  EXPECT_EQ(t->GetHeading(1)->GetLastMark(), 2);  // K - 1
  EXPECT_EQ(t->GetHeading(1)->GetSecondPosition(), 3.75f);
  EXPECT_EQ(t->GetColumn(1)->GetPosition(), 3.5f);
  EXPECT_TRUE(t->GetColumn(1)->HasFlag(1 | 16));
  // 11 is the highest case column the compiler takes; 12 is among the refused sources of
  // LayoutSourceErrors.
  EXPECT_EQ(t->GetColumn(2)->GetCaseDataColumn(), 11);
  EXPECT_TRUE(t->GetColumn(2)->HasFlag(64));
  const CLayoutColumnList* chart = report->GetColumnList(0);
  EXPECT_EQ(chart->GetFlags(), 1 | 2);  // axis titles given: flag 1
  EXPECT_EQ(chart->GetChartByte(2), 3);
  EXPECT_EQ(chart->GetAxisTitleIndex(1), 41);
  EXPECT_EQ(chart->GetSeries(1)->group, 2);
  EXPECT_EQ(chart->GetSeries(0)->chart[1], 6);

  // The empty source still has an entry under its name. Asking for its form gives null and raises
  // no message box.
  int empty = store.Find("EMPTY");
  ASSERT_GE(empty, 0);
  EXPECT_EQ(store.GetFormLayout(empty), nullptr);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(Compilers, LayoutSourceErrors) {
  const SourceErrorCase cases[] = {
      {"form: F\nfields:\n  - {kind: table, columns: [{kind: list, section: L}]}\n", 3, "table column must be"},
      {"form: F\nfields:\n  - {kind: bogus}\n", 3, "a field kind"},
      {"form: F\nfields:\n  - {kind: text, decimals: 2}\n", 3, "does not belong"},
      {"form: F\nfields:\n  - {kind: list}\n", 3, "\"section\" is missing"},
      {"report: R\ntables:\n  - {columns: [{caption: 1, right: 1}]}\n", 3, "\"width\" is missing"},
      {"report: R\ntables:\n  - {columns: [{caption: 1, right: 1, width: 1, case_column: 12}]}\n", 3, "outside 0 to 11"},
      {"report: R\nflags: 32\n", 2, "needs \"body_paragraph\""},
      {"form: F\nreport: R\n", 1, "exactly one of"},
      // Flags given as a number must not announce data the source does not give.
      {"form: F\nfields:\n  - {kind: short, flags: 66}\n", 3, "flag 64 needs \"name\""},
      {"form: F\nfields:\n  - {kind: text, flags: 4}\n", 3, "flag 4 needs \"picture\""},
      {"form: F\nfields:\n  - {kind: static, flags: [1]}\n", 3, "flag 1 needs \"text\""},
  };
  ExpectErrors(cases, [](const std::string& path) { CompileLayoutStore({path}); });
}

TEST_F(Compilers, TableRoundTripAndErrors) {
  // The lower-case name comes back in capitals. 65.535 is the highest value a cell takes, and
  // 0.0004 is less than half a thousandth.
  CompiledTable table = CompileTable(Source("table: or10yr\ncolumns: 2\nrows:\n  - [1.0, 2.0]\n  - [65.535, 0.0004]\n"));
  EXPECT_EQ(table.name, "OR10YR");
  dir.Write("OR10YR.FIL", table.bytes);
  {
    // The reader takes a DOS path, so drive T: stands for the temporary directory until the block
    // ends.
    ScopedDriveMappings drives('T', dir.Path());
    CTableFile read(CFileSpec("T:\\", nullptr), "OR10YR", 2);
    EXPECT_EQ(read.GetValue(0, 0), 1.0);
    EXPECT_EQ(read.GetValue(0, 1), 2.0);
    EXPECT_EQ(read.GetValue(1, 0), 65.535);
    EXPECT_EQ(read.GetValue(1, 1), 0.0);  // rounded to thousandths
  }
  EXPECT_NE(ErrorOf([&] { CompileTable(Source("table: T\ncolumns: 2\nrows:\n  - [1]\n")); }).find(":4: a row has 1 values"),
            std::string::npos);
  EXPECT_NE(ErrorOf([&] { CompileTable(Source("table: T\ncolumns: 1\nrows:\n  - [70]\n")); }).find("between 0 and 65.535"),
            std::string::npos);
}

TEST(MortalityModel, DeathRatesFollowTheStatedLaw) {
  // The model is the one in the data directory two levels above the test data, not a copy made for
  // the tests.
  MortalityModel m = ReadMortalityModel(std::string(std::getenv("FINOVAR_TEST_DATA")) + "/../../data/mortality/model.yaml");
  // Male non-smoker at 40, by hand: B c^40 (c - 1) / ln c with B = 0.000035, c = 1.098
  // = 0.000035 x 42.19 x 0.098 / 0.09349 = 0.001548; plus A = 0.0003 gives 0.001848;
  // q = 1 - exp(-0.001848) = 0.001846.
  EXPECT_NEAR(m.DeathRate(1, 0, 40), 0.001846, 0.000005);
  // The arguments are sex (1 for a man), smoker and age. The loop stops at 99 because each step
  // also reads the next age, up to 100.
  for (int age = 20; age < 100; ++age) {
    EXPECT_LT(m.DeathRate(1, 0, age), m.DeathRate(1, 0, age + 1)) << age;
    EXPECT_LT(m.DeathRate(0, 0, age), m.DeathRate(1, 0, age)) << age;  // women live longer
    EXPECT_LT(m.DeathRate(1, 0, age), m.DeathRate(1, 1, age)) << age;  // smokers die sooner
  }
  // Select: 55% of the ultimate rate in year one, the ultimate rate at duration 15.
  EXPECT_NEAR(m.SelectDeathRate(1, 0, 40, 0), 0.55 * m.DeathRate(1, 0, 40), 1e-12);
  // The duration is added to the age at issue: 40 + 15 gives the ultimate rate of age 55, not of
  // 40.
  EXPECT_NEAR(m.SelectDeathRate(1, 0, 40, 15), m.DeathRate(1, 0, 55), 1e-12);
  // Plausible life expectancies: a man of 65 has some 15 to 22 years left.
  EXPECT_GT(m.LifeExpectancy(1, 0, 65), 15.0);
  EXPECT_LT(m.LifeExpectancy(1, 0, 65), 22.0);
  EXPECT_GT(m.LifeExpectancy(0, 0, 65), m.LifeExpectancy(1, 0, 65));
}

}  // namespace
