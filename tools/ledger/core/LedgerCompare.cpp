/*
 * Walks two JSON trees side by side and writes one line for each difference it meets.
 * CompareLedgerOutputs starts the recursive Compare at the root; the path grows with each member
 * or index, and the lines gather in the caller's list. Nothing in either tree is changed.
 */
#include "tools/ledger/core/LedgerCompare.h"

#include <algorithm>
#include <cmath>

namespace {

// The line end that WriteJson adds is dropped first, as it would split the report; a longer text
// keeps 57 characters plus "...", 60 in all.
std::string Brief(const JsonValue& v) {
  std::string text = WriteJson(v);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  if (text.size() > 60) text = text.substr(0, 57) + "...";
  return text;
}

const char* KindName(JsonValue::Kind k) {
  switch (k) {
    case JsonValue::Kind::Null: return "null";
    case JsonValue::Kind::Boolean: return "a literal";
    case JsonValue::Kind::Number: return "a number";
    case JsonValue::Kind::String: return "a text";
    case JsonValue::Kind::Array: return "an array";
    case JsonValue::Kind::Object: return "an object";
  }
  return "?";
}

void Compare(const JsonValue& a, const JsonValue& b, const std::string& path, double tolerance,
             std::vector<std::string>& out) {
  const std::string where = path.empty() ? "the output" : path;
  if (a.GetKind() != b.GetKind()) {
    out.push_back(where + ": " + KindName(a.GetKind()) + " stored, " + KindName(b.GetKind()) + " now");
    return;
  }
  switch (a.GetKind()) {
    case JsonValue::Kind::Null: return;
    case JsonValue::Kind::Boolean:
    case JsonValue::Kind::String:
      if (a.GetBoolean() != b.GetBoolean() || a.GetString() != b.GetString())
        out.push_back(where + ": " + Brief(a) + " stored, " + Brief(b) + " now");
      return;
    case JsonValue::Kind::Number: {
      bool same;
      // Wholeness itself is compared: 5 against 5.0 is a difference, whatever the tolerance.
      if (a.IsWhole() || b.IsWhole()) {
        same = a.IsWhole() && b.IsWhole() && a.GetWhole() == b.GetWhole();
      } else {
        const double x = a.GetNumber(), y = b.GetNumber();
        // At 1e-12, amounts near 2,000,000 may differ by 0.000002, and 0 matches 1e-13 because the
        // scale is never below 1.
        same = std::fabs(x - y) <= tolerance * std::max({1.0, std::fabs(x), std::fabs(y)});
      }
      if (!same) out.push_back(where + ": " + Brief(a) + " stored, " + Brief(b) + " now");
      return;
    }
    case JsonValue::Kind::Array: {
      const auto& x = a.GetItems();
      const auto& y = b.GetItems();
      // A length difference does not end the comparison: the items both arrays have are still
      // compared.
      if (x.size() != y.size())
        out.push_back(where + ": " + std::to_string(x.size()) + " items stored, " + std::to_string(y.size()) + " now");
      for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i)
        Compare(x[i], y[i], where + "[" + std::to_string(i) + "]", tolerance, out);
      return;
    }
    case JsonValue::Kind::Object: {
      const auto& x = a.GetMembers();
      const auto& y = b.GetMembers();
      // Members are matched by position, so a reordered object counts as different.
      for (std::size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
        if (i >= x.size()) {
          out.push_back(where + ": \"" + y[i].first + "\" is new");
        } else if (i >= y.size()) {
          out.push_back(where + ": \"" + x[i].first + "\" is missing now");
        } else if (x[i].first != y[i].first) {
          out.push_back(where + ": \"" + x[i].first + "\" stored where \"" + y[i].first + "\" is now");
          return;  // the rest would only repeat the shift
        } else {
          Compare(x[i].second, y[i].second, path.empty() ? x[i].first : path + "." + x[i].first, tolerance, out);
        }
      }
      return;
    }
  }
}

}  // namespace

bool CompareLedgerOutputs(const JsonValue& stored, const JsonValue& now, double tolerance,
                          std::vector<std::string>& differences) {
  // The list may already hold lines from earlier calls, so the result rests on growth, not on
  // emptiness.
  const std::size_t before = differences.size();
  Compare(stored, now, "", tolerance, differences);
  return differences.size() == before;
}
