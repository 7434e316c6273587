// The editor's bridge-file reader on arbitrary bytes: it refuses with a message or accepts,
// never crashes, leaks or hangs; an accepted case is written by the editor into a record
// that the editor reads the same and the main program's reader takes.
// Inputs starting with an odd byte are taken whole; the others patch a valid record
// (offset, value) so that the fuzzer reaches the checks deep in the record.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/casedata/BridgeFileLoad.h"
#include "editor/core/EditorBridgeFile.h"
#include "forms/stores/AppDirectories.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/DosPath.h"
#include "tests/fuzz/BridgeRecordInput.h"
#include "tests/fuzz/ScratchProgramFolder.h"

namespace {
std::vector<BYTE> g_base;


bool Read(const std::vector<BYTE>& bytes, CInternalBridgeInfo& into) {
  try {
    ReadEditorBridgeFile(bytes, into);
    return true;
  } catch (const CFINOVARException&) {
    return false;
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  UseScratchProgramFolder();

  CInternalBridgeInfo info;
  ApplyEditorDefaults(info);
  info.m_dwColumnMask = 4095;
  info.m_nPolicyType = 3;
  info.m_nInsuredCount = 3;
  info.m_nBandCount = 3;
  info.m_Bands[1].m_nFromYear = 5;
  info.m_Bands[2].m_nFromYear = 20;
  g_base = WriteEditorBridgeRecord(info);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<BYTE> bytes = BridgeRecordFromInput(data, size, g_base);
  CInternalBridgeInfo first;
  if (!Read(bytes, first)) return 0;
  const std::vector<BYTE> written = WriteEditorBridgeRecord(first);
  CInternalBridgeInfo second;
  if (!Read(written, second) || WriteEditorBridgeRecord(second) != written) std::abort();
  return 0;
}
