// The text file of FINOVAR 4.1: every refusal with its id and in its order, the reading
// rules that old files rely on, and the load that leaves the case untouched when a file
// is refused.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/casedata/BridgeFileLoad.h"
#include "app/casedata/BridgeMessages.h"
#include "app/casedata/CInternalBridgeInfo.h"
#include "app/casedata/OldBridgeFile.h"
#include "forms/stores/AppDirectories.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "tests/app/casedata/CaseDataFixture.h"

namespace {

// The lines of the base case, by field.
enum Line {
  kHeader, kProduct, kClient, kAgent, kGender, kAge, kSmoker, kFace, kTax, kInterest, kCaseRate,
  kCaseAmount, kYears, kProductCode, kDBCode, kPattern, kPeriod, kPolicy, kExempt, kConceptMask,
  kPath, kBlank, kColumnMask, kYear1, kYear2, kYear3,
};

// A three-year single-life case; each test changes a few of its lines.
std::vector<std::string> BaseLines() {
  return {"0", "Term Product", "Jeanne Client", "Paul Agent", "F", "52", "N", "200000", "40", "5.25", "4.5",
          "1000", "3", "1", "2", "1", "1", "0", "Y", "12345", "C:\\Tapwell\\TAPWELL.DLL", "", "415",
          "1000 0 900 200900 120 880 80", "1000 100 1900 201900 130 1750 90",
          "1000 500 2950 202950 140 2600 100"};
}

struct Edit {
  int line;
  std::string text;  // may hold line ends, to add lines
};

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

std::string Edited(const std::vector<Edit>& edits) {
  std::vector<std::string> lines = BaseLines();
  for (const Edit& e : edits) lines.at(static_cast<std::size_t>(e.line)) = e.text;
  return Join(lines);
}

// The id of the refusal, or 0 when the file is accepted; the detail when refused.
int Read(const std::string& text, CInternalBridgeInfo& into, std::string* detail = nullptr) {
  CMemFile file(std::vector<BYTE>(text.begin(), text.end()));
  try {
    ReadOldBridgeFile(file, into);
  } catch (const CFINOVARException& e) {
    if (detail != nullptr) *detail = e.GetDetail();
    return e.GetMessageId();
  }
  return 0;
}

std::vector<BYTE> Record(CInternalBridgeInfo& info) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  info.Serialize(ar);
  ar.Close();
  return file.Data();
}

const char* const kJoint = "1\nM 55 N John Client\nF 52 Y Jeanne Client";

class OldBridgeFile : public ::testing::Test {
 protected:
  NcpiProgramDirectory program;
};

