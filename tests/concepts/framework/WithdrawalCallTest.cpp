// The withdrawal engine as the concepts call it: through the real library in the build's
// program folder, and every way the call can fail, with the boxes it shows in order.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/casedata/InsurerEdition.h"
#include "app/core/ProductKey.h"
#include "concepts/framework/WithdrawalCall.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "tests/app/casedata/CaseDataFixture.h"
#include "tests/platform/ProcessMaps.h"
#include "tests/withdrawal/EngineFixture.h"
#include "tests/withdrawal/WorkedExample.h"

namespace {

using Box = MessageBoxRecorder::Box;

// The engine's worked example on the program's own case data: two deposits of 10000, then
// 2000 net a year in years 3 to 5 at 6 %, tax rate 0.40.
class WithdrawalCallTest : public testing::Test {
 protected:
  // The registry scope is given the path of m_hives, so m_hives has to stay declared ahead of
  // m_registry.
  WithdrawalCallTest() : m_registry(m_hives.Path()) {
    m_case.m_nYears = 5;
    m_case.m_nBandCount = 1;
    m_case.m_Bands[0] = {0.06, 0};
    const double premium[] = {10000, 10000, 0, 0, 0};
    const double fund[] = {10500, 21500, 22000, 22500, 23000};
    for (int y = 0; y < 5; ++y) {
      m_case.SetScheduleValue(0, y, premium[y]);
      m_case.SetScheduleValue(2, y, fund[y]);
      m_case.SetScheduleValue(3, y, 100000);
      m_case.SetScheduleValue(4, y, 600);
      // The first year gets 9000 and the four after it 18000. Column 1 is not written by this
      // loop.
      m_case.SetScheduleValue(5, y, y == 0 ? 9000 : 18000);
    }
    m_case.m_strWithdrawalLibPath = "";
    m_record.m_dTaxRate = 0.40;
    m_record.m_nLastAge = 85;
    // The case opened its NCPI table; from here the program directory is the build's.
    AppDirectories::SetProgram(MapHostToDos(GetProgramDirectory()).c_str());
  }

  // Builds the call the worked example needs: 2000 a year in years 3 to 5, index rate 0, mode 0.
  // The output record points into m_arrays, so a test that wants fresh arrays resets them before
  // it calls this, not between this and the engine call.
  WithdrawalCallRecords Records() {
    return MakeWithdrawalCallRecords(m_case, m_record, 2000, 3, 5, 0.0, 0,
                                     {m_arrays.A.data(), m_arrays.B.data(), m_arrays.C.data(), m_arrays.D.data()});
  }

  // Lists a folder as trusted in the machine hive.
  void Trust(const std::string& dosFolder) {
    HKEY key = nullptr;
    const std::string path = std::string(kProductKeyPath) + "\\" + kTrustedLibraryKey;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // For a REG_SZ value the byte count includes the closing NUL, hence size() + 1.
    ASSERT_EQ(RegSetValueExA(key, "Insurer", 0, REG_SZ, reinterpret_cast<const BYTE*>(dosFolder.c_str()),
                             static_cast<DWORD>(dosFolder.size() + 1)),
              ERROR_SUCCESS);
    RegCloseKey(key);
  }

  TempDir m_hives;
  ScopedRegistryDirectory m_registry;
  NcpiProgramDirectory m_program;
  CInternalBridgeInfo m_case;
  CConceptRecord m_record;
  EngineArrays m_arrays;
  MessageBoxRecorder m_boxes;
};

TEST_F(WithdrawalCallTest, TwoCalculationsInARowRunTheEngineAndLeaveNoHandle) {
  // The later checks that the library is gone mean something only if nothing had it mapped at the
  // start.
  ASSERT_FALSE(IsMappedInProcess("libTapwell.so"));
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    // Fresh arrays in each round, so that the results of round 0 cannot pass for those of round 1.
    m_arrays = EngineArrays();
    WithdrawalCallRecords call = Records();
    // Starts at 1 and 2, so the 999 expected below must have been written by the call.
    WithdrawalDepletion depletion{1, 2};
    EXPECT_TRUE(CallWithdrawalEngine(m_case, call.input, call.output, depletion));
    ExpectWorkedExampleYears(m_arrays);
    EXPECT_EQ(depletion.m_nDepletionYear, 999);
    // The unary plus turns the record's field into a plain value, so the macro binds its reference
    // to a temporary and not to the field itself.
    EXPECT_EQ(depletion.m_nPoolDepletionYear, +call.output.m_nPoolDepletionYear);  // copied as modes 0 and 1 leave it
    EXPECT_TRUE(m_boxes.boxes.empty());
    EXPECT_FALSE(IsMappedInProcess("libTapwell.so"));
  }
}

