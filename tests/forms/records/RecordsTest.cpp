#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "app/casedata/CInternalBridgeInfo.h"
#include "forms/records/CConceptRecord.h"
#include "forms/records/CRecordFormatException.h"
#include "forms/records/UI_DATARECORD.h"
#include "platform/CArchive.h"
#include "tests/app/casedata/CaseDataFixture.h"

namespace {

// ---- range checks -------------------------------------------------------------------------

struct ShortCase {
  short value, lo, hi;
  BOOL clamp;
  BOOL ok;
  short after;
};

TEST(RangeChecks, ShortTable) {
  const ShortCase cases[] = {
      {120, 0, 99, TRUE, FALSE, 99},     // above: clamps to hi
      {-5, 0, 99, TRUE, FALSE, 0},       // below: clamps to lo
      {500, 10, 0, FALSE, TRUE, 500},    // hi 0: no upper bound
      {500, 10, -1, TRUE, TRUE, 500},    // negative hi: no upper bound either
      {5, 10, 0, TRUE, FALSE, 10},       // no upper bound, still a lower one
      {0, 0, 99, TRUE, TRUE, 0},         // both bounds inclusive
      {99, 0, 99, TRUE, TRUE, 99},
      {100, 0, 99, FALSE, FALSE, 100},   // no clamp: value untouched
      {46, 46, 85, TRUE, TRUE, 46},      // a last age at age + 1
      {45, 46, 85, TRUE, FALSE, 46},
  };
  for (const ShortCase& c : cases) {
    short v = c.value;
    EXPECT_EQ(UI_DATARECORD::CheckShortRange(&v, c.lo, c.hi, c.clamp), c.ok)
        << c.value << " in " << c.lo << ".." << c.hi;
    EXPECT_EQ(v, c.after) << c.value << " in " << c.lo << ".." << c.hi;
  }
}

TEST(RangeChecks, IntUsesTheFullThirtyTwoBits) {
  struct Case { LONG value, lo, hi; BOOL ok; LONG after; };
  const Case cases[] = {
      {2000000000, 0, 1999999999, FALSE, 1999999999},
      {-2000000000, -1000, 0, FALSE, -1000},
      {2147483647, 1, 0, TRUE, 2147483647},
      {70000, 1, 65536, FALSE, 65536},  // beyond 16 bits: no wrap
  };
  for (const Case& c : cases) {
    LONG v = c.value;
    EXPECT_EQ(UI_DATARECORD::CheckIntRange(&v, c.lo, c.hi, TRUE), c.ok) << c.value;
    EXPECT_EQ(v, c.after) << c.value;
  }
}

TEST(RangeChecks, DoubleAndMoneyTable) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case { double value, lo, hi; BOOL clamp; BOOL ok; double after; };
  const Case cases[] = {
      {0.0, 0.0, 1.0, FALSE, TRUE, 0.0},          // inclusive lower bound
      {1.0, 0.0, 1.0, TRUE, TRUE, 1.0},           // inclusive upper bound
      {1.01, 0.0, 1.0, TRUE, FALSE, 1.0},         // a tax rate above 100 %
      {0.5, 1.0, 0.0, TRUE, FALSE, 1.0},          // an amount below 1 dollar
      {10000000.0, 1.0, 0.0, TRUE, TRUE, 10000000.0},
      {inf, 1.0, 0.0, TRUE, TRUE, inf},           // no upper bound means none
      {inf, 0.0, 1.0, TRUE, FALSE, 1.0},
      {-inf, -0.05, 0.05, TRUE, FALSE, -0.05},
      {nan, 0.0, 1.0, TRUE, FALSE, 0.0},          // not a number: fails, takes lo
      {nan, 1.0, 0.0, TRUE, FALSE, 1.0},
  };
  for (const Case& c : cases) {
    double d = c.value;
    EXPECT_EQ(UI_DATARECORD::CheckDoubleRange(&d, c.lo, c.hi, c.clamp), c.ok) << c.value;
    EXPECT_EQ(d, c.after) << c.value;
    CMoney m(c.value);
    EXPECT_EQ(UI_DATARECORD::CheckMoneyRange(&m, c.lo, c.hi, c.clamp), c.ok) << c.value;
    EXPECT_EQ(m.GetValue(), c.after) << c.value;
  }
  double d = nan;
  EXPECT_FALSE(UI_DATARECORD::CheckDoubleRange(&d, 0.0, 1.0, FALSE));
  EXPECT_TRUE(std::isnan(d));  // without clamp a failed value is left alone
}

