#include <gtest/gtest.h>

#include "tests/withdrawal/EngineFixture.h"
#include "tests/withdrawal/RawCase.h"
#include "withdrawal/WithdrawalEngine.h"

namespace {

constexpr double U = kUnwritten;

// The pool cases run without growth or cost, so the fund before a year's withdrawal is
// simply last year's fund plus the premium, and every figure below is hand arithmetic.
void NoGrowth(RawCase& c) {
  c.SetBands({{0.0, 0}});
  c.SetColumn(4, {0});
  c.SetColumn(3, {5000});
  c.SetColumn(2, {1000, 2000});  // dbx from year 3 = 5000 - 2000 = 3000
}

// What a caller leaves in the two years before a window starting in year 3: the case's
// values, and the pool built from premiums 3000 and 1000.
void TwoDepositYears(EngineArrays& a) {
  a.A[0] = 1000, a.A[1] = 2000;
  a.B[0] = a.B[1] = 5000;
  a.C[0] = a.C[1] = a.D[0] = a.D[1] = 0;
  a.E[0] = 3000, a.E[1] = 4000;
  a.F[0] = -3000, a.F[1] = -1000;
}

struct PoolCase {
  const char* name;
  int years, mode;
  bool yb;
  double amount;
  int first, last;
  void (*fill)(RawCase&);
  void (*prefill)(EngineArrays&);
  std::vector<double> A, B, C, D, E, F;
  int depletion, poolDepletion;
};

// Tax 0.25 throughout: D is the year's income x 0.75.
const PoolCase kPoolCases[] = {
    // ACB 1000 on a fund of 2000: ratio 0.5, the pool gives 0.5 x 0.5 x 800 = 200 a year and
    // the fund 600 (2000 -> 1400 -> 800 -> 200). Year 6: the fund has 200 for its 600; the
    // draw on what it paid is 200 x 0.5 x 0.5 = 50, the pool then covers the 550 short
    // (3400 - 50 - 550 = 2800), the death benefit is 0: depletion year 6. Years 7 to 10: the
    // pool alone pays 800 (2800 -> 2000 -> 1200 -> 400), the last payment is the 400 left,
    // pool depletion year 10, whatever the last year says; years 11 and 12 are not written.
    {"ACB basis, fund then pool", 12, 2, false, 800, 3, 6,
     [](RawCase& c) { NoGrowth(c); c.SetColumn(0, {3000, 1000, 0}); c.SetColumn(5, {1000}); }, TwoDepositYears,
     {1000, 2000, 1400, 800, 200, 0, 0, 0, 0, 0},
     {5000, 5000, 4400, 3800, 3200, 0, 0, 0, 0, 0},
     {0, 0, 600, 600, 600, 200, 0, 0, 0, 0},
     {0, 0, 600, 600, 600, 600, 600, 600, 600, 300},
     {3000, 4000, 3800, 3600, 3400, 2800, 2000, 1200, 400, 0},
     {-3000, -1000, 200, 200, 200, 600, 800, 800, 800, 400}, 6, 10},
    // The YB edition: each year's draw is the one computed a year earlier, so year 3 draws 0
    // and the fund pays all 800 (2000 -> 1200); then 200 a year from the pool (1200 -> 600 ->
    // 0). Year 6: the fund has nothing; the YB edition keeps the carried 200 and the pool
    // covers the other 600 (3600 - 200 - 600 = 2800). From year 7 as above.
    {"ACB basis, YB edition", 12, 2, true, 800, 3, 6,
     [](RawCase& c) { NoGrowth(c); c.SetColumn(0, {3000, 1000, 0}); c.SetColumn(5, {1000}); }, TwoDepositYears,
     {1000, 2000, 1200, 600, 0, 0, 0, 0, 0, 0},
     {5000, 5000, 4200, 3600, 3000, 0, 0, 0, 0, 0},
     {0, 0, 800, 600, 600, 0, 0, 0, 0, 0},
     {0, 0, 600, 600, 600, 600, 600, 600, 600, 300},
     {3000, 4000, 4000, 3800, 3600, 2800, 2000, 1200, 400, 0},
     {-3000, -1000, 0, 200, 200, 800, 800, 800, 800, 400}, 6, 10},
    // The share basis: premiums 3000 and 1000 less shares 2500 and 500 give a basis of 1000
    // from year 2, the same ratio 0.5 as the ACB case above, and the same years. The case's
    // ACB (9999) is not read in this mode.
    {"share basis", 12, 4, false, 800, 3, 6,
     [](RawCase& c) { NoGrowth(c); c.SetColumn(0, {3000, 1000, 0}); c.SetColumn(5, {9999}); }, TwoDepositYears,
     {1000, 2000, 1400, 800, 200, 0, 0, 0, 0, 0},
     {5000, 5000, 4400, 3800, 3200, 0, 0, 0, 0, 0},
     {0, 0, 600, 600, 600, 200, 0, 0, 0, 0},
     {0, 0, 600, 600, 600, 600, 600, 600, 600, 300},
     {3000, 4000, 3800, 3600, 3400, 2800, 2000, 1200, 400, 0},
     {-3000, -1000, 200, 200, 200, 600, 800, 800, 800, 400}, 6, 10},
    // ACB 5000 over a fund of 2000: the ratio is capped at 1, the pool pays half of 800.
    // Pool 1000 -> 600 -> 200; year 5 it has 200 for its 400, the fund pays 600 (1200 ->
    // 600) and the pool is at 0. Year 6 the fund has 600 for 800: the draw recomputed on
    // what the fund paid (300) is held to what the pool holds (0), the 200 short cannot be
    // covered: the pool runs out in year 6, as does the death benefit. Income 600 x 0.75.
    {"pool empties during a withdrawal year", 8, 2, false, 800, 3, 8,
     [](RawCase& c) { NoGrowth(c); c.SetColumn(0, {500, 500, 0}); c.SetColumn(5, {5000}); },
     [](EngineArrays& a) { a.A[1] = 2000, a.E[1] = 1000; },
     {U, 2000, 1600, 1200, 600, 0},
     {U, U, 4600, 4200, 3600, 0},
     {U, U, 400, 400, 600, 600},
     {U, U, 600, 600, 600, 450},
     {U, 1000, 600, 200, 0, 0},
     {U, U, 400, 400, 200, 0}, 6, 6},
    // No pool at all (ACB 0, pool 0) and the death benefit used up while the fund still pays
    // (dbx 0: 2400.50 -> 1600.50 -> 800.50 -> 0.50). The pool is empty when the death benefit
    // ends: it ran out in that same year, and no income is paid after it.
    {"pool already empty when the death benefit ends", 8, 2, false, 800, 3, 8,
     [](RawCase& c) {
       NoGrowth(c);
       c.SetColumn(0, {0});
       c.SetColumn(2, {1000, 2400.5});
       c.SetColumn(3, {1000, 2400.5});
       c.SetColumn(5, {0});
     },
     [](EngineArrays& a) { a.A[1] = 2400.5, a.E[1] = 0; },
     {U, 2400.5, 1600.5, 800.5, 0.5},
     {U, U, 1600.5, 800.5, 0.5},
     {U, U, 800, 800, 800},
     {U, U, 600, 600, 600},
     {U, 0, 0, 0, 0},
     {U, U, 0, 0, 0}, 5, 5},
};

// Runs a pool case at tax 0.25, NCPI 100 a year, shares 2500 and 500 in the first two years.
WithdrawalOutput RunPoolCase(const PoolCase& p, EngineArrays& a) {
  RawCase c(p.years);
  p.fill(c);
  c.SetColumn(6, {100});
  p.prefill(a);
  a.H.fill(0);
  a.H[0] = 2500, a.H[1] = 500;
  WithdrawalInput in(c.Object(), 0, p.amount, static_cast<std::int16_t>(p.first), static_cast<std::int16_t>(p.last),
                     0.0, p.mode);
  in.m_dTaxRate = 0.25;
  in.m_bYBEdition = p.yb ? 1 : 0;
  WithdrawalOutput out = a.Output();
  EXPECT_EQ(WithdrawalCalculator(&in, &out), 1);
  return out;
}

TEST(PoolModes, YearByYear) {
  for (const PoolCase& p : kPoolCases) {
    SCOPED_TRACE(p.name);
    EngineArrays a;
    const WithdrawalOutput out = RunPoolCase(p, a);
    EXPECT_TRUE(YearsAre(a.A, p.A));
    EXPECT_TRUE(YearsAre(a.B, p.B));
    EXPECT_TRUE(YearsAre(a.C, p.C));
    EXPECT_TRUE(YearsAre(a.D, p.D));
    EXPECT_TRUE(YearsAre(a.E, p.E));
    EXPECT_TRUE(YearsAre(a.F, p.F));
    EXPECT_EQ(out.m_nDepletionYear, p.depletion);
    EXPECT_EQ(out.m_nPoolDepletionYear, p.poolDepletion);
  }
}

TEST(PoolModes, ShareExcessIsRunningSharesOverRunningNcpi) {
  RawCase c(12);
  NoGrowth(c);
  c.SetColumn(0, {3000, 1000, 0});
  c.SetColumn(6, {100});
  EngineArrays a;
  TwoDepositYears(a);
  a.H.fill(0);
  a.H[0] = 2500, a.H[1] = 500;
  WithdrawalInput in(c.Object(), 0, 800, 3, 6, 0.0, 4);
  in.m_dTaxRate = 0.25;
  WithdrawalOutput out = a.Output();
  WithdrawalCalculator(&in, &out);
  // Shares 2500, 3000, 3000 ... against NCPI 100, 200, 300 ...
  EXPECT_TRUE(YearsAre(a.G, {2400, 2800, 2700, 2600, 2500, 2400, 2300, 2200, 2100, 2000, 1900, 1800}));

  // Without G the same projection comes out.
  EngineArrays b;
  TwoDepositYears(b);
  b.H = a.H;
  WithdrawalOutput noG = b.Output(false);
  WithdrawalCalculator(&in, &noG);
  EXPECT_EQ(a.A, b.A);
  EXPECT_EQ(a.D, b.D);
  EXPECT_EQ(a.E, b.E);
  EXPECT_TRUE(YearsAre(b.G, {}));

  // Shares below the NCPI give 0, never a negative excess; the basis is premiums less shares.
  Tapwell::CaseView view(c.Object());
  a.H.fill(50);
  double basis[Tapwell::kMaxYears];
  Tapwell::AccumulateShares(view, in, a.Output(), basis);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(a.G[i], 0.0) << i;
  EXPECT_EQ(basis[0], 2950);
  EXPECT_EQ(basis[1], 3900);
  EXPECT_EQ(basis[11], 3400);
}

TEST(PoolModes, CaseWithdrawalsBeforeTheWindow) {
  // The case plans 1000 in years 2 and 3, 300 of it taxable. The pool holds the year-1
  // premium of 2000. D and A are what the caller left (zeros); the last year is 3.
  struct Case {
    const char* name;
    bool yb;
    double callerA3, callerD3;
    std::vector<double> C, D, E, F, A;
  };
  const Case cases[] = {
      // Year 2 draws the tax-free 700; year 3 is the last year with A left at 0: the pool
      // gives all it holds (1300). Income (case withdrawal + draw) x 0.75.
      {"other editions", false, 0, 0,
       {0, 1000, 1000, 0, 0}, {0, 1275, 1725, 0, 0}, {2000, 1300, 0, 0, 0}, {-2000, 700, 1300, 0, 0},
       {1500, 1500, 1500, 1500, 1500}},
      // A caller that left a fund value in year 3: no last-year rule.
      {"fund value left in the last year", false, 123, 0,
       {0, 1000, 1000, 0, 0}, {0, 1275, 1275, 0, 0}, {2000, 1300, 600, 600, 600}, {-2000, 700, 700, 0, 0},
       {1500, 1500, 1500, 1500, 1500}},
      // The YB edition: the draw lags a year (0, then 700), and no last-year rule.
      {"YB edition", true, 0, 0,
       {0, 1000, 1000, 0, 0}, {0, 750, 1275, 0, 0}, {2000, 2000, 1300, 1300, 1300}, {-2000, 0, 700, 0, 0},
       {1500, 1500, 1500, 1500, 1500}},
      // A caller that left a positive D in year 3 makes it a withdrawal year: the fund rolls
      // from the 1500 of year 2 and pays the level 800 (no basis, no draw), dbx 5000 - 1500.
      // Year 4 and on count as started, with D 0: no withdrawal, the fund stays at 700.
      {"caller's D starts the window", false, 0, 1,
       {0, 1000, 800, 0, 0}, {0, 1275, 600, 0, 0}, {2000, 1300, 1300, 1300, 1300}, {-2000, 700, 0, 0, 0},
       {1500, 1500, 700, 700, 700}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    RawCase c(5);
    NoGrowth(c);
    c.SetColumnMask(127 | 0x80 | 0x100);
    c.SetColumn(0, {2000, 0});
    c.SetColumn(2, {1500});
    c.SetColumn(5, {0});
    c.SetColumn(7, {0, 1000, 1000, 0});
    c.SetColumn(8, {0, 300, 300, 0});
    EngineArrays a;
    std::fill_n(a.A.begin(), 5, 0.0);
    std::fill_n(a.D.begin(), 5, 0.0);
    a.A[2] = k.callerA3;
    a.D[2] = k.callerD3;
    WithdrawalInput in(c.Object(), 0, 800, 1, 3, 0.0, 2);
    in.m_dTaxRate = 0.25;
    in.m_bYBEdition = k.yb;
    WithdrawalOutput out = a.Output();
    WithdrawalCalculator(&in, &out);
    EXPECT_TRUE(YearsAre(a.C, k.C));
    EXPECT_TRUE(YearsAre(a.D, k.D));
    EXPECT_TRUE(YearsAre(a.E, k.E));
    EXPECT_TRUE(YearsAre(a.F, k.F));
    EXPECT_TRUE(YearsAre(a.A, k.A));
    EXPECT_EQ(out.m_nDepletionYear, 999);
    EXPECT_EQ(out.m_nPoolDepletionYear, 999);
  }
}

TEST(PoolModes, YearsBeforeAnyWithdrawalRunOnAfterTheDeathBenefitEnds) {
  // The case's own withdrawal of 8000 in year 2 takes the whole pool (5000) and leaves a
  // death benefit of 0. No withdrawal is asked for in years 3 and 4 (the caller's D is 0):
  // they are still pre-withdrawal years and are written from the case, and the pool is not
  // said to have run out in a year the engine never drew on it.
  RawCase c(4);
  c.SetColumnMask(127 | 0x80 | 0x100);
  c.SetColumn(0, {5000, 0});
  c.SetColumn(2, {4500, 0});
  c.SetColumn(3, {100000, 0});
  c.SetColumn(4, {600, 0});
  c.SetColumn(5, {4000, 0});
  c.SetColumn(7, {0, 8000, 0});
  c.SetColumn(8, {0, 1000, 0});
  EngineArrays a;
  std::fill_n(a.D.begin(), 4, 0.0);
  WithdrawalInput in(c.Object(), 0, 1000, 1, 4, 0.0, 2);
  in.m_dTaxRate = 0.4;
  WithdrawalOutput out = a.Output();
  WithdrawalCalculator(&in, &out);
  EXPECT_TRUE(YearsAre(a.A, {4500, 0, 0, 0}));
  EXPECT_TRUE(YearsAre(a.B, {100000, 0, 0, 0}));
  EXPECT_TRUE(YearsAre(a.C, {0, 8000, 0, 0}));
  EXPECT_TRUE(YearsAre(a.D, {0, 7800, 0, 0}));  // (8000 + the 5000 drawn) x 0.6
  EXPECT_TRUE(YearsAre(a.E, {5000, 0, 0, 0}));
  EXPECT_TRUE(YearsAre(a.F, {-5000, 5000, 0, 0}));
  EXPECT_EQ(out.m_nDepletionYear, 2);
  EXPECT_EQ(out.m_nPoolDepletionYear, 999);
}

TEST(PoolModes, FirstYearBeyondTheCaseWritesOnlyTheShareExcess) {
  RawCase c(5);
  NoGrowth(c);
  c.SetColumn(0, {1000});
  c.SetColumn(6, {100});
  for (int mode : {2, 4}) {
    EngineArrays a;
    a.H.fill(300);
    WithdrawalInput in(c.Object(), 0, 800, 7, 9, 0.0, mode);
    WithdrawalOutput out = a.Output();
    WithdrawalCalculator(&in, &out);
    for (auto* arr : {&a.A, &a.B, &a.C, &a.D, &a.E, &a.F}) EXPECT_TRUE(YearsAre(*arr, {})) << mode;
    if (mode == 4) EXPECT_TRUE(YearsAre(a.G, {200, 400, 600, 800, 1000}));
    else EXPECT_TRUE(YearsAre(a.G, {}));
    EXPECT_EQ(out.m_nDepletionYear, 999);
    EXPECT_EQ(out.m_nPoolDepletionYear, 999);
  }
}

TEST(PoolModes, NothingIsWrittenAfterBothDepletionYears) {
  // The canary over every pool case: each array beyond the later depletion year is as the
  // caller left it, through the whole 100-entry array.
  for (const PoolCase& p : kPoolCases) {
    EngineArrays a;
    const WithdrawalOutput out = RunPoolCase(p, a);
    const int end = std::max(out.m_nDepletionYear, out.m_nPoolDepletionYear);
    ASSERT_LT(end, p.years) << p.name;
    for (int i = end; i < 100; ++i)
      for (auto* arr : {&a.A, &a.B, &a.C, &a.D, &a.E, &a.F}) ASSERT_EQ((*arr)[i], kUnwritten) << p.name << " year " << i + 1;
  }
}

}  // namespace
