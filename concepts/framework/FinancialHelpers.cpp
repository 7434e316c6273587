/*
 * Holds the arithmetic shared by the concepts: tax blends, annuities, a rounded present value and
 * the yearly NCPI and ACB columns. The annuity functions all build on AnnuitySum and take their
 * number of years from the case. The two column routines look rates up through NcpiRow and
 * NcpiColumn, and write their results back into the case's schedule.
 */
#include "concepts/framework/FinancialHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace FinancialHelpers {

// A negative balance earns nothing: with a = 100 and b = -150 the result is 0, whatever the rate.
double BandInterest(const CInternalBridgeInfo& caseData, double a, double b, double c, int year) {
  return (caseData.GetBandRate(year) + c) * std::max(0.0, a + b);
}

// Zero up to t = 0.2; at t = 0.4 it is 0.2 x 1.25 = 0.25.
double DividendTaxRate(double t) { return std::max(0.0, (t - kDividendThreshold) * kDividendGrossUp); }

// For t = 0.4, weights 0.5, 0.3 and 0.2, and g = 0.5, the ordinary blend is 0.2 + 0.075 + 0.04 =
// 0.315. In the alternative blend the dividend part no longer depends on t.
double TaxBlend(double t, double wi, double wd, double wc, BOOL alternative, double g) {
  if (!alternative) return t * wi + DividendTaxRate(t) * wd + t * (wc * g);
  const double tAlt = t + kAlternativeAddition;
  return tAlt * wi + kAlternativeDividendRate * wd + wc * g * tAlt;
}

double TaxOnAmount(double t, double A, double wi, double wd, double wc, BOOL alternative, double g) {
  return A * TaxBlend(t, wi, wd, wc, alternative, g);
}

double AnnuitySum(double x, int n) {
  // x = 0 is a net rate of -100 %: the terms after the first have no value.
  if (n <= 0 || x == 0.0) return 0.0;
  double sum = 0.0;
  // The term for i = 0 is 1, so the first payment is not discounted, as for payments at the start
  // of each year. For x = 1.05 and n = 2 the sum is 1.95238.
  for (int i = 0; i < n; ++i) sum += 1.0 / std::pow(x, i);
  return sum;
}

namespace {
int PremiumYears(const CInternalBridgeInfo& caseData) { return caseData.m_nPremiumYears; }
}  // namespace

double AnnuityPresentValue(const CInternalBridgeInfo& caseData, double a, double r, double t) {
  return a * AnnuitySum((1.0 - t) * r + 1.0, PremiumYears(caseData));
}

double AnnuityPayment(const CInternalBridgeInfo& caseData, double a, double r, double t) {
  const double f = AnnuitySum((1.0 - t) * r + 1.0, PremiumYears(caseData));
  return f == 0.0 ? 0.0 : a / f;
}

// Undoes AnnuityRounded apart from its rounding: for the same r, s and years, putting its
// unrounded payment in as a gives A back.
double AnnuityAdjusted(const CInternalBridgeInfo& caseData, double a, double r, double s) {
  const int n = PremiumYears(caseData);
  const double h = AnnuitySum(1.0 + r, n);
  if (h == 0.0) return 0.0;  // no premium years, or -100 %
  const double divisor = 1.0 - s + h * s / n;
  return divisor == 0.0 ? 0.0 : h * a / divisor;
}

double AnnuityRounded(const CInternalBridgeInfo& caseData, double A, double r, double s) {
  const int n = PremiumYears(caseData);
  const double h = AnnuitySum(1.0 + r, n);
  if (h == 0.0) return 0.0;
  const double p = A / h;
  // With A = 1000, r = 0.05, s = 0.5 and n = 2, p is 512.20 and the excess n p - A is 24.39. Half
  // of that spread over two years takes off 6.10, giving 506.
  return std::floor(p - (n * p - A) * s / n + 0.5);
}

