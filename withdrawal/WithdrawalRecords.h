// The two records a caller hands to the withdrawal engine (libTapwell, entry
// WithdrawalCalculator). Both are packed and little-endian: the caller and the library agree
// on every byte. Pointer members take the native width; the 32-bit positions are the
// historic ones, the 64-bit positions ours, and both sets are pinned below.
#pragma once
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

struct WithdrawalInput {
  WithdrawalInput() = default;
  // The caller stores the concept's tax rate afterwards; the pool modes' callers also the
  // edition flag.
  WithdrawalInput(const void* caseData, std::int16_t toAge, double amount, std::int16_t firstYear,
                  std::int16_t lastYear, double indexRate, std::int32_t mode)
      : m_pCaseData(caseData), m_nToAge(toAge), m_dAmount(amount), m_nFirstYear(firstYear),
        m_nLastYear(lastYear), m_dIndexRate(indexRate), m_nMode(mode), m_dTaxRate(0) {}

  const void* m_pCaseData = nullptr;  // the case data object, read by position
  std::int16_t m_nToAge = 0;          // carried for the caller, never read by the engine
  double m_dAmount = 0;               // modes 0, 1: first-year withdrawal; 2, 4: level withdrawal
  std::int16_t m_nFirstYear = 0;      // 1-based policy year
  std::int16_t m_nLastYear = 0;       // 1-based, inclusive
  double m_dIndexRate = 0;            // yearly increase in modes 0 and 1 (fraction)
  std::int32_t m_nMode = 0;           // 0 net, 1 gross, 2 pool on ACB, 4 pool on shares
  double m_dTaxRate = 0;              // fraction
  std::int32_t m_bYBEdition = 0;      // read in the pool modes only
  std::uint8_t m_reserved[4] = {};
};

struct WithdrawalOutput {
  WithdrawalOutput() = default;
  WithdrawalOutput(double* fundValue, double* deathBenefit, double* grossWithdrawal, double* netWithdrawal,
                   double* poolBalance, double* poolDraw, double* shareExcess, double* shareColumn)
      : m_pFundValue(fundValue), m_pDeathBenefit(deathBenefit), m_pGrossWithdrawal(grossWithdrawal),
        m_pNetWithdrawal(netWithdrawal), m_pPoolBalance(poolBalance), m_pPoolDraw(poolDraw),
        m_nDepletionYear(999), m_pShareExcess(shareExcess), m_pShareColumn(shareColumn), m_reserved(0) {}

  // Caller-owned arrays by 0-based policy year, each at least as long as the case's years.
  double* m_pFundValue = nullptr;        // A
  double* m_pDeathBenefit = nullptr;     // B
  double* m_pGrossWithdrawal = nullptr;  // C
  double* m_pNetWithdrawal = nullptr;    // D
  double* m_pPoolBalance = nullptr;      // E
  double* m_pPoolDraw = nullptr;         // F
  std::int32_t m_nDepletionYear = 999;   // 1-based first year whose death benefit is 1.0 or less
  std::int32_t m_nPoolDepletionYear = 0; // 1-based year the pool runs out (pool modes)
  double* m_pShareExcess = nullptr;      // G, may be null
  double* m_pShareColumn = nullptr;      // H, mode 4 input
  std::int32_t m_reserved = 0;
};

#pragma pack(pop)

// 999 stands for "never" in both depletion years.
constexpr std::int32_t kWithdrawalNever = 999;

// The exported entry, bound by name or as ordinal 1; always returns 1.
extern "C" {
using WithdrawalCalculatorProc = std::int32_t (*)(WithdrawalInput* input, WithdrawalOutput* output);
}