// ---- common record fields -----------------------------------------------------------------

// The common fields of a 45-year-old male non-smoker, $250,000 at a 45 % tax rate, printing
// every year and the introduction in French; strings carry a one-byte length prefix.
const std::vector<BYTE> kFixture = {
    4, 'U', 'L', '9', '8',                           // product name
    5, 'J', ' ', 'D', 'o', 'e',                       // client name
    3, 'A', 'n', 'n',                                 // agent name
    1,                                                // sex: male
    45, 0,                                            // age (WORD)
    0,                                                // class: non-smoker
    0x00, 0x00, 0x00, 0x00, 0x80, 0x84, 0x0E, 0x41,   // 250000.0
    0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xDC, 0x3F,   // 0.45
    85, 0,                                            // last age (WORD)
    1, 1, 1,                                          // all years, introduction, French
};

void FillFixtureRecord(CConceptRecord& r) {
  r.m_strProductName = "UL98";
  r.m_strClientName = "J Doe";
  r.m_strAgentName = "Ann";
  r.m_nGender = 1;
  r.m_nAge = 45;
  r.m_nClass = 0;
  r.m_mAmount = 250000.0;
  r.m_dTaxRate = 0.45;
  r.m_nLastAge = 85;
  r.m_bPrintAllYears = 1;
  r.m_bPrintIntroduction = 1;
  r.m_nOutputLanguage = 1;
}

std::vector<BYTE> Store(CConceptRecord& r) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  r.Serialize(ar);
  return file.Data();
}

void Load(CConceptRecord& r, const std::vector<BYTE>& bytes) {
  CMemFile file(bytes);
  CArchive ar(&file, CArchive::load);
  r.Serialize(ar);
}

void ExpectSameFields(const CConceptRecord& a, const CConceptRecord& b) {
  EXPECT_STREQ(a.m_strProductName, b.m_strProductName);
  EXPECT_STREQ(a.m_strClientName, b.m_strClientName);
  EXPECT_STREQ(a.m_strAgentName, b.m_strAgentName);
  EXPECT_EQ(a.m_nGender, b.m_nGender);
  EXPECT_EQ(a.m_nAge, b.m_nAge);
  EXPECT_EQ(a.m_nClass, b.m_nClass);
  EXPECT_EQ(a.m_mAmount.GetValue(), b.m_mAmount.GetValue());
  EXPECT_EQ(a.m_dTaxRate, b.m_dTaxRate);
  EXPECT_EQ(a.m_nLastAge, b.m_nLastAge);
  EXPECT_EQ(a.m_bPrintAllYears, b.m_bPrintAllYears);
  EXPECT_EQ(a.m_bPrintIntroduction, b.m_bPrintIntroduction);
  EXPECT_EQ(a.m_nOutputLanguage, b.m_nOutputLanguage);
}

TEST(ConceptRecord, NewRecordDefaults) {
  CConceptRecord r;
  EXPECT_TRUE(r.m_strProductName.IsEmpty());
  EXPECT_EQ(r.m_nAge, 0);
  EXPECT_EQ(r.m_nLastAge, 100);  // until the case data sets it
  EXPECT_EQ(r.m_mAmount.GetValue(), 0.0);
  EXPECT_EQ(r.GetTable(0), nullptr);
  EXPECT_FALSE(r.IsCreatedForLoading());
  EXPECT_STREQ(r.GetRuntimeClass()->m_lpszClassName, "CConceptRecord");
  EXPECT_EQ(r.GetRuntimeClass()->m_wSchema, 4u);
  EXPECT_TRUE(r.IsKindOf(RUNTIME_CLASS(UI_DATARECORD)));
  const CRuntimeClass* cls = CRuntimeClass::FromName("UI_DATARECORD");
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(cls->m_wSchema, 4u);
}

TEST(ConceptRecord, StoresTheFileOrderByteForByte) {
  CConceptRecord r;
  FillFixtureRecord(r);
  EXPECT_EQ(Store(r), kFixture);
}

TEST(ConceptRecord, LoadsTheFixtureAndRoundTrips) {
  CConceptRecord expected;
  FillFixtureRecord(expected);
  CConceptRecord loaded;
  Load(loaded, kFixture);
  ExpectSameFields(loaded, expected);
  EXPECT_EQ(Store(loaded), kFixture);
}

