// finovar-corporate-samples BRIDGE-FILE OUTPUT-FOLDER: writes the sample documents of the
// corporate concepts (Sample.ccd, Sample.cnc, Sample.cbo, Sample.ccr, Sample.ces, Sample.ckp)
// on the installation's sample case, as the program saves a new document of each: the
// common fields from the case and the concept's own inputs set here. The chooser's Sample
// button opens them from the data directory.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/casedata/BridgeFileLoad.h"
#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/ConceptFile.h"
#include "concepts/capital/CapitalRecords.h"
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
      std::fprintf(stderr, "finovar-corporate-samples: %s cannot be written\n", partial.c_str());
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
    std::fprintf(stderr, "finovar-corporate-samples: %s could not be written\n", target.c_str());
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(partial, target, ec);
  if (ec) {
    std::filesystem::remove(partial);
    std::fprintf(stderr, "finovar-corporate-samples: %s: %s\n", target.c_str(), ec.message().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: finovar-corporate-samples BRIDGE-FILE OUTPUT-FOLDER\n");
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
    std::fprintf(stderr, "finovar-corporate-samples: %s\n", Cp1252ToUtf8(error.GetString()).c_str());
    return 1;
  }
  CInternalBridgeInfo& c = *caseData;
  bool ok = true;

  CI_CD_Record cd;
  FillCommon(cd, c);
  ok = Write(folder, "Sample.ccd", cd, c) && ok;
  CI_NC_Record nc;
  FillCommon(nc, c);
  ok = Write(folder, "Sample.cnc", nc, c) && ok;

  // The four corporate investment concepts: a small business corporation at 20 % with a
  // mixed portfolio; CI_ES shows SPDA funding with the lump sum that pays the premiums.
  struct Cab { const char* file; BYTE spda; };
  for (const Cab& k : {Cab{"Sample.cbo", 0}, Cab{"Sample.ccr", 0}, Cab{"Sample.ces", 1}, Cab{"Sample.ckp", 0}}) {
    CI_CAB_Record r;
    FillCommon(r, c);
    r.m_dCorporateTaxRate = 0.2;
    r.m_dInterestWeight = 0.4;
    r.m_dDividendWeight = 0.2;
    r.m_dCapitalGainsWeight = 0.2;
    r.m_dDeferredGainsWeight = 0.2;
    r.m_bSpdaFunding = k.spda;
    r.m_nLumpSumMode = CI_CAB_Record::kLumpSumCalculated;
    r.m_dSpdaRate = 0.05;
    double sum = 0.0, v = 1.0;
    for (int i = 0; i < c.m_nPremiumYears; ++i, v /= 1.0 + (1.0 - r.m_dCorporateTaxRate) * r.m_dSpdaRate) sum += v;
    r.m_mLumpSum = c.GetScheduleValue(0, 0) * sum;
    ok = Write(folder, k.file, r, c) && ok;
  }
  g_pBridgeInfo = nullptr;
  return ok ? 0 : 1;
}
