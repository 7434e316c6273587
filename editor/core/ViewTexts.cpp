#include "editor/core/ViewTexts.h"

#include <iterator>

namespace {
struct Entry {
  UINT id;
  const char* text;
};

constexpr Entry kTexts[] = {
    {IDS_EDIT_NOT_A_NUMBER, "The text entered is not a number.  Please enter a number."},
    {IDS_GENDER_MALE, "Male"},
    {IDS_GENDER_FEMALE, "Female"},
    {IDS_CLASS_SMOKER, "Smoker"},
    {IDS_CLASS_NON_SMOKER, "Non-smoker"},
    {IDS_EXEMPT, "Exempt"},
    {IDS_NOT_EXEMPT, "Not exempt"},
    {IDS_YEARS_CUT, "The number of years has been reduced so that the projection ends by age 100."},
    {IDS_PREMIUM_YEARS_CUT,
     "The number of premium-paying years has been reduced so that the premiums end by age 100."},
    {IDS_COLUMN_ABSENT_TIP, "This column is not in the case.  Click its header to add it."},
    {IDS_WITHDRAWAL_IN_DEPOSIT,
     "A withdrawal cannot come before the last premium-paying year: there is one in year %1."},
    {IDS_COLUMN_REQUIRED_TIP, "Every case has this column."},
    {IDS_COLUMN_OPTIONAL_TIP, "Click the header to take this column out of the case."},
    {IDS_COLUMNS_CORNER, "Year"},
    {IDS_COLUMN_HEADER_0, "Annual premium"},
    {IDS_COLUMN_HEADER_0 + 1, "Cash surrender value"},
    {IDS_COLUMN_HEADER_0 + 2, "Fund value"},
    {IDS_COLUMN_HEADER_0 + 3, "Death benefit"},
    {IDS_COLUMN_HEADER_0 + 4, "Cost of insurance"},
    {IDS_COLUMN_HEADER_0 + 5, "Adjusted cost basis"},
    {IDS_COLUMN_HEADER_0 + 6, "Net cost of pure insurance"},
    {IDS_COLUMN_HEADER_0 + 7, "Withdrawal"},
    {IDS_COLUMN_HEADER_0 + 8, "Second withdrawal"},
    {IDS_COLUMN_HEADER_0 + 9, "Segregated fund 1"},
    {IDS_COLUMN_HEADER_0 + 10, "Segregated fund 2"},
    {IDS_COLUMN_HEADER_0 + 11, "Column 12"},
    {IDS_INSURED_NAME, "Name"},
    {IDS_INSURED_AGE, "Age"},
    {IDS_INSURED_GENDER, "Gender"},
    {IDS_INSURED_CLASS, "Class"},
    {IDS_INSURED_FACE, "Face amount"},
    {IDS_INSURED_COUNT_RANGE, "A joint or multiple-lives policy covers from %1 to %2 insureds."},
    {IDS_AMOUNT_RANGE, "Please enter an amount from %1 to %2."},
    {IDS_PERCENT_RANGE, "Please enter a rate from %1% to %2%."},
    {IDS_RATE_HEADER, "Interest rate"},
    {IDS_START_YEAR_HEADER, "From year"},
    {IDS_START_YEAR_RANGE, "Please enter a start year from %1 to %2: the bands follow one another."},
    {IDS_RATE_RANGE, "Please enter an interest rate from %1% to %2%."},
    {IDS_SPIN_RANGE, "Please enter a whole number from %1 to %2."},
    {IDS_TEXT_REQUIRED, "This field cannot be left empty.  Please enter a text."},
    {IDS_MASK_REQUIRED_BITS, "The mask must contain the required bits %1."},
    {IDS_MASK_MAXIMUM, "The mask cannot be greater than %1."},
    {IDS_MASK_RANGE, "Please enter a mask from %1 to %2."},
    {IDS_GENDER_CHOICES, "Female\nMale"},
    {IDS_CLASS_CHOICES, "Non-smoker\nSmoker"},
};

constexpr const char* kProductTypes[kProductTypeCount] = {
    "Universal life", "Term to 100", "Term to 100 with side fund", "Participating whole life", "Term"};
constexpr const char* kPolicyTypes[kPolicyTypeCount] = {
    "Single life", "Joint, first to die", "Joint, second to die", "Multiple lives"};
constexpr const char* kDBTypes[kDBTypeCount] = {
    "Level", "Face plus fund value", "Face plus fund value and premiums", "No fund value"};
}  // namespace

const char* ViewText(UINT id) {
  for (const Entry& entry : kTexts)
    if (entry.id == id) return entry.text;
  return "";
}

std::string FormatViewText(const std::string& format, const std::string& first, const std::string& second) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size()) {
      char next = format[i + 1];
      if (next == '1' || next == '2' || next == '%') {
        out += next == '1' ? first : next == '2' ? second : std::string("%");
        ++i;
        continue;
      }
    }
    out += format[i];
  }
  return out;
}

const char* ProductTypeText(int index) {
  return index >= 0 && index < kProductTypeCount ? kProductTypes[index] : "";
}
const char* DBTypeText(int index) { return index >= 0 && index < kDBTypeCount ? kDBTypes[index] : ""; }
const char* PolicyTypeText(int index) {
  return index >= 0 && index < kPolicyTypeCount ? kPolicyTypes[index] : "";
}
