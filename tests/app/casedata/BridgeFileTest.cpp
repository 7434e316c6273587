// The bridge file: layout of the record, every refusal with its message id, and the load
// that leaves the case data untouched when a file is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/casedata/BridgeFileLoad.h"
#include "app/casedata/BridgeMessages.h"
#include "app/casedata/CInternalBridgeInfo.h"
#include "app/casedata/CaseDataLayout.h"
#include "app/casedata/InsurerEdition.h"
#include "forms/stores/AppDirectories.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "tests/app/casedata/CaseDataFixture.h"

namespace {

using Bytes = std::vector<BYTE>;

// Serializes the case into memory and returns the raw record. Together with Read this gives a
// round trip without a disk file, and its result is the starting point that the tests patch byte
// by byte.
Bytes Write(CInternalBridgeInfo& info) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  info.Serialize(ar);
  // The archive is closed before the bytes are taken, because a CArchive may hold output in its
  // buffer until then and the record could come out short.
  ar.Close();
  return file.Data();
}

// Constructing the case data opens the NCPI table, so this works only while a program directory
// that holds one is set. The BridgeFile fixture sees to that.
Bytes DefaultRecord() {
  CInternalBridgeInfo info;
  return Write(info);
}

// The message id of the refusal, or 0 when the record is accepted.
int Read(const Bytes& bytes, CInternalBridgeInfo& into) {
  CMemFile file(bytes);
  try {
    ReadBridgeFile(file, into);
  } catch (const CFINOVARException& e) {
    // Only a refusal becomes a message id. An exception of another type passes through and fails
    // the test instead of looking like a refused record.
    return e.GetMessageId();
  }
  return 0;
}
// For checks that need only the verdict. A new case is built per call, so nothing read from one
// record can influence the next.
int Read(const Bytes& bytes) {
  CInternalBridgeInfo info;
  return Read(bytes, info);
}

// The patch helpers overwrite a field in place and keep the record's length. at() checks only the
// first byte of a field, so callers must pass offsets where the whole field lies inside the
// record.
void PutByte(Bytes& b, std::size_t at, BYTE v) { b.at(at) = v; }
void PutI32(Bytes& b, std::size_t at, std::int32_t v) { std::memcpy(&b.at(at), &v, 4); }
void PutF64(Bytes& b, std::size_t at, double v) { std::memcpy(&b.at(at), &v, 8); }
// The field is cleared first so that no tail of the default text survives a shorter one. In a
// 36-byte field, 35 characters leave one NUL at the end, while 36 characters leave none, which is
// how the tests make an unterminated text.
void PutText(Bytes& b, std::size_t at, std::size_t width, const std::string& text) {
  std::memset(&b.at(at), 0, width);
  std::memcpy(&b.at(at), text.data(), std::min(text.size(), width));  // full width: no NUL
}
// Offset of insured k, counted from 0, at 47 bytes apiece: age at +0, class at +1, gender at +2, a
// 36-byte name at +3 and the face amount, a double, at +39. Insured(4) is 466 + 188 = 654, so the
// fifth name starts at 657.
std::size_t Insured(int k) { return 466 + 47 * static_cast<std::size_t>(k); }
// Offset of column c in year y, both counted from 0. The columns are stored one after another, 100
// doubles to a column, whatever number of years the case uses. Column(7, 0) is 729 + 8 * 700 =
// 6329, the first year's withdrawal.
std::size_t Column(int c, int y) { return 729 + 8 * (100 * static_cast<std::size_t>(c) + static_cast<std::size_t>(y)); }

class BridgeFile : public ::testing::Test {
 protected:
  // Built anew for each test before its body runs, so the NCPI table is in place before the first
  // CInternalBridgeInfo is constructed. It must outlive the construction of the case data in the
  // body.
  NcpiProgramDirectory program;
};

