// DOS paths onto the host, Windows-1252 text, and files that are replaced only when whole.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/Cp1252.h"
#include "platform/DosPath.h"
#include "platform/LanguageQuestions.h"
#include "platform/MessageBox.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Files in nested folders of a scratch folder.
void Put(const TempDir& tree, const std::string& relative, const std::string& text) {
  fs::create_directories(fs::path(tree.File(relative)).parent_path());
  tree.Write(relative, text);
}
std::vector<std::string> Entries(const TempDir& tree) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(tree.Path())) names.push_back(e.path().filename().string());
  return names;
}

TEST(DosPath, DrivesMapAndNamesResolveWithoutRegardToCase) {
  TempDir tree;
  Put(tree, "Data/Bridge.f98", "x");
  Put(tree, "Data/libTapwell.so", "");
  Put(tree, "Data/Spanwright", "");
  Put(tree, "Data/r\xC3\xA9sum\xC3\xA9.txt", "");  // résumé.txt on the host, in UTF-8
  Put(tree, "Data/resume.txt", "");                 // its plain twin: never the same name
  ScopedDriveMappings drives('q', tree.Path());
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Q:\\DATA\\BRIDGE.F98", tree.Path() + "/Data/Bridge.f98"},
      {"q:\\data\\bridge.F98", tree.Path() + "/Data/Bridge.f98"},
      {"Q:\\DATA\\SUB\\..\\BRIDGE.F98", tree.Path() + "/Data/Bridge.f98"},
      // Accented letters fold too: RÉSUMÉ in Windows-1252 (É = C9) is the host's résumé.
      {"Q:\\DATA\\R\xC9SUM\xC9.TXT", tree.Path() + "/Data/r\xC3\xA9sum\xC3\xA9.txt"},
      {"Q:\\DATA\\RESUME.TXT", tree.Path() + "/Data/resume.txt"},
      {"Q:\\DATA\\R\xC9SUMEE.TXT", tree.Path() + "/Data/R\xC3\x89SUMEE.TXT"},  // no such file
      // ".." at the drive's root stays at the root, as on a DOS drive: never above the folder.
      {"Q:\\..\\..\\DATA\\BRIDGE.F98", tree.Path() + "/Data/Bridge.f98"},
      {"Q:\\DATA\\..\\..\\X.DLL", tree.Path() + "/X.DLL"},
      // A name that does not exist is taken as given: new files keep the program's spelling.
      {"Q:\\DATA\\PAGE_1.WMF", tree.Path() + "/Data/PAGE_1.WMF"},
      {"Q:\\NEW\\X.TXT", tree.Path() + "/NEW/X.TXT"},
      {"Q:\\", tree.Path()},
      {"R:\\DATA\\X", ""},  // a drive with no folder maps to nothing
      {"", ""},
  };
  for (const auto& [dos, host] : cases) EXPECT_EQ(MapPathToHost(dos), host) << dos;

  // Z: is the host root.
  std::string upper = tree.Path();
  for (char& c : upper) c = c == '/' ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(MapPathToHost("Z:" + upper + "\\DATA\\BRIDGE.F98"), tree.Path() + "/Data/Bridge.f98");

  EXPECT_EQ(MapHostToDos(tree.Path() + "/Data/Bridge.f98"), "Q:\\Data\\Bridge.f98");
  EXPECT_EQ(MapHostToDos("/usr/share"), "Z:\\usr\\share");
  EXPECT_EQ(MapModuleToHost("Q:\\DATA\\TAPWELL.DLL"), tree.Path() + "/Data/libTapwell.so");
  EXPECT_EQ(MapModuleToHost("Q:\\DATA\\SPANWRIGHT.EXE"), tree.Path() + "/Data/Spanwright");
}

// A folder found by scanning is remembered, but only while it exists: renamed to another
// spelling, the next lookup finds the new one.
TEST(DosPath, AFolderRenamedSinceTheLastLookupIsFoundAgain) {
  TempDir tree;
  Put(tree, "Data/Bridge.f98", "x");
  ScopedDriveMappings drives('q', tree.Path());
  EXPECT_EQ(MapPathToHost("Q:\\DATA\\BRIDGE.F98"), tree.Path() + "/Data/Bridge.f98");
  fs::rename(tree.File("Data"), tree.File("dAtA"));
  EXPECT_EQ(MapPathToHost("Q:\\DATA\\BRIDGE.F98"), tree.Path() + "/dAtA/Bridge.f98");
  fs::remove_all(tree.File("dAtA"));
  EXPECT_EQ(MapPathToHost("Q:\\DATA\\BRIDGE.F98"), tree.Path() + "/DATA/BRIDGE.F98");
}