TEST(ConceptRecord, RefusedFieldsLeaveTheRecordAsItWas) {
  // Byte offsets in the fixture: sex 15, age 16-17, class 18, last age 35-36, flags 37-39.
  struct Case { std::size_t at; std::vector<BYTE> bytes; const char* names; };
  const Case cases[] = {
      {15, {2}, "sex"},
      {16, {100, 0}, "age"},            // one past the last column year
      {16, {0xFF, 0xFF}, "age"},
      {18, {2}, "smoker class"},
      {35, {101, 0}, "last age"},
      {37, {2}, "print-all-years"},
      {38, {0xFF}, "introduction"},
      {39, {2}, "output language"},
  };
  for (const Case& c : cases) {
    std::vector<BYTE> bytes = kFixture;
    for (std::size_t i = 0; i < c.bytes.size(); ++i) bytes[c.at + i] = c.bytes[i];
    CConceptRecord r, untouched;
    try {
      Load(r, bytes);
      ADD_FAILURE() << "accepted a bad " << c.names;
    } catch (const CRecordFormatException& e) {
      EXPECT_NE(e.Describe().find(c.names), std::string::npos) << e.Describe();
    }
    ExpectSameFields(r, untouched);
  }
}

TEST(ConceptRecord, BoundaryValuesAreAccepted) {
  std::vector<BYTE> bytes = kFixture;
  bytes[16] = 99;   // age 99
  bytes[35] = 100;  // last age 100
  CConceptRecord r;
  Load(r, bytes);
  EXPECT_EQ(r.m_nAge, 99);
  EXPECT_EQ(r.m_nLastAge, 100);
}

TEST(ConceptRecord, ShortFileRaisesEndOfFileAndChangesNothing) {
  for (std::size_t keep : {std::size_t{0}, std::size_t{7}, kFixture.size() - 1}) {
    std::vector<BYTE> bytes(kFixture.begin(), kFixture.begin() + static_cast<long>(keep));
    CConceptRecord r, untouched;
    try {
      Load(r, bytes);
      ADD_FAILURE() << "accepted " << keep << " bytes";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
    ExpectSameFields(r, untouched);
  }
}

// The global case data for the tests that load records while a case is loaded.
class LoadedCase {
 public:
  LoadedCase() {
    m_info.m_strProductName = "Old product";
    m_info.m_nAge = 30;
    m_info.m_dFaceAmount = 1.0;
  }
  LoadedCase(const LoadedCase&) = delete;
  LoadedCase& operator=(const LoadedCase&) = delete;
  CInternalBridgeInfo& Info() { return m_info; }

 private:
  NcpiProgramDirectory m_program;
  CInternalBridgeInfo m_info;
  ScopedBridgeInfo m_loaded{&m_info};
};

TEST(ConceptRecord, LoadCopiesTheClientFieldsIntoTheCaseData) {
  LoadedCase loaded;
  CInternalBridgeInfo& info = loaded.Info();
  info.m_nYears = 55;
  CConceptRecord r;
  Load(r, kFixture);
  EXPECT_STREQ(info.m_strProductName, "UL98");
  EXPECT_STREQ(info.m_strClientName, "J Doe");
  EXPECT_STREQ(info.m_strAgentName, "Ann");
  EXPECT_EQ(info.m_nGender, 1);
  EXPECT_EQ(info.m_nAge, 45);  // one byte in the case data
  EXPECT_EQ(info.m_nClass, 0);
  EXPECT_EQ(+info.m_dFaceAmount, 250000.0);
  EXPECT_EQ(+info.m_dTaxRate, 0.45);
  EXPECT_EQ(info.m_nYears, 55);  // not a record field: untouched
}

TEST(ConceptRecord, StoringOrARefusedLoadLeavesTheCaseDataAlone) {
  LoadedCase loaded;
  CInternalBridgeInfo& info = loaded.Info();
  CConceptRecord r;
  FillFixtureRecord(r);
  Store(r);
  std::vector<BYTE> bytes = kFixture;
  bytes[16] = 120;  // age 120
  EXPECT_THROW(Load(r, bytes), CRecordFormatException);
  EXPECT_STREQ(info.m_strProductName, "Old product");
  EXPECT_EQ(info.m_nAge, 30);
  EXPECT_EQ(+info.m_dFaceAmount, 1.0);
}

}  // namespace
