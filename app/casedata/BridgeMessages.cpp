/*
 * Turns the id of a bridge file error into the text shown to the user. FormatBridgeMessage starts
 * from the built-in English table, prefers the string with the same id from the resource library,
 * and falls back to the bare number when neither has one. For the two errors about opening a file
 * it then puts the path into the text. GetBridgeMessageText reads the table alone, so its answer
 * does not depend on a loaded library.
 */
#include "app/casedata/BridgeMessages.h"

#include <string>

#include "platform/win/Resources.h"

namespace {
// One row of the table. The ids have gaps, 61215 and 61217 for instance, so a row is found by
// comparing ids and never by its distance from the first.
struct Message {
  int id;
  // A string literal, valid for the whole run. Only the texts of 61204 and 61205 hold a "%s", the
  // place for the path.
  const char* text;
};

// The program's own English wording; the old-format ids are here too so the table is whole.
constexpr Message kMessages[] = {
    {61204, "The file %s could not be found!  "},
    {61205, "The file %s was found but could not be opened for reading.  Perhaps another process has opened the file?"},
    {61206, "Ages in FINOVAR must be between 0 and 99 years.  Your bridge file contains an invalid age."},
    {61207, "The Gender specified in the old FINOVAR 4.1 format must be specified as either 'M' or 'F'.  You have specified an invalid character in your bridge file."},
    {61208, "The Class specified in the old FINOVAR 4.1 format must be specified as either 'Y' (for Smoker) or 'N' (for Non-smoker).  You have specified an invalid character in your bridge file."},
    {61209, "The following are allowable Product types under the FINVAR 4.1 format:\n1 -- UL\n2 -- T100\n4 -- T100+side fund\n8 -- Participating policy\n16 -- 5 or 10 year term\nThe value you have in your bridge file is invalid (not one of the above)."},
    {61210, "The following values are valid DBTypes under the FINOVAR 4.1 format:\n1 -- Level\n2 -- Increasing with fund value\n4 -- Increasing with fund value + more\n8 -- Increasing with no fund value\n\nThe value you have in your bridge file is not valid (one of the above)"},
    {61211, "The following are valid values for policy type under FINOVAR 4.1 format:\n\n0 -- Single Life\n1 -- Joint First-To-Die\n2 -- Joint 2nd-to-die\n\nThe value you have in your bridge file is not valid (not one of the above)."},
    {61212, "One of the two joint ages was specified incorrectly.  The ages must be between 0 and 99."},
    {61213, "One of the two joint genders was not specified correctly.  The correct values are 'M' for Male and 'F' for female."},
    {61214, "One of the two joint class specifications was not specified correctly.  The correct values are 'Y' for smoker, and 'N' for non-smoker."},
    {61216, "The value for the \"Exempt\" field was not specified correctly.  The correct values are 'Y' for exempt, and 'N' for non-exempt."},
    {61218, "The value you have specified for the 4.1 format Column Bit mask field is incorrect.  The value must be between 0 and 4095."},
    {61219, "Key bridge file columns are missing according to the column bit mask.  The follow columns MUST be present in every bridge file:\n\nAnnual Premium\nSurrender Value\nFund Value\nDeath Benefit\nInsurance (Mortality) Cost\nACB\nNCPI"},
    {61220, "There was an error reading in the columns specified in the column bit mask.  You should check the column bit mask to ensure that it matches the columns you are actually sending in the bridge file.  Also make sure that the numbers in the bridge file columns do NOT have any decimal points (or any fractional components)."},
    {61221, "You are trying to export a multi-life illustration to the old FINOVAR 4.1 format.  FINOVAR 4.1 does not support multi-life illustrations.  You will have to change to Single, Joint-First or Joint-Last and limit the number of insureds to TWO in order to export to the old format."},
    {61222, "Term products must have a level death benefit"},
    {61223, "The gender field in the bridge file contains an invalid value.  Valid values are (0) Female or (1) Male"},
    {61224, "The class field in the bridge file contains an invalid value.  Valid values are (0) Non-Smoker or (1) Smoker"},
    {61225, "Invalid Product Type: The following are allowable Product types under the FINVAR/2000 format:\n0 -- UL\n1 -- T100\n2 -- T100+side fund\n3 -- Participating policy\n4 -- 5 or 10 year term\nThe value you have in your bridge file is invalid (not one of the above)."},
    {61226, "The following values are valid DBTypes under the FINOVAR/2000 format:\n0 -- Level\n1 -- Increasing with fund value\n2 -- Increasing with fund value + more\n3 -- Increasing with no fund value\n\nThe value you have in your bridge file is not valid (one of the above)"},
    {61227, "The following are valid values for policy type under FINOVAR/2000 format:\n\n0 -- Single Life\n1 -- Joint First-To-Die\n2 -- Joint 2nd-to-die\n3 -- Multiple Lives\nThe value you have in your bridge file is not valid (not one of the above)."},
    {61228, "You have specified a Single Life policy and yet have more than one insured."},
    {61229, "One of the joint ages was specified incorrectly.  The ages must be between 0 and 99."},
    {61230, "One of the joint genders was not specified correctly.  The correct values are (1) for Male and (0) for Female."},
    {61231, "One of the joint class specifications was not specified correctly.  The correct values are (1) for smoker, and (0) for non-smoker."},
    {61232, "For Single Life and Joint Cases, the Face Amount specified for each insured must be equal to the face amount specified for the contract as a whole."},
    {61233, "When specifying a Single Life policy, all of the information in the first row of the insureds table MUST correspond to the same information in the main part of the bridge file.  One or more of Age, Class, Gender, Name, or Face Amount does not match."},
    {61234, "The value for the \"Exempt\" field was not specified correctly.  The correct values are (1) for exempt, and (0) for non-exempt."},
    {61235, "The value you have specified for the Column Bit mask field is incorrect.  The value must be between 0 and 2047."},
    {61236, "The bridge file that you are trying to load does not have the correct file size.  FINOVAR/2000 bridge files must be exactly 10329 bytes, as specified in the instructions."},
    {61237, "ERROR: The bridge file contains one or more string fields that have trailing spaces.  All strings in the bridge file  must be NULL terminated and must NOT have trailing spaces."},
    {61238, "ERROR: This bridge file contains one or more strings that are NOT NULL terminated.  All character strings in the bridge file must end with a zero-byte to mark the end of the string."},
    {61239, "ERROR: Bridge file contains withdrawals specified during deposit years."},
    {61240, "The number of interest rate bands in the bridge file is invalid.  The value must be between 1 and 5."},
    {61241, "The number of insureds in the bridge file is invalid.  The value must be between 1 and 5."},
    {61242, "The number of years in the bridge file is invalid.  The value must be between 1 and 100."},
    {61243, "The number of premium years in the bridge file is invalid.  It must not be greater than the number of years."},
    {61244, "The bridge file in the old FINOVAR 4.1 format could not be read: one of its fields does not hold the number it must hold, or the file ends before its last field."},
};
}  // namespace

