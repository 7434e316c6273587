#include "forms/output/UI_OUTPUTGROUP.h"

#include "forms/stores/CLayoutTable.h"
#include "forms/output/CaseColumns.h"

void UI_OUTPUTGROUP::AllocateColumns(CLayoutTable* table) {
  FreeColumns();
  m_pTable = table;
  if (table == nullptr) return;
  m_nColumns = static_cast<std::size_t>(table->GetColumnCount());
  m_pColumns = new CL_VALUES*[m_nColumns == 0 ? 1 : m_nColumns]();
  m_owned.assign(m_nColumns, false);
  for (std::size_t k = 0; k < m_nColumns; ++k) {
    const CLayoutCell* cell = table->GetColumn(static_cast<int>(k));
    CL_VALUES* shared = cell->HasFlag(CLayoutCell::kCaseDataColumn)
                            ? GetCaseColumns().GetColumn(cell->GetCaseDataColumn())
                            : nullptr;
    if (shared != nullptr) {
      m_pColumns[k] = shared;
    } else {
      // A case-data column that does not exist gets a column of its own (zeros) rather
      // than a null the ledger would read through.
      m_pColumns[k] = new CL_VALUES;
      m_owned[k] = true;
    }
  }
}

void UI_OUTPUTGROUP::FreeColumns() {
  if (m_pColumns == nullptr) return;
  for (std::size_t k = 0; k < m_nColumns; ++k)
    if (m_owned[k]) delete m_pColumns[k];
  delete[] m_pColumns;
  m_pColumns = nullptr;
  m_nColumns = 0;
  m_owned.clear();
}

void UI_OUTPUTGROUP::TrimColumns() {
  for (std::size_t k = 0; k < m_nColumns; ++k)
    if (m_owned[k]) m_pColumns[k]->TrimTrailingZeros();
}

CL_VALUES* UI_OUTPUTGROUP::GetColumn(int k) const {
  if (m_pColumns == nullptr || k < 0 || static_cast<std::size_t>(k) >= m_nColumns) return nullptr;
  return m_pColumns[k];
}
