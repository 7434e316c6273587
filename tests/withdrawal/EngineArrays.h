// Caller-side arrays for the engine, every entry preset to a value the engine never
// produces, so a test sees exactly which years were written.
#pragma once
#include <array>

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
