// The sample case of the bundled installation, and the compiler that makes it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/casedata/BridgeFileLoad.h"
#include "app/casedata/CInternalBridgeInfo.h"
#include "forms/stores/AppDirectories.h"
#include "platform/Cp1252.h"
#include "tests/support/TempDir.h"
#include "tests/app/casedata/CaseDataFixture.h"

namespace {

// The environment variable names the build tree that holds data/ and bin/. Without it the paths
// start at the current directory, so a run by hand has to begin in the build tree.
std::string BuildDir() {
  const char* dir = std::getenv("FINOVAR_BUILD_DIR");
  return dir != nullptr ? dir : ".";
}

TEST(SampleCase, TheInstalledBridgeFileLoadsAndBehavesLikeAnIllustration) {
  // The installation's program directory is its data directory, where NCPI.FIL lies.
  ScopedAppDirectories directories;
  AppDirectories::SetProgram(MapHostToDos(BuildDir() + "/data").c_str());
  const std::string file = BuildDir() + "/data/Bridge.f98";
  // A fatal check, so that an unbuilt sample is reported by its path and not as a failed load.
  ASSERT_TRUE(std::filesystem::exists(file)) << file;
  std::unique_ptr<CInternalBridgeInfo> c;
  CString error;
  // Fatal as well, because everything below dereferences c, which starts out empty.
  ASSERT_TRUE(LoadBridgeFileFrom(MapHostToDos(file).c_str(), c, error)) << error.GetString();

  EXPECT_EQ(c->m_nAge, 45);
  EXPECT_EQ(c->m_nGender, 1);
  EXPECT_EQ(c->m_nClass, 0);
  // The unary plus hands the macro a temporary with the value; EXPECT_EQ takes its arguments by
  // reference and would otherwise bind to the member itself.
  EXPECT_EQ(+c->m_nProductType, 0);
  EXPECT_EQ(c->m_nPremiumYears, 55);
  // With age 45 this makes m_nYears 55, the same as the premium years, so the last index in the
  // loop is 54.
  EXPECT_EQ(c->m_nAge + c->m_nYears, 100);  // illustrated to age 100
  EXPECT_EQ(+c->m_nPremiumPeriod, 1);
  EXPECT_EQ(+c->m_nPremiumPattern, 1);
  // 127 is 0x7F, bits 0 to 6 set; the loop below reads the seven columns 0 to 6.
  EXPECT_EQ(+c->m_dwColumnMask, 127u);
  const double face = c->m_dFaceAmount;
  double peakAcb = 0.0, premiums = 0.0, costs = 0.0;
  for (int y = 0; y < c->m_nYears; ++y) {
    const double premium = c->GetScheduleValue(0, y), surrender = c->GetScheduleValue(1, y),
                 fund = c->GetScheduleValue(2, y), death = c->GetScheduleValue(3, y),
                 cost = c->GetScheduleValue(4, y), acb = c->GetScheduleValue(5, y), ncpi = c->GetScheduleValue(6, y);
    EXPECT_GT(premium, cost) << y;
    EXPECT_LE(surrender, fund) << y;
    // Because of this sum, death - fund further down comes back to about the face. Half a cent of
    // tolerance lets amounts rounded to cents pass.
    EXPECT_NEAR(death, face + fund, 0.005) << y;
    // The ACB is the premiums to date less the NCPI to date, never below zero.
    premiums += premium;
    // This year's premium and NCPI both enter the totals before the check, since each row's ACB
    // already counts them. The two-year case in kSource shows the sum: 900 - 50 = 850, then 1800 -
    // 110 = 1690.
    costs += ncpi;
    // The floor applies to the result only. The two totals run on uncut, so a year at zero does
    // not wipe out what earlier years paid in or used up.
    EXPECT_NEAR(acb, std::max(0.0, premiums - costs), 0.005) << y;
    // A positive rate on an amount at risk of at least the face.
    EXPECT_GE(ncpi, 0.0005 * (death - fund)) << y;
    // The first year has no earlier row to compare with; y - 1 would be -1.
    if (y > 0) {
      EXPECT_GT(fund, c->GetScheduleValue(2, y - 1)) << y;
      EXPECT_GT(ncpi, c->GetScheduleValue(6, y - 1)) << y;  // mortality rises with age
    }
    // The peak shows that the ACB was above zero at some time, so that the zero of the last year
    // is a real decline and not a column that was never filled.
    peakAcb = std::max(peakAcb, acb);
  }
  EXPECT_EQ(c->GetScheduleValue(1, 0), 0.0);  // the first year's surrender charge takes it all
  EXPECT_GT(peakAcb, 0.0);
  EXPECT_EQ(c->GetScheduleValue(5, c->m_nYears - 1), 0.0);  // late NCPI exhausts the ACB
}

TEST(SampleCase, FinovarSamplePrintsTheCaseOfAnInstallation) {
  TempDir installation;
  std::filesystem::copy_file(BuildDir() + "/data/Bridge.f98", installation.File("Bridge.f98"));
  // 2 * 32 * 2 is 128 bytes: two whole rows of 32 cells of two bytes.
  installation.Write("NCPI.FIL", std::string(2 * 32 * 2, '\0'));
  const std::string out = installation.File("out");
  // The order of the redirections matters: stdout goes to the file first and stderr then follows
  // it. The other way round, error messages would be missing from out.
  int status = std::system((BuildDir() + "/bin/finovar-sample " + installation.Path() + " >" + out + " 2>&1").c_str());
  const std::string text = installation.Read("out");
  // std::system returns a wait status, not the exit code. WEXITSTATUS means something only when
  // WIFEXITED holds, and a program ended by a signal fails here too.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
  EXPECT_NE(text.find("Client         Daniel Sample, male, age 45, non-smoker"), std::string::npos) << text;
  // The leading newline ties the match to the start of a line. Year 55 is age 45 + 54 = 99.
  EXPECT_NE(text.find("\n  55   99       $3,600"), std::string::npos) << text;  // the last year, age 99
  EXPECT_EQ(text.find("\n  56 "), std::string::npos) << text;

  TempDir empty;
  // The shell truncates out before the run, so the text read below comes from this second run
  // alone.
  status = std::system((BuildDir() + "/bin/finovar-sample " + empty.Path() + " >" + out + " 2>&1").c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
  EXPECT_NE(installation.Read("out").find("could not be found"), std::string::npos);
}

// The sample case as an insurer's program of the FINOVAR 4.1 days would write it
// (tests/data/bridge/FINOVAR4.TRN, DOS line ends, the same values as data/sample/Bridge.yaml).
std::string OldSampleFile() { return std::string(std::getenv("FINOVAR_TEST_DATA")) + "/bridge/FINOVAR4.TRN"; }

// Loads the case twice through LoadBridgeFileFrom, from the binary and from the text file, and
// holds one result against the other. The known differences are pinned first, so any other
// difference fails in the second half.
TEST(SampleCase, TheOldTextFileOfTheSampleCaseReadsIntoTheSameCase) {
  ScopedAppDirectories directories;
  AppDirectories::SetProgram(MapHostToDos(BuildDir() + "/data").c_str());
  std::unique_ptr<CInternalBridgeInfo> binary, text;
  CString error;
  ASSERT_TRUE(LoadBridgeFileFrom(MapHostToDos(BuildDir() + "/data/Bridge.f98").c_str(), binary, error))
      << error.GetString();
  ASSERT_TRUE(LoadBridgeFileFrom(MapHostToDos(OldSampleFile()).c_str(), text, error)) << error.GetString();
  const CInternalBridgeInfo& b = *binary;
  const CInternalBridgeInfo& t = *text;

  // What the old format says differently: names in capitals, one rate band, column 11 the face.
  EXPECT_STREQ(t.m_strProductName, "FLEXIBLE UNIVERSAL LIFE");
  EXPECT_STREQ(t.m_strClientName, "DANIEL SAMPLE");
  EXPECT_STREQ(t.m_strAgentName, "CLAIRE ADVISOR");
  EXPECT_STREQ(t.m_Insureds[0].m_strName, "DANIEL SAMPLE");
  // The exact spelling is pinned above; comparing without case shows that the capitals are the
  // only difference.
  EXPECT_EQ(Cp1252CompareNoCase(t.m_strProductName.GetString(), b.m_strProductName.GetString()), 0);
  EXPECT_EQ(Cp1252CompareNoCase(t.m_strClientName.GetString(), b.m_strClientName.GetString()), 0);
  EXPECT_EQ(Cp1252CompareNoCase(t.m_strAgentName.GetString(), b.m_strAgentName.GetString()), 0);
  EXPECT_EQ(b.m_nBandCount, 2);
  EXPECT_EQ(t.m_nBandCount, 1);
  EXPECT_EQ(+t.m_Bands[0].m_dRate, +b.m_Bands[0].m_dRate);
  EXPECT_EQ(t.m_Bands[0].m_nFromYear, b.m_Bands[0].m_nFromYear);

  // Everything else is the same case.
  EXPECT_EQ(t.m_nFormatCode, b.m_nFormatCode);
  EXPECT_EQ(t.m_nGender, b.m_nGender);
  EXPECT_EQ(t.m_nAge, b.m_nAge);
  EXPECT_EQ(t.m_nClass, b.m_nClass);
  EXPECT_EQ(+t.m_dFaceAmount, +b.m_dFaceAmount);
  EXPECT_EQ(+t.m_dTaxRate, +b.m_dTaxRate);
  EXPECT_EQ(+t.m_dCaseRate, +b.m_dCaseRate);
  EXPECT_EQ(+t.m_dCaseAmount, +b.m_dCaseAmount);
  EXPECT_EQ(+t.m_nProductType, +b.m_nProductType);
  EXPECT_EQ(+t.m_nDBType, +b.m_nDBType);
  EXPECT_EQ(+t.m_nPremiumPeriod, +b.m_nPremiumPeriod);
  EXPECT_EQ(+t.m_nPremiumPattern, +b.m_nPremiumPattern);
  EXPECT_EQ(t.m_bExempt, b.m_bExempt);
  EXPECT_EQ(+t.m_dwConceptMask1, +b.m_dwConceptMask1);
  EXPECT_EQ(+t.m_dwConceptMask2, +b.m_dwConceptMask2);
  EXPECT_EQ(+t.m_dwColumnMask, +b.m_dwColumnMask);
  EXPECT_STREQ(t.m_strWithdrawalLibPath, b.m_strWithdrawalLibPath);
  EXPECT_EQ(t.m_nFirstWithdrawalYear, b.m_nFirstWithdrawalYear);
  EXPECT_EQ(t.m_nLastWithdrawalYear, b.m_nLastWithdrawalYear);
  EXPECT_EQ(+t.m_nPolicyType, +b.m_nPolicyType);
  EXPECT_EQ(t.m_nInsuredCount, b.m_nInsuredCount);
  EXPECT_EQ(t.m_Insureds[0].m_nAge, b.m_Insureds[0].m_nAge);
  EXPECT_EQ(t.m_Insureds[0].m_nClass, b.m_Insureds[0].m_nClass);
  EXPECT_EQ(t.m_Insureds[0].m_nGender, b.m_Insureds[0].m_nGender);
  EXPECT_EQ(+t.m_Insureds[0].m_dFace, +b.m_Insureds[0].m_dFace);
  EXPECT_EQ(+t.m_nEditorMark, +b.m_nEditorMark);
  EXPECT_EQ(t.m_nYears, b.m_nYears);
  EXPECT_EQ(t.m_nPremiumYears, b.m_nPremiumYears);
  // Walks the whole storage and not just the m_nYears rows in use, so that a stray value in an
  // unused row or column is found as well.
  for (int c = 0; c < CBridgeCaseData::kColumns; ++c)
    for (int y = 0; y < CL_VALUES::kYears; ++y) {
      // Column 11 holds the face for y = 0 to 54; from y = 55 on it has to equal the binary's cell
      // like the other columns.
      const double expected = c == 11 && y < b.m_nYears ? +b.m_dFaceAmount : b.GetScheduleValue(c, y);
      // Fatal, since one shifted column would otherwise report a failure for each of its cells.
      ASSERT_EQ(t.GetScheduleValue(c, y), expected) << "column " << c << ", year " << y + 1;
    }
}

TEST(SampleCase, FinovarSampleReadsAnOldTextFileByItsExtension) {
  TempDir installation;
  std::filesystem::copy_file(OldSampleFile(), installation.File("Case.trn"));
  installation.Write("NCPI.FIL", std::string(2 * 32 * 2, '\0'));
  const std::string out = installation.File("out");
  int status = std::system((BuildDir() + "/bin/finovar-sample " + installation.File("Case.trn") + " >" + out + " 2>&1").c_str());
  std::string text = installation.Read("out");
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
  EXPECT_NE(text.find("Case.trn\n\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Client         DANIEL SAMPLE, male, age 45, non-smoker"), std::string::npos) << text;
  EXPECT_NE(text.find("\n  55   99       $3,600"), std::string::npos) << text;

  // A refused file says why, and the binary file of the same folder is not read instead.
  std::filesystem::copy_file(BuildDir() + "/data/Bridge.f98", installation.File("Bridge.f98"));
  // Two lines are too few for a case, so the file is taken as old text by its extension and then
  // refused.
  installation.Write("Bad.TRN", "0\nProduct\n");
  status = std::system((BuildDir() + "/bin/finovar-sample " + installation.File("Bad.TRN") + " >" + out + " 2>&1").c_str());
  text = installation.Read("out");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << text;
  EXPECT_NE(text.find("finovar-sample: The bridge file in the old FINOVAR 4.1 format could not be read"), std::string::npos)
      << text;
}

TEST(SampleCase, AnInstallationWhoseNcpiTableIsNoTableEndsWithStatusOne) {
  const struct {
    const char* what;
    bool directory;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"a directory", true, "", "not a regular file"},
      {"a truncated table", false, std::string(2 * 32 * 2 - 3, '\0'), "125 bytes, not whole rows of 32 two-byte cells"},
  };
  // The truncated table has 128 - 3 = 125 bytes: one whole row of 64 and 61 bytes over.
  for (const auto& c : cases) {
    TempDir installation;
    std::filesystem::copy_file(BuildDir() + "/data/Bridge.f98", installation.File("Bridge.f98"));
    // Both variants put something under the table's own name, so the program finds an entry there
    // and has to reject it for what it is.
    if (c.directory) std::filesystem::create_directory(installation.File("NCPI.FIL"));
    else installation.Write("NCPI.FIL", c.bytes);
    const std::string out = installation.File("out");
    int status = std::system((BuildDir() + "/bin/finovar-sample " + installation.Path() + " >" + out + " 2>&1").c_str());
    const std::string text = installation.Read("out");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << c.what << ": " << text;
    EXPECT_NE(text.find("FINOVAR: cannot read the table file "), std::string::npos) << c.what << ": " << text;
    // The path in the message depends on the temporary folder, so the text is checked in two
    // pieces: its start above, and here the file name with the reason up to the end of the line.
    EXPECT_NE(text.find(std::string("NCPI.FIL (") + c.reason + ")\n"), std::string::npos) << c.what << ": " << text;
  }
}

// A two-year case the compiler accepts; each variant below breaks one line of it.
const char* const kSource = R"(product_name: Term Sample
client_name: Ann Example
agent_name: Bob Agent
format_code: 1
main_insured: { gender: female, age: 60, class: smoker }
face_amount: 50000
tax_rate: 0.4
case_rate: 0.06
case_amount: 0
product_type: T100
death_benefit: level
exempt: true
policy_type: single life
concept_mask_1: 0
concept_mask_2: 0
withdrawal_library: ""
bands:
  - { from_year: 0, rate: 0.04 }
insureds:
  - { name: Ann Example, age: 60, class: smoker, gender: female, face: 50000 }
years: 2
premium_years: 2
columns: [premium, surrender_value, fund_value, death_benefit, insurance_cost, acb, ncpi]
schedule:
  - [1, 60, 900, 0, 0, 50000, 800, 850, 50]
  - [2, 61, 900, 0, 0, 50000, 800, 1690, 60]
)";

