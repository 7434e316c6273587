#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/core/ProductKey.h"
#include "editor/core/SpanwrightSettings.h"
#include "forms/stores/CRegKey.h"
#include "platform/DosPath.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Runs the installed setup tool on a scratch installation and reads back its hives.
class SetupToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir.File("FINOVAR"));
    fs::create_directories(dir.File("registry"));
  }
  int Run(const std::string& args) {
    const std::string tool = std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/bin/finovar-setup";
    int status = std::system((tool + " " + args + " >/dev/null 2>&1").c_str());
    ResetRegistry();  // the tool wrote the hives behind this process's back
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  static std::string Value(HKEY root, const char* name) {
    CRegKey k(root, kProductKeyPath, KEY_READ);
    CString v("<missing>");
    if (k.GetStatus() == ERROR_SUCCESS) k.QueryValue(name, v);
    k.Close();
    return v.ToStdString();
  }
  TempDir dir;
  ScopedRegistryDirectory registry{dir.File("registry")};
};

TEST_F(SetupToolTest, WritesTheInstallationKeys) {
  ASSERT_EQ(Run("--program " + dir.File("FINOVAR") + " --edition wn"), 0);
  const std::string path = Value(HKEY_LOCAL_MACHINE, "Path");
  const std::string shortPath = Value(HKEY_LOCAL_MACHINE, "ShortPath");
  // DOS paths that lead back to the folders: the program and data folder, and WORK in it.
  EXPECT_EQ(path.substr(0, 3), "Z:\\");
  EXPECT_EQ(fs::path(MapPathToHost(path)), fs::path(dir.File("FINOVAR")));
  EXPECT_EQ(fs::path(MapPathToHost(shortPath)), fs::path(dir.File("FINOVAR/WORK")));
  EXPECT_TRUE(fs::is_directory(dir.File("FINOVAR/WORK")));
  EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, "InsurerEdition"), "WN");
  // The user's product key exists (empty: every value has its default).
  CRegKey user(HKEY_CURRENT_USER, kProductKeyPath, KEY_READ);
  EXPECT_EQ(user.GetStatus(), ERROR_SUCCESS);
  user.Close();
  // The bridge data editor's keys: its folder is the same one, its recent-file list empty.
  CRegKey editor(HKEY_LOCAL_MACHINE, kSpanwrightMachineKey, KEY_READ);
  CString editorPath;
  EXPECT_TRUE(editor.QueryValue("Path", editorPath));
  EXPECT_EQ(editorPath.ToStdString(), path);
  CRegKey recent(HKEY_CURRENT_USER, kSpanwrightRecentFilesKey, KEY_READ);
  EXPECT_EQ(recent.GetStatus(), ERROR_SUCCESS);

  // Running it again keeps what the user set meanwhile.
  {
    CRegKey u(HKEY_CURRENT_USER, kProductKeyPath, KEY_ALL_ACCESS);
    ASSERT_TRUE(u.SetValue("CompanyName", "Kept"));
    u.Close();
  }
  ASSERT_EQ(Run("--program " + dir.File("FINOVAR")), 0);
  EXPECT_EQ(Value(HKEY_CURRENT_USER, "CompanyName"), "Kept");
  EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, "InsurerEdition"), "Generic");
}

TEST_F(SetupToolTest, RefusesWhatItCannotInstall) {
  EXPECT_NE(Run("--program " + dir.File("nowhere")), 0);
  EXPECT_NE(Run("--program " + dir.File("FINOVAR") + " --edition Nobody"), 0);
  fs::create_directories(dir.File("A+B"));  // '+' cannot stand in a DOS path of the program
  EXPECT_NE(Run("--program " + dir.File("A+B")), 0);
  EXPECT_NE(Run("--bogus"), 0);
  EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, "Path"), "<missing>");
}

}  // namespace
