/*
 * Turns text typed into a bound control into a decision: leave the field, write a new value, or
 * refuse with a message. Each Commit function parses the text, compares the result with the field,
 * and only then applies its limits, so a field already outside its limits can be left without a
 * refusal. The decision is returned and the caller carries it out; no field is written here. The
 * only state of its own is CommitGuard's static flag, which is up while a refusal is shown and the
 * focus goes back.
 */
#include "editor/core/BoundValueRules.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "editor/core/ViewTexts.h"
#include "platform/AmountText.h"
#include "platform/MessageBox.h"

namespace {
// The result is a view into the caller's text and lives no longer than that text. The cast is
// needed because isspace is undefined for a negative char.
std::string_view Trim(std::string_view s) {
  // The no-break space (Windows-1252 0xA0) counts as a blank.
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) || c == '\xA0'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

bool Digit(char c) { return c >= '0' && c <= '9'; }
// Exactly three digits from at: what follows a thousands separator.
bool ThreeDigitsAt(std::string_view s, std::size_t at) {
  if (at + 3 > s.size()) return false;
  for (std::size_t k = at; k < at + 3; ++k)
    if (!Digit(s[k])) return false;
  // The character after the three counts too: in "1,2345" four digits follow the comma, so it is
  // no separator.
  return at + 3 == s.size() || !Digit(s[at + 3]);
}

std::string Message(const std::string& own, UINT id, const std::vector<ViewArgument>& arguments = {}) {
  if (own.empty()) return ViewMessage(id, arguments);
  return FormatViewMessage(own, arguments, ViewTextsFrench());
}

template <typename T>
CommitResult<T> Refuse(std::string message) {
  CommitResult<T> r;
  r.kind = CommitKind::kRefused;
  r.message = std::move(message);
  return r;
}

template <typename T>
CommitResult<T> Take(T value) {
  CommitResult<T> r;
  r.kind = CommitKind::kTaken;
  r.value = std::move(value);
  return r;
}

template <typename T>
CommitResult<T> Unchanged(T value) {
  CommitResult<T> r;
  r.value = std::move(value);
  return r;
}

// The common part of the currency and percent edits; value and bounds in the field's unit.
CommitResult<double> CommitBounded(std::optional<double> value, double field, double minimum, double maximum,
                                   const std::string& rangeMessage) {
  if (!value) return Refuse<double>(ViewMessage(IDS_EDIT_NOT_A_NUMBER));
  if (*value == field) return Unchanged(field);
  // Two bounds of 0 mean no limits; otherwise both ends are allowed values.
  if ((minimum != 0.0 || maximum != 0.0) && (*value < minimum || *value > maximum))
    return Refuse<double>(rangeMessage);
  return Take(*value);
}
}  // namespace

std::optional<double> ParseAmountText(std::string_view text) { return ParseAmountText(text, ViewTextsFrench()); }

// Peels off parentheses, sign and dollar in that order, then copies the digits and one point into
// a plain string. In English "(1,234.50)" loses its parentheses, the comma passes because "234"
// follows it, and "1234.50" gives -1234.5. In French "1,234" is 1.234, the comma being the decimal
// mark.
std::optional<double> ParseAmountText(std::string_view text, bool french) {
  std::string_view s = Trim(text);
  bool negative = false;
  if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
    negative = true;
    s = Trim(s.substr(1, s.size() - 2));
  }
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    // Parentheses already make the amount negative, so "(-5)" is no number.
    if (negative) return std::nullopt;
    negative = s.front() == '-';
    s = Trim(s.substr(1));
  }
  if (!s.empty() && s.front() == '$') s = Trim(s.substr(1));
  else if (!s.empty() && s.back() == '$') s = Trim(s.substr(0, s.size() - 1));
  // A blank groups in both languages: a space, or the no-break space (Windows-1252 0xA0)
  // that a French text often carries.
  auto groups = [french](char c) { return c == ' ' || c == '\xA0' || (!french && c == ','); };
  auto marks = [french](char c) { return c == '.' || (french && c == ','); };
  std::string digits;
  // point closes the whole part: after it neither a second mark nor a separator passes, so "1.2.3"
  // is refused.
  bool point = false, any = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      digits += c;
      any = true;
    } else if (marks(c) && !point) {
      digits += '.';
      point = true;
    } else if (groups(c) && !point && any && ThreeDigitsAt(s, i + 1)) {
      continue;  // a thousands separator: "0,5" in English is refused, not read as 5
    } else {
      return std::nullopt;
    }
  }
  if (!any) return std::nullopt;
  // Read in no locale: the program's own may write its decimals with a comma.
  double value = 0.0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // A number too large for a double is refused rather than becoming infinity.
  if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

