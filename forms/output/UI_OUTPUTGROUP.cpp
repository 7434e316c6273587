/*
 * Gives a ledger table one result column per layout column, either shared from the case data or
 * owned by the group. m_columns lists both kinds for lookup, while m_owned has the same length and
 * stays null where a column is shared.
 */
#include "forms/output/UI_OUTPUTGROUP.h"

#include "forms/stores/CLayoutTable.h"
#include "forms/output/CaseColumns.h"

void UI_OUTPUTGROUP::AllocateColumns(CLayoutTable* table) {
  // Destroys the earlier owned columns, so pointers to them from GetColumn become invalid.
  FreeColumns();
  m_pTable = table;
  if (table == nullptr) return;
  const auto count = static_cast<std::size_t>(table->GetColumnCount());
  m_columns.assign(count, nullptr);
  m_owned.resize(count);
  m_bHasColumns = TRUE;
  for (std::size_t k = 0; k < count; ++k) {
    const CLayoutCell* cell = table->GetColumn(static_cast<int>(k));
    CL_VALUES* shared = cell->HasFlag(CLayoutCell::kCaseDataColumn)
                            ? GetCaseColumns().GetColumn(cell->GetCaseDataColumn())
                            : nullptr;
    if (shared != nullptr) {
      m_columns[k] = shared;
    } else {
      // A case-data column that does not exist gets a column of its own (zeros) rather
      // than a null the ledger would read through.
      m_owned[k] = std::make_unique<CL_VALUES>();
      m_columns[k] = m_owned[k].get();
    }
  }
}

void UI_OUTPUTGROUP::FreeColumns() {
  m_columns.clear();
  m_owned.clear();
  m_bHasColumns = FALSE;
}

void UI_OUTPUTGROUP::TrimColumns() {
  // Walks m_owned, not m_columns, so shared case-data columns are left untrimmed.
  for (const auto& column : m_owned)
    if (column != nullptr) column->TrimTrailingZeros();
}

CL_VALUES* UI_OUTPUTGROUP::GetColumn(int k) const {
  if (k < 0 || k >= GetColumnCount()) return nullptr;
  return m_columns[static_cast<std::size_t>(k)];
}
