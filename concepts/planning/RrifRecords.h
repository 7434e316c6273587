// The records of the two registered-income-fund concepts: PM_IR (one fund drawn down by the
// minimum or by a level amount) and PM_RM (the minimum schedule against the premium-funding
// one). Each is the common fields, then its own in the file's order.
#pragma once
#include "forms/records/CConceptRecord.h"
#include "forms/values/CMoney.h"
#include "platform/WinTypes.h"

class PM_IR_Record : public CConceptRecord {
  DECLARE_SERIAL(PM_IR_Record)

 public:
  PM_IR_Record() = default;
  // A load that finds a flag other than 0 or 1, or years outside 0..100, is refused
  // (CRecordFormatException) and leaves the record as it was.
  void Serialize(CArchive& ar) override;
  void DescribeFields(RecordFieldList& fields) override;

  // The schedule never runs past 100 years: the result columns hold no more.
  static constexpr short kMaxYears = 100;

  CMoney m_mPremium;
  CMoney m_mStartingBalance;
  double m_dGrowthRate = 0.0;         // a fraction
  BYTE m_bMinimumWithdrawals = 0;     // 1 the legal minimum, 0 a level amount
  short m_nYears = 0;
  BYTE m_nInsured = 0;                // 0 the main insured, 1 the second
};

class PM_RM_Record : public CConceptRecord {
  DECLARE_SERIAL(PM_RM_Record)

 public:
  PM_RM_Record() = default;
  // A load that finds a flag other than 0 or 1 is refused and leaves the record as it was.
  void Serialize(CArchive& ar) override;
  void DescribeFields(RecordFieldList& fields) override;

  double m_dSpread = 0.0;
  CMoney m_mRrifBalance;
  double m_dGrowthRate = 0.0;
  BYTE m_bPremiumFunded = 0;
  BYTE m_nInsured = 0;
  double m_dFinalTaxRate = 0.0;
  double m_dInterestShare = 0.0;
  double m_dDividendShare = 0.0;
  double m_dRealisedGainsShare = 0.0;
  double m_dDeferredGainsShare = 0.0;
};
