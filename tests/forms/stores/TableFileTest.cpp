/*
 * Checks a table of two-byte cells read from a .FIL file, and the guard that restores the
 * application directories. The table tests write raw bytes into a temporary folder mapped to drive
 * D:, open them by folder, name and column count, and compare single cells. Refusals end the
 * process with status 1, so they run as exit tests in a child process and the parent carries on to
 * the next case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "forms/stores/AppDirectories.h"
#include "forms/stores/CTableFile.h"
#include "forms/stores/InstalledData.h"
#include "platform/DosPath.h"
#include "tests/support/TempDir.h"

namespace {

class TableFile : public ::testing::Test {
 protected:
  TempDir dir;
  // Built from dir, so it must stay declared after it; members are destroyed in reverse order,
  // which ends the mapping before the folder goes.
  ScopedDriveMappings drives{'D', dir.Path()};
};

TEST_F(TableFile, CellsAreThousandthsRowAfterRow) {
  dir.Write("TWO.FIL", std::string("\xE8\x03\xD0\x07", 4));  // 1000, 2000
  CTableFile table(CFileSpec("D:\\", nullptr), "two", 2);
  // Cells are low byte first: E8 03 is 0x03E8 = 1000, read as 1.0.
  EXPECT_EQ(table.GetValue(0, 0), 1.0);
  EXPECT_EQ(table.GetValue(0, 1), 2.0);
  EXPECT_EQ(table.GetRowCount(), 1);
}

TEST_F(TableFile, FolderKeepsDriveAndDirectoryButNotItsNameOrExtension) {
  std::filesystem::create_directories(dir.Path() + "/DATA");
  // 65535 -> 65.535; 1 -> 0.001.
  dir.Write("DATA/LIFEEXP.FIL", std::string("\xFF\xFF\x01\x00", 4));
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
  // Row and column must each be checked: with two columns, (0, 2) would give flat index 2, which
  // is the existing cell (1, 0).
  const struct {
    int row, column;
  } outside[] = {{2, 0}, {0, 2}, {-1, 0}, {0, -1}, {1000000, 1}};
  for (const auto& c : outside) {
    // The expected text is a regular expression, hence the escaped backslash and dot.
    const std::string expected = "D:\\\\TWO\\.FIL has no row " + std::to_string(c.row) + ", column " +
                                 std::to_string(c.column) + ": it holds 2 rows of 2 cells";
    EXPECT_EXIT(table.GetValue(c.row, c.column), ::testing::ExitedWithCode(1), expected)
        << c.row << ", " << c.column;
  }
}

TEST_F(TableFile, AFileThatIsNotATableEndsWithStatusOne) {
  // A row of 32 cells is 64 bytes: 70 stops three cells into the second row, 65 leaves half a
  // cell. Zero divides evenly but is refused too.
  const struct {
    const char* what;
    std::string bytes;  // written as the file; empty with directory set
    bool directory;
    const char* expected;
  } cases[] = {
      {"a directory", "", true, "NCPI\\.FIL \\(not a regular file\\)"},
      {"cut inside a row", std::string(64 + 6, '\0'), false, "NCPI\\.FIL \\(70 bytes, not whole rows of 32 two-byte cells\\)"},
      {"an odd byte after the rows", std::string(64 + 1, '\0'), false, "NCPI\\.FIL \\(65 bytes, not whole rows"},
      {"empty", "", false, "NCPI\\.FIL \\(0 bytes, not whole rows"},
  };
  for (const auto& c : cases) {
    // The directory from the first case would block writing a file of the same name.
    std::filesystem::remove_all(dir.File("NCPI.FIL"));
    if (c.directory) std::filesystem::create_directory(dir.File("NCPI.FIL"));
    else dir.Write("NCPI.FIL", c.bytes);
    EXPECT_EXIT(CTableFile(CFileSpec("D:\\", nullptr), "NCPI", 32), ::testing::ExitedWithCode(1), c.expected)
        << c.what;
  }
  // A length beyond any table is refused before memory is asked for it (the file is sparse).
  std::filesystem::remove_all(dir.File("NCPI.FIL"));
  dir.Write("NCPI.FIL", "");
  // The extra 64 bytes are one whole row, so the length passes the row check and only the size
  // limit can refuse it.
  std::filesystem::resize_file(dir.File("NCPI.FIL"), CTableFile::kMaxFileSize + 64);
  EXPECT_EXIT(CTableFile(CFileSpec("D:\\", nullptr), "NCPI", 32), ::testing::ExitedWithCode(1),
              "NCPI\\.FIL \\(16777280 bytes, more than a table may hold");
}

// A fake installation's directories last as long as their guard: the program, data and
// work directories before it come back, whatever was set inside.
TEST(AppDirectories, TheDirectoriesBeforeAGuardComeBack) {
  ScopedAppDirectories outer;
  AppDirectories::SetProgram("C:\\PROG");
  AppDirectories::SetData("C:\\DATA");
  AppDirectories::SetWork("C:\\WORK");
  {
    ScopedAppDirectories inner;
    AppDirectories::SetProgram("Q:\\FAKE");
    // Assigned directly, without SetData, so the guard has to restore the variable itself.
    g_dataDir = CFileSpec();
    AppDirectories::SetWork("");
    EXPECT_STREQ(AppDirectories::Data(), "");
  }
  EXPECT_STREQ(AppDirectories::Program(), "C:\\PROG");
  EXPECT_STREQ(AppDirectories::Data(), "C:\\DATA");
  EXPECT_STREQ(AppDirectories::Work(), "C:\\WORK");
}

}  // namespace