namespace WithdrawalLayout {

struct InputOffsets {
  std::size_t caseData, toAge, amount, firstYear, lastYear, indexRate, mode, taxRate, ybEdition, reserved, size;
};
struct OutputOffsets {
  std::size_t fundValue, deathBenefit, grossWithdrawal, netWithdrawal, poolBalance, poolDraw;
  std::size_t depletionYear, poolDepletionYear, shareExcess, shareColumn, reserved, size;
};

// Each field directly after the last, pointers ptr bytes wide.
constexpr InputOffsets InputFor(std::size_t ptr) {
  InputOffsets o{};
  std::size_t at = 0;
  auto take = [&at](std::size_t width) { std::size_t here = at; at += width; return here; };
  o.caseData = take(ptr);
  o.toAge = take(2);
  o.amount = take(8);
  o.firstYear = take(2);
  o.lastYear = take(2);
  o.indexRate = take(8);
  o.mode = take(4);
  o.taxRate = take(8);
  o.ybEdition = take(4);
  o.reserved = take(4);
  o.size = at;
  return o;
}

constexpr OutputOffsets OutputFor(std::size_t ptr) {
  OutputOffsets o{};
  std::size_t at = 0;
  auto take = [&at](std::size_t width) { std::size_t here = at; at += width; return here; };
  o.fundValue = take(ptr);
  o.deathBenefit = take(ptr);
  o.grossWithdrawal = take(ptr);
  o.netWithdrawal = take(ptr);
  o.poolBalance = take(ptr);
  o.poolDraw = take(ptr);
  o.depletionYear = take(4);
  o.poolDepletionYear = take(4);
  o.shareExcess = take(ptr);
  o.shareColumn = take(ptr);
  o.reserved = take(4);
  o.size = at;
  return o;
}

// The historic 32-bit records: 46 and 44 bytes.
constexpr InputOffsets kInput32 = InputFor(4);
static_assert(kInput32.toAge == 4 && kInput32.amount == 6 && kInput32.firstYear == 14 && kInput32.lastYear == 16);
static_assert(kInput32.indexRate == 18 && kInput32.mode == 26 && kInput32.taxRate == 30);
static_assert(kInput32.ybEdition == 38 && kInput32.reserved == 42 && kInput32.size == 46);
constexpr OutputOffsets kOutput32 = OutputFor(4);
static_assert(kOutput32.poolBalance == 16 && kOutput32.poolDraw == 20 && kOutput32.depletionYear == 24);
static_assert(kOutput32.poolDepletionYear == 28 && kOutput32.shareExcess == 32 && kOutput32.shareColumn == 36);
static_assert(kOutput32.reserved == 40 && kOutput32.size == 44);

// This build's 64-bit records: 50 and 76 bytes.
constexpr InputOffsets kInput64 = InputFor(8);
static_assert(kInput64.toAge == 8 && kInput64.amount == 10 && kInput64.firstYear == 18 && kInput64.lastYear == 20);
static_assert(kInput64.indexRate == 22 && kInput64.mode == 30 && kInput64.taxRate == 34);
static_assert(kInput64.ybEdition == 42 && kInput64.reserved == 46 && kInput64.size == 50);
constexpr OutputOffsets kOutput64 = OutputFor(8);
static_assert(kOutput64.poolBalance == 32 && kOutput64.poolDraw == 40 && kOutput64.depletionYear == 48);
static_assert(kOutput64.poolDepletionYear == 52 && kOutput64.shareExcess == 56 && kOutput64.shareColumn == 64);
static_assert(kOutput64.reserved == 72 && kOutput64.size == 76);

// The records of this build sit exactly at the positions of its pointer width.
constexpr InputOffsets kInputNative = InputFor(sizeof(void*));
constexpr OutputOffsets kOutputNative = OutputFor(sizeof(void*));
static_assert(offsetof(WithdrawalInput, m_nToAge) == kInputNative.toAge);
static_assert(offsetof(WithdrawalInput, m_dAmount) == kInputNative.amount);
static_assert(offsetof(WithdrawalInput, m_nFirstYear) == kInputNative.firstYear);
static_assert(offsetof(WithdrawalInput, m_nLastYear) == kInputNative.lastYear);
static_assert(offsetof(WithdrawalInput, m_dIndexRate) == kInputNative.indexRate);
static_assert(offsetof(WithdrawalInput, m_nMode) == kInputNative.mode);
static_assert(offsetof(WithdrawalInput, m_dTaxRate) == kInputNative.taxRate);
static_assert(offsetof(WithdrawalInput, m_bYBEdition) == kInputNative.ybEdition);
static_assert(offsetof(WithdrawalInput, m_reserved) == kInputNative.reserved);
static_assert(sizeof(WithdrawalInput) == kInputNative.size);
static_assert(offsetof(WithdrawalOutput, m_pDeathBenefit) == kOutputNative.deathBenefit);
static_assert(offsetof(WithdrawalOutput, m_pGrossWithdrawal) == kOutputNative.grossWithdrawal);
static_assert(offsetof(WithdrawalOutput, m_pNetWithdrawal) == kOutputNative.netWithdrawal);
static_assert(offsetof(WithdrawalOutput, m_pPoolBalance) == kOutputNative.poolBalance);
static_assert(offsetof(WithdrawalOutput, m_pPoolDraw) == kOutputNative.poolDraw);
static_assert(offsetof(WithdrawalOutput, m_nDepletionYear) == kOutputNative.depletionYear);
static_assert(offsetof(WithdrawalOutput, m_nPoolDepletionYear) == kOutputNative.poolDepletionYear);
static_assert(offsetof(WithdrawalOutput, m_pShareExcess) == kOutputNative.shareExcess);
static_assert(offsetof(WithdrawalOutput, m_pShareColumn) == kOutputNative.shareColumn);
static_assert(offsetof(WithdrawalOutput, m_reserved) == kOutputNative.reserved);
static_assert(sizeof(WithdrawalOutput) == kOutputNative.size);

}  // namespace WithdrawalLayout
