/*
 * Formats money as grouped text in the conventions of the chosen language. Format asks the
 * installed ILanguageQuestions object, which answers English until SetLanguageQuestions replaces
 * it.
 */
#include "forms/CMoney.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "forms/LanguageQuestions.h"

namespace {
struct EnglishOnly : ILanguageQuestions {
  bool IsFrenchOutput() const override { return false; }
  bool IsFrenchUI() const override { return false; }
};
const EnglishOnly g_english;
const ILanguageQuestions* g_questions = &g_english;
}  // namespace

// Only the pointer is kept, so the object must outlive its use here. Null brings back the English
// default, so GetLanguageQuestions has an object to return.
void SetLanguageQuestions(const ILanguageQuestions* questions) {
  g_questions = questions ? questions : &g_english;
}
const ILanguageQuestions& GetLanguageQuestions() { return *g_questions; }

// Gives the fractional part of the quotient: 7 over 2 is 3.5, so the result is 0.5.
CMoney CMoney::operator%(const CMoney& b) const {
  double q = m_dValue / b.m_dValue;
  double whole;
  return CMoney(std::modf(q, &whole));
}

char* CMoney::Format(BOOL outputLanguage, char* out, int, BOOL decimals, BOOL currency) const {
  if (m_dValue > 999999999.0) {
    std::strcpy(out, "overflow");
    return out;
  }
  const bool french = outputLanguage ? GetLanguageQuestions().IsFrenchOutput()
                                     : GetLanguageQuestions().IsFrenchUI();
  // Magnitudes of 10^18 and more (and non-finite values) are beyond the working buffer's
  // 18 integer digits; they show as "overflow" too rather than as a misleading number.
  if (!std::isfinite(m_dValue) || std::fabs(m_dValue) >= 1e18) {
    std::strcpy(out, "overflow");
    return out;
  }
  char digits[64];
  // Rounding comes before grouping, so a carry gets its separator: 999.999 becomes 1000.00, then
  // 1,000.00. The sign is dropped here and shown as brackets later.
  std::snprintf(digits, sizeof digits, "%0.*lf", decimals ? 2 : 0, std::fabs(m_dValue));
  std::string integer = digits;
  std::string fraction;
  if (decimals) {
    auto dot = integer.find('.');
    if (dot != std::string::npos) {
      fraction = integer.substr(dot);
      integer.erase(dot);
    }
  }
  const char separator = french ? ' ' : ',';
  std::string grouped;
  const std::size_t n = integer.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A separator goes in wherever a multiple of three digits remains: in 1234567 before indexes 1
    // and 4, giving 1,234,567.
    if (i > 0 && (n - i) % 3 == 0) grouped += separator;
    grouped += integer[i];
  }
  const bool negative = m_dValue < 0.0;
  std::string result;
  // With decimals and currency, -1234.5 gives ($1,234.50) in English and (1 234.50$) in French.
  if (negative) result += '(';
  if (currency && !french) result += '$';
  result += grouped;
  result += fraction;
  if (currency && french) result += '$';
  if (negative) result += ')';
  std::memcpy(out, result.c_str(), result.size() + 1);
  return out;
}
