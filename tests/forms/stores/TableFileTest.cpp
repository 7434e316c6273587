#include <gtest/gtest.h>

#include "forms/stores/CTableFile.h"
#include "platform/DosPath.h"
#include "tests/support/TempDir.h"

namespace {

class TableFile : public ::testing::Test {
 protected:
  void SetUp() override { SetDriveMapping('D', dir.Path()); }
  void TearDown() override { ClearDriveMappings(); }
  TempDir dir;
};

TEST_F(TableFile, CellsAreThousandthsRowAfterRow) {
  dir.Write("TWO.FIL", std::string("\xE8\x03\xD0\x07", 4));  // 1000, 2000
  CTableFile table(CFileSpec("D:\\", nullptr), "two", 2);
  EXPECT_EQ(table.GetValue(0, 0), 1.0);
  EXPECT_EQ(table.GetValue(0, 1), 2.0);
  EXPECT_EQ(table.GetRowCount(), 1);
}

TEST_F(TableFile, FolderKeepsDriveAndDirectoryButNotItsNameOrExtension) {
  std::filesystem::create_directories(dir.Path() + "/DATA");
  // 65535 -> 65.535; 1 -> 0.001; a trailing odd byte is no cell.
  dir.Write("DATA/LIFEEXP.FIL", std::string("\xFF\xFF\x01\x00\x07", 5));
  CTableFile table(CFileSpec("D:\\DATA\\OLD.TXT", nullptr), "lifeexp", 1);
  EXPECT_EQ(table.GetValue(0, 0), 65.535);
  EXPECT_EQ(table.GetValue(1, 0), 0.001);
  EXPECT_EQ(table.GetRowCount(), 2);
}

TEST_F(TableFile, MissingTableNamesTheFileAndEndsWithStatusOne) {
  EXPECT_EXIT(CTableFile(CFileSpec("D:\\", nullptr), "NCPI", 32), ::testing::ExitedWithCode(1), "NCPI\\.FIL");
}

}  // namespace
