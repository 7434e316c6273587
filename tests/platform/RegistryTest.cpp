/*
 * Exercises the registry calls against hive files in a scratch folder, checking both what the
 * calls return and the text they leave on disk. The fixture points FINOVAR_REGISTRY_DIR at that
 * folder, and machine keys go to machine.reg while user keys go to user.reg. Tests either write
 * through the API and read the file, or write a file by hand and read it through the API. Changes
 * are expected in the file as soon as a call returns, without closing the key. Where a hive is
 * swapped for hand-written text, ResetRegistry makes the next call start from the file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/Registry.h"
#include "tests/support/TempDir.h"

namespace {

// Every test gets its own pair of hive files through FINOVAR_REGISTRY_DIR.
class Registry : public ::testing::Test {
 protected:
  // A failure is recorded but does not stop the test, and the result is then whatever the call
  // left in key, null at the start. The caller closes the handle.
  HKEY Create(HKEY root, const char* path, REGSAM access = KEY_ALL_ACCESS) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExA(root, path, 0, nullptr, 0, access, nullptr, &key, nullptr), ERROR_SUCCESS);
    return key;
  }
  // The size counts the terminating NUL, so "12345" is stored as 6 bytes; the size checks further
  // down rely on it.
  static LONG SetString(HKEY key, const char* name, const char* text) {
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                          static_cast<DWORD>(std::strlen(text) + 1));
  }
  // Any failure gives "<missing>", not only an absent value: data longer than the 256-byte buffer
  // would read the same way.
  static std::string GetString(HKEY key, const char* name) {
    char buffer[256] = {};
    DWORD size = sizeof buffer;
    DWORD type = 0;
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS)
      return "<missing>";
    return buffer;
  }
  // Must stay declared before registry: members are built in this order and destroyed in reverse,
  // so the folder exists for as long as the guard points to it.
  TempDir dir;
  ScopedRegistryDirectory registry{dir.Path()};
};

TEST_F(Registry, HivesLieInTheOverrideFolderAndSplitByRoot) {
  EXPECT_EQ(GetHivePath(HKEY_LOCAL_MACHINE), dir.File("machine.reg"));
  // HKEY_CLASSES_ROOT has no hive of its own and shares the machine's.
  EXPECT_EQ(GetHivePath(HKEY_CLASSES_ROOT), dir.File("machine.reg"));
  EXPECT_EQ(GetHivePath(HKEY_CURRENT_USER), dir.File("user.reg"));
  HKEY m = Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Maker");
  HKEY u = Create(HKEY_CURRENT_USER, "SOFTWARE\\Maker");
  EXPECT_EQ(SetString(m, "Path", "C:\\FINOVAR\\"), ERROR_SUCCESS);
  EXPECT_EQ(SetString(u, "OutputLanguage", "French"), ERROR_SUCCESS);
  // Both keys are still open here, so the write cannot have waited for RegCloseKey. Each backslash
  // of the value is doubled in the file.
  EXPECT_NE(dir.Read("machine.reg").find("\"Path\"=\"C:\\\\FINOVAR\\\\\""), std::string::npos);
  EXPECT_EQ(dir.Read("machine.reg").find("OutputLanguage"), std::string::npos);
  EXPECT_NE(dir.Read("user.reg").find("[HKEY_CURRENT_USER\\SOFTWARE\\Maker]"), std::string::npos);
  RegCloseKey(m);
  RegCloseKey(u);
}

TEST_F(Registry, WritesTheRegFormatExactly) {
  HKEY key = Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Maker\\Product");
  SetString(key, "Path", "C:\\A \"B\"");
  DWORD d = 30;
  RegSetValueExA(key, "Count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&d), 4);
  const BYTE bin[] = {1, 2, 0xFF};
  RegSetValueExA(key, "Bytes", 0, REG_BINARY, bin, 3);
  const BYTE multi[] = {'A', 0, 0};
  RegSetValueExA(key, "Multi", 0, REG_MULTI_SZ, multi, 3);
  SetString(key, "", "default");
  RegCloseKey(key);
  // Values appear in the order they were set. 30 becomes 0000001e, REG_MULTI_SZ is type 7 and so
  // hex(7), and the value with the empty name is written as @.
  EXPECT_EQ(dir.Read("machine.reg"),
            "REGEDIT4\r\n"
            "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Maker\\Product]\r\n"
            "\"Path\"=\"C:\\\\A \\\"B\\\"\"\r\n"
            "\"Count\"=dword:0000001e\r\n"
            "\"Bytes\"=hex:01,02,ff\r\n"
            "\"Multi\"=hex(7):41,00,00\r\n"
            "@=\"default\"\r\n");
}

TEST_F(Registry, ReadsHandWrittenHivesWithEveryValueForm) {
  // Windows-1252 key name with an accented capital; a hex list continued over two lines;
  // a comment; a deleted value; a string whose quoted form holds a backslash.
  dir.Write("machine.reg",
            "REGEDIT4\n\n; installed by hand\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\\xC9T\xC9]\n"
            "\"Dir\"=\"Z:\\\\srv\\\\data\"\n"
            "\"Gone\"=\"x\"\n\"Gone\"=-\n"
            "\"Bin\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,16,\\\n"
            "  17,18\n"
            "\"N\"=dword:FF\n");
  HKEY key = nullptr;
  // The file spells the key with \xC9 and the lookup uses \xE9, so ignoring case has to cover
  // accented Windows-1252 letters, not just ASCII.
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\\xE9t\xE9", 0, KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_EQ(GetString(key, "DIR"), "Z:\\srv\\data");
  EXPECT_EQ(GetString(key, "Gone"), "<missing>");
  BYTE bin[64];
  DWORD size = sizeof bin, type = 0;
  ASSERT_EQ(RegQueryValueExA(key, "bin", nullptr, &type, bin, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
  // The first line holds 00 to 16 in hex, 23 bytes, and the continuation adds 17 and 18, which
  // makes 25 with 0x18 at index 24.
  EXPECT_EQ(size, 25u);
  EXPECT_EQ(bin[24], 0x18);
  DWORD n = 0;
  size = 4;
  ASSERT_EQ(RegQueryValueExA(key, "N", nullptr, &type, reinterpret_cast<BYTE*>(&n), &size), ERROR_SUCCESS);
  // Fewer than eight digits are accepted, and so are capitals: FF is 255.
  EXPECT_EQ(n, 255u);
  RegCloseKey(key);
}

TEST_F(Registry, LongBinaryValuesSurviveTheirLineBreaks) {
  HKEY key = Create(HKEY_CURRENT_USER, "SOFTWARE\\Bars");
  std::vector<BYTE> bytes(200);
  // Multiples of 7 modulo 256 do not repeat within 200 steps (index 37 gives 259, stored as 3), so
  // a byte lost, doubled or moved at a line break shows up in the comparison.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<BYTE>(i * 7);
  ASSERT_EQ(RegSetValueExA(key, "BarStates", 0, REG_BINARY, bytes.data(), 200), ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_NE(dir.Read("user.reg").find(",\\\r\n  "), std::string::npos);
  ResetRegistry();  // read back from the file alone
  ::setenv("FINOVAR_REGISTRY_DIR", dir.Path().c_str(), 1);
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Bars", 0, KEY_READ, &key), ERROR_SUCCESS);
  // Larger than needed on purpose: the call must lower size to the 200 bytes stored, and the
  // resize below then trims the rest.
  std::vector<BYTE> back(300);
  DWORD size = 300;
  ASSERT_EQ(RegQueryValueExA(key, "BarStates", nullptr, nullptr, back.data(), &size), ERROR_SUCCESS);
  back.resize(size);
  EXPECT_EQ(back, bytes);
  RegCloseKey(key);
}

TEST_F(Registry, DamagedHiveFailsEveryCallWithBadDb) {
  // Each text breaks one rule. Among them are a dword with nine digits where eight is the limit,
  // and hex bytes written with one digit instead of two.
  struct Case {
    const char* text;
  } cases[] = {
      {"not a hive\n"},
      {"REGEDIT4\n\"v\"=\"before any key\"\n"},
      {"REGEDIT4\n[HKEY_NOWHERE\\X]\n"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\X]\n"},  // user keys do not belong in the machine hive
      {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\X]\n\"v\"=dword:123456789\n"},
      {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\X]\n\"v\"=hex:1,2\n"},
      {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\X]\n\"v\"=\"unterminated\n"},
      {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\X\n"},
  };
  for (const Case& c : cases) {
    dir.Write("machine.reg", c.text);
    // Drops what was read for the previous case, so that this text is the one judged.
    ResetRegistry();
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "X", 0, KEY_READ, &key), ERROR_BADDB) << c.text;
    EXPECT_EQ(key, nullptr);
    // The parser must refuse the same text by itself, with no file or root key involved.
    EXPECT_FALSE(FinovarParseHiveText(c.text)) << c.text;
  }
  // The user hive is separate and still works.
  HKEY u = Create(HKEY_CURRENT_USER, "Fine");
  EXPECT_NE(u, nullptr);
  RegCloseKey(u);
}

TEST_F(Registry, MissingKeysAndValuesAreNotFound) {
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Nothing", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(key, nullptr);
  key = Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Something");
  DWORD size = 0;
  // Even a query for the size alone must report a missing value, not a size of 0.
  EXPECT_EQ(RegQueryValueExA(key, "None", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteValueA(key, "None"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteKeyA(key, "None"), ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);
  // A second close of the same handle is recognised and refused.
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
  // This root belongs to neither hive, so the handle is at fault, not the path below it.
  EXPECT_EQ(RegOpenKeyExA(HKEY_PERFORMANCE_DATA, "X", 0, KEY_READ, &key), ERROR_INVALID_HANDLE);
}

TEST_F(Registry, BuffersTooSmallReportTheSizeNeeded) {
  HKEY key = Create(HKEY_CURRENT_USER, "K");
  SetString(key, "Name", "12345");
  BYTE small[3];
  DWORD size = sizeof small;
  // The value needs 6 bytes and only 3 are offered. The call fails but still stores the needed
  // size, so a caller can allocate and ask again.
  EXPECT_EQ(RegQueryValueExA(key, "Name", nullptr, nullptr, small, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 6u);
  size = 0;
  // With no buffer, the same question about the size is a success, even though size came in as 0.
  EXPECT_EQ(RegQueryValueExA(key, "Name", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 6u);
  char name[4];
  DWORD nameLength = sizeof name;
  // The length passed in includes room for the terminator, while the one handed back does not:
  // "Name" fails with 4, fits in 5, and comes back as 4.
  EXPECT_EQ(RegEnumValueA(key, 0, name, &nameLength, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
  char fits[5];
  nameLength = sizeof fits;  // "Name" and its terminator
  EXPECT_EQ(RegEnumValueA(key, 0, fits, &nameLength, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(nameLength, 4u);
  RegCloseKey(key);
}

TEST_F(Registry, KeysEnumerateInNameOrderAndValuesInCreationOrder) {
  HKEY key = Create(HKEY_CURRENT_USER, "Root");
  // Created out of order, so an enumeration that kept creation order for keys would fail below.
  for (const char* sub : {"beta", "Alpha", "gamma"}) RegCloseKey(Create(key, sub));
  for (const char* v : {"z", "a", "m"}) SetString(key, v, v);
  std::vector<std::string> keys, values;
  char name[64];
  for (DWORD i = 0;; ++i) {
    // Set again in each round because the call overwrites it with the length of the name found; a
    // short name would otherwise shrink the room for the next one.
    DWORD n = sizeof name;
    if (RegEnumKeyExA(key, i, name, &n, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    EXPECT_EQ(n, std::strlen(name));
    keys.push_back(name);
  }
  for (DWORD i = 0;; ++i) {
    DWORD n = sizeof name;
    if (RegEnumValueA(key, i, name, &n, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    values.push_back(name);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"Alpha", "beta", "gamma"}));
  EXPECT_EQ(values, (std::vector<std::string>{"z", "a", "m"}));
  DWORD n = sizeof name;
  // Three subkeys have the indexes 0 to 2, so 3 is the first one past the end.
  EXPECT_EQ(RegEnumKeyExA(key, 3, name, &n, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  DWORD subKeys = 0, longestKey = 0, valueCount = 0, longestName = 0, longestData = 0;
  ASSERT_EQ(RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &subKeys, &longestKey, nullptr, &valueCount,
                             &longestName, &longestData, nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(subKeys, 3u);
  // Name lengths leave out the terminator ("Alpha" is 5), but data sizes include it: "z" takes 2
  // bytes.
  EXPECT_EQ(longestKey, 5u);
  EXPECT_EQ(valueCount, 3u);
  EXPECT_EQ(longestName, 1u);
  EXPECT_EQ(longestData, 2u);
  RegCloseKey(key);
}

TEST_F(Registry, DeletingNeedsAnEmptyKeyAndInvalidatesItsHandles) {
  HKEY parent = Create(HKEY_CURRENT_USER, "P");
  // Creates C as well as D, which is why C is not empty when the first delete is tried.
  HKEY child = Create(parent, "C\\D");
  EXPECT_EQ(RegDeleteKeyA(parent, "C"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteKeyA(parent, "c\\d"), ERROR_SUCCESS);
  // The handle outlives its key: using it reports the deletion and must not bring the key back. It
  // is still closed at the end.
  EXPECT_EQ(SetString(child, "v", "x"), ERROR_KEY_DELETED);
  EXPECT_EQ(RegDeleteKeyA(parent, "C"), ERROR_SUCCESS);
  EXPECT_EQ(dir.Read("user.reg").find("\\C"), std::string::npos);
  RegCloseKey(child);
  RegCloseKey(parent);
}

TEST_F(Registry, AccessMaskIsEnforced) {
  // Opening never creates, so the key has to be made first, with full access.
  RegCloseKey(Create(HKEY_CURRENT_USER, "R"));
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "R", 0, KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_EQ(SetString(key, "v", "x"), ERROR_ACCESS_DENIED);
  HKEY sub = nullptr;
  // What counts is the access of the parent handle. Asking for no more than KEY_READ on the new
  // key does not help.
  EXPECT_EQ(RegCreateKeyExA(key, "New", 0, nullptr, 0, KEY_READ, nullptr, &sub, nullptr), ERROR_ACCESS_DENIED);
  RegCloseKey(key);
}

TEST_F(Registry, CreateReportsWhetherTheKeyIsNew) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "A\\B", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
  RegCloseKey(key);
  // Another spelling of the same path must open the existing key, not add a second one.
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "a\\b", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
  RegCloseKey(key);
}

TEST_F(Registry, FailedWriteLeavesNothingBehind) {
  // The registry folder is a plain file: the hive cannot be written at all.
  dir.Write("blocker", "x");
  // Takes over from the fixture's guard until the test ends, then hands the fixture's folder back.
  ScopedRegistryDirectory blocked(dir.File("blocker"));
  HKEY key = nullptr;
  EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "New", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_CANTWRITE);
  EXPECT_EQ(key, nullptr);
  // The key must not linger in memory after the failed write either, or the registry would show
  // something that was never stored.
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "New", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(dir.Read("blocker"), "x");
}

TEST_F(Registry, AWriteRemovesTheTemporariesLeftBesideItsHive) {
  // What a set-up run killed in the middle of a write leaves: a whole hive under a
  // temporary name, readable by its owner alone.
  const std::string hive = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\P]\r\n\"Path\"=\"half\"\r\n";
  // Two leftovers belong to the machine hive and one to the user hive, to show that a write clears
  // all of its own and leaves the other's.
  for (const char* name : {"machine.reg.tmpK1ll3d", "machine.reg.tmpAb9Zx0", "user.reg.tmpK1ll3d"}) {
    dir.Write(name, hive);
    ::chmod(dir.File(name).c_str(), 0600);
  }
  HKEY key = Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\P");
  EXPECT_EQ(SetString(key, "Path", "whole"), ERROR_SUCCESS);
  EXPECT_FALSE(std::filesystem::exists(dir.File("machine.reg.tmpK1ll3d")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("machine.reg.tmpAb9Zx0")));
  EXPECT_EQ(dir.Read("user.reg.tmpK1ll3d"), hive);  // another hive's: its own next write
  EXPECT_EQ(GetString(key, "Path"), "whole");
  RegCloseKey(key);
  HKEY user = Create(HKEY_CURRENT_USER, "SOFTWARE\\P");
  // Creating a key is already a write of the user hive, so no value has to be set for the clean-up
  // to happen.
  EXPECT_FALSE(std::filesystem::exists(dir.File("user.reg.tmpK1ll3d")));
  RegCloseKey(user);
}

TEST_F(Registry, ChangesByAnotherProcessAreSeen) {
  HKEY key = Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\P");
  SetString(key, "Path", "old");
  EXPECT_EQ(GetString(key, "Path"), "old");
  // Another writer replaces the file (a new inode, as an atomic rename gives).
  dir.Write("machine.reg.new", "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\P]\r\n\"Path\"=\"new\"\r\n");
  std::filesystem::rename(dir.File("machine.reg.new"), dir.File("machine.reg"));
  // The handle was opened before the file was replaced, so it has to find its key again in the
  // newly read hive.
  EXPECT_EQ(GetString(key, "Path"), "new");
  RegCloseKey(key);
}

TEST_F(Registry, TheRegistryFolderComesBackWhenItsGuardGoes) {
  HKEY key = Create(HKEY_CURRENT_USER, "SOFTWARE\\Outer");
  RegCloseKey(key);
  {
    TempDir other;
    ScopedRegistryDirectory inner(other.Path());
    EXPECT_EQ(std::string(std::getenv("FINOVAR_REGISTRY_DIR")), other.Path());
    // The outer key must be invisible here, so what was read from the first folder may not be
    // reused for the second.
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Outer", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  }
  EXPECT_EQ(std::string(std::getenv("FINOVAR_REGISTRY_DIR")), dir.Path());
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Outer", 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
}

TEST(RegistryFolder, AnUnsetVariableIsUnsetAgain) {
  // With the variable set from outside, the guard would rightly restore that value and the last
  // check could not hold.
  if (std::getenv("FINOVAR_REGISTRY_DIR") != nullptr) GTEST_SKIP() << "FINOVAR_REGISTRY_DIR is set for this run";
  {
    TempDir dir;
    ScopedRegistryDirectory registry(dir.Path());
    EXPECT_NE(std::getenv("FINOVAR_REGISTRY_DIR"), nullptr);
  }
  // getenv gives null only for a variable that does not exist, so putting back an empty string
  // would fail here.
  EXPECT_EQ(std::getenv("FINOVAR_REGISTRY_DIR"), nullptr);
}

}  // namespace
