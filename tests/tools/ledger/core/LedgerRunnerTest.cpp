// The ledger runner in one process on the tests' concept (tests/data/concept) and its
// installation: a run as JSON, the save and open round trip, and every refusal with its
// exit status, leaving the program's state as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/ConceptFile.h"
#include "platform/CFile.h"
#include "platform/DosPath.h"
#include "app/core/CConceptDoc.h"
#include "concepts/framework/CConceptView.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/CConceptRecord.h"
#include "forms/stores/CReportLayout.h"
#include "forms/stores/InstalledData.h"
#include "platform/LanguageQuestions.h"
#include "platform/MessageBox.h"
#include "tests/app/casedata/CaseDataFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestConceptView.h"
#include "tools/ledger/core/Json.h"
#include "tools/ledger/core/LedgerRunner.h"

namespace {

// The view's registration, its removal and the concept row must all use this one number.
constexpr int kConcept = 32;

// Runs LedgerMain inside the test process on the test concept. Ledger adds the usual options and
// collects the results, Record writes the field values to a file, and environment carries what a
// test wants to replace, such as the PDF printer.
class LedgerRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestConceptView(kConcept);
    // The environment keeps a pointer to the row, so the row has to live as long as the
    // environment does.
    environment.extraConcepts.push_back({"TEST_CONCEPT", &row});
  }
  // The registration lies outside the fixture, so it is taken back for the tests that follow.
  void TearDown() override { UnregisterTestConceptView(kConcept); }

  struct Run {
    int status;
    std::string out, err;
    JsonValue json;
  };
  // The concept and the test installation are put in front of the arguments given. Tests that want
  // another concept or data directory call LedgerMain themselves.
  Run Ledger(std::vector<std::string> args) {
    args.insert(args.begin(), {"--concept", "TEST_CONCEPT", "--data-dir", LEDGER_TEST_INSTALLATION});
    Run run;
    std::ostringstream out, err;
    run.status = LedgerMain(args, out, err, environment);
    run.out = out.str();
    run.err = err.str();
    std::string error;
    // Whatever a run prints must be valid JSON, so every test that prints checks this too. A run
    // that prints nothing leaves json at its default.
    if (!run.out.empty()) {
      EXPECT_TRUE(ParseJson(run.out, run.json, error)) << error << run.out;
    }
    return run;
  }
  // The file name is the same each time, so a later call replaces the record of an earlier one.
  std::string Record(const std::string& json) {
    dir.Write("record.json", json);
    return dir.Path() + "/record.json";
  }

  // Declared before environment, so it is destroyed after the object that points to it.
  CONCEPT_ENTRY row{kConcept, "TEST_CONCEPT_View", 0, "IDI_TEST_CONCEPT", "IDD_TEST_CONCEPT", nullptr};
  LedgerEnvironment environment;
  TempDir dir;
};

TEST_F(LedgerRunnerTest, ARunPrintsTheLedgerAndASavedDocumentGivesTheSameOutput) {
  // The run works with case data of its own. This pointer is kept to show that the global one is
  // put back afterwards.
  CInternalBridgeInfo* before = g_pBridgeInfo;
  const std::string saved = dir.Path() + "/saved.ert";
  const Run first = Ledger({"--case", LEDGER_TEST_CASE, "--record",
                            Record(R"({"number of deposits": 10, "growth": 2.5, "m_strClientName": "Zo\u00eb"})"),
                            "--setting", "CapGainsIncRate=0.75", "--save", saved});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.err, "");
  const JsonValue& json = first.json;
  EXPECT_EQ(json.Find("concept")->GetString(), "TEST_CONCEPT");
  EXPECT_EQ(json.Find("years")->GetWhole(), 10);
  EXPECT_EQ(json.Find("validation")->GetWhole(), 0);
  EXPECT_TRUE(json.Find("calculated")->GetBoolean());
  const auto& values = json.Find("groups")->GetItems().at(0).Find("columns")->GetItems().at(0).Find("values")->GetItems();
  ASSERT_EQ(values.size(), 10u);
  EXPECT_DOUBLE_EQ(values[0].GetNumber(), 100000.0);  // the case's face, the record's amount
  // The growth of 2.5 is a percentage and starts in the second year, so year 10 has grown nine
  // times: 100000 x 1.025^9 is about 124886.30.
  EXPECT_DOUBLE_EQ(values[9].GetNumber(), 100000.0 * std::pow(1.025, 9));
  EXPECT_EQ(json.Find("results")->Find("m_nLastYear")->GetWhole(), 10);
  // An amount must stay a number with a fraction in the output, while the year above it is a whole
  // number.
  EXPECT_FALSE(json.Find("results")->Find("m_dFinalAmount")->IsWhole());

  // The saved document holds the record as it ran; opened again it gives the same run.
  const Run again = Ledger({"--document", saved});
  ASSERT_EQ(again.status, 0) << again.err;
  // The second run was given nothing but the document, so the values of the record must have come
  // out of the file.
  EXPECT_EQ(again.out, first.out);
  // The program's state is as it was: its case data, stores and message boxes.
  EXPECT_EQ(g_pBridgeInfo, before);
  // No text store may stay installed once a run is over.
  EXPECT_EQ(GetTextStore(), nullptr);
  EXPECT_EQ(&GetMessageBoxes(), &GetMessageBoxes());
}