// An empty from leaves the source as it is, and an empty expected means that the compiler must
// accept it.
struct Broken {
  const char* what;
  std::string from, to;  // replaced once in the source
  std::string expected;  // the start of the first line on stderr, after "file:"
};

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  auto at = text.find(from);
  if (at == std::string::npos) ADD_FAILURE() << "no " << from;
  else text.replace(at, from.size(), to);
  return text;
}

TEST(BridgeCompiler, NamesTheFileTheLineAndTheProblem) {
  const std::string compiler = BuildDir() + "/bin/finovar_bridge_compiler";
  const std::vector<Broken> cases = {
      {"accepted", "", "", ""},
      {"age out of range", "age: 60, class", "age: 120, class", "5: age: 120 is outside 0..99"},
      {"unknown key", "tax_rate:", "tax_rat:", "7: unknown key \"tax_rat\""},
      {"unknown choice", "death_benefit: level", "death_benefit: flat", "11: death_benefit: \"flat\" is not one of"},
      {"not a number", "face_amount: 50000", "face_amount: lots", "6: face_amount: \"lots\" is not a number"},
      {"wrong year in a row", "[2, 61,", "[3, 61,", "26: schedule: expected year 2"},
      {"short row", "800, 1690, 60]", "800, 1690]", "26: schedule: a row holds"},
      {"rows for the years", "years: 2", "years: 3", "25: schedule: one row per year, 3 rows"},
      {"trailing space", "client_name: Ann Example", "client_name: \"Ann Example \"", "2: client_name: ends in a space"},
      {"a rule of the reader", "name: Ann Example,", "name: Anne Example,", "20: the program would refuse this case (61233)"},
      {"syntax", "- [2, 61,", "- [2, 61,,", "26:"},
      {"missing key", "premium_years: 2\n", "", "1: missing key \"premium_years\""},
  };
  TempDir dir;
  for (const Broken& c : cases) {
    const std::string source = dir.File("case.yaml"), output = dir.File("Bridge.f98"), log = dir.File("log");
    // The accepted case leaves an output file. It is removed before each run so that the existence
    // check at the end speaks of this run; removing a file that is not there is no error.
    std::filesystem::remove(output);
    // The unnamed stream is closed at the end of the statement, so the source is written out
    // before the compiler starts.
    std::ofstream(source) << (c.from.empty() ? std::string(kSource) : Replace(kSource, c.from, c.to));
    int status = std::system((compiler + " " + source + " " + output + " 2>" + log).c_str());
    std::ifstream in(log);
    std::string first;
    std::getline(in, first);
    if (c.expected.empty()) {
      EXPECT_EQ(status, 0) << c.what << ": " << first;
      // The accepted case is judged by its status and the exact size of the output; the content is
      // not read back here.
      EXPECT_EQ(std::filesystem::file_size(output), 10329u) << c.what;
      continue;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << c.what;
    // With position 0, rfind can match at the very start only, which makes this a test for a
    // prefix.
    EXPECT_EQ(first.rfind(source + ":" + c.expected, 0), 0u) << c.what << ": " << first;
    // A refused source must leave no output behind, not even a partial one.
    EXPECT_FALSE(std::filesystem::exists(output)) << c.what;
  }
}

}  // namespace