TEST_F(OldBridgeFile, EveryCheckRefusesWithItsIdInItsOrder) {
  const struct {
    const char* what;
    std::vector<Edit> edits;
    int id;
  } cases[] = {
      {"the base case", {}, 0},
      {"a negative age", {{kAge, "-1"}}, kMsgBadAge},
      // The age takes two characters: its 0 is the smoker, and the smoker's N cannot be
      // the face amount.
      {"age 100", {{kAge, "100"}}, kMsgOldNotReadable},
      {"gender X", {{kGender, "X"}}, kMsgOldGender},
      {"gender in small letters", {{kGender, "f"}}, kMsgOldGender},
      {"smoker S", {{kSmoker, "S"}}, kMsgOldClass},
      {"product code 3", {{kProductCode, "3"}}, kMsgOldProductCode},
      {"product code 32", {{kProductCode, "32"}}, kMsgOldProductCode},
      {"death-benefit code 16", {{kDBCode, "16"}}, kMsgOldDBCode},
      {"policy type 3", {{kPolicy, "3"}}, kMsgOldPolicyType},
      {"T100 increasing", {{kProductCode, "2"}, {kDBCode, "2"}}, kMsgTermNotLevel},
      {"term increasing", {{kProductCode, "16"}, {kDBCode, "8"}}, kMsgTermNotLevel},
      {"T100 level", {{kProductCode, "2"}, {kDBCode, "1"}}, 0},
      {"age before gender", {{kAge, "-1"}, {kGender, "X"}}, kMsgBadAge},
      {"gender before smoker", {{kGender, "X"}, {kSmoker, "S"}}, kMsgOldGender},
      {"smoker before product", {{kSmoker, "S"}, {kProductCode, "3"}}, kMsgOldClass},
      {"product before death benefit", {{kProductCode, "3"}, {kDBCode, "3"}}, kMsgOldProductCode},
      {"death benefit before policy", {{kDBCode, "3"}, {kPolicy, "3"}}, kMsgOldDBCode},
      {"policy before the term rule", {{kProductCode, "2"}, {kDBCode, "2"}, {kPolicy, "3"}}, kMsgOldPolicyType},
      {"joint lives", {{kPolicy, kJoint}}, 0},
      {"a joint age", {{kPolicy, "2\nM -5 N John Client\nF 52 Y Jeanne Client"}}, kMsgOldJointAge},
      {"the second joint age", {{kPolicy, "2\nM 55 N John Client\nF -1 Y Jeanne Client"}}, kMsgOldJointAge},
      {"a joint gender", {{kPolicy, "1\nM 55 N John Client\nW 52 Y Jeanne Client"}}, kMsgOldJointGender},
      {"a joint smoker", {{kPolicy, "1\nM 55 Q John Client\nF 52 Y Jeanne Client"}}, kMsgOldJointClass},
      {"joint age before gender", {{kPolicy, "1\nX -5 N John Client\nF 52 Y Jeanne Client"}}, kMsgOldJointAge},
      {"exempt X", {{kExempt, "X"}}, kMsgOldExempt},
      {"column mask 4096", {{kColumnMask, "4096"}}, kMsgOldColumnMask},
      {"column mask -1", {{kColumnMask, "-1"}}, kMsgOldColumnMask},
      {"column mask 127", {{kColumnMask, "127"}}, kMsgMissingColumns},
      {"no premium column", {{kColumnMask, "414"}}, kMsgMissingColumns},
      {"mask before years", {{kColumnMask, "127"}, {kYears, "0"}}, kMsgMissingColumns},
      {"no years", {{kYears, "0"}}, kMsgBadYears},
      {"101 years", {{kYears, "101"}}, kMsgBadYears},
      {"a number missing at the end", {{kYear3, "1000 500 2950 202950 140 2600"}}, kMsgOldColumns},
      {"a letter among the numbers", {{kYear2, "1000 1OO 1900 201900 130 1750 90"}}, kMsgOldColumns},
      {"a decimal comma", {{kYear1, "1000,50 0 900 200900 120 880 80"}}, kMsgOldColumns},
      {"withdrawals in deposit years",
       {{kColumnMask, "927"},
        {kYear1, "1000 0 900 200900 120 880 80 0"},
        {kYear2, "1000 100 1900 201900 130 1750 90 500"},
        {kYear3, "1000 500 2950 202950 140 2600 100 500"}},
       kMsgWithdrawalsInDeposit},
      {"a withdrawal in the last premium year",
       {{kColumnMask, "927"},
        {kYear1, "1000 0 900 200900 120 880 80 0"},
        {kYear2, "1000 100 1900 201900 130 1750 90 0"},
        {kYear3, "1000 500 2950 202950 140 2600 100 500"}},
       0},
      {"a header that is no number", {{kHeader, "x"}}, kMsgOldNotReadable},
      {"a face amount that is no number", {{kFace, "lots"}}, kMsgOldNotReadable},
      {"a concept mask that is no number", {{kConceptMask, "all"}}, kMsgOldNotReadable},
      {"a concept mask beyond 32 bits", {{kConceptMask, "4294967296"}}, kMsgOldNotReadable},
  };
  for (const auto& c : cases) {
    CInternalBridgeInfo info;
    std::string detail;
    EXPECT_EQ(Read(Edited(c.edits), info, &detail), c.id) << c.what << ": " << detail;
  }

  // A file that ends after the agent's line.
  std::vector<std::string> lines = BaseLines();
  lines.resize(kGender);
  CInternalBridgeInfo info;
  std::string detail;
  EXPECT_EQ(Read(Join(lines), info, &detail), kMsgOldNotReadable);
  EXPECT_EQ(detail, "line 5, gender: the file ends here");
}

