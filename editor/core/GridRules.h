// The grids' cell kinds and key navigation without a window. A grid of the editor keeps
// no values: each cell is read from the case data when drawn and written back at once.
#pragma once
#include <optional>
#include <string>
#include <vector>

enum class CellKind {
  kText,        // an edit cell, with a maximum length (0: none)
  kReadOnly,    // shown only, on the button face
  kCurrency,    // an amount: 8 integer digits, 2 fractional, "$"
  kDigitSpin,   // a whole number, digits only, between the bounds
  kChoiceSpin,  // the index of an entry of the choice list, shown as the entry
  kPercent,     // a number shown with a percent sign and `decimals` places
};

struct CellStyle {
  CellKind kind = CellKind::kText;
  int maxLength = 0;
  int lower = 0;
  int upper = 0;
  bool wrap = false;
  // Texts are the library's, in Windows-1252 as the case data's.
  std::vector<std::string> choices;  // choice spin: entry texts in index order
  int startValue = 0;                // choice spin: the entry of an empty cell
  int decimals = 0;                  // percent cell
  bool readOnly = false;             // shown on the button face, no editing
  std::string toolTip;
};

// A data cell, row and column from 0.
struct CellPos {
  int row = 0;
  int column = 0;
  bool operator==(const CellPos&) const = default;
};

// Tab or Enter (backwards with Shift) from `at` in a grid of rows x columns data cells.
// Forwards stops at the last cell; backwards from the first cell goes to the last.
CellPos NextCell(CellPos at, int rows, int columns, bool backwards);

// A choice spin cell: a key typed with `current` shown (-1: none). Space toggles between
// the two entries; a letter selects the entry it begins (the second entry first);
// other keys change nothing.
std::optional<int> ChoiceKey(unsigned char key, int current, const CellStyle& style);
// One step of a spin cell, wrapping when the style wraps.
int SpinStep(int value, int step, const CellStyle& style);
