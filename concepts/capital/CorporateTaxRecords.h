// The records of the two corporate concepts with a yearly tax table: CI_IA (a corporate
// insured annuity, whose table's second column may be the value of a life annuity) and CI_LC
// (one amount a year). Each is the common fields, then its table, then its own fields.
#pragma once
#include <array>

#include "forms/records/CConceptRecord.h"
#include "forms/records/CL_TABLE.h"
#include "forms/values/CMoney.h"
#include "platform/WinTypes.h"

class CI_IA_Record;

// The one-year death rates of the commutation-factor file "COMMUTE.DBL" in the program
// directory: 106 records of two little-endian doubles, ages 6 to 111, male then female.
struct CommutationFactors {
  static constexpr int kFirstAge = 6;
  static constexpr int kAges = 106;
  static constexpr int kRecordBytes = 16;
  static constexpr const char* kFileName = "COMMUTE.DBL";

  // The rate of death q at age x for sex (1 male, 0 female). An age below the first reads
  // the first row and one past the last the last row, so no age reads outside the factors.
  double DeathRate(int age, int sex) const;
  // Reads the file from the program directory; FALSE (and the rates left at 0) when it is
  // missing or is not exactly 106 whole records.
  BOOL Load();
  // The same from a file's bytes.
  BOOL LoadBytes(const BYTE* bytes, long long length);

  std::array<std::array<double, 2>, kAges> q{};  // [age - 6][0 male, 1 female]
  BOOL loaded = FALSE;
};

// The message of a missing or damaged commutation-factor file.
inline constexpr const char* kCommuteMissingMessage = "ERROR: Cannot load Commutation factor file";

class CI_IA_TaxTableRecord : public CL_TABLE {
  DECLARE_SERIAL(CI_IA_TaxTableRecord)

 public:
  static constexpr int kRows = 100;
  static constexpr DWORD kHelpId = 151879;
  static constexpr int kObjectSize = 3305;
  struct Row {
    double first = 0.0;   // entered
    double second = 0.0;  // entered, or the annuity value when the record calculates it
  };

  // Reads the commutation factors; a file that cannot be read says so in a box.
  CI_IA_TaxTableRecord();

  void Serialize(CArchive& ar) override;
  DWORD GetHelpId() override { return kHelpId; }
  void* GetRowPtr(int row) override { return &m_rows[static_cast<std::size_t>(row)]; }
  int GetMaxRows() override { return kRows; }
  int GetObjectSize() override { return kObjectSize; }
  int GetRowSize() override { return static_cast<int>(sizeof(Row)); }
  BOOL CanAddRow() override { return m_nRowCount < kRows ? TRUE : FALSE; }
  void SetCellText(int row, int column, CString text, CTableGridView* grid) override;
  void GetCellValue(int row, int column, CGXStyle& style) override;
  BOOL IsColumnEditable(int column) override;
  // The annuity values of column 1; FALSE (nothing done) for a table of one row or none,
  // without an owner, while the owner does not ask for them, or without the factors.
  BOOL Recalculate() override;
  // The same with the payment, the valuation rate and the calculate flag given, for a change
  // of a field that is not in the record yet.
  BOOL RecalculateWith(double payment, double valuationRate, BOOL calculate);

  // Test and loading access: puts row i and grows the count to it.
  void Put(int i, double first, double second = 0.0);
  const Row& GetRow(int i) const { return m_rows[static_cast<std::size_t>(i)]; }

  CI_IA_Record* m_pOwner = nullptr;
  CommutationFactors m_factors;
  int m_nRecalculations = 0;  // the recalculations that ran

 private:
  std::array<Row, kRows> m_rows{};
};

class CI_IA_Record : public CConceptRecord {
  DECLARE_SERIAL(CI_IA_Record)

 public:
  CI_IA_Record();
  CI_IA_Record(const CI_IA_Record&) = delete;
  CI_IA_Record& operator=(const CI_IA_Record&) = delete;
  // A load that finds a calculate flag other than 0 or 1 is refused (CRecordFormatException)
  // and leaves the table as it was.
  void Serialize(CArchive& ar) override;
  void DescribeFields(RecordFieldList& fields) override;
  CL_TABLE* GetTable(int index) override { return index == 0 ? &m_table : nullptr; }

  CI_IA_TaxTableRecord m_table;
  double m_dAnnuityRate = 0.0;
  CMoney m_mYearlyPayment;
  double m_dCorporateTaxRate = 0.0;
  double m_dCapitalRate = 0.0;
  BYTE m_bCalculateTable = 0;
  double m_dValuationRate = 0.0;
  CMoney m_mInsurancePremium;
  double m_dInterestWeight = 0.0;
  double m_dDividendWeight = 0.0;
  double m_dCapitalGainsWeight = 0.0;
};

class CI_LC_TaxTableRecord : public CL_TABLE {
  DECLARE_SERIAL(CI_LC_TaxTableRecord)

 public:
  static constexpr int kRows = 100;
  static constexpr DWORD kHelpId = 151860;
  static constexpr int kObjectSize = 805;

  CI_LC_TaxTableRecord() = default;
  void Serialize(CArchive& ar) override;
  DWORD GetHelpId() override { return kHelpId; }
  void* GetRowPtr(int row) override { return &m_rows[static_cast<std::size_t>(row)]; }
  int GetMaxRows() override { return kRows; }
  int GetObjectSize() override { return kObjectSize; }
  int GetRowSize() override { return static_cast<int>(sizeof(double)); }
  BOOL CanAddRow() override { return m_nRowCount < kRows ? TRUE : FALSE; }
  void SetCellText(int row, int column, CString text, CTableGridView* grid) override;
  void GetCellValue(int row, int column, CGXStyle& style) override;

  // Row i's value; 0 for a row the table does not have.
  double GetValue(int i) const { return i >= 0 && i < m_nRowCount ? m_rows[static_cast<std::size_t>(i)] : 0.0; }
  void Put(int i, double value);

 private:
  std::array<double, kRows> m_rows{};
};

class CI_LC_Record : public CConceptRecord {
  DECLARE_SERIAL(CI_LC_Record)

 public:
  CI_LC_Record() = default;
  void Serialize(CArchive& ar) override;
  void DescribeFields(RecordFieldList& fields) override;
  CL_TABLE* GetTable(int index) override { return index == 0 ? &m_table : nullptr; }

  CI_LC_TaxTableRecord m_table;
  CMoney m_mYearlyAmount;
  double m_dInterestRate = 0.0;
  double m_dCorporateTaxRate = 0.0;
};