std::int64_t RoundedPresentValue(double a, double r, int n) {
  const double discount = std::pow(1.0 + r, n);
  if (discount == 0.0) return 0;  // -100 % over whole years
  const double rounded = std::floor(a / discount + 0.5);
  // NaN must be caught here: it would pass both limit tests below, and converting it to an integer
  // is undefined.
  if (std::isnan(rounded)) return 0;
  // 2^63 is exact as a double; the range of the result is [-2^63, 2^63).
  constexpr double kLimit = 9223372036854775808.0;
  if (rounded >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (rounded < -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(rounded);
}

namespace {
constexpr int kUltimateDuration = 15;
constexpr int kRowsPerSex = 100;
constexpr int kColumnsPerClass = 16;
constexpr DWORD kNcpiBit = CBridgeCaseData::kNCPI;
constexpr DWORD kAcbBit = CBridgeCaseData::kACB;
constexpr int kPremiumColumn = 0, kFundColumn = 2, kDeathBenefitColumn = 3, kAcbColumn = 5, kNcpiColumn = 6;
}  // namespace

// Through year 15 the row stays at the starting age and only the column moves; after that the row
// moves. Sex 1, age 40, year 20 gives row 145.
int NcpiRow(int sex, int age, int year) {
  const int attained = age + (year > kUltimateDuration ? year - kUltimateDuration : 0);
  // The clamp comes before any read: the table refuses a cell outside it by ending the run.
  return kRowsPerSex * sex + std::min(attained, kRowsPerSex - 1);
}

int NcpiColumn(int smokerClass, int year) {
  return kColumnsPerClass * smokerClass + std::min(year, kUltimateDuration);
}

namespace {
double NcpiRate(const CInternalBridgeInfo& caseData, const CConceptRecord& record, int year) {
  return caseData.m_pNcpiTable->GetValue(NcpiRow(record.m_nGender, record.m_nAge, year),
                                         NcpiColumn(record.m_nClass, year));
}
}  // namespace

void ComputeYearlyCosts(CInternalBridgeInfo& caseData, const CConceptRecord& record, int& year) {
  const bool hasNcpi = caseData.TestFlag(kNcpiBit) != FALSE;
  const bool hasAcb = caseData.TestFlag(kAcbBit) != FALSE;
  if (hasNcpi && hasAcb) return;
  double premiums = 0.0, ncpi = 0.0;
  for (year = 0; year < caseData.m_nYears; ++year) {
    // NCPI comes before ACB within a year, because the ACB step reads column 6 back, whether just
    // filled or supplied with the case.
    if (!hasNcpi) {
      const double atRisk = caseData.GetScheduleValue(kDeathBenefitColumn, year) - caseData.GetScheduleValue(kFundColumn, year);
      caseData.SetScheduleValue(kNcpiColumn, year, NcpiRate(caseData, record, year) * atRisk / 100.0);
    }
    if (!hasAcb) {
      ncpi += caseData.GetScheduleValue(kNcpiColumn, year);
      premiums += caseData.GetScheduleValue(kPremiumColumn, year);
      const double acb = premiums - ncpi;
      // Only the stored value stops at 0; the running totals keep the shortfall. Premiums of 100
      // and 200 with NCPI of 150 and 50 store 0, then 100.
      caseData.SetScheduleValue(kAcbColumn, year, acb >= 0.0 ? acb : 0.0);
    }
  }
}

void ComputeYearlyCostsFor(CInternalBridgeInfo& caseData, const CConceptRecord& record, int& year, double D,
                           BOOL force) {
  const bool fillNcpi = force || !caseData.TestFlag(kNcpiBit);
  const bool fillAcb = force || !caseData.TestFlag(kAcbBit);
  const double amount = record.m_mAmount.GetValue();
  double deposits = 0.0, ncpi = 0.0;
  for (year = 0; year < caseData.m_nYears; ++year) {
    // The whole amount is used, with no fund value subtracted as ComputeYearlyCosts does.
    if (fillNcpi) caseData.SetScheduleValue(kNcpiColumn, year, NcpiRate(caseData, record, year) * amount / 100.0);
    if (fillAcb) {
      ncpi += caseData.GetScheduleValue(kNcpiColumn, year);
      deposits += D;
      const double acb = deposits - ncpi;
      caseData.SetScheduleValue(kAcbColumn, year, acb >= 0.0 ? acb : 0.0);
    }
  }
}

}  // namespace FinancialHelpers
