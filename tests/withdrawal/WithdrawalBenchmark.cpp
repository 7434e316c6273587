// Cost of one engine call on a 100-year case, per mode; the same call as a concept makes it
// (load, bind ordinal 1, call, free); and the floor: the bare 1200 monthly steps.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/DynamicLibrary.h"
#include "tests/withdrawal/EngineArrays.h"
#include "tests/withdrawal/RawCase.h"
#include "withdrawal/WithdrawalEngine.h"

namespace {

// Deposits every year and a modest withdrawal from year 1: every one of the 100 years is
// computed in every mode, and nothing depletes.
struct CenturyCase {
  RawCase c{100};
  CenturyCase() {
    c.SetColumn(0, {10000});
    c.SetColumn(2, {10000});
    c.SetColumn(3, {250000});
    c.SetColumn(4, {600});
    c.SetColumn(5, {5000});
    c.SetColumn(6, {300});
    c.SetBands({{0.06, 0}, {0.05, 10}, {0.045, 30}});
  }
};

WithdrawalInput Input(const CenturyCase& k, int mode) {
  WithdrawalInput in(k.c.Object(), 100, 1000, 1, 100, mode < 2 ? 0.01 : 0.0, mode);
  in.m_dTaxRate = 0.4;
  return in;
}

void BM_Engine(benchmark::State& state) {
  CenturyCase k;
  EngineArrays a;
  a.H.fill(100);
  WithdrawalInput in = Input(k, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    WithdrawalOutput out = a.Output();
    WithdrawalCalculator(&in, &out);
    benchmark::DoNotOptimize(a.A.data());
    benchmark::ClobberMemory();
  }
  if (a.A[99] == kUnwritten) state.SkipWithError("the last year was not computed");
}
BENCHMARK(BM_Engine)->Arg(0)->Arg(1)->Arg(2)->Arg(4);

void BM_LoadBindCallFree(benchmark::State& state) {
  CenturyCase k;
  EngineArrays a;
  WithdrawalInput in = Input(k, 0);
  const std::string path = GetProgramDirectory() + "/TAPWELL.DLL";
  for (auto _ : state) {
    HMODULE module = LoadLibraryA(path.c_str());
    auto calculate = reinterpret_cast<WithdrawalCalculatorProc>(GetProcAddress(module, MAKEINTRESOURCE(1)));
    if (calculate == nullptr) {
      state.SkipWithError("libTapwell.so not found");
      break;
    }
    WithdrawalOutput out = a.Output();
    calculate(&in, &out);
    FreeLibrary(module);
    benchmark::DoNotOptimize(a.A.data());
  }
}
BENCHMARK(BM_LoadBindCallFree)->Unit(benchmark::kMicrosecond);

// The floor: the year roll alone, one power per year and twelve monthly steps, over the same
// premiums, costs and band rates, with the results stored.
void BM_Floor(benchmark::State& state) {
  std::array<double, 100> premium, cost, rate, fund;
  premium.fill(10000);
  cost.fill(600);
  for (int i = 0; i < 100; ++i) rate[i] = i <= 10 ? 0.06 : (i <= 30 ? 0.05 : 0.045);
  for (auto _ : state) {
    benchmark::DoNotOptimize(premium.data());
    double previous = 0.0;
    for (int i = 0; i < 100; ++i) {
      double f = premium[i] + previous;
      const double m = cost[i] * (1.0 / 12.0);
      const double g = std::pow(1.0 + rate[i], 1.0 / 12.0);
      for (int month = 0; month < 12; ++month) f = (f - m) * g;
      fund[i] = f - 1000;
      previous = fund[i];
    }
    benchmark::DoNotOptimize(fund.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Floor);

// The strict floor: the 1200 monthly steps alone, the growth factors taken beforehand.
void BM_FloorMonthlyStepsOnly(benchmark::State& state) {
  std::array<double, 100> premium, cost, growth, fund;
  premium.fill(10000);
  cost.fill(600);
  for (int i = 0; i < 100; ++i) growth[i] = std::pow(1.0 + (i <= 10 ? 0.06 : (i <= 30 ? 0.05 : 0.045)), 1.0 / 12.0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(premium.data());
    double previous = 0.0;
    for (int i = 0; i < 100; ++i) {
      double f = premium[i] + previous;
      const double m = cost[i] * (1.0 / 12.0);
      for (int month = 0; month < 12; ++month) f = (f - m) * growth[i];
      fund[i] = f - 1000;
      previous = fund[i];
    }
    benchmark::DoNotOptimize(fund.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloorMonthlyStepsOnly);

}  // namespace

BENCHMARK_MAIN();