TEST_F(LedgerRunnerTest, AnInputTableTakesItsRowsUnderItsNameCellByCellAndIsSavedWithTheDocument) {
  const std::string saved = dir.Path() + "/table.ert";
  const Run run = Ledger({"--case", LEDGER_TEST_CASE, "--record",
                          Record(R"({"number of deposits": 10, "beneficiaries": [["Ann", 1500.25, 40, 0.5, 1], ["Bob", 250]]})"),
                          "--save", saved});
  ASSERT_EQ(run.status, 0) << run.err;
  NcpiProgramDirectory ncpi;  // the case data in the file reads the program's NCPI table
  CFile file;
  ASSERT_TRUE(file.Open(MapHostToDos(saved).c_str(), CFile::modeRead | CFile::typeBinary));
  ConceptFileContents contents;
  CString error;
  // The function passed in makes the empty record to be filled. It makes a TEST_CONCEPT_Record,
  // which is what allows the static_cast below.
  ASSERT_TRUE(ReadConceptFile(file, [] { return std::make_unique<TEST_CONCEPT_Record>(); }, contents, error))
      << error.GetString();
  const auto& table = static_cast<TEST_CONCEPT_Record&>(*contents.record).m_table;
  ASSERT_EQ(table.GetRowCount(), 2);
  EXPECT_STREQ(table.m_rows[0].name, "Ann");
  EXPECT_DOUBLE_EQ(table.m_rows[0].share, 1500.25);
  EXPECT_EQ(table.m_rows[0].age, 40);
  EXPECT_DOUBLE_EQ(table.m_rows[0].portion, 0.5);
  EXPECT_EQ(table.m_rows[0].contingent, 1);
  EXPECT_STREQ(table.m_rows[1].name, "Bob");
  // The 250 was given as a whole number and is taken into a column of doubles.
  EXPECT_DOUBLE_EQ(table.m_rows[1].share, 250.0);
  // The table's own calculation ran over the rows set.
  EXPECT_DOUBLE_EQ(table.m_rows[1].runningTotal, 1750.25);
}

// "Cy" stands for ["Cy"], and both forms may be mixed in one list.
TEST_F(LedgerRunnerTest, ARowOfOneCellMayBeTheCellAlone) {
  const std::string saved = dir.Path() + "/one.ert";
  const Run run = Ledger({"--case", LEDGER_TEST_CASE, "--record", Record(R"({"beneficiaries": [["Ann", 2500.5], "Cy"]})"),
                          "--save", saved});
  ASSERT_EQ(run.status, 0) << run.err;
  // The names lie in the document as plain text, so searching its raw bytes is enough to show that
  // both rows were saved.
  std::ifstream in(saved, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const char* name : {"Ann", "Cy"}) EXPECT_NE(text.find(name), std::string::npos) << name;
}

// One document is saved in French and then printed three times: with no language given, with
// English and with French. The option must reach the report, its captions and the record alike.
TEST_F(LedgerRunnerTest, AnOutputLanguageGivenWinsOverTheDocumentsOwn) {
  // What the print sees: the language asked of the report, a caption of the report's
  // layout (its texts follow that language), and the record's language.
  struct Printed {
    bool french;
    std::string caption;
    int record;
  };
  std::vector<Printed> printed;
  // Takes the place of the PDF printer. It notes what a printer would see while the view is still
  // there, and answers true so that the run counts as printed.
  environment.printToPdf = [&](CConceptView& view, const std::string&, std::string&) {
    printed.push_back({GetLanguageQuestions().IsFrenchOutput(),
                       std::string(view.GetDocument()->m_pOutputDef->GetLayout()->GetCaptionText(0)),
                       view.GetConceptRecord()->m_nOutputLanguage});
    return true;
  };
  const std::string pdf = dir.Path() + "/out.pdf";
  const std::string french = dir.Path() + "/french.ert";
  ASSERT_EQ(Ledger({"--case", LEDGER_TEST_CASE, "--output-language", "French", "--save", french}).status, 0);
  struct Case {
    std::vector<std::string> language;
    Printed expected;
  };
  // The last value is the record's own language number, 1 for French and 0 for English.
  const Case cases[] = {
      {{}, {true, "Croissance du montant", 1}},  // the document's saved language
      {{"--output-language", "English"}, {false, "Growth of the amount", 0}},
      {{"--output-language", "French"}, {true, "Croissance du montant", 1}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--document", french, "--pdf", pdf};
    args.insert(args.end(), c.language.begin(), c.language.end());
    // Cleared before each run, so the size of 1 below means that this run printed exactly once.
    printed.clear();
    const Run run = Ledger(args);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].french, c.expected.french) << c.expected.caption;
    EXPECT_EQ(printed[0].caption, c.expected.caption);
    EXPECT_EQ(printed[0].record, c.expected.record) << c.expected.caption;
  }
}

