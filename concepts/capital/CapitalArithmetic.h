// The small sums the capital concepts share: the donation credit of a gift, the monthly
// equivalent of a yearly rate and the life expectancy of the gift annuity's table.
#pragma once

namespace CapitalArithmetic {

// The credit on the first $200 of gifts in a year is 25.5 % (17 % grossed up by half);
// above that it is the marginal rate t. 51 = 200 x 0.17 x 1.5.
inline constexpr double kCreditThreshold = 200.0;
inline constexpr double kCreditOnThreshold = 51.0;
inline constexpr double kLowCreditRate = 0.17;
inline constexpr double kLowCreditGrossUp = 1.5;

// The credit on a year's gifts P at tax rate t.
double DonationCredit(double P, double t);
// exp(ln(1 + r) / 12) - 1: the monthly rate that compounds to r over a year.
double MonthlyRate(double r);

// The table's rows run from age 10 to 109, by sex (1 male, 0 female).
inline constexpr int kLifeTableFirstAge = 10;
inline constexpr int kLifeTableAges = 100;
// Remaining years of life at an age. The table starts at age 10: a younger client reads its
// first row and an older one than it holds its last, never a place outside the table.
double LifeExpectancy(int sex, int age);

}  // namespace CapitalArithmetic