// Without a drive letter a path is on the drive that holds the current directory: relative
// paths start from the current directory, rooted ones (\DATA) from that drive's root, and
// ".." stops at that root.
TEST(DosPath, PathsWithoutADriveAreOnTheCurrentDrive) {
  TempDir tree;
  Put(tree, "Data/Bridge.f98", "x");
  ScopedDriveMappings drives('q', tree.Path());
  char* saved = ::getcwd(nullptr, 0);
  ASSERT_EQ(::chdir(tree.File("Data").c_str()), 0);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"BRIDGE.F98", tree.Path() + "/Data/Bridge.f98"},
      {"\\DATA\\BRIDGE.F98", tree.Path() + "/Data/Bridge.f98"},
      {"\\BRIDGE.F98", tree.Path() + "/BRIDGE.F98"},
      {"..\\..\\..\\DATA\\BRIDGE.F98", tree.Path() + "/Data/Bridge.f98"},
  };
  for (const auto& [dos, host] : cases) EXPECT_EQ(MapPathToHost(dos), host) << dos;
  EXPECT_EQ(::chdir(saved), 0);
  std::free(saved);
}

TEST(Cp1252, RoundTripAndTheEdges) {
  for (int b = 1; b < 256; ++b) {
    if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(one)), one) << b;
  }
  EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");          // euro sign
  EXPECT_EQ(Cp1252ToUtf8("caf\xE9"), "caf\xC3\xA9");        // é
  EXPECT_EQ(Cp1252ToUtf8("\x81"), "\xEF\xBF\xBD");          // no character: U+FFFD
  EXPECT_EQ(Utf8ToCp1252("\xE6\x97\xA5"), "?");             // outside the code page
  EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");                   // cut in the middle of a character
  EXPECT_EQ(Utf8ToCp1252("\xC5\x92uvre"), "\x8Cuvre");      // Œ
  // Malformed forms give '?' for their first byte and the rest is read again: an overlong
  // NUL (C0 80) is two '?', never a NUL; an overlong 'A' (E0 81 81), a surrogate (ED A0 80)
  // and a code point above U+10FFFF (F4 90 80 80) likewise.
  EXPECT_EQ(Utf8ToCp1252(std::string_view("a\xC0\x80z", 4)), "a??z");
  EXPECT_EQ(Utf8ToCp1252("\xE0\x81\x81"), "???");
  EXPECT_EQ(Utf8ToCp1252("\xED\xA0\x80"), "???");
  EXPECT_EQ(Utf8ToCp1252("\xF4\x90\x80\x80"), "????");
  EXPECT_EQ(Utf8ToCp1252("\xF4\x8F\xBF\xBF"), "?");  // U+10FFFF: valid, but not in the code page

  EXPECT_EQ(Cp1252CompareNoCase("H\xE9l\xE8ne", "H\xC9L\xC8NE"), 0);
  EXPECT_EQ(Cp1252CompareNoCase("\x8Cuvre", "\x9CUVRE"), 0);
  EXPECT_LT(Cp1252CompareNoCase("abc", "ABD"), 0);
  EXPECT_LT(Cp1252CompareNoCase("ab", "ABC"), 0);
  EXPECT_NE(Cp1252CompareNoCase("\xD7", "\xF7"), 0);  // × and ÷ are no pair
}

TEST(AtomicFile, TheOldFileStaysUntilTheNewOneIsWhole) {
  TempDir tree;
  Put(tree, "case.f98", "old contents");
  ::chmod((tree.Path() + "/case.f98").c_str(), 0640);
  const std::string target = tree.Path() + "/case.f98";

  {  // abandoned half-way: a writer that fails before it commits
    CAtomicFile file;
    ASSERT_TRUE(file.Open(target.c_str(), CFile::modeCreate | CFile::modeWrite));
    try {
      CArchive ar(&file, CArchive::store);
      ar << static_cast<DWORD>(42);
      throw std::runtime_error("the writer fails");
    } catch (const std::runtime_error&) {
    }
  }
  EXPECT_EQ(tree.Read("case.f98"), "old contents");
  EXPECT_EQ(Entries(tree), std::vector<std::string>{"case.f98"});  // no temporary left

  {
    CAtomicFile file;
    ASSERT_TRUE(file.Open(target.c_str(), CFile::modeCreate | CFile::modeWrite));
    file.Write("new", 3);
    EXPECT_EQ(tree.Read("case.f98"), "old contents");  // not before the commit
    file.Commit();
  }
  EXPECT_EQ(tree.Read("case.f98"), "new");
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // the replaced file's permissions are kept
  EXPECT_EQ(Entries(tree).size(), 1u);

  {  // a scratch file, not waited for on the disk, is still never seen half written
    CAtomicFile file;
    ASSERT_TRUE(file.Open(target.c_str(), CFile::modeCreate | CFile::modeWrite));
    file.SetDurable(false);
    file.Write("scratch", 7);
    EXPECT_EQ(tree.Read("case.f98"), "new");
    file.Commit();
  }
  EXPECT_EQ(tree.Read("case.f98"), "scratch");
  EXPECT_EQ(Entries(tree).size(), 1u);

  // A rename that fails (the target is a folder) throws and leaves the target as it was.
  Put(tree, "folder/inside", "kept");
  CAtomicFile file;
  ASSERT_TRUE(file.Open((tree.Path() + "/folder").c_str(), CFile::modeCreate | CFile::modeWrite));
  file.Write("x", 1);
  EXPECT_THROW(file.Commit(), CFileException);
  EXPECT_EQ(tree.Read("folder/inside"), "kept");
  EXPECT_EQ(Entries(tree).size(), 2u);
}

