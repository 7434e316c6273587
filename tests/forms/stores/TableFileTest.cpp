#include <gtest/gtest.h>

#include <string>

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

TEST_F(TableFile, ACellOutsideTheTableIsNeverRead) {
  // Two rows of two cells: a table cut short on a row boundary, or a caller past its shape.
  dir.Write("TWO.FIL", std::string("\x01\x00\x02\x00\x03\x00\x04\x00", 8));
  CTableFile table(CFileSpec("D:\\", nullptr), "TWO", 2);
  EXPECT_EQ(table.GetValue(1, 1), 0.004);
  const struct {
    int row, column;
  } outside[] = {{2, 0}, {0, 2}, {-1, 0}, {0, -1}, {1000000, 1}};
  for (const auto& c : outside) {
    const std::string expected = "D:\\\\TWO\\.FIL has no row " + std::to_string(c.row) + ", column " +
                                 std::to_string(c.column) + ": it holds 2 rows of 2 cells";
    EXPECT_EXIT(table.GetValue(c.row, c.column), ::testing::ExitedWithCode(1), expected)
        << c.row << ", " << c.column;
  }
}

}  // namespace
