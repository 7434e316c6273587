/*
 * Runs a registry key wrapper against a registry that lives in a temporary directory, so no test
 * reads or changes the real one. The fixture writes the same small machine.reg for each test, and
 * the tests open keys in it, read, write, enumerate and delete, then look at the outcome. An
 * operation answers TRUE or FALSE, and GetStatus keeps the code of the last one: 0 after success,
 * a Win32 error code after a failure, and -1 before a key is opened and after Close.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "forms/stores/CRegKey.h"
#include "tests/support/TempDir.h"

namespace {

// The order of the entries matters to the enumeration tests: the file lists the sub-keys as One,
// Two, Three and the values as Path, Count. Adding an entry to Product also changes the counts
// expected below.
class RegKey : public ::testing::Test {
 protected:
  // The members are constructed before SetUp runs, so the registry is pointed at a directory that
  // is still empty. The tests rely on machine.reg being picked up afterwards, when a key is first
  // opened.
  void SetUp() override {
    dir.Write("machine.reg",
              "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tavrel\\Product]\r\n"
              "\"Path\"=\"C:\\\\FINOVAR\\\\\"\r\n\"Count\"=dword:00000007\r\n"
              "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tavrel\\Product\\One]\r\n"
              "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tavrel\\Product\\Two]\r\n"
              "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tavrel\\Product\\Three]\r\n");
  }
  TempDir dir;
  // Must stay below dir: members are built in the order of declaration and destroyed in reverse,
  // so the directory exists for as long as the registry points at it.
  ScopedRegistryDirectory registry{dir.Path()};
};

TEST_F(RegKey, DefaultKeyIsClosed) {
  CRegKey key;
  EXPECT_EQ(key.GetStatus(), -1);
  EXPECT_EQ(key.GetKey(), nullptr);
  EXPECT_EQ(key.GetAccess(), 0u);
  EXPECT_EQ(key.GetValueCount(), 0u);
  EXPECT_STREQ(key.GetRuntimeClass()->m_lpszClassName, "CRegKey");
}

// A predefined root with a null sub-key is taken over as it is, with status 0, and can then serve
// as the parent of another key.
TEST_F(RegKey, RootWithoutSubKeyWrapsTheRoot) {
  CRegKey root(HKEY_LOCAL_MACHINE, nullptr, KEY_READ);
  EXPECT_EQ(root.GetStatus(), 0);
  EXPECT_EQ(root.GetKey(), HKEY_LOCAL_MACHINE);
  // The names differ in case from those in the file, so this open succeeds only if the lookup
  // ignores case.
  CRegKey product(root, "software\\TAVREL\\product", KEY_READ);
  EXPECT_EQ(product.GetStatus(), 0);
  EXPECT_EQ(product.GetValueCount(), 2u);       // QueryInfo ran
  EXPECT_EQ(product.GetSubKeyCount(), 3u);
  EXPECT_EQ(product.GetMaxValueDataLength(), 12u);  // "C:\FINOVAR\" + terminator
  product.Close();
}

TEST_F(RegKey, MissingSubKeyLeavesNoKeyAndTheNotFoundCode) {
  CRegKey key(HKEY_LOCAL_MACHINE, "SOFTWARE\\Nobody", KEY_READ);
  EXPECT_EQ(key.GetKey(), nullptr);
  EXPECT_EQ(key.GetStatus(), ERROR_FILE_NOT_FOUND);
  CString text;
  // The failed constructor left ERROR_FILE_NOT_FOUND. A query without a key replaces it with
  // ERROR_INVALID_HANDLE, so read the status before the next call.
  EXPECT_FALSE(key.QueryValue("Path", text));
  EXPECT_EQ(key.GetStatus(), ERROR_INVALID_HANDLE);
  // Another handle and no sub-key: nothing opened.
  CRegKey none(reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x1234)), nullptr, KEY_READ);
  EXPECT_EQ(none.GetStatus(), -1);
}

// The steps depend on each other: Count must be read as 7 before it is set to 9, and be deleted
// once before the second delete can fail. Each status is checked straight after its own call
// because the next call overwrites it.
TEST_F(RegKey, StatusRuleOnEveryOperation) {
  CRegKey product(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tavrel\\Product", KEY_ALL_ACCESS);
  CString text;
  EXPECT_TRUE(product.QueryValue("path", text));
  EXPECT_STREQ(text, "C:\\FINOVAR\\");
  EXPECT_EQ(product.GetStatus(), 0);
  EXPECT_FALSE(product.QueryValue("Missing", text));
  EXPECT_EQ(product.GetStatus(), ERROR_FILE_NOT_FOUND);
  EXPECT_STREQ(text, "");  // a value that cannot be read leaves the text empty
  DWORD n = 0;
  EXPECT_TRUE(product.QueryDWordValue("Count", &n));
  EXPECT_EQ(n, 7u);
  // Path holds 12 bytes and a number takes four, so the data does not fit and the code is
  // ERROR_MORE_DATA.
  EXPECT_FALSE(product.QueryDWordValue("Path", &n));  // too long for a number
  EXPECT_EQ(product.GetStatus(), ERROR_MORE_DATA);
  ASSERT_TRUE(product.SetValue("Text", "1"));
  // The text "1" is stored with its terminator, which makes two bytes. They fit into a number but
  // do not fill it, hence ERROR_INVALID_DATA instead of ERROR_MORE_DATA, and n keeps the 7 read
  // earlier.
  EXPECT_FALSE(product.QueryDWordValue("Text", &n));  // two bytes of text are not a number
  EXPECT_EQ(product.GetStatus(), ERROR_INVALID_DATA);
  EXPECT_EQ(n, 7u);
  EXPECT_TRUE(product.SetDWordValue("Count", 9));
  EXPECT_TRUE(product.QueryDWordValue("Count", &n));
  EXPECT_EQ(n, 9u);
  EXPECT_TRUE(product.DeleteValue("Count"));
  EXPECT_FALSE(product.DeleteValue("Count"));
  EXPECT_EQ(product.GetStatus(), ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(product.Flush());
  EXPECT_FALSE(product.DeleteKey("Nothing"));
  EXPECT_EQ(product.GetStatus(), ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(product.DeleteKey("Three"));
  EXPECT_TRUE(product.Close());
  EXPECT_EQ(product.GetStatus(), -1);
  EXPECT_EQ(product.GetKey(), nullptr);
  EXPECT_EQ(product.GetAccess(), 0u);
}

TEST_F(RegKey, EmptyTextIsOneByte) {
  CRegKey product(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tavrel\\Product", KEY_ALL_ACCESS);
  ASSERT_TRUE(product.SetValue("Empty", ""));
  DWORD type = 0, size = 16;
  BYTE data[16];
  // The size goes in as the room in the buffer, 16, and comes back as the bytes stored: 1, the
  // terminator alone.
  ASSERT_TRUE(product.QueryValue("Empty", &type, data, &size));
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(size, 1u);
  EXPECT_EQ(data[0], 0);
  product.Close();
}

TEST_F(RegKey, QueryValueAfterOpenReadsWholeTexts) {
  // Open does not refresh the counts; a text longer than they say still reads whole.
  CRegKey root(HKEY_LOCAL_MACHINE, nullptr, KEY_READ);
  CRegKey key;
  ASSERT_TRUE(key.Open(root, "SOFTWARE\\Tavrel\\Product", KEY_ALL_ACCESS));
  // Zero here, where the constructor in the test above gave 12 for the same key: the constructor
  // queries the counts, Open leaves that to QueryInfo.
  EXPECT_EQ(key.GetMaxValueDataLength(), 0u);
  ASSERT_TRUE(key.SetValue("Long", "a text much longer than every value the counts were taken from"));
  CString text;
  ASSERT_TRUE(key.QueryValue("Long", text));
  EXPECT_STREQ(text, "a text much longer than every value the counts were taken from");
  // Opening again through itself lets the old key go and keeps working.
  ASSERT_TRUE(key.Open(key, "One", KEY_READ));
  EXPECT_TRUE(key.QueryInfo());
  EXPECT_EQ(key.GetSubKeyCount(), 0u);
  key.Close();
}

TEST_F(RegKey, EnumKeyWalksAllSubKeysThenStops) {
  CRegKey product(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tavrel\\Product", KEY_READ);
  DWORD index = 0;
  CString name, className;
  CTime written;
  std::vector<std::string> names;
  // EnumKey moves index on by itself after a success and leaves it alone at the end, so the loop
  // must not increment it. Three successes take it from 0 to 3, and a further call fails again
  // with 3.
  while (product.EnumKey(index, name, className, written)) {
    names.push_back(name.ToStdString());
    EXPECT_STREQ(className, "");
    EXPECT_GT(written.GetTime(), 0);
  }
  // Sub-keys come back sorted by name, not in the file's order One, Two, Three.
  EXPECT_EQ(names, (std::vector<std::string>{"One", "Three", "Two"}));
  EXPECT_EQ(product.GetStatus(), ERROR_NO_MORE_ITEMS);
  EXPECT_EQ(index, 3u);
  EXPECT_FALSE(product.EnumKey(index, name, className, written));
  EXPECT_EQ(index, 3u);
  product.Close();
}

TEST_F(RegKey, EnumValueGivesNamesTypesAndData) {
  CRegKey product(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tavrel\\Product", KEY_READ);
  DWORD index = 0, type = 0;
  BYTE data[64];
  DWORD size = sizeof data;
  CString name;
  ASSERT_TRUE(product.EnumValue(index, name, &type, data, &size));
  // Values, unlike sub-keys, keep the order of the file: Path comes before Count.
  EXPECT_STREQ(name, "Path");
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(size, 12u);
  // The call before left the stored length, 12, in size, so the full room is set again for each
  // value.
  size = sizeof data;
  ASSERT_TRUE(product.EnumValue(index, name, &type, data, &size));
  EXPECT_STREQ(name, "Count");
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
  size = sizeof data;
  EXPECT_FALSE(product.EnumValue(index, name, &type, data, &size));
  EXPECT_EQ(product.GetStatus(), ERROR_NO_MORE_ITEMS);
  EXPECT_EQ(index, 2u);
  product.Close();
}

TEST_F(RegKey, CreateKeyHandsTheNewKeyToTheTarget) {
  CRegKey user(HKEY_CURRENT_USER, nullptr, KEY_ALL_ACCESS);
  CRegKey font;
  DWORD disposition = 0;
  ASSERT_TRUE(user.CreateKey("SOFTWARE\\Tavrel\\Font", nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, font,
                             &disposition));
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
  EXPECT_EQ(user.GetStatus(), 0);
  EXPECT_EQ(font.GetStatus(), 0);
  EXPECT_EQ(font.GetAccess(), static_cast<REGSAM>(KEY_ALL_ACCESS));
  EXPECT_TRUE(font.SetDWordValue("Size", 120));
  // The target still holds the key from the first call. A second create finds the key present and
  // reports that through the disposition, still with success.
  EXPECT_TRUE(user.CreateKey("SOFTWARE\\Tavrel\\Font", nullptr, 0, KEY_ALL_ACCESS, font, &disposition));
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
  font.Close();
  CRegKey readOnly(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tavrel\\Product", KEY_READ);
  CRegKey sub;
  // The parent was opened for reading only. The failure is recorded in the parent, while the
  // target stays as it was, closed with -1, and a null disposition is accepted.
  EXPECT_FALSE(readOnly.CreateKey("New", nullptr, 0, KEY_ALL_ACCESS, sub, nullptr));
  EXPECT_EQ(readOnly.GetStatus(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(sub.GetStatus(), -1);
  readOnly.Close();
}

TEST_F(RegKey, ErrorTexts) {
  CRegKey key;
  struct Case {
    LONG code;
    const char* text;
  } cases[] = {
      {0, "The operation completed successfully."},
      {2, "The system cannot find the file specified."},
      {5, "Access is denied."},
      {259, "No more data is available."},
      {1009, "The configuration registry database is corrupt."},
      {-1, "Unknown Status Code"},
      {123456, "Unknown Status Code"},
  };
  // The text depends on the code passed in and not on the key, which is closed here. Codes without
  // a text of their own, negative ones included, share one fallback.
  for (const Case& c : cases) EXPECT_STREQ(key.GetErrorText(c.code), c.text) << c.code;
}

}  // namespace
