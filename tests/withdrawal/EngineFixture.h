// Caller-side arrays for the engine, every entry preset to a value the engine never
// produces, so a test sees exactly which years were written.
#pragma once
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "withdrawal/WithdrawalRecords.h"

constexpr double kUnwritten = -7777.0;

struct EngineArrays {
  std::array<double, 100> A, B, C, D, E, F, G, H;
  EngineArrays() {
    for (auto* a : {&A, &B, &C, &D, &E, &F, &G, &H}) a->fill(kUnwritten);
  }
  WithdrawalOutput Output(bool withG = true) {
    WithdrawalOutput out(A.data(), B.data(), C.data(), D.data(), E.data(), F.data(), withG ? G.data() : nullptr,
                         H.data());
    out.m_nPoolDepletionYear = 555;  // to see whether the engine sets it
    return out;
  }
};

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