std::optional<long long> ParseWholeNumber(std::string_view text) {
  std::string_view s = Trim(text);
  bool negative = false;
  if (!s.empty() && s.front() == '-') {
    negative = true;
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  // Once value reaches a hundredth of the long long maximum, about 9.2e16, further digits are
  // checked but not added, so the result stays far above an int or DWORD limit.
  long long value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    // Beyond any range the controls bind: keep it large instead of wrapping round.
    if (value < std::numeric_limits<long long>::max() / 100) value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

std::string FormatCurrencyField(double value) { return FormatAmount(value, ViewTextsFrench(), true, true); }

std::string FormatPercentField(double fraction) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f%%", fraction * 100.0);
  return buffer;
}

CommitResult<double> CommitCurrency(std::string_view text, double field, double minimum, double maximum,
                                    const std::string& ownMessage) {
  return CommitBounded(ParseAmountText(text), field, minimum, maximum,
                       Message(ownMessage, IDS_AMOUNT_RANGE, {minimum, maximum}));
}

CommitResult<double> CommitPercent(std::string_view text, double field, double minimum, double maximum,
                                   const std::string& ownMessage) {
  std::string_view s = Trim(text);
  // The percent sign is optional: "12.5%" and "12.5" both give 12.5, then 0.125 to compare with
  // the field, which is a fraction.
  if (!s.empty() && s.back() == '%') s.remove_suffix(1);
  std::optional<double> percent = ParseAmountText(s);
  std::optional<double> value;
  if (percent) value = *percent / 100.0;
  return CommitBounded(value, field, minimum, maximum,
                       Message(ownMessage, IDS_PERCENT_RANGE, {minimum * 100.0, maximum * 100.0}));
}

CommitResult<BYTE> CommitSpinByte(std::string_view text, BYTE field, int lower, int upper,
                                  const std::string& ownMessage) {
  std::optional<long long> n = ParseWholeNumber(text);
  if (!n) return Refuse<BYTE>(ViewMessage(IDS_EDIT_NOT_A_NUMBER));
  if (*n == field) return Unchanged(field);
  // Cast first, 300 would become 44 and could pass. The cast below keeps the number whole only if
  // lower and upper lie within 0 to 255.
  if (*n < lower || *n > upper) return Refuse<BYTE>(Message(ownMessage, IDS_SPIN_RANGE, {static_cast<long long>(lower), static_cast<long long>(upper)}));
  return Take(static_cast<BYTE>(*n));
}

CommitResult<std::string> CommitText(std::string_view text, std::string_view field, bool required,
                                     const std::string& ownMessage) {
  // Only plain spaces at the end are dropped; leading blanks stay part of the text.
  std::string_view s = text;
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (s == field) return Unchanged(std::string(field));
  if (required && s.empty()) return Refuse<std::string>(Message(ownMessage, IDS_TEXT_REQUIRED));
  return Take(std::string(s));
}

// In kRange, a and b are the lowest and highest value; otherwise a holds the bits that must be set
// and b is the maximum. Both at 0 mean no limits.
CommitResult<DWORD> CommitMask(std::string_view text, DWORD field, DWORD a, DWORD b, MaskMode mode,
                               const std::string& ownMessage) {
  std::optional<long long> n = ParseWholeNumber(text);
  if (!n || *n < 0 || *n > 0xFFFFFFFFLL) return Refuse<DWORD>(ViewMessage(IDS_EDIT_NOT_A_NUMBER));
  DWORD value = static_cast<DWORD>(*n);
  if (value == field) return Unchanged(field);
  if (a == 0 && b == 0) return Take(value);
  if (mode == MaskMode::kRange) {
    if (value < a || value > b) return Refuse<DWORD>(Message(ownMessage, IDS_MASK_RANGE, {static_cast<long long>(a), static_cast<long long>(b)}));
    return Take(value);
  }
  // Too large is named first: a number above the maximum often lacks the low bits too.
  if (value > b) return Refuse<DWORD>(Message(ownMessage, IDS_MASK_MAXIMUM, {static_cast<long long>(b)}));
  // With a = 5, the value 6 gives 6 & 5 = 4 and is refused, while 7 passes.
  if ((value & a) != a) return Refuse<DWORD>(Message(ownMessage, IDS_MASK_REQUIRED_BITS, {static_cast<long long>(a)}));
  return Take(value);
}

std::optional<bool> ToggleKey(unsigned char key, int repeatCount, const std::string& first,
                              const std::string& second, bool showsFirst) {
  if (key == ' ') {
    // Each repeat flips the string once, so 2 repeats end where they began and 3 act as one.
    if (repeatCount % 2 == 0) return std::nullopt;
    return !showsFirst;
  }
  if (key >= 128) return std::nullopt;
  auto upper = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
  char typed = upper(static_cast<char>(key));
  // A letter picks its string whatever is shown now; when both begin with the same letter, the
  // first is taken.
  if (!first.empty() && typed == upper(first[0])) return true;
  if (!second.empty() && typed == upper(second[0])) return false;
  return std::nullopt;
}

bool CommitGuard::s_showing = false;

void CommitGuard::Refuse(const std::string& text, const std::function<void()>& refocus) {
  // before is set ahead of the constructor body, so it holds the earlier flag: a nested call puts
  // back true and the guard stays up until the outer call ends. The destructor runs after refocus,
  // even when refocus throws.
  struct Up {
    bool before = s_showing;
    Up() { s_showing = true; }
    ~Up() { s_showing = before; }
  } up;
  AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION, "Spanwright");
  if (refocus) refocus();
}