TEST_F(OldBridgeFile, TheFieldsAndTheirConversions) {
  CInternalBridgeInfo info;
  ASSERT_EQ(Read(Edited({{kProductCode, "4"}, {kDBCode, "8"}, {kExempt, "N"}, {kSmoker, "Y"}}), info), 0);
  EXPECT_STREQ(info.m_strProductName, "TERM PRODUCT");
  EXPECT_STREQ(info.m_strClientName, "JEANNE CLIENT");
  EXPECT_STREQ(info.m_strAgentName, "PAUL AGENT");
  EXPECT_STREQ(info.m_strWithdrawalLibPath, "C:\\Tapwell\\TAPWELL.DLL");  // as written
  EXPECT_EQ(info.m_nGender, 0);
  EXPECT_EQ(info.m_nAge, 52);
  EXPECT_EQ(info.m_nClass, 1);
  EXPECT_EQ(+info.m_dFaceAmount, 200000.0);
  EXPECT_EQ(+info.m_dTaxRate, 0.4);
  EXPECT_EQ(info.m_nBandCount, 1);
  EXPECT_EQ(+info.m_Bands[0].m_dRate, 0.0525);
  EXPECT_EQ(info.m_Bands[0].m_nFromYear, 0);
  EXPECT_EQ(+info.m_dCaseRate, 0.045);
  EXPECT_EQ(+info.m_dCaseAmount, 1000.0);
  EXPECT_EQ(+info.m_nProductType, 2);
  EXPECT_EQ(+info.m_nDBType, 3);
  EXPECT_EQ(+info.m_nPolicyType, 0);
  EXPECT_EQ(info.m_bExempt, 0);
  EXPECT_EQ(+info.m_dwConceptMask1, 12345u);
  EXPECT_EQ(+info.m_dwColumnMask, 127u);
  EXPECT_EQ(info.m_nYears, 3);
  EXPECT_EQ(info.m_nPremiumYears, 3);
  EXPECT_EQ(+info.m_nPremiumPeriod, 1);
  EXPECT_EQ(+info.m_nPremiumPattern, 1);
  // The main insured is insured 0.
  EXPECT_EQ(info.m_nInsuredCount, 1);
  EXPECT_EQ(info.m_Insureds[0].m_nAge, 52);
  EXPECT_EQ(info.m_Insureds[0].m_nGender, 0);
  EXPECT_EQ(info.m_Insureds[0].m_nClass, 1);
  EXPECT_STREQ(info.m_Insureds[0].m_strName, "JEANNE CLIENT");
  EXPECT_EQ(+info.m_Insureds[0].m_dFace, 200000.0);
  EXPECT_EQ(info.GetScheduleValue(3, 1), 201900.0);
  EXPECT_EQ(info.GetScheduleValue(6, 2), 100.0);
  // Column 11 holds the face of every year of the case; the absent columns hold nothing.
  for (int y = 0; y < 3; ++y) {
    EXPECT_EQ(info.GetScheduleValue(11, y), 200000.0) << y;
    for (int col = 7; col <= 10; ++col) EXPECT_EQ(info.GetScheduleValue(col, y), 0.0) << y;
  }
  // The case passes the binary record's checks, so a concept document carries it; only
  // column 11, whose bit the case lacks, does not come back from the record.
  CInternalBridgeInfo back;
  const std::vector<BYTE> record = Record(info);
  CMemFile file(record);
  ASSERT_NO_THROW(ReadBridgeFile(file, back));
  const std::size_t column11 = 729 + 8 * 100 * 11;
  const std::vector<BYTE> again = Record(back);
  EXPECT_EQ(std::vector<BYTE>(again.begin(), again.begin() + column11),
            std::vector<BYTE>(record.begin(), record.begin() + column11));
}

