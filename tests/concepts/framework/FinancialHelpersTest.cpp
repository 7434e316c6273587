// The shared financial helpers, each against values worked by hand from the stated inputs.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "concepts/framework/FinancialHelpers.h"
#include "tests/app/casedata/CaseDataFixture.h"

namespace {

using namespace FinancialHelpers;

// A program directory with an NCPI table of the installed shape, 200 rows of 32 cells,
// where cell (r, c) = 300 r + c: a rate of (300 r + c) / 1000 names the cell it came from.
class NcpiTableDirectory {
 public:
  NcpiTableDirectory() {
    std::vector<BYTE> bytes;
    for (int r = 0; r < 200; ++r)
      for (int c = 0; c < 32; ++c) {
        const int cell = 300 * r + c;
        bytes.push_back(static_cast<BYTE>(cell & 0xFF));
        bytes.push_back(static_cast<BYTE>(cell >> 8));
      }
    m_dir.Write("NCPI.FIL", AsText(bytes));
    AppDirectories::SetProgram(DosOf(m_dir).c_str());
  }

 private:
  ScopedAppDirectories m_directories;
  TempDir m_dir;
};

double Rate(int row, int column) { return (300 * row + column) / 1000.0; }

class FinancialHelpersTest : public testing::Test {
 protected:
  NcpiTableDirectory m_program;
  CInternalBridgeInfo m_case;
  CConceptRecord m_record;
};

TEST_F(FinancialHelpersTest, BandInterestIsTheYearsBandRatePlusTheAdjustmentOnAPositiveBalance) {
  // Bands: 5 % from year 0, 7 % from year 5 (year 5 is still the first band's).
  m_case.m_nBandCount = 2;
  m_case.m_Bands[0] = {0.05, 0};
  m_case.m_Bands[1] = {0.07, 5};
  struct Case { double a, b, c; int year; double expected; };
  const Case cases[] = {
      {1000, 500, 0.01, 3, 90},   // (0.05 + 0.01) x 1500
      {1000, 500, 0.0, 5, 75},    // 0.05 x 1500
      {1000, 500, 0.0, 6, 105},   // 0.07 x 1500
      {-2000, 500, 0.01, 3, 0},   // a negative total earns nothing
      {-500, 500, 0.02, 8, 0},    // nor does a zero one
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(BandInterest(m_case, c.a, c.b, c.c, c.year), c.expected) << c.a << " " << c.b << " year " << c.year;
}

TEST(FinancialHelpers, TaxBlendCutsTheDividendBracketAtZeroAndAddsTheAlternativeRates) {
  // Weights: interest 0.5, dividends 0.3, capital gains 0.2; inclusion rate g = 0.5.
  struct Case { double t; BOOL alternative; double expected; };
  const Case cases[] = {
      {0.15, FALSE, 0.09},     // td = 0: 0.15 x 0.5 + 0 + 0.15 x 0.1
      {0.5, FALSE, 0.4125},    // td = 0.375: 0.25 + 0.1125 + 0.05
      {0.5, TRUE, 0.44001},    // t' = 0.5667: 0.28335 + 0.09999 + 0.05667
      {0.0, TRUE, 0.14001},    // t' = 0.0667: 0.03335 + 0.09999 + 0.00667
  };
  EXPECT_NEAR(DividendTaxRate(0.15), 0.0, 1e-15);
  EXPECT_NEAR(DividendTaxRate(0.5), 0.375, 1e-15);
  for (const Case& c : cases)
    EXPECT_NEAR(TaxBlend(c.t, 0.5, 0.3, 0.2, c.alternative, 0.5), c.expected, 1e-12) << c.t << " " << c.alternative;
  EXPECT_NEAR(TaxOnAmount(0.5, 10000, 0.5, 0.3, 0.2, FALSE, 0.5), 4125.0, 1e-9);
}

TEST_F(FinancialHelpersTest, AnnuityFactorsRunOverThePremiumYearsAndGiveZeroWhereTheyHaveNoValue) {
  // N = 3, r = 0.1, t = 0.5: x = 1.05, F = 1 + 1/1.05 + 1/1.05^2 = 2.85941043.
  // h = F(1.1) = 1 + 1/1.1 + 1/1.21 = 2.73553719.
  struct Case { int premiumYears; double r, t; double pv, payment, adjusted, rounded; };
  const Case cases[] = {
      // PV 1000 F; payment 1000 / F; adjusted 1000 h / (0.5 + h 0.5 / 3); rounded with
      // P = 10000 / h = 3655.589: floor(P - (3P - 10000) 0.5 / 3 + 0.5) = floor(3494.96).
      {3, 0.1, 0.5, 2859.4104308, 349.7224425, 2861.6714697, 3494},
      // N = 1: F = h = 1, the payment is the amount; adjusted 1000 / (0.5 + 0.5);
      // P = 10000, (P - 10000) = 0, so the rounded amount is 10000.
      {1, 0.1, 0.5, 1000, 1000, 1000, 10000},
      // No premium years: F = 0, and every helper gives 0 instead of dividing by it.
      {0, 0.1, 0.5, 0, 0, 0, 0},
      // A net rate of exactly -100 % (r = -1, t = 0): refused with 0, no division.
      {3, -1.0, 0.0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    m_case.m_nPremiumYears = static_cast<BYTE>(c.premiumYears);
    SCOPED_TRACE(testing::Message() << "N = " << c.premiumYears << ", r = " << c.r);
    EXPECT_NEAR(AnnuityPresentValue(m_case, 1000, c.r, c.t), c.pv, 1e-6);
    EXPECT_NEAR(AnnuityPayment(m_case, 1000, c.r, c.t), c.payment, 1e-6);
    EXPECT_NEAR(AnnuityAdjusted(m_case, 1000, c.r, 0.5), c.adjusted, 1e-6);
    EXPECT_EQ(AnnuityRounded(m_case, 10000, c.r, 0.5), c.rounded);
  }
  // N = 2, r = 1: h = 1 + 1/2 = 1.5 and the divisor 1 - s + 0.75 s is 0 at s = 4.
  m_case.m_nPremiumYears = 2;
  EXPECT_EQ(AnnuityAdjusted(m_case, 1000, 1.0, 4.0), 0.0);
}

TEST(FinancialHelpers, RoundedPresentValueKeepsTheSignAndTheSizeOfTheAmount) {
  const std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  const std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  struct Case { double a, r; int n; std::int64_t expected; };
  const Case cases[] = {
      {1000, 0.1, 2, 826},                // 1000 / 1.21 = 826.45
      {1000, 0.05, 0, 1000},              // no discounting
      {2.5, 0.0, 0, 3},                   // a half rounds up
      {-1000, 0.1, 2, -826},              // -826.45: stays negative
      {-2.5, 0.0, 0, -2},                 // halves up on that side too: floor(-2.0)
      {5.0e9, 0.0, 0, 5000000000LL},      // beyond 32 bits
      {1.0e12, 0.1, 1, 909090909091LL},   // 909090909090.9
      {1000, -1.0, 3, 0},                 // -100 % over whole years: nothing to divide by
      {1.0e30, 0.0, 0, kMax},             // beyond 64 bits: held at the limit
      {-1.0e30, 0.0, 0, kMin},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RoundedPresentValue(c.a, c.r, c.n), c.expected) << c.a << " at " << c.r << " over " << c.n;
}

TEST(FinancialHelpers, NcpiCellStaysInsideItsSexsBlock) {
  struct Case { int sex, age, smokerClass, year, row, column; };
  const Case cases[] = {
      {1, 40, 1, 20, 145, 31},   // age 40, smoker, year 20: row 100 x sex + 45, column 31
      {0, 40, 1, 20, 45, 31},
      {0, 40, 0, 15, 40, 15},    // the ultimate column, the row not yet moved
      {1, 40, 0, 16, 141, 15},   // one year past it: one row on
      {0, 30, 0, 3, 30, 3},
      {0, 95, 0, 29, 99, 15},    // 95 + 14 is past age 99: the block's last row, not row 100+
      {1, 99, 1, 99, 199, 31},   // the table's last cell, never row 283
      {1, 0, 0, 0, 100, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NcpiRow(c.sex, c.age, c.year), c.row) << c.sex << " " << c.age << " year " << c.year;
    EXPECT_EQ(NcpiColumn(c.smokerClass, c.year), c.column) << c.smokerClass << " year " << c.year;
  }
}

TEST_F(FinancialHelpersTest, ComputeYearlyCostsFillsTheMissingColumnsAndKeepsTheAcbAtZeroOrAbove) {
  // Male smoker of 40, 25 years; the case has neither NCPI nor ACB. Amount at risk 100
  // every year (death benefit 1100, fund 1000), so column 6 is the rate itself.
  // Premiums 100 in years 0 and 1, then none.
  m_record.m_nGender = 1;
  m_record.m_nAge = 40;
  m_record.m_nClass = 1;
  m_case.m_nYears = 25;
  m_case.m_dwColumnMask = CBridgeCaseData::kRequiredColumns & ~(CBridgeCaseData::kACB | CBridgeCaseData::kNCPI);
  for (int y = 0; y < 25; ++y) {
    m_case.SetScheduleValue(0, y, y < 2 ? 100 : 0);
    m_case.SetScheduleValue(2, y, 1000);
    m_case.SetScheduleValue(3, y, 1100);
  }
  int cursor = 7;
  ComputeYearlyCosts(m_case, m_record, cursor);
  EXPECT_EQ(cursor, 25);

  struct Year { int year; double ncpi, acb; };
  const Year years[] = {
      {0, Rate(140, 16), 100 - 42.016},                           // 57.984
      {1, Rate(140, 17), 200 - 42.016 - 42.017},                  // 115.967
      {2, Rate(140, 18), 200 - 42.016 - 42.017 - 42.018},         // 73.949
      {3, Rate(140, 19), 200 - 42.016 - 42.017 - 42.018 - 42.019},  // 31.930
      {4, Rate(140, 20), 0},                                      // 210.090 of NCPI > 200
      {15, Rate(140, 31), 0},
      {16, Rate(141, 31), 0},
      {20, Rate(145, 31), 0},                                     // 43.531
      {24, Rate(149, 31), 0},
  };
  for (const Year& y : years) {
    EXPECT_NEAR(m_case.GetScheduleValue(6, y.year), y.ncpi, 1e-9) << "year " << y.year;
    EXPECT_NEAR(m_case.GetScheduleValue(5, y.year), y.acb, 1e-9) << "year " << y.year;
  }
  for (int y = 4; y < 25; ++y) EXPECT_EQ(m_case.GetScheduleValue(5, y), 0.0) << "year " << y;
}

TEST_F(FinancialHelpersTest, ComputeYearlyCostsReadsTheLastAgesRowForYearsPastTheTable) {
  // A woman of 95 over 30 years: from year 20 on, 95 + (year - 15) passes 99.
  m_record.m_nGender = 0;
  m_record.m_nAge = 95;
  m_case.m_nYears = 30;
  m_case.m_dwColumnMask = CBridgeCaseData::kRequiredColumns & ~CBridgeCaseData::kNCPI;
  for (int y = 0; y < 30; ++y) {
    m_case.SetScheduleValue(2, y, 0);
    m_case.SetScheduleValue(3, y, 100);
    m_case.SetScheduleValue(5, y, 12345);
  }
  int cursor = 0;
  ComputeYearlyCosts(m_case, m_record, cursor);
  EXPECT_EQ(cursor, 30);
  EXPECT_NEAR(m_case.GetScheduleValue(6, 18), Rate(98, 15), 1e-9);  // 95 + 3
  EXPECT_NEAR(m_case.GetScheduleValue(6, 19), Rate(99, 15), 1e-9);  // 95 + 4
  EXPECT_NEAR(m_case.GetScheduleValue(6, 29), Rate(99, 15), 1e-9);  // 95 + 14, still row 99
  EXPECT_EQ(m_case.GetScheduleValue(5, 29), 12345.0);                // the case's ACB stays
}

TEST_F(FinancialHelpersTest, ASuppliedCaseIsLeftAloneUnlessTheLevelDepositVersionIsForced) {
  // Male non-smoker of 40, 3 years; amount 1000, so column 6 = rate x 1000 / 100 = 10 x rate.
  m_record.m_nGender = 1;
  m_record.m_nAge = 40;
  m_record.m_nClass = 0;
  m_record.m_mAmount.SetValue(1000);
  m_case.m_nYears = 3;
  m_case.m_dwColumnMask = CBridgeCaseData::kRequiredColumns;  // NCPI and ACB supplied
  for (int y = 0; y < 3; ++y) {
    m_case.SetScheduleValue(5, y, 1);
    m_case.SetScheduleValue(6, y, 2);
  }
  enum Routine { kCosts, kCostsFor };
  struct Case { Routine routine; BOOL force; DWORD mask; int cursorAfter; bool ncpi, acb; };
  const Case cases[] = {
      // ComputeYearlyCosts with both columns: nothing, and the cursor stays where it was.
      {kCosts, FALSE, CBridgeCaseData::kRequiredColumns, 9, false, false},
      // ComputeYearlyCostsFor: no early return, the loop always runs.
      {kCostsFor, FALSE, CBridgeCaseData::kRequiredColumns, 3, false, false},
      {kCostsFor, FALSE, CBridgeCaseData::kRequiredColumns & ~CBridgeCaseData::kNCPI, 3, true, false},
      {kCostsFor, TRUE, CBridgeCaseData::kRequiredColumns, 3, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "routine " << c.routine << ", force " << c.force << ", mask " << c.mask);
    for (int y = 0; y < 3; ++y) {
      m_case.SetScheduleValue(5, y, 1);
      m_case.SetScheduleValue(6, y, 2);
    }
    m_case.m_dwColumnMask = c.mask;
    int cursor = 9;
    if (c.routine == kCosts) ComputeYearlyCosts(m_case, m_record, cursor);
    else ComputeYearlyCostsFor(m_case, m_record, cursor, 500, c.force);
    EXPECT_EQ(cursor, c.cursorAfter);
    // Years 0..2: rates 42.000, 42.001, 42.002 (row 140, columns 0..2); deposits 500 a year.
    const double ncpi[] = {420.00, 420.01, 420.02};
    const double acb[] = {500 - 420.00, 1000 - 420.00 - 420.01, 1500 - 420.00 - 420.01 - 420.02};
    for (int y = 0; y < 3; ++y) {
      EXPECT_NEAR(m_case.GetScheduleValue(6, y), c.ncpi ? ncpi[y] : 2.0, 1e-9) << "year " << y;
      EXPECT_NEAR(m_case.GetScheduleValue(5, y), c.acb ? acb[y] : 1.0, 1e-9) << "year " << y;
    }
  }
}

}  // namespace
