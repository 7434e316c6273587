// The members of the case data, packed in the order the withdrawal engine reads them by
// position (app/casedata/CaseDataLayout.h), and every operation on them. CInternalBridgeInfo adds
// the run-time class, the NCPI table and the ownership of the yearly columns; this base
// stays a standard-layout struct so that offsetof pins every member below.
// The members are packed: read and write them by value. Never bind a reference or take a
// pointer to a wider member (a double, a LONG): EXPECT_EQ(info.m_dFaceAmount, x) binds one;
// write EXPECT_EQ(+info.m_dFaceAmount, x). Strings are CPackedString handles.
#pragma once
#include <cstddef>
#include <type_traits>

#include "app/casedata/CPackedString.h"
#include "app/casedata/CaseDataLayout.h"
#include "forms/values/CL_VALUES.h"
#include "platform/CArchive.h"
#include "platform/WinTypes.h"

class CTableFile;

#pragma pack(push, 1)

// In memory the rate comes first; the file stores the from-year first.
struct BRIDGE_RATEBAND {
  double m_dRate;     // yearly interest rate, a fraction
  BYTE m_nFromYear;   // first year index the band covers (see GetBandRate)
};

struct BRIDGE_INSURED {
  BYTE m_nAge;
  BYTE m_nClass;   // 0 non-smoker, 1 smoker
  BYTE m_nGender;  // 0 female, 1 male
  CPackedString m_strName;
  double m_dFace;
};

class CBridgeCaseData {
 public:
  static constexpr int kBands = 5;
  static constexpr int kInsureds = 5;
  static constexpr int kColumns = 12;
  static constexpr int kNameField = 36;   // bytes of a name in the file, NUL included
  static constexpr int kPathField = 256;  // bytes of the withdrawal-library path

  // Column mask bits of the yearly columns.
  enum : DWORD {
    kPremium = 1, kSurrenderValue = 2, kFundValue = 4, kDeathBenefit = 8, kInsuranceCost = 16,
    kACB = 32, kNCPI = 64, kWithdrawal = 128, kWithdrawal2 = 256, kSegFund1 = 512,
    kSegFund2 = 1024, kColumn11 = 2048,
    kRequiredColumns = 127,
  };

  // The defaults of a new case; the table and column pointers stay null (the owner sets them).
  CBridgeCaseData();
  ~CBridgeCaseData() = default;
  CBridgeCaseData(const CBridgeCaseData&) = delete;
  CBridgeCaseData& operator=(const CBridgeCaseData&) = delete;

  // Copies every member of the case from other, the yearly values included, but keeps this
  // object's own NCPI table and column objects.
  void CopyCaseFrom(const CBridgeCaseData& other);

  // The bridge-file record (10329 bytes): read with every check, or written as it is.
  // The yearly columns must exist. Throws CFINOVARException on the first invalid field.
  void SerializeRecord(CArchive& ar);
  // The text of a fixed string field of n bytes, or CFINOVARException 61238 / 61237.
  static CString CheckStringField(const char* field, int n);

  // Premium period and pattern, withdrawal years; throws CFINOVARException 61239.
  void AnalyseLoadedData();

  // Columns 0..11, year indexes 0..99 (a negative year means year 0).
  double GetScheduleValue(int column, int year) const;
  double SetScheduleValue(int column, int year, double value);
  CMoney* GetScheduleValuePtr(int column, int year);
  BOOL TestFlag(DWORD bits) const { return (m_dwColumnMask & bits) != 0 ? TRUE : FALSE; }
  BOOL HasWithdrawals() const { return TestFlag(kWithdrawal) || TestFlag(kWithdrawal2); }
  BOOL HasSegregatedFund() const { return TestFlag(kSegFund1) || TestFlag(kSegFund2); }

  double GetBandRate(int year) const;
  // Level-payment factors of n payments at rate i growing at g. Equal rates take the
  // limit of the formula, n / (1 + i), instead of dividing by zero.
  static double AnnuityFactor(int n, double i, double g);
  static double AnnuityDueFactor(int n, double i, double g);
  static double AccumulationFactor(int n, double i, double g);
  static double AccumulationDueFactor(int n, double i, double g);
  // type 0..3: annuity, accumulation, annuity due, accumulation due.
  double PresentValueByBands(int type, int firstYear, int lastYear, double rateAddition,
                             int paymentsPerYear, double growthRate, double taxRate) const;
  double GrowthFactor(int firstYear, int lastYear, double rateAddition, double taxRate) const;

