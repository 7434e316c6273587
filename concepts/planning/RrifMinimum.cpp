/*
 * Picks the share by age range: a formula below 71, a table up to 93, one constant beyond.
 */
#include "concepts/planning/RrifMinimum.h"

namespace RrifMinimum {

namespace {
constexpr int kFirstFactorAge = 71;
constexpr int kLastFactorAge = 93;
constexpr double kFactors[kLastFactorAge - kFirstFactorAge + 1] = {
    0.0738, 0.0748, 0.0759, 0.0771, 0.0785, 0.0799, 0.0815, 0.0833,  // 71-78
    0.0853, 0.0875, 0.0899, 0.0927, 0.0958, 0.0993, 0.1033, 0.1079,  // 79-86
    0.1133, 0.1196, 0.1271, 0.1362, 0.1473, 0.1612, 0.1792,          // 87-93
};
constexpr double kLateShare = 0.2;
}  // namespace

double Factor(int age) {
  // Age 65 gives 1 / 25 = 0.04. Testing this range first keeps the table index between 0 and 22.
  if (age < kFirstFactorAge) return 1.0 / (90.0 - age);
  if (age <= kLastFactorAge) return kFactors[age - kFirstFactorAge];
  return kLateShare;
}

}  // namespace RrifMinimum
