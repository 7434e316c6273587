// The records of the planning concepts PM_AM, WN_CI, MI_IR and WN_SD on arbitrary bytes: a
// concept file comes from anywhere. The first byte picks the record, the rest is its part of
// the file. A load either is refused as an archive error or reads a record that writes the
// same bytes back and reads again to the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "concepts/planning/InvestmentMixRecords.h"
#include "concepts/planning/MI_IR_Record.h"
#include "concepts/planning/WN_SD_Record.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/CFile.h"

namespace {
std::unique_ptr<CConceptRecord> Make(std::uint8_t pick) {
  switch (pick % 4) {
    case 0: return std::make_unique<PM_AM_Record>();
    case 1: return std::make_unique<WN_CI_Record>();
    case 2: return std::make_unique<MI_IR_Record>();
    default: return std::make_unique<WN_SD_Record>();
  }
}

// Null when the bytes are refused.
std::unique_ptr<CConceptRecord> Load(std::uint8_t pick, std::vector<BYTE> bytes) {
  std::unique_ptr<CConceptRecord> record = Make(pick);
  CMemFile file(std::move(bytes));
  try {
    CArchive ar(&file, CArchive::load);
    record->Serialize(ar);
  } catch (const CArchiveException&) {
    return nullptr;
  }
  return record;
}

std::vector<BYTE> Store(CConceptRecord& record) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    record.Serialize(ar);
  }
  return file.Data();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::vector<BYTE> bytes(data + 1, data + size);
  std::unique_ptr<CConceptRecord> record = Load(data[0], bytes);
  if (record == nullptr) return 0;
  const std::vector<BYTE> written = Store(*record);
  std::unique_ptr<CConceptRecord> again = Load(data[0], written);
  if (again == nullptr || Store(*again) != written) std::abort();
  return 0;
}
