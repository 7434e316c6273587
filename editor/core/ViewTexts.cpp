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
    {IDS_CONCEPT_1 + 0, "EP_II"},
    {IDS_CONCEPT_1 + 1, "EP_IS"},
    {IDS_CONCEPT_1 + 2, "EP_IA"},
    {IDS_CONCEPT_1 + 3, "TP_CG"},
    {IDS_CONCEPT_1 + 4, "RP_IG"},
    {IDS_CONCEPT_1 + 5, "RP_IR"},
    {IDS_CONCEPT_1 + 6, "RP_IS"},
    {IDS_CONCEPT_1 + 7, "RP_RC"},
    {IDS_CONCEPT_1 + 8, "RP_TS"},
    {IDS_CONCEPT_1 + 9, "CI_CD"},
    {IDS_CONCEPT_1 + 10, "CI_NC"},
    {IDS_CONCEPT_1 + 11, "CI_SD"},
    {IDS_CONCEPT_1 + 12, "CI_BO"},
    {IDS_CONCEPT_1 + 13, "CI_CR"},
    {IDS_CONCEPT_1 + 14, "CI_ES"},
    {IDS_CONCEPT_1 + 15, "CI_KP"},
    {IDS_CONCEPT_1 + 16, "CI_LC"},
    {IDS_CONCEPT_1 + 17, "CI_IA"},
    {IDS_CONCEPT_1 + 18, "PM_AM"},
    {IDS_CONCEPT_1 + 19, "PM_RM"},
    {IDS_CONCEPT_1 + 20, "PM_IR"},
    {IDS_CONCEPT_1 + 21, "CG_CA"},
    {IDS_CONCEPT_1 + 22, "CG_CI"},
    {IDS_CONCEPT_1 + 23, "CG_IA"},
    {IDS_CONCEPT_1 + 24, "MI_IR"},
    {IDS_CONCEPT_1 + 25, "MI_SD"},
    {IDS_CONCEPT_1 + 26, "RP_CR"},
    {IDS_CONCEPT_1 + 27, "RP_SD"},
    {IDS_CUSTOM_CONCEPT_1 + 0, "RP_ER"},
    {IDS_CUSTOM_CONCEPT_1 + 1, "RP_SR"},
    {IDS_CUSTOM_CONCEPT_1 + 2, "TP_AP"},
    {IDS_CUSTOM_CONCEPT_1 + 3, "WN_SD"},
    {IDS_CUSTOM_CONCEPT_1 + 4, "WN_PE"},
    {IDS_CUSTOM_CONCEPT_1 + 5, "WN_CI"},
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
