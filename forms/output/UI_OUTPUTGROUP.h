// The result columns of one ledger table: one CL_VALUES per column item, in column order.
// A column item with flag 64 shows a yearly column of the case data instead: that column is
// shared, never owned. The group remembers which columns it made and frees exactly those,
// whatever the table's flags say by then.
#pragma once
#include <memory>
#include <vector>

#include "forms/values/CL_VALUES.h"

class CLayoutTable;

class UI_OUTPUTGROUP {
 public:
  UI_OUTPUTGROUP() = default;
  ~UI_OUTPUTGROUP() { FreeColumns(); }
  UI_OUTPUTGROUP(const UI_OUTPUTGROUP&) = delete;
  UI_OUTPUTGROUP& operator=(const UI_OUTPUTGROUP&) = delete;

  // Remembers the table and builds its columns (an earlier set is freed first).
  void AllocateColumns(CLayoutTable* table);
  // Only remembers the table: a table without result columns.
  void SetTable(CLayoutTable* table) { m_pTable = table; }
  // Frees the owned columns and the array.
  void FreeColumns();
  void TrimColumns();

  CLayoutTable* GetTable() const { return m_pTable; }
  // Column k, or null when the group has no column array or k is outside it.
  CL_VALUES* GetColumn(int k) const;
  int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
  BOOL HasColumns() const { return m_bHasColumns; }
  BOOL OwnsColumn(int k) const {
    return k >= 0 && k < GetColumnCount() && m_owned[static_cast<std::size_t>(k)] != nullptr;
  }

 private:
  std::vector<CL_VALUES*> m_columns;                 // what the ledger reads, owned or shared
  std::vector<std::unique_ptr<CL_VALUES>> m_owned;  // the columns made here; null where shared
  CLayoutTable* m_pTable = nullptr;
  BOOL m_bHasColumns = FALSE;
};
