// The runner's JSON: what it refuses, what it reads back, and the comparison of a run with
// its stored output.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tools/ledger/core/Json.h"
#include "tools/ledger/core/LedgerCompare.h"

namespace {

TEST(JsonTest, TextThatIsNoJsonIsRefusedWithItsPlace) {
  struct Case {
    const char* text;
    const char* problem;
  };
  // In "01" the 0 is a whole value and the 1 is left over. 1e400 is beyond the largest double,
  // about 1.8e308. The bytes C0 AF are an overlong form of "/" and ED A0 80 encode a surrogate,
  // both forbidden in UTF-8.
  const Case cases[] = {
      {"", "line 1, column 1: a value is missing"},
      {"{\"a\": 1,}", "a member name"},
      {"[1, 2", "',' or ']' is expected"},
      {"{\"a\" 1}", "':' is expected"},
      {"01", "text after the value"},
      {"1.", "digits after its decimal point"},
      {"-", "a number needs digits"},
      {"1e400", "too large"},
      {"\"a\tb\"", "a control character"},
      {"\"\\x\"", "an unknown escape"},
      {"\"\\ud800\"", "a high surrogate"},
      {"\"\\udc00\"", "a low surrogate"},
      {"\"\xC3\"", "not UTF-8"},
      {"\"\xC0\xAF\"", "not UTF-8"},
      {"\"\xED\xA0\x80\"", "not UTF-8"},
      {"nul", "not a JSON value"},
      {"{}\n\n  x", "line 3, column 3: text after the value"},
      {"// note\n{}", "not a JSON value"},
  };
  for (const Case& c : cases) {
    JsonValue v = JsonValue::Whole(7);
    std::string error;
    EXPECT_FALSE(ParseJson(c.text, v, error)) << c.text;
    EXPECT_NE(error.find(c.problem), std::string::npos) << c.text << " gave " << error;
    EXPECT_TRUE(v.IsWhole() && v.GetWhole() == 7) << "a refused text leaves the value as it was";
  }
  // The brackets balance, so depth is the only fault: 201 levels are refused and 200 are read.
  std::string deep(201, '['), error;
  JsonValue v;
  EXPECT_FALSE(ParseJson(deep + std::string(201, ']'), v, error));
  EXPECT_NE(error.find("nested too deeply"), std::string::npos);
  EXPECT_TRUE(ParseJson(std::string(200, '[') + std::string(200, ']'), v, error)) << error;
}

TEST(JsonTest, WhatIsWrittenReadsBackTheSameToTheLastBit) {
  JsonValue out = JsonValue::Object();
  // These values are hard to print: 1/3 needs many digits, 5e-324 is the smallest double above
  // zero, 1.79e308 the largest, and -0.0 differs from 0.0 only in its sign.
  const std::vector<double> numbers = {0.1, 1.0 / 3.0, 102499.99999999999, 250000.0, -0.0, 5e-324,
                                       1.7976931348623157e308, 0.0};
  // Set answers a reference to the stored member, so the appends reach the array inside out.
  JsonValue& list = out.Set("values", JsonValue::Array());
  for (double d : numbers) list.Append(JsonValue::Number(d));
  out.Set("years", JsonValue::Whole(45));
  // The lowest 64-bit number is written as a difference because 9223372036854775808 alone does not
  // fit a long long.
  out.Set("big", JsonValue::Whole(-9223372036854775807LL - 1));
  out.Set("text", JsonValue::String("Zo\xC3\xAB \"quoted\" \\ tab\t\x01 \xF0\x9F\x98\x80"));
  // JSON has no NaN, so it is written as null.
  out.Set("none", JsonValue::Number(std::nan("")));
  const std::string text = WriteJson(out);
  EXPECT_NE(text.find("250000.0,"), std::string::npos) << "a double keeps a fraction: " << text;
  EXPECT_NE(text.find("\"years\": 45,"), std::string::npos);
  EXPECT_NE(text.find("\\u0001"), std::string::npos);
  EXPECT_NE(text.find("\"none\": null"), std::string::npos);

  JsonValue in;
  std::string error;
  ASSERT_TRUE(ParseJson(text, in, error)) << error << "\n" << text;
  ASSERT_EQ(in.Find("values")->GetItems().size(), numbers.size());
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const JsonValue& v = in.Find("values")->GetItems()[i];
    EXPECT_FALSE(v.IsWhole()) << i;
    EXPECT_EQ(v.GetNumber(), numbers[i]) << i;
    // -0.0 equals 0.0 in a comparison, so the sign needs its own check.
    EXPECT_EQ(std::signbit(v.GetNumber()), std::signbit(numbers[i])) << i;
  }
  EXPECT_TRUE(in.Find("years")->IsWhole());
  EXPECT_EQ(in.Find("big")->GetWhole(), -9223372036854775807LL - 1);
  EXPECT_EQ(in.Find("text")->GetString(), out.Find("text")->GetString());
  // Writing the parsed value again must give the same text, including the order of the members.
  EXPECT_EQ(WriteJson(in), text);
  // Escapes of the BMP and beyond come back as UTF-8.
  ASSERT_TRUE(ParseJson("\"\\u00e9\\ud83d\\ude00\\/\"", in, error)) << error;
  // The pair d83d de00 joins into U+1F600, four bytes in UTF-8.
  EXPECT_EQ(in.GetString(), "\xC3\xA9\xF0\x9F\x98\x80/");
}

