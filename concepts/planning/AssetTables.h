// The asset tables of the planning concepts: the non-registered and registered assets of the
// two estate asset plans (TP_AP and its variant WN_PE) and the capital assets of TP_CG. Each
// holds ten fixed, packed rows after the row count; the grid reads and writes them only
// through the CL_TABLE operations, and the plans' tables compute some cells themselves as
// the user types, so the grid already shows what the calculation uses.
#pragma once
#include <cstring>

#include "forms/records/CL_TABLE.h"
#include "forms/records/RecordFields.h"
#include "forms/values/CMoney.h"
#include "platform/WinTypes.h"

// The calendar year the historical rates are measured to: the system clock's, unless a test
// fixes one (0 gives the clock back).
int AssetTableCurrentYear();
void SetAssetTableCurrentYear(int year);

// The age of the insured who owns a registered plan: insured `owner` of the case for a joint
// or multiple policy, else the client's. An index the case does not have reads the main
// insured.
int AssetOwnerAge(int owner);

// The storage every asset table shares: the row count and ten rows of one packed type.
template <typename Row>
class AssetTableStorage : public CL_TABLE {
 public:
  static constexpr int kRows = 10;
  void* GetRowPtr(int row) override { return row >= 0 && row < kRows ? &m_rows[row] : nullptr; }
  int GetMaxRows() override { return kRows; }
  int GetObjectSize() override { return static_cast<int>(sizeof(m_nRowCount) + sizeof m_rows); }
  int GetRowSize() override { return static_cast<int>(sizeof(Row)); }
  BOOL CanAddRow() override { return m_nRowCount < kRows ? TRUE : FALSE; }

  Row& GetRow(int i) { return m_rows[i]; }
  const Row& GetRow(int i) const { return m_rows[i]; }
  // Rows 0 .. count - 1 in use; for tests and the sample documents.
  void SetRowCount(int count) { m_nRowCount = static_cast<BYTE>(count < 0 ? 0 : count > kRows ? kRows : count); }

 protected:
  Row m_rows[kRows];
};

// The rows keep their members' natural alignment in memory (an amount read through a
// misaligned CMoney is undefined behaviour here); the files hold the fields back to back.
struct TP_AP_NonRegisteredAsset {
  char m_szName[16] = {};
  BYTE m_bExemptionEligible = 0;
  short m_nPurchaseYear = 0;
  CMoney m_mCost;
  CMoney m_mMarketValue;
  double m_dHistoricalRate = 0.0;
  double m_dProjectedRate = 0.0;
  CMoney m_mTaxableGain;
};

struct TP_AP_RegisteredAsset {
  char m_szName[16] = {};
  CMoney m_mValue;
  double m_dRate = 0.0;
  CMoney m_mStartValue;
  CMoney m_mContribution;
  short m_nMaturityAge = 69;
  CMoney m_mIncome;
  double m_dIndexRate = 0.0;
  BYTE m_nOwner = 0;
  // The plan's value at the maturity age for an owner aged `age` now: contributions at the
  // start of each year, each earning that year's return.
  double GetMaturityValue(int age) const;
};

struct WN_PE_NonRegisteredAsset {
  char m_szName[16] = {};
  BYTE m_bExemptionEligible = 0;
  CMoney m_mMarketValue;
  CMoney m_mCost;
  double m_dProjectedRate = 0.0;
  CMoney m_mGain;
};

struct WN_PE_RegisteredAsset {
  char m_szName[16] = {};
  CMoney m_mValue;
  double m_dRate = 0.0;
  CMoney m_mContribution;
  CMoney m_mIncome;
  short m_nMaturityAge = 69;
  double m_dIndexRate = 0.0;
  BYTE m_nOwner = 0;
  double GetMaturityValue(int age) const;
};

struct TP_CG_Asset {
  char m_szName[21] = {};
  BYTE m_bExemptionEligible = 0;
  CMoney m_mCost;
  CMoney m_mMarketValue;
  double m_dProjectedRate = 0.0;
};


// The minimum yearly income of a registered plan whose owner is `age` now: its value at the
// maturity age over (90 - maturity age). From a maturity age of 90 on that divisor means
// nothing; the fund's prescribed share of that age is taken instead, so the income stays finite.
double RegisteredMinimumIncome(double maturityValue, int maturityAge);

class TP_AP_NonRegisteredAssetTableRecord : public AssetTableStorage<TP_AP_NonRegisteredAsset> {
  DECLARE_SERIAL(TP_AP_NonRegisteredAssetTableRecord)

 public:
  // The purchase year the entry row offers.
  static constexpr short kEntryPurchaseYear = 1998;
  void Serialize(CArchive& ar) override;
  void SetCellText(int row, int column, CString text, CTableGridView* grid) override;
  void GetCellValue(int row, int column, CGXStyle& style) override;
  BOOL IsColumnEditable(int column) override;
  static void DescribeColumns(std::vector<RecordTableColumn>& columns);
};

class TP_AP_RegisteredAssetTableRecord : public AssetTableStorage<TP_AP_RegisteredAsset> {
  DECLARE_SERIAL(TP_AP_RegisteredAssetTableRecord)

 public:
  void Serialize(CArchive& ar) override;
  void SetCellText(int row, int column, CString text, CTableGridView* grid) override;
  void GetCellValue(int row, int column, CGXStyle& style) override;
  BOOL IsColumnEditable(int column) override;
  static void DescribeColumns(std::vector<RecordTableColumn>& columns);
};

class WN_PE_NonRegisteredAssetTableRecord : public AssetTableStorage<WN_PE_NonRegisteredAsset> {
  DECLARE_SERIAL(WN_PE_NonRegisteredAssetTableRecord)

 public:
  void Serialize(CArchive& ar) override;
  void SetCellText(int row, int column, CString text, CTableGridView* grid) override;
  void GetCellValue(int row, int column, CGXStyle& style) override;
  BOOL IsColumnEditable(int column) override;
  static void DescribeColumns(std::vector<RecordTableColumn>& columns);
};

class WN_PE_RegisteredAssetTableRecord : public AssetTableStorage<WN_PE_RegisteredAsset> {
  DECLARE_SERIAL(WN_PE_RegisteredAssetTableRecord)

 public:
  void Serialize(CArchive& ar) override;
  void SetCellText(int row, int column, CString text, CTableGridView* grid) override;
  void GetCellValue(int row, int column, CGXStyle& style) override;
  static void DescribeColumns(std::vector<RecordTableColumn>& columns);
};

class TP_CG_AssetTableRecord : public AssetTableStorage<TP_CG_Asset> {
  DECLARE_SERIAL(TP_CG_AssetTableRecord)

 public:
  static constexpr DWORD kHelpId = 151634;
  void Serialize(CArchive& ar) override;
  DWORD GetHelpId() override { return kHelpId; }
  void SetCellText(int row, int column, CString text, CTableGridView* grid) override;
  void GetCellValue(int row, int column, CGXStyle& style) override;
  static void DescribeColumns(std::vector<RecordTableColumn>& columns);
};
