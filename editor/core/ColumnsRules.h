// The twelve yearly columns without a window: how a cell reads and writes its year, the
// premium-paying years that follow the annual premiums, the columns switched on and off
// by the mask, and the edit commands (copy, cut, paste, undo) over a block of cells.
#pragma once
#include <string>
#include <vector>

#include "app/casedata/CBridgeCaseData.h"

inline constexpr int kYearColumns = 12;
inline constexpr int kFirstOptionalColumn = 7;  // columns 0 to 6 are always present

// Years in use, never more than a column holds.
int YearsInUse(const CBridgeCaseData& data);
bool ColumnPresent(const CBridgeCaseData& data, int column);
double YearValue(const CBridgeCaseData& data, int column, int year);

// The range of the years and premium-paying years edits: the years end by age 100, and
// the premiums never outlast the years.
int MaximumColumnYears(const CBridgeCaseData& data);
int MaximumPremiumYears(const CBridgeCaseData& data);

// The first year (1-based) whose withdrawal comes before the last premium year, which the
// bridge-file reader refuses; 0 when there is none.
int WithdrawalInDepositYears(const CBridgeCaseData& data);

// The premium-paying years become the last year from 1 to n with an annual premium, or 1.
void UpdateDepositYears(CBridgeCaseData& data, int n);

// The years have changed from oldYears: new years start at 0 in every column; the
// premium-paying years are cut to the years.
void ApplyYearsChange(CBridgeCaseData& data, int oldYears);

// Clicking the header of an optional column switches it; false for columns 0 to 6.
bool ToggleColumn(CBridgeCaseData& data, int column);

// One cell of a change, for undo.
struct CellChange {
  int year, column;
  double before, after;
};

// The edits of the columns table, each one step that Undo takes back whole.
class ColumnsEditor {
 public:
  explicit ColumnsEditor(CBridgeCaseData& data) : m_data(data) {}

  std::string LoadCell(int year, int column) const;
  // A typed cell: a number, in a present column, that leaves no withdrawal before the last
  // premium year. Then the premium-paying years follow a premium: a new one raises them to
  // its year; one cleared recomputes them over all the years.
  bool StoreCell(int year, int column, const std::string& text, std::string* message);

  // Tab-separated rows, as the cells show them.
  std::string Copy(int top, int left, int bottom, int right) const;
  // Copy, then the present cells of the block become 0.
  bool Cut(int top, int left, int bottom, int right, std::string* text, std::string* message);
  // Tab-separated rows from (top, left); cells past the years or the columns and cells of
  // absent columns are left as they are. Any text that is no number refuses the whole paste.
  bool Paste(int top, int left, const std::string& text, std::string* message);
  bool CanUndo() const { return !m_steps.empty(); }
  bool Undo(std::string* message);

 private:
  // Applies a step and lets the premium-paying years follow (premiumRow: the premium
  // typed, or the whole table, or none); takes it back and refuses when it would put a
  // withdrawal before the last premium year.
  bool Apply(const std::vector<CellChange>& step, bool undoing, int premiumRow, std::string* message);
  CBridgeCaseData& m_data;
  std::vector<std::vector<CellChange>> m_steps;
};
