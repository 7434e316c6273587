// The case data's own rules: the analysis after a load, the band rate, and the band walk
// of the present-value and growth factors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/casedata/BridgeMessages.h"
#include "app/casedata/CInternalBridgeInfo.h"
#include "forms/values/CL_VALUES.h"
#include "platform/CException.h"
#include "tests/app/casedata/CaseDataFixture.h"

namespace {

class CaseData : public ::testing::Test {
 protected:
  NcpiProgramDirectory program;
};

struct Analysis {
  const char* what;
  int years, premiumYears;
  std::vector<double> premiums;  // column 0 from year 0; the last one continues
  DWORD mask;
  std::vector<std::pair<int, double>> withdrawals;  // year index, amount in column 7
  int period, pattern, firstWithdrawal, lastWithdrawal;  // withdrawal years 0: left as they were
  int error;
};

TEST_F(CaseData, AnalyseLoadedData) {
  const std::vector<Analysis> cases = {
      {"level, whole projection", 60, 60, {1000, 1000, 1000}, 127, {}, 1, 1, 0, 0, 0},
      {"premium years equal to years, both 1", 1, 1, {1000}, 127, {}, 1, 1, 0, 0, 0},
      {"single premium", 60, 1, {5000, 0}, 127, {}, 4, 1, 0, 0, 0},
      {"limited payment, varying", 60, 10, {1000, 1000, 1200}, 127, {}, 2, 2, 0, 0, 0},
      // Premiums that change only after the premium years still count as level.
      {"change after the premium years", 60, 2, {1000, 1000, 50}, 127, {}, 2, 1, 0, 0, 0},
      {"withdrawals from year 12 to 20", 60, 10, {1000}, 255, {{11, 5}, {15, 5}, {19, 5}}, 2, 1, 12, 20, 0},
      {"second withdrawal column only", 30, 10, {1000}, 127 | 256, {{29, 5}}, 2, 1, 30, 30, 0},
      {"withdrawal bit, empty column", 30, 10, {1000}, 255, {}, 2, 1, 31, 30, 0},
      {"withdrawal in the last premium year", 60, 10, {1000}, 255, {{9, 5}}, 2, 1, 10, 10, 0},
      {"withdrawal in a deposit year", 60, 10, {1000}, 255, {{8, 5}}, 2, 1, 9, 9, kMsgWithdrawalsInDeposit},
      {"withdrawal year 1 with 2 premium years", 60, 2, {1000}, 255, {{0, 5}}, 2, 1, 1, 1, kMsgWithdrawalsInDeposit},
      {"withdrawals but no bit", 60, 10, {1000}, 127, {{0, 5}}, 2, 1, 0, 0, 0},
  };
  for (const Analysis& c : cases) {
    CInternalBridgeInfo info;
    info.m_nYears = static_cast<BYTE>(c.years);
    info.m_nPremiumYears = static_cast<BYTE>(c.premiumYears);
    info.m_dwColumnMask = c.mask;
    // The last premium given continues to the end of the column.
    for (int y = 0; y < CL_VALUES::kYears; ++y)
      info.SetScheduleValue(0, y, c.premiums[std::min<std::size_t>(static_cast<std::size_t>(y), c.premiums.size() - 1)]);
    for (auto [year, amount] : c.withdrawals) info.SetScheduleValue(7, year, amount);
    int error = 0;
    try {
      info.AnalyseLoadedData();
    } catch (const CFINOVARException& e) {
      error = e.GetMessageId();
    }
    EXPECT_EQ(error, c.error) << c.what;
    EXPECT_EQ(+info.m_nPremiumPeriod, c.period) << c.what;
    EXPECT_EQ(+info.m_nPremiumPattern, c.pattern) << c.what;
    EXPECT_EQ(info.m_nFirstWithdrawalYear, c.firstWithdrawal) << c.what;
    EXPECT_EQ(info.m_nLastWithdrawalYear, c.lastWithdrawal) << c.what;
    if (error == 0) {
      EXPECT_EQ(CL_VALUES::GetProjectionYears(), c.years) << c.what;
    }
  }
}

void SetBands(CInternalBridgeInfo& info, std::vector<std::pair<int, double>> bands) {
  info.m_nBandCount = static_cast<BYTE>(bands.size());
  for (std::size_t k = 0; k < bands.size(); ++k) {
    info.m_Bands[k].m_nFromYear = static_cast<BYTE>(bands[k].first);
    info.m_Bands[k].m_dRate = bands[k].second;
  }
}

TEST_F(CaseData, BandRateCoversYearsAfterTheFromYear) {
  CInternalBridgeInfo info;
  SetBands(info, {{0, 0.01}, {5, 0.02}, {10, 0.03}});
  // From-years 0, 5, 10: years 0..5 band 0, 6..10 band 1, later band 2.
  const std::vector<std::pair<int, double>> expected = {{0, 0.01}, {5, 0.01}, {6, 0.02}, {10, 0.02},
                                                        {11, 0.03}, {99, 0.03}, {-4, 0.01}};
  for (auto [year, rate] : expected) EXPECT_EQ(info.GetBandRate(year), rate) << year;
  SetBands(info, {{0, 0.045}});
  for (int year : {0, 1, 50, 99}) EXPECT_EQ(info.GetBandRate(year), 0.045);
}

TEST_F(CaseData, PresentValueAndGrowthWalkTheBandsBackwards) {
  CInternalBridgeInfo info;
  info.m_nYears = 60;
  SetBands(info, {{0, 0.05}, {5, 0.10}});
  // One payment a year accumulated to the end of year index 9: years 0..4 at 5 %, then
  // carried through years 5..9 at 10 %, plus years 5..9's own payments at 10 %:
  //   ((1.05^5 - 1) / 0.05) * 1.1^5 + (1.1^5 - 1) / 0.1 = 5.52563125 * 1.61051 + 6.1051
  EXPECT_NEAR(info.PresentValueByBands(1, 0, 9, 0.0, 1, 0.0, 0.0), 5.52563125 * 1.61051 + 6.1051, 1e-9);
  EXPECT_NEAR(info.GrowthFactor(0, 9, 0.0, 0.0), std::pow(1.05, 5) * std::pow(1.10, 5), 1e-12);
  // Rate addition and tax: (0.01 + 0.05) * (1 - 0.5) = 3 % over years 0..4.
  EXPECT_NEAR(info.GrowthFactor(0, 4, 0.01, 0.5), std::pow(1.03, 5), 1e-12);
  // Annuity: payments discounted over years 0..4 at 5 %, one payment a year, due in advance:
  //   ä(5) at 5 % = (1 - 1.05^-5) / 0.05 * 1.05; the monthly factor of one payment is 1.
  EXPECT_NEAR(info.PresentValueByBands(2, 0, 4, 0.0, 1, 0.0, 0.0), (1 - std::pow(1.05, -5)) / 0.05 * 1.05, 1e-12);

  SetBands(info, {{0, 0.05}, {10, 0.06}, {20, 0.07}});
  EXPECT_NEAR(info.GrowthFactor(0, 5, 0.0, 0.0), std::pow(1.05, 6), 1e-12);

  SetBands(info, {{5, 0.05}, {10, 0.06}});
  EXPECT_EQ(info.PresentValueByBands(0, 0, 3, 0.0, 12, 0.0, 0.0), 0.0);
  EXPECT_EQ(info.GrowthFactor(0, 3, 0.0, 0.0), 1.0);
}

TEST_F(CaseData, YearsAfterTheCaseNeverCount) {
  CInternalBridgeInfo info;
  info.m_nYears = 10;
  // The second band starts after the case's last year (index 9): only ten years at 5 %.
  SetBands(info, {{0, 0.05}, {20, 0.10}});
  EXPECT_NEAR(info.GrowthFactor(0, 30, 0.0, 0.0), std::pow(1.05, 10), 1e-12);
  // Two bands on the same from-year: the later one holds every year, the earlier adds nothing.
  info.m_nYears = 60;
  SetBands(info, {{0, 0.05}, {0, 0.08}});
  EXPECT_NEAR(info.GrowthFactor(0, 4, 0.0, 0.0), std::pow(1.08, 5), 1e-12);
}

TEST(AnnuityFactors, FormulasAndTheEqualRateLimit) {
  // a(10) at 5 %: (1 - 1.05^-10) / 0.05 = 7.721734929...
  EXPECT_NEAR(CBridgeCaseData::AnnuityFactor(10, 0.05, 0.0), 7.7217349291848, 1e-12);
  EXPECT_NEAR(CBridgeCaseData::AnnuityDueFactor(10, 0.05, 0.0), 7.7217349291848 * 1.05, 1e-12);
  // s(10) at 5 %: (1.05^10 - 1) / 0.05 = 12.577892535...
  EXPECT_NEAR(CBridgeCaseData::AccumulationFactor(10, 0.05, 0.0), 12.5778925355488, 1e-11);
  EXPECT_NEAR(CBridgeCaseData::AccumulationDueFactor(10, 0.05, 0.0), 12.5778925355488 * 1.05, 1e-11);
  // Growing payments: (1 - (1.02 / 1.05)^3) / 0.03.
  EXPECT_NEAR(CBridgeCaseData::AnnuityFactor(3, 0.05, 0.02), (1 - std::pow(1.02 / 1.05, 3)) / 0.03, 1e-14);
  // Equal rates: every payment is worth 1 / (1 + i), so n / (1 + i); a zero rate gives n.
  EXPECT_NEAR(CBridgeCaseData::AnnuityFactor(10, 0.05, 0.05), 10 / 1.05, 1e-12);
  EXPECT_EQ(CBridgeCaseData::AnnuityFactor(12, 0.0, 0.0), 12.0);
}

}  // namespace
