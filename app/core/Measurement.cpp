/*
 * Turns a typed length such as "2.5 cm" into whole twips and back, and checks it against limits.
 * Parsing yields a verdict plus twips; the check adds the limits and the text to show again, and
 * the exchange adds a message box on refusal. Unit names come from the string resources, with
 * English ones standing in where a resource is absent. Formatted text uses the unit at index 0,
 * which is also the unit assumed when none is typed.
 */
#include "app/core/Measurement.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/AsciiCase.h"
#include "platform/MessageBox.h"
#include "platform/win/Resources.h"

namespace {

constexpr UINT kIdpInvalidMeasurement = 103;
constexpr UINT kIdpMeasurementRange = 119;
constexpr UINT kIdpTooManyTabs = 176;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// A number std::from_chars could not hold: too large, or so small it is nothing. Its
// decimal order (the power of ten of its first significant digit) tells which.
bool IsTooLarge(std::string_view number) {
  // Only the text is examined, since the conversion gave no usable value. "0.005e400" has order
  // -3, and -3 + 400 = 397 is above 0, so it is too large; "1e-400" gives 0 - 400 and is too
  // small.
  std::size_t i = 0;
  int order = 0, intDigits = 0, fractionZeros = 0;
  bool significant = false;
  for (; i < number.size() && std::isdigit(static_cast<unsigned char>(number[i])); ++i)
    if (significant || number[i] != '0') {
      significant = true;
      ++intDigits;
    }
  if (i < number.size() && number[i] == '.')
    for (++i; i < number.size() && std::isdigit(static_cast<unsigned char>(number[i])); ++i)
      if (!significant) {
        if (number[i] != '0') significant = true;
        else ++fractionZeros;
      }
  // "123" has order 2 and "0.05" has order -2; leading zeros before the point are not counted.
  order = intDigits > 0 ? intDigits - 1 : -(fractionZeros + 1);
  long exponent = 0;
  if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
    ++i;
    const bool negative = i < number.size() && number[i] == '-';
    if (i < number.size() && (number[i] == '-' || number[i] == '+')) ++i;
    // Digits are still consumed past the cap but no longer added, so the exponent stays below ten
    // million and cannot overflow a long.
    for (; i < number.size() && std::isdigit(static_cast<unsigned char>(number[i])); ++i)
      if (exponent < 1000000) exponent = exponent * 10 + (number[i] - '0');
    if (negative) exponent = -exponent;
  }
  return order + exponent > 0;
}

std::string ResourceText(UINT id, const char* english) {
  CString text;
  // Without a resource module, or with a missing or empty string, the English text is used, so the
  // result is never blank for the callers here.
  if (AfxGetResourceHandle() != nullptr && LoadString(text, id) && !text.IsEmpty()) return text.ToStdString();
  return english;
}

// "%1" and "%2" once each, as the class library's two-argument format does.
std::string Substitute(std::string text, const std::string& first, const std::string& second) {
  if (auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, first);
  if (auto at = text.find("%2"); at != std::string::npos) text.replace(at, 2, second);
  return text;
}

}  // namespace

const MeasurementNames& EnglishMeasurementNames() {
  // The order must match kMeasurementUnits, because one index selects both the name and the
  // conversion factor.
  static const MeasurementNames names{{"\"", "cm", "pt", "pi", "in", "inch", "inches"}};
  return names;
}

MeasurementNames LoadMeasurementNames() {
  // Starting from the English set means a single missing resource leaves just that unit in
  // English.
  MeasurementNames names = EnglishMeasurementNames();
  if (AfxGetResourceHandle() == nullptr) return names;
  for (int i = 0; i < kMeasurementUnitCount; ++i) {
    CString text;
    if (LoadString(text, kMeasurementUnits[i].abbreviationId) && !text.IsEmpty())
      names.abbreviation[i] = text.ToStdString();
  }
  return names;
}