TEST(JsonTest, AStoredRunComparesWholeNumbersExactlyAndAmountsWithinTheTolerance) {
  auto parse = [](const std::string& text) {
    JsonValue v;
    std::string error;
    EXPECT_TRUE(ParseJson(text, v, error)) << error;
    return v;
  };
  const std::string stored = R"({"years": 45, "values": [100000.0, 0.0], "ok": true, "m": ["a"]})";
  struct Case {
    std::string now;
    std::vector<std::string> differences;
  };
  // The tolerance grows with the amount: at 100000 a change of 9e-10 passes and 2e-7 does not,
  // while at 0 a change of 9e-13 passes and 2e-12 does not. 45 against 45.0 is a difference, since
  // a whole number has become an amount.
  const std::vector<Case> cases = {
      {stored, {}},
      {R"({"years": 45, "values": [100000.0000000009, 9e-13], "ok": true, "m": ["a"]})", {}},
      {R"({"years": 45, "values": [100000.0000002, 0.0], "ok": true, "m": ["a"]})",
       {"values[0]: 100000.0 stored, 100000.0000002 now"}},
      {R"({"years": 45, "values": [100000.0, 2e-12], "ok": true, "m": ["a"]})",
       {"values[1]: 0.0 stored, 2e-12 now"}},
      {R"({"years": 45.0, "values": [100000.0, 0.0], "ok": true, "m": ["a"]})", {"years: 45 stored, 45.0 now"}},
      {R"({"years": 46, "values": [100000.0], "ok": false, "m": ["b"]})",
       {"years: 45 stored, 46 now", "values: 2 items stored, 1 now", "ok: true stored, false now",
        "m[0]: \"a\" stored, \"b\" now"}},
      {R"({"years": 45, "values": [100000.0, 0.0], "ok": true})", {"the output: \"m\" is missing now"}},
      {R"({"years": 45, "values": {}, "ok": true, "m": ["a"], "x": 1})",
       {"values: an array stored, an object now", "the output: \"x\" is new"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> differences;
    EXPECT_EQ(CompareLedgerOutputs(parse(stored), parse(c.now), kLedgerTolerance, differences),
              c.differences.empty())
        << c.now;
    // The order counts as well: differences follow the stored members, and a new member comes
    // last.
    EXPECT_EQ(differences, c.differences) << c.now;
  }
}

}  // namespace