  // Members in engine order; see app/casedata/CaseDataLayout.h. Keep order and widths.
  DWORD m_nEditorMark;  // 0 from the main program, 255 from the bridge data editor
  CTableFile* m_pNcpiTable;  // owned: CInternalBridgeInfo makes and deletes it (pinned, so raw)
  BYTE m_nFormatCode;
  CPackedString m_strProductName;
  CPackedString m_strClientName;
  CPackedString m_strAgentName;
  BYTE m_nGender;  // main insured: 0 female, 1 male
  BYTE m_nAge;     // 0..99
  BYTE m_nClass;   // 0 non-smoker, 1 smoker
  double m_dFaceAmount;
  double m_dTaxRate;   // fraction
  double m_dCaseRate;  // fraction
  double m_dCaseAmount;
  LONG m_nProductType;    // 0 UL, 1 T100, 2 T100 with side fund, 3 participating, 4 term
  LONG m_nDBType;         // 0 level, 1 + fund value, 2 + fund value and more, 3 no fund value
  LONG m_nPremiumPeriod;  // after a load: 1 whole projection, 2 limited, 4 single premium
  LONG m_nPremiumPattern; // after a load: 1 level, 2 varying
  BYTE m_bExempt;
  DWORD m_dwConceptMask1;
  DWORD m_dwColumnMask;
  CPackedString m_strWithdrawalLibPath;  // empty: the library beside the program
  BYTE m_nFirstWithdrawalYear;  // 1-based, after a load with withdrawals
  BYTE m_nLastWithdrawalYear;
  BYTE m_nBandCount;
  BRIDGE_RATEBAND m_Bands[kBands];
  LONG m_nReserved1;
  BYTE m_nInsuredCount;
  LONG m_nPolicyType;  // 0 single life, 1 joint first-to-die, 2 joint second-to-die, 3 multiple
  BRIDGE_INSURED m_Insureds[kInsureds];
  LONG m_nReserved2;
  BYTE m_nYears;         // projection years in the columns, 1..100
  BYTE m_nPremiumYears;  // premium-paying years, up to m_nYears
  CL_VALUES* m_pColumns[kColumns];  // owned: CInternalBridgeInfo makes and deletes them (pinned, so raw)
  // Members below are the main program's alone.
  LONG m_nReserved3;
  BYTE m_byReserved4[4];
  DWORD m_dwConceptMask2;

 private:
  void ReadRecord(CArchive& ar);
  void WriteRecord(CArchive& ar) const;
  // Bands in use, never more than the array holds.
  int BandsInUse() const;
};

#pragma pack(pop)

static_assert(std::is_standard_layout_v<CBridgeCaseData>);
static_assert(sizeof(BRIDGE_RATEBAND) == CaseDataLayout::kNative.bandSize);
static_assert(sizeof(BRIDGE_INSURED) == CaseDataLayout::kNative.insuredSize);

// The object begins with the class-dispatch pointer; this base follows it directly.
#define FINOVAR_CASE_AT(member, field)                                                    \
  static_assert(offsetof(CBridgeCaseData, member) + CaseDataLayout::kNative.pointer ==    \
                    CaseDataLayout::kNative.field,                                        \
                #member " has moved")
FINOVAR_CASE_AT(m_nEditorMark, editorMark);
FINOVAR_CASE_AT(m_pNcpiTable, ncpiTable);
FINOVAR_CASE_AT(m_nFormatCode, formatCode);
FINOVAR_CASE_AT(m_strProductName, productName);
FINOVAR_CASE_AT(m_strClientName, clientName);
FINOVAR_CASE_AT(m_strAgentName, agentName);
FINOVAR_CASE_AT(m_nGender, gender);
FINOVAR_CASE_AT(m_nAge, age);
FINOVAR_CASE_AT(m_nClass, insuredClass);
FINOVAR_CASE_AT(m_dFaceAmount, faceAmount);
FINOVAR_CASE_AT(m_dTaxRate, taxRate);
FINOVAR_CASE_AT(m_dCaseRate, caseRate);
FINOVAR_CASE_AT(m_dCaseAmount, caseAmount);
FINOVAR_CASE_AT(m_nProductType, productType);
FINOVAR_CASE_AT(m_nDBType, dbType);
FINOVAR_CASE_AT(m_nPremiumPeriod, premiumPeriod);
FINOVAR_CASE_AT(m_nPremiumPattern, premiumPattern);
FINOVAR_CASE_AT(m_bExempt, exempt);
FINOVAR_CASE_AT(m_dwConceptMask1, conceptMask1);
FINOVAR_CASE_AT(m_dwColumnMask, columnMask);
FINOVAR_CASE_AT(m_strWithdrawalLibPath, withdrawalLibPath);
FINOVAR_CASE_AT(m_nFirstWithdrawalYear, firstWithdrawalYear);
FINOVAR_CASE_AT(m_nLastWithdrawalYear, lastWithdrawalYear);
FINOVAR_CASE_AT(m_nBandCount, bandCount);
FINOVAR_CASE_AT(m_Bands, bands);
FINOVAR_CASE_AT(m_nReserved1, reserved1);
FINOVAR_CASE_AT(m_nInsuredCount, insuredCount);
FINOVAR_CASE_AT(m_nPolicyType, policyType);
FINOVAR_CASE_AT(m_Insureds, insureds);
FINOVAR_CASE_AT(m_nReserved2, reserved2);
FINOVAR_CASE_AT(m_nYears, years);
FINOVAR_CASE_AT(m_nPremiumYears, premiumYears);
FINOVAR_CASE_AT(m_pColumns, columns);
FINOVAR_CASE_AT(m_nReserved3, reserved3);
FINOVAR_CASE_AT(m_byReserved4, reserved4);
FINOVAR_CASE_AT(m_dwConceptMask2, conceptMask2);
#undef FINOVAR_CASE_AT
static_assert(sizeof(CBridgeCaseData) + CaseDataLayout::kNative.pointer == CaseDataLayout::kNative.size);
static_assert(offsetof(BRIDGE_RATEBAND, m_nFromYear) == 8 && offsetof(BRIDGE_INSURED, m_dFace) ==
              3 + CaseDataLayout::kNative.pointer);
