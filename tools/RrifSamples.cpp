// finovar-rrif-samples BRIDGE-FILE OUTPUT-FOLDER: writes the sample documents of the two
// registered-income-fund concepts (Sample.pir, Sample.prm) on the installation's sample
// case, as the program saves a new document of each: the common fields from the case, the
// fund's own inputs set here, and for PM_IR the case's years set to the fund's (to the
// insured's age 100). The chooser's Sample button opens them from the data directory.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/casedata/BridgeFileLoad.h"
#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/ConceptFile.h"
#include "concepts/planning/RrifRecords.h"
#include "forms/stores/AppDirectories.h"
#include "platform/CException.h"
#include "platform/CFile.h"
#include "platform/Cp1252.h"
#include "platform/DosPath.h"

namespace {

void FillCommon(CConceptRecord& r, const CInternalBridgeInfo& c) {
  r.m_strProductName = c.m_strProductName.GetString();
  r.m_strClientName = c.m_strClientName.GetString();
  r.m_strAgentName = c.m_strAgentName.GetString();
  r.m_nGender = c.m_nGender;
  r.m_nAge = c.m_nAge;
  r.m_nClass = c.m_nClass;
  r.m_mAmount = c.m_dFaceAmount;
  r.m_dTaxRate = c.m_dTaxRate;
  r.m_nLastAge = static_cast<WORD>(std::min(100, c.m_nAge + c.m_nYears));
}

const char kRemarks[] = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 \\par}";

// Written beside the target and renamed over it, so a failed run leaves no half file.
bool Write(const std::string& folder, const char* name, CConceptRecord& record, const CInternalBridgeInfo& c) {
  const std::string target = folder + "/" + name;
  const std::string partial = target + ".part";
  try {
    CFile file;
    if (!file.Open(MapHostToDos(partial).c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) {
      std::fprintf(stderr, "finovar-rrif-samples: %s cannot be written\n", partial.c_str());
      return false;
    }
    {
      CArchive ar(&file, CArchive::store);
      WriteConceptFile(ar, record, c, kRemarks);
      ar.Close();
    }
    file.Close();
  } catch (CException&) {
    std::filesystem::remove(partial);
    std::fprintf(stderr, "finovar-rrif-samples: %s could not be written\n", target.c_str());
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(partial, target, ec);
  if (ec) {
    std::filesystem::remove(partial);
    std::fprintf(stderr, "finovar-rrif-samples: %s: %s\n", target.c_str(), ec.message().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: finovar-rrif-samples BRIDGE-FILE OUTPUT-FOLDER\n");
    return 2;
  }
  std::error_code ec;
  const std::filesystem::path bridge = std::filesystem::absolute(argv[1], ec);
  const std::string folder = std::filesystem::absolute(argv[2], ec).string();
  const std::string data = MapHostToDos(bridge.parent_path().string());
  AppDirectories::SetData(data.c_str());
  AppDirectories::SetProgram(data.c_str());
  std::unique_ptr<CInternalBridgeInfo> caseData;
  CString error;
  if (!LoadBridgeFileFrom(MapHostToDos(bridge.string()).c_str(), caseData, error)) {
    std::fprintf(stderr, "finovar-rrif-samples: %s\n", Cp1252ToUtf8(error.GetString()).c_str());
    return 1;
  }
  CInternalBridgeInfo& c = *caseData;

  PM_RM_Record rm;
  FillCommon(rm, c);
  rm.m_mRrifBalance = 200000.0;
  rm.m_dGrowthRate = c.m_Bands[0].m_dRate;
  rm.m_dFinalTaxRate = 0.45;
  rm.m_dInterestShare = 0.5;
  rm.m_dDividendShare = 0.2;
  rm.m_dRealisedGainsShare = 0.1;
  rm.m_dDeferredGainsShare = 0.2;
  bool ok = Write(folder, "Sample.prm", rm, c);

  PM_IR_Record ir;
  FillCommon(ir, c);
  const int years = std::max(1, 100 - c.m_Insureds[0].m_nAge);
  c.m_nYears = static_cast<BYTE>(years);
  ir.m_mPremium = c.GetScheduleValue(0, 0);
  ir.m_mStartingBalance = 250000.0;
  ir.m_dGrowthRate = 0.05;
  ir.m_bMinimumWithdrawals = 1;
  ir.m_nYears = static_cast<short>(years);
  ok = Write(folder, "Sample.pir", ir, c) && ok;
  g_pBridgeInfo = nullptr;
  return ok ? 0 : 1;
}
