/*
 * Edits a table of yearly values in undoable steps while keeping the premium-paying years and the
 * rule on early withdrawals in line with it. StoreCell, Cut and Paste first collect the cells that
 * change, with old and new values; Apply then writes them, adjusts the premium years and checks
 * the withdrawals. A refused step is rolled back and not recorded. The editor holds only a
 * reference to the case data, which must outlive it.
 */
#include "editor/core/ColumnsRules.h"

#include <algorithm>
#include <cstdio>

#include "editor/core/BasicInfoRules.h"
#include "editor/core/BoundValueRules.h"
#include "editor/core/ViewTexts.h"

namespace {
constexpr int kWholeTable = -1;        // the premium-paying years follow the whole table
constexpr int kNoPremiumChange = -2;   // they stay as they are

bool Valid(int year, int column) { return year >= 0 && year < CL_VALUES::kYears && column >= 0 && column < kYearColumns; }

// A year or column out of range, or a column with no storage, is ignored here and reads as 0 in
// YearValue.
void SetValue(CBridgeCaseData& data, int column, int year, double value) {
  if (Valid(year, column) && data.m_pColumns[column] != nullptr) data.m_pColumns[column]->SetAt(year, value);
}

std::string Number(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.13g", value);
  return buffer;
}

// Closing line ends are dropped first, so the newline Copy puts after the last row makes no extra
// row: two cells on one line and one on the next give rows of 2 and 1 cells. An empty text still
// gives one row with one empty cell.
std::vector<std::vector<std::string>> SplitCells(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::string body = text;
  while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.pop_back();
  std::size_t start = 0;
  while (start <= body.size()) {
    std::size_t end = body.find('\n', start);
    std::string line = body.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
      cells.push_back(line.substr(from, tab - from));
    cells.push_back(line.substr(from));
    rows.push_back(cells);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return rows;
}
}  // namespace

int YearsInUse(const CBridgeCaseData& data) { return std::clamp(static_cast<int>(data.m_nYears), 1, CL_VALUES::kYears); }

bool ColumnPresent(const CBridgeCaseData& data, int column) {
  return column >= 0 && column < kYearColumns && (data.m_dwColumnMask & (1u << column)) != 0;
}

double YearValue(const CBridgeCaseData& data, int column, int year) {
  if (!Valid(year, column) || data.m_pColumns[column] == nullptr) return 0.0;
  return data.m_pColumns[column]->GetAt(year);
}

int MaximumColumnYears(const CBridgeCaseData& data) { return MaximumYears(data); }

int MaximumPremiumYears(const CBridgeCaseData& data) {
  return std::min(MaximumYears(data), YearsInUse(data));
}

int WithdrawalInDepositYears(const CBridgeCaseData& data) {
  if (!data.HasWithdrawals()) return 0;
  const int years = YearsInUse(data);
  // The first withdrawal decides, as the others come later. With 5 premium years, one in year 4
  // meets 4 <= 4 and 4 is returned; one in year 5 gives 0.
  for (int p = 0; p < years; ++p)
    if (YearValue(data, 7, p) != 0.0) return p + 1 <= data.m_nPremiumYears - 1 ? p + 1 : 0;
  return 0;
}

void UpdateDepositYears(CBridgeCaseData& data, int n) {
  int last = 1;
  // Searching from the end lets gaps pass: with premiums in years 1 and 3 and n = 10 the result is
  // 3.
  for (int year = std::min(n, CL_VALUES::kYears); year >= 1; --year)
    if (YearValue(data, 0, year - 1) != 0.0) {
      last = year;
      break;
    }
  data.m_nPremiumYears = static_cast<BYTE>(last);
}

// m_nYears must already hold the new count. From 10 to 12 years, indexes 10 and 11 are cleared in
// absent columns too. A shorter table clears nothing; its leftover values are zeroed when it grows
// again.
void ApplyYearsChange(CBridgeCaseData& data, int oldYears) {
  const int years = YearsInUse(data);
  for (int year = std::max(oldYears, 0); year < years; ++year)
    for (int column = 0; column < kYearColumns; ++column) SetValue(data, column, year, 0.0);
  if (data.m_nPremiumYears > years) data.m_nPremiumYears = static_cast<BYTE>(years);
}

bool ToggleColumn(CBridgeCaseData& data, int column) {
  if (column < kFirstOptionalColumn || column >= kYearColumns) return false;
  // Only the mask bit flips; the column's values stay and show again when it is switched back.
  data.m_dwColumnMask ^= 1u << column;
  return true;
}

std::string ColumnsEditor::LoadCell(int year, int column) const {
  if (!ColumnPresent(m_data, column)) return "N/A";
  return Number(YearValue(m_data, column, year));
}

bool ColumnsEditor::Apply(const std::vector<CellChange>& step, bool undoing, int premiumRow, std::string* message) {
  const BYTE premiumYears = m_data.m_nPremiumYears;
  for (const CellChange& change : step)
    SetValue(m_data, change.column, change.year, undoing ? change.before : change.after);
  // A typed premium only raises the count: with 3 premium years, one in row 4 (year 5) gives 5,
  // one in row 1 leaves 3.
  if (premiumRow >= 0 && YearValue(m_data, 0, premiumRow) != 0.0) {
    if (m_data.m_nPremiumYears < premiumRow + 1) m_data.m_nPremiumYears = static_cast<BYTE>(premiumRow + 1);
  } else if (premiumRow != kNoPremiumChange) {
    // A premium cleared, or a block changed: over all the years, not only those before.
    UpdateDepositYears(m_data, YearsInUse(m_data));
  }
  if (int year = WithdrawalInDepositYears(m_data)) {
    // Writes back the other side of each change; a cell occurs once per step, so the order does
    // not matter.
    for (const CellChange& change : step)
      SetValue(m_data, change.column, change.year, undoing ? change.after : change.before);
    m_data.m_nPremiumYears = premiumYears;
    *message = ViewMessage(IDS_WITHDRAWAL_IN_DEPOSIT, {static_cast<long long>(year)});
    return false;
  }
  return true;
}

bool ColumnsEditor::StoreCell(int year, int column, const std::string& text, std::string* message) {
  // An absent column shows "N/A"; returning before the text is parsed lets that pass as no change.
  if (!Valid(year, column) || year >= YearsInUse(m_data) || !ColumnPresent(m_data, column)) return true;
  std::optional<double> value = ParseAmountText(text);
  if (!value) {
    *message = ViewMessage(IDS_EDIT_NOT_A_NUMBER);
    return false;
  }
  double before = YearValue(m_data, column, year);
  if (*value == before) return true;
  std::vector<CellChange> step{{year, column, before, *value}};
  // Columns other than 0 go through Apply as well, since a typed withdrawal can break the rule by
  // itself.
  if (!Apply(step, false, column == 0 ? year : kNoPremiumChange, message)) return false;
  m_steps.push_back(std::move(step));
  return true;
}

std::string ColumnsEditor::Copy(int top, int left, int bottom, int right) const {
  std::string text;
  for (int year = top; year <= bottom; ++year) {
    for (int column = left; column <= right; ++column) {
      if (column > left) text += '\t';
      text += LoadCell(year, column);
    }
    text += '\n';
  }
  return text;
}

bool ColumnsEditor::Cut(int top, int left, int bottom, int right, std::string* text, std::string* message) {
  *text = Copy(top, left, bottom, right);
  // Cells already 0 are not collected, so cutting an empty block leaves no undo step.
  std::vector<CellChange> step;
  for (int year = top; year <= std::min(bottom, YearsInUse(m_data) - 1); ++year)
    for (int column = std::max(left, 0); column <= std::min(right, kYearColumns - 1); ++column)
      if (ColumnPresent(m_data, column) && YearValue(m_data, column, year) != 0.0)
        step.push_back({year, column, YearValue(m_data, column, year), 0.0});
  if (step.empty()) return true;
  if (!Apply(step, false, kWholeTable, message)) return false;
  m_steps.push_back(std::move(step));
  return true;
}

bool ColumnsEditor::Paste(int top, int left, const std::string& text, std::string* message) {
  std::vector<CellChange> step;
  const auto rows = SplitCells(text);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      int year = top + static_cast<int>(r), column = left + static_cast<int>(c);
      if (!Valid(year, column) || year >= YearsInUse(m_data) || !ColumnPresent(m_data, column)) continue;
      // Cells of absent columns were skipped above, so their copied "N/A" is never parsed; an
      // "N/A" that lands in a present column refuses the paste. Nothing has been written at this
      // point.
      std::optional<double> value = ParseAmountText(rows[r][c]);
      if (!value) {
        *message = ViewMessage(IDS_EDIT_NOT_A_NUMBER);
        return false;
      }
      double before = YearValue(m_data, column, year);
      if (*value != before) step.push_back({year, column, before, *value});
    }
  if (step.empty()) return true;
  if (!Apply(step, false, kWholeTable, message)) return false;
  m_steps.push_back(std::move(step));
  return true;
}

bool ColumnsEditor::Undo(std::string* message) {
  if (m_steps.empty()) return false;
  if (!Apply(m_steps.back(), true, kWholeTable, message)) return false;
  // Dropped only once it has been taken back; a refused undo keeps the step.
  m_steps.pop_back();
  return true;
}
