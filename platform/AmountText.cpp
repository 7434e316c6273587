/*
 * Turns a double into display text by printing its magnitude, splitting off the fraction, grouping
 * the integer digits and then adding the currency mark and the parentheses.
 */
#include "platform/AmountText.h"

#include <cmath>
#include <cstdio>

std::string GroupDigits(const std::string& integer, char separator) {
  std::string grouped;
  const std::size_t n = integer.size();
  for (std::size_t i = 0; i < n; ++i) {
    // n - i is the count of digits still to come: for 1234567 it is 6 at i = 1 and 3 at i = 4,
    // giving 1,234,567. The test i > 0 keeps 123456 from starting with a separator.
    if (i > 0 && (n - i) % 3 == 0) grouped += separator;
    grouped += integer[i];
  }
  return grouped;
}

std::string FormatAmount(double value, bool french, bool decimals, bool currency) {
  // Positive amounts past 999,999,999 overflow the report columns they were made for.
  if (value > 999999999.0 || !std::isfinite(value) || std::fabs(value) >= 1e18) return "overflow";
  char digits[64];
  std::snprintf(digits, sizeof digits, "%0.*lf", decimals ? 2 : 0, std::fabs(value));
  std::string integer = digits;
  std::string fraction;
  if (decimals) {
    auto dot = integer.find('.');
    if (dot != std::string::npos) {
      // The fraction keeps its dot and is cut off before grouping, because GroupDigits counts
      // every character as a digit.
      fraction = integer.substr(dot);
      integer.erase(dot);
    }
  }
  const bool negative = value < 0.0;
  std::string result;
  if (negative) result += '(';
  if (currency && !french) result += '$';
  result += GroupDigits(integer, french ? ' ' : ',');
  result += fraction;
  if (currency && french) result += '$';
  if (negative) result += ')';
  return result;
}
