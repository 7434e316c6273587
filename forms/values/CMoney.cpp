/*
 * Holds the two CMoney operations that need library help: the fractional quotient and the
 * formatted text.
 */
#include "forms/values/CMoney.h"

#include <cmath>
#include <cstring>

#include "platform/AmountText.h"
#include "platform/LanguageQuestions.h"

CMoney CMoney::operator%(const CMoney& b) const {
  // 7.5 % 2 gives 3.75 and so 0.75, not the remainder 1.5.
  double q = m_dValue / b.m_dValue;
  double whole;
  return CMoney(std::modf(q, &whole));
}

char* CMoney::Format(BOOL outputLanguage, char* out, int, BOOL decimals, BOOL currency) const {
  const bool french = outputLanguage ? GetLanguageQuestions().IsFrenchOutput()
                                     : GetLanguageQuestions().IsFrenchUI();
  const std::string result = FormatAmount(m_dValue, french, decimals, currency);
  // Copies the terminator too.
  std::memcpy(out, result.c_str(), result.size() + 1);
  return out;
}