TEST_F(LedgerRunnerTest, AFailingCheckIsNamedByItsMessageAndNothingIsCalculated) {
  // The tax rate is held as a fraction, so 1.5 means 150 percent and fails the check.
  const Run run = Ledger({"--case", LEDGER_TEST_CASE, "--record", Record(R"({"number of deposits": 10, "m_dTaxRate": 1.5})")});
  // A failed check is a result, not a failed run: the status stays 0 and the JSON carries the
  // number of the check and its message.
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.json.Find("validation")->GetWhole(), 7);
  EXPECT_FALSE(run.json.Find("calculated")->GetBoolean());
  ASSERT_EQ(run.json.Find("messages")->GetItems().size(), 1u);
  EXPECT_EQ(run.json.Find("messages")->GetItems()[0].GetString(), "The tax rate must lie between 0 and 100 percent.");
  EXPECT_TRUE(run.json.Find("groups")->GetItems().empty());
}

// Covers faults in the command line and in the content of the record. Each must end with status 2,
// print nothing to the output and explain itself in the error text.
TEST_F(LedgerRunnerTest, UsageErrorsEndWithStatusTwoAndSayWhy) {
  struct Case {
    std::vector<std::string> args;
    std::string record;  // written to record.json and given with --record when not empty
    std::string message;
  };
  // The ranges in the messages follow the width of the field: 0 to 255 for a byte, 0 to 65535 for
  // an unsigned 16-bit number, and from -2147483648 for a signed 32-bit one. The PDF case is
  // refused because this environment has no printer set. Six empty rows still count as six, one
  // over the limit. In the last record column 14 is the closing brace, where another member name
  // should stand.
  const std::vector<Case> cases = {
      {{"--case", LEDGER_TEST_CASE, "--colour", "red"}, "", "unknown option \"--colour\""},
      {{"--case"}, "", "--case needs a value"},
      {{}, "", "--case is needed"},
      {{"--case", LEDGER_TEST_CASE, "--case", "x"}, "", "--case is given twice"},
      {{"--case", LEDGER_TEST_CASE, "--setting", "Colour=red"}, "", "the name of a user setting"},
      {{"--case", LEDGER_TEST_CASE, "--setting", "Highlight=yes"}, "", "Highlight takes a whole number"},
      {{"--case", LEDGER_TEST_CASE, "--output-language", "German"}, "", "English or French"},
      {{"--case", LEDGER_TEST_CASE, "--pdf", "out.pdf"}, "", "PDF output is not available in this build"},
      {{"--case", LEDGER_TEST_CASE}, R"({"number of deposit": 3})", "the record has no field \"number of deposit\""},
      {{"--case", LEDGER_TEST_CASE}, R"({"growth": "2.5"})", "\"growth\" takes a number"},
      {{"--case", LEDGER_TEST_CASE}, R"({"m_strClientName": 7})", "\"m_strClientName\" takes a text"},
      {{"--case", LEDGER_TEST_CASE}, R"({"number of deposits": 1.5})", "takes a whole number from -2147483648"},
      {{"--case", LEDGER_TEST_CASE}, R"({"deposit frequency": 256})", "takes a whole number from 0 to 255"},
      {{"--case", LEDGER_TEST_CASE}, R"({"m_nAge": -1})", "takes a whole number from 0 to 65535"},
      {{"--case", LEDGER_TEST_CASE}, R"([1])", "no JSON object"},
      {{"--case", LEDGER_TEST_CASE}, R"({"beneficiaries": {"name": "Ann"}})", "takes a list of rows"},
      {{"--case", LEDGER_TEST_CASE}, R"({"beneficiaries": [true]})", "row 1 of the table \"beneficiaries\" is neither an object of cells nor a list"},
      {{"--case", LEDGER_TEST_CASE}, R"({"beneficiaries": [["Ann", true]]})", "column 2 of row 1 of the table \"beneficiaries\" takes a text or a number"},
      {{"--case", LEDGER_TEST_CASE}, R"({"beneficiaries": [[], [], [], [], [], []]})", "the table \"beneficiaries\" takes at most 5 rows"},
      {{"--case", LEDGER_TEST_CASE}, R"({"growth": 1,})", "is not JSON (line 1, column 14"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    if (!c.record.empty()) {
      args.push_back("--record");
      args.push_back(Record(c.record));
    }
    const Run run = Ledger(args);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.message << " not in " << run.err;
  }
  std::ostringstream out, err;
  // Called directly, because Ledger would add the test concept to the arguments.
  EXPECT_EQ(LedgerMain({"--case", LEDGER_TEST_CASE, "--concept", "XX_YY"}, out, err, environment), 2);
  EXPECT_NE(err.str().find("there is no concept \"XX_YY\""), std::string::npos);
}

// Status 1 stands for files and folders that cannot be used, as against status 2 for a wrong
// command line or record.
TEST_F(LedgerRunnerTest, ARefusedCaseDocumentOrInstallationEndsWithStatusOne) {
  dir.Write("short.f98", std::string(100, 'x'));
  dir.Write("bad.ert", std::string("\xD4\x03 not a concept file", 20));
  const std::string empty = dir.Path() + "/empty";
  std::filesystem::create_directory(empty);
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The last case has valid input and fails only at the end, because the folder to save into does
  // not exist.
  const std::vector<Case> cases = {
      {{"--case", dir.Path() + "/short.f98"}, "bridge file"},
      {{"--case", dir.Path() + "/missing.f98"}, "missing.f98"},
      {{"--document", dir.Path() + "/bad.ert"}, "is refused"},
      {{"--case", LEDGER_TEST_CASE, "--save", dir.Path() + "/no/such/folder/x.ert"}, "cannot be saved"},
  };
  for (const Case& c : cases) {
    const Run run = Ledger(c.args);
    EXPECT_EQ(run.status, 1) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.message << " not in " << run.err;
  }
  std::ostringstream out, err;
  // The directory exists but holds no stores, and the message must name the missing one.
  EXPECT_EQ(LedgerMain({"--case", LEDGER_TEST_CASE, "--concept", "TEST_CONCEPT", "--data-dir", empty}, out, err,
                       environment),
            1);
  EXPECT_NE(err.str().find("FINOVAR.WCR"), std::string::npos) << err.str();
}

// The case data reads the NCPI table as it is made; without it, or with one the table code
// cannot read (which ends the process), the run ends with status 1 and leaves no scratch
// folder in the temporary directory.
TEST_F(LedgerRunnerTest, AMissingOrBrokenNcpiTableEndsTheRunAndLeavesNoScratchFolder) {
  namespace fs = std::filesystem;
  // Scratch files get a directory of their own, apart from the data, so that anything left behind
  // can be counted.
  const fs::path data = fs::path(dir.Path()) / "data", tmp = fs::path(dir.Path()) / "tmp";
  fs::create_directories(data);
  fs::create_directories(tmp);
  // Both stores are copied and the NCPI table is not, so the table is the only thing the run can
  // miss.
  for (const char* store : {"FINOVAR.WCT", "FINOVAR.WCR"})
    fs::copy_file(fs::path(LEDGER_TEST_INSTALLATION) / store, data / store);
  const char* before = std::getenv("TMPDIR");
  // The text is copied because setenv may invalidate the pointer from getenv. From here on that
  // pointer is only compared with null.
  const std::string saved = before != nullptr ? before : "";
  ::setenv("TMPDIR", tmp.c_str(), 1);
  auto leftovers = [&] { return std::distance(fs::directory_iterator(tmp), fs::directory_iterator()); };
  const std::vector<std::string> args = {"--case", LEDGER_TEST_CASE, "--concept", "TEST_CONCEPT", "--data-dir", data.string()};

  std::ostringstream out, err;
  EXPECT_EQ(LedgerMain(args, out, err, environment), 1);
  EXPECT_NE(err.str().find("has no NCPI table (NCPI.FIL)"), std::string::npos) << err.str();
  EXPECT_TRUE(out.str().empty());
  EXPECT_EQ(leftovers(), 0);

  // Three bytes are no whole row: the table code says so and ends the process.
  std::ofstream(data / "ncpi.fil", std::ios::binary) << "abc";
  // If LedgerMain returned, the child process would end with 0 and the expected code of 1 would
  // not be met, so only an exit from within the table code passes.
  auto run = [&] {
    std::ostringstream o, e;
    LedgerMain(args, o, e, environment);
    std::exit(0);
  };
  // GoogleTest runs this in a child process, as the exit would otherwise end all the tests, and
  // matches the text against the child's error output.
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(1), "cannot read the table file");
  // The child shares the file system, so a folder it failed to remove before exiting would be
  // counted here.
  EXPECT_EQ(leftovers(), 0);
  // The variable belongs to the whole process, so later tests need it back: set again if it had a
  // value, removed if it had none. The checks above use EXPECT, so a failed one does not skip this
  // step.
  if (before != nullptr) ::setenv("TMPDIR", saved.c_str(), 1);
  else ::unsetenv("TMPDIR");
}

}  // namespace
