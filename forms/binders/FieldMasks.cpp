/*
 * Composes the format texts for controls by joining pieces chosen by flags, language and sizes.
 * Numeric masks have two parts split by a semicolon, the second red with a minus sign.
 */
#include "forms/binders/FieldMasks.h"

#include <cstdio>

#include "forms/stores/CLayoutField.h"

namespace {

std::string Printf(const char* format, int a, double b) {
  // The first call only measures; the second writes, with one extra byte for the terminator.
  int n = std::snprintf(nullptr, 0, format, a, b);
  std::string out(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
  std::snprintf(out.data(), out.size() + 1, format, a, b);
  return out;
}

}  // namespace

std::string MakeIntegerMask() { return "[black]*#0;[Red]-*#0"; }

std::string MakeCurrencyMask(WORD flags, bool frenchUI) {
  const bool dollar = (flags & CLayoutField::kDollarSign) != 0;
  std::string body;
  // With both flags set the body is $*,##0.00 in English and *,##0.00$ in French, and it serves
  // both parts.
  if (dollar && !frenchUI) body += "$";
  body += "*,##";
  body += (flags & CLayoutField::kTwoDecimals) ? "0.00" : "0";
  if (dollar && frenchUI) body += "$";
  return "[White]" + body + ";[Red]-" + body;
}

std::string MakeNumberMask(int decimals, WORD flags) {
  const char* percent = (flags & CLayoutField::kPercent) ? "%" : "";
  // The percent sign is joined on after formatting, so it is not taken as a conversion: two
  // decimals give [white]*,##0.00%;[red]-*,##0.00%.
  return Printf("[white]*,##%0.*lf", decimals, 0.0) + percent +
         Printf(";[red]-*,##%0.*lf", decimals, 0.0) + percent;
}

std::string MakeListMask(int heightFactor, int controlHeight) {
  // Factor 4 and height 20 give %80%ss%nb[white].
  return "%" + std::to_string(heightFactor * controlHeight) + "%ss%nb[white]";
}

std::string MakeChoiceMaskText(const char* text0, const char* text1, bool black) {
  const char* colour = black ? "[Black]" : "[White]";
  return std::string(colour) + text1 + ";" + colour + text0;
}
