// CI_SD without a window: the split of each year's premium and of the policy's values by
// the growth of the fund or surrender value or by the NCPI, its reversal, the bytes a file
// may hold outside their lists, and the report's paragraphs and chart note.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "concepts/capital/CI_SD_View.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "forms/stores/AppDirectories.h"
#include "tests/concepts/capital/CapitalTestFixture.h"

namespace {

using capital_test::CapitalTest;

class SplitDollarTest : public CapitalTest {
 protected:
  void SetUp() override {
    CapitalTest::SetUp();
    // Year 1 the whole fund value is growth (4,000 of a 5,000 premium); year 2 it grows by
    // more than the premium; year 3 it falls; year 4 it grows by 1,500.
    const double fund[] = {4000.0, 11000.0, 9000.0, 10500.0};
    const double surrender[] = {1000.0, 1200.0, 6200.0, 6000.0};
    for (int y = 0; y < 4; ++y) {
      caseData->SetScheduleValue(2, y, fund[y]);
      caseData->SetScheduleValue(1, y, surrender[y]);
    }
  }
  CI_SD_View& OpenSd(int basis, int reverse) {
    CI_SD_View& v = Open<CI_SD_View>(11, "CI_SD_View", "IDI_CI_SD", "IDD_CI_SD");
    v.GetRecord()->m_nSplitBasis = static_cast<BYTE>(basis);
    v.GetRecord()->m_bReverse = static_cast<BYTE>(reverse);
    return v;
  }
  std::array<double, 6> Row(int year) const {
    std::array<double, 6> row{};
    for (int k = 0; k < 6; ++k) row[static_cast<std::size_t>(k)] = Result(0, k, year);
    return row;
  }
};

TEST_F(SplitDollarTest, EachBasisSplitsThePremiumAndTheValuesYearByYear) {
  struct Case {
    const char* what;
    int basis;
    int year;
    std::array<double, 6> row;  // premium, the two premium shares, the two value shares, death benefit
  };
  const Case cases[] = {
      {"fund value, year 1: the whole fund value is the growth", 0, 0, {5000, 1000, 4000, 4000, 246000, 250000}},
      {"fund value, growth above the premium", 0, 1, {5000, 0, 5000, 11000, 239000, 250000}},
      {"fund value, a falling fund value", 0, 2, {5000, 5000, 0, 9000, 241000, 250000}},
      {"fund value, growth of 1,500", 0, 3, {5000, 3500, 1500, 10500, 239500, 250000}},
      {"surrender value, year 1", 1, 0, {5000, 4000, 1000, 1000, 249000, 250000}},
      {"surrender value, growth of 200", 1, 1, {5000, 4800, 200, 1200, 248800, 250000}},
      {"surrender value, growth of 5,000", 1, 2, {5000, 0, 5000, 6200, 243800, 250000}},
      {"surrender value, a falling surrender value", 1, 3, {5000, 5000, 0, 6000, 244000, 250000}},
      {"NCPI of 700: the NCPI share and the fund value", 2, 0, {5000, 700, 4300, 4000, 246000, 250000}},
      {"NCPI of 1,000", 2, 3, {5000, 1000, 4000, 10500, 239500, 250000}},
  };
  for (const Case& c : cases) {
    CI_SD_View& v = OpenSd(c.basis, 0);
    ASSERT_TRUE(v.Calculate()) << c.what;
    EXPECT_EQ(Row(c.year), c.row) << c.what;
  }
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(SplitDollarTest, TheNcpiShareIsNeverMoreThanThePremium) {
  caseData->SetScheduleValue(6, 5, 7000.0);
  CI_SD_View& v = OpenSd(2, 0);
  ASSERT_TRUE(v.Calculate());
  EXPECT_DOUBLE_EQ(Result(0, 1, 5), 5000.0);
  EXPECT_DOUBLE_EQ(Result(0, 2, 5), 0.0);
  // After the premium years there is nothing to split, and the values are still shown.
  EXPECT_DOUBLE_EQ(Result(0, 1, 11), 0.0);
  EXPECT_DOUBLE_EQ(Result(0, 2, 11), 0.0);
  EXPECT_DOUBLE_EQ(Result(0, 3, 11), 48000.0);
}

TEST_F(SplitDollarTest, ReversalSwapsBothPairsOfColumnsExactly) {
  for (int basis : {0, 1, 2}) {
    CI_SD_View& normal = OpenSd(basis, 0);
    ASSERT_TRUE(normal.Calculate());
    std::vector<std::array<double, 6>> before;
    for (int y = 0; y < 12; ++y) before.push_back(Row(y));
    CI_SD_View& reversed = OpenSd(basis, 1);
    ASSERT_TRUE(reversed.Calculate());
    for (int y = 0; y < 12; ++y) {
      const auto& b = before[static_cast<std::size_t>(y)];
      EXPECT_EQ(Row(y), (std::array<double, 6>{b[0], b[2], b[1], b[4], b[3], b[5]})) << basis << " year " << y;
    }
  }
}

TEST_F(SplitDollarTest, ABytesOutsideTheirListsReadAsReversedAndAsTheNcpiSplit) {
  // A stored reverse byte of 2 would index column 0 and column 5, the case's premium and
  // death benefit; a basis of 7 would index past the three captions and paragraphs.
  CI_SD_View& reference = OpenSd(2, 1);
  ASSERT_TRUE(reference.Calculate());
  std::vector<std::array<double, 6>> expected;
  for (int y = 0; y < 12; ++y) expected.push_back(Row(y));

  CI_SD_View& v = OpenSd(7, 2);
  ASSERT_TRUE(v.Calculate());
  for (int y = 0; y < 12; ++y) EXPECT_EQ(Row(y), expected[static_cast<std::size_t>(y)]) << y;
  EXPECT_DOUBLE_EQ(caseData->GetScheduleValue(0, 0), 5000.0);
  EXPECT_DOUBLE_EQ(caseData->GetScheduleValue(3, 0), 250000.0);
  EXPECT_EQ(std::string(v.SplitParagraphKey().GetString()), "FF_CI_SD_RNSPLIT_TEXT");
  EXPECT_EQ(v.PartyCaptionCode(), 3);
  EXPECT_EQ(v.BasisCaptionCode(), 6);
}

TEST_F(SplitDollarTest, TheFileKeepsTheTwoBytesAfterTheCommonFields) {
  CI_SD_Record stored;
  stored.m_strClientName = "A. Client";
  stored.m_nSplitBasis = 2;
  stored.m_bReverse = 2;
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    stored.Serialize(ar);
  }
  const std::vector<BYTE> bytes = file.Data();
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[bytes.size() - 2], 2);
  EXPECT_EQ(bytes[bytes.size() - 1], 2);
  CI_SD_Record loaded;
  {
    CMemFile in(bytes);
    CArchive ar(&in, CArchive::load);
    loaded.Serialize(ar);
  }
  EXPECT_EQ(loaded.m_nSplitBasis, 2);
  EXPECT_EQ(loaded.m_bReverse, 2);
  EXPECT_STREQ(loaded.GetRuntimeClass()->m_lpszClassName, "CI_SD_Record");
  EXPECT_EQ(loaded.GetRuntimeClass()->m_wSchema, 4u);

