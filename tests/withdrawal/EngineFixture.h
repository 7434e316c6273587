// Year-by-year comparison of engine arrays.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/withdrawal/EngineArrays.h"

// Compares the first expected.size() entries to the cent; kUnwritten entries must be untouched.
inline testing::AssertionResult YearsAre(const std::array<double, 100>& actual, const std::vector<double>& expected,
                                         double tolerance = 0.005) {
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const bool ok = expected[i] == kUnwritten ? actual[i] == kUnwritten
                                              : std::abs(actual[i] - expected[i]) <= tolerance;
    if (!ok)
      return testing::AssertionFailure() << "year " << i + 1 << ": " << actual[i] << ", expected " << expected[i];
  }
  for (std::size_t i = expected.size(); i < actual.size(); ++i)
    if (actual[i] != kUnwritten) return testing::AssertionFailure() << "year " << i + 1 << " written: " << actual[i];
  return testing::AssertionSuccess();
}
