// The call of the withdrawal engine that every withdrawal concept's Calculate makes: the
// library the case names is loaded, WithdrawalCalculator is bound as ordinal 1, called on
// the concept's two records, the depletion years are copied out, and the library is freed.
// Nothing of the library outlives a calculation; RP_TS, which calls the engine many times
// in one goal seek, keeps one CWithdrawalLibrary loaded across those calls.
//
// Where the library may come from. An empty path in the case means TAPWELL.DLL in the
// program directory. A bare file name is looked for in the program directory only. A path
// with a folder must be absolute, without "." or ".." components, and its folder must be
// the program directory or one that the machine hive lists as trusted: every string value
// of HKEY_LOCAL_MACHINE\<product key>\TrustedLibraryDirectories (kTrustedLibraryKey) names
// one such folder, as a DOS or host path. Anything else is refused like a library that
// cannot be loaded, with "Access is denied." as the system's text: a case or concept file
// never makes the program run code from where it points.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/casedata/CInternalBridgeInfo.h"
#include "forms/records/CConceptRecord.h"
#include "platform/CString.h"
#include "platform/DynamicLibrary.h"
#include "withdrawal/WithdrawalRecords.h"

// Under the machine product key.
inline constexpr const char* kTrustedLibraryKey = "TrustedLibraryDirectories";

// The path handed to the loader for the case's library path.
CString WithdrawalLibraryPath(const char* caseLibPath);
// The folders a library may be loaded from, as canonical host folders: the program
// directory, the folder of the running program and the machine hive's trusted folders.
std::vector<std::string> TrustedLibraryFolders();
// TRUE when the loader may open path (as WithdrawalLibraryPath gives it).
BOOL IsTrustedLibraryPath(const char* path);

// The depletion years the ledger and chart operations read after a calculation.
struct WithdrawalDepletion {
  std::int32_t m_nDepletionYear = kWithdrawalNever;
  std::int32_t m_nPoolDepletionYear = kWithdrawalNever;
};

// The arrays A to H of the output record (null where the mode needs none).
struct WithdrawalArrays {
  double* pFundValue = nullptr;        // A
  double* pDeathBenefit = nullptr;     // B
  double* pGrossWithdrawal = nullptr;  // C
  double* pNetWithdrawal = nullptr;    // D
  double* pPoolBalance = nullptr;      // E
  double* pPoolDraw = nullptr;         // F
  double* pShareExcess = nullptr;      // G
  double* pShareColumn = nullptr;      // H
};

struct WithdrawalCallRecords {
  WithdrawalInput input;
  WithdrawalOutput output;
};

// The two records as every caller builds them: the case, the record's last age as to-age,
// the concept's amount, years, index rate and mode, then the record's tax rate; modes 2 and
// 4 also say whether the installation is the YB edition.
WithdrawalCallRecords MakeWithdrawalCallRecords(const CInternalBridgeInfo& caseData, const CConceptRecord& record,
                                                double amount, int firstYear, int lastYear, double indexRate,
                                                int mode, const WithdrawalArrays& arrays);

// The loaded engine: load and bind once, call as often as needed, free once (or when it
// goes). A failed load or bind shows its messages and leaves nothing loaded.
class CWithdrawalLibrary {
 public:
  CWithdrawalLibrary() = default;
  ~CWithdrawalLibrary() { Free(); }
  CWithdrawalLibrary(const CWithdrawalLibrary&) = delete;
  CWithdrawalLibrary& operator=(const CWithdrawalLibrary&) = delete;

  // Loads the library that the case names (freeing one loaded before) and binds ordinal 1.
  // FALSE after the failure messages:
  //   not loaded (or refused): "Could not find Withdrawal Calculation DLL <path>" (the
  //     application's box), then the system's text of the error with the information
  //     icon and the caption "GetLastError Code: <code>";
  //   no ordinal 1: the system's text with the information icon and the caption
  //     "GetLastError", then "Could not find Withdrawal Calculation function in DLL";
  //     the library is freed.
  BOOL Load(const CInternalBridgeInfo& caseData);
  BOOL IsLoaded() const { return m_pfnCalculate != nullptr ? TRUE : FALSE; }
  // Runs the engine on the records and copies the depletion years out. FALSE, with the
  // engine not called and depletion untouched, when nothing is loaded or the records lack
  // what the mode needs (the case, a first year of at least 1, the mode's arrays).
  BOOL Call(WithdrawalInput& input, WithdrawalOutput& output, WithdrawalDepletion& depletion);
  void Free();

 private:
  HMODULE m_hLibrary = nullptr;
  WithdrawalCalculatorProc m_pfnCalculate = nullptr;
};

// One calculation's load, bind, call and free. TRUE when the engine ran; FALSE after the
// messages of a failed load or bind, with the result arrays as they were.
BOOL CallWithdrawalEngine(const CInternalBridgeInfo& caseData, WithdrawalInput& input, WithdrawalOutput& output,
                          WithdrawalDepletion& depletion);
