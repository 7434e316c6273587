/*
 * Computes a two-tier credit, a monthly rate and a table lookup. The functions keep no state and
 * don't call one another, so they may be used in any order.
 */
#include "concepts/capital/CapitalArithmetic.h"

#include <algorithm>
#include <cmath>

namespace CapitalArithmetic {

namespace {
// Remaining years of life, ages 10 to 109: the male block (sex 1) first, then the female.
const double kLifeTable[2 * kLifeTableAges] = {
    69.2, 68.3, 67.3, 66.3, 65.3, 64.4, 63.4, 62.4, 61.4, 60.5,  // male 10-19
    59.5, 58.5, 57.6, 56.6, 55.6, 54.7, 53.7, 52.7, 51.8, 50.8,
    49.8, 48.9, 47.9, 46.9, 46.0, 45.0, 44.1, 43.1, 42.2, 41.2,
    40.3, 39.3, 38.4, 37.4, 36.5, 35.6, 34.7, 33.7, 32.8, 32.0,
    31.1, 30.2, 29.3, 28.5, 27.6, 26.8, 25.9, 25.1, 24.3, 23.4,
    22.6, 21.8, 21.0, 20.2, 19.4, 18.6, 17.9, 17.1, 16.4, 15.7,
    15.0, 14.3, 13.6, 13.0, 12.3, 11.7, 11.1, 10.6, 10.0, 9.5,
    9.0,  8.5,  8.0,  7.6,  7.1,  6.7,  6.4,  6.0,  5.7,  5.4,
    5.1,  4.8,  4.5,  4.2,  4.0,  3.7,  3.5,  3.3,  3.1,  2.9,
    2.7,  2.5,  2.3,  2.1,  1.9,  1.7,  1.6,  1.4,  0.0,  0.0,
    74.4, 73.4, 72.4, 71.4, 70.5, 69.5, 68.5, 67.5, 66.5, 65.5,  // female 10-19
    64.5, 63.6, 62.6, 61.6, 60.6, 59.6, 58.7, 57.7, 56.7, 55.7,
    54.7, 53.8, 52.8, 51.8, 50.8, 49.9, 48.9, 47.9, 47.0, 46.0,
    45.0, 44.1, 43.1, 42.1, 41.2, 40.2, 39.2, 38.3, 37.3, 36.4,
    35.5, 34.5, 33.6, 32.7, 31.7, 30.8, 29.9, 29.0, 28.1, 27.2,
    26.3, 25.4, 24.6, 23.7, 22.8, 22.0, 21.1, 20.3, 19.5, 18.7,
    17.9, 17.1, 16.3, 15.5, 14.8, 14.0, 13.3, 12.6, 11.9, 11.3,
    10.6, 10.0, 9.4,  8.8,  8.3,  7.8,  7.3,  6.8,  6.4,  6.0,
    5.6,  5.3,  4.9,  4.6,  4.4,  4.1,  3.9,  3.7,  3.4,  3.2,
    3.0,  2.8,  2.6,  2.4,  2.2,  2.0,  1.8,  1.6,  0.0,  0.0,
};
}  // namespace

double DonationCredit(double P, double t) {
  // A gift of 1,000 at t = 0.46 gives 800 x 0.46 + 51 = 419. Exactly 200 takes the lower branch
  // and also gives 51, so the credit doesn't jump at the threshold.
  if (P > kCreditThreshold) return (P - kCreditThreshold) * t + kCreditOnThreshold;
  return P * kLowCreditRate * kLowCreditGrossUp;
}

// For r = 0.06 the result is about 0.00487, not 0.005. r must be above -1, or the logarithm has no
// finite value.
double MonthlyRate(double r) { return std::exp(std::log(1.0 + r) / 12.0) - 1.0; }

double LifeExpectancy(int sex, int age) {
  // Any sex other than 1 reads the female block.
  const int block = sex == 1 ? 0 : kLifeTableAges;
  // Age 45 gives row 35: 35.6 for a male, 40.2 for a female. The last two rows are 0.0, so from
  // age 108 the result is 0 and must not be used as a divisor.
  const int row = std::clamp(age - kLifeTableFirstAge, 0, kLifeTableAges - 1);
  return kLifeTable[block + row];
}

}  // namespace CapitalArithmetic
