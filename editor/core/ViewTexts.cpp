/*
 * Resolves string ids to the words the form views show, and formats messages out of them. A lookup
 * tries the resource module in force at the moment of the call and falls back to the English
 * table, so no text is cached between calls. ViewMessage chains the helpers: it fetches the text,
 * works out the library's language and has the arguments formatted with that language's digit
 * grouping. Labels take another path, through the dialog templates, with a fallback from the
 * caller.
 */
#include "editor/core/ViewTexts.h"

#include "platform/CheckedFormat.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/AmountText.h"
#include "platform/win/Resources.h"

namespace {
struct Entry {
  UINT id;
  const char* text;
};

// Rows are found by id, so their order is free; if an id were listed twice, the first row would
// win. In the rows written as base plus offset, the offset is the index of the combo entry, column
// or mask bit and must stay in step with it: IDS_PRODUCT_TYPE_0 + 4 is 62094, "Term". The
// conversions in a text must agree in type and order with the arguments its callers pass, and a
// literal percent sign is doubled.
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
     "A withdrawal cannot come before the last premium-paying year: there is one in year %d."},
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
    {IDS_INSURED_COUNT_RANGE, "A joint or multiple-lives policy covers from %d to %d insureds."},
    {IDS_AMOUNT_RANGE, "Please enter an amount from $%.2f to $%.2f."},
    {IDS_PERCENT_RANGE, "Please enter a rate from %.3f%% to %.3f%%."},
    {IDS_RATE_HEADER, "Interest rate"},
    {IDS_START_YEAR_HEADER, "From year"},
    {IDS_START_YEAR_RANGE, "Please enter a start year from %d to %d: the bands follow one another."},
    {IDS_RATE_RANGE, "Please enter an interest rate from 1%% to 30%%."},
    {IDS_SPIN_RANGE, "Please enter a whole number from %d to %d."},
    {IDS_TEXT_REQUIRED, "This field cannot be left empty.  Please enter a text."},
    {IDS_MASK_REQUIRED_BITS, "The mask must contain the required bits %lu."},
    {IDS_MASK_MAXIMUM, "The mask cannot be greater than %lu."},
    {IDS_MASK_RANGE, "Please enter a mask from %lu to %lu."},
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
    {IDS_PRODUCT_TYPE_0 + 0, "Universal life"},
    {IDS_PRODUCT_TYPE_0 + 1, "Term to 100"},
    {IDS_PRODUCT_TYPE_0 + 2, "Term to 100 with side fund"},
    {IDS_PRODUCT_TYPE_0 + 3, "Participating whole life"},
    {IDS_PRODUCT_TYPE_0 + 4, "Term"},
    {IDS_POLICY_TYPE_0 + 0, "Single life"},
    {IDS_POLICY_TYPE_0 + 1, "Joint, first to die"},
    {IDS_POLICY_TYPE_0 + 2, "Joint, second to die"},
    {IDS_POLICY_TYPE_0 + 3, "Multiple lives"},
    {IDS_DB_TYPE_0 + 0, "Level"},
    {IDS_DB_TYPE_0 + 1, "Face plus fund value"},
    {IDS_DB_TYPE_0 + 2, "Face plus fund value and premiums"},
    {IDS_DB_TYPE_0 + 3, "No fund value"},
};

const char* TableText(UINT id) {
  for (const Entry& entry : kTexts)
    if (entry.id == id) return entry.text;
  // Empty rather than null, because ViewText builds a std::string from the result.
  return "";
}

// A fixed-point number with its thousands grouped as the interface language groups them
// (the decimal point stays, as in the amounts of the fields and the reports).
std::string GroupedFixed(const std::string& printed, bool french) {
  // Groups just the first run of digits, the whole part; a sign before it and the decimals after
  // it are copied unchanged. "-1234567.50" splits into "-", "1234567" and ".50" and comes back as
  // "-1,234,567.50" in English.
  std::size_t start = printed.find_first_of("0123456789");
  // A double can print without digits, as "inf" or "nan" do.
  if (start == std::string::npos) return printed;
  std::size_t end = printed.find_first_not_of("0123456789", start);
  // A "%.0f" leaves no decimal point to stop at. The length has to replace npos, since
  // substr(npos) below would throw, while substr(size()) is just empty.
  if (end == std::string::npos) end = printed.size();
  return printed.substr(0, start) + GroupDigits(printed.substr(start, end - start), french ? ' ' : ',') +
         printed.substr(end);
}
}  // namespace

std::string ViewText(UINT id) {
  CString text;
  // A failed load falls through to the table as well, so an id the library lacks still gets its
  // English text.
  if (AfxGetResourceHandle() != nullptr && LoadString(text, id)) return text.ToStdString();
  return TableText(id);
}

bool ViewTextsFrench() {
  HINSTANCE module = AfxGetResourceHandle();
  if (module == nullptr) return false;
  // The block of one known string stands for the whole module; a module without it counts as not
  // French.
  std::optional<ResourceBytes> block = FindResourceBytes(module, RT_STRING, IDS_GENDER_MALE);
  // The low ten bits of a Windows language id are the primary language, so any regional French
  // matches: 0x040C (France) and 0x0C0C (Canada) both reduce to 0x0C.
  return block && (block->language & 0x3FF) == (kLangFrenchCanada & 0x3FF);
}

std::string FormatViewMessage(const std::string& text, const std::vector<ViewArgument>& arguments, bool french) {
  // The lambda carries the language into the formatter. With IDS_AMOUNT_RANGE, an upper bound of
  // 99999999.99 reads $99,999,999.99 in English and $99 999 999.99 in French.
  return FormatChecked(text, arguments, [french](const std::string& piece) { return GroupedFixed(piece, french); });
}

std::string ViewMessage(UINT id, const std::vector<ViewArgument>& arguments) {
  return FormatViewMessage(ViewText(id), arguments, ViewTextsFrench());
}

std::string ViewLabel(int dialogId, int controlId, const char* fallback) {
  HINSTANCE module = AfxGetResourceHandle();
  std::optional<DialogTemplate> dialog;
  if (module != nullptr) dialog = LoadDialogTemplate(module, static_cast<UINT>(dialogId));
  if (dialog) {
    const std::vector<DialogItem>& items = dialog->items;
    // Starts at 1 because the label is the item just before the control; the first item has none.
    // The template's item order therefore decides which text is found.
    for (std::size_t k = 1; k < items.size(); ++k) {
      if (items[k].id != controlId || items[k - 1].className != "STATIC") continue;
      std::string label = items[k - 1].text;
      while (!label.empty() && (label.back() == ':' || label.back() == ' ')) label.pop_back();
      // A static text made of nothing but colons and blanks trims to empty and does not count as a
      // label; the search goes on and may end at the fallback, which must not be null.
      if (!label.empty()) return label;
    }
  }
  return fallback;
}

std::string ProductTypeText(int index) {
  // The range check keeps an index from running into the neighbouring ids: 5 would give 62095, the
  // first death-benefit type, and show "Level" as a product.
  return index >= 0 && index < kProductTypeCount ? ViewText(static_cast<UINT>(IDS_PRODUCT_TYPE_0 + index)) : "";
}
std::string DBTypeText(int index) {
  return index >= 0 && index < kDBTypeCount ? ViewText(static_cast<UINT>(IDS_DB_TYPE_0 + index)) : "";
}
std::string PolicyTypeText(int index) {
  return index >= 0 && index < kPolicyTypeCount ? ViewText(static_cast<UINT>(IDS_POLICY_TYPE_0 + index)) : "";
}