// A writer in another process that opens an atomic file on the target, writes to it and
// then waits, never committing, until it is killed (at the latest when it goes out of scope).
class WriterThatNeverCommits {
 public:
  explicit WriterThatNeverCommits(const std::string& target) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    m_pid = ::fork();
    if (m_pid == 0) {
      ::close(ready[0]);
      CAtomicFile file;
      if (file.Open(target.c_str(), CFile::modeCreate | CFile::modeWrite)) {
        const std::string hive(20000, 'h');
        file.Write(hive.data(), static_cast<UINT>(hive.size()));
        file.Flush();
        (void)!::write(ready[1], "w", 1);
      }
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    m_written = m_pid > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
  }
  ~WriterThatNeverCommits() { Kill(); }
  WriterThatNeverCommits(const WriterThatNeverCommits&) = delete;
  WriterThatNeverCommits& operator=(const WriterThatNeverCommits&) = delete;

  bool Written() const { return m_written; }
  void Kill() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
    m_pid = -1;
  }

 private:
  pid_t m_pid = -1;
  bool m_written = false;
};

std::vector<std::string> TemporariesOf(const TempDir& tree, const std::string& target) {
  std::vector<std::string> names;
  for (const std::string& name : Entries(tree))
    if (name.rfind(target + ".tmp", 0) == 0) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

TEST(AtomicFile, TheNextWriteRemovesTheTemporariesOfKilledWriters) {
  TempDir tree;
  Put(tree, "machine.reg", "old");
  const std::string target = tree.File("machine.reg");

  // One writer is still at work; another started after it and was killed half-way.
  WriterThatNeverCommits alive(target);
  ASSERT_TRUE(alive.Written());
  const std::vector<std::string> live = TemporariesOf(tree, "machine.reg");
  ASSERT_EQ(live.size(), 1u);
  {
    WriterThatNeverCommits killed(target);
    ASSERT_TRUE(killed.Written());
  }
  // An earlier run left one more, unlocked, as writers before the locks did.
  Put(tree, "machine.reg.tmpQ1w2E3", "left by an earlier run");
  ::chmod(tree.File("machine.reg.tmpQ1w2E3").c_str(), 0600);
  std::vector<std::string> left;
  for (const std::string& name : TemporariesOf(tree, "machine.reg"))
    if (name != live[0]) left.push_back(name);
  ASSERT_EQ(left.size(), 2u);

  // Names like ours that are not ours for this target, and what is not a plain file.
  const std::vector<std::string> others = {
      "machine.reg.tmpQ1w2E",  "machine.reg.tmpQ1w2E3x", "machine.reg.tmpQ1w2-3", "machine.reg.TMPQ1w2E3",
      "user.reg.tmpQ1w2E3",    "xmachine.reg.tmpQ1w2E3", "machine.reg.bak",       "sub/machine.reg.tmpQ1w2E3",
  };
  for (const std::string& name : others) Put(tree, name, "not ours");
  Put(tree, "outside", "kept");
  fs::create_symlink(tree.File("outside"), tree.File("machine.reg.tmpLink01"));
  fs::create_directory(tree.File("machine.reg.tmpDir001"));

  {
    CAtomicFile file;
    ASSERT_TRUE(file.Open(target.c_str(), CFile::modeCreate | CFile::modeWrite));
    file.Write("new", 3);
    file.Commit();
  }
  EXPECT_EQ(tree.Read("machine.reg"), "new");
  for (const std::string& name : left) EXPECT_FALSE(fs::exists(tree.File(name))) << name;
  // The running writer's temporary is in use and stays, whole.
  EXPECT_EQ(tree.Read(live[0]), std::string(20000, 'h'));
  for (const std::string& name : others) EXPECT_EQ(tree.Read(name), "not ours") << name;
  EXPECT_TRUE(fs::is_symlink(tree.File("machine.reg.tmpLink01")));
  EXPECT_EQ(tree.Read("outside"), "kept");
  EXPECT_TRUE(fs::is_directory(tree.File("machine.reg.tmpDir001")));

  // Once that writer is killed too, the next write removes its temporary as well.
  alive.Kill();
  {
    CAtomicFile file;
    ASSERT_TRUE(file.Open(target.c_str(), CFile::modeCreate | CFile::modeWrite));
    file.Write("newer", 5);
    file.Commit();
  }
  EXPECT_EQ(tree.Read("machine.reg"), "newer");
  EXPECT_FALSE(fs::exists(tree.File(live[0])));
  // The hive, the seven others beside it, "sub", "outside", the link and the folder.
  EXPECT_EQ(Entries(tree).size(), 12u);
}

TEST(AtomicFile, TwoWritersOfOneFileInOneProcessBothCommit) {
  TempDir tree;
  const std::string target = tree.File("case.f98");
  CAtomicFile first, second;
  ASSERT_TRUE(first.Open(target.c_str(), CFile::modeCreate | CFile::modeWrite));
  first.Write("first", 5);
  // The second writer's start must not take the first one's temporary for a stale one.
  ASSERT_TRUE(second.Open(target.c_str(), CFile::modeCreate | CFile::modeWrite));
  second.Write("second", 6);
  EXPECT_NO_THROW(first.Commit());
  EXPECT_EQ(tree.Read("case.f98"), "first");
  EXPECT_NO_THROW(second.Commit());
  EXPECT_EQ(tree.Read("case.f98"), "second");
  EXPECT_EQ(Entries(tree), std::vector<std::string>{"case.f98"});
}

// A guard gives back what was installed before it, not the default: guards nest, and a
// test that ends early (a failed assertion) leaves nothing of its own behind.
struct Answers : ILanguageQuestions {
  explicit Answers(bool french) : french(french) {}
  bool french;
  bool IsFrenchOutput() const override { return french; }
  bool IsFrenchUI() const override { return french; }
};

TEST(ScopedInstallers, LanguageQuestionsComeBackAsTheyWere) {
  Answers french(true), english(false);
  EXPECT_FALSE(GetLanguageQuestions().IsFrenchUI());
  {
    ScopedLanguageQuestions outer(&french);
    {
      ScopedLanguageQuestions inner(&english);
      EXPECT_EQ(&GetLanguageQuestions(), &english);
    }
    EXPECT_EQ(&GetLanguageQuestions(), &french);
    ScopedLanguageQuestions plain(nullptr);
    EXPECT_FALSE(GetLanguageQuestions().IsFrenchUI());
  }
  EXPECT_FALSE(GetLanguageQuestions().IsFrenchUI());
  EXPECT_EQ(SetLanguageQuestions(nullptr), nullptr);  // the default again, not a dangling one
}

TEST(ScopedInstallers, ARecorderInsideAnotherHandsTheBoxesBack) {
  MessageBoxRecorder outer;
  {
    MessageBoxRecorder inner;
    AfxMessageBox("inner");
    MessageBeep(MB_ICONSTOP);
  }
  AfxMessageBox("outer");
  ASSERT_EQ(outer.boxes.size(), 1u);
  EXPECT_EQ(outer.boxes[0].text, "outer");
  EXPECT_TRUE(outer.beeps.empty());
  {
    ScopedMessageBoxes plain(nullptr);
    EXPECT_NE(&GetMessageBoxes(), &outer);
  }
  EXPECT_EQ(&GetMessageBoxes(), &outer);
}

TEST(ScopedInstallers, DriveMappingsMadeBeforeAGuardOutliveIt) {
  TempDir a, b;
  ScopedDriveMappings outer('q', a.Path());
  {
    ScopedDriveMappings inner('Q', b.Path());
    SetDriveMapping('r', b.Path());
    EXPECT_EQ(MapPathToHost("Q:\\X"), b.Path() + "/X");
  }
  EXPECT_EQ(MapPathToHost("Q:\\X"), a.Path() + "/X");
  EXPECT_EQ(MapPathToHost("R:\\X"), "");  // made inside the guard: gone with it
}

}  // namespace
