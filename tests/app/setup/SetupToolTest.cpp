#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/ProductKey.h"
#include "app/setup/DesktopIntegration.h"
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
    // The desktop's files go to a scratch data folder, never the user's own.
    if (const char* before = std::getenv("XDG_DATA_HOME")) savedDataHome = before;
    ::setenv("XDG_DATA_HOME", dir.File("share").c_str(), 1);
  }
  void TearDown() override {
    if (savedDataHome.empty()) ::unsetenv("XDG_DATA_HOME");
    else ::setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1);
  }
  std::string Read(const std::string& name) {
    std::ifstream in(dir.File(name), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::string savedDataHome;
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
  // The chart program comes with the installation: chart printing can be switched on.
  EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, "FINOVARChartInstalled"), "TRUE");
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

// An Exec value read back as the desktop reads it: the string escapes of the entry first,
// then the arguments, double-quoted ones with their backslash escapes.
std::vector<std::string> ExecArguments(const std::string& value) {
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == '\\') {
      text += '\\';
      ++i;
    } else {
      text += value[i];
    }
  }
  std::vector<std::string> args;
  std::string arg;
  bool quoted = false, any = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%' && i + 1 < text.size() && text[i + 1] == '%') {
      arg += '%';  // a literal percent sign, quoted or not
      ++i;
    } else if (quoted) {
      if (c == '\\' && i + 1 < text.size()) arg += text[++i];
      else if (c == '"') quoted = false;
      else arg += c;
    } else if (c == '"') {
      quoted = any = true;
    } else if (c == ' ') {
      if (any || !arg.empty()) args.push_back(arg);
      arg.clear();
      any = false;
    } else {
      arg += c;
    }
  }
  if (any || !arg.empty()) args.push_back(arg);
  return args;
}

TEST(DesktopEntryTest, TheProgramsPathComesBackWholeFromTheExecValue) {
  for (const char* program : {"/opt/FINOVAR/finovar", "/home/ann smith/FINOVAR/finovar",
                              "/srv/a\"b/finovar", "/srv/$HOME/`id`/finovar", "/srv/back\\slash/finovar",
                              "/srv/100%/finovar"}) {
    const std::string exec = DesktopIntegration::ExecValue(program);
    EXPECT_EQ(ExecArguments(exec), (std::vector<std::string>{program, "%f"})) << exec;
  }
}

std::map<std::string, std::string> EntryKeys(const std::string& text, std::string& firstLine) {
  std::map<std::string, std::string> keys;
  std::istringstream in(text);
  std::string line;
  std::getline(in, firstLine);
  while (std::getline(in, line)) {
    const auto eq = line.find('=');
    if (eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return keys;
}

TEST_F(SetupToolTest, TheDesktopOpensAConceptFileWithTheProgram) {
  ASSERT_EQ(Run("--program " + dir.File("FINOVAR")), 0);
  const std::string entry = Read("share/applications/finovar.desktop");
  ASSERT_FALSE(entry.empty());
  std::string first;
  auto keys = EntryKeys(entry, first);
  EXPECT_EQ(first, "[Desktop Entry]");
  EXPECT_EQ(keys["Type"], "Application");
  EXPECT_EQ(keys["Name"], "FINOVAR");
  EXPECT_EQ(keys["Terminal"], "false");
  EXPECT_EQ(ExecArguments(keys["Exec"]), (std::vector<std::string>{dir.File("FINOVAR") + "/finovar", "%f"}));
  // One type per concept extension, each named in the entry and in the package with its
  // glob; the table's empty rows have none.
  const std::string package = Read("share/mime/packages/finovar.xml");
  const auto types = DesktopIntegration::ConceptTypes();
  EXPECT_EQ(types.size(), 34u);
  std::string listed;
  for (const auto& t : types) {
    listed += t.mimeType + ";";
    EXPECT_NE(package.find("<mime-type type=\"" + t.mimeType + "\">"), std::string::npos) << t.mimeType;
    EXPECT_NE(package.find("<glob pattern=\"" + t.glob + "\"/>"), std::string::npos) << t.glob;
  }
  EXPECT_EQ(keys["MimeType"], listed);
  EXPECT_EQ(package.find(".xxx"), std::string::npos);
  EXPECT_NE(package.find("*.rer"), std::string::npos);

  // The desktop's own tools read both: the MIME database compiles the package into its
  // globs, and the entry passes the entry checker where it is installed.
  if (fs::exists("/usr/bin/update-mime-database")) {
    const std::string globs = Read("share/mime/globs2");
    EXPECT_NE(globs.find("application/x-finovar-rer:*.rer"), std::string::npos) << globs.substr(0, 400);
    EXPECT_NE(globs.find("application/x-finovar-wpe:*.wpe"), std::string::npos);
  }
  if (fs::exists("/usr/bin/desktop-file-validate")) {
    const std::string check = "/usr/bin/desktop-file-validate " + dir.File("share/applications/finovar.desktop");
    EXPECT_EQ(std::system(check.c_str()), 0);
  }
  if (fs::exists("/usr/bin/xmllint")) {
    const std::string check = "/usr/bin/xmllint --noout " + dir.File("share/mime/packages/finovar.xml") + " 2>/dev/null";
    EXPECT_EQ(std::system(check.c_str()), 0);
  }

  // --no-desktop leaves the desktop alone; a data folder that cannot take the files is
  // said and the installation still stands.
  fs::remove_all(dir.File("share"));
  ASSERT_EQ(Run("--program " + dir.File("FINOVAR") + " --no-desktop"), 0);
  EXPECT_FALSE(fs::exists(dir.File("share")));
  dir.Write("share", "a file where the folder should be");
  EXPECT_EQ(Run("--program " + dir.File("FINOVAR")), 0);
  EXPECT_EQ(fs::path(MapPathToHost(Value(HKEY_LOCAL_MACHINE, "Path"))), fs::path(dir.File("FINOVAR")));
}

}  // namespace
