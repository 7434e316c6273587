/*
 * Builds, reads and writes JSON values. ParseJson runs a JsonReader, a recursive descent parser
 * whose methods share one position in the text; the first failure records its message and false is
 * passed back up through the callers. WriteJson walks a value tree the other way and produces
 * indented text. Whole numbers are kept apart from other numbers in both directions, so 5 and 5.0
 * each come back as they were.
 */
#include "tools/ledger/core/Json.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

JsonValue JsonValue::Boolean(bool b) {
  JsonValue v;
  v.m_kind = Kind::Boolean;
  v.m_boolean = b;
  return v;
}
JsonValue JsonValue::Number(double d) {
  JsonValue v;
  v.m_kind = Kind::Number;
  v.m_number = d;
  return v;
}
// Keeps the exact integer as well as its double, because a double cannot hold every integer beyond
// 2^53.
JsonValue JsonValue::Whole(std::int64_t n) {
  JsonValue v;
  v.m_kind = Kind::Number;
  v.m_whole = true;
  v.m_integer = n;
  v.m_number = static_cast<double>(n);
  return v;
}
JsonValue JsonValue::String(std::string utf8) {
  JsonValue v;
  v.m_kind = Kind::String;
  v.m_string = std::move(utf8);
  return v;
}
JsonValue JsonValue::Array() {
  JsonValue v;
  v.m_kind = Kind::Array;
  return v;
}
JsonValue JsonValue::Object() {
  JsonValue v;
  v.m_kind = Kind::Object;
  return v;
}

// Searches the members in order and returns the first match, or null when the name is absent.
const JsonValue* JsonValue::Find(const std::string& name) const {
  for (const auto& [key, value] : m_members)
    if (key == name) return &value;
  return nullptr;
}

JsonValue& JsonValue::Append(JsonValue item) {
  m_items.push_back(std::move(item));
  return m_items.back();
}

// Adds a member at the end without looking for an existing one. Order is kept, and a name set
// twice gives two members, of which Find returns the first.
JsonValue& JsonValue::Set(std::string name, JsonValue value) {
  m_members.emplace_back(std::move(name), std::move(value));
  return m_members.back().second;
}

// ---- reading ---------------------------------------------------------------------------

class JsonReader {
 public:
  // Holds a reference to the text, which must outlive the reader.
  explicit JsonReader(const std::string& text) : m_text(text) {}

  // Accepts exactly one value with white space around it; "1 2" fails at the 2. The error is
  // written just on failure.
  bool Read(JsonValue& into, std::string& error) {
    bool ok = Value(into, 0);
    if (ok) {
      SkipSpace();
      if (m_pos != m_text.size()) ok = Fail("text after the value");
    }
    if (!ok) error = m_error;
    return ok;
  }

 private:
  // Bounds the recursion between Value, ObjectValue and ArrayValue, so deeply nested input cannot
  // exhaust the stack. 200 nested levels are read and the 201st is refused.
  static constexpr int kMaxDepth = 200;

