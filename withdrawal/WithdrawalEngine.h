// The withdrawal engine's working parts. The library exports only WithdrawalCalculator;
// these are linked into it (and into the tests, which check them one by one).
#pragma once
#include <cstdint>

#include "withdrawal/WithdrawalRecords.h"

namespace Tapwell {

constexpr int kMaxYears = 100;
constexpr int kMaxBands = 5;

// The case's interest-rate bands, copied out of the case data.
struct RateBands {
  int count = 0;
  double rate[kMaxBands] = {};
  int fromYear[kMaxBands] = {};
};

// The case data members the engine reads, taken by position from the object's address.
struct CaseView {
  explicit CaseView(const void* caseData);
  std::uint32_t columnMask = 0;
  int years = 0;  // at most kMaxYears: the columns hold no more
  RateBands bands;
  const unsigned char* columns[9] = {};  // columns 0..8; 1 is not read

  double Value(int column, int year) const;  // by 0-based year
  bool HasCaseWithdrawals() const { return (columnMask & (0x80u | 0x100u)) != 0; }
};

// Case columns by number.
enum CaseColumn { kPremium = 0, kFundValue = 2, kDeathBenefit = 3, kInsuranceCost = 4, kACB = 5, kNCPI = 6,
                  kCaseWithdrawal = 7, kCaseTaxable = 8 };

// The rate of the band covering a 0-based year: the last of the leading bands whose
// from-year is below it (the first band when none is).
double GetBandRate(const RateBands& bands, int year);

// The tax to add to a net amount x at effective rate d so that x is left after tax.
double GrossUpTax(double x, double d);

// Mode 4: fills the basis (premiums less the share column, running) for every case year,
// and G (running shares in excess of running NCPI) when the caller gave one.
void AccumulateShares(const CaseView& caseData, const WithdrawalInput& input, const WithdrawalOutput& output,
                      double basis[kMaxYears]);

// Modes 2 and 4. Writes the arrays and both depletion years into output.
void CalculatePoolWithdrawals(const CaseView& caseData, const WithdrawalInput& input, WithdrawalOutput& output);

// Modes 0 and 1.
void CalculateNetOrGrossWithdrawals(const CaseView& caseData, const WithdrawalInput& input, WithdrawalOutput& output);

}  // namespace Tapwell

// The exported entry: always 1.
extern "C" __attribute__((visibility("default"))) std::int32_t WithdrawalCalculator(WithdrawalInput* input,
                                                                                   WithdrawalOutput* output);
