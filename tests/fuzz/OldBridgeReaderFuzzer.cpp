// The reader of the old text bridge file on arbitrary text: it refuses with a message or
// accepts, never crashes, leaks or hangs; an accepted case passes the binary record's checks,
// so that a concept document can carry it, and reads back from that record the same (but
// for column 11, which the record keeps only with its mask bit).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/casedata/BridgeFileLoad.h"
#include "app/casedata/CInternalBridgeInfo.h"
#include "app/casedata/OldBridgeFile.h"
#include "forms/stores/AppDirectories.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/DosPath.h"
#include "tests/fuzz/ScratchProgramFolder.h"

namespace {


std::vector<BYTE> Write(CInternalBridgeInfo& info) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  info.Serialize(ar);
  return file.Data();
}

constexpr std::size_t kColumn11 = 729 + 8 * 100 * 11;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  UseScratchProgramFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CInternalBridgeInfo first;
  CMemFile text(std::vector<BYTE>(data, data + size));
  try {
    ReadOldBridgeFile(text, first);
  } catch (const CFINOVARException&) {
    return 0;
  }
  const std::vector<BYTE> written = Write(first);
  CInternalBridgeInfo second;
  CMemFile record(written);
  try {
    ReadBridgeFile(record, second);
  } catch (const CFINOVARException& e) {
    std::fprintf(stderr, "the binary record refuses an accepted text case: %s\n", e.Describe().c_str());
    std::abort();
  }
  const std::vector<BYTE> again = Write(second);
  if (!std::equal(written.begin(), written.begin() + kColumn11, again.begin())) std::abort();
  return 0;
}
