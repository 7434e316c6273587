// finovar-sd-ep-samples BRIDGE-FILE OUTPUT-FOLDER: writes the sample documents of CI_SD
// (Sample.csd), MI_SD (Sample.msd) and EP_II (Sample.eii) on the installation's sample case, as the program
// saves a new document of each: the common fields from the case, the concept's own inputs
// set here. EP_II is made for premiums paid over 10 years, so its copy of the case pays the
// sample's premium for 10 years only. The chooser's Sample button opens them from the data
// directory.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/casedata/BridgeFileLoad.h"
#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/ConceptFile.h"
#include "concepts/capital/CI_SD_View.h"
#include "concepts/capital/EP_II_View.h"
#include "concepts/framework/FinancialHelpers.h"
#include "concepts/planning/MI_SD_View.h"
#include "forms/stores/AppDirectories.h"
#include "platform/CException.h"
#include "platform/CFile.h"
#include "platform/Cp1252.h"
#include "platform/DosPath.h"

namespace {

const char kTool[] = "finovar-sd-ep-samples";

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
      std::fprintf(stderr, "%s: %s cannot be written\n", kTool, partial.c_str());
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
    std::fprintf(stderr, "%s: %s could not be written\n", kTool, target.c_str());
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(partial, target, ec);
  if (ec) {
    std::filesystem::remove(partial);
    std::fprintf(stderr, "%s: %s: %s\n", kTool, target.c_str(), ec.message().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s BRIDGE-FILE OUTPUT-FOLDER\n", kTool);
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
    std::fprintf(stderr, "%s: %s\n", kTool, Cp1252ToUtf8(error.GetString()).c_str());
    return 1;
  }
  CInternalBridgeInfo& c = *caseData;

  CI_SD_Record sd;
  FillCommon(sd, c);
  sd.m_nSplitBasis = SplitDollar::kFundValue;
  sd.m_bReverse = 0;
  bool ok = Write(folder, "Sample.csd", sd, c);

  // MI_SD's sample splits by the surrender value, so the two samples show two of the bases.
  MI_SD_Record msd;
  FillCommon(msd, c);
  msd.m_nSplitBasis = SplitDollar::kSurrenderValue;
  msd.m_bReverse = 0;
  ok = Write(folder, "Sample.msd", msd, c) && ok;

  // Ten premiums, then none.
  const int premiumYears = std::min<int>(10, c.m_nYears);
  c.m_nPremiumYears = static_cast<BYTE>(premiumYears);
  for (int y = premiumYears; y < c.m_nYears; ++y) c.SetScheduleValue(0, y, 0.0);
  EP_II_Record ep;
  FillCommon(ep, c);
  ep.m_bSpdaFunding = 0;
  ep.m_dFundingRate = c.m_dCaseRate > 0.0 ? c.m_dCaseRate : 0.06;
  // The lump sum that buys the annuity paying the premiums, as the form computes it.
  ep.m_nLumpSumMode = 1;
  ep.m_mLumpSum = FinancialHelpers::AnnuityAdjusted(c, c.GetScheduleValue(0, 0), ep.m_dFundingRate, ep.m_dTaxRate);
  ep.m_dInterestWeight = 0.5;
  ep.m_dDividendWeight = 0.2;
  ep.m_dCapitalGainsWeight = 0.1;
  ep.m_dDeferredGainsWeight = 0.2;
  ok = Write(folder, "Sample.eii", ep, c) && ok;
  g_pBridgeInfo = nullptr;
  return ok ? 0 : 1;
}
