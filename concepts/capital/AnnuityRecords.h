// The records of the annuity comparisons CG_CA (a charitable gift annuity), EP_IA (an
// insured annuity) and CG_IA (an annuity with beneficiaries, some of them charities): the
// common fields, then the concept's own in the file's order. Only CG_IA has a table.
#pragma once
#include "forms/records/CConceptRecord.h"
#include "forms/records/CL_TABLE.h"
#include "forms/values/CMoney.h"
#include "platform/CString.h"
#include "platform/WinTypes.h"

class CG_CA_Record : public CConceptRecord {
  DECLARE_SERIAL(CG_CA_Record)

 public:
  // A load that finds a monthly flag other than 0 or 1 is refused and leaves the record as it was.
  void Serialize(CArchive& ar) override;
  void DescribeFields(RecordFieldList& fields) override;

  BYTE m_bMonthly = 0;  // 1 monthly payments, 0 yearly
  CMoney m_mCapital;
  CMoney m_mAnnuityPayment;
  CMoney m_mTaxablePart;
  double m_dComparisonRate = 0.0;  // 0 to 0.3
  CString m_strDescription;        // names the annuity in the summary's captions
};

class EP_IA_Record : public CConceptRecord {
  DECLARE_SERIAL(EP_IA_Record)

 public:
  void Serialize(CArchive& ar) override;
  void DescribeFields(RecordFieldList& fields) override;

  BYTE m_bMonthly = 0;
  CMoney m_mCapital;
  CMoney m_mAnnuityPayment;
  CMoney m_mTaxablePart;
  CMoney m_mInsurancePremium;
  double m_dComparisonRate = 0.0;
};

// Up to five beneficiaries of CG_IA's annuity: a name, an amount shown beside it, the
// payment each period and whether the payment is a gift to a charity.
class CG_IA_BeneficiaryTableRecord : public CL_TABLE {
  DECLARE_SERIAL(CG_IA_BeneficiaryTableRecord)

 public:
  static constexpr int kRows = 5;
  static constexpr int kNameLength = 20;  // characters, without the terminator
  static constexpr DWORD kHelpId = 151973;
  enum Column : int { kName = 0, kAmount = 1, kPayment = 2, kCharity = 3, kColumns = 4 };
  struct Row {
    char name[kNameLength + 1] = {};
    CMoney amount;
    CMoney payment;
    BYTE charity = 1;  // a beneficiary is a charity unless the user says otherwise
  };

  // Rows and count as one byte, then per row the name, the two amounts and the flag. A
  // charity flag other than 0 or 1 is refused; a longer name keeps its first 20 characters.
  void Serialize(CArchive& ar) override;
  DWORD GetHelpId() override { return kHelpId; }
  void* GetRowPtr(int row) override;
  int GetMaxRows() override { return kRows; }
  int GetObjectSize() override { return static_cast<int>(sizeof *this); }
  int GetRowSize() override { return static_cast<int>(sizeof(Row)); }
  BOOL CanAddRow() override { return m_nRowCount < kRows ? TRUE : FALSE; }
  // The added row starts as a constructed one (charity 1), whatever a removed row left.
  BOOL AddRow() override;
  void SetCellText(int row, int column, CString text, CTableGridView* grid) override;
  void GetCellValue(int row, int column, CGXStyle& style) override;

  // Sets row i's name, cut to the 20 characters the row holds.
  static void SetName(Row& row, const char* name);

  Row m_rows[kRows];
};

class CG_IA_Record : public CConceptRecord {
  DECLARE_SERIAL(CG_IA_Record)

 public:
  // The common fields, the table, then the own fields.
  void Serialize(CArchive& ar) override;
  void DescribeFields(RecordFieldList& fields) override;
  void DescribeTables(RecordTableList& tables) override;
  CL_TABLE* GetTable(int index) override { return index == 0 ? &m_table : nullptr; }

  BYTE m_bMonthly = 0;
  CMoney m_mCapital;
  CMoney m_mAnnuityPayment;
  CMoney m_mTaxablePart;
  double m_dComparisonRate = 0.0;
  CG_IA_BeneficiaryTableRecord m_table;
};
