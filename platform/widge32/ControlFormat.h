// The format texts of the outside controls, without any toolkit:
//  - control texts in the dialog templates: "%bb" yes/no, "%ns" short, "%nl" long,
//    "%nd" number, "%cd" currency, "%pd" percent, each optionally with bounds "|lo;hi|"
//    (also "|lo,hi|" and "|lo|"); percent bounds are in percent (what the user sees);
//  - display masks (WM_USER+103): sections "positive;negative" (yes/no: "yes;no"), each
//    an optional [colour], literal text, and a number picture of '#', '0', ',' (group
//    the thousands), '.' and the decimals, '*' (pad, ignored here), '%' (show percent:
//    the value is multiplied by 100);
//  - list formats "%84%ss%nbHComb": dropped height in pixels, then flags, then an optional
//    [colour] for the text;
//  - statics "[fg];[bg];picture" or "[fg];text" ('^' breaks a line) and buttons
//    "441;caption;up:down".
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/win/WinUser.h"

namespace widge {

enum class ValueKind { YesNo, Short, Long, Number, Currency, Percent };

struct ControlSpec {
  ValueKind kind = ValueKind::Short;
  std::optional<double> lo, hi;  // in displayed units (percent for Percent)
};
// fallback: the kind a control of that class has when its text names none.
ControlSpec ParseControlText(const std::string& text, ValueKind fallback);

std::optional<COLORREF> ParseColour(const std::string& name);  // "Red", "white", "0,0,255"

struct MaskSection {
  std::optional<COLORREF> colour;
  bool numeric = false;  // has a number picture
  std::string prefix, suffix;  // literal text around the number (all of it when not numeric)
  bool group = false;
  int decimals = 0;
  bool percent = false;
};

struct DisplayMask {
  std::vector<MaskSection> sections;
  bool money = false;  // the built-in currency display: CMoney's own format
};

DisplayMask ParseMask(const std::string& mask);
DisplayMask DefaultMask(ValueKind kind, bool frenchUI);

struct Shown {
  std::string text;
  bool negative = false;            // the negative section (or sign) was used
  std::optional<COLORREF> colour;   // the section's own colour
};
// value in the bound unit (a fraction for percent). Yes/no: non-zero shows section 0.
Shown FormatValue(const DisplayMask& mask, ValueKind kind, double value);
// What the user typed, back in the bound unit; nothing when it is not a number (yes/no:
// one of the mask's texts, or 0/1).
std::optional<double> ParseTyped(const DisplayMask& mask, ValueKind kind, const std::string& text);
// Thousands grouped as the interface language groups amounts (CMoney's rule).
std::string FormatNumber(double nonNegative, int decimals, bool group);

struct ListFormat {
  int dropHeight = 0;  // pixels; 0 = the toolkit's default
  std::optional<COLORREF> colour;
};
ListFormat ParseListFormat(const std::string& text);

struct StaticSpec {
  std::optional<COLORREF> foreground, background;
  std::string picture;
  std::string text;  // with '^' already turned into line breaks
};
StaticSpec ParseStaticText(const std::string& text);

struct ButtonSpec {
  int style = 0;
  std::string caption;
  std::string upPicture, downPicture;
};
ButtonSpec ParseButtonText(const std::string& text);

}  // namespace widge
