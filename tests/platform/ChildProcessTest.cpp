// Starting a program: its arguments arrive exactly as given, it runs in the folder asked
// for, its exit code comes back whatever it is, and a program that cannot run says why.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/ChildProcess.h"
#include "platform/DynamicLibrary.h"
#include "tests/support/TempDir.h"

namespace {

std::string Probe() { return (std::filesystem::path(GetProgramDirectory()) / "child_probe").string(); }

// What the probe wrote: its working directory, then its arguments.
std::vector<std::string> ReadRecord(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> parts;
  std::string part;
  for (char c : all) {
    if (c != '\0') part += c;
    else parts.push_back(std::exchange(part, {}));
  }
  return parts;
}

class ChildProcessTest : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("CHILD_PROBE_RECORD", dir.File("record").c_str(), 1); }
  void TearDown() override {
    ::unsetenv("CHILD_PROBE_RECORD");
    ::unsetenv("CHILD_PROBE_EXIT");
  }
  TempDir dir;
};

TEST_F(ChildProcessTest, ArgumentsArriveAsGivenInTheFolderAskedFor) {
  const std::filesystem::path work = dir.File("a folder with \"quotes\" and spaces");
  std::filesystem::create_directories(work);
  const std::vector<std::string> args = {"-French", "Bridge.f98", "two words", "\"quoted\"", "it's", "$HOME",
                                         "a;b|c&d", "*", "", "back\\slash"};
  CChildProcess p;
  ASSERT_TRUE(p.Start(Probe(), args, work.string())) << p.Error();
  EXPECT_EQ(p.Wait(), 0);
  std::vector<std::string> expected{std::filesystem::canonical(work).string()};
  expected.insert(expected.end(), args.begin(), args.end());
  EXPECT_EQ(ReadRecord(dir.File("record")), expected);
}

TEST_F(ChildProcessTest, TheEndIsToldWhateverTheExitCode) {
  struct Case {
    const char* code;
    int expected;  // the host keeps 8 bits: 259 reads as 3, and never as "still running"
  };
  for (const Case& c : {Case{"0", 0}, Case{"1", 1}, Case{"259", 3}, Case{"255", 255}}) {
    SCOPED_TRACE(c.code);
    ::setenv("CHILD_PROBE_EXIT", c.code, 1);
    CChildProcess p;
    ASSERT_TRUE(p.Start(Probe(), {}, "")) << p.Error();
    // Polled as the wait dialog polls it: it ends by itself, never blocking the caller.
    for (int i = 0; i < 2000 && !p.Poll(); ++i) ::usleep(5000);
    ASSERT_TRUE(p.HasEnded());
    EXPECT_EQ(p.ExitCode(), c.expected);
    EXPECT_EQ(p.TermSignal(), 0);
    EXPECT_TRUE(p.Poll());
    EXPECT_EQ(p.Wait(), c.expected);
  }
}

TEST_F(ChildProcessTest, AProgramThatCannotRunSaysWhyAndStartsNothing) {
  std::filesystem::create_directories(dir.File("folder"));
  std::ofstream(dir.File("not-executable")) << "#!/bin/sh\n";
  struct Case {
    std::string program, workingDirectory, expected;  // a part of the error
  };
  const Case cases[] = {
      {dir.File("missing-program"), "", "missing-program: No such file or directory"},
      {dir.File("not-executable"), "", "not-executable: Permission denied"},
      {dir.File("folder"), "", "folder: Permission denied"},
      {Probe(), dir.File("missing-folder"), "missing-folder: No such file or directory"},
      {"", "", "no program"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program + " in " + c.workingDirectory);
    CChildProcess p;
    EXPECT_FALSE(p.Start(c.program, {}, c.workingDirectory));
    EXPECT_FALSE(p.IsStarted());
    EXPECT_NE(p.Error().find(c.expected), std::string::npos) << p.Error();
    EXPECT_FALSE(p.Poll());
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("record")));
}

}  // namespace
