// finovar-capital-samples BRIDGE-FILE OUTPUT-FOLDER: writes the sample documents of the
// annuity and investment-mix concepts (Sample.gca, Sample.eia, Sample.gia, Sample.gci,
// Sample.eis) on the installation's sample case, as the program saves a new document of
// each: the common fields from the case and the concept's own inputs set here. The
// chooser's Sample button opens them from the data directory.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/casedata/BridgeFileLoad.h"
#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/ConceptFile.h"
#include "concepts/capital/AnnuityRecords.h"
#include "concepts/capital/InvestmentMixRecords.h"
#include "forms/stores/AppDirectories.h"
#include "platform/CException.h"
#include "platform/CFile.h"
#include "platform/Cp1252.h"
#include "platform/DosPath.h"

namespace {

// Copies what the five records share, so each sample sets only its own inputs afterwards.
void FillCommon(CConceptRecord& r, const CInternalBridgeInfo& c) {
  r.m_strProductName = c.m_strProductName.GetString();
  r.m_strClientName = c.m_strClientName.GetString();
  r.m_strAgentName = c.m_strAgentName.GetString();
  r.m_nGender = c.m_nGender;
  r.m_nAge = c.m_nAge;
  r.m_nClass = c.m_nClass;
  r.m_mAmount = c.m_dFaceAmount;
  r.m_dTaxRate = c.m_dTaxRate;
  // The last age is capped at 100: age 45 with 30 years gives 75, and with 60 years gives 100, not
  // 105.
  r.m_nLastAge = static_cast<WORD>(std::min(100, c.m_nAge + c.m_nYears));
}

// A valid RTF document with one empty paragraph in Arial; RTF counts sizes in half-points, so fs20
// is 10 points.
const char kRemarks[] = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 \\par}";

