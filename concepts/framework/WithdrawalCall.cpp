/*
 * Finds the engine library that a case names, loads it if its folder passes the check, and runs
 * the engine on a pair of records. Load gets the path from WithdrawalLibraryPath and asks
 * IsTrustedLibraryPath before the loader sees it. The folder of the path and the permitted folders
 * are all brought to canonical host form first, so two spellings of one folder compare equal. Call
 * works only after a successful Load, and the case and arrays behind the records must stay alive
 * until it returns.
 */
#include "concepts/framework/WithdrawalCall.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "app/casedata/InsurerEdition.h"
#include "app/core/ProductKey.h"
#include "forms/stores/AppDirectories.h"
#include "forms/values/CFileSpec.h"
#include "platform/DosPath.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"

namespace {

// Both separators count, because DOS and host paths pass through the same checks.
bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The canonical form of a host folder; empty when it does not exist.
std::string CanonicalFolder(const std::string& hostFolder) {
  if (hostFolder.empty()) return {};
  std::error_code ec;
  std::filesystem::path canonical = std::filesystem::canonical(hostFolder, ec);
  // The error_code overloads report failure without throwing. A path that exists but is a file
  // also comes back empty.
  if (ec || !std::filesystem::is_directory(canonical, ec) || ec) return {};
  return canonical.string();
}

bool IsAbsolute(const std::string& path) {
  if (!path.empty() && path[0] == '/') return true;
  // The separator after the colon is required: "C:\lib" is absolute, while "C:lib" depends on the
  // drive's current directory. The cast keeps isalpha from receiving a negative char.
  return path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
         IsSeparator(path[2]);
}

// "." and ".." are refused wherever they stand: a trusted folder is named as itself.
bool HasDotComponent(const std::string& path) {
  std::size_t start = 0;
  // Components are compared whole: "a\..\b" yields "a" and then "..", which is refused, while
  // "a..b" is one component and passes. A trailing separator only adds an empty component, which
  // matches neither.
  while (start <= path.size()) {
    std::size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    const std::string component = path.substr(start, end - start);
    if (component == "." || component == "..") return true;
    start = end + 1;
  }
  return false;
}

void AddFolder(std::vector<std::string>& folders, const std::string& hostFolder) {
  std::string canonical = CanonicalFolder(hostFolder);
  // Folders that do not exist are dropped here, as are duplicates such as a program directory that
  // is also listed in the registry.
  if (!canonical.empty() && std::find(folders.begin(), folders.end(), canonical) == folders.end())
    folders.push_back(std::move(canonical));
}

void AddMachineHiveFolders(std::vector<std::string>& folders) {
  const std::string keyPath = std::string(kProductKeyPath) + "\\" + kTrustedLibraryKey;
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  DWORD values = 0, maxName = 0, maxData = 0;
  if (RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, &maxName, &maxData,
                       nullptr, nullptr) == ERROR_SUCCESS) {
    // The registry reports the longest name without its terminator, hence one more element.
    std::vector<char> name(maxName + 1);
    std::vector<BYTE> data(maxData + 1);
    for (DWORD i = 0; i < values; ++i) {
      DWORD nameLength = static_cast<DWORD>(name.size());
      // One byte of the buffer is held back so that a terminator can be written after the data,
      // since a registry string may be stored without one.
      DWORD dataLength = static_cast<DWORD>(data.size() - 1);
      DWORD type = REG_NONE;
      // A value that cannot be read, for example one that has grown since the sizes were queried,
      // is skipped and the remaining ones still count.
      if (RegEnumValueA(key, i, name.data(), &nameLength, nullptr, &type, data.data(), &dataLength) != ERROR_SUCCESS)
        continue;
      if (type != REG_SZ) continue;
      data[dataLength] = 0;
      std::string folder(reinterpret_cast<const char*>(data.data()));
      // A relative entry would depend on the current directory: it counts for nothing.
      if (!IsAbsolute(folder)) continue;
      AddFolder(folders, MapPathToHost(folder));
    }
  }
  RegCloseKey(key);
}

// The mode's arrays, the case and a first year the engine can index from.
bool RecordsUsable(const WithdrawalInput& in, const WithdrawalOutput& out) {
  // Modes below 2 need four arrays, modes from 2 up also need the two pool arrays, and mode 4
  // needs the share column as well.
  if (in.m_pCaseData == nullptr || in.m_nFirstYear < 1) return false;
  if (!out.m_pFundValue || !out.m_pDeathBenefit || !out.m_pGrossWithdrawal || !out.m_pNetWithdrawal) return false;
  if (in.m_nMode < 2) return true;
  if (!out.m_pPoolBalance || !out.m_pPoolDraw) return false;
  return in.m_nMode != 4 || out.m_pShareColumn != nullptr;
}

}  // namespace

CString WithdrawalLibraryPath(const char* caseLibPath) {
  if (caseLibPath != nullptr && *caseLibPath != '\0') return caseLibPath;
  CFileSpec spec = AppDirectories::ProgramSpec();
  spec.SetParts(0, nullptr, "Tapwell", "DLL", TRUE);
  return spec.GetFullPath();
}

