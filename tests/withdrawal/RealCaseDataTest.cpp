// The engine on the main program's own case data object, bound as a concept binds it.
#include <gtest/gtest.h>

#include "app/casedata/CInternalBridgeInfo.h"
#include "platform/DynamicLibrary.h"
#include "tests/app/casedata/CaseDataFixture.h"
#include "tests/withdrawal/EngineFixture.h"
#include "tests/withdrawal/WorkedExample.h"

namespace {

TEST(TapwellOnCaseData, WorkedExampleThroughTheLibrary) {
  // Declared before info so that it outlives it: locals are destroyed in reverse order, and the
  // directory has to be in place when info is constructed.
  NcpiProgramDirectory programDirectory;  // the case data opens its NCPI table there
  CInternalBridgeInfo info;
  info.m_nYears = 5;
  info.m_nBandCount = 1;
  info.m_Bands[0].m_dRate = 0.06;
  info.m_Bands[0].m_nFromYear = 0;
  const double premium[] = {10000, 10000, 0, 0, 0};
  const double fund[] = {10500, 21500, 22000, 22500, 23000};
  for (int y = 0; y < 5; ++y) {
    info.SetScheduleValue(0, y, premium[y]);
    info.SetScheduleValue(2, y, fund[y]);
    info.SetScheduleValue(3, y, 100000);
    info.SetScheduleValue(4, y, 600);
    // ACB is cumulative: 9000 after the first premium, 18000 after the second, then level because
    // no premium follows.
    info.SetScheduleValue(5, y, y == 0 ? 9000 : 18000);
  }

  HMODULE module = LoadLibraryA((GetProgramDirectory() + "/TAPWELL.DLL").c_str());
  ASSERT_NE(module, nullptr) << FormatSystemMessage(GetLastError());
  auto calculate = reinterpret_cast<WithdrawalCalculatorProc>(GetProcAddress(module, MAKEINTRESOURCE(1)));
  ASSERT_NE(calculate, nullptr);
  EngineArrays a;
  // The window counts years from 1 and the schedule from 0, so years 3 to 5 are y = 2 to 4 and
  // both premiums come before it.
  WithdrawalInput in(&info, 85, 2000, 3, 5, 0.0, 0);
  in.m_dTaxRate = 0.40;
  WithdrawalOutput out = a.Output();
  calculate(&in, &out);
  // The function pointer is dead from here on; the results stay readable because the engine wrote
  // them into a and out.
  EXPECT_TRUE(FreeLibrary(module));

  ExpectWorkedExampleYears(a);
  EXPECT_EQ(out.m_nDepletionYear, 999);
}

}  // namespace