  RecordFieldList fields;
  loaded.DescribeFields(fields);
  ASSERT_GE(fields.size(), 2u);
  EXPECT_EQ(fields[fields.size() - 2].name, "split basis");
  EXPECT_EQ(fields[fields.size() - 1].name, "reverse split");
}

TEST_F(SplitDollarTest, TheReportPrintsTheSplitParagraphAndTheDisclaimersItNeeds) {
  struct Case {
    int basis, reverse;
    DWORD mask;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {0, 0, 0x7F, {"FF_CI_SD", "FF_CI_SD_NFSPLIT_TEXT", "FF_GEN_DISCLAIMER"}},
      {1, 0, 0x7F, {"FF_CI_SD", "FF_CI_SD_NSSPLIT_TEXT", "FF_GEN_DISCLAIMER"}},
      {2, 0, 0x7F, {"FF_CI_SD", "FF_CI_SD_NNSPLIT_TEXT", "FF_GEN_DISCLAIMER"}},
      {0, 1, 0x7F, {"FF_CI_SD", "FF_CI_SD_RFSPLIT_TEXT", "FF_GEN_DISCLAIMER"}},
      {1, 1, 0x7F, {"FF_CI_SD", "FF_CI_SD_RSSPLIT_TEXT", "FF_GEN_DISCLAIMER"}},
      // The NCPI the case does not supply is estimated: its disclaimer follows.
      {2, 1, 0x3F, {"FF_CI_SD", "FF_CI_SD_RNSPLIT_TEXT", "FF_GEN_NCPI_DISCLAIMER", "FF_GEN_DISCLAIMER"}},
      {0, 0, 0x3F, {"FF_CI_SD", "FF_CI_SD_NFSPLIT_TEXT", "FF_GEN_DISCLAIMER"}},
      {0, 0, 0x7F | 1024,
       {"FF_CI_SD", "FF_CI_SD_NFSPLIT_TEXT", "FF_GEN_SEGFUND_DISCLAIMER", "FF_GEN_DISCLAIMER"}},
  };
  for (const Case& c : cases) {
    caseData->m_dwColumnMask = c.mask;
    CI_SD_View& v = OpenSd(c.basis, c.reverse);
    EXPECT_EQ(v.ConceptTextKeys(), c.keys) << c.basis << c.reverse << " mask " << c.mask;
  }
}

TEST_F(SplitDollarTest, WithoutTheCasesNcpiTheSplitFollowsTheEstimatedOne) {
  // The installed NCPI table, which the case reads as it is made.
  AppDirectories::SetProgram("D:\\");
  MakeCase();
  caseData->m_dwColumnMask = 0x3F;
  for (int y = 0; y < 100; ++y) caseData->SetScheduleValue(6, y, 0.0);
  CI_SD_View& v = OpenSd(2, 0);
  ASSERT_TRUE(v.Calculate());
  bool estimated = false;
  for (int y = 0; y < 10; ++y) {
    const double ncpi = caseData->GetScheduleValue(6, y);
    estimated = estimated || ncpi != 0.0;
    EXPECT_DOUBLE_EQ(Result(0, 1, y), std::max(0.0, std::min(5000.0, ncpi))) << y;
    EXPECT_DOUBLE_EQ(Result(0, 2, y), 5000.0 - Result(0, 1, y)) << y;
  }
  EXPECT_TRUE(estimated);
}

TEST_F(SplitDollarTest, TheChartNoteNamesTheBasisAndTheSplit) {
  CI_SD_View& v = OpenSd(1, 1);
  CString note;
  v.GetChartNote(0, note);
  // A line of its own: the chart's "NOTE: " line follows it.
  EXPECT_STREQ(note.GetString(), "Split basis: Growth of the surrender value. Split: Reversed.\n");
  EXPECT_EQ(SplitDollarView::AssumptionSections(0x203), 0x43u);
  // The form has no checks of its own.
  EXPECT_TRUE(v.ValidateAll(TRUE));
  EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
