// finovar-sample [DATA-DIRECTORY | BRIDGE-FILE]: loads the bridge file of an installation
// the way the program does at start-up and prints its case. Without an argument it reads the
// data directory of the build tree it belongs to (bin/../data). A file is read in the format
// its extension says (".TRN" the old text file, else the binary one), and its folder is the
// data directory. As in the installation, that directory is also the program directory,
// where the NCPI table lies.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/casedata/BridgeFileLoad.h"
#include "app/casedata/CInternalBridgeInfo.h"
#include "forms/stores/AppDirectories.h"
#include "forms/values/CMoney.h"
#include "platform/Cp1252.h"
#include "platform/DosPath.h"
#include "platform/DynamicLibrary.h"

namespace {

std::string Money(double amount) {
  char out[48];
  // The result becomes a std::string before the local buffer goes out of scope.
  return CMoney(amount).Format(TRUE, out, 0, FALSE, TRUE);
}

std::string Text(const char* cp1252) { return Cp1252ToUtf8(cp1252); }

// Turns a stored code into its name. The count must equal the length of the array passed; with 5
// names, codes 0 to 4 are looked up, while 5 or -1 gives "?", so an odd code in a case still
// prints.
const char* Pick(const char* const* names, int count, long index) {
  return index >= 0 && index < count ? names[index] : "?";
}

void Print(const CInternalBridgeInfo& c) {
  // In these tables the position is the code held in the case, so entries must not be reordered,
  // and a new one also needs the count in its Pick call raised.
  static const char* const kGender[] = {"female", "male"};
  static const char* const kClass[] = {"non-smoker", "smoker"};
  static const char* const kProduct[] = {"universal life", "T100", "T100 with side fund", "participating", "term"};
  static const char* const kDB[] = {"level", "increasing with fund value", "increasing with fund value plus more",
                                    "increasing with no fund value"};
  static const char* const kPolicy[] = {"single life", "joint first-to-die", "joint second-to-die",
                                        "multiple lives"};
  // The empty entries at 0 and 3 hold places so that 1, 2 and 4 meet their texts; those two codes
  // print as nothing rather than "?".
  static const char* const kPeriod[] = {"", "premiums for the whole projection", "limited payment", "",
                                        "single premium"};
  const long product = c.m_nProductType, db = c.m_nDBType, policy = c.m_nPolicyType, period = c.m_nPremiumPeriod;

  std::printf("Product        %s (%s, death benefit %s, %s)\n", Text(c.m_strProductName).c_str(),
              Pick(kProduct, 5, product), Pick(kDB, 4, db), c.m_bExempt ? "exempt" : "non-exempt");
  std::printf("Client         %s, %s, age %d, %s\n", Text(c.m_strClientName).c_str(), Pick(kGender, 2, c.m_nGender),
              c.m_nAge, Pick(kClass, 2, c.m_nClass));
  std::printf("Agent          %s\n", Text(c.m_strAgentName).c_str());
  // Rates are held as fractions: 0.2 prints as 20.0 %.
  std::printf("Face amount    %s    tax rate %.1f %%\n", Money(c.m_dFaceAmount).c_str(), c.m_dTaxRate * 100.0);
  std::printf("Policy         %s, %d insured(s)\n", Pick(kPolicy, 4, policy), c.m_nInsuredCount);
  std::printf("Years          %d, %d premium years: %s, %s premium\n", c.m_nYears, c.m_nPremiumYears,
              Pick(kPeriod, 5, period), c.m_nPremiumPattern == 1 ? "level" : "varying");
  // The count comes from the case, so the array size bounds the loop as well; the insured loop
  // below does the same.
  for (int k = 0; k < c.m_nBandCount && k < CBridgeCaseData::kBands; ++k)
    std::printf("Band %d         %.2f %%, from-year %d\n", k + 1, c.m_Bands[k].m_dRate * 100.0,
                c.m_Bands[k].m_nFromYear);
  for (int k = 0; k < c.m_nInsuredCount && k < CBridgeCaseData::kInsureds; ++k) {
    const BRIDGE_INSURED& in = c.m_Insureds[k];
    std::printf("Insured %d      %s, %s, age %d, %s, face %s\n", k + 1, Text(in.m_strName).c_str(),
                Pick(kGender, 2, in.m_nGender), in.m_nAge, Pick(kClass, 2, in.m_nClass), Money(in.m_dFace).c_str());
  }
  std::printf("Withdrawals    %s\n", c.HasWithdrawals() ? "planned" : "none");
  if (c.m_strWithdrawalLibPath.IsEmpty()) std::printf("Engine         the one beside the program\n");
  else std::printf("Engine         %s\n", Text(c.m_strWithdrawalLibPath).c_str());

  std::printf("\n%4s %4s %12s %12s %12s %14s %12s %12s %12s\n", "Year", "Age", "Premium", "Surrender", "Fund",
              "Death benefit", "Ins. cost", "ACB", "NCPI");
  // Schedule years count from 0 and the first row shows the age at issue: with m_nAge 40, y = 0
  // prints year 1, age 40. The seven schedule columns must stay in the order of the headings, and
  // column 3, the death benefit, is 14 wide to match its heading.
  for (int y = 0; y < c.m_nYears; ++y) {
    std::printf("%4d %4d", y + 1, c.m_nAge + y);
    for (int column = 0; column < 7; ++column)
      std::printf(column == 3 ? " %14s" : " %12s", Money(c.GetScheduleValue(column, y)).c_str());
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder = argc > 1 ? argv[1] : GetProgramDirectory() + "/../data";
  std::string file;
  std::error_code ec;
  // With the error code passed, a path that does not exist gives false instead of throwing and is
  // then taken as a directory. An empty file string means that no bridge file was named.
  if (std::filesystem::is_regular_file(folder, ec)) {
    // Made absolute first, because a bare file name has no parent folder to use as the data
    // directory.
    const std::filesystem::path given = std::filesystem::absolute(folder, ec);
    file = MapHostToDos(given.string());
    folder = given.parent_path().string();
  }
  // Only a path starting with "/" is converted; one already in DOS form, such as the folder of a
  // named file after its own mapping, or a relative one, is left as given.
  if (!folder.empty() && folder[0] == '/') folder = MapHostToDos(MapPathToHost(folder));
  // Both directories are set before the path is asked for and the case is loaded, since the load
  // looks for its files there.
  AppDirectories::SetData(folder.c_str());
  AppDirectories::SetProgram(folder.c_str());

  std::unique_ptr<CInternalBridgeInfo> caseData;
  CString error;
  const CString path = file.empty() ? GetBridgeFilePath() : CString(file.c_str());
  if (!LoadBridgeFileFrom(path, caseData, error)) {
    std::fprintf(stderr, "finovar-sample: %s\n", Cp1252ToUtf8(error.GetString()).c_str());
    return 1;
  }
  std::printf("Case of %s\n\n", path.GetString());
  Print(*caseData);
  // Cleared while caseData is still alive, so the global cannot be left pointing at a case that
  // has been freed.
  g_pBridgeInfo = nullptr;
  return 0;
}
