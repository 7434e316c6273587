// A binary table ("FIL"): unsigned 16-bit little-endian cells, row after row, no header;
// a cell's value is the stored integer / 1000. Read whole at construction.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "forms/values/CFileSpec.h"

class CTableFile {
 public:
  // The largest table file read: far above any installed table, far below what a damaged
  // length (a directory's, a device's) would ask for.
  static constexpr long long kMaxFileSize = 16LL << 20;

  // The folder keeps its drive and directory; the file is NAME.FIL in it. A table that
  // cannot be read ends the program with status 1, after naming the file on stderr:
  // no calculation may run on a missing table. So does one that is not a regular file,
  // holds no row, ends inside a row or is larger than kMaxFileSize, and a table that
  // cannot be given memory.
  CTableFile(CFileSpec folder, const char* name, int columns);
  ~CTableFile() = default;

  // A cell outside the table (a short or damaged file, or a caller past the table's shape)
  // is never read: the program names the table and the cell on stderr and ends with status 1.
  double GetValue(int row, int column) const {
    if (row < 0 || column < 0 || column >= m_nColumns || row >= GetRowCount()) RefuseCell(row, column);
    return m_cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_nColumns) +
                   static_cast<std::size_t>(column)] / 1000.0;
  }
  int GetColumnCount() const { return m_nColumns; }
  int GetRowCount() const {
    return m_nColumns > 0 ? static_cast<int>(m_cells.size() / static_cast<std::size_t>(m_nColumns)) : 0;
  }

 private:
  [[noreturn]] void RefuseCell(int row, int column) const;

  int m_nColumns;
  std::vector<std::uint16_t> m_cells;
  std::string m_strPath;  // as shown in the messages
};