// Written beside the target and renamed over it, so a failed run leaves no half file.
bool Write(const std::string& folder, const char* name, CConceptRecord& record, const CInternalBridgeInfo& c) {
  // Both names are host paths for std::filesystem; only the CFile call needs the DOS form. Keeping
  // the partial file in the same folder keeps the rename within one file system.
  const std::string target = folder + "/" + name;
  const std::string partial = target + ".part";
  try {
    CFile file;
    if (!file.Open(MapHostToDos(partial).c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) {
      std::fprintf(stderr, "finovar-capital-samples: %s cannot be written\n", partial.c_str());
      return false;
    }
    {
      // The archive must be closed before the file, because closing it flushes the last buffered
      // bytes.
      CArchive ar(&file, CArchive::store);
      WriteConceptFile(ar, record, c, kRemarks);
      ar.Close();
    }
    file.Close();
  } catch (CException&) {
    // The CFile belongs to the try block, so it is already destroyed when the partial file is
    // removed.
    std::filesystem::remove(partial);
    std::fprintf(stderr, "finovar-capital-samples: %s could not be written\n", target.c_str());
    return false;
  }
  std::error_code ec;
  // Replaces a sample left by an earlier run; on failure that older sample stays and the partial
  // file is removed.
  std::filesystem::rename(partial, target, ec);
  if (ec) {
    std::filesystem::remove(partial);
    std::fprintf(stderr, "finovar-capital-samples: %s: %s\n", target.c_str(), ec.message().c_str());
    return false;
  }
  return true;
}

// All cells are given as text, numbers included. If the table accepts no further row, the
// beneficiary is left out without an error.
void AddBeneficiary(CG_IA_BeneficiaryTableRecord& table, const char* name, const char* amount, const char* payment,
                    const char* charity) {
  if (!table.AddRow()) return;
  // The new row is the last one, so its index is the count after AddRow less one.
  const int row = table.GetRowCount() - 1;
  table.SetCellText(row, CG_IA_BeneficiaryTableRecord::kName, name, nullptr);
  table.SetCellText(row, CG_IA_BeneficiaryTableRecord::kAmount, amount, nullptr);
  table.SetCellText(row, CG_IA_BeneficiaryTableRecord::kPayment, payment, nullptr);
  table.SetCellText(row, CG_IA_BeneficiaryTableRecord::kCharity, charity, nullptr);
}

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
  // Both directories are set to the bridge file's own folder before the case is loaded, so code
  // that asks for either one during the load gets that folder.
  AppDirectories::SetData(data.c_str());
  AppDirectories::SetProgram(data.c_str());
  std::unique_ptr<CInternalBridgeInfo> caseData;
  CString error;
  if (!LoadBridgeFileFrom(MapHostToDos(bridge.string()).c_str(), caseData, error)) {
    std::fprintf(stderr, "finovar-capital-samples: %s\n", Cp1252ToUtf8(error.GetString()).c_str());
    return 1;
  }
  const CInternalBridgeInfo& c = *caseData;
  bool ok = true;

  CG_CA_Record ca;
  FillCommon(ca, c);
  ca.m_mCapital = 100000.0;
  ca.m_mAnnuityPayment = 7200.0;
  ca.m_mTaxablePart = 1800.0;
  ca.m_dComparisonRate = 0.05;
  ca.m_strDescription = "the Foundation";
  // Write stands before "&& ok" so that it runs even after an earlier sample failed. One failure
  // still makes the exit code 1, but the remaining samples are written.
  ok = Write(folder, "Sample.gca", ca, c) && ok;

  EP_IA_Record ia;
  FillCommon(ia, c);
  ia.m_mCapital = 250000.0;
  ia.m_mAnnuityPayment = 21000.0;
  ia.m_mTaxablePart = 4500.0;
  // Column 0 at year index 0 is the case's first-year premium, so this input follows the bridge
  // file while the others are fixed.
  ia.m_mInsurancePremium = c.GetScheduleValue(0, 0);
  ia.m_dComparisonRate = 0.05;
  ok = Write(folder, "Sample.eia", ia, c) && ok;

  CG_IA_Record gia;
  FillCommon(gia, c);
  // Here the payment is per month: 1100 comes to 13200 a year. The three beneficiary payments
  // below, 150 + 75 + 100, use 325 of it.
  gia.m_bMonthly = 1;
  gia.m_mCapital = 150000.0;
  gia.m_mAnnuityPayment = 1100.0;
  gia.m_mTaxablePart = 250.0;
  gia.m_dComparisonRate = 0.05;
  AddBeneficiary(gia.m_table, "Children's Hospital", "50000", "150", "1");
  AddBeneficiary(gia.m_table, "University Fund", "25000", "75", "1");
  AddBeneficiary(gia.m_table, "Grandson", "0", "100", "0");
  ok = Write(folder, "Sample.gia", gia, c) && ok;

  CG_CI_Record ci;
  FillCommon(ci, c);
  ci.m_dRateAdjustment = 0.01;
  // The four weights are shares of one mix and add up to 1: 0.4 + 0.2 + 0.2 + 0.2. The next sample
  // keeps to this with 0.5 + 0.25 + 0 + 0.25.
  ci.m_dInterestWeight = 0.4;
  ci.m_dDividendWeight = 0.2;
  ci.m_dCapitalGainsWeight = 0.2;
  ci.m_dDeferredGainsWeight = 0.2;
  ok = Write(folder, "Sample.gci", ci, c) && ok;

  EP_IS_Record is;
  FillCommon(is, c);
  is.m_dRateAdjustment = 0.0;
  is.m_dInterestWeight = 0.5;
  is.m_dDividendWeight = 0.25;
  is.m_dCapitalGainsWeight = 0.0;
  is.m_dDeferredGainsWeight = 0.25;
  ok = Write(folder, "Sample.eis", is, c) && ok;
  // Cleared while caseData still exists; a pointer to the case left in this global would dangle
  // once main returns.
  g_pBridgeInfo = nullptr;
  return ok ? 0 : 1;
}
