// The records of RP_CR and RP_IR (a retirement income borrowed against the policy beside a
// taxable side account): after the common fields, how the yearly amount is set, the loan's
// years and spread, the side account's spread and investment mix and, in RP_CR, the
// corporation's tax rate, in memory order. RP_IR keeps the loan spread last in its file.
#pragma once
#include "forms/records/CConceptRecord.h"
#include "forms/values/CMoney.h"
#include "platform/WinTypes.h"

class CLoanIncomeRecord : public CConceptRecord {
 public:
  explicit CLoanIncomeRecord(bool corporate) : m_bCorporate(corporate) { m_mAmount.SetValue(0.0); }

  void Serialize(CArchive& ar) override;
  void DescribeFields(RecordFieldList& fields) override;
  bool IsCorporate() const { return m_bCorporate; }

  BYTE m_bAmountGiven = 0;          // 1222 1: the yearly amount is entered; 0: found
  double m_dMaxLoanRatio = 0.0;     // 1212 largest loan as a fraction of the collateral
  CMoney m_mYearlyAmount;           // 1223 the yearly amount when it is entered
  double m_dIndexRate = 0.0;        // 1213 yearly increase of the amount
  short m_nFirstYear = 0;           // 1214 first loan year, 1-based
  short m_nLastYear = 0;            // 1215 last loan year, inclusive
  double m_dLoanSpread = 0.0;       // 1216 added to the band rate for the loan
  double m_dAccountSpread = 0.0;    // 1217 added to the band rate for the side account
  double m_dInterestShare = 0.0;    // 1218
  double m_dDividendShare = 0.0;    // 1219
  double m_dRealisedShare = 0.0;    // 1220
  double m_dDeferredShare = 0.0;    // 1221
  double m_dCorporateTaxRate = 0.0; // 1224 RP_CR only

 private:
  bool m_bCorporate;
};

class RP_CR_Record : public CLoanIncomeRecord {
  DECLARE_SERIAL(RP_CR_Record)

 public:
  RP_CR_Record() : CLoanIncomeRecord(true) {}
};

class RP_IR_Record : public CLoanIncomeRecord {
  DECLARE_SERIAL(RP_IR_Record)

 public:
  RP_IR_Record() : CLoanIncomeRecord(false) {}
};