// Sets members by name and reads them back through CaseDataLayout from the bare object address. A
// member added, moved or padded ahead of these shifts their offsets and shows up here as a wrong
// value.
TEST_F(BridgeFile, ObjectLayoutIsWhatTheEngineReads) {
  CInternalBridgeInfo info;
  const auto* object = reinterpret_cast<const unsigned char*>(static_cast<const CObject*>(&info));
  const auto* members = reinterpret_cast<const unsigned char*>(static_cast<const CBridgeCaseData*>(&info));
  // The class-dispatch pointer first, the packed members right behind it.
  EXPECT_EQ(members - object, static_cast<std::ptrdiff_t>(sizeof(void*)));

  info.m_dwColumnMask = 0x7F | 0x80;
  info.m_nBandCount = 2;
  info.m_Bands[1].m_dRate = 0.0725;
  info.m_Bands[1].m_nFromYear = 9;
  info.m_nYears = 42;
  // Column 6 and year index 41 are the last of the required columns and the last year of a 42-year
  // case, so a wrong column stride or year offset would miss the value.
  info.SetScheduleValue(6, 41, 1234.5);
  EXPECT_EQ(CaseDataLayout::ColumnMask(object), 0xFFu);
  EXPECT_EQ(CaseDataLayout::BandCount(object), 2);
  EXPECT_EQ(CaseDataLayout::BandRate(object, 1), 0.0725);
  EXPECT_EQ(CaseDataLayout::BandFromYear(object, 1), 9);
  EXPECT_EQ(CaseDataLayout::Years(object), 42);
  EXPECT_EQ(CaseDataLayout::ColumnValue(object, 6, 41), 1234.5);
  // The last cell of the fixture's table: row 1, column 31 is stored as 1031, low byte 7 and high
  // byte 4, and comes back divided by 1000.
  EXPECT_EQ(info.m_pNcpiTable->GetValue(1, 31), 1.031);
  EXPECT_STREQ(info.GetRuntimeClass()->m_lpszClassName, "CInternalBridgeInfo");
  EXPECT_EQ(info.GetRuntimeClass()->m_wSchema, 4u);
}

// Pins the offsets of the written record with literal numbers, then reads the record and writes it
// again. The literals matter because a layout error shared by the writer and the reader would
// survive the round trip unnoticed.
TEST_F(BridgeFile, DefaultsWriteOneRecordAndReadBackEqual) {
  CInternalBridgeInfo info;
  info.m_nEditorMark = 255;  // never written: the main program's files carry 0
  const Bytes bytes = Write(info);
  // 729 bytes of fields ahead of the columns, then 12 columns of 100 doubles: 729 + 9600 = 10329.
  ASSERT_EQ(bytes.size(), 10329u);
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[1])), "Generic Product");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[37])), "Mr. Prospect");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[159])), "C:\\Program Files\\YourCompany\\YourProduct");
  EXPECT_EQ(bytes[110], 40);
  EXPECT_EQ(bytes[144], 60);
  EXPECT_EQ(bytes[416], 0);  // band 0: from-year first, then the rate
  double rate;
  // Copied out rather than read through a double pointer, since the rate starts at the odd offset
  // 417 and is not aligned for a double.
  std::memcpy(&rate, &bytes[417], 8);
  EXPECT_EQ(rate, 0.06);
  EXPECT_EQ(bytes[701], 0);
  EXPECT_EQ(bytes[702], 0);
  EXPECT_EQ(bytes[725], 127);
  // The concept bits start at 155 with the low byte first, so the fourth byte holds bits 24 to 31.
  // 0x04 is bit 2 of that byte, and 24 + 2 = 26.
  EXPECT_EQ(bytes[155 + 3], 0x04);  // concept 26

  CInternalBridgeInfo back;
  ASSERT_EQ(Read(bytes, back), 0);
  EXPECT_EQ(Write(back), bytes);
  EXPECT_STREQ(back.m_Insureds[0].m_strName, "Mr. Prospect");
  // The unary plus hands over a copy of the value. EXPECT_EQ takes its arguments by reference, and
  // a packed member may not be aligned for one.
  EXPECT_EQ(+back.m_Insureds[0].m_dFace, 100000.0);
  EXPECT_STREQ(back.m_Insureds[3].m_strName, "Name");
  EXPECT_EQ(+back.m_nEditorMark, 0u);
  EXPECT_EQ(+back.m_nPremiumPeriod, 1);
  EXPECT_EQ(+back.m_nPremiumPattern, 1);
}

