// The message and caption texts of the editor's form views, by string id, with the
// control ids of their dialogs. The texts come from the loaded language library; the
// English table here serves only when none is loaded.
#pragma once
#include <string>
#include <variant>
#include <vector>

#include "platform/CheckedFormat.h"
#include "platform/WinTypes.h"

enum : UINT {
  IDS_EDIT_NOT_A_NUMBER = 57347,  // a currency, percent, spin or mask edit holds no number
  IDS_GENDER_MALE = 62002,
  IDS_GENDER_FEMALE = 62003,
  IDS_CLASS_SMOKER = 62004,
  IDS_CLASS_NON_SMOKER = 62005,
  IDS_EXEMPT = 62006,
  IDS_NOT_EXEMPT = 62007,
  IDS_YEARS_CUT = 62008,
  IDS_PREMIUM_YEARS_CUT = 62009,
  IDS_COLUMN_ABSENT_TIP = 62011,
  IDS_WITHDRAWAL_IN_DEPOSIT = 62012,  // "%d": the year of the withdrawal
  IDS_COLUMN_REQUIRED_TIP = 62013,
  IDS_COLUMN_OPTIONAL_TIP = 62014,
  IDS_COLUMNS_CORNER = 62015,
  IDS_COLUMN_HEADER_0 = 62016,  // to 62027, one per yearly column
  IDS_INSURED_NAME = 62029,  // the insureds grid's column headers
  IDS_INSURED_AGE = 62030,
  IDS_INSURED_GENDER = 62031,
  IDS_INSURED_CLASS = 62032,
  IDS_INSURED_FACE = 62033,
  IDS_INSURED_COUNT_RANGE = 62034,
  IDS_AMOUNT_RANGE = 62043,
  IDS_PERCENT_RANGE = 62044,
  IDS_RATE_HEADER = 62045,  // the rates grid's column headers
  IDS_START_YEAR_HEADER = 62046,
  IDS_START_YEAR_RANGE = 62047,
  IDS_RATE_RANGE = 62048,
  IDS_SPIN_RANGE = 62049,
  IDS_TEXT_REQUIRED = 62050,
  IDS_MASK_REQUIRED_BITS = 62051,
  IDS_MASK_MAXIMUM = 62052,
  IDS_MASK_RANGE = 62053,
  IDS_CONCEPT_1 = 62057,         // to 62084: the concepts of the first mask's bits 0 to 27
  IDS_CUSTOM_CONCEPT_1 = 62157,  // to 62162: those of the second mask's bits 0 to 5
  IDS_GENDER_CHOICES = 62054,  // entry 0 female, entry 1 male, one a line
  IDS_CLASS_CHOICES = 62055,   // entry 0 non-smoker, entry 1 smoker
  IDS_POLICY_TYPE_0 = 62086,   // to 62089: the combo entries of the policy types,
  IDS_PRODUCT_TYPE_0 = 62090,  // to 62094: of the product types
  IDS_DB_TYPE_0 = 62095,       // to 62098: and of the death-benefit types, in index order
};

// Dialog 101, the basic information form.
enum : int {
  IDD_BASIC_INFO = 101,
  IDC_FORMAT_CODE = 1001,
  IDC_PRODUCT_NAME = 1002,
  IDC_CLIENT_NAME = 1003,
  IDC_AGENT_NAME = 1004,
  IDC_GENDER = 1008,
  IDC_SMOKER_CLASS = 1010,
  IDC_FACE_AMOUNT = 1012,
  IDC_TAX_RATE = 1013,
  IDC_CASE_RATE = 1014,
  IDC_CASE_AMOUNT = 1015,
  IDC_AGE = 1016,
  IDC_COLUMN_YEARS = 1017,  // the years edit of the columns form
  IDC_PRODUCT_TYPE = 1019,
  IDC_DB_TYPE = 1020,
  IDC_EXEMPT = 1021,
  IDC_LIBRARY_PATH = 1024,
};

// Dialog 102, the insureds form.
enum : int {
  IDD_INSUREDS = 102,
  IDC_INSURED_COUNT = 1028,
  IDC_INSUREDS_GRID = 1030,
  IDC_POLICY_TYPE = 1031,
};

// The text of a string id (Windows-1252): the loaded language library's, else the
// English table's; empty for an id neither holds.
std::string ViewText(UINT id);
// Whether the texts are the French library's.
bool ViewTextsFrench();

// A whole number (%d %i %u %x, with or without l), a double (%f %e %g) or a text (%s).
using ViewArgument = FormatArgument;

// Formats a text as printf does when every conversion takes the type of its argument, in
// order, and the counts agree; a "%f" double is written with its thousands grouped, by a
// comma in English and a space in French, as the fields show amounts. Any other text is
// given back as it is, so a text never reads an argument that was not passed.
std::string FormatViewMessage(const std::string& text, const std::vector<ViewArgument>& arguments,
                              bool french = false);
// Text id formatted with the arguments in the loaded library's language.
std::string ViewMessage(UINT id, const std::vector<ViewArgument>& arguments = {});

// The label of a form control: the text of the static control just before it in the
// loaded library's dialog template, without its colon; fallback when there is none.
std::string ViewLabel(int dialogId, int controlId, const char* fallback);

// Dialog 103, the rates form.
enum : int {
  IDD_RATES = 103,
  IDC_RATES_GRID = 1000,
  IDC_BAND_COUNT = 1026,
};

// Dialog 105, the columns form.
enum : int {
  IDD_COLUMNS = 105,
  IDC_COLUMN_MASK = 1005,
  IDC_COLUMNS_GRID = 1007,
  IDC_PREMIUM_YEARS = 1018,
};

// Dialog 104, the disallowed-concepts forms.
enum : int {
  IDD_DISALLOWED_CONCEPTS = 104,
  IDC_CONCEPT_MASK = 1000,
  IDC_CONCEPT_LIST = 1032,
};
inline constexpr int kConceptEntries = 28;
inline constexpr int kCustomConceptEntries = 6;

// The product types and death-benefit types in their combo order.
inline constexpr int kProductTypeCount = 5;
inline constexpr int kDBTypeCount = 4;
inline constexpr int kPolicyTypeCount = 4;
std::string ProductTypeText(int index);
std::string PolicyTypeText(int index);
std::string DBTypeText(int index);
