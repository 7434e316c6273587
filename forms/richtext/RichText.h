// The agent's remarks as rich text: paragraphs of runs, each run one character format.
// Texts are Windows-1252 bytes, as everywhere in the core; a tab is '\t' and a line break
// inside a paragraph is '\n'. Lengths are in twips (1440 to the inch), sizes in half points.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RichColour {
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const RichColour&) const = default;
};

struct RichCharFormat {
  std::string face;                   // the font's face name
  int halfPoints = 20;                // 10 points, the remarks' default size
  bool bold = false, italic = false, underline = false;
  std::optional<RichColour> colour;   // none: the automatic (window-text) colour
  bool operator==(const RichCharFormat&) const = default;
};

struct RichRun {
  RichCharFormat format;
  std::string text;
  bool operator==(const RichRun&) const = default;
};

enum class RichAlignment { Left, Right, Center, Justify };

struct RichParagraph {
  RichAlignment alignment = RichAlignment::Left;
  int leftIndent = 0;       // every line
  int rightIndent = 0;
  int firstLineIndent = 0;  // the first line, from the left indent (negative hangs)
  std::vector<int> tabStops;  // ascending, no duplicates
  bool bullet = false;
  std::vector<RichRun> runs;  // no empty run, no two neighbours of one format
  bool operator==(const RichParagraph&) const = default;
};

struct RichText {
  std::vector<RichParagraph> paragraphs;  // none for an empty box
  bool operator==(const RichText&) const = default;
};

// The bounds a paragraph's measures are held within: the Paragraph and Tabs dialogs take
// nothing past 22 inches, and a paragraph carries at most 32 tab stops.
inline constexpr int kRichMaxIndent = 31680;
inline constexpr int kRichMaxTabStops = 32;

// Appends text in a format, joining it to the last run when that has the same format.
void AppendRichText(RichParagraph& paragraph, const RichCharFormat& format, std::string_view text);
// Adds a tab stop in order; FALSE (and nothing added) when it is out of range, already there,
// or the paragraph has all its stops.
bool AddRichTabStop(RichParagraph& paragraph, int twips);
