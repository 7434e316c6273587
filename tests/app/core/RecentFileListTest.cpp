// The recent-file list in its registry key: moves, removals, and what the next start reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/CFINOVARProfile.h"
#include "app/core/CRegRecentFileList.h"
#include "app/core/ProductKey.h"
#include "tests/support/TempDir.h"

namespace {

// Gives each test a profile that is already open on hives of its own. SetUp creates the product
// key in both hives because the profile does not open with only one of them.
class RecentFileListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CRegKey machine(HKEY_LOCAL_MACHINE, nullptr, 0), user(HKEY_CURRENT_USER, nullptr, 0), k;
    DWORD d = 0;
    ASSERT_TRUE(machine.CreateKey(kProductKeyPath, nullptr, 0, KEY_ALL_ACCESS, k, &d));
    k.Close();
    ASSERT_TRUE(user.CreateKey(kProductKeyPath, nullptr, 0, KEY_ALL_ACCESS, k, &d));
    k.Close();
    ASSERT_TRUE(profile.Open(kProductKeyPath));
  }
  // Empty places are included, so the result has as many entries as the list has places.
  std::vector<std::string> Entries(const CRegRecentFileList& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.GetSize(); ++i) out.push_back(list[i].GetString());
    return out;
  }
  // Asks the registry key and not a list object, so it shows what WriteList really left behind.
  bool HasValue(const char* name) {
    CString v;
    return profile.Key(kProfileRecentFiles).QueryValue(name, v) != FALSE;
  }
  // The profile is declared last, so it is built after the redirection is in place and destroyed
  // before it ends.
  TempDir dir;
  ScopedRegistryDirectory registry{dir.Path()};
  CFINOVARProfile profile;
};

TEST_F(RecentFileListTest, AddMovesAFileUpAndDropsTheOldest) {
  CRegRecentFileList list(&profile);
  ASSERT_EQ(list.GetSize(), 4);
  struct Step {
    const char* add;
    std::vector<std::string> after;
  };
  // The steps build on each other. Adding c.rer at the end only moves it from the last place to
  // the first, so nothing drops out, and an empty name changes nothing.
  const Step steps[] = {
      {"/w/a.rer", {"/w/a.rer", "", "", ""}},
      {"/w/b.rer", {"/w/b.rer", "/w/a.rer", "", ""}},
      {"/w/c.rer", {"/w/c.rer", "/w/b.rer", "/w/a.rer", ""}},
      {"/w/A.RER", {"/w/A.RER", "/w/c.rer", "/w/b.rer", ""}},  // the same file, once
      {"/w/d.rer", {"/w/d.rer", "/w/A.RER", "/w/c.rer", "/w/b.rer"}},
      {"/w/e.rer", {"/w/e.rer", "/w/d.rer", "/w/A.RER", "/w/c.rer"}},  // the oldest falls off
      {"/w/c.rer", {"/w/c.rer", "/w/e.rer", "/w/d.rer", "/w/A.RER"}},
      {"", {"/w/c.rer", "/w/e.rer", "/w/d.rer", "/w/A.RER"}},
  };
  for (const Step& s : steps) {
    list.Add(s.add);
    EXPECT_EQ(Entries(list), s.after) << "after adding " << s.add;
  }
}

TEST_F(RecentFileListTest, ARemovedEntryMovesTheOthersUpAndItsValueGoesAtExit) {
  {
    // This list is gone before the next one is made, so the second can know the entries only from
    // the registry.
    CRegRecentFileList list(&profile);
    // Added in reverse, because each new file goes to the top: 1.rer ends up first.
    for (const char* p : {"/w/4.rer", "/w/3.rer", "/w/2.rer", "/w/1.rer"}) list.Add(p);
    list.WriteList();
  }
  CRegRecentFileList list(&profile);
  list.ReadList();
  ASSERT_EQ(Entries(list), (std::vector<std::string>{"/w/1.rer", "/w/2.rer", "/w/3.rer", "/w/4.rer"}));
  // The index counts from zero, so this removes 2.rer, while the stored names count from File1.
  list.Remove(1);  // its file failed to open
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"/w/1.rer", "/w/3.rer", "/w/4.rer", ""}));
  list.Remove(7);  // no such entry: nothing changes
  EXPECT_EQ(list.Count(), 3);
  list.WriteList();
  EXPECT_TRUE(HasValue("File3"));
  // The first list had written File4. If it stayed, the next start would read 4.rer twice, from
  // File3 and File4.
  EXPECT_FALSE(HasValue("File4"));

  CRegRecentFileList next(&profile);
  next.ReadList();
  EXPECT_EQ(Entries(next), (std::vector<std::string>{"/w/1.rer", "/w/3.rer", "/w/4.rer", ""}));
}

TEST_F(RecentFileListTest, TheMenuShowsAtMostThirtyCharactersWithTheNameWhole) {
  struct Case {
    const char* path;
    const char* shown;
  };
  // Whole folders are replaced by "..." after the first part of the path. The second and third
  // results are exactly 30 characters; keeping "/clients" would make 38. The last name alone has
  // 39, so it exceeds the limit and loses its folder but is not cut.
  const Case cases[] = {
      {"/home/agent/Early.rer", "/home/agent/Early.rer"},
      {"/home/agent/clients/2026/smith/Early.rer", "/home/.../2026/smith/Early.rer"},
      {"C:\\FINOVAR\\WORK\\CLIENTS\\SMITH\\EARLY.RER", "C:\\...\\CLIENTS\\SMITH\\EARLY.RER"},
      {"/home/agent/a-very-long-client-file-name-indeed.rer", "a-very-long-client-file-name-indeed.rer"},
  };
  for (const Case& c : cases) {
    const CString shown = CRegRecentFileList::Abbreviate(c.path, CRegRecentFileList::kDisplayLength);
    EXPECT_STREQ(shown, c.shown) << c.path;
  }
}

}  // namespace