// One row of the refusal table: a patch applied to a copy of the default record, and the message
// id that reading it must give.
struct Crafted {
  const char* what;
  std::function<void(Bytes&)> patch;
  int expected;  // 0: accepted
};

// The default record is accepted, so a refusal comes from the patched bytes, sometimes combined
// with a default: "term with death benefit 1" sets only the product type. Accepted rows mark the
// edge beside a refused one, such as 35 characters against 36 in a name. Rows with two faults pin
// the order of the checks, which is not purely the order of the offsets: age at 110 is tested
// before gender at 109. Reordering checks in the reader changes which message appears.
TEST_F(BridgeFile, EveryCheckRefusesWithItsMessage) {
  // Declared before the table because one row's lambda captures it by reference and runs later, in
  // the loop. With its NUL it fills a 36-byte name field exactly.
  const std::string name35(35, 'A');
  const std::vector<Crafted> cases = {
      {"age 100", [](Bytes& b) { PutByte(b, 110, 100); }, kMsgBadAge},
      {"gender 2", [](Bytes& b) { PutByte(b, 109, 2); }, kMsgBadGender},
      {"class 2", [](Bytes& b) { PutByte(b, 111, 2); }, kMsgBadClass},
      {"product type 5", [](Bytes& b) { PutI32(b, 146, 5); }, kMsgBadProductType},
      {"product type -1", [](Bytes& b) { PutI32(b, 146, -1); }, kMsgBadProductType},
      {"death benefit 4", [](Bytes& b) { PutI32(b, 150, 4); }, kMsgBadDBType},
      {"T100 with death benefit 2", [](Bytes& b) { PutI32(b, 146, 1); PutI32(b, 150, 2); }, kMsgTermNotLevel},
      {"term with death benefit 1", [](Bytes& b) { PutI32(b, 146, 4); }, kMsgTermNotLevel},
      {"T100 level", [](Bytes& b) { PutI32(b, 146, 1); PutI32(b, 150, 0); }, 0},
      {"exempt 2", [](Bytes& b) { PutByte(b, 154, 2); }, kMsgBadExempt},
      {"years 0", [](Bytes& b) { PutByte(b, 144, 0); PutByte(b, 145, 0); }, kMsgBadYears},
      {"years 101", [](Bytes& b) { PutByte(b, 144, 101); }, kMsgBadYears},
      {"premium years above years", [](Bytes& b) { PutByte(b, 145, 61); }, kMsgBadPremiumYears},
      {"product name without NUL", [](Bytes& b) { PutText(b, 1, 36, std::string(36, 'P')); }, kMsgNotTerminated},
      {"agent name with a trailing space", [](Bytes& b) { PutText(b, 73, 36, "Ms. Broker "); }, kMsgTrailingSpaces},
      {"agent name of one space", [](Bytes& b) { PutText(b, 73, 36, " "); }, 0},
      {"agent name empty", [](Bytes& b) { PutText(b, 73, 36, ""); }, 0},
      {"agent name of 35 characters", [&](Bytes& b) { PutText(b, 73, 36, name35); }, 0},
      {"library path without NUL", [](Bytes& b) { PutText(b, 159, 256, std::string(256, 'x')); }, kMsgNotTerminated},
      {"band count 0", [](Bytes& b) { PutByte(b, 415, 0); }, kMsgBadBandCount},
      {"band count 6", [](Bytes& b) { PutByte(b, 415, 6); }, kMsgBadBandCount},
      {"policy type 4", [](Bytes& b) { PutI32(b, 461, 4); }, kMsgBadPolicyType},
      {"single life with two insureds", [](Bytes& b) { PutByte(b, 465, 2); PutByte(b, Insured(0), 120); }, kMsgSingleLifeInsureds},
      {"no insured", [](Bytes& b) { PutI32(b, 461, 1); PutByte(b, 465, 0); }, kMsgBadInsuredCount},
      {"six insureds", [](Bytes& b) { PutI32(b, 461, 3); PutByte(b, 465, 6); }, kMsgBadInsuredCount},
      {"insured age 100", [](Bytes& b) { PutI32(b, 461, 3); PutByte(b, Insured(0), 100); }, kMsgBadInsuredAge},
      {"insured gender 2", [](Bytes& b) { PutI32(b, 461, 3); PutByte(b, Insured(0) + 2, 2); }, kMsgBadInsuredGender},
      {"insured class 2", [](Bytes& b) { PutI32(b, 461, 3); PutByte(b, Insured(0) + 1, 2); }, kMsgBadInsuredClass},
      {"joint face off by a cent", [](Bytes& b) { PutI32(b, 461, 1); PutF64(b, Insured(0) + 39, 100000.01); }, kMsgInsuredFace},
      {"multiple lives, any faces",
       [](Bytes& b) { PutI32(b, 461, 3); PutByte(b, 465, 2); PutF64(b, Insured(1) + 39, 5.0); }, 0},
      {"single life, insured older", [](Bytes& b) { PutByte(b, Insured(0), 41); }, kMsgSingleLifeMismatch},
      {"single life, other name", [](Bytes& b) { PutText(b, Insured(0) + 3, 36, "Mrs. Prospect"); }, kMsgSingleLifeMismatch},
      {"single life, name in other case", [](Bytes& b) { PutText(b, Insured(0) + 3, 36, "MR. PROSPECT"); }, 0},
      {"unused insured name without NUL", [](Bytes& b) { PutText(b, Insured(4) + 3, 36, std::string(36, 'n')); }, kMsgNotTerminated},
      {"unused insured age 200", [](Bytes& b) { PutByte(b, Insured(4), 200); }, 0},
      {"column mask 4096", [](Bytes& b) { PutI32(b, 725, 4096); }, kMsgBadColumnMask},
      {"column mask 126", [](Bytes& b) { PutI32(b, 725, 126); }, kMsgMissingColumns},
      {"column mask 4095", [](Bytes& b) { PutI32(b, 725, 4095); }, 0},
      {"withdrawal in year 1 of 2 premium years",
       [](Bytes& b) { PutByte(b, 145, 2); PutI32(b, 725, 255); PutF64(b, Column(7, 0), 500.0); }, kMsgWithdrawalsInDeposit},
      {"withdrawal in year 1 of 1 premium year",
       [](Bytes& b) { PutByte(b, 145, 1); PutI32(b, 725, 255); PutF64(b, Column(7, 0), 500.0); }, 0},
      {"one byte short", [](Bytes& b) { b.pop_back(); }, kMsgBadFileSize},
      {"empty file", [](Bytes& b) { b.clear(); }, kMsgBadFileSize},
      {"longer file", [](Bytes& b) { b.resize(b.size() + 100, 0xEE); }, 0},
      // Two faults: the one earlier in the file is reported.
      {"bad age and bad column mask", [](Bytes& b) { PutByte(b, 110, 120); PutI32(b, 725, 0); }, kMsgBadAge},
      {"bad gender and bad age", [](Bytes& b) { PutByte(b, 109, 7); PutByte(b, 110, 120); }, kMsgBadAge},
      {"unterminated name and bad age", [](Bytes& b) { PutText(b, 37, 36, std::string(36, 'C')); PutByte(b, 110, 120); },
       kMsgNotTerminated},
      // A count out of range is tested after every other field: a file that is also wrong
      // in a way tested before keeps that message (the path at 159 lies after years at 144,
      // the policy type at 461 after the band count at 415, insured 0 after the count at 465).
      {"years 0 and unterminated library path",
       [](Bytes& b) { PutByte(b, 144, 0); PutByte(b, 145, 0); PutText(b, 159, 256, std::string(256, 'x')); },
       kMsgNotTerminated},
      {"years 120 and column mask 126", [](Bytes& b) { PutByte(b, 144, 120); PutI32(b, 725, 126); }, kMsgMissingColumns},
      {"premium years above years and column mask 4096",
       [](Bytes& b) { PutByte(b, 145, 61); PutI32(b, 725, 4096); }, kMsgBadColumnMask},
      {"band count 9 and policy type 7", [](Bytes& b) { PutByte(b, 415, 9); PutI32(b, 461, 7); }, kMsgBadPolicyType},
      {"six insureds and insured age 100",
       [](Bytes& b) { PutI32(b, 461, 3); PutByte(b, 465, 6); PutByte(b, Insured(0), 100); }, kMsgBadInsuredAge},
      {"band count 0 and six insureds", [](Bytes& b) { PutByte(b, 415, 0); PutI32(b, 461, 3); PutByte(b, 465, 6); },
       kMsgBadBandCount},
  };
  const Bytes base = DefaultRecord();
  for (const Crafted& c : cases) {
    // A new copy per row, so that patches do not pile up. The expectation does not stop the loop,
    // and the row's text tells which case failed.
    Bytes bytes = base;
    c.patch(bytes);
    EXPECT_EQ(Read(bytes), c.expected) << c.what;
  }
}

