#include "concepts/capital/AnnuitySummary.h"

#include <cmath>

#include "concepts/capital/CapitalArithmetic.h"

namespace AnnuitySummary {

PlainInterest Plain(double X, double r, bool monthly, double t) {
  PlainInterest p;
  // The monthly rate is taken before the interest, so A is a month's interest.
  p.rate = monthly ? CapitalArithmetic::MonthlyRate(r) : r;
  p.interest = X * p.rate;
  p.tax = -p.interest * t;
  p.afterTax = p.interest * (1.0 - t);
  return p;
}

double GiftCredit(double F, double t) {
  if (F <= 0.0) return F * t;
  return CapitalArithmetic::DonationCredit(F, t);
}

GiftAnnuity Gift(double X, double Z, int sex, int age, bool monthly, double t) {
  GiftAnnuity g;
  g.lifeExpectancy = CapitalArithmetic::LifeExpectancy(sex, age) * (monthly ? 12.0 : 1.0);
  g.taxablePayments = Z * g.lifeExpectancy;
  g.gift = g.taxablePayments - X;
  g.credit = GiftCredit(g.gift, t);
  // A negative credit is a charge spread over the payments; a life expectancy of 0 (the
  // table's last ages) leaves no payment to spread it over, and it falls on the one payment.
  if (g.credit < 0.0) {
    g.spread = true;
    if (g.lifeExpectancy > 0.0) g.credit /= g.lifeExpectancy;
    g.income = Z + g.credit;
  } else {
    g.income = Z;
  }
  return g;
}

InsuredAnnuity Insured(double Y, double Z, double W, double t) {
  InsuredAnnuity a;
  a.tax = -Z * t;
  a.afterTax = Y - Z * t;
  a.income = a.afterTax - W;
  return a;
}

double BeneficiaryCredit(double payment, bool monthly, double t) {
  const double c = monthly ? 12.0 : 1.0;
  return CapitalArithmetic::DonationCredit(payment * c, t) / c;
}

std::optional<double> Yield(double D, double t, double X) {
  if (!(1.0 - t != 0.0) || X == 0.0) return std::nullopt;
  return (D / (1.0 - t)) * 100.0 / X;
}

double Advantage(double V, double B, bool wholeDollars) {
  if (wholeDollars) {
    const double b = std::floor(B);
    return std::floor(V) / (b > 1.0 ? b : 1.0) - 1.0;
  }
  return V / (B > 1.0 ? B : 1.0) - 1.0;
}

}  // namespace AnnuitySummary
