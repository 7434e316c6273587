// The records of the two pool concepts, RP_RC (the pool on the cost base) and RP_SD (the
// pool on a share of the premium): after the common fields, the level income and its
// window and the comparison fund's spread and investment mix; RP_SD adds the party, the
// split basis and the gross-up rate. File order is also memory order.
#pragma once
#include "forms/records/CConceptRecord.h"
#include "forms/values/CMoney.h"
#include "platform/WinTypes.h"

// The fields both concepts share, in their file order.
class CRetirementPoolRecord : public CConceptRecord {
 public:
  CRetirementPoolRecord() { m_mAmount.SetValue(0.0); }

  void Serialize(CArchive& ar) override;
  void DescribeFields(RecordFieldList& fields) override;

  CMoney m_mWithdrawal;           // 1212 level yearly income
  short m_nFirstYear = 0;         // 1213 first withdrawal year, 1-based
  short m_nLastYear = 0;          // 1214 last withdrawal year, inclusive
  double m_dSpread = 0.0;         // 1215 added to the band rate for the comparison fund
  double m_dInterestShare = 0.0;  // 1216 earnings taxed as interest
  double m_dDividendShare = 0.0;  // 1217 taxed as dividends
  double m_dRealisedShare = 0.0;  // 1218 taxed as realised capital gains
  double m_dDeferredShare = 0.0;  // 1219 left as unrealised gains
};

class RP_RC_Record : public CRetirementPoolRecord {
  DECLARE_SERIAL(RP_RC_Record)
};

class RP_SD_Record : public CRetirementPoolRecord {
  DECLARE_SERIAL(RP_SD_Record)

 public:
  enum : BYTE { kFundValueBasis = 0, kSurrenderValueBasis = 1, kPremiumLessNcpiBasis = 2 };

  void Serialize(CArchive& ar) override;
  void DescribeFields(RecordFieldList& fields) override;
  // The split basis the calculation uses: a stored value beyond the list's three entries
  // reads as the last one, so an edited file never leaves the share column unset.
  BYTE GetSplitBasis() const {
    return m_nSplitBasis > kPremiumLessNcpiBasis ? static_cast<BYTE>(kPremiumLessNcpiBasis) : m_nSplitBasis;
  }

  BYTE m_bEmployeeSide = 0;     // 1220 1: for the employee ("E"), 0: for the employer ("R")
  BYTE m_nSplitBasis = 0;       // 1221 0 fund value, 1 surrender value, 2 premium less NCPI
  double m_dGrossUpRate = 0.0;  // 1222 the employer's gross-up of the other party's part
};