TEST_F(WithdrawalCallTest, EveryFailureShowsItsBoxesInOrderAndCallsNothing) {
  // A copy of the real engine outside every trusted folder: it would load if asked to.
  TempDir elsewhere;
  std::filesystem::copy_file(GetProgramDirectory() + "/libTapwell.so", elsewhere.File("libTapwell.so"));
  const std::string program = MapHostToDos(GetProgramDirectory());
  // Leaves the program folder and enters it again by name: for D:\bin this is D:\bin\..\bin, the
  // same folder spelled with a step up.
  const std::string up = program + "\\..\\" + std::filesystem::path(GetProgramDirectory()).filename().string();

  // A library that does not load shows two boxes: first the path exactly as the case gives it,
  // then the system's text with the code in the caption, such as "GetLastError Code: 126".
  auto loadFailure = [](const std::string& path, DWORD code, const char* text) {
    return std::vector<Box>{{"Could not find Withdrawal Calculation DLL " + path, "FINOVAR", MB_OK},
                            {text, "GetLastError Code: " + std::to_string(code), MB_OK | MB_ICONINFORMATION}};
  };
  // When the library loads but lacks the function the order is reversed: the system's text comes
  // first and the program's own box second.
  const std::vector<Box> noOrdinal = {
      {"The specified procedure could not be found.", "GetLastError", MB_OK | MB_ICONINFORMATION},
      {"Could not find Withdrawal Calculation function in DLL", "FINOVAR", MB_OK}};
  const char* kDenied = "Access is denied.";

  // The field mapped names the host library that must not be left in the process after the call;
  // it is nullptr where the path names no existing file and there is nothing to look for.
  struct Case { std::string path; std::vector<Box> boxes; const char* mapped; };
  const Case cases[] = {
      {"NoSuchEngine", loadFailure("NoSuchEngine", 126, "The specified module could not be found."), nullptr},
      {program + "\\NOSUCH.DLL", loadFailure(program + "\\NOSUCH.DLL", 126, "The specified module could not be found."),
       nullptr},
      {"NoOrdinalSample", noOrdinal, "libNoOrdinalSample.so"},  // loaded, no ordinal 1, freed
      {elsewhere.File("libTapwell.so"), loadFailure(elsewhere.File("libTapwell.so"), 5, kDenied), "libTapwell.so"},
      {MapHostToDos(elsewhere.Path()) + "\\TAPWELL.DLL",
       loadFailure(MapHostToDos(elsewhere.Path()) + "\\TAPWELL.DLL", 5, kDenied), "libTapwell.so"},
      {up + "\\TAPWELL.DLL", loadFailure(up + "\\TAPWELL.DLL", 5, kDenied), "libTapwell.so"},  // ".." even back in
      {"bin\\TAPWELL.DLL", loadFailure("bin\\TAPWELL.DLL", 5, kDenied), "libTapwell.so"},      // relative with a folder
      {".\\TAPWELL.DLL", loadFailure(".\\TAPWELL.DLL", 5, kDenied), "libTapwell.so"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The recorder keeps adding boxes, so each case starts from an empty list and compares only
    // its own.
    m_boxes.boxes.clear();
    m_arrays = EngineArrays();
    m_case.m_strWithdrawalLibPath = c.path.c_str();
    WithdrawalCallRecords call = Records();
    // Values no engine result here would give: after the failed call they must still read 123 and
    // 456, which shows that a failure leaves the caller's depletion untouched.
    WithdrawalDepletion depletion{123, 456};
    EXPECT_FALSE(CallWithdrawalEngine(m_case, call.input, call.output, depletion));
    // Fatal on purpose: the loop below indexes both lists up to the expected size.
    ASSERT_EQ(m_boxes.boxes.size(), c.boxes.size());
    for (std::size_t i = 0; i < c.boxes.size(); ++i) {
      EXPECT_EQ(m_boxes.boxes[i].text, c.boxes[i].text) << "box " << i;
      EXPECT_EQ(m_boxes.boxes[i].caption, c.boxes[i].caption) << "box " << i;
      EXPECT_EQ(m_boxes.boxes[i].type, c.boxes[i].type) << "box " << i;
    }
    EXPECT_TRUE(YearsAre(m_arrays.A, {}));  // the engine never ran
    EXPECT_EQ(depletion.m_nDepletionYear, 123);
    EXPECT_EQ(depletion.m_nPoolDepletionYear, 456);
    if (c.mapped != nullptr) {
      EXPECT_FALSE(IsMappedInProcess(c.mapped));
    }
  }
  EXPECT_FALSE(IsMappedInProcess("libOrdinalSample.so"));  // NoOrdinalSample's dependency went too
}

TEST_F(WithdrawalCallTest, AFolderTheMachineHiveTrustsServesTheCase) {
  TempDir insurer;
  std::filesystem::copy_file(GetProgramDirectory() + "/libTapwell.so", insurer.File("libTapwell.so"));
  // The same path is used for both calls below, so the registry entry alone decides between
  // refusal and success.
  m_case.m_strWithdrawalLibPath = (MapHostToDos(insurer.Path()) + "\\TAPWELL.DLL").c_str();
  WithdrawalDepletion depletion;

  WithdrawalCallRecords refused = Records();
  EXPECT_FALSE(CallWithdrawalEngine(m_case, refused.input, refused.output, depletion));
  ASSERT_EQ(m_boxes.boxes.size(), 2u);
  // Box 0 names the path; box 1 carries the system's reason.
  EXPECT_EQ(m_boxes.boxes[1].text, "Access is denied.");

  // The entry is added after a refusal in the same process, so the list of trusted folders must be
  // read again for the next load and not kept from the first.
  Trust(MapHostToDos(insurer.Path()));
  m_boxes.boxes.clear();
  WithdrawalCallRecords call = Records();
  EXPECT_TRUE(CallWithdrawalEngine(m_case, call.input, call.output, depletion));
  EXPECT_TRUE(m_boxes.boxes.empty());
  ExpectWorkedExampleYears(m_arrays);
  EXPECT_FALSE(IsMappedInProcess("libTapwell.so"));
}

TEST_F(WithdrawalCallTest, OneLoadServesManyCallsUntilItIsFreed) {
  CWithdrawalLibrary library;
  // Load is separate from Call here, where CallWithdrawalEngine loads, calls and frees in one go;
  // the library stays mapped until Free below.
  ASSERT_TRUE(library.Load(m_case));
  EXPECT_TRUE(IsMappedInProcess("libTapwell.so"));
  WithdrawalDepletion depletion;
  // Gross amounts as a goal seek tries them (mode 1): the death benefit lasts at 2000 a
  // year, and a trial of the whole fund empties it in the first withdrawal year.
  const struct { double amount; std::int32_t depletionYear; } trials[] = {{2000, 999}, {30000, 3}, {2000, 999}};
  // 30000 is more than the 22000 in the fund in year 3, so the depletion year becomes 3. Going
  // back to 2000 must give 999 again, which shows that one call leaves nothing behind for the next
  // under the same load.
  for (const auto& trial : trials) {
    m_arrays = EngineArrays();
    WithdrawalCallRecords call = MakeWithdrawalCallRecords(
        m_case, m_record, trial.amount, 3, 5, 0.0, 1,
        {m_arrays.A.data(), m_arrays.B.data(), m_arrays.C.data(), m_arrays.D.data()});
    EXPECT_TRUE(library.Call(call.input, call.output, depletion));
    EXPECT_EQ(depletion.m_nDepletionYear, trial.depletionYear) << trial.amount;
  }
  // A record without the mode's arrays is never handed to the engine.
  WithdrawalCallRecords incomplete = Records();
  // Records asks for mode 0, and taking this one pointer away is enough for Call to refuse. The 77
  // set next must survive the refusal.
  incomplete.output.m_pNetWithdrawal = nullptr;
  depletion.m_nDepletionYear = 77;
  EXPECT_FALSE(library.Call(incomplete.input, incomplete.output, depletion));
  EXPECT_EQ(depletion.m_nDepletionYear, 77);

  library.Free();
  EXPECT_FALSE(library.IsLoaded());
  EXPECT_FALSE(IsMappedInProcess("libTapwell.so"));
  EXPECT_FALSE(library.Call(incomplete.input, incomplete.output, depletion));
  // Call reports its refusals through the return value alone; neither of the two above shows a
  // box.
  EXPECT_TRUE(m_boxes.boxes.empty());
}

TEST_F(WithdrawalCallTest, TheRecordsCarryTheConceptsTaxRateAndTheEditionForThePoolModes) {
  m_record.m_dTaxRate = 0.33;
  m_record.m_nLastAge = 91;
  struct Case { int mode; InsurerEdition edition; std::int32_t yb; };
  // The edition flag needs both conditions: the YB edition and mode 2 or 4. YB with mode 0 or 1
  // gives 0, and so do modes 2 and 4 under the other editions tried.
  const Case cases[] = {
      {0, InsurerEdition::YB, 0}, {1, InsurerEdition::YB, 0},      {2, InsurerEdition::YB, 1},
      {4, InsurerEdition::YB, 1}, {2, InsurerEdition::Generic, 0}, {4, InsurerEdition::WN, 0},
  };
  // Only the addresses matter: the engine is not run here, so the contents are never set or read.
  double a[100], e[100], h[100];
  for (const Case& c : cases) {
    // Ends with each pass of the loop, so one case's edition does not reach the next.
    ScopedInsurerEdition edition(c.edition);
    WithdrawalArrays arrays;
    arrays.pFundValue = a;
    arrays.pPoolBalance = e;
    arrays.pShareColumn = h;
    WithdrawalCallRecords call = MakeWithdrawalCallRecords(m_case, m_record, 1500, 4, 9, 0.02, c.mode, arrays);
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << InsurerEditionName(c.edition));
    // The record points at the case itself and holds no copy, so the case must outlive the call.
    EXPECT_EQ(+call.input.m_pCaseData, static_cast<const void*>(&m_case));
    EXPECT_EQ(+call.input.m_nToAge, 91);
    EXPECT_EQ(+call.input.m_dAmount, 1500.0);
    EXPECT_EQ(+call.input.m_nFirstYear, 4);
    EXPECT_EQ(+call.input.m_nLastYear, 9);
    EXPECT_EQ(+call.input.m_dIndexRate, 0.02);
    EXPECT_EQ(+call.input.m_nMode, c.mode);
    EXPECT_EQ(+call.input.m_dTaxRate, 0.33);
    EXPECT_EQ(+call.input.m_bYBEdition, c.yb);
    EXPECT_EQ(+call.output.m_pFundValue, a);
    EXPECT_EQ(+call.output.m_pPoolBalance, e);
    EXPECT_EQ(+call.output.m_pShareColumn, h);
    EXPECT_EQ(+call.output.m_pNetWithdrawal, nullptr);
    // 999 is already in a new output record, before any engine call: it stands for a year that was
    // not reached.
    EXPECT_EQ(+call.output.m_nDepletionYear, 999);
    EXPECT_EQ(+call.output.m_reserved, 0);
  }
}

}  // namespace
