#include <gtest/gtest.h>

#include <cmath>

#include "tests/withdrawal/EngineFixture.h"
#include "tests/withdrawal/RawCase.h"
#include "tests/withdrawal/WorkedExample.h"
#include "withdrawal/WithdrawalEngine.h"

namespace {

using Tapwell::GetBandRate;
using Tapwell::GrossUpTax;
constexpr double U = kUnwritten;

TEST(WithdrawalEngine, BandRateIsTheLastLeadingBandBelowTheYear) {
  struct Case { Tapwell::RateBands bands; int year; double rate; };
  const Tapwell::RateBands two{2, {0.06, 0.05}, {0, 10}};
  const Tapwell::RateBands three{3, {0.04, 0.05, 0.06}, {0, 5, 10}};
  const Tapwell::RateBands late{2, {0.07, 0.08}, {3, 8}};  // no band from year 0
  const Tapwell::RateBands none{0, {0.09, 0.01}, {0, 0}};
  const Case cases[] = {
      {two, 0, 0.06},   {two, 10, 0.06},  {two, 11, 0.05},   {two, 99, 0.05},
      {three, 5, 0.04}, {three, 6, 0.05}, {three, 10, 0.05}, {three, 11, 0.06},
      {late, 0, 0.07},  {late, 4, 0.07},  {late, 9, 0.08},   {none, 50, 0.09},
  };
  for (const Case& c : cases) EXPECT_EQ(GetBandRate(c.bands, c.year), c.rate) << "year " << c.year;
}

TEST(WithdrawalEngine, GrossUpTaxAddsWhatTheRateTakesAndNeverLess) {
  struct Case { double x, d, tax; };
  const Case cases[] = {
      {2000, 0.4 * (1 - 18000.0 / 22000), 156.8627},  // 2000 / (1 - 0.072727) - 2000
      {400, 0.2, 100},                                 // 400 / 0.8 - 400
      {400, 0.0, 0},
      {400, -0.25, 0},   // negative rate: the formula goes negative, nothing is added
      {400, 1.5, 0},     // 400 / -0.5 - 400 is negative
      {400, 1.0, 0},     // the whole amount would be tax: nothing is added, not infinity
      {0, 1.0, 0},       // not 0 / 0
      {-100, 0.5, 0},
  };
  for (const Case& c : cases) {
    const double tax = GrossUpTax(c.x, c.d);
    EXPECT_TRUE(std::isfinite(tax));
    EXPECT_NEAR(tax, c.tax, 0.0001) << c.x << " at " << c.d;
  }
}

TEST(WithdrawalEngine, WorkedExampleToTheCent) {
  RawCase c(5);
  FillWorkedExample(c);
  EngineArrays a;
  WithdrawalInput in(c.Object(), 85, 2000, 3, 5, 0.0, 0);
  in.m_dTaxRate = 0.40;
  WithdrawalOutput out = a.Output();
  EXPECT_EQ(WithdrawalCalculator(&in, &out), 1);
  ExpectWorkedExampleYears(a);
  EXPECT_EQ(out.m_nDepletionYear, 999);
  EXPECT_EQ(out.m_nPoolDepletionYear, 555);  // the net and gross modes leave it as it was
  for (auto* untouched : {&a.E, &a.F, &a.G, &a.H}) EXPECT_TRUE(YearsAre(*untouched, {}));
}

// A case with no growth and 120 of yearly cost, so every year is plain arithmetic:
// the fund before a withdrawal is last year's fund + premium - 120.
void FillFlatCase(RawCase& c) {
  c.SetColumn(0, {1000, 1000, 0});
  c.SetColumn(2, {1000, 2000});
  c.SetColumn(3, {5000});  // dbx = 5000 - 2000 = 3000 from year 3
  c.SetColumn(4, {120});
  c.SetColumn(5, {1000, 2000, 1200});  // from year 3 taxable share 1 - 1200/2000 = 0.4
  c.SetBands({{0.0, 0}});
}

TEST(WithdrawalEngine, NetAndGrossModes) {
  struct Case {
    const char* name;
    int years;
    int mode;
    double amount;
    int first, last;
    double index, tax;
    void (*tweak)(RawCase&);
    std::vector<double> A, B, C, D;
    int depletion;
  };
  const Case cases[] = {
      // Tax 0.5 x share 0.4 = 0.2: 400 net is 500 gross. After the window (year 6) the fund
      // still rolls forward: 140 - 120 = 20, and B follows A + 3000. The gross mode leaves D
      // of the years before the withdrawals as the caller had it (U).
      {"net", 6, 0, 400, 3, 5, 0, 0.5, nullptr,
       {1000, 2000, 1380, 760, 140, 20}, {5000, 5000, 4380, 3760, 3140, 3020},
       {0, 0, 500, 500, 500, 0}, {0, 0, 400, 400, 400, 0}, 999},
      {"gross window ends", 6, 1, 500, 3, 5, 0, 0.5, nullptr,
       {1000, 2000, 1380, 760, 140, 20}, {5000, 5000, 4380, 3760, 3140, 3020},
       {0, 0, 500, 500, 500, 0}, {U, U, 400, 400, 400, 0}, 999},
      // A mode other than 0 below 2 takes the gross path.
      {"mode -1 is gross", 6, -1, 500, 3, 5, 0, 0.5, nullptr,
       {1000, 2000, 1380, 760, 140, 20}, {5000, 5000, 4380, 3760, 3140, 3020},
       {0, 0, 500, 500, 500, 0}, {U, U, 400, 400, 400, 0}, 999},
      {"amount 0 copies the case", 6, 0, 0, 3, 5, 0, 0.5, nullptr,
       {1000, 2000, 2000, 2000, 2000, 2000}, {5000, 5000, 5000, 5000, 5000, 5000},
       {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 999},
      {"amount 0, case death benefit 1.0 in year 4", 6, 0, 0, 3, 5, 0, 0.5,
       [](RawCase& c) { c.Set(3, 3, 1.0); },
       {1000, 2000, 2000, 2000}, {5000, 5000, 5000, 1.0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 4},
      // 625 gross a year: 1880 - 625 = 1255, 1135 - 625 = 510, then 390 - 625 < 1.0:
      // year 5 is zeroed, is the depletion year, and year 6 is never written.
      {"fund used up", 6, 0, 500, 3, 5, 0, 0.5, nullptr,
       {1000, 2000, 1255, 510, 0}, {5000, 5000, 4255, 3510, 0}, {0, 0, 625, 625, 0}, {0, 0, 500, 500, 0}, 5},
      // First year 1: the fund starts from the year-1 premium alone: 1000 - 120 = 880.
      // Share 1 - 1000/1000 = 0 in years 1 and 2 (no tax), dbx = 5000 - 1000 = 4000.
      {"first year 1", 6, 0, 400, 1, 6, 0, 0.5, nullptr,
       {480, 960, 340, 0}, {4480, 4960, 4340, 0}, {400, 400, 500, 0}, {400, 400, 400, 0}, 4},
      // 400, 420, 441 net at 5 % a year, untaxed: 1880 - 400, 1360 - 420, 820 - 441.
      {"index rate 5 %", 6, 0, 400, 3, 5, 0.05, 0.0, nullptr,
       {1000, 2000, 1480, 940, 379, 259}, {5000, 5000, 4480, 3940, 3379, 3259},
       {0, 0, 400, 420, 441, 0}, {0, 0, 400, 420, 441, 0}, 999},
      // ACB 3000 over a fund of 2000: share -0.5, rate -0.25; the gross-up is 0 (C = D) ...
      {"ACB above the fund, net", 4, 0, 400, 3, 3, 0, 0.5, [](RawCase& c) { c.SetColumn(5, {1000, 2000, 3000}); },
       {1000, 2000, 1480, 1360}, {5000, 5000, 4480, 4360}, {0, 0, 400, 0}, {0, 0, 400, 0}, 999},
      // ... and netting 400 down gives more than was taken: 400 + 400 x 0.25.
      {"ACB above the fund, gross", 4, 1, 400, 3, 3, 0, 0.5, [](RawCase& c) { c.SetColumn(5, {1000, 2000, 3000}); },
       {1000, 2000, 1480, 1360}, {5000, 5000, 4480, 4360}, {0, 0, 400, 0}, {U, U, 500, 0}, 999},
      // A case fund value of 0 in computed years: the whole withdrawal counts as taxable
      // (share 1, rate 0.5): 400 net is 800 gross, 400 gross nets 200. dbx = 5000 - 0.
      {"case fund value 0, net", 4, 0, 400, 3, 3, 0, 0.5, [](RawCase& c) { c.SetColumn(2, {1000, 2000, 0}); },
       {1000, 2000, 1080, 960}, {5000, 5000, 6080, 5960}, {0, 0, 800, 0}, {0, 0, 400, 0}, 999},
      {"case fund value 0, gross", 4, 1, 400, 3, 3, 0, 0.5, [](RawCase& c) { c.SetColumn(2, {1000, 2000, 0}); },
       {1000, 2000, 1480, 1360}, {5000, 5000, 6480, 6360}, {0, 0, 400, 0}, {U, U, 200, 0}, 999},
      // Tax rate 1 with no cost base: effective rate 1. Net: nothing is added (C = D), and
      // the years after the window give C = 0, not 0 / 0. Gross: nothing is left.
      {"effective rate 1, net", 5, 0, 400, 3, 4, 0, 1.0, [](RawCase& c) { c.SetColumn(5, {0}); },
       {1000, 2000, 1480, 960, 840}, {5000, 5000, 4480, 3960, 3840}, {0, 0, 400, 400, 0}, {0, 0, 400, 400, 0}, 999},
      {"effective rate 1, gross", 5, 1, 400, 3, 4, 0, 1.0, [](RawCase& c) { c.SetColumn(5, {0}); },
       {1000, 2000, 1480, 960, 840}, {5000, 5000, 4480, 3960, 3840}, {0, 0, 400, 400, 0}, {U, U, 0, 0, 0}, 999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RawCase rc(c.years);
    FillFlatCase(rc);
    if (c.tweak != nullptr) c.tweak(rc);
    EngineArrays a;
    WithdrawalInput in(rc.Object(), 0, c.amount, static_cast<std::int16_t>(c.first), static_cast<std::int16_t>(c.last),
                       c.index, c.mode);
    in.m_dTaxRate = c.tax;
    WithdrawalOutput out = a.Output();
    WithdrawalCalculator(&in, &out);
    // Rows shorter than the case's years: nothing after the depletion year is written.
    EXPECT_TRUE(YearsAre(a.A, c.A));
    EXPECT_TRUE(YearsAre(a.B, c.B));
    EXPECT_TRUE(YearsAre(a.C, c.C));
    EXPECT_TRUE(YearsAre(a.D, c.D));
    EXPECT_EQ(out.m_nDepletionYear, c.depletion);
  }
}

TEST(WithdrawalEngine, NothingIsWrittenAfterTheDepletionYear) {
  // The canary: the case has 6 years, the fund is used up in year 5, year 6 stays as it was.
  RawCase rc(6);
  FillFlatCase(rc);
  for (int mode : {0, 1}) {
    EngineArrays a;
    WithdrawalInput in(rc.Object(), 0, 625, 3, 6, 0, mode);
    in.m_dTaxRate = 0.5;
    WithdrawalOutput out = a.Output();
    WithdrawalCalculator(&in, &out);
    // Net: 781.25 gross a year (1098.75, 197.50, then short); gross: 625 (1255, 510, short).
    EXPECT_EQ(out.m_nDepletionYear, 5) << mode;
    for (int i = out.m_nDepletionYear; i < 100; ++i)
      for (auto* arr : {&a.A, &a.B, &a.C, &a.D}) ASSERT_EQ((*arr)[i], kUnwritten) << "mode " << mode << " year " << i + 1;
  }
}

TEST(WithdrawalEngine, ZeroYearsLeavesEveryArrayUntouched) {
  RawCase rc(0);
  FillFlatCase(rc);
  for (int mode : {0, 1, 2, 4}) {
    EngineArrays a;
    a.H.fill(10);
    WithdrawalInput in(rc.Object(), 0, 400, 1, 5, 0, mode);
    in.m_dTaxRate = 0.5;
    WithdrawalOutput out = a.Output();
    out.m_nDepletionYear = 7;
    WithdrawalCalculator(&in, &out);
    for (auto* arr : {&a.A, &a.B, &a.C, &a.D, &a.E, &a.F, &a.G}) EXPECT_TRUE(YearsAre(*arr, {})) << mode;
    EXPECT_EQ(out.m_nDepletionYear, 999);
    EXPECT_EQ(out.m_nPoolDepletionYear, mode >= 2 ? 999 : 555);
  }
}

}  // namespace
