// The arithmetic of the annuity comparisons' one-page summary (CG_CA, EP_IA, CG_IA): the
// capital at a plain interest rate, taxed in full, against an annuity of which only a part
// is taxable. Each figure is one line of the printed summary; all are per payment period
// (a year, or a month with monthly payments).
#pragma once
#include <optional>
#include <vector>

namespace AnnuitySummary {

// The first block: the capital X at rate r (made monthly when monthly), taxed at t.
struct PlainInterest {
  double rate = 0.0;      // r per period
  double interest = 0.0;  // A = X r
  double tax = 0.0;       // -A t
  double afterTax = 0.0;  // B = A (1 - t)
};
PlainInterest Plain(double X, double r, bool monthly, double t);

// CG_CA's second block: the payments Y of which Z is taxable over the life expectancy L
// (in periods), the gift F they leave of the capital, its credit G and the income H.
struct GiftAnnuity {
  double lifeExpectancy = 0.0;  // L
  double taxablePayments = 0.0;  // Z L
  double gift = 0.0;             // F = Z L - X
  double credit = 0.0;           // G (per period when it is spread, G < 0)
  bool spread = false;           // G < 0: a charge on every payment
  double income = 0.0;           // H
};
GiftAnnuity Gift(double X, double Z, int sex, int age, bool monthly, double t);
// The credit on the gift F: F t when F <= 0, F x 0.17 x 1.5 up to 200, (F - 200) t + 51 above.
double GiftCredit(double F, double t);

// EP_IA's second block: the payment less the tax on its taxable part, less the premium.
struct InsuredAnnuity {
  double tax = 0.0;        // -Z t
  double afterTax = 0.0;   // D = Y - Z t
  double income = 0.0;     // D - W
};
InsuredAnnuity Insured(double Y, double Z, double W, double t);

// CG_IA's payments to its beneficiaries: the credit of one charity's payment per period.
double BeneficiaryCredit(double payment, bool monthly, double t);

// The pre-tax yield in percent that would pay the income D on the capital X at tax rate t:
// (D / (1 - t)) x 100 / X. None at a tax rate of 1 or without capital, where there is none.
std::optional<double> Yield(double D, double t, double X);

// The comparison line: the annuity's income V against the plain interest's B, as the
// fraction p = V / Q - 1 with Q = B when B > 1, else 1. wholeDollars takes the whole-dollar
// parts of V and B (CG_CA).
double Advantage(double V, double B, bool wholeDollars);

}  // namespace AnnuitySummary
