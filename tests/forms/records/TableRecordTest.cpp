/*
 * Exercises the table record base through a three-row test table, then the file layer above it,
 * percentage formatting and cell styles. TestTable supplies storage and a reader and writer for
 * one row, while the row count, the capacity check and the recovery after a failed load are left
 * to CL_TABLE. Store and Load run the same Serialize over a memory file, so a test can compare
 * exact bytes or feed in broken ones. The file tests repeat this on disk through SaveTableFile and
 * LoadTableFile, where a failure comes back as a status with a reason instead of an exception.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <filesystem>
#include <string>

#include "forms/records/CGXStyle.h"
#include "forms/records/CL_TABLE.h"
#include "forms/records/CRecordFormatException.h"
#include "forms/records/TableFile.h"
#include "platform/CArchive.h"
#include "tests/support/TempDir.h"

namespace {

// A small table of the usual shape: a name and an amount per row, three rows of storage,
// a row count in one byte or in a word as the table's file gives it.
class TestTable : public CL_TABLE {
 public:
  // In memory a row has a fixed size, but in the archive it is a length-prefixed name followed by
  // the eight bytes of the amount: "Ann" takes 1 + 3 + 8 = 12 bytes there.
  struct Row {
    char name[8];
    double amount;
  };
  // The "-" and -1.0 differ from zeroed storage, so a test can tell a row that was never touched
  // from one that was cleared.
  explicit TestTable(CountWidth width = kByteCount) : m_width(width) {
    for (int i = 0; i < 3; ++i) Set(i, "-", -1.0);
  }
  // Hands out the address without a bounds check, so the row must be 0 to 2.
  void* GetRowPtr(int row) override { return &m_rows[row]; }
  int GetMaxRows() override { return 3; }
  int GetRowSize() override { return static_cast<int>(sizeof(Row)); }
  // AddRow depends on this answer; with the base's FALSE no row could ever be added.
  BOOL CanAddRow() override { return m_nRowCount < 3; }
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      StoreRows(ar, m_width, [this](CArchive& a, int i) { a << CString(m_rows[i].name) << m_rows[i].amount; });
    } else {
      // The lambda writes straight into m_rows and has no undo of its own. When the second row
      // fails, the first has already been overwritten, so keeping the old contents is up to
      // LoadRows.
      LoadRows(ar, m_width, [this](CArchive& a, int i) {
        CString name;
        a >> name;
        std::strncpy(m_rows[i].name, name, sizeof m_rows[i].name - 1);
        // strncpy adds no terminator when the name fills all seven bytes it may copy, and this
        // last byte could still hold old data. "ABCDEFGH" is loaded as "ABCDEFG".
        m_rows[i].name[sizeof m_rows[i].name - 1] = '\0';
        a >> m_rows[i].amount;
      });
    }
  }
  void Set(int i, const char* name, double amount) {
    // Clearing the whole row first also provides the terminator for a name of seven or more
    // characters, since the copy below never reaches the last byte.
    std::memset(&m_rows[i], 0, sizeof(Row));
    std::strncpy(m_rows[i].name, name, sizeof m_rows[i].name - 1);
    m_rows[i].amount = amount;
  }
  // Bypasses AddRow and its capacity check, so n must stay within 0 to 3: StoreRows would
  // otherwise ask the row writer for storage beyond m_rows.
  void SetCount(int n) { m_nRowCount = static_cast<BYTE>(n); }
  Row m_rows[3];
  CountWidth m_width;
};

std::vector<BYTE> Store(CL_TABLE& t) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  t.Serialize(ar);
  return file.Data();
}

// Exceptions from Serialize pass through to the caller, which is how the refusal tests see them.
void Load(CL_TABLE& t, const std::vector<BYTE>& bytes) {
  CMemFile file(bytes);
  CArchive ar(&file, CArchive::load);
  t.Serialize(ar);
}

TEST(TableRecord, BaseOperations) {
  CL_TABLE t;
  EXPECT_EQ(t.GetRowCount(), 0);
  EXPECT_EQ(t.GetHelpId(), 0u);
  EXPECT_EQ(t.GetRowPtr(0), nullptr);
  EXPECT_EQ(t.GetMaxRows(), 0);
  EXPECT_EQ(t.GetObjectSize(), 0);
  EXPECT_EQ(t.GetRowSize(), 0);
  EXPECT_FALSE(t.CanAddRow());
  EXPECT_EQ(t.GetColumnMin(3), 0);  // a spin column of 0..9999
  EXPECT_EQ(t.GetColumnMax(3), 9999);
  EXPECT_TRUE(t.CheckCell(0, 0, "x"));
  EXPECT_FALSE(t.Recalculate());
  EXPECT_TRUE(t.IsColumnEditable(5));
  // The base has no storage, so not even one row may be added.
  EXPECT_FALSE(t.AddRow());
  EXPECT_EQ(t.GetRowCount(), 0);
  EXPECT_STREQ(t.GetRuntimeClass()->m_lpszClassName, "CL_TABLE");
  EXPECT_EQ(t.GetRuntimeClass()->m_wSchema, 4u);
  // The object is created on the heap from its class name alone, and the test owns it.
  CObject* made = CRuntimeClass::FromName("CL_TABLE")->CreateObject();
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CL_TABLE)));
  delete made;
  EXPECT_TRUE(Store(t).empty());  // the base writes nothing
}

TEST(TableRecord, AddRowStopsAtCapacity) {
  TestTable t;
  EXPECT_TRUE(t.AddRow());
  EXPECT_EQ(t.GetRowCount(), 1);
  EXPECT_TRUE(t.AddRow());
  EXPECT_TRUE(t.AddRow());
  EXPECT_FALSE(t.CanAddRow());
  EXPECT_FALSE(t.AddRow());
  EXPECT_EQ(t.GetRowCount(), 3);
}

TEST(TableRecord, StoresCountAndRowsInUseAndReadsThemBack) {
  // Count byte 2, then "Ann" 100.0 and "Bo" 0.5; the third row is not written.
  const std::vector<BYTE> expected = {2,
                                      3, 'A', 'n', 'n', 0, 0, 0, 0, 0, 0, 0x59, 0x40,
                                      2, 'B', 'o', 0, 0, 0, 0, 0, 0, 0xE0, 0x3F};
  TestTable t;
  t.Set(0, "Ann", 100.0);
  t.Set(1, "Bo", 0.5);
  // Real contents in a row beyond the count show that the count decides what is written, not
  // whether a row looks filled.
  t.Set(2, "unused", 9.0);
  t.SetCount(2);
  EXPECT_EQ(Store(t), expected);

  TestTable back;
  Load(back, expected);
  EXPECT_EQ(back.GetRowCount(), 2);
  EXPECT_STREQ(back.m_rows[0].name, "Ann");
  EXPECT_EQ(back.m_rows[1].amount, 0.5);
  EXPECT_STREQ(back.m_rows[2].name, "-");  // rows beyond the count stay as they were
}

TEST(TableRecord, WordCountUsesItsLowByte) {
  TestTable t(CL_TABLE::kWordCount);
  t.Set(0, "A", 1.0);
  t.SetCount(1);
  std::vector<BYTE> bytes = Store(t);
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[1], 0);  // writers write 0 as the high byte
  // The word now reads 0x7F01, or 32513 rows. Taken whole it would be refused as above capacity,
  // so a successful load with one row proves that the high byte is dropped.
  bytes[1] = 0x7F;         // readers ignore it
  TestTable back(CL_TABLE::kWordCount);
  Load(back, bytes);
  EXPECT_EQ(back.GetRowCount(), 1);
  EXPECT_STREQ(back.m_rows[0].name, "A");
}

// The first two cases lack the row bytes their counts announce, yet must give a format error and
// not an end of file. The count therefore has to be checked before any row is read.
TEST(TableRecord, RefusedLoadsLeaveTheTableAsItWas) {
  struct Case { std::vector<BYTE> bytes; bool formatError; };
  const Case cases[] = {
      {{4}, true},                                            // one row above capacity
      {{255, 1, 'x'}, true},
      {{2, 1, 'Z', 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 1, 'Y'}, false},  // second row cut short
      {{1, 1, 'Z', 0, 0}, false},                              // amount cut short
      {{}, false},                                             // no count at all
  };
  for (const Case& c : cases) {
    TestTable t;
    t.Set(0, "keep0", 10.0);
    t.Set(1, "keep1", 11.0);
    t.SetCount(1);
    try {
      Load(t, c.bytes);
      ADD_FAILURE() << "accepted a broken table of " << c.bytes.size() << " bytes";
    } catch (const CRecordFormatException& e) {
      EXPECT_TRUE(c.formatError) << e.Describe();
      // The message must name the capacity of this table, which comes from GetMaxRows.
      EXPECT_NE(e.Describe().find("at most 3"), std::string::npos) << e.Describe();
    } catch (const CArchiveException& e) {
      EXPECT_FALSE(c.formatError);
      EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
    EXPECT_EQ(t.GetRowCount(), 1);
    EXPECT_STREQ(t.m_rows[0].name, "keep0");
    EXPECT_EQ(t.m_rows[0].amount, 10.0);
    // Row 1 lies beyond the count of 1 but must survive too; a recovery limited to the rows in use
    // would miss it.
    EXPECT_STREQ(t.m_rows[1].name, "keep1");
    EXPECT_EQ(t.m_rows[1].amount, 11.0);
  }
}

TEST(TableRecord, RemovedRowsLeaveEmptyStorageBehind) {
  TestTable t;
  t.Set(0, "A", 1.0);
  t.Set(1, "B", 2.0);
  t.Set(2, "C", 3.0);
  t.SetCount(3);
  // Removes row 1 and everything after it, so the count drops from 3 to 1.
  t.RemoveRowsFrom(1);
  EXPECT_EQ(t.GetRowCount(), 1);
  EXPECT_STREQ(t.m_rows[0].name, "A");
  // A row added later starts empty, not with what was deleted.
  ASSERT_TRUE(t.AddRow());
  EXPECT_STREQ(t.m_rows[1].name, "");
  EXPECT_EQ(t.m_rows[1].amount, 0.0);
  t.RemoveRowsFrom(5);  // past the count: nothing
  EXPECT_EQ(t.GetRowCount(), 2);
}

TEST(TableFiles, NameIsTheExtensionWithoutItsDotAndTheIndex) {
  EXPECT_EQ(TableFileName(".gia", 0), "gia0.TBL");
  EXPECT_EQ(TableFileName(".cia", 0), "cia0.TBL");
  EXPECT_EQ(TableFileName(".wpe", 2), "wpe2.TBL");
}

// Each test gets a fresh fixture, and with it its own folder and a table with two rows in use and
// the third still holding its "-" marker.
class TableFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table.Set(0, "Ann", 100.0);
    table.Set(1, "Bo", 0.5);
    table.SetCount(2);
  }
  // The marker in row 2 is checked as well, which catches a refused load that wrote past the rows
  // in use.
  void ExpectUnchanged() {
    EXPECT_EQ(table.GetRowCount(), 2);
    EXPECT_STREQ(table.m_rows[0].name, "Ann");
    EXPECT_EQ(table.m_rows[1].amount, 0.5);
    EXPECT_STREQ(table.m_rows[2].name, "-");
  }
  std::string Path() const { return dir.File("tst0.TBL"); }
  TempDir dir;
  TestTable table;
};

TEST_F(TableFilesTest, ASavedTableOpensAgainWhole) {
  ASSERT_EQ(SaveTableFile(table, Path().c_str()).status, TableFileStatus::kDone);
  const std::vector<BYTE> stored = Store(table);
  // The file holds exactly the bytes of Serialize, with no header or trailer around them.
  EXPECT_EQ(dir.Read("tst0.TBL"), std::string(stored.begin(), stored.end()));
  TestTable back;
  const TableFileResult r = LoadTableFile(back, Path().c_str());
  ASSERT_EQ(r.status, TableFileStatus::kDone) << r.reason;
  EXPECT_EQ(back.GetRowCount(), 2);
  EXPECT_STREQ(back.m_rows[0].name, "Ann");
  EXPECT_EQ(back.m_rows[1].amount, 0.5);
  // Nothing is left beside the file.
  int files = 0;
  // Each regular file adds 1, so a temporary file left over from saving would raise the total to
  // 2.
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST_F(TableFilesTest, AnEmptyTableIsNotSavedAndTheOldFileStays) {
  dir.Write("tst0.TBL", "old");
  TestTable empty;
  EXPECT_EQ(SaveTableFile(empty, Path().c_str()).status, TableFileStatus::kEmpty);
  // Reading the old contents back shows that the empty table was turned down before the target was
  // opened for writing, or at least without altering it.
  EXPECT_EQ(dir.Read("tst0.TBL"), "old");
  // A file that cannot be made is a file error.
  EXPECT_EQ(SaveTableFile(table, dir.File("no/such/folder/tst0.TBL").c_str()).status, TableFileStatus::kUnopenable);
}

TEST_F(TableFilesTest, RefusedFilesLeaveTheTableAsItWasAndSayWhy) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  // Count 1, name length 1, 'Z', then 1.0 as a little-endian double: 11 bytes. The explicit
  // lengths are needed because the zero bytes would otherwise end the literals early. substr(1)
  // drops the count and leaves a bare row, and substr(0, 6) stops after three of the amount's
  // eight bytes.
  const std::string oneRow = std::string("\x01\x01Z", 3) + std::string("\0\0\0\0\0\0\xF0\x3F", 8);
  const Case cases[] = {
      {"four rows in a table of three", std::string("\x04", 1) + oneRow.substr(1) + oneRow.substr(1) +
                                            oneRow.substr(1) + oneRow.substr(1), "at most 3"},
      {"a count of 255", std::string("\xFF", 1) + oneRow.substr(1), "at most 3"},
      {"a row cut short", oneRow.substr(0, 6), "ends before its last row"},
      {"no count at all", "", "ends before its last row"},
      {"bytes after the last row", oneRow + "junk", "4 bytes after its last row"},
      {"a file far too large", std::string(kMaxTableFileBytes + 1, '\x01'), "larger than"},
  };
  for (const Case& c : cases) {
    // Every case overwrites the same file and loads into the same table, so the check at the end
    // of one pass also guarantees the starting state of the next.
    dir.Write("tst0.TBL", c.bytes);
    const TableFileResult r = LoadTableFile(table, Path().c_str());
    EXPECT_EQ(r.status, TableFileStatus::kRefused) << c.what;
    EXPECT_NE(r.reason.find(c.reason), std::string::npos) << c.what << ": " << r.reason;
    ExpectUnchanged();
  }
}

TEST_F(TableFilesTest, AMissingFileAndOneThatCannotBeReadAreToldApart) {
  EXPECT_EQ(LoadTableFile(table, Path().c_str()).status, TableFileStatus::kMissing);
  // A directory under the file's name makes the path exist while it cannot be read as a file,
  // which separates kUnopenable from kMissing.
  std::filesystem::create_directory(Path());  // there, but no file to read
  EXPECT_EQ(LoadTableFile(table, Path().c_str()).status, TableFileStatus::kUnopenable);
  ExpectUnchanged();
}

// 12.5 with no places lies exactly halfway and is expected as "12%", rounded to the even neighbour
// and not up to 13.
TEST(CellStyle, PercentagesShowTheirPlacesAndASign) {
  struct Case {
    const char* value;
    int places;
    const char* shown;
  };
  const Case cases[] = {
      {"12.5", 2, "12.50%"}, {"12.5", 0, "12%"}, {"-3", 1, "-3.0%"},
      {"", 2, ""},                   // an empty cell stays empty
      {"n/a", 2, "n/a"},             // not a number: shown as it is
      {"1", 200, "1.000000000000000%"},  // places beyond a double's are cut
  };
  for (const Case& c : cases) EXPECT_EQ(FormatPercentage(c.value, c.places), c.shown) << c.value;
}

TEST(CellStyle, AppliedStylesReplaceOnlyWhatTheySet) {
  CGXStyle column;
  column.SetControl(CGXStyle::kControlSpinInteger).SetUserAttribute(CGXStyle::kSpinMax, "99").SetMaxLength(3);
  CGXStyle cell;
  cell.SetValue(2.5).SetUserAttribute(CGXStyle::kSpinMin, "1");
  // The cell's settings are laid over the column's. The cell sets neither a control nor a length,
  // so those of the column must survive, and its minimum of 1 joins the column's maximum of 99
  // instead of replacing the whole attribute set.
  column.ChangeStyle(cell);
  EXPECT_EQ(column.GetControl(), CGXStyle::kControlSpinInteger);
  EXPECT_EQ(column.GetMaxLength(), 3);
  EXPECT_STREQ(column.GetValue(), "2.5");
  EXPECT_EQ(column.GetUserAttributeLong(CGXStyle::kSpinMax, 0), 99);
  EXPECT_EQ(column.GetUserAttributeLong(CGXStyle::kSpinMin, 0), 1);
  // Neither style sets this attribute, so the caller's default comes back.
  EXPECT_EQ(column.GetUserAttributeLong(CGXStyle::kSpinWrap, -1), -1);
  // Numbers are turned into short text: 0.1 must not show its binary rounding error, and 12.0
  // loses its decimal point.
  EXPECT_STREQ(CGXStyle().SetValue(0.1).GetValue(), "0.1");
  EXPECT_STREQ(CGXStyle().SetValue(12.0).GetValue(), "12");
  EXPECT_FALSE(CGXStyle().GetIncludeValue());
}

}  // namespace
