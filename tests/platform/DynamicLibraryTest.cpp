/*
 * Loads small sample libraries through the Windows-style calls and checks which entries they give
 * out, when they leave the process, and which error code a failure sets. Library names are given
 * as Windows programs spell them, in any case and with or without .DLL, and end up at lib*.so
 * files on the host. A handle from LoadLibraryA feeds GetProcAddress and has to be freed once per
 * load. Several tests look in the process's memory map, so a handle left open by one test would
 * disturb the next.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/DosPath.h"
#include "platform/DynamicLibrary.h"
#include "tests/platform/ProcessMaps.h"

namespace {

using Entry = int (*)();

// The cast is unchecked: proc must not be null and must point to a function that takes nothing and
// returns int.
int Call(FARPROC proc) { return reinterpret_cast<Entry>(proc)(); }

TEST(DynamicLibrary, BindsByOrdinalAndByNameOnlyWhatTheLibraryExports) {
  HMODULE module = LoadLibraryA("OrdinalSample");  // no extension: .DLL, from the program folder
  ASSERT_NE(module, nullptr) << FormatSystemMessage(GetLastError());
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);

  struct Case { LPCSTR what; int expected; };  // expected 0: not found
  // A positive number is what the entry returns when called; -1 means it must be found but is not
  // called. Ordinal 2 is a gap between two exported ordinals and must not slide to a neighbour.
  const Case cases[] = {
      {MAKEINTRESOURCE(1), 11}, {MAKEINTRESOURCE(3), 33}, {MAKEINTRESOURCE(2), 0}, {MAKEINTRESOURCE(0), 0},
      {"SampleFirst", 11},      {"SampleThird", 33},      {"SampleHidden", 0},     {"FinovarOrdinalTable", -1},
      {"malloc", 0},  // the C library's, not this library's
  };
  for (const Case& c : cases) {
    // Without this reset, the code left by one missing entry would satisfy the check for the next
    // one.
    SetLastError(ERROR_SUCCESS);
    FARPROC proc = GetProcAddress(module, c.what);
    // An ordinal travels as the pointer value itself, so printing it as text would read from an
    // address such as 1.
    SCOPED_TRACE(IS_INTRESOURCE(c.what) ? std::to_string(reinterpret_cast<std::uintptr_t>(c.what)) : c.what);
    if (c.expected == 0) {
      EXPECT_EQ(proc, nullptr);
      EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
    } else {
      ASSERT_NE(proc, nullptr);
      EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
      if (c.expected > 0) {
        EXPECT_EQ(Call(proc), c.expected);
      }
    }
  }
  EXPECT_TRUE(FreeLibrary(module));
}

TEST(DynamicLibrary, NeverFindsADependencysOrdinalsOrNames) {
  HMODULE module = LoadLibraryA("NOORDINALSAMPLE.DLL");
  ASSERT_NE(module, nullptr) << FormatSystemMessage(GetLastError());
  EXPECT_TRUE(IsMappedInProcess("libOrdinalSample.so"));  // its dependency came along
  // The dependency does export ordinal 1 and SampleFirst. A lookup that also searches
  // dependencies, as dlsym does on a handle, would wrongly find them here.
  EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCE(1)), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
  EXPECT_EQ(GetProcAddress(module, "SampleFirst"), nullptr);
  FARPROC named = GetProcAddress(module, "SampleNamed");
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(Call(named), 12);
  EXPECT_TRUE(FreeLibrary(module));
  EXPECT_FALSE(IsMappedInProcess("libNoOrdinalSample.so"));
  EXPECT_FALSE(IsMappedInProcess("libOrdinalSample.so"));
}

TEST(DynamicLibrary, FreeingTheLastReferenceUnmapsTheLibrary) {
  // If the library were already mapped, the load below would only add a reference and the free
  // would not unmap it.
  ASSERT_FALSE(IsMappedInProcess("libOrdinalSample.so"));
  for (int round = 0; round < 2; ++round) {  // load, bind, call, free twice in a row
    HMODULE module = LoadLibraryA("OrdinalSample.dll");
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(IsMappedInProcess("libOrdinalSample.so"));
    EXPECT_EQ(Call(GetProcAddress(module, MAKEINTRESOURCE(1))), 11);
    // A fresh load starts from fresh static state: the first call counts 1 again.
    EXPECT_EQ(Call(GetProcAddress(module, "SampleCalls")), 1);
    EXPECT_EQ(Call(GetProcAddress(module, "SampleCalls")), 2);
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_FALSE(IsMappedInProcess("libOrdinalSample.so")) << "round " << round;
  }
  // Loads are counted: the library stays until the second free.
  HMODULE first = LoadLibraryA("OrdinalSample");
  HMODULE second = LoadLibraryA("OrdinalSample");
  ASSERT_NE(first, nullptr);
  // Both loads give the same handle, so either variable can be used for either free.
  EXPECT_EQ(first, second);
  EXPECT_TRUE(FreeLibrary(first));
  EXPECT_TRUE(IsMappedInProcess("libOrdinalSample.so"));
  EXPECT_TRUE(FreeLibrary(second));
  EXPECT_FALSE(IsMappedInProcess("libOrdinalSample.so"));
}

TEST(DynamicLibrary, LoadsThroughDosAndHostPaths) {
  const std::string folder = GetProgramDirectory();
  const std::string paths[] = {
      MapHostToDos(folder) + "\\ORDINALSAMPLE.DLL",
      folder + "/libOrdinalSample.so",
      folder + "/ordinalsample",  // host path, default extension, found without regard to case
  };
  for (const std::string& path : paths) {
    HMODULE module = LoadLibraryA(path.c_str());
    EXPECT_NE(module, nullptr) << path;
    if (module != nullptr) {
      EXPECT_TRUE(FreeLibrary(module));
    }
  }
}

TEST(DynamicLibrary, FailuresLeaveACodeAndItsText) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("dynlib-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // JUNK.DLL below resolves to this file. It exists but is no library, which must give a different
  // code from a missing file.
  std::ofstream(dir / "libJunk.so") << "not a library";

  struct Case { std::string path; DWORD code; const char* text; };
  const Case cases[] = {
      {dir.string() + "/MISSING.DLL", ERROR_MOD_NOT_FOUND, "The specified module could not be found."},
      {"NoSuchSample", ERROR_MOD_NOT_FOUND, "The specified module could not be found."},
      {"", ERROR_INVALID_PARAMETER, "The parameter is incorrect."},
      {dir.string() + "/JUNK.DLL", ERROR_BAD_EXE_FORMAT, "The file is not a valid library for this system."},
      {"Q:\\NOWHERE\\X.DLL", ERROR_MOD_NOT_FOUND, "The specified module could not be found."},
  };
  for (const Case& c : cases) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(LoadLibraryA(c.path.c_str()), nullptr) << c.path;
    EXPECT_EQ(GetLastError(), c.code) << c.path;
    EXPECT_EQ(FormatSystemMessage(GetLastError()), c.text);
  }
  EXPECT_EQ(GetProcAddress(nullptr, "x"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(FreeLibrary(nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  fs::remove_all(dir);
}

TEST(DynamicLibrary, ExtensionRules) {
  struct Case { const char* path; const char* host; };
  const Case cases[] = {
      {"/opt/x/Tapwell", "/opt/x/libTapwell.so"},     // no extension: .DLL
      {"/opt/x/Tapwell.DLL", "/opt/x/libTapwell.so"},
      {"/opt/x/tool.", "/opt/x/tool"},                // trailing dot: none
      {"/opt/x/libTapwell.so", "/opt/x/libTapwell.so"},
  };
  // Only names are compared and nothing is loaded.
  for (const Case& c : cases) EXPECT_EQ(ResolveLibraryPath(c.path), c.host) << c.path;
}

}  // namespace