// twips is written only when the result is kParsed; on the other verdicts the caller's value stays
// as it was.
MeasurementParse ParseMeasurement(std::string_view text, int& twips, const MeasurementNames& names) {
  std::string_view rest = text;
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  if (rest.empty()) return MeasurementParse::kInvalid;
  // The number, read without the C locale: an optional sign, then digits or a point (so
  // that words such as "inf" or "nan" are no numbers here).
  bool negative = false;
  if (rest.front() == '+' || rest.front() == '-') {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  // Since the sign is already removed, a second one as in "+-5" is refused here.
  if (rest.empty() || !(std::isdigit(static_cast<unsigned char>(rest.front())) || rest.front() == '.'))
    return MeasurementParse::kInvalid;
  double number = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
  // A lone "." passes the test above but holds no digit, so it ends here.
  if (error == std::errc::invalid_argument) return MeasurementParse::kInvalid;
  const bool outOfRange = error == std::errc::result_out_of_range;
  const bool tooLarge = outOfRange && IsTooLarge(rest.substr(0, static_cast<std::size_t>(end - rest.data())));
  // A number too small to represent counts as 0 and parsing goes on, so "1e-400" is accepted as 0
  // twips.
  if (outOfRange && !tooLarge) number = 0;
  rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);

  int unit = 0;
  if (!rest.empty()) {
    const std::string typed = AsciiLower(std::string(rest));
    // The whole remainder must equal a name, ignoring ASCII case, so "inch" is not taken for "in"
    // with letters left over.
    unit = -1;
    for (int i = 0; i < kMeasurementUnitCount && unit < 0; ++i)
      if (typed == AsciiLower(names.abbreviation[i])) unit = i;
    if (unit < 0) return MeasurementParse::kInvalid;
  }
  // Reported only after the unit is known to be valid: "1e999 xyz" is not a measurement, while
  // "1e999" is out of range.
  if (tooLarge) return MeasurementParse::kOutOfRange;
  if (negative) number = -number;
  double scaled = number * kMeasurementUnits[unit].twipsPerUnit;
  // Rounds halves away from zero: 2.5 becomes 3.0 and stays 3, while -2.5 becomes -3.0 and stays
  // -3.
  scaled = scaled >= 0 ? scaled + 0.5 : scaled - 0.5;
  scaled = std::trunc(scaled);
  // kTwipsNotGiven marks an empty control, so no typed value may take it.
  if (!std::isfinite(scaled) || scaled < static_cast<double>(INT_MIN) || scaled >= static_cast<double>(kTwipsNotGiven))
    return MeasurementParse::kOutOfRange;
  // The cast relies on the range test before it, because converting a double that does not fit an
  // int is undefined.
  twips = static_cast<int>(scaled);
  return MeasurementParse::kParsed;
}

BOOL ParseMeasurement(const char* text, int& twips) {
  // Null is treated as empty text and gives FALSE. Unit names are loaded again on each call.
  return ParseMeasurement(text != nullptr ? text : "", twips, LoadMeasurementNames()) == MeasurementParse::kParsed;
}

std::string FormatMeasurement(int twips, const MeasurementNames& names, int precision) {
  if (precision < 0) precision = 0;
  if (precision > 9) precision = 9;
  const MeasurementUnit& unit = kMeasurementUnits[0];
  const double value = static_cast<double>(twips) / unit.twipsPerUnit;
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
  // Trimming applies only when there is a point, so 100 without decimals stays "100", while "1.50"
  // becomes "1.5" and "2.00" becomes "2".
  std::string text = error == std::errc() ? std::string(buffer, end) : std::string("0");
  // The fewest decimals that show the rounded value: trailing zero decimals go.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // A value that rounds to nothing is 0, never "-0".
  if (text == "-0") text = "0";
  if (unit.blankBefore) text += ' ';
  return text + names.abbreviation[0];
}

void FormatMeasurement(CString& text, int twips, int precision) {
  text = FormatMeasurement(twips, LoadMeasurementNames(), precision).c_str();
}

TwipsExchange CheckTwips(std::string_view text, int minTwips, int maxTwips, const MeasurementNames& names) {
  TwipsExchange result;
  // Blank input returns the default result before the limits are looked at, and is not reported as
  // a bad measurement.
  if (TrimBlanks(text).empty()) return result;
  int twips = 0;
  switch (ParseMeasurement(text, twips, names)) {
    case MeasurementParse::kInvalid:
      result.verdict = TwipsExchange::kNotAMeasurement;
      return result;
    case MeasurementParse::kOutOfRange:
      // Here the parser produced no twips, so twips and shown keep their defaults, unlike a parsed
      // value that merely misses the limits.
      result.verdict = TwipsExchange::kOutOfRange;
      return result;
    case MeasurementParse::kParsed:
      break;
  }
  result.twips = twips;
  result.shown = FormatMeasurement(twips, names);
  // Both limits are allowed values. A value beyond them still carries its twips and its formatted
  // text.
  result.verdict = twips < minTwips || twips > maxTwips ? TwipsExchange::kOutOfRange : TwipsExchange::kValid;
  return result;
}

TwipsExchange ExchangeTwips(std::string_view text, int minTwips, int maxTwips) {
  // At most one box appears, and the verdict is returned unchanged, so the caller still has to act
  // on a refusal.
  TwipsExchange result = CheckTwips(text, minTwips, maxTwips, LoadMeasurementNames());
  if (result.verdict == TwipsExchange::kNotAMeasurement) AfxMessageBox(NotAMeasurementText().c_str(), MB_OK);
  if (result.verdict == TwipsExchange::kOutOfRange)
    AfxMessageBox(MeasurementRangeText(minTwips, maxTwips).c_str(), MB_OK | MB_ICONEXCLAMATION);
  return result;
}

std::string NotAMeasurementText() { return ResourceText(kIdpInvalidMeasurement, "This is not a valid measurement."); }

std::string MeasurementRangeText(int minTwips, int maxTwips) {
  const MeasurementNames names = LoadMeasurementNames();
  // The limits are formatted in the unit at index 0, whatever unit the user typed.
  return Substitute(ResourceText(kIdpMeasurementRange, "The measurement must be between %1 and %2."),
                    FormatMeasurement(minTwips, names), FormatMeasurement(maxTwips, names));
}

std::string TooManyTabStopsText() {
  return ResourceText(kIdpTooManyTabs, "There are too many tab stops set in this paragraph.");
}