// The refusal itself, for its detail.
CFINOVARException Refusal(const Bytes& bytes) {
  CMemFile file(bytes);
  CInternalBridgeInfo into;
  try {
    ReadBridgeFile(file, into);
  } catch (const CFINOVARException& e) {
    // Returned by value, so the caller's copy lives on after the handler ends.
    return e;
  }
  // ASSERT macros cannot be used in a function that returns a value, so the failure is recorded
  // and an exception with id 0 is returned. The caller's comparison with a real message id then
  // fails as well.
  ADD_FAILURE() << "accepted";
  return CFINOVARException(0);
}

struct Located {
  const char* what;
  std::function<void(Bytes&)> patch;
  int expected;
  const char* detail;  // the field, its offset in the record, the value
};

// Checks the wording a maintainer sees when a file is refused. Offsets count from the start of the
// record and insureds from 0, but years from 1: Column(7, 0) is reported as year 1 at offset 6329.
// For mask 122 the missing part of the required 127 is 127 - 122 = 5, that is bits 0 and 2.
TEST_F(BridgeFile, RefusalsNameTheFieldItsOffsetAndTheValue) {
  const std::vector<Located> cases = {
      {"age 100", [](Bytes& b) { PutByte(b, 110, 100); }, kMsgBadAge, "age at offset 110: 100 (0 to 99)"},
      {"agent name with a trailing space", [](Bytes& b) { PutText(b, 73, 36, "Ms. Broker "); }, kMsgTrailingSpaces,
       "agent name at offset 73: \"Ms. Broker \" ends in a space"},
      {"unused insured name without NUL", [](Bytes& b) { PutText(b, Insured(4) + 3, 36, std::string(36, 'n')); },
       kMsgNotTerminated, "insured 4 name at offset 657: no NUL in its 36 bytes"},
      {"joint face off by a cent", [](Bytes& b) { PutI32(b, 461, 1); PutF64(b, Insured(0) + 39, 100000.01); },
       kMsgInsuredFace, "insured 0 face at offset 505: 100000.01 (the face amount is 100000)"},
      {"single life, insured a smoker", [](Bytes& b) { PutByte(b, Insured(0) + 1, 1); }, kMsgSingleLifeMismatch,
       "insured 0 class at offset 467: 1 (the main insured's is 0)"},
      {"single life, other name", [](Bytes& b) { PutText(b, Insured(0) + 3, 36, "Mrs. Prospect"); },
       kMsgSingleLifeMismatch, "insured 0 name at offset 469: \"Mrs. Prospect\" (the client is \"Mr. Prospect\")"},
      {"column mask 122", [](Bytes& b) { PutI32(b, 725, 122); }, kMsgMissingColumns,
       "column mask at offset 725: 122 (lacks the required bits 5)"},
      {"six insureds", [](Bytes& b) { PutI32(b, 461, 3); PutByte(b, 465, 6); }, kMsgBadInsuredCount,
       "insured count at offset 465: 6 (1 to 5)"},
      {"withdrawal in year 1 of 2 premium years",
       [](Bytes& b) { PutByte(b, 145, 2); PutI32(b, 725, 255); PutF64(b, Column(7, 0), 500.0); },
       kMsgWithdrawalsInDeposit, "withdrawal of year 1 at offset 6329: 500 (with 2 premium years the first may come in year 2)"},
      {"one byte short", [](Bytes& b) { b.pop_back(); }, kMsgBadFileSize, "record at offset 0: 10328 bytes (a record is 10329)"},
  };
  const Bytes base = DefaultRecord();
  for (const Located& c : cases) {
    Bytes bytes = base;
    c.patch(bytes);
    const CFINOVARException e = Refusal(bytes);
    EXPECT_EQ(e.GetMessageId(), c.expected) << c.what;
    EXPECT_EQ(e.GetDetail(), c.detail) << c.what;
    EXPECT_EQ(e.Describe(), "message " + std::to_string(c.expected) + ": " + c.detail) << c.what;
  }
}