  // Returns false in every case, so callers can return its result directly. Only the first problem
  // is kept. Line and column start at 1 and are counted from the beginning of the text; columns
  // count bytes, so a two-byte UTF-8 character takes two.
  bool Fail(const char* problem) {
    if (!m_error.empty()) return false;
    int line = 1, column = 1;
    for (std::size_t i = 0; i < m_pos && i < m_text.size(); ++i) {
      if (m_text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    m_error = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + problem;
    return false;
  }

  void SkipSpace() {
    while (m_pos < m_text.size() &&
           (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' || m_text[m_pos] == '\n' || m_text[m_pos] == '\r'))
      ++m_pos;
  }

  // The position moves only after the whole word has matched, so an error points at its first
  // letter. What follows is not examined here: in "truex" the x is left for the caller to refuse.
  bool Literal(const char* word) {
    for (std::size_t i = 0; word[i] != '\0'; ++i)
      if (m_pos + i >= m_text.size() || m_text[m_pos + i] != word[i]) return Fail("not a JSON value");
    m_pos += std::char_traits<char>::length(word);
    return true;
  }

  // Chooses the kind of value from its first character, which is enough in JSON. The depth is the
  // number of arrays and objects already open around this value.
  bool Value(JsonValue& into, int depth) {
    SkipSpace();
    if (m_pos >= m_text.size()) return Fail("a value is missing");
    const char c = m_text[m_pos];
    if (c == '{' || c == '[') {
      if (depth >= kMaxDepth) return Fail("nested too deeply");
      return c == '{' ? ObjectValue(into, depth + 1) : ArrayValue(into, depth + 1);
    }
    if (c == '"') {
      into = JsonValue::String("");
      return StringText(into.m_string);
    }
    // The comma expression assigns the value and yields true, and it is reached only when the word
    // matched.
    if (c == 't') return Literal("true") && (into = JsonValue::Boolean(true), true);
    if (c == 'f') return Literal("false") && (into = JsonValue::Boolean(false), true);
    if (c == 'n') return Literal("null") && (into = JsonValue(), true);
    if (c == '-' || (c >= '0' && c <= '9')) return NumberValue(into);
    return Fail("not a JSON value");
  }

  // Entered with the position on the opening brace and left just past the closing one. The empty
  // object is dealt with before the loop; after a comma the loop demands another name, so {"a":
  // 1,} is refused.
  bool ObjectValue(JsonValue& into, int depth) {
    into = JsonValue::Object();
    ++m_pos;
    SkipSpace();
    if (m_pos < m_text.size() && m_text[m_pos] == '}') {
      ++m_pos;
      return true;
    }
    for (;;) {
      SkipSpace();
      if (m_pos >= m_text.size() || m_text[m_pos] != '"') return Fail("a member name (in double quotes) is expected");
      std::string name;
      if (!StringText(name)) return false;
      SkipSpace();
      if (m_pos >= m_text.size() || m_text[m_pos] != ':') return Fail("':' is expected after a member name");
      ++m_pos;
      JsonValue member;
      if (!Value(member, depth)) return false;
      into.Set(std::move(name), std::move(member));
      SkipSpace();
      if (m_pos < m_text.size() && m_text[m_pos] == ',') {
        ++m_pos;
        continue;
      }
      if (m_pos < m_text.size() && m_text[m_pos] == '}') {
        ++m_pos;
        return true;
      }
      return Fail("',' or '}' is expected");
    }
  }

  // Works as ObjectValue does, without names. In [1,] the item after the comma is missing, and
  // Value fails on the bracket.
  bool ArrayValue(JsonValue& into, int depth) {
    into = JsonValue::Array();
    ++m_pos;
    SkipSpace();
    if (m_pos < m_text.size() && m_text[m_pos] == ']') {
      ++m_pos;
      return true;
    }
    for (;;) {
      JsonValue item;
      if (!Value(item, depth)) return false;
      into.Append(std::move(item));
      SkipSpace();
      if (m_pos < m_text.size() && m_text[m_pos] == ',') {
        ++m_pos;
        continue;
      }
      if (m_pos < m_text.size() && m_text[m_pos] == ']') {
        ++m_pos;
        return true;
      }
      return Fail("',' or ']' is expected");
    }
  }

  // Walks over the number by JSON's own grammar first and converts the matched text afterwards, so
  // forms the C functions would accept but JSON does not, such as "+1", "0x10" or ".5", do not get
  // through.
  bool NumberValue(JsonValue& into) {
    const std::size_t start = m_pos;
    // Skips a run of digits and returns its length, so that 0 tells that a required digit is
    // missing.
    auto digits = [this] {
      const std::size_t from = m_pos;
      while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9') ++m_pos;
      return m_pos - from;
    };
    if (m_text[m_pos] == '-') ++m_pos;
    // A leading zero stands alone as the integer part. In "012" the number ends after the 0, and
    // the caller then fails on the 1.
    if (m_pos < m_text.size() && m_text[m_pos] == '0') {
      ++m_pos;
    } else if (digits() == 0) {
      return Fail("a number needs digits");
    }
    bool whole = true;
    if (m_pos < m_text.size() && m_text[m_pos] == '.') {
      ++m_pos;
      whole = false;
      if (digits() == 0) return Fail("a number needs digits after its decimal point");
    }
    if (m_pos < m_text.size() && (m_text[m_pos] == 'e' || m_text[m_pos] == 'E')) {
      ++m_pos;
      whole = false;
      if (m_pos < m_text.size() && (m_text[m_pos] == '+' || m_text[m_pos] == '-')) ++m_pos;
      if (digits() == 0) return Fail("a number needs digits in its exponent");
    }
    const std::string text = m_text.substr(start, m_pos - start);
    if (whole) {
      // strtoll reports overflow through errno, which it does not clear on success. An integer
      // beyond 64 bits, such as 9223372036854775808, falls through and is read as a double.
      errno = 0;
      char* end = nullptr;
      const long long n = std::strtoll(text.c_str(), &end, 10);
      if (errno == 0 && end != nullptr && *end == '\0') {
        into = JsonValue::Whole(n);
        return true;
      }
    }
    // The grammar above is the C locale's: strtod reads it the same way in any other.
    errno = 0;
    const double d = std::strtod(text.c_str(), nullptr);
    // 1e999 overflows to infinity and is refused here.
    if (!std::isfinite(d)) return Fail("a number too large for a double");
    into = JsonValue::Number(d);
    return true;
  }

  // Expects the position on the first digit after the u. Each digit shifts the code by four bits,
  // so "00e9" gives 0xE9.
  bool Hex4(unsigned& code) {
    if (m_pos + 4 > m_text.size()) return Fail("\\u needs four hexadecimal digits");
    code = 0;
    for (int i = 0; i < 4; ++i) {
      const char h = m_text[m_pos++];
      code <<= 4;
      if (h >= '0' && h <= '9') code |= static_cast<unsigned>(h - '0');
      else if (h >= 'a' && h <= 'f') code |= static_cast<unsigned>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F') code |= static_cast<unsigned>(h - 'A' + 10);
      else return Fail("\\u needs four hexadecimal digits");
    }
    return true;
  }

  // Encodes one code point in one to four bytes: U+00E9 becomes C3 A9. Surrogates are not checked
  // here; StringText has to combine or refuse them first.
  static void PutUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  // One UTF-8 sequence copied as it is; FALSE for bytes that are not well-formed UTF-8.
  bool Utf8Sequence(std::string& out) {
    const auto lead = static_cast<unsigned char>(m_text[m_pos]);
    int extra = 0;
    unsigned code = 0;
    // C0 and C1 could only begin overlong forms, and F5 upwards only code points past U+10FFFF, so
    // these leads are refused along with stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) extra = 1, code = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF) extra = 2, code = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4) extra = 3, code = lead & 0x07;
    else return Fail("the text is not UTF-8");
    // The sum is the index of the sequence's last byte, which must lie inside the text.
    if (m_pos + static_cast<std::size_t>(extra) >= m_text.size()) return Fail("the text is not UTF-8");
    for (int i = 1; i <= extra; ++i) {
      const auto b = static_cast<unsigned char>(m_text[m_pos + static_cast<std::size_t>(i)]);
      if ((b & 0xC0) != 0x80) return Fail("the text is not UTF-8");
      code = (code << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF))
      return Fail("the text is not UTF-8");
    out.append(m_text, m_pos, static_cast<std::size_t>(extra) + 1);
    m_pos += static_cast<std::size_t>(extra) + 1;
    return true;
  }

  // Reads a string from its opening quote to just past its closing one, decoding escapes. It
  // appends to out, so callers pass an empty string. It serves both string values and member
  // names.
  bool StringText(std::string& out) {
    ++m_pos;  // the opening quote
    for (;;) {
      if (m_pos >= m_text.size()) return Fail("a string is not closed");
      const auto c = static_cast<unsigned char>(m_text[m_pos]);
      if (c == '"') {
        ++m_pos;
        return true;
      }
      // JSON requires control characters to be escaped, so a raw line break inside a string is an
      // error.
      if (c < 0x20) return Fail("a control character in a string");
      if (c >= 0x80) {
        if (!Utf8Sequence(out)) return false;
        continue;
      }
      if (c != '\\') {
        out += static_cast<char>(c);
        ++m_pos;
        continue;
      }
      if (++m_pos >= m_text.size()) return Fail("a string is not closed");
      const char e = m_text[m_pos++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned code = 0;
          if (!Hex4(code)) return false;
          if (code >= 0xD800 && code <= 0xDBFF) {
            unsigned low = 0;
            if (m_pos + 1 >= m_text.size() || m_text[m_pos] != '\\' || m_text[m_pos + 1] != 'u')
              return Fail("a high surrogate without its low one");
            m_pos += 2;
            if (!Hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return Fail("a high surrogate without its low one");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          } else if (code >= 0xDC00 && code <= 0xDFFF) {
            return Fail("a low surrogate without its high one");
          }
          PutUtf8(out, code);
          break;
        }
        default:
          // Steps back so that the reported column is that of the unknown letter.
          --m_pos;
          return Fail("an unknown escape in a string");
      }
    }
  }

  const std::string& m_text;
  std::size_t m_pos = 0;
  std::string m_error;
};

// Parses into a local value first, so on failure the caller's value stays untouched. On success
// the error is empty.
bool ParseJson(const std::string& text, JsonValue& into, std::string& error) {
  JsonValue read;
  error.clear();
  if (!JsonReader(text).Read(read, error)) return false;
  into = std::move(read);
  return true;
}

// ---- writing ---------------------------------------------------------------------------

namespace {

// Escapes what JSON requires and copies everything else, including bytes from 0x80 up, so the
// result is valid UTF-8 when the input is.
void WriteString(std::string& out, const std::string& s) {
  out += '"';
  for (const char ch : s) {
    // Where char is signed, a byte from 0x80 up would be negative and pass the test for control
    // characters below.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

// Writes whole numbers from their integer, without going through a double and losing digits.
void WriteNumber(std::string& out, const JsonValue& v) {
  if (v.IsWhole()) {
    out += std::to_string(v.GetWhole());
    return;
  }
  const double d = v.GetNumber();
  // JSON has no infinity or NaN; such a number is written as null and reads back as null.
  if (!std::isfinite(d)) {
    out += "null";
    return;
  }
  char buf[40];
  // Seventeen significant digits are enough to read the same double back, at the price of 0.1
  // appearing as 0.10000000000000001.
  std::snprintf(buf, sizeof buf, "%.17g", d);
  std::string text = buf;
  // A locale with a decimal comma would make the text no JSON number.
  for (char& c : text)
    if (c == ',') c = '.';
  // Without this, 5.0 would be printed as "5" and read back as a whole number.
  if (text.find_first_of(".eE") == std::string::npos) text += ".0";
  out += text;
}

bool IsScalar(const JsonValue& v) {
  return v.GetKind() != JsonValue::Kind::Array && v.GetKind() != JsonValue::Kind::Object;
}

// The indent is a nesting level of two spaces each. The caller has already written the padding
// before the value, so only inner lines and the closing bracket are padded here.
void WriteValue(std::string& out, const JsonValue& v, int indent) {
  const std::string pad(static_cast<std::size_t>(indent) * 2, ' ');
  const std::string inner(static_cast<std::size_t>(indent + 1) * 2, ' ');
  switch (v.GetKind()) {
    case JsonValue::Kind::Null: out += "null"; break;
    case JsonValue::Kind::Boolean: out += v.GetBoolean() ? "true" : "false"; break;
    case JsonValue::Kind::Number: WriteNumber(out, v); break;
    case JsonValue::Kind::String: WriteString(out, v.GetString()); break;
    case JsonValue::Kind::Array: {
      bool flat = true;
      // An array of scalars alone goes on one line, as in [1, 2]. One nested array or object, even
      // an empty one, puts each item on its own line.
      for (const JsonValue& item : v.GetItems()) flat = flat && IsScalar(item);
      if (v.GetItems().empty()) {
        out += "[]";
      } else if (flat) {
        out += '[';
        for (std::size_t i = 0; i < v.GetItems().size(); ++i) {
          if (i != 0) out += ", ";
          WriteValue(out, v.GetItems()[i], indent + 1);
        }
        out += ']';
      } else {
        out += "[\n";
        for (std::size_t i = 0; i < v.GetItems().size(); ++i) {
          out += inner;
          WriteValue(out, v.GetItems()[i], indent + 1);
          out += i + 1 < v.GetItems().size() ? ",\n" : "\n";
        }
        out += pad + "]";
      }
      break;
    }
    case JsonValue::Kind::Object: {
      if (v.GetMembers().empty()) {
        out += "{}";
        break;
      }
      out += "{\n";
      for (std::size_t i = 0; i < v.GetMembers().size(); ++i) {
        out += inner;
        WriteString(out, v.GetMembers()[i].first);
        out += ": ";
        WriteValue(out, v.GetMembers()[i].second, indent + 1);
        out += i + 1 < v.GetMembers().size() ? ",\n" : "\n";
      }
      out += pad + "}";
      break;
    }
  }
}

}  // namespace

// Starts at the outermost level and ends the text with a line break.
std::string WriteJson(const JsonValue& value) {
  std::string out;
  WriteValue(out, value, 0);
  out += '\n';
  return out;
}