TEST_F(OldBridgeFile, NamesAreUpperCasedCutAndTheEmptyOnesTakeTheirDefaults) {
  const struct {
    std::string client, agent;
    const char* expectedClient;
    const char* expectedAgent;
  } cases[] = {
      {"", "", "CLIENT", "MR. AGENT"},
      {" Jeanne Client", " Paul Agent", "CLIENT", "MR. AGENT"},
      {"\tJeanne", "Paul", "CLIENT", "PAUL"},
      {"jeanne d'Arc", "paul o'neil", "JEANNE D'ARC", "PAUL O'NEIL"},
      {"H\xE9l\xE8ne C\xF4t\xE9", "Fran\xE7ois \x9Ckl\xFF", "H\xC9L\xC8NE C\xD4T\xC9", "FRAN\xC7OIS \x8CKL\x9F"},
      {"Anne Client   ", "Paul Agent \t", "ANNE CLIENT", "PAUL AGENT"},
      // 48 characters, cut to the 35 the case holds; a cut that ends in a blank drops it.
      {"Abcdefghij Abcdefghij Abcdefghij Abcdefghij Abcd", "Abcdefghij Abcdefghij Abcdefghij A Abcdefghij",
       "ABCDEFGHIJ ABCDEFGHIJ ABCDEFGHIJ AB", "ABCDEFGHIJ ABCDEFGHIJ ABCDEFGHIJ A"},
  };
  for (const auto& c : cases) {
    CInternalBridgeInfo info;
    ASSERT_EQ(Read(Edited({{kClient, c.client}, {kAgent, c.agent}}), info), 0) << c.client;
    EXPECT_STREQ(info.m_strClientName, c.expectedClient) << c.client;
    EXPECT_STREQ(info.m_strAgentName, c.expectedAgent) << c.agent;
    EXPECT_STREQ(info.m_Insureds[0].m_strName, c.expectedClient) << c.client;
  }
  // A withdrawal-library path that is empty or begins with a blank is the library beside
  // the program.
  for (const char* path : {"", "  C:\\TAPWELL.DLL"}) {
    CInternalBridgeInfo info;
    ASSERT_EQ(Read(Edited({{kPath, path}}), info), 0) << path;
    EXPECT_STREQ(info.m_strWithdrawalLibPath, "") << path;
  }
}

TEST_F(OldBridgeFile, ALongerLineRunsIntoTheFieldsAfterIt) {
  // A line of exactly its width is whole.
  CInternalBridgeInfo whole;
  ASSERT_EQ(Read(Edited({{kProduct, std::string(28, 'p')}}), whole), 0);
  EXPECT_STREQ(whole.m_strProductName, std::string(28, 'P').c_str());
  EXPECT_STREQ(whole.m_strClientName, "JEANNE CLIENT");

  // Two characters more are the client, and the client's line is the agent.
  std::vector<std::string> shifted = BaseLines();
  shifted[kProduct] = std::string(28, 'p') + "Ab";
  shifted.erase(shifted.begin() + kAgent);
  CInternalBridgeInfo longer;
  ASSERT_EQ(Read(Join(shifted), longer), 0);
  EXPECT_STREQ(longer.m_strProductName, std::string(28, 'P').c_str());
  EXPECT_STREQ(longer.m_strClientName, "AB");
  EXPECT_STREQ(longer.m_strAgentName, "JEANNE CLIENT");
  // With every line kept, the agent's line is where the gender and the age are read.
  CInternalBridgeInfo refused;
  std::string detail;
  EXPECT_EQ(Read(Edited({{kProduct, std::string(28, 'p') + "Ab"}}), refused, &detail), kMsgOldNotReadable);
  EXPECT_EQ(detail, "line 4, age: \"aul\" is not a number");

  // A number takes its width too: the tax rate's sixth character is the interest rate, and
  // the next line is the case rate.
  std::vector<std::string> lines = BaseLines();
  lines[kTax] = "45.125";
  lines.erase(lines.begin() + kInterest);
  CInternalBridgeInfo numbers;
  ASSERT_EQ(Read(Join(lines), numbers), 0);
  EXPECT_EQ(+numbers.m_dTaxRate, 0.4512);
  EXPECT_EQ(+numbers.m_Bands[0].m_dRate, 0.05);
  EXPECT_EQ(+numbers.m_dCaseRate, 0.045);
  EXPECT_EQ(+numbers.m_dCaseAmount, 1000.0);
}

TEST_F(OldBridgeFile, ACaseRateOfZeroTakesTheInterestRate) {
  CInternalBridgeInfo info;
  ASSERT_EQ(Read(Edited({{kCaseRate, "0"}}), info), 0);
  EXPECT_EQ(+info.m_dCaseRate, 0.0525);
}

