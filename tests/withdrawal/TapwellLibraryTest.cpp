/*
 * Loads the engine as a shared library through Windows-style loader calls and checks how a caller
 * binds to it. One test compares lookup by ordinal with lookup by name. The other runs the worked
 * example through two full load and free rounds, using the process's mapped files to see whether
 * each free unloads the library.
 */
#include <gtest/gtest.h>

#include "platform/DosPath.h"
#include "platform/DynamicLibrary.h"
#include "tests/platform/ProcessMaps.h"
#include "tests/withdrawal/EngineFixture.h"
#include "tests/withdrawal/RawCase.h"
#include "tests/withdrawal/WorkedExample.h"

namespace {

TEST(TapwellLibrary, BindsTheEntryByOrdinalOneAndByName) {
  HMODULE module = LoadLibraryA((MapHostToDos(GetProgramDirectory()) + "\\TAPWELL.DLL").c_str());
  ASSERT_NE(module, nullptr) << FormatSystemMessage(GetLastError());
  FARPROC byOrdinal = GetProcAddress(module, MAKEINTRESOURCE(1));
  ASSERT_NE(byOrdinal, nullptr);
  EXPECT_EQ(byOrdinal, GetProcAddress(module, "WithdrawalCalculator"));
  EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCE(2)), nullptr);
  EXPECT_TRUE(FreeLibrary(module));
}

// As a concept calculates: load, bind ordinal 1, call, free; twice, with nothing left behind.
TEST(TapwellLibrary, LoadBindCallFreeTwiceLeavesNoHandle) {
  RawCase c(5);
  FillWorkedExample(c);
  // The library must start out unmapped: a handle still held elsewhere in the process would keep
  // it mapped after the FreeLibrary below.
  ASSERT_FALSE(IsMappedInProcess("libTapwell.so"));
  for (int round = 0; round < 2; ++round) {
    HMODULE module = LoadLibraryA((GetProgramDirectory() + "/Tapwell").c_str());
    ASSERT_NE(module, nullptr) << FormatSystemMessage(GetLastError());
    auto calculate = reinterpret_cast<WithdrawalCalculatorProc>(GetProcAddress(module, MAKEINTRESOURCE(1)));
    ASSERT_NE(calculate, nullptr);
    // Fresh arrays each round, so the second cannot pass on figures left by the first.
    EngineArrays a;
    WithdrawalInput in(c.Object(), 85, 2000, 3, 5, 0.0, 0);
    in.m_dTaxRate = 0.40;
    WithdrawalOutput out = a.Output();
    EXPECT_EQ(calculate(&in, &out), 1);
    ExpectWorkedExampleYears(a);
    EXPECT_EQ(out.m_nDepletionYear, 999);
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_FALSE(IsMappedInProcess("libTapwell.so")) << "round " << round;
  }
}

}  // namespace
