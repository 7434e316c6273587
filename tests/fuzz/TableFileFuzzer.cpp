// Table files are what the data-table tab opens: feeds arbitrary bytes to the table-file
// reader over a table of the usual shape (a name, an amount, an age and a yes/no per row).
// A refused file must leave the table exactly as it was; a taken one must fit the table and
// be written back the same way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "forms/records/CL_TABLE.h"
#include "forms/records/CRecordFormatException.h"
#include "forms/records/TableFile.h"
#include "platform/CArchive.h"

namespace {

class FuzzTable : public CL_TABLE {
 public:
  struct Row {
    char name[21];
    double amount;
    short age;
    BYTE contingent;
  };
  FuzzTable() {
    std::memset(m_rows, 0x5A, sizeof m_rows);
    m_nRowCount = 2;
  }
  void* GetRowPtr(int row) override { return &m_rows[row]; }
  int GetMaxRows() override { return 6; }
  int GetRowSize() override { return static_cast<int>(sizeof(Row)); }
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      StoreRows(ar, kByteCount, [this](CArchive& a, int i) {
        a << CString(m_rows[i].name) << m_rows[i].amount << m_rows[i].age << m_rows[i].contingent;
      });
      return;
    }
    LoadRows(ar, kByteCount, [this](CArchive& a, int i) {
      CString name;
      a >> name;
      std::strncpy(m_rows[i].name, name, sizeof m_rows[i].name - 1);
      m_rows[i].name[sizeof m_rows[i].name - 1] = '\0';
      a >> m_rows[i].amount >> m_rows[i].age >> m_rows[i].contingent;
      if (m_rows[i].contingent > 1) throw CRecordFormatException("A yes/no cell holds neither 0 nor 1.");
    });
  }
  Row m_rows[6];
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<BYTE> bytes(data, data + size);
  FuzzTable table;
  const CL_TABLE::State before = table.SaveState();
  const std::string refusal = LoadTableBytes(table, bytes);
  if (!refusal.empty()) {
    const CL_TABLE::State after = table.SaveState();
    if (after.count != before.count || after.rows != before.rows) std::abort();
    return 0;
  }
  if (table.GetRowCount() > table.GetMaxRows()) std::abort();
  // What was taken is written back as a file the reader takes again, row for row.
  const std::vector<BYTE> stored = StoreTableBytes(table);
  FuzzTable again;
  if (!LoadTableBytes(again, stored).empty()) std::abort();
  if (again.GetRowCount() != table.GetRowCount()) std::abort();
  if (StoreTableBytes(again) != stored) std::abort();
  return 0;
}
