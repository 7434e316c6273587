#include "platform/CheckedFormat.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
// 'i' whole numbers, 'd' doubles, 's' texts, 0 for a conversion no caller may pass.
char ConversionKind(char c) {
  if (c != '\0' && std::strchr("diuxXoc", c) != nullptr) return 'i';
  if (c != '\0' && std::strchr("fFeEgG", c) != nullptr) return 'd';
  if (c == 's') return 's';
  return 0;
}
}  // namespace

std::string FormatChecked(const std::string& text, const std::vector<FormatArgument>& arguments,
                          const std::function<std::string(const std::string&)>& fixedPiece) {
  std::string out;
  std::size_t next = 0;
  const char* const whole = text.c_str();
  const char* const stop = whole + text.size();
  for (const char* p = whole; p < stop; ++p) {
    if (*p != '%') {
      out += *p;
      continue;
    }
    if (p[1] == '%') {
      out += '%';
      ++p;
      continue;
    }
    // Flags, width and precision as digits only: a '*' would take an argument of its own.
    const char* q = p + 1;
    while (*q != '\0' && std::strchr("-+ #0", *q) != nullptr) ++q;
    while (*q >= '0' && *q <= '9') ++q;
    if (*q == '.') {
      ++q;
      while (*q >= '0' && *q <= '9') ++q;
    }
    while (*q == 'l' && ConversionKind(q[1]) == 'i') ++q;  // %ld, %lu read the same whole number
    const char kind = ConversionKind(*q);
    if (kind == 0 || next >= arguments.size() || q - p > 16) return text;
    const FormatArgument& a = arguments[next++];
    std::string spec(p, static_cast<std::size_t>(q - p));
    while (!spec.empty() && spec.back() == 'l') spec.pop_back();
    char buffer[512];
    int n = -1;
    if (kind == 'i' && std::holds_alternative<long long>(a)) {
      if (*q == 'c') n = std::snprintf(buffer, sizeof buffer, (spec + 'c').c_str(), static_cast<int>(std::get<long long>(a)));
      else n = std::snprintf(buffer, sizeof buffer, (spec + "ll" + *q).c_str(), std::get<long long>(a));
    } else if (kind == 'd' && std::holds_alternative<double>(a)) {
      n = std::snprintf(buffer, sizeof buffer, (spec + *q).c_str(), std::get<double>(a));
    } else if (kind == 's' && std::holds_alternative<std::string>(a)) {
      n = std::snprintf(buffer, sizeof buffer, (spec + 's').c_str(), std::get<std::string>(a).c_str());
    } else {
      return text;
    }
    if (n < 0) return text;
    std::string piece(buffer, static_cast<std::size_t>(std::min<int>(n, sizeof buffer - 1)));
    out += (*q == 'f' && fixedPiece) ? fixedPiece(piece) : piece;
    p = q;
  }
  // Arguments the text does not take mean the text is not the one the caller expects.
  if (next != arguments.size()) return text;
  return out;
}