TEST_F(OldBridgeFile, TheOldColumnMaskMovesItsUpperBitsDown) {
  // 3999: bits 0 to 4 and 7 to 11, so ten numbers a year, into columns 0 to 9.
  std::vector<std::string> lines = BaseLines();
  lines[kColumnMask] = "3999";
  lines[kYear1] = "1000 0 900 200900 120 880 80 0 0 0";
  lines[kYear2] = "1000 100 1900 201900 130 1750 90 0 0 0";
  lines[kYear3] = "1000 500 2950 202950 140 2600 100 700 50 9";
  CInternalBridgeInfo info;
  ASSERT_EQ(Read(Join(lines), info), 0);
  EXPECT_EQ(+info.m_dwColumnMask, 1023u);
  EXPECT_EQ(info.GetScheduleValue(7, 2), 700.0);
  EXPECT_EQ(info.GetScheduleValue(8, 2), 50.0);
  EXPECT_EQ(info.GetScheduleValue(9, 2), 9.0);
  EXPECT_EQ(info.GetScheduleValue(10, 2), 0.0);
  EXPECT_EQ(info.GetScheduleValue(11, 2), 200000.0);
  EXPECT_EQ(info.m_nFirstWithdrawalYear, 3);
  EXPECT_EQ(info.m_nLastWithdrawalYear, 3);
}

TEST_F(OldBridgeFile, TheYearlyNumbersAreTakenInTurnWhateverTheirLines) {
  // A line one number short takes the next line's first; the case still has its 21 numbers.
  CInternalBridgeInfo info;
  ASSERT_EQ(Read(Edited({{kYear1, "1000 0 900 200900 120 880"}, {kYear2, "80 1000 100 1900 201900 130 1750 90"}}),
                 info),
            0);
  EXPECT_EQ(info.GetScheduleValue(6, 0), 80.0);
  EXPECT_EQ(info.GetScheduleValue(0, 1), 1000.0);
  EXPECT_EQ(info.GetScheduleValue(6, 1), 90.0);
  // One short and nothing to make it up: the end of the file is missing a number.
  CInternalBridgeInfo shortOne;
  std::string detail;
  EXPECT_EQ(Read(Edited({{kYear1, "1000 0 900 200900 120 880"}}), shortOne, &detail), kMsgOldColumns);
  EXPECT_EQ(detail, "line 27, year 3, column 6: the file ends here");
}

TEST_F(OldBridgeFile, ThePremiumYearsEndWithTheLastPremium) {
  std::vector<std::string> lines = BaseLines();
  lines.resize(kYear1);
  lines[kYears] = "15";
  for (int y = 0; y < 15; ++y) lines.push_back((y < 10 ? "1000" : "0") + std::string(" 0 900 200900 120 880 80"));
  CInternalBridgeInfo info;
  ASSERT_EQ(Read(Join(lines), info), 0);
  EXPECT_EQ(info.m_nYears, 15);
  EXPECT_EQ(info.m_nPremiumYears, 10);
  EXPECT_EQ(+info.m_nPremiumPeriod, 2);
  EXPECT_EQ(+info.m_nPremiumPattern, 1);

  // No premium at all: no premium years.
  for (int y = 0; y < 15; ++y) lines[kYear1 + y] = "0 0 900 200900 120 880 80";
  CInternalBridgeInfo none;
  ASSERT_EQ(Read(Join(lines), none), 0);
  EXPECT_EQ(none.m_nPremiumYears, 0);
}