// The list is built anew on each call, so a change in the registry takes effect at the next path
// check that needs it.
std::vector<std::string> TrustedLibraryFolders() {
  std::vector<std::string> folders;
  if (!AppDirectories::Program().IsEmpty()) AddFolder(folders, MapPathToHost(AppDirectories::Program().GetString()));
  AddFolder(folders, GetProgramDirectory());
  AddMachineHiveFolders(folders);
  return folders;
}

BOOL IsTrustedLibraryPath(const char* path) {
  const std::string text = path != nullptr ? path : "";
  if (text.empty() || HasDotComponent(text)) return FALSE;
  // A colon also rules out a bare name, so "C:x.dll" goes on to the absolute path test and fails
  // there.
  const bool bare = std::none_of(text.begin(), text.end(), [](char c) { return IsSeparator(c) || c == ':'; });
  // The loader looks for a bare name in the program directory and nowhere else.
  if (bare) return TRUE;
  if (!IsAbsolute(text)) return FALSE;
  const std::string host = ResolveLibraryPath(text);
  if (host.empty()) return FALSE;
  const std::string folder = CanonicalFolder(std::filesystem::path(host).parent_path().string());
  if (folder.empty()) return FALSE;
  const std::vector<std::string> trusted = TrustedLibraryFolders();
  return std::find(trusted.begin(), trusted.end(), folder) != trusted.end() ? TRUE : FALSE;
}

WithdrawalCallRecords MakeWithdrawalCallRecords(const CInternalBridgeInfo& caseData, const CConceptRecord& record,
                                                double amount, int firstYear, int lastYear, double indexRate,
                                                int mode, const WithdrawalArrays& arrays) {
  WithdrawalCallRecords records{
      WithdrawalInput(&caseData, static_cast<std::int16_t>(record.m_nLastAge), amount,
                      static_cast<std::int16_t>(firstYear), static_cast<std::int16_t>(lastYear), indexRate, mode),
      WithdrawalOutput(arrays.pFundValue, arrays.pDeathBenefit, arrays.pGrossWithdrawal, arrays.pNetWithdrawal,
                       arrays.pPoolBalance, arrays.pPoolDraw, arrays.pShareExcess, arrays.pShareColumn)};
  records.input.m_dTaxRate = record.m_dTaxRate;
  // For the other modes the edition flag stays as the record's constructor left it.
  if (mode == 2 || mode == 4) records.input.m_bYBEdition = GetInsurerEdition() == InsurerEdition::YB ? 1 : 0;
  return records;
}

BOOL CWithdrawalLibrary::Load(const CInternalBridgeInfo& caseData) {
  // Freeing first means that a failure further down leaves the object empty instead of still bound
  // to the previous library.
  Free();
  const CString path = WithdrawalLibraryPath(caseData.m_strWithdrawalLibPath);
  HMODULE module = nullptr;
  // A refused path never reaches the loader, so this initial code is the one the message shows.
  DWORD code = ERROR_ACCESS_DENIED;
  if (IsTrustedLibraryPath(path)) {
    module = LoadLibraryA(path);
    code = GetLastError();  // before any box can change it
  }
  if (module == nullptr) {
    AfxMessageBox(("Could not find Withdrawal Calculation DLL " + path).GetString());
    CString caption;
    caption.Format("GetLastError Code: %lu", static_cast<unsigned long>(code));
    AfxMessageBox(FormatSystemMessage(code).c_str(), MB_OK | MB_ICONINFORMATION, caption);
    return FALSE;
  }
  // The function is looked up by ordinal, not by name, so a replacement library must export it as
  // number 1.
  FARPROC proc = GetProcAddress(module, MAKEINTRESOURCE(1));
  if (proc == nullptr) {
    code = GetLastError();
    AfxMessageBox(FormatSystemMessage(code).c_str(), MB_OK | MB_ICONINFORMATION, "GetLastError");
    AfxMessageBox("Could not find Withdrawal Calculation function in DLL");
    FreeLibrary(module);
    return FALSE;
  }
  // The members are set only once both load and bind have succeeded, so every failure path above
  // leaves IsLoaded false.
  m_hLibrary = module;
  m_pfnCalculate = reinterpret_cast<WithdrawalCalculatorProc>(proc);
  return TRUE;
}

BOOL CWithdrawalLibrary::Call(WithdrawalInput& input, WithdrawalOutput& output, WithdrawalDepletion& depletion) {
  if (m_pfnCalculate == nullptr || !RecordsUsable(input, output)) return FALSE;
  m_pfnCalculate(&input, &output);  // the engine always answers 1
  depletion.m_nDepletionYear = output.m_nDepletionYear;
  depletion.m_nPoolDepletionYear = output.m_nPoolDepletionYear;
  return TRUE;
}

void CWithdrawalLibrary::Free() {
  // Both members are cleared, so a second Free, such as the destructor's after an explicit one,
  // does nothing.
  m_pfnCalculate = nullptr;
  if (m_hLibrary != nullptr) FreeLibrary(m_hLibrary);
  m_hLibrary = nullptr;
}

BOOL CallWithdrawalEngine(const CInternalBridgeInfo& caseData, WithdrawalInput& input, WithdrawalOutput& output,
                          WithdrawalDepletion& depletion) {
  CWithdrawalLibrary library;
  if (!library.Load(caseData)) return FALSE;
  const BOOL called = library.Call(input, output, depletion);
  library.Free();
  return called;
}
