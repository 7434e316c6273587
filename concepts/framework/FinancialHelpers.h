// The small calculations that many concepts' Calculate and report code share: interest at
// the case's band rate, the blended tax rate of an investment mix, level-payment annuity
// factors over the premium years, a rounded present value, and the two routines that
// complete the case's yearly ACB (column 5) and NCPI (column 6) when the illustration did
// not supply them. Every input is explicit: the case data, the concept record's common
// fields, the capital-gains inclusion rate g (the application's "CapGainsIncRate") and,
// for the column routines, the view's year cursor. The view's members of the same names
// forward here. Rates are fractions, amounts dollars.
#pragma once
#include <cstdint>

#include "app/casedata/CInternalBridgeInfo.h"
#include "forms/records/CConceptRecord.h"
#include "platform/WinTypes.h"

namespace FinancialHelpers {

// Fixed constants of the dividend bracket and the alternative blend.
inline constexpr double kDividendThreshold = 0.2;
inline constexpr double kDividendGrossUp = 1.25;
inline constexpr double kAlternativeAddition = 0.0667;
inline constexpr double kAlternativeDividendRate = 0.3333;

// (band rate of the year + c) x max(0, a + b); the year goes to GetBandRate unchanged.
double BandInterest(const CInternalBridgeInfo& caseData, double a, double b, double c, int year);

// The dividend rate of tax rate t: max(0, (t - 0.2) x 1.25).
double DividendTaxRate(double t);
// The tax rate of a mix weighted wi (interest), wd (dividends), wc (capital gains).
//   alternative FALSE: t wi + td wd + t (wc g)
//   alternative TRUE:  t' wi + 0.3333 wd + wc g t', with t' = t + 0.0667
double TaxBlend(double t, double wi, double wd, double wc, BOOL alternative, double g);
// A x TaxBlend(t, wi, wd, wc, alternative, g).
double TaxOnAmount(double t, double A, double wi, double wd, double wc, BOOL alternative, double g);

// F(x) = sum over i = 0 .. n-1 of 1 / x^i; 0 for n <= 0, and 0 for x = 0 (a net rate of
// exactly -100 %, where every term after the first would divide by zero).
double AnnuitySum(double x, int n);
// N below is the case's m_nPremiumYears. With no premium years, or a net rate of exactly
// -100 % (so that F has no value), each of these gives 0 and divides by nothing.
// a x F((1 - t) r + 1).
double AnnuityPresentValue(const CInternalBridgeInfo& caseData, double a, double r, double t);
// a / F((1 - t) r + 1).
double AnnuityPayment(const CInternalBridgeInfo& caseData, double a, double r, double t);
// h a / (1 - s + h s / N), h = F(1 + r); 0 also when the divisor is 0.
double AnnuityAdjusted(const CInternalBridgeInfo& caseData, double a, double r, double s);
// floor(P - (N P - A) s / N + 0.5), h = F(1 + r), P = A / h.
double AnnuityRounded(const CInternalBridgeInfo& caseData, double A, double r, double s);

// a / (1 + r)^n rounded to a whole number (halves up), held in a signed 64-bit value: a
// negative amount stays negative and a large one is not cut. A rate of exactly -100 % over
// whole years gives 0; a value beyond the 64-bit range is held at the nearer limit.
std::int64_t RoundedPresentValue(double a, double r, int n);

// The NCPI table's cell for a year index: row 100 x sex + age, plus (year - 15) after
// year 15, but never past the last row of that sex's block of 100 (the table stops at age
// 99, so later years read its last age); column 16 x smoker class + min(year, 15).
int NcpiRow(int sex, int age, int year);
int NcpiColumn(int smokerClass, int year);

// Fills column 6 (NCPI: the table's rate on the amount at risk, death benefit minus fund
// value, / 100) when the case lacks it (mask bit 64), and column 5 (ACB: premiums paid less
// NCPI so far, never below 0) when it lacks that (bit 32). A case with both does nothing.
// year is the view's cursor, the loop counter; after the loop it is the case's m_nYears.
void ComputeYearlyCosts(CInternalBridgeInfo& caseData, const CConceptRecord& record, int& year);
// The same on the record's amount (column 6 = rate x amount / 100) and a level yearly
// deposit D in place of column 0; force rewrites both columns even when the case has them.
// The loop always runs, so the cursor always ends at m_nYears.
void ComputeYearlyCostsFor(CInternalBridgeInfo& caseData, const CConceptRecord& record, int& year, double D,
                           BOOL force);

}  // namespace FinancialHelpers
