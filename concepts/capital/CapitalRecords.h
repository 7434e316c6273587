// The records of the corporate concepts: CI_CAB_Record, shared by the four corporate
// investment-against-insurance concepts (CI_BO, CI_CR, CI_ES, CI_KP), and the two records
// of CI_CD and CI_NC, which work from the case data and the common fields alone.
#pragma once
#include "forms/records/CConceptRecord.h"
#include "forms/values/CMoney.h"
#include "platform/WinTypes.h"

class CI_CAB_Record : public CConceptRecord {
  DECLARE_SERIAL(CI_CAB_Record)

 public:
  CI_CAB_Record() = default;
  // A load that finds an SPDA flag other than 0 or 1, or a lump-sum mode above 2, is
  // refused (CRecordFormatException) and leaves the record as it was.
  void Serialize(CArchive& ar) override;
  void DescribeFields(RecordFieldList& fields) override;

  // The lump-sum modes: typed by the user, the present value of the premiums, and the
  // mode whose paragraph says the premium was calculated from the lump sum.
  enum : BYTE { kLumpSumEntered = 0, kLumpSumCalculated = 1, kPremiumCalculated = 2 };

  double m_dRateAdjustment = 0.0;
  double m_dCorporateTaxRate = 0.0;
  BYTE m_bSpdaFunding = 0;
  BYTE m_nLumpSumMode = 0;
  double m_dSpdaRate = 0.0;
  CMoney m_mLumpSum;
  double m_dInterestWeight = 0.0;
  double m_dDividendWeight = 0.0;
  double m_dCapitalGainsWeight = 0.0;
  double m_dDeferredGainsWeight = 0.0;
};

class CI_CD_Record : public CConceptRecord {
  DECLARE_SERIAL(CI_CD_Record)

 public:
  CI_CD_Record() = default;
};

class CI_NC_Record : public CConceptRecord {
  DECLARE_SERIAL(CI_NC_Record)

 public:
  CI_NC_Record() = default;
};
