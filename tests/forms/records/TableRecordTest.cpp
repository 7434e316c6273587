#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "forms/records/CL_TABLE.h"
#include "forms/records/CRecordFormatException.h"
#include "platform/CArchive.h"

namespace {

// A small table of the usual shape: a name and an amount per row, three rows of storage,
// a row count in one byte or in a word as the table's file gives it.
class TestTable : public CL_TABLE {
 public:
  struct Row {
    char name[8];
    double amount;
  };
  explicit TestTable(CountWidth width = kByteCount) : m_width(width) {
    for (int i = 0; i < 3; ++i) Set(i, "-", -1.0);
  }
  void* GetRowPtr(int row) override { return &m_rows[row]; }
  int GetMaxRows() override { return 3; }
  int GetRowSize() override { return static_cast<int>(sizeof(Row)); }
  BOOL CanAddRow() override { return m_nRowCount < 3; }
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      StoreRows(ar, m_width, [this](CArchive& a, int i) { a << CString(m_rows[i].name) << m_rows[i].amount; });
    } else {
      LoadRows(ar, m_width, [this](CArchive& a, int i) {
        CString name;
        a >> name;
        std::strncpy(m_rows[i].name, name, sizeof m_rows[i].name - 1);
        m_rows[i].name[sizeof m_rows[i].name - 1] = '\0';
        a >> m_rows[i].amount;
      });
    }
  }
  void Set(int i, const char* name, double amount) {
    std::memset(&m_rows[i], 0, sizeof(Row));
    std::strncpy(m_rows[i].name, name, sizeof m_rows[i].name - 1);
    m_rows[i].amount = amount;
  }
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
  bytes[1] = 0x7F;         // readers ignore it
  TestTable back(CL_TABLE::kWordCount);
  Load(back, bytes);
  EXPECT_EQ(back.GetRowCount(), 1);
  EXPECT_STREQ(back.m_rows[0].name, "A");
}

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
      EXPECT_NE(e.Describe().find("at most 3"), std::string::npos) << e.Describe();
    } catch (const CArchiveException& e) {
      EXPECT_FALSE(c.formatError);
      EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
    EXPECT_EQ(t.GetRowCount(), 1);
    EXPECT_STREQ(t.m_rows[0].name, "keep0");
    EXPECT_EQ(t.m_rows[0].amount, 10.0);
    EXPECT_STREQ(t.m_rows[1].name, "keep1");
    EXPECT_EQ(t.m_rows[1].amount, 11.0);
  }
}

}  // namespace
