// finovar-capital-samples BRIDGE-FILE OUTPUT-FOLDER: writes the sample documents of the two
// corporate concepts with a tax table (Sample.cia, Sample.clc) on the installation's sample
// case, as the program saves a new document of each: the common fields from the case, the
// concept's own inputs and its table set here. CI_IA's annuity values are calculated from
// the commutation factors beside the bridge file. The chooser's Sample button opens them
// from the data directory.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/casedata/BridgeFileLoad.h"
#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/ConceptFile.h"
#include "concepts/capital/CorporateTaxRecords.h"
#include "forms/stores/AppDirectories.h"
#include "platform/CException.h"
#include "platform/CFile.h"
#include "platform/Cp1252.h"
#include "platform/DosPath.h"
#include "platform/MessageBox.h"

namespace {

void FillCommon(CConceptRecord& r, const CInternalBridgeInfo& c, int years) {
  r.m_strProductName = c.m_strProductName.GetString();
  r.m_strClientName = c.m_strClientName.GetString();
  r.m_strAgentName = c.m_strAgentName.GetString();
  r.m_nGender = c.m_nGender;
  r.m_nAge = c.m_nAge;
  r.m_nClass = c.m_nClass;
  r.m_mAmount = c.m_dFaceAmount;
  r.m_dTaxRate = c.m_dTaxRate;
  r.m_nLastAge = static_cast<WORD>(std::min(100, c.m_nAge + years));
}

const char kRemarks[] = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 \\par}";

// Written beside the target and renamed over it, so a failed run leaves no half file.
bool Write(const std::string& folder, const char* name, CConceptRecord& record, const CInternalBridgeInfo& c) {
  const std::string target = folder + "/" + name;
  const std::string partial = target + ".part";
  try {
    CFile file;
    if (!file.Open(MapHostToDos(partial).c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) {
      std::fprintf(stderr, "finovar-capital-samples: %s cannot be written\n", partial.c_str());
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
    std::fprintf(stderr, "finovar-capital-samples: %s could not be written\n", target.c_str());
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(partial, target, ec);
  if (ec) {
    std::filesystem::remove(partial);
    std::fprintf(stderr, "finovar-capital-samples: %s: %s\n", target.c_str(), ec.message().c_str());
    return false;
  }
  return true;
}

// A missing factor file is a broken build: say so and stop rather than write a sample
// without its annuity values.
class RefuseBoxes : public IMessageBoxes {
 public:
  int Show(const std::string& text, const std::string&, UINT type) override {
    std::fprintf(stderr, "finovar-capital-samples: %s\n", text.c_str());
    shown = true;
    return DefaultReply(type);
  }
  void Beep(UINT) override {}
  bool shown = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: finovar-capital-samples BRIDGE-FILE OUTPUT-FOLDER\n");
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
    std::fprintf(stderr, "finovar-capital-samples: %s\n", Cp1252ToUtf8(error.GetString()).c_str());
    return 1;
  }
  CInternalBridgeInfo& c = *caseData;
  RefuseBoxes boxes;
  ScopedMessageBoxes sink(&boxes);

  // CI_IA: twenty years of a life annuity of 12,000 a year valued at 5 %; the taxable part
  // of each year is the interest on the annuity's value.
  const int iaYears = std::min({20, static_cast<int>(c.m_nYears), 100 - c.m_nAge});
  CI_IA_Record ia;
  if (boxes.shown) return 1;
  FillCommon(ia, c, iaYears);
  ia.m_dAnnuityRate = 0.08;
  ia.m_mYearlyPayment = 12000.0;
  ia.m_dCorporateTaxRate = 0.2;
  ia.m_dCapitalRate = 0.02;
  ia.m_bCalculateTable = 1;
  ia.m_dValuationRate = 0.05;
  ia.m_mInsurancePremium = c.GetScheduleValue(0, 0);
  ia.m_dInterestWeight = 0.5;
  ia.m_dDividendWeight = 0.3;
  ia.m_dCapitalGainsWeight = 0.2;
  for (int i = 0; i < iaYears; ++i) ia.m_table.Put(i, 0.0);
  if (!ia.m_table.Recalculate()) return 1;
  for (int i = 0; i < iaYears; ++i) ia.m_table.Put(i, ia.m_table.GetRow(i).second * 0.05, ia.m_table.GetRow(i).second);
  bool ok = Write(folder, "Sample.cia", ia, c);

  // CI_LC: ten years of a taxable amount falling by 1,500 a year from 20,000.
  CI_LC_Record lc;
  FillCommon(lc, c, c.m_nYears);
  lc.m_mYearlyAmount = 5000.0;
  lc.m_dInterestRate = 0.05;
  lc.m_dCorporateTaxRate = 0.2;
  for (int i = 0; i < 10; ++i) lc.m_table.Put(i, 20000.0 - 1500.0 * i);
  ok = Write(folder, "Sample.clc", lc, c) && ok;
  g_pBridgeInfo = nullptr;
  return ok ? 0 : 1;
}
