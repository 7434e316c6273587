// The base of the concepts' input tables (beneficiaries, tax brackets, assets): the interface
// through which the data-table view and the help command handle any table without knowing
// its row layout. Derived tables hold their rows as a fixed array after the row count.
#pragma once
#include <functional>
#include <vector>

#include "platform/CObject.h"
#include "platform/CString.h"
#include "platform/WinTypes.h"

class CArchive;
class CGXStyle;        // the grid kit's cell style, filled by GetCellValue
class CTableGridView;  // the grid tab, which a table may ask to redraw cells it recomputed

class CL_TABLE : public CObject {
  DECLARE_SERIAL(CL_TABLE)

 public:
  CL_TABLE() = default;
  ~CL_TABLE() override = default;

  // Each table writes and reads its own count and rows (see StoreRows / LoadRows).
  void Serialize(CArchive& ar) override;
  virtual DWORD GetHelpId();
  virtual void* GetRowPtr(int row);
  virtual int GetMaxRows();
  virtual int GetObjectSize();
  virtual int GetRowSize();
  virtual BOOL CanAddRow();
  // One more row in use; refused (FALSE) once the table holds GetMaxRows rows, so no row
  // index can pass the storage.
  virtual BOOL AddRow();
  virtual int GetColumnMin(int column);
  virtual int GetColumnMax(int column);
  virtual void SetCellText(int row, int column, CString text, CTableGridView* grid);
  virtual void GetCellValue(int row, int column, CGXStyle& style);
  virtual BOOL CheckCell(int row, int column, const CString& text);
  virtual BOOL Recalculate();
  virtual BOOL IsColumnEditable(int column);

  int GetRowCount() const { return m_nRowCount; }
  // Rows first .. count - 1 leave the table; their storage is cleared, so a row added later
  // starts empty instead of showing what was deleted. A first at or past the count does nothing.
  void RemoveRowsFrom(int first);

  // The row count and the storage of every row, to put back when a load is refused.
  struct State {
    BYTE count = 0;
    std::vector<BYTE> rows;
  };
  State SaveState();
  void RestoreState(const State& state);

  // How a table's file stores its row count: one byte, or a word whose low byte is the count.
  enum CountWidth { kByteCount, kWordCount };
  using RowExchange = std::function<void(CArchive& ar, int row)>;

 protected:
  // Writes the count, then writeRow for each row in use.
  void StoreRows(CArchive& ar, CountWidth width, const RowExchange& writeRow);
  // Reads the count and the rows in use through readRow. A count above GetMaxRows is refused
  // with CRecordFormatException; a refused count or a row that fails to arrive leaves the
  // count and every row as they were before the load. Rows beyond the count stay untouched.
  void LoadRows(CArchive& ar, CountWidth width, const RowExchange& readRow);

  BYTE m_nRowCount = 0;
};