// The edition changes only the rule on trailing spaces: the text is accepted with both spaces
// kept, while a name without a NUL is still refused.
TEST_F(BridgeFile, BelmoraAcceptsTrailingSpacesButNotAMissingNul) {
  Bytes spaced = DefaultRecord();
  PutText(spaced, 73, 36, "Ms. Broker  ");
  Bytes open = DefaultRecord();
  PutText(open, 73, 36, std::string(36, 'B'));
  {
    ScopedInsurerEdition belmora(InsurerEdition::Belmora);
    CInternalBridgeInfo info;
    EXPECT_EQ(Read(spaced, info), 0);
    EXPECT_STREQ(info.m_strAgentName, "Ms. Broker  ");
    EXPECT_EQ(Read(open), kMsgNotTerminated);
  }
  // Outside the braces the scoped edition has ended, and the same record is refused again.
  EXPECT_EQ(Read(spaced), kMsgTrailingSpaces);
}

// The default mask 127 sets bits 0 to 6, so the bits of columns 10 and 11 are both clear. Column
// 10 keeps its value all the same, while column 11 comes back as 0 until mask 4095 sets its bit,
// 2048.
TEST_F(BridgeFile, TheTwelfthColumnIsKeptOnlyWhenItsBitIsSet) {
  Bytes bytes = DefaultRecord();
  PutF64(bytes, Column(11, 3), 77.0);
  PutF64(bytes, Column(10, 3), 66.0);
  CInternalBridgeInfo without;
  ASSERT_EQ(Read(bytes, without), 0);
  EXPECT_EQ(without.GetScheduleValue(11, 3), 0.0);
  EXPECT_EQ(without.GetScheduleValue(10, 3), 66.0);  // every column is read whole
  PutI32(bytes, 725, 4095);
  CInternalBridgeInfo with;
  ASSERT_EQ(Read(bytes, with), 0);
  EXPECT_EQ(with.GetScheduleValue(11, 3), 77.0);
}

