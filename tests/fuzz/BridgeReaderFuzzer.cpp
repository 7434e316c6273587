// The bridge-file reader on arbitrary bytes: it refuses with a message or accepts, never
// crashes, leaks or hangs; an accepted case writes back to a record that reads the same.
// Inputs starting with an odd byte are taken whole; the others patch a valid record
// (offset, value) so that the fuzzer reaches the checks deep in the record.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/casedata/BridgeFileLoad.h"
#include "app/casedata/CInternalBridgeInfo.h"
#include "tests/fuzz/BridgeRecordInput.h"
#include "forms/stores/AppDirectories.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/DosPath.h"
#include "tests/fuzz/ScratchProgramFolder.h"

namespace {
std::vector<BYTE> g_base;


std::vector<BYTE> Write(CInternalBridgeInfo& info) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  info.Serialize(ar);
  return file.Data();
}

bool Read(const std::vector<BYTE>& bytes, CInternalBridgeInfo& into) {
  CMemFile file(bytes);
  try {
    ReadBridgeFile(file, into);
    return true;
  } catch (const CFINOVARException&) {
    return false;
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  UseScratchProgramFolder();

  CInternalBridgeInfo info;
  info.m_dwColumnMask = 4095;
  info.m_nPremiumYears = 10;
  info.m_nBandCount = 3;
  info.m_Bands[1].m_nFromYear = 5;
  info.m_Bands[2].m_nFromYear = 20;
  for (int y = 0; y < 100; ++y)
    for (int c = 0; c < 12; ++c) info.SetScheduleValue(c, y, 1000.0 * c + y);
  for (int y = 0; y < 10; ++y) info.SetScheduleValue(7, y, 0.0);
  g_base = Write(info);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<BYTE> bytes = BridgeRecordFromInput(data, size, g_base);
  CInternalBridgeInfo first;
  if (!Read(bytes, first)) return 0;
  const std::vector<BYTE> written = Write(first);
  CInternalBridgeInfo second;
  if (!Read(written, second) || Write(second) != written) std::abort();
  return 0;
}
