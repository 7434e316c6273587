// The engine's worked example: two deposit years of 10000, then 2000 net a year for years
// 3 to 5 at 6 %, insurance cost 600 a year, tax rate 0.40.
#pragma once
#include <vector>

#include "tests/withdrawal/EngineFixture.h"
#include "tests/withdrawal/RawCase.h"

inline void FillWorkedExample(RawCase& c) {
  c.SetColumn(0, {10000, 10000, 0});
  c.SetColumn(2, {10500, 21500, 22000, 22500, 23000});
  c.SetColumn(3, {100000});
  c.SetColumn(4, {600});
  c.SetColumn(5, {9000, 18000});
  c.SetBands({{0.06, 0}});
}

// Year 3: 21500 rolled twelve months (cost 50, growth 1.06^(1/12)) = 22170.67; taxable
// share 1 - 18000/22000, rate 0.072727, gross 2156.86; dbx = 100000 - 22000.
inline void ExpectWorkedExampleYears(const EngineArrays& a) {
  EXPECT_TRUE(YearsAre(a.A, {10500, 21500, 20013.81, 18421.40, 16716.88}));
  EXPECT_TRUE(YearsAre(a.B, {100000, 100000, 98013.81, 96421.40, 94716.88}));
  EXPECT_TRUE(YearsAre(a.C, {0, 0, 2156.86, 2173.91, 2190.48}));
  EXPECT_TRUE(YearsAre(a.D, {0, 0, 2000, 2000, 2000}));
}