TEST_F(BridgeFile, LongTextsAreCutToKeepTheirTerminator) {
  CInternalBridgeInfo info;
  info.m_strClientName = std::string(40, 'c').c_str();
  // A single life case is refused when insured 0 and the client have different names, so both must
  // get the long text for the record to be accepted.
  info.m_Insureds[0].m_strName = info.m_strClientName;
  CInternalBridgeInfo back;
  ASSERT_EQ(Read(Write(info), back), 0);
  EXPECT_EQ(std::string(back.m_strClientName), std::string(35, 'c'));
}

// Runs four loads against the same case: a good file, a refused one, another good one and a
// missing one. A failed load must return false, set the error text and leave the object's contents
// alone.
TEST_F(BridgeFile, ARefusedLoadLeavesTheCaseAsItWas) {
  TempDir data;
  ScopedAppDirectories directories;
  AppDirectories::SetData(DosOf(data).c_str());
  Bytes good = DefaultRecord();
  PutText(good, 37, 36, "Jeanne Client");
  PutText(good, Insured(0) + 3, 36, "jeanne client");
  // The client's age and insured 0's age change together, because a single life case needs them
  // equal. The two names above differ only in case, which the reader allows.
  PutByte(good, 110, 52);
  PutByte(good, Insured(0), 52);
  data.Write("Bridge.f98", AsText(good));  // found without regard to case

  std::unique_ptr<CInternalBridgeInfo> live;
  CString error;
  ASSERT_TRUE(LoadBridgeFileFrom(GetBridgeFilePath(), live, error)) << error.GetString();
  // The address is kept to show that later loads work on this same object, so a pointer to it
  // stays valid across reloads.
  CInternalBridgeInfo* before = live.get();
  EXPECT_STREQ(live->m_strClientName, "Jeanne Client");

  Bytes bad = good;
  PutText(bad, 1, 36, "Another Product");
  PutI32(bad, 725, 126);  // refused after the names and ages were read
  data.Write("Bridge.f98", AsText(bad));
  EXPECT_FALSE(LoadBridgeFileFrom(GetBridgeFilePath(), live, error));
  EXPECT_STREQ(error, GetBridgeMessageText(kMsgMissingColumns));
  EXPECT_EQ(live.get(), before);
  EXPECT_STREQ(live->m_strProductName, "Generic Product");
  EXPECT_EQ(live->m_nAge, 52);

  Bytes other = good;
  PutText(other, 1, 36, "Another Product");
  data.Write("Bridge.f98", AsText(other));
  ASSERT_TRUE(LoadBridgeFileFrom(GetBridgeFilePath(), live, error));
  EXPECT_EQ(live.get(), before);  // refilled, never replaced
  EXPECT_STREQ(live->m_strProductName, "Another Product");

  std::remove(data.File("Bridge.f98").c_str());
  EXPECT_FALSE(LoadBridgeFileFrom(GetBridgeFilePath(), live, error));
  EXPECT_EQ(std::string(error), "The file " + std::string(GetBridgeFilePath()) + " could not be found!  ");
}

