#include "withdrawal/WithdrawalEngine.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/casedata/CaseDataLayout.h"

namespace Tapwell {

namespace {

constexpr double kOneTwelfth = 1.0 / 12.0;

// Arrays are the caller's: read and written by value.
inline double Get(const double* array, int i) { return array[i]; }

// The monthly growth factor of a year's band rate. A call sees at most five rates, so the
// power is taken again only when the rate changes from one computed year to the next.
class MonthlyGrowth {
 public:
  double For(double yearlyRate) {
    if (!m_known || yearlyRate != m_rate) {
      m_rate = yearlyRate;
      m_factor = std::pow(1.0 + yearlyRate, kOneTwelfth);
      m_known = true;
    }
    return m_factor;
  }

 private:
  bool m_known = false;
  double m_rate = 0.0, m_factor = 1.0;
};

// One year of the fund: the premium joins last year's fund, then twelve months of
// insurance cost and growth. Returns the fund before the year's withdrawal.
inline double RollYear(const CaseView& c, int i, double previousFund, MonthlyGrowth& growth) {
  double fund = c.Value(kPremium, i) + previousFund;
  const double monthlyCost = c.Value(kInsuranceCost, i) * kOneTwelfth;
  const double g = growth.For(GetBandRate(c.bands, i));
  for (int month = 0; month < 12; ++month) fund = (fund - monthlyCost) * g;
  return fund;
}

// The death benefit's excess over the fund in the first withdrawal year, held level for
// every later year. Only computing years use it, and they all lie at or after that year.
inline double DeathBenefitExcess(const CaseView& c, int firstYear) {
  const int j = std::max(firstYear - 1, 0);
  if (j >= c.years) return 0.0;
  return c.Value(kDeathBenefit, j) - c.Value(kFundValue, j);
}

}  // namespace

CaseView::CaseView(const void* caseData) {
  using namespace CaseDataLayout;
  columnMask = ColumnMask(caseData);
  years = std::min<int>(Years(caseData), kMaxYears);
  bands.count = std::min<int>(BandCount(caseData), kMaxBands);
  for (int b = 0; b < kMaxBands; ++b) {
    bands.rate[b] = BandRate(caseData, static_cast<std::size_t>(b));
    bands.fromYear[b] = BandFromYear(caseData, static_cast<std::size_t>(b));
  }
  for (int col = 0; col <= kCaseTaxable; ++col)
    if (col != 1) columns[col] = static_cast<const unsigned char*>(ColumnValues(caseData, static_cast<std::size_t>(col)));
}

double CaseView::Value(int column, int year) const {
  double value;
  std::memcpy(&value, columns[column] + static_cast<std::size_t>(year) * sizeof(double), sizeof value);
  return value;
}

double GetBandRate(const RateBands& bands, int year) {
  int k = 0;
  while (k < bands.count && bands.fromYear[k] < year) ++k;
  return bands.rate[std::max(k - 1, 0)];
}

double GrossUpTax(double x, double d) {
  // At an effective rate of 1 the whole withdrawal would be tax: no gross amount leaves x,
  // and the formula divides by zero. Nothing is added, as for any rate above 1.
  if (d == 1.0) return 0.0;
  const double tax = x / (1.0 - d) - x;
  return tax < 0.0 ? 0.0 : tax;
}

void AccumulateShares(const CaseView& c, const WithdrawalInput& input, const WithdrawalOutput& output,
                      double basis[kMaxYears]) {
  double* const G = output.m_pShareExcess;
  const double* const H = output.m_pShareColumn;
  double shares = 0.0, ncpi = 0.0, running = 0.0;
  for (int i = 0; i < c.years; ++i) {
    shares += Get(H, i);
    ncpi += c.Value(kNCPI, i);
    if (G != nullptr) G[i] = shares - ncpi > 0.0 ? shares - ncpi : 0.0;
    running += c.Value(kPremium, i) - Get(H, i);
    basis[i] = running;
  }
}

void CalculateNetOrGrossWithdrawals(const CaseView& c, const WithdrawalInput& input, WithdrawalOutput& output) {
  double* const A = output.m_pFundValue;
  double* const B = output.m_pDeathBenefit;
  double* const C = output.m_pGrossWithdrawal;
  double* const D = output.m_pNetWithdrawal;
  const bool net = input.m_nMode == 0;  // any other mode below 2 is gross
  const int first = input.m_nFirstYear, last = input.m_nLastYear;
  const double growth = 1.0 + input.m_dIndexRate;
  const double taxRate = input.m_dTaxRate;
  const double dbx = DeathBenefitExcess(c, first);

  int depletion = kWithdrawalNever;
  double w = input.m_dAmount;
  bool started = false;
  double previousFund = 0.0;  // A of the year before, as written
  MonthlyGrowth monthly;
  for (int i = 0; i < c.years && i < depletion - 1; ++i) {
    double a = 0.0;
    if (first - 1 <= i && i < last) {
      a = w;
      w *= growth;
    }
    if (net) {
      if (D != nullptr) D[i] = a;
    } else {
      if (C != nullptr) C[i] = a;
    }
    double deathBenefit;
    if (!started && !(a > 0.0)) {
      // Before the withdrawals the case's own values stand.
      previousFund = A[i] = c.Value(kFundValue, i);
      deathBenefit = B[i] = c.Value(kDeathBenefit, i);
      C[i] = 0.0;
    } else {
      started = true;
      double fund = RollYear(c, i, previousFund, monthly);
      const double caseFund = c.Value(kFundValue, i);
      // With no case fund value the cost base says nothing: the whole withdrawal is taxable.
      const double taxable = caseFund == 0.0 ? 1.0 : std::min(1.0 - c.Value(kACB, i) / caseFund, 1.0);
      const double d = taxRate * taxable;
      double gross, afterTax;
      if (net) {
        afterTax = a;
        gross = afterTax + GrossUpTax(afterTax, d);
      } else {
        gross = a;
        afterTax = gross - gross * d;
      }
      fund -= gross;
      if (fund > 1.0) {
        deathBenefit = fund + dbx;
      } else {
        deathBenefit = fund = gross = afterTax = 0.0;
      }
      previousFund = A[i] = fund;
      B[i] = deathBenefit;
      C[i] = gross;
      D[i] = afterTax;
    }
    if (deathBenefit <= 1.0 && depletion == kWithdrawalNever) depletion = i + 1;
  }
  output.m_nDepletionYear = depletion;
}

void CalculatePoolWithdrawals(const CaseView& c, const WithdrawalInput& input, WithdrawalOutput& output) {
  double* const A = output.m_pFundValue;
  double* const B = output.m_pDeathBenefit;
  double* const C = output.m_pGrossWithdrawal;
  double* const D = output.m_pNetWithdrawal;
  double* const E = output.m_pPoolBalance;
  double* const F = output.m_pPoolDraw;
  const bool shareBasis = input.m_nMode == 4;
  const bool yb = input.m_bYBEdition != 0;
  const int first = input.m_nFirstYear, last = input.m_nLastYear;
  const double amount = input.m_dAmount;
  const double taxRate = input.m_dTaxRate;
  const bool caseWithdrawals = c.HasCaseWithdrawals();

  int depletion = kWithdrawalNever;
  int poolDepletion = kWithdrawalNever;
  bool started = false;
  double carried = 0.0;  // the YB edition's draw, computed a year ahead
  MonthlyGrowth monthly;
  double basis[kMaxYears];
  if (shareBasis) AccumulateShares(c, input, output, basis);
  const double dbx = DeathBenefitExcess(c, first);

  // Years before the first are the caller's; a first year of 0 or less starts at year 1.
  for (int i = std::max(first - 1, 0); i < c.years; ++i) {
    if (i >= depletion && i >= poolDepletion) break;
    const double previousPool = i == 0 ? 0.0 : Get(E, i - 1);
    const double preset = i < last ? amount : 0.0;
    const bool withdrawing = started || (caseWithdrawals ? Get(D, i) : preset) > 0.0;
    if (withdrawing && i >= depletion && !(previousPool > 0.0)) {
      // After the death benefit only the pool pays, and it was already empty at the end of
      // the death benefit's last year: it ran out in that same year, and no income follows.
      // A year before any withdrawal is still a deposit year and is written as one.
      poolDepletion = i;
      break;
    }
    if (!caseWithdrawals) D[i] = preset;

    if (!withdrawing) {
      // Before the withdrawals: the premiums build the pool.
      E[i] = c.Value(kPremium, i) + previousPool;
      const double caseWithdrawal = caseWithdrawals ? c.Value(kCaseWithdrawal, i) : 0.0;
      C[i] = caseWithdrawal;
      if (caseWithdrawal > 0.0) {
        const double taxFree = caseWithdrawal - c.Value(kCaseTaxable, i);
        double draw = taxFree < Get(E, i) ? taxFree : Get(E, i);
        if (yb) {
          std::swap(draw, carried);
        } else if (i == last - 1 && Get(A, i) == 0.0) {
          draw = Get(E, i);
        }
        F[i] = draw;
        E[i] = Get(E, i) - draw;
        D[i] = caseWithdrawal + draw;
      } else {
        F[i] = previousPool - Get(E, i);
        D[i] = 0.0;
      }
      B[i] = c.Value(kDeathBenefit, i);
      A[i] = c.Value(kFundValue, i);
    } else if (i < depletion) {
      // A withdrawal year while the death benefit lasts.
      const double f12 = RollYear(c, i, i == 0 ? 0.0 : Get(A, i - 1), monthly);
      started = true;
      A[i] = f12;
      const double base = shareBasis ? basis[i] : c.Value(kACB, i);
      const double wanted = Get(D, i) > 0.0 ? amount : 0.0;
      const double ratio = std::min(base / std::max(c.Value(kFundValue, i), 1.0), 1.0);
      const double halfTaxFree = 0.5 * ratio * wanted;
      double draw = halfTaxFree;
      if (yb) std::swap(draw, carried);
      double fromFund = wanted - draw;
      double pool = previousPool;
      if (draw > pool) {
        draw = pool;
        fromFund = wanted - pool;
      }
      double fund, deathBenefit;
      if (fromFund > f12) {
        // The fund cannot pay its part: it pays what it has, and the draw is taken on
        // what the fund paid, never beyond what the pool holds.
        fromFund = f12;
        fund = 0.0;
        deathBenefit = 0.0;
        if (!yb) draw = std::min(f12 * ratio * 0.5, pool);
      } else {
        fund = f12 - fromFund;
        deathBenefit = dbx + fund;
      }
      pool -= draw;
      E[i] = pool;
      A[i] = fund;
      B[i] = deathBenefit;
      C[i] = fromFund;
      F[i] = draw;
      D[i] = fromFund + draw;
      if (fromFund + draw < wanted) {
        // The pool covers the shortfall while it can.
        const double shortfall = wanted - (fromFund + draw);
        if (pool > shortfall) {
          E[i] = pool - shortfall;
          draw += shortfall;
        } else {
          draw += pool;
          E[i] = 0.0;
          poolDepletion = i + 1;
        }
        F[i] = draw;
        D[i] = fromFund + draw;
      }
    } else {
      // After the death benefit is used up the pool alone pays the level amount.
      double draw;
      if (previousPool > amount) {
        E[i] = previousPool - amount;
        draw = amount;
      } else {
        E[i] = 0.0;
        draw = previousPool;
        poolDepletion = i + 1;
      }
      F[i] = draw;
      D[i] = draw;
      A[i] = 0.0;
      B[i] = 0.0;
      C[i] = 0.0;
    }
    if (Get(B, i) <= 1.0 && depletion == kWithdrawalNever) depletion = i + 1;
    D[i] = Get(D, i) * (1.0 - taxRate);
  }
  output.m_nDepletionYear = depletion;
  output.m_nPoolDepletionYear = poolDepletion;
}

}  // namespace Tapwell

extern "C" std::int32_t WithdrawalCalculator(WithdrawalInput* input, WithdrawalOutput* output) {
  // The records are packed: work on copies taken by value, and hand back only the two
  // depletion years (the arrays are written in place).
  WithdrawalInput in;
  WithdrawalOutput out;
  std::memcpy(&in, input, sizeof in);
  std::memcpy(&out, output, sizeof out);
  const Tapwell::CaseView caseData(in.m_pCaseData);
  if (in.m_nMode < 2) {
    Tapwell::CalculateNetOrGrossWithdrawals(caseData, in, out);
  } else {
    Tapwell::CalculatePoolWithdrawals(caseData, in, out);
    std::memcpy(reinterpret_cast<unsigned char*>(output) + offsetof(WithdrawalOutput, m_nPoolDepletionYear),
                &out.m_nPoolDepletionYear, sizeof out.m_nPoolDepletionYear);
  }
  std::memcpy(reinterpret_cast<unsigned char*>(output) + offsetof(WithdrawalOutput, m_nDepletionYear),
              &out.m_nDepletionYear, sizeof out.m_nDepletionYear);
  return 1;
}
