// What the concept-file fuzzer and its seed writer share: a program folder with a small
// NCPI table (the case data opens it when made), and the seeds, whole concept files of the
// test concept without their version word.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/ConceptFile.h"
#include "app/core/RemarksBytes.h"
#include "forms/stores/AppDirectories.h"
#include "platform/CArchive.h"
#include "platform/DosPath.h"
#include "tests/support/TestConceptRecord.h"

namespace ConceptFileSeeds {

// A French illustration with remarks, and an English one whose case has withdrawals and
// several insureds, its remarks an empty RTF document.
inline std::vector<std::vector<BYTE>> Seeds() {
  std::vector<std::vector<BYTE>> seeds;
  for (int k = 0; k < 2; ++k) {
    TEST_CONCEPT_Record record;
    record.m_strProductName = "Universal Life 98";
    record.m_nAge = 52;
    record.m_nOutputLanguage = static_cast<BYTE>(k == 0 ? 1 : 0);
    record.m_nDeposits = 12;
    CInternalBridgeInfo info;
    if (k == 1) {
      info.m_dwColumnMask = 127 | 128;
      info.m_nPremiumYears = 10;
      info.SetScheduleValue(7, 20, 5000.0);
      info.m_nPolicyType = 3;
      info.m_nInsuredCount = 3;
    }
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    WriteConceptFile(ar, record, info, k == 0 ? "{\\rtf1\\ansi Pay yourself {\\b first}.\\par}" : kEmptyRemarksRtf);
    seeds.emplace_back(file.Data().begin() + 2, file.Data().end());
  }
  return seeds;
}

}  // namespace ConceptFileSeeds