TEST_F(BridgeFile, ALoadKeepsWhatTheFileDoesNotCarry) {
  TempDir data;
  ScopedAppDirectories directories;
  AppDirectories::SetData(DosOf(data).c_str());
  // A case with withdrawals in years 21 to 30 after ten premium years.
  Bytes withdrawals = DefaultRecord();
  // With ten premium years the first withdrawal may come in year 10, so year 21 is accepted. Mask
  // 255 is the default 127 plus 128, the bit of column 7.
  PutByte(withdrawals, 145, 10);
  PutI32(withdrawals, 725, 255);
  for (int y = 20; y < 30; ++y) PutF64(withdrawals, Column(7, y), 5000.0);
  data.Write("BRIDGE.F98", AsText(withdrawals));
  std::unique_ptr<CInternalBridgeInfo> live;
  CString error;
  ASSERT_TRUE(LoadBridgeFileFrom(GetBridgeFilePath(), live, error)) << error.GetString();
  // Derived from the column during the load: the first and last nonzero entries have indexes 20
  // and 29, which are years 21 and 30.
  ASSERT_EQ(live->m_nFirstWithdrawalYear, 21);
  ASSERT_EQ(live->m_nLastWithdrawalYear, 30);
  // Marks placed by hand in members that the record does not carry. A load that copied a whole new
  // case over the live one would wipe them out.
  live->m_nReserved1 = 11;
  live->m_nReserved3 = 33;
  live->m_byReserved4[2] = 44;

  // A case without the withdrawal bits says nothing about the withdrawal years.
  Bytes plain = DefaultRecord();
  PutText(plain, 1, 36, "Second Product");
  data.Write("BRIDGE.F98", AsText(plain));
  ASSERT_TRUE(LoadBridgeFileFrom(GetBridgeFilePath(), live, error)) << error.GetString();
  EXPECT_STREQ(live->m_strProductName, "Second Product");
  // The column itself is replaced by the file's zeros, yet the two withdrawal years below keep the
  // values of the earlier load, because mask 127 lacks the withdrawal bit.
  EXPECT_EQ(live->GetScheduleValue(7, 20), 0.0);
  EXPECT_EQ(live->m_nFirstWithdrawalYear, 21);
  EXPECT_EQ(live->m_nLastWithdrawalYear, 30);
  EXPECT_EQ(+live->m_nReserved1, 11);
  EXPECT_EQ(+live->m_nReserved3, 33);
  EXPECT_EQ(live->m_byReserved4[2], 44);

  // Refused at the very end, after every field and column was read: nothing changes.
  const Bytes before = Write(*live);
  const LONG period = live->m_nPremiumPeriod;
  Bytes late = withdrawals;
  PutText(late, 1, 36, "Refused Product");
  // Index 3 is year 4, which falls before year 10, the earliest allowed with ten premium years.
  // The withdrawals in years 21 to 30 would pass on their own.
  PutF64(late, Column(7, 3), 500.0);
  data.Write("BRIDGE.F98", AsText(late));
  EXPECT_FALSE(LoadBridgeFileFrom(GetBridgeFilePath(), live, error));
  EXPECT_STREQ(error, GetBridgeMessageText(kMsgWithdrawalsInDeposit));
  EXPECT_EQ(Write(*live), before);
  EXPECT_EQ(+live->m_nPremiumPeriod, period);
  EXPECT_EQ(live->m_nFirstWithdrawalYear, 21);
  EXPECT_EQ(live->m_nLastWithdrawalYear, 30);
  EXPECT_EQ(+live->m_nReserved1, 11);
  EXPECT_EQ(live->m_byReserved4[2], 44);
}

