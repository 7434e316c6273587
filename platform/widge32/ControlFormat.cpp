/*
 * Parses the short notations that controls carry in their text (value type and bounds, display
 * masks, list, static and button settings) and converts values to and from shown text. A mask is
 * parsed once into sections; FormatValue and ParseTyped then both work from that DisplayMask, so
 * typed text is read by the same rules it was shown with. The parsers report no errors: what they
 * cannot read leaves a default or an empty optional. The interface language is asked for at the
 * time of formatting and is not stored in the mask.
 */
#include "platform/widge32/ControlFormat.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/AmountText.h"
#include "platform/LanguageQuestions.h"
#include "platform/AsciiCase.h"
#include "platform/gdi/WinGdi.h"

namespace widge {
namespace {

// The casts matter: isspace is undefined for negative values, which accented characters have where
// char is signed. Blank text gives an empty string.
std::string Trim(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

std::optional<double> Number(const std::string& s) {
  const std::string t = Trim(s);
  if (t.empty()) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  // The whole text has to be a finite number: "12x", "inf" and blank text give nothing, not a
  // partial value.
  if (end == t.c_str() || *end != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Splits "a;b;c" at ';' outside brackets ("[0,0,255];x" has one separator).
std::vector<std::string> SplitSections(const std::string& text) {
  // Starts with one empty section, so the result is never empty and callers may read the first
  // part unchecked.
  std::vector<std::string> out(1);
  int depth = 0;
  for (char c : text) {
    if (c == '[') ++depth;
    // A stray ']' is ignored, so the depth cannot go below zero and hide later separators. An
    // unclosed '[' keeps the rest in one section.
    if (c == ']' && depth > 0) --depth;
    if (c == ';' && depth == 0) {
      out.emplace_back();
      continue;
    }
    out.back() += c;
  }
  return out;
}

bool IsPictureChar(char c) { return c == '#' || c == '0' || c == ',' || c == '.'; }

}  // namespace

// "%ns|0;100|" gives a Short with bounds 0 and 100. Text without the '%' and two more characters
// keeps the fallback kind and has no bounds; an unknown type code also keeps the fallback, but its
// bounds are still read.
ControlSpec ParseControlText(const std::string& text, ValueKind fallback) {
  ControlSpec spec;
  spec.kind = fallback;
  if (text.size() < 3 || text[0] != '%') return spec;
  const char a = static_cast<char>(std::tolower(static_cast<unsigned char>(text[1])));
  const char b = static_cast<char>(std::tolower(static_cast<unsigned char>(text[2])));
  if (a == 'b') spec.kind = ValueKind::YesNo;
  else if (a == 'n' && b == 's') spec.kind = ValueKind::Short;
  else if (a == 'n' && b == 'l') spec.kind = ValueKind::Long;
  else if (a == 'n' && b == 'd') spec.kind = ValueKind::Number;
  else if (a == 'c') spec.kind = ValueKind::Currency;
  else if (a == 'p') spec.kind = ValueKind::Percent;
  const auto open = text.find('|', 3);
  if (open == std::string::npos) return spec;
  const auto close = text.find('|', open + 1);
  // A missing closing bar is tolerated: the bounds then run to the end of the text.
  const std::string inner = text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
  // The bounds are separated by ';' or ','; ',' is never a group separator here.
  const auto sep = inner.find_first_of(";,");
  // Either bound may be left out. "|5|" sets only the lower one and "|;100|" only the upper,
  // because blank text is not a number.
  spec.lo = Number(inner.substr(0, sep));
  if (sep != std::string::npos) spec.hi = Number(inner.substr(sep + 1));
  return spec;
}

std::optional<COLORREF> ParseColour(const std::string& raw) {
  const std::string name = AsciiLower(Trim(raw));
  if (name.empty()) return std::nullopt;
  if (std::isdigit(static_cast<unsigned char>(name[0]))) {
    int r = 0, g = 0, b = 0;
    // The blanks in the format match any amount of white space, including none, so "0,0,255" and
    // "0 , 0 , 255" read alike.
    if (std::sscanf(name.c_str(), "%d , %d , %d", &r, &g, &b) != 3) return std::nullopt;
    // Clamped before narrowing to a byte; otherwise 300 would wrap round to 44 instead of becoming
    // 255.
    auto c = [](int v) { return static_cast<BYTE>(std::clamp(v, 0, 255)); };
    return RGB(c(r), c(g), c(b));
  }
  struct Named {
    const char* name;
    COLORREF colour;
  };
  // The names must be in lower case here, since the name searched for has been lowered. "green" is
  // the half-bright one; full green is "lime".
  static const Named kNamed[] = {
      {"black", RGB(0, 0, 0)},       {"white", RGB(255, 255, 255)}, {"red", RGB(255, 0, 0)},
      {"green", RGB(0, 128, 0)},     {"lime", RGB(0, 255, 0)},      {"blue", RGB(0, 0, 255)},
      {"navy", RGB(0, 0, 128)},      {"yellow", RGB(255, 255, 0)},  {"gray", RGB(128, 128, 128)},
      {"grey", RGB(128, 128, 128)},  {"silver", RGB(192, 192, 192)}, {"maroon", RGB(128, 0, 0)},
      {"olive", RGB(128, 128, 0)},   {"purple", RGB(128, 0, 128)},  {"teal", RGB(0, 128, 128)},
      {"aqua", RGB(0, 255, 255)},    {"cyan", RGB(0, 255, 255)},    {"fuchsia", RGB(255, 0, 255)},
      {"magenta", RGB(255, 0, 255)},
  };
  for (const auto& n : kNamed)
    if (name == n.name) return n.colour;
  return std::nullopt;
}

// "[Blue]$#,##0.00;[Red]($#,##0.00)" gives two sections. The first is blue with prefix "$",
// grouping and 2 decimals; the second is red with prefix "($" and suffix ")". FormatValue takes
// the second for negative values.
DisplayMask ParseMask(const std::string& mask) {
  DisplayMask out;
  for (const std::string& raw : SplitSections(mask)) {
    MaskSection s;
    std::string body = raw;
    if (!body.empty() && body[0] == '[') {
      const auto close = body.find(']');
      if (close != std::string::npos) {
        s.colour = ParseColour(body.substr(1, close - 1));
        // The bracket is removed even when its colour is unknown, so it never shows up as text.
        body.erase(0, close + 1);
      }
    }
    const auto first = std::find_if(body.begin(), body.end(), [](char c) { return c == '#' || c == '0'; });
    if (first == body.end()) {
      s.prefix = body;  // a text section (yes/no)
      out.sections.push_back(s);
      continue;
    }
    s.numeric = true;
    std::size_t start = static_cast<std::size_t>(first - body.begin());
    // A ',' just before the first digit picture still belongs to the picture ("*,##0").
    while (start > 0 && body[start - 1] == ',') --start;
    std::size_t end = start;
    while (end < body.size() && IsPictureChar(body[end])) ++end;
    const std::string picture = body.substr(start, end - start);
    // One ',' anywhere in the picture turns grouping on; its position does not matter.
    s.group = picture.find(',') != std::string::npos;
    const auto dot = picture.find('.');
    if (dot != std::string::npos)
      s.decimals = static_cast<int>(std::count_if(picture.begin() + static_cast<long>(dot) + 1, picture.end(),
                                                  [](char c) { return c == '0' || c == '#'; }));
    // '*' is left out of the shown text: in "*,##0" the picture starts at the ',' and the prefix
    // ends up empty.
    auto literal = [](const std::string& t) {
      std::string r;
      for (char c : t)
        if (c != '*') r += c;
      return r;
    };
    s.prefix = literal(body.substr(0, start));
    s.suffix = literal(body.substr(end));
    // The '%' also stays in the prefix or suffix and is shown; this flag makes the value scale by
    // 100.
    s.percent = body.find('%') != std::string::npos;
    out.sections.push_back(s);
  }
  return out;
}

DisplayMask DefaultMask(ValueKind kind, bool frenchUI) {
  switch (kind) {
    case ValueKind::YesNo: return ParseMask(frenchUI ? "Oui;Non" : "Yes;No");
    case ValueKind::Short:
    case ValueKind::Long: return ParseMask("0");
    case ValueKind::Number: return ParseMask("0.00");
    case ValueKind::Percent: return ParseMask("0.00%");
    case ValueKind::Currency: {
      DisplayMask m;
      // Currency has no sections, only this flag, which sends FormatValue to the amounts'
      // formatter.
      m.money = true;
      return m;
    }
  }
  return {};
}

std::string FormatNumber(double v, int decimals, bool group) {
  if (group && (decimals == 0 || decimals == 2)) {
    // The amounts' own formatter, so grouping and the out-of-range text match reports.
    return FormatAmount(v, GetLanguageQuestions().IsFrenchUI(), decimals == 2, false);
  }
  // Large enough for any finite double: up to 309 digits before the point, a sign, the point and
  // 15 decimals.
  char digits[400];
  std::snprintf(digits, sizeof digits, "%.*f", std::clamp(decimals, 0, 15), v);
  if (!group) return digits;
  std::string integer = digits, fraction;
  const auto dot = integer.find('.');
  if (dot != std::string::npos) {
    // The fraction is set aside so that only the integer digits are grouped: 1234.5678 with 3
    // decimals is split into "1234" and ".568".
    fraction = integer.substr(dot);
    integer.erase(dot);
  }
  return GroupDigits(integer, GetLanguageQuestions().IsFrenchUI() ? ' ' : ',') + fraction;
}

Shown FormatValue(const DisplayMask& mask, ValueKind kind, double value) {
  Shown shown;
  if (kind == ValueKind::YesNo) {
    const bool yes = value != 0.0;
    if (mask.sections.empty()) return shown;
    // Any value but zero is yes. A mask with a single section shows it for both answers.
    const MaskSection& s = (!yes && mask.sections.size() > 1) ? mask.sections[1] : mask.sections[0];
    shown.text = s.prefix + s.suffix;
    shown.colour = s.colour;
    return shown;
  }
  if (mask.money || mask.sections.empty()) {
    shown.text = FormatAmount(value, GetLanguageQuestions().IsFrenchUI(), true, kind == ValueKind::Currency);
    shown.negative = value < 0.0;
    return shown;
  }
  const bool negative = value < 0.0;
  // Zero counts as positive and uses the first section.
  const bool second = negative && mask.sections.size() > 1;
  const MaskSection& s = second ? mask.sections[1] : mask.sections[0];
  shown.colour = s.colour;
  shown.negative = negative;
  if (!s.numeric) {
    shown.text = s.prefix;
    return shown;
  }
  // The sign is dropped here because the second section brings its own marks: -1234.5 with
  // "0.00;(0.00)" shows "(1234.50)", while "0.00" alone gives "-1234.50". With "0.00", -0.001
  // shows "0.00" without a sign, though the negative flag stays set.
  double v = std::fabs(value);
  if (s.percent) v *= 100.0;
  const bool integer = kind == ValueKind::Short || kind == ValueKind::Long;
  // Short and Long show no decimals, whatever the mask says.
  std::string digits = FormatNumber(v, integer ? 0 : s.decimals, s.group);
  // A single section shows the sign itself, unless the number rounds to zero.
  const bool sign = negative && !second && digits.find_first_not_of("0., ") != std::string::npos;
  shown.text = (sign ? "-" : "") + s.prefix + digits + s.suffix;
  return shown;
}

std::optional<double> ParseTyped(const DisplayMask& mask, ValueKind kind, const std::string& raw) {
  const std::string text = Trim(raw);
  if (kind == ValueKind::YesNo) {
    // The typed answer is compared with the texts FormatValue shows, ignoring case. "1" and "0"
    // are accepted whatever the mask's words are.
    for (std::size_t i = 0; i < mask.sections.size() && i < 2; ++i) {
      const std::string t = AsciiLower(Trim(mask.sections[i].prefix + mask.sections[i].suffix));
      if (!t.empty() && AsciiLower(text) == t) return i == 0 ? 1.0 : 0.0;
    }
    if (text == "1") return 1.0;
    if (text == "0") return 0.0;
    return std::nullopt;
  }
  bool negative = false;
  std::string digits;
  for (unsigned char c : text) {
    // Undoes the formatting one character at a time: "($1,234.50)" leaves "1234.50" and the
    // negative mark, giving -1234.5. A letter rejects the whole entry.
    if (c == '(' || c == '-') negative = true;
    else if (std::isdigit(c) || c == '.') digits += static_cast<char>(c);
    else if (c == ',' || c == ' ' || c == '$' || c == '%' || c == ')' || c == 0xA0) continue;
    else return std::nullopt;
  }
  // An emptied field counts as zero, but a lone "$" or "-" is not a value.
  if (digits.empty()) return text.empty() ? std::optional<double>(0.0) : std::nullopt;
  std::optional<double> v = Number(digits);
  if (!v) return std::nullopt;
  double value = negative ? -*v : *v;
  bool percent = kind == ValueKind::Percent;
  // When the mask has sections, they decide and not the kind, to match the scaling in FormatValue.
  // With "0.00%", both "12.5" and "12.5%" give 0.125.
  if (!mask.money && !mask.sections.empty()) percent = mask.sections[0].percent;
  if (percent) value /= 100.0;
  return value;
}

ListFormat ParseListFormat(const std::string& text) {
  ListFormat f;
  // atoi stops at the first character that is not a digit, so "%120[red]" gives a height of 120
  // and the colour red.
  if (!text.empty() && text[0] == '%') f.dropHeight = std::atoi(text.c_str() + 1);
  const auto open = text.find('[');
  const auto close = text.find(']', open == std::string::npos ? 0 : open);
  if (open != std::string::npos && close != std::string::npos) f.colour = ParseColour(text.substr(open + 1, close - open - 1));
  return f;
}

StaticSpec ParseStaticText(const std::string& text) {
  StaticSpec s;
  std::vector<std::string> parts = SplitSections(text);
  std::size_t i = 0;
  int colours = 0;
  // Up to two leading brackets are the foreground and background colours. "[Blue];Total^due" is
  // blue text on two lines. A bracket with an unknown colour still uses up its place, so the next
  // one is the background.
  while (i < parts.size() && colours < 2 && !parts[i].empty() && parts[i][0] == '[') {
    const auto close = parts[i].find(']');
    if (close == std::string::npos) break;
    auto c = ParseColour(parts[i].substr(1, close - 1));
    (colours == 0 ? s.foreground : s.background) = c;
    ++colours;
    const std::string rest = parts[i].substr(close + 1);
    if (!rest.empty()) {
      parts[i] = rest;  // "[Black]Label": the text follows the colour directly
      break;
    }
    ++i;
  }
  std::string rest;
  for (std::size_t j = i; j < parts.size(); ++j) {
    // Puts back the ';' lost in splitting, so a label may contain semicolons itself.
    if (j > i) rest += ';';
    rest += parts[j];
  }
  // Two colours followed by a part of its own name a picture: "[Black];[White];logo". In
  // "[Black];[White]Label" there are only two parts, so "Label" is text.
  if (colours == 2 && parts.size() > 2) s.picture = rest;
  else s.text = rest;
  std::replace(s.text.begin(), s.text.end(), '^', '\n');
  return s;
}

ButtonSpec ParseButtonText(const std::string& text) {
  ButtonSpec b;
  std::vector<std::string> parts = SplitSections(text);
  // Only a first part made of digits marks the styled form, so a caption such as "Save; close"
  // stays whole. The empty check is needed because all_of is true for an empty string.
  const bool styled = parts.size() >= 2 && !parts[0].empty() &&
                      std::all_of(parts[0].begin(), parts[0].end(), [](unsigned char c) { return std::isdigit(c); });
  if (!styled) {
    b.caption = text;
    return b;
  }
  b.style = std::atoi(parts[0].c_str());
  b.caption = parts[1];
  if (parts.size() > 2) {
    // "3;OK;up:down" gives style 3, caption "OK" and the two pictures. Without a colon the whole
    // part is the up picture and the down picture is not set.
    const auto colon = parts[2].find(':');
    b.upPicture = parts[2].substr(0, colon);
    if (colon != std::string::npos) b.downPicture = parts[2].substr(colon + 1);
  }
  return b;
}

}  // namespace widge