TEST_F(OldBridgeFile, JointLivesAreInsuredsZeroAndOne) {
  CInternalBridgeInfo info;
  const std::string longName(60, 'n');
  ASSERT_EQ(Read(Edited({{kPolicy, "2\nM 55 N  John Client  \nF 7 Y " + longName}}), info), 0);
  EXPECT_EQ(+info.m_nPolicyType, 2);
  EXPECT_EQ(info.m_nInsuredCount, 2);
  const BRIDGE_INSURED& first = info.m_Insureds[0];
  const BRIDGE_INSURED& second = info.m_Insureds[1];
  EXPECT_EQ(first.m_nGender, 1);
  EXPECT_EQ(first.m_nAge, 55);
  EXPECT_EQ(first.m_nClass, 0);
  EXPECT_STREQ(first.m_strName, "John Client");
  EXPECT_EQ(+first.m_dFace, 200000.0);
  EXPECT_EQ(second.m_nGender, 0);
  EXPECT_EQ(second.m_nAge, 7);
  EXPECT_EQ(second.m_nClass, 1);
  EXPECT_STREQ(second.m_strName, std::string(35, 'n').c_str());
  EXPECT_EQ(+second.m_dFace, 200000.0);
  // The main insured stays as the file's fields 5 to 7 give it.
  EXPECT_EQ(info.m_nGender, 0);
  EXPECT_EQ(info.m_nAge, 52);
  EXPECT_EQ(info.GetScheduleValue(11, 0), 200000.0);
  // A joint line without a name leaves the name empty and the next line in its place.
  CInternalBridgeInfo nameless;
  ASSERT_EQ(Read(Edited({{kPolicy, "1\nM 55 N\nF 52 Y Jeanne Client"}}), nameless), 0);
  EXPECT_STREQ(nameless.m_Insureds[0].m_strName, "");
  EXPECT_STREQ(nameless.m_Insureds[1].m_strName, "Jeanne Client");
}

TEST_F(OldBridgeFile, YearsBeyondTheColumnsAreRefusedBeforeAnyValueIsRead) {
  // 200 years and the values of three: the count is refused, not the missing values, and
  // nothing is written past the columns' 100 years.
  for (const char* years : {"0", "101", "200", "-3"}) {
    CInternalBridgeInfo info;
    std::string detail;
    EXPECT_EQ(Read(Edited({{kYears, years}}), info, &detail), kMsgBadYears) << years;
    EXPECT_EQ(detail, std::string("line 13, years: ") + years + " (1 to 100)");
  }
  // 100 years is the most the case holds.
  std::vector<std::string> lines = BaseLines();
  lines.resize(kYear1);
  lines[kYears] = "100";
  for (int y = 0; y < 100; ++y) lines.push_back("1000 0 900 200900 120 880 80");
  CInternalBridgeInfo full;
  ASSERT_EQ(Read(Join(lines), full), 0);
  EXPECT_EQ(full.m_nYears, 100);
  EXPECT_EQ(full.GetScheduleValue(11, 99), 200000.0);
}

TEST_F(OldBridgeFile, LinesMayEndInCarriageReturnAndLineFeed) {
  std::string text = Edited({});
  std::string crlf;
  for (char ch : text) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  CInternalBridgeInfo unix, dos;
  ASSERT_EQ(Read(text, unix), 0);
  ASSERT_EQ(Read(crlf, dos), 0);
  EXPECT_EQ(Record(dos), Record(unix));
  EXPECT_STREQ(dos.m_strWithdrawalLibPath, "C:\\Tapwell\\TAPWELL.DLL");
}

// The load from the data directory's FINOVAR4.TRN.
class OldBridgeFileLoad : public OldBridgeFile {
 protected:
  OldBridgeFileLoad() { AppDirectories::SetData(DosOf(data).c_str()); }
  void Put(const std::string& text) const { data.Write("finovar4.trn", text); }  // found in any case

  TempDir data;
  ScopedAppDirectories directories;
  std::unique_ptr<CInternalBridgeInfo> live;
  CString error;
};