TEST(BridgeMessages, PathsGoInAsTextAndEveryIdHasWording) {
  // The path contains %s on purpose: it must appear in the message unchanged and not be taken as a
  // format directive.
  EXPECT_EQ(std::string(FormatBridgeMessage(kMsgFileNotOpened, "C:\\100%s\\B.F98")),
            "The file C:\\100%s\\B.F98 was found but could not be opened for reading.  "
            "Perhaps another process has opened the file?");
  for (int id = 61204; id <= 61244; ++id) {
    if (id == 61215 || id == 61217) continue;  // never used by any reader
    EXPECT_NE(GetBridgeMessageText(id), nullptr) << id;
  }
  // One past the last id: an unknown id gives null, so callers must be ready for that.
  EXPECT_EQ(GetBridgeMessageText(61245), nullptr);
}

// A plain TEST, since the fixture would supply the table. EXPECT_EXIT runs the statement in a
// child process, which must end with code 1 and mention NCPI on its error output, while the test
// program itself carries on.
TEST(CaseDataTable, AMissingNcpiTableEndsTheProgram) {
  TempDir empty;
  ScopedAppDirectories directories;
  AppDirectories::SetProgram(DosOf(empty).c_str());
  EXPECT_EXIT({ CInternalBridgeInfo info; }, ::testing::ExitedWithCode(1), "NCPI");
}

}  // namespace
