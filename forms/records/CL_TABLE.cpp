#include "forms/records/CL_TABLE.h"

#include <cstring>
#include <string>
#include <vector>

#include "forms/records/CRecordFormatException.h"
#include "platform/CArchive.h"

IMPLEMENT_SERIAL(CL_TABLE, CObject, 4)

void CL_TABLE::Serialize(CArchive&) {}
DWORD CL_TABLE::GetHelpId() { return 0; }
void* CL_TABLE::GetRowPtr(int) { return nullptr; }
int CL_TABLE::GetMaxRows() { return 0; }
int CL_TABLE::GetObjectSize() { return 0; }
int CL_TABLE::GetRowSize() { return 0; }
BOOL CL_TABLE::CanAddRow() { return FALSE; }

BOOL CL_TABLE::AddRow() {
  if (m_nRowCount >= GetMaxRows()) return FALSE;
  ++m_nRowCount;
  return TRUE;
}

int CL_TABLE::GetColumnMin(int) { return 0; }
int CL_TABLE::GetColumnMax(int) { return 9999; }
void CL_TABLE::SetCellText(int, int, CString, CTableGridView*) {}
void CL_TABLE::GetCellValue(int, int, CGXStyle&) {}
BOOL CL_TABLE::CheckCell(int, int, const CString&) { return TRUE; }
BOOL CL_TABLE::Recalculate() { return FALSE; }
BOOL CL_TABLE::IsColumnEditable(int) { return TRUE; }

void CL_TABLE::RemoveRowsFrom(int first) {
  if (first < 0) first = 0;
  if (first >= m_nRowCount) return;
  const int rowSize = GetRowSize();
  if (rowSize > 0)
    for (int row = first; row < m_nRowCount; ++row)
      if (void* p = GetRowPtr(row)) std::memset(p, 0, static_cast<std::size_t>(rowSize));
  m_nRowCount = static_cast<BYTE>(first);
}

CL_TABLE::State CL_TABLE::SaveState() {
  State state;
  state.count = m_nRowCount;
  const int rowSize = GetRowSize();
  const int rows = GetMaxRows();
  if (rowSize <= 0 || rows <= 0) return state;
  state.rows.resize(static_cast<std::size_t>(rowSize) * static_cast<std::size_t>(rows));
  for (int row = 0; row < rows; ++row)
    if (const void* p = GetRowPtr(row))
      std::memcpy(&state.rows[static_cast<std::size_t>(row) * rowSize], p, static_cast<std::size_t>(rowSize));
  return state;
}

void CL_TABLE::RestoreState(const State& state) {
  const int rowSize = GetRowSize();
  const int rows = GetMaxRows();
  if (rowSize > 0 && rows > 0 &&
      state.rows.size() == static_cast<std::size_t>(rowSize) * static_cast<std::size_t>(rows))
    for (int row = 0; row < rows; ++row)
      if (void* p = GetRowPtr(row))
        std::memcpy(p, &state.rows[static_cast<std::size_t>(row) * rowSize], static_cast<std::size_t>(rowSize));
  m_nRowCount = state.count;
}

void CL_TABLE::StoreRows(CArchive& ar, CountWidth width, const RowExchange& writeRow) {
  if (width == kWordCount)
    ar << static_cast<WORD>(m_nRowCount);
  else
    ar << m_nRowCount;
  for (int row = 0; row < m_nRowCount; ++row) writeRow(ar, row);
}

void CL_TABLE::LoadRows(CArchive& ar, CountWidth width, const RowExchange& readRow) {
  BYTE count = 0;
  if (width == kWordCount) {
    WORD word = 0;
    ar >> word;
    count = static_cast<BYTE>(word & 0xFF);  // the high byte carries nothing
  } else {
    ar >> count;
  }
  const int capacity = GetMaxRows();
  if (count > capacity)
    throw CRecordFormatException("The table file holds " + std::to_string(count) +
                                 " rows; this table takes at most " + std::to_string(capacity) +
                                 ".");

  // Rows are plain fixed-size storage, so a byte copy of the rows about to be overwritten is
  // enough to put them back when the file ends early.
  const std::size_t rowSize = GetRowSize() > 0 ? static_cast<std::size_t>(GetRowSize()) : 0;
  std::vector<BYTE> saved(count * rowSize);
  if (rowSize > 0)
    for (int row = 0; row < count; ++row) std::memcpy(&saved[row * rowSize], GetRowPtr(row), rowSize);
  try {
    for (int row = 0; row < count; ++row) readRow(ar, row);
  } catch (...) {
    if (rowSize > 0)
      for (int row = 0; row < count; ++row) std::memcpy(GetRowPtr(row), &saved[row * rowSize], rowSize);
    throw;
  }
  m_nRowCount = count;
}
