/*
 * Checks the texts the views show: how a message is formatted with typed arguments, that both
 * language libraries carry each listed text with matching conversions, and that labels come from
 * the dialogs. EditorLanguageLibrary makes a library the source of texts for the life of the
 * object, so its scope decides which language a lookup sees. Outside such a scope the built-in
 * table and the caller's fallback serve.
 */
#include "editor/core/ViewTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/editor/core/EditorLanguageLibrary.h"

namespace {

// The conversions of a printf text in order ("d,lu"), "%%" left out.
std::string Conversions(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    // A doubled percent sign prints one and takes no argument. Skipping its second half keeps that
    // from being read as the start of a conversion.
    if (i + 1 < text.size() && text[i + 1] == '%') {
      ++i;
      continue;
    }
    // Flags, width and precision are passed over, so "%.2f" counts as f. A blank is a flag too:
    // "1% to" would read as the conversion t, so a literal percent sign has to be doubled.
    std::size_t j = i + 1;
    while (j < text.size() && std::string("-+ #0123456789.").find(text[j]) != std::string::npos) ++j;
    // The length prefix is kept, since "%lu" and "%u" take arguments of different types.
    std::string conversion;
    while (j < text.size() && text[j] == 'l') conversion += text[j++];
    if (j < text.size()) conversion += text[j];
    if (!out.empty()) out += ',';
    out += conversion;
    // Leaves i on the conversion letter; the loop's own step moves past it.
    i = j;
  }
  return out;
}

TEST(ViewTextsTest, FormatsOnlyWhenEveryConversionTakesItsArgument) {
  struct Case {
    const char* text;
    std::vector<ViewArgument> arguments;
    bool french;
    const char* expected;
  };
  // Amounts are grouped by threes, with commas in English and blanks in French, and both keep the
  // decimal point. The dollar sign is plain text of the message, so a negative amount reads
  // $-1,234.50.
  const Case cases[] = {
      {"from %d to %d", {2LL, 5LL}, false, "from 2 to 5"},
      {"bits %lu", {4095LL}, false, "bits 4095"},
      {"[%3d]", {7LL}, false, "[  7]"},
      {"%.2f", {1234567.5}, false, "1,234,567.50"},
      {"%.2f$", {1234567.5}, true, "1 234 567.50$"},
      {"$%.2f", {-1234.5}, false, "$-1,234.50"},
      {"%.3f %%", {6.0}, true, "6.000 %"},
      {"%s!", {std::string("Name")}, false, "Name!"},
      // Shown as they are: a type that does not fit, too few or too many arguments, a
      // conversion the views never pass, a lone percent sign.
      {"%d", {1.5}, false, "%d"},
      {"%.2f", {3LL}, false, "%.2f"},
      {"%s", {3LL}, false, "%s"},
      {"%d and %d", {1LL}, false, "%d and %d"},
      {"%d", {1LL, 2LL}, false, "%d"},
      {"%n%d", {1LL, 2LL}, false, "%n%d"},
      {"%*d", {1LL}, false, "%*d"},
      {"from 1% to 30%.", {}, false, "from 1% to 30%."},
      {"ends in %", {1LL}, false, "ends in %"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatViewMessage(c.text, c.arguments, c.french), c.expected);
  }
}

