// The beneficiaries of the test concept (tests/data/concept): per row a name, a share in
// dollars, an age, a portion in percent, whether the beneficiary is contingent, and the
// running total of the shares, which the table calculates. Five rows of storage; a test may
// allow fewer.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "forms/records/CGXStyle.h"
#include "forms/records/CL_TABLE.h"
#include "forms/records/CRecordFormatException.h"
#include "platform/CArchive.h"

// Keeps its rows in a fixed array inside the object, with m_nRowCount marking how many of them are
// live. Cell edits, loading and Put fill the input columns, and Recalculate derives the running
// totals from the shares, so a changed share shows in the totals after the next Recalculate. The
// totals are stored and loaded with the rows, not recomputed on load.
class TEST_CONCEPT_BeneficiaryTable : public CL_TABLE {
 public:
  static constexpr int kRows = 5;
  enum Column { kName, kShare, kAge, kPortion, kContingent, kRunningTotal, kColumns };
  struct Row {
    char name[21];
    double share;
    short age;
    double portion;
    BYTE contingent;
    double runningTotal;
  };

  void* GetRowPtr(int row) override { return &m_rows[row]; }
  int GetMaxRows() override { return kRows; }
  int GetObjectSize() override { return static_cast<int>(sizeof *this); }
  int GetRowSize() override { return static_cast<int>(sizeof(Row)); }
  BOOL CanAddRow() override { return m_nRowCount < m_nAllowedRows; }
  int GetColumnMin(int column) override { return column == kAge ? 0 : CL_TABLE::GetColumnMin(column); }
  int GetColumnMax(int column) override { return column == kAge ? 120 : CL_TABLE::GetColumnMax(column); }
  BOOL IsColumnEditable(int column) override { return column != kRunningTotal; }

  void SetCellText(int row, int column, CString text, CTableGridView*) override {
    if (row < 0 || row >= m_nRowCount) return;
    Row& r = m_rows[row];
    switch (column) {
      case kName:
        // strncpy writes no terminator when the text fills the count, so the last byte is set by
        // hand; a 25-character name keeps its first 20.
        std::strncpy(r.name, text, sizeof r.name - 1);
        r.name[sizeof r.name - 1] = '\0';
        break;
      case kShare: r.share = std::atof(text); break;
      case kAge: r.age = static_cast<short>(std::atoi(text)); break;
      case kPortion: r.portion = std::atof(text); break;
      // Text that does not parse to 1, such as "2" or "yes", gives 0, which keeps the flag within
      // what loading accepts.
      case kContingent: r.contingent = std::atoi(text) == 1 ? 1 : 0; break;
      default: break;
    }
  }
  void GetCellValue(int row, int column, CGXStyle& style) override {
    if (row < 0 || row >= m_nRowCount) {
      style.SetValue("");
      return;
    }
    const Row& r = m_rows[row];
    switch (column) {
      case kName: style.SetValue(r.name); break;
      case kShare: style.SetValue(r.share); break;
      case kAge: style.SetValue(static_cast<long>(r.age)); break;
      case kPortion: style.SetValue(r.portion); break;
      case kContingent: style.SetValue(static_cast<long>(r.contingent)); break;
      case kRunningTotal: style.SetValue(r.runningTotal); break;
      default: break;
    }
  }
  // Returns whether a stored total differed. Shares 100, 50 and 25 give totals 100, 150 and 175; a
  // second call repeats the same additions in the same order, so the exact comparison finds no
  // change and returns FALSE.
  BOOL Recalculate() override {
    ++recalculations;
    BOOL changed = FALSE;
    double total = 0.0;
    for (int i = 0; i < m_nRowCount; ++i) {
      total += m_rows[i].share;
      if (m_rows[i].runningTotal != total) changed = TRUE;
      m_rows[i].runningTotal = total;
    }
    return changed;
  }

  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      StoreRows(ar, kByteCount, [this](CArchive& a, int i) {
        const Row& r = m_rows[i];
        a << CString(r.name) << r.share << r.age << r.portion << r.contingent << r.runningTotal;
      });
      return;
    }
    LoadRows(ar, kByteCount, [this](CArchive& a, int i) {
      Row& r = m_rows[i];
      CString name;
      // Must read the fields in the order and types in which the storing branch writes them.
      a >> name >> r.share >> r.age >> r.portion >> r.contingent >> r.runningTotal;
      if (r.contingent > 1) throw CRecordFormatException("A contingent flag is neither 0 nor 1.");
      std::strncpy(r.name, name, sizeof r.name - 1);
      r.name[sizeof r.name - 1] = '\0';
    });
  }

  // Fills row i directly, as a loaded document would have it.
  void Put(int i, const char* name, double share, short age = 0, double portion = 0.0, BYTE contingent = 0) {
    // Clears the running total too, and leaves the NUL that ends a name cut to 20 characters.
    std::memset(&m_rows[i], 0, sizeof(Row));
    std::strncpy(m_rows[i].name, name, sizeof m_rows[i].name - 1);
    m_rows[i].share = share;
    m_rows[i].age = age;
    m_rows[i].portion = portion;
    m_rows[i].contingent = contingent;
    // Rows skipped over become live as well: Put(2, ...) on an empty table makes the count 3.
    // Index i must lie in 0 to 4.
    if (i >= m_nRowCount) m_nRowCount = static_cast<BYTE>(i + 1);
  }

  Row m_rows[kRows] = {};
  // Limits CanAddRow, while GetMaxRows still reports kRows; a value above kRows would admit rows
  // that m_rows cannot hold.
  int m_nAllowedRows = kRows;
  int recalculations = 0;
};
