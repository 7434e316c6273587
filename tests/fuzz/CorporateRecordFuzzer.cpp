// The records of CI_IA and CI_LC carry a tax table between the common fields and their own:
// feeds arbitrary bytes to both. Any refusal must be an archive exception that leaves the
// table as it was; a taken record has a table within its rows, a yes/no flag of 0 or 1, and
// a CI_IA table that still knows its record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "concepts/capital/CorporateTaxRecords.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/MessageBox.h"

namespace {

// The factor file is not there: its box is answered and nobody waits for it.
class Silent : public IMessageBoxes {
 public:
  int Show(const std::string&, const std::string&, UINT type) override { return DefaultReply(type); }
  void Beep(UINT) override {}
};

template <typename Record>
void Feed(const std::vector<BYTE>& bytes, Record& record) {
  CMemFile file(bytes);
  CArchive ar(&file, CArchive::load);
  const CL_TABLE::State before = record.m_table.SaveState();
  try {
    record.Serialize(ar);
    if (record.m_table.GetRowCount() > record.m_table.GetMaxRows()) std::abort();
  } catch (const CArchiveException&) {
    const CL_TABLE::State after = record.m_table.SaveState();
    if (after.count != before.count || after.rows != before.rows) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Silent silent;
  static ScopedMessageBoxes boxes(&silent);
  const std::vector<BYTE> bytes(data, data + size);
  {
    CI_IA_Record ia;
    ia.m_table.Put(0, 1.0, 2.0);
    Feed(bytes, ia);
    if (ia.m_bCalculateTable > 1 || ia.m_table.m_pOwner != &ia) std::abort();
  }
  {
    CI_LC_Record lc;
    lc.m_table.Put(0, 7.0);
    Feed(bytes, lc);
  }
  return 0;
}