// Every text of the views is in both libraries and takes the arguments the views pass.
TEST(ViewTextsTest, BothLibrariesCarryEveryViewTextWithTheConversionsTheViewsPass) {
  // Pairs each text with the conversions its arguments need. A translation that reorders or drops
  // one would no longer fit them, and the message would be shown unformatted.
  std::vector<std::pair<UINT, std::string>> ids = {
      {IDS_EDIT_NOT_A_NUMBER, ""},    {IDS_WITHDRAWAL_IN_DEPOSIT, "d"}, {IDS_INSURED_COUNT_RANGE, "d,d"},
      {IDS_AMOUNT_RANGE, "f,f"},      {IDS_PERCENT_RANGE, "f,f"},       {IDS_START_YEAR_RANGE, "d,d"},
      {IDS_RATE_RANGE, ""},           {IDS_SPIN_RANGE, "d,d"},          {IDS_TEXT_REQUIRED, ""},
      {IDS_MASK_REQUIRED_BITS, "lu"}, {IDS_MASK_MAXIMUM, "lu"},         {IDS_MASK_RANGE, "lu,lu"},
      {IDS_GENDER_CHOICES, ""},       {IDS_CLASS_CHOICES, ""},          {IDS_COLUMNS_CORNER, ""},
      {IDS_COLUMN_ABSENT_TIP, ""},    {IDS_COLUMN_REQUIRED_TIP, ""},    {IDS_COLUMN_OPTIONAL_TIP, ""},
      {IDS_RATE_HEADER, ""},          {IDS_START_YEAR_HEADER, ""},
  };
  // These loops rely on the ids of each group being numbered without gaps.
  for (UINT id = IDS_GENDER_MALE; id <= IDS_PREMIUM_YEARS_CUT; ++id) ids.push_back({id, ""});
  for (UINT id = IDS_COLUMN_HEADER_0; id < IDS_COLUMN_HEADER_0 + 12; ++id) ids.push_back({id, ""});
  for (UINT id = IDS_INSURED_NAME; id <= IDS_INSURED_FACE; ++id) ids.push_back({id, ""});
  for (UINT id = IDS_CONCEPT_1; id < IDS_CONCEPT_1 + kConceptEntries; ++id) ids.push_back({id, ""});
  for (UINT id = IDS_CUSTOM_CONCEPT_1; id < IDS_CUSTOM_CONCEPT_1 + kCustomConceptEntries; ++id) ids.push_back({id, ""});
  for (int k = 0; k < kProductTypeCount; ++k) ids.push_back({IDS_PRODUCT_TYPE_0 + k, ""});
  for (int k = 0; k < kDBTypeCount; ++k) ids.push_back({IDS_DB_TYPE_0 + k, ""});
  for (int k = 0; k < kPolicyTypeCount; ++k) ids.push_back({IDS_POLICY_TYPE_0 + k, ""});
  for (const auto& [id, conversions] : ids) {
    SCOPED_TRACE(id);
    // The table that serves without a library takes the same arguments.
    EXPECT_FALSE(ViewText(id).empty());
    EXPECT_EQ(Conversions(ViewText(id)), conversions);
    for (const char* name : {"SNWEnglish", "SNWFrench"}) {
      SCOPED_TRACE(name);
      // Created anew in each pass, so one library is released before the next takes its place.
      EditorLanguageLibrary library(name);
      CString text;
      ASSERT_TRUE(LoadResourceString(library.Module(), id, text));
      EXPECT_FALSE(text.ToStdString().empty());
      EXPECT_EQ(Conversions(text.ToStdString()), conversions);
    }
  }
}

// The views' labels come from the static control before each control of the dialogs.
TEST(ViewTextsTest, EveryLabelledControlHasItsLabelInBothDialogs) {
  const std::vector<std::pair<int, std::vector<int>>> dialogs = {
      {IDD_BASIC_INFO,
       {IDC_FORMAT_CODE, IDC_PRODUCT_NAME, IDC_CLIENT_NAME, IDC_AGENT_NAME, IDC_GENDER, IDC_SMOKER_CLASS, IDC_AGE,
        IDC_FACE_AMOUNT, IDC_TAX_RATE, IDC_CASE_RATE, IDC_CASE_AMOUNT, IDC_PRODUCT_TYPE, IDC_DB_TYPE, IDC_EXEMPT,
        IDC_LIBRARY_PATH}},
      {IDD_INSUREDS, {IDC_POLICY_TYPE, IDC_INSURED_COUNT}},
      {IDD_RATES, {IDC_BAND_COUNT}},
      {IDD_COLUMNS, {IDC_COLUMN_MASK, IDC_COLUMN_YEARS, IDC_PREMIUM_YEARS}},
      {IDD_DISALLOWED_CONCEPTS, {IDC_CONCEPT_MASK, IDC_CONCEPT_LIST}},
  };
  // Has to come before the first library is loaded, because it checks the fallback.
  EXPECT_EQ(ViewLabel(IDD_RATES, IDC_BAND_COUNT, "fallback"), "fallback");
  for (const auto& [dialog, controls] : dialogs) {
    for (int control : controls) {
      SCOPED_TRACE(std::to_string(dialog) + " " + std::to_string(control));
      std::string english, french;
      {
        // The inner scope ends the English library before the French one is loaded.
        EditorLanguageLibrary library("SNWEnglish");
        english = ViewLabel(dialog, control, "");
      }
      {
        EditorLanguageLibrary library("SNWFrench");
        french = ViewLabel(dialog, control, "");
      }
      EXPECT_FALSE(english.empty());
      EXPECT_FALSE(french.empty());
      // Equal labels would mean that one language was showing the other's text.
      EXPECT_NE(english, french);
      EXPECT_NE(english.back(), ':');
      // French sets a blank before the colon, so both have to be cut from the label.
      EXPECT_NE(french.back(), ' ');
    }
  }
  // Stays in force to the end of the test, so the lookups below all see French.
  EditorLanguageLibrary french("SNWFrench");
  EXPECT_EQ(ViewLabel(IDD_RATES, IDC_BAND_COUNT, ""), "Nombre de tranches de taux");
  EXPECT_TRUE(ViewTextsFrench());
  EXPECT_EQ(ProductTypeText(0), "Assurance vie universelle");
}

}  // namespace
