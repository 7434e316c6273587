/*
 * Works out the next cell or value for a key press or spin from the arguments alone, and leaves
 * moving the focus or storing the value to the caller.
 */
#include "editor/core/GridRules.h"

#include <cctype>

CellPos NextCell(CellPos at, int rows, int columns, bool backwards) {
  if (rows <= 0 || columns <= 0) return at;
  if (!backwards) {
    if (at.column + 1 < columns) return {at.row, at.column + 1};
    if (at.row + 1 < rows) return {at.row + 1, 0};
    return at;
  }
  if (at.column > 0) return {at.row, at.column - 1};
  if (at.row > 0) return {at.row - 1, columns - 1};
  return {rows - 1, columns - 1};
}

std::optional<int> ChoiceKey(unsigned char key, int current, const CellStyle& style) {
  if (style.choices.size() < 2) return std::nullopt;
  // With nothing shown (current -1), space selects entry 1, just as it does from entry 0.
  if (key == ' ') return current == 1 ? 0 : 1;
  if (key >= 128 || !std::isalpha(key)) return std::nullopt;
  auto upper = [](char c) { return std::toupper(static_cast<unsigned char>(c)); };
  int typed = upper(static_cast<char>(key));
  const std::string& second = style.choices[1];
  const std::string& first = style.choices[0];
  if (!second.empty() && typed == upper(second[0])) return 1;
  if (!first.empty() && typed == upper(first[0])) return 0;
  return std::nullopt;
}

int SpinStep(int value, int step, const CellStyle& style) {
  int next = value + step;
  // An overshoot lands on the opposite bound itself and the excess is not carried over: with
  // bounds 0 to 99 and wrap, 98 plus 5 gives 0, not 3.
  if (next > style.upper) return style.wrap ? style.lower : style.upper;
  if (next < style.lower) return style.wrap ? style.upper : style.lower;
  return next;
}
