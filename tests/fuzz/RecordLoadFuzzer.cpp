// Concept files begin with the common record fields, and table files are a table's rows:
// feeds arbitrary bytes to both readers. Any refusal must be an archive exception, and a
// refused table load must leave the table exactly as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "forms/records/CConceptRecord.h"
#include "forms/records/CL_TABLE.h"
#include "platform/CArchive.h"

namespace {

class FuzzTable : public CL_TABLE {
 public:
  struct Row {
    char name[21];
    double amount;
    BYTE flag;
  };
  FuzzTable() { std::memset(m_rows, 0x5A, sizeof m_rows); }
  void* GetRowPtr(int row) override { return &m_rows[row]; }
  int GetMaxRows() override { return 5; }
  int GetRowSize() override { return static_cast<int>(sizeof(Row)); }
  void Serialize(CArchive& ar) override {
    LoadRows(ar, width, [this](CArchive& a, int i) {
      CString name;
      a >> name;
      std::strncpy(m_rows[i].name, name, sizeof m_rows[i].name - 1);
      m_rows[i].name[sizeof m_rows[i].name - 1] = '\0';
      a >> m_rows[i].amount >> m_rows[i].flag;
    });
  }
  CountWidth width = kByteCount;
  Row m_rows[5];
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<BYTE> bytes(data, data + size);
  {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    CConceptRecord record;
    try {
      record.Serialize(ar);
      if (record.m_nAge > 99 || record.m_nLastAge > 100 || record.m_nGender > 1) std::abort();
    } catch (const CArchiveException&) {
    }
  }
  for (CL_TABLE::CountWidth width : {CL_TABLE::kByteCount, CL_TABLE::kWordCount}) {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    FuzzTable table;
    table.width = width;
    FuzzTable::Row before[5];
    std::memcpy(before, table.m_rows, sizeof before);
    try {
      table.Serialize(ar);
      if (table.GetRowCount() > table.GetMaxRows()) std::abort();
    } catch (const CArchiveException&) {
      if (table.GetRowCount() != 0 || std::memcmp(before, table.m_rows, sizeof before) != 0) std::abort();
    }
  }
  return 0;
}
