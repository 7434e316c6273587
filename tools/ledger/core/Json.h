// The JSON of the ledger runner and its stored outputs: a value tree, a strict reader
// (RFC 8259: one value, UTF-8 text, no comments or trailing commas, nesting at most 200
// deep) and a writer that gives every double 17 significant digits. A number keeps whether
// its text was whole (no fraction, no exponent), so years and ids compare exactly while
// amounts compare within a tolerance; the writer always gives a double a fraction or an
// exponent, so what it writes reads back the same way.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class JsonValue {
 public:
  enum class Kind { Null, Boolean, Number, String, Array, Object };
  using Members = std::vector<std::pair<std::string, JsonValue>>;  // in the order written

  JsonValue() = default;
  static JsonValue Boolean(bool b);
  static JsonValue Number(double d);     // written with 17 significant digits
  static JsonValue Whole(std::int64_t n);  // written as a whole number
  static JsonValue String(std::string utf8);
  static JsonValue Array();
  static JsonValue Object();

  Kind GetKind() const { return m_kind; }
  bool IsWhole() const { return m_kind == Kind::Number && m_whole; }
  bool GetBoolean() const { return m_boolean; }
  double GetNumber() const { return m_number; }
  // The whole value of a whole number (exact for the whole range of int64).
  std::int64_t GetWhole() const { return m_integer; }
  const std::string& GetString() const { return m_string; }
  const std::vector<JsonValue>& GetItems() const { return m_items; }
  const Members& GetMembers() const { return m_members; }
  // The member of that name (the first when the text repeats it); null when none.
  const JsonValue* Find(const std::string& name) const;

  JsonValue& Append(JsonValue item);
  JsonValue& Set(std::string name, JsonValue value);

 private:
  friend class JsonReader;
  Kind m_kind = Kind::Null;
  bool m_boolean = false;
  bool m_whole = false;
  double m_number = 0.0;
  std::int64_t m_integer = 0;
  std::string m_string;
  std::vector<JsonValue> m_items;
  Members m_members;
};

// Reads one JSON text. FALSE with "line L, column C: problem" in error when the text is
// not JSON; a whole number beyond int64 reads as a double.
bool ParseJson(const std::string& text, JsonValue& into, std::string& error);

// Writes the value: objects one member a line, indented by two spaces; arrays of numbers,
// strings and literals on one line. A double that is not finite is written as null (JSON
// has no such numbers). Ends with a line end.
std::string WriteJson(const JsonValue& value);
