// The withdrawal engine on random records and cases. The caller's guarantees hold (every
// array exists and is 100 entries long, the case's columns exist); everything else is
// random within plausible magnitudes. No crash, no read or write outside the arrays, and
// every entry of every array finite afterwards.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/casedata/CaseDataLayout.h"
#include "withdrawal/WithdrawalEngine.h"

namespace {

// An amount as a case or a caller would hold it: often a round or special value.
double Amount(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange<int>(0, 7)) {
    case 0: return 0.0;
    case 1: return 1.0;
    case 2: return in.ConsumeIntegralInRange<int>(-2, 2) * 0.5;
    default: return in.ConsumeIntegralInRange<std::int64_t>(-1'000'000'000, 1'000'000'000) / 100.0;
  }
}

double Rate(FuzzedDataProvider& in, double low, double high) {
  if (in.ConsumeBool()) return in.ConsumeIntegralInRange<int>(0, 4) * 0.25;  // 0, 0.25 .. 1 exactly
  return low + (high - low) * in.ConsumeProbability<double>();
}

template <typename T>
void Put(unsigned char* object, std::size_t offset, T value) { std::memcpy(object + offset, &value, sizeof value); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace CaseDataLayout;
  FuzzedDataProvider in(data, size);

  // The record first, so that short inputs already vary it.
  static const std::int32_t kModes[] = {0, 1, 2, 4};
  const std::int32_t mode = in.ConsumeBool() ? kModes[in.ConsumeIntegralInRange<int>(0, 3)] : in.ConsumeIntegral<std::int32_t>();
  const auto year = [&in] { return in.ConsumeBool() ? in.ConsumeIntegralInRange<std::int16_t>(0, 101) : in.ConsumeIntegral<std::int16_t>(); };
  const std::int16_t first = year();
  const std::int16_t last = year();
  const double amount = Amount(in);
  const double indexRate = Rate(in, -0.5, 1.0);
  const double taxRate = Rate(in, -1.0, 2.0);
  const std::int32_t yb = in.ConsumeIntegral<std::int32_t>();
  const bool withG = in.ConsumeBool();

  // The case: positions of this build, columns on the heap so an overrun is caught.
  std::vector<unsigned char> object(kNative.size);
  std::vector<std::vector<double>> columns(kColumns, std::vector<double>(kYears));
  Put<std::uint32_t>(object.data(), kNative.columnMask, in.ConsumeIntegral<std::uint32_t>());
  Put<std::uint8_t>(object.data(), kNative.years, in.ConsumeIntegralInRange<std::uint8_t>(0, kYears));
  Put<std::uint8_t>(object.data(), kNative.bandCount, in.ConsumeIntegralInRange<std::uint8_t>(0, kBands));
  for (std::size_t b = 0; b < kBands; ++b) {
    Put<double>(object.data(), kNative.bands + b * kNative.bandSize, Rate(in, -0.1, 0.3));
    Put<std::uint8_t>(object.data(), kNative.bands + b * kNative.bandSize + 8, in.ConsumeIntegralInRange<std::uint8_t>(0, 100));
  }
  for (std::size_t c = 0; c < kColumns; ++c) {
    const double* values = columns[c].data();
    std::memcpy(object.data() + kNative.columns + c * kNative.pointer, &values, sizeof values);
    if (c == 1 || c > 8) continue;
    // A column is a level value from some year on, changed in a few places.
    std::fill(columns[c].begin(), columns[c].end(), Amount(in));
    for (int changes = in.ConsumeIntegralInRange<int>(0, 4); changes > 0; --changes) {
      const std::size_t from = in.ConsumeIntegralInRange<std::size_t>(0, kYears - 1);
      const double value = Amount(in);
      std::fill(columns[c].begin() + static_cast<std::ptrdiff_t>(from), columns[c].end(), value);
    }
  }

  // The caller's arrays, holding what a previous calculation may have left.
  std::vector<std::vector<double>> arrays(8, std::vector<double>(kYears));
  for (auto& array : arrays) std::fill(array.begin(), array.end(), Amount(in));

  WithdrawalInput input(object.data(), 0, amount, first, last, indexRate, mode);
  input.m_dTaxRate = taxRate;
  input.m_bYBEdition = yb;
  WithdrawalOutput output(arrays[0].data(), arrays[1].data(), arrays[2].data(), arrays[3].data(), arrays[4].data(),
                          arrays[5].data(), withG ? arrays[6].data() : nullptr, arrays[7].data());
  output.m_nPoolDepletionYear = 0;

  if (WithdrawalCalculator(&input, &output) != 1) std::abort();
  for (const auto& array : arrays)
    for (double v : array)
      if (!std::isfinite(v)) std::abort();
  const auto inRange = [](std::int32_t y) { return y == kWithdrawalNever || (y >= 0 && y <= 101); };
  if (!inRange(output.m_nDepletionYear) || !inRange(output.m_nPoolDepletionYear)) std::abort();
  return 0;
}
