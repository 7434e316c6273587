// Measurements as the remarks' Paragraph and Tabs dialogs show and read them: a number and
// a unit abbreviation, kept in twips. The unit in use is the inch, written with the inch
// mark; centimetres, points, picas and the spelled-out inch are read as well. Reading and
// writing never follow the C locale, so "1.5" means the same under every interface.
#pragma once
#include <climits>
#include <string>
#include <string_view>

#include "platform/CString.h"
#include "platform/WinTypes.h"

// An empty control: no value given.
inline constexpr int kTwipsNotGiven = INT_MAX;

struct MeasurementUnit {
  int twipsPerUnit;
  UINT abbreviationId;  // string of the resource library
  bool blankBefore;     // "2 cm", but 1.5" and 3inches
};
inline constexpr int kMeasurementUnitCount = 7;
// The first is the unit in use.
inline constexpr MeasurementUnit kMeasurementUnits[kMeasurementUnitCount] = {
    {1440, 169, false}, {568, 173, true}, {20, 174, true}, {240, 175, true},
    {1440, 170, false}, {1440, 171, false}, {1440, 172, false}};

// The abbreviations as the interface language spells them.
struct MeasurementNames {
  std::string abbreviation[kMeasurementUnitCount];
};
// From the resource handle; a string it lacks keeps its English spelling.
MeasurementNames LoadMeasurementNames();
const MeasurementNames& EnglishMeasurementNames();

enum class MeasurementParse { kParsed, kInvalid, kOutOfRange };
// A decimal number, blanks, and nothing (the unit in use) or one abbreviation, case
// ignored. Twips are rounded half away from zero; a value whose twips would not fit an
// int (nor the not-given mark) is out of range rather than wrapped.
MeasurementParse ParseMeasurement(std::string_view text, int& twips, const MeasurementNames& names);
// The same with the resource library's names: TRUE when the text gave twips.
BOOL ParseMeasurement(const char* text, int& twips);

// twips in the unit in use with the fewest decimals (at most precision) that show it
// rounded to precision decimals: 1440 is 1", 2160 is 1.5", 1136 is 0.79".
std::string FormatMeasurement(int twips, const MeasurementNames& names, int precision = 2);
void FormatMeasurement(CString& text, int twips, int precision = 2);

// One control's exchange: the text to twips, then the range check.
struct TwipsExchange {
  enum Verdict { kNotGiven, kValid, kNotAMeasurement, kOutOfRange };
  Verdict verdict = kNotGiven;
  int twips = kTwipsNotGiven;
  std::string shown;  // a parsed value again in canonical form; empty when nothing parsed
  bool Ok() const { return verdict == kNotGiven || verdict == kValid; }
};
// An empty (or blank) text is no value; a text that does not parse is not a measurement;
// a value outside min..max (limits included), or too large to hold, is out of range.
TwipsExchange CheckTwips(std::string_view text, int minTwips, int maxTwips, const MeasurementNames& names);
// CheckTwips with the resource library's names, telling the user what is wrong: message
// 103, or message 119 with both limits and the exclamation icon.
TwipsExchange ExchangeTwips(std::string_view text, int minTwips, int maxTwips);

// Texts of the resource library (English when it lacks them).
std::string NotAMeasurementText();                                  // 103
std::string MeasurementRangeText(int minTwips, int maxTwips);       // 119 with both limits
std::string TooManyTabStopsText();                                  // 176
