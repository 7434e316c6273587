// The concept-file reader on any bytes after the version word: it refuses with a message
// or accepts, never crashes, leaks or hangs; a refused file leaves the live case data as it
// was, and an accepted one writes back to a file that reads the same.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/ConceptFile.h"
#include "forms/stores/AppDirectories.h"
#include "platform/CArchive.h"
#include "platform/DosPath.h"
#include "tests/fuzz/ConceptFileSeeds.h"
#include "tests/fuzz/ScratchProgramFolder.h"
#include "tests/support/TestConceptRecord.h"

namespace {
std::vector<BYTE> g_liveBefore;

void DeleteCaseData() {
  delete g_pBridgeInfo;
  g_pBridgeInfo = nullptr;
}

std::vector<BYTE> CaseBytes(CInternalBridgeInfo& info) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  info.Serialize(ar);
  return file.Data();
}

std::vector<BYTE> FileBytes(ConceptFileContents& c) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  WriteConceptFile(ar, *c.record, *c.caseData, c.remarksRtf);
  return file.Data();
}

bool Read(const std::vector<BYTE>& bytes, ConceptFileContents& into) {
  CMemFile file(bytes);
  CString error;
  const bool ok = ReadConceptFile(file, [] { return std::make_unique<TEST_CONCEPT_Record>(); }, into, error) != FALSE;
  if (!ok && error.IsEmpty()) std::abort();  // a refusal always says why
  return ok;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  UseScratchProgramFolder();
  std::atexit(DeleteCaseData);
  g_pBridgeInfo = new CInternalBridgeInfo;
  g_pBridgeInfo->m_dCaseAmount = 4321.0;
  g_liveBefore = CaseBytes(*g_pBridgeInfo);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<BYTE> bytes = {0xD4, 0x03};
  bytes.insert(bytes.end(), data, data + size);
  ConceptFileContents first;
  const bool accepted = Read(bytes, first);
  if (CaseBytes(*g_pBridgeInfo) != g_liveBefore) std::abort();
  if (!accepted) return 0;
  const std::vector<BYTE> written = FileBytes(first);
  ConceptFileContents second;
  if (!Read(written, second) || FileBytes(second) != written) std::abort();
  return 0;
}
