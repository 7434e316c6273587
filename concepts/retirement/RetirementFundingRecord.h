// The records of the two retirement-funding concepts, RP_ER (employee) and RP_SR
// (shareholder): after the common fields, the withdrawal, the side account's rates and
// investment mix, the loan and the horizon, in file order (which is also memory order).
#pragma once
#include "forms/records/CConceptRecord.h"
#include "forms/values/CMoney.h"
#include "platform/WinTypes.h"

// The fields and their file order, shared by both concepts' records.
class CRetirementFundingRecord : public CConceptRecord {
 public:
  CRetirementFundingRecord() { m_mAmount.SetValue(0.0); }

  void Serialize(CArchive& ar) override;
  void DescribeFields(RecordFieldList& fields) override;

  // The loan-to-value fraction of the choice; a stored choice beyond the list's three
  // entries reads as the nearest one, so an edited file never divides by an unknown ratio.
  double GetLoanToValue() const;
  static constexpr int kLoanToValueChoices = 3;

  CMoney m_mWithdrawal;             // 1212 after-tax withdrawal of the first withdrawal year
  double m_dIndexRate = 0.0;        // 1213 yearly increase, fraction
  short m_nFirstYear = 0;           // 1214 first withdrawal year, 1-based
  short m_nLastYear = 0;            // 1215 last withdrawal year, inclusive
  double m_dSpread = 0.0;           // 1216 added to the band rate for the side account
  double m_dLoanSpread = 0.0;       // 1217 added to the first band rate for the loan
  double m_dInterestShare = 0.0;    // 1218 earnings taxed as interest
  double m_dDividendShare = 0.0;    // 1219 taxed as dividends
  double m_dRealisedShare = 0.0;    // 1220 taxed as realised capital gains
  double m_dDeferredShare = 0.0;    // 1221 left as unrealised gains
  BYTE m_bSolveMaximum = 0;         // 1222 1: the loan advance is the solved maximum
  BYTE m_nLoanToValue = 0;          // 1223 0 = 50 %, 1 = 75 %, 2 = 90 %
  short m_nHorizonAge = 0;          // 1224 attained age the income is planned to
};

class RP_ER_Record : public CRetirementFundingRecord {
  DECLARE_SERIAL(RP_ER_Record)
};

class RP_SR_Record : public CRetirementFundingRecord {
  DECLARE_SERIAL(RP_SR_Record)
};