TEST_F(OldBridgeFileLoad, ARefusedFileLeavesTheCaseAsItWas) {
  Put(Edited({}));
  ASSERT_TRUE(LoadBridgeFile(kOldTextBridgeFile, live, error)) << error.GetString();
  ASSERT_EQ(g_pBridgeInfo, live.get());
  CInternalBridgeInfo* const object = live.get();
  // What the text file does not carry keeps the values the case had.
  live->m_nFormatCode = 7;
  live->m_nEditorMark = 255;
  live->m_dwConceptMask2 = 0x21;
  live->m_Bands[1].m_dRate = 0.07;
  const std::vector<BYTE> before = Record(*live);

  // Refused in the last step, after every field and value was read.
  Put(Edited({{kProduct, "Other Product"},
              {kColumnMask, "927"},
              {kYear1, "1000 0 900 200900 120 880 80 500"},
              {kYear2, "1000 100 1900 201900 130 1750 90 0"},
              {kYear3, "1000 500 2950 202950 140 2600 100 0"}}));
  EXPECT_FALSE(LoadBridgeFile(kOldTextBridgeFile, live, error));
  EXPECT_STREQ(error, GetBridgeMessageText(kMsgWithdrawalsInDeposit));
  EXPECT_EQ(live.get(), object);
  EXPECT_EQ(Record(*live), before);
  EXPECT_EQ(live->m_nFormatCode, 7);
  EXPECT_EQ(+live->m_nEditorMark, 255u);

  // Refused in the middle.
  Put(Edited({{kProduct, "Other Product"}, {kExempt, "X"}}));
  EXPECT_FALSE(LoadBridgeFile(kOldTextBridgeFile, live, error));
  EXPECT_STREQ(error, GetBridgeMessageText(kMsgOldExempt));
  EXPECT_EQ(Record(*live), before);

  // Accepted: refilled, never replaced, and what the file does not carry is kept.
  Put(Edited({{kProduct, "Other Product"}}));
  ASSERT_TRUE(LoadBridgeFile(kOldTextBridgeFile, live, error)) << error.GetString();
  EXPECT_EQ(live.get(), object);
  EXPECT_STREQ(live->m_strProductName, "OTHER PRODUCT");
  EXPECT_EQ(live->m_nFormatCode, 7);
  EXPECT_EQ(+live->m_nEditorMark, 255u);
  EXPECT_EQ(+live->m_dwConceptMask2, 0x21u);
  EXPECT_EQ(+live->m_Bands[1].m_dRate, 0.07);
}

TEST_F(OldBridgeFileLoad, AFileThatIsMissingOrCannotBeReadIsNamed) {
  const std::string path = std::string(GetBridgeFilePath(kOldTextBridgeFile));
  EXPECT_EQ(path.substr(path.size() - 13), "\\FINOVAR4.TRN");
  EXPECT_FALSE(LoadBridgeFile(kOldTextBridgeFile, live, error));
  EXPECT_EQ(std::string(error), "The file " + path + " could not be found!  ");
  EXPECT_EQ(live, nullptr);

  const std::string unreadable = "The file " + path +
                                 " was found but could not be opened for reading.  Perhaps another process has "
                                 "opened the file?";
  // A folder in the file's place is there but cannot be read.
  std::filesystem::create_directory(data.File("FINOVAR4.TRN"));
  EXPECT_FALSE(LoadBridgeFile(kOldTextBridgeFile, live, error));
  EXPECT_EQ(std::string(error), unreadable);
  std::filesystem::remove(data.File("FINOVAR4.TRN"));

  // A file the user may not read is there too (the superuser reads every file).
  Put(Edited({}));
  ASSERT_EQ(::chmod(data.File("finovar4.trn").c_str(), 0), 0);
  if (::geteuid() != 0) {
    EXPECT_FALSE(LoadBridgeFile(kOldTextBridgeFile, live, error));
    EXPECT_EQ(std::string(error), unreadable);
    CInternalBridgeInfo direct;
    try {
      direct.ReadOldFormat(path.c_str());
      ADD_FAILURE() << "read without access";
    } catch (const CFINOVARException& e) {
      EXPECT_EQ(e.GetMessageId(), kMsgFileNotOpened);
    }
  }
  ::chmod(data.File("finovar4.trn").c_str(), 0644);
  CInternalBridgeInfo direct;
  EXPECT_TRUE(direct.ReadOldFormat(path.c_str()));
  EXPECT_STREQ(direct.m_strClientName, "JEANNE CLIENT");
}

TEST(BridgeFormat, TheExtensionTRNMarksTheOldTextFile) {
  const struct {
    const char* path;
    BridgeFormat format;
  } cases[] = {
      {"C:\\DATA\\FINOVAR4.TRN", kOldTextBridgeFile}, {"/home/a/case.trn", kOldTextBridgeFile},
      {"case.Trn", kOldTextBridgeFile},               {"Z:\\DATA\\BRIDGE.F98", kBinaryBridgeFile},
      {"C:\\OLD.TRN\\BRIDGE", kBinaryBridgeFile},     {"/a.trn/bridge", kBinaryBridgeFile},
      {"TRN", kBinaryBridgeFile},                     {"case.trnx", kBinaryBridgeFile},
  };
  for (const auto& c : cases) EXPECT_EQ(BridgeFormatOfPath(c.path), c.format) << c.path;
}

}  // namespace
