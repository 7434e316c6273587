// The legal minimum withdrawal of a registered retirement income fund, shared by the two
// fund concepts: a share of the year's opening balance that depends on the age reached in
// the year.
#pragma once

namespace RrifMinimum {

// The share of the opening balance: 1 / (90 - a) up to age 70, the prescribed factor from
// 71 to 93, 20 % from 94 on.
double Factor(int age);
// b x Factor(age).
inline double Withdrawal(int age, double balance) { return balance * Factor(age); }

}  // namespace RrifMinimum
