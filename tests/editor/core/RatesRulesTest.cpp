/*
 * Checks the rules of the interest rate bands: which start years and rates a cell takes, and what
 * a changed band count writes into the table. Rates are stored as fractions and shown as
 * percentages, so 0.05 loads as "5".
 */
#include "editor/core/RatesRules.h"

#include <gtest/gtest.h>

#include "editor/core/ViewTexts.h"

namespace {

// Bands starting at 0, 5 and 10.
void ThreeBands(CBridgeCaseData& data) {
  data.m_nBandCount = 3;
  const int starts[] = {0, 5, 10};
  for (int k = 0; k < 3; ++k) {
    data.m_Bands[k].m_nFromYear = static_cast<BYTE>(starts[k]);
    data.m_Bands[k].m_dRate = 0.05;
  }
}

TEST(RatesRulesTest, BandsKeepTheirOrderAndRatesTheirRange) {
  struct Case {
    int row, column;
    const char* text;
    bool taken;
    std::string loaded;
    std::string message;
  };
  // The allowed start lies strictly between the neighbouring starts, and the last band in use may
  // go up to 99. With starts 0, 5 and 10 that gives 1 to 9 for the second band and 6 to 99 for the
  // third.
  auto years = [](int lowest, int highest) {
    return ViewMessage(IDS_START_YEAR_RANGE, {static_cast<long long>(lowest), static_cast<long long>(highest)});
  };
  const std::string rates = "Please enter an interest rate from 1% to 30%.";
  const Case cases[] = {
      {2, 1, "5", false, "10", years(6, 99)},
      {2, 1, "7", true, "7", ""},
      {2, 1, "99", true, "99", ""},
      {2, 1, "100", false, "10", years(6, 99)},
      {1, 1, "12", false, "5", years(1, 9)},  // not past the band after it
      {1, 1, "9", true, "9", ""},
      {1, 1, "x", false, "5", ViewText(IDS_EDIT_NOT_A_NUMBER)},
      {0, 1, "3", false, "0", ""},  // the first band's start is shown only
      {1, 0, "0.5", false, "5", rates},
      {1, 0, "30", true, "30", ""},
      {1, 0, "7.25%", true, "7.25", ""},
      {1, 0, "30.5", false, "5", rates},
      {1, 0, "", false, "5", ViewText(IDS_EDIT_NOT_A_NUMBER)},
      {3, 0, "6", false, "5", ""},  // beyond the bands in use
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.row << "," << c.column << " " << c.text);
    CBridgeCaseData data;
    ThreeBands(data);
    // The fourth band is not in use but has a rate, so the refused store of 6 can be seen to leave
    // it at 5.
    data.m_Bands[3].m_dRate = 0.05;
    std::string message;
    EXPECT_EQ(StoreRateCell(data, c.row, c.column, c.text, &message), c.taken);
    EXPECT_EQ(LoadRateCell(data, c.row, c.column), c.loaded);
    EXPECT_EQ(message, c.message);
  }
  CBridgeCaseData data;
  ThreeBands(data);
  std::string message;
  ASSERT_TRUE(StoreRateCell(data, 1, 0, "30", &message));
  EXPECT_DOUBLE_EQ(+data.m_Bands[1].m_dRate, 0.30);
}

TEST(RatesRulesTest, NewBandsStartAt6PercentOneYearAfterTheBandBefore) {
  CBridgeCaseData data;
  ThreeBands(data);
  data.m_Bands[1].m_dRate = 0.09;
  // The count shrinks from 3 to 1. The bands dropped are left as they are, and it is growing again
  // that overwrites them.
  data.m_nBandCount = 1;
  ApplyRateCountChange(data, 3);
  EXPECT_DOUBLE_EQ(+data.m_Bands[1].m_dRate, 0.09);  // kept beyond the count
  data.m_nBandCount = 2;
  ApplyRateCountChange(data, 1);
  EXPECT_DOUBLE_EQ(+data.m_Bands[1].m_dRate, 0.06);
  EXPECT_EQ(+data.m_Bands[1].m_nFromYear, 1);
  data.m_nBandCount = 4;
  ApplyRateCountChange(data, 2);
  // Each new start builds on the one before it: band 1 starts at 1, so the bands added start at 2
  // and 3.
  EXPECT_EQ(+data.m_Bands[2].m_nFromYear, 2);
  EXPECT_EQ(+data.m_Bands[3].m_nFromYear, 3);
  // A count beyond the table: the styles and changes stop at the fifth band.
  data.m_nBandCount = 200;
  ApplyRateCountChange(data, 4);
  EXPECT_EQ(RateBandsInUse(data), 5);
  EXPECT_EQ(+data.m_Bands[4].m_nFromYear, 4);
  // The first band's start year gets the read-only style.
  EXPECT_EQ(RateStyleIndex(0, 1), 2);
  EXPECT_TRUE(RateStyle(2).readOnly);
  EXPECT_EQ(RateStyle(0).kind, CellKind::kPercent);
}

}  // namespace