// Returns a pointer into the table, which the caller must not free, or nullptr for an id without a
// row, such as 61215. Callers have to test for that before they make a string of it.
const char* GetBridgeMessageText(int id) {
  // The rows may stand in any order. If an id were entered twice, the first row would win and the
  // second would never be seen.
  for (const Message& m : kMessages)
    if (m.id == id) return m.text;
  return nullptr;
}

// The path matters only for the two file-opening errors and may be null; for the other ids it is
// ignored. The result is never empty for an unknown id, since that case has a text of its own.
CString FormatBridgeMessage(int id, const char* path) {
  // Declared out here and not beside the LoadString call because text may point into it until the
  // copy into result is made.
  CString loaded;
  const char* text = GetBridgeMessageText(id);
  // The handle is tested first, so no string is looked up without a library. When the library has
  // no string for the id, text keeps the table's wording: 61236 still explains the file size.
  if (AfxGetResourceHandle() != nullptr && LoadString(loaded, static_cast<UINT>(id))) text = loaded;
  // Reached when both sources fail: id 61215 would read "Bridge file error 61215". The test must
  // come before the next line, since a std::string cannot be built from a null pointer.
  if (text == nullptr) return CString(("Bridge file error " + std::to_string(id)).c_str());
  std::string result = text;
  // Other messages are returned as they stand, even if a library string for one of them held a
  // "%s".
  if (id == kMsgFileNotFound || id == kMsgFileNotOpened) {
    // The path goes in as text, never as a format: a path may hold a '%'.
    auto at = result.find("%s");
    // The 2 is the length of "%s", and only the first one is replaced. In "The file %s could not
    // be found!" it is found at position 9, so the path BRIDGE.F98 gives "The file BRIDGE.F98
    // could not be found!". A null path leaves that place empty, and a library string without the
    // mark is shown without the path.
    if (at != std::string::npos) result.replace(at, 2, path != nullptr ? path : "");
  }
  return CString(result.c_str());
}
