// An amount of money in dollars: exactly one double, bound by address by controls and archives.
#pragma once
#include "platform/WinTypes.h"

class CMoney {
 public:
  CMoney() : m_dValue(0.0) {}
  CMoney(int value) : m_dValue(static_cast<double>(value)) {}  // NOLINT
  CMoney(double value) : m_dValue(value) {}                    // NOLINT
  CMoney(const CMoney&) = default;
  CMoney& operator=(const CMoney&) = default;
  // From a double, not an int: an int overload would take "m = 1234.5" as 1234.
  CMoney& operator=(double value) { m_dValue = value; return *this; }

  double GetValue() const { return m_dValue; }
  void SetValue(double value) { m_dValue = value; }
  double* GetAddress() { return &m_dValue; }
  const double* GetAddress() const { return &m_dValue; }

  CMoney operator+(const CMoney& b) const { return CMoney(m_dValue + b.m_dValue); }
  CMoney operator-(const CMoney& b) const { return CMoney(m_dValue - b.m_dValue); }
  CMoney operator-() const { return CMoney(-m_dValue); }
  CMoney& operator+=(const CMoney& b) { m_dValue += b.m_dValue; return *this; }
  CMoney& operator-=(const CMoney& b) { m_dValue -= b.m_dValue; return *this; }
  CMoney operator*(double d) const { return CMoney(m_dValue * d); }
  CMoney& operator*=(double d) { m_dValue *= d; return *this; }
  CMoney& operator/=(double d) { m_dValue /= d; return *this; }
  double operator/(const CMoney& b) const { return m_dValue / b.m_dValue; }
  // The fractional part of a / b as an amount: the integer part dropped, the sign kept.
  CMoney operator%(const CMoney& b) const;
  bool operator>(const CMoney& b) const { return m_dValue > b.m_dValue; }
  bool operator<(const CMoney& b) const { return m_dValue < b.m_dValue; }

  // Formats into out (at least 18 bytes for amounts up to 999999999.99; 40 bytes hold
  // every finite value) and returns out. outputLanguage TRUE asks the report language,
  // FALSE the interface language.
  char* Format(BOOL outputLanguage, char* out, int reserved, BOOL decimals, BOOL currency) const;

 private:
  double m_dValue;
};

static_assert(sizeof(CMoney) == sizeof(double), "CMoney is bound by address as one double");
