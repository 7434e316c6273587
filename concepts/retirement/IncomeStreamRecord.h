// The records of RP_IG and RP_ST (income from the policy beside a taxable side account):
// after the common fields, the after-tax withdrawal and its years, the side account's
// spread, RP_IG's insurance flag and the investment mix, in file order.
#pragma once
#include "forms/records/CConceptRecord.h"
#include "forms/values/CMoney.h"
#include "platform/WinTypes.h"

class CIncomeStreamRecord : public CConceptRecord {
 public:
  // RP_ST's record is RP_IG's without the insurance flag, in the file as on the form.
  explicit CIncomeStreamRecord(bool hasInsurance) : m_bHasInsurance(hasInsurance) { m_mAmount.SetValue(0.0); }

  void Serialize(CArchive& ar) override;
  void DescribeFields(RecordFieldList& fields) override;
  bool HasInsuranceField() const { return m_bHasInsurance; }

  CMoney m_mWithdrawal;           // after-tax withdrawal of the first withdrawal year
  double m_dIndexRate = 0.0;      // yearly increase of the withdrawal, fraction
  short m_nFirstYear = 0;         // first withdrawal year, 1-based
  short m_nLastYear = 0;          // last withdrawal year, inclusive
  double m_dSpread = 0.0;         // added to the band rate for the side account
  BYTE m_bInsurance = 0;          // RP_IG: 1 = the side account pays the T10 cost
  double m_dInterestShare = 0.0;  // earnings taxed as interest
  double m_dDividendShare = 0.0;  // taxed as dividends
  double m_dRealisedShare = 0.0;  // taxed as realised capital gains
  double m_dDeferredShare = 0.0;  // left as unrealised gains

 private:
  bool m_bHasInsurance;
};

class RP_IG_Record : public CIncomeStreamRecord {
  DECLARE_SERIAL(RP_IG_Record)

 public:
  RP_IG_Record() : CIncomeStreamRecord(true) {}
};

class RP_ST_Record : public CIncomeStreamRecord {
  DECLARE_SERIAL(RP_ST_Record)

 public:
  RP_ST_Record() : CIncomeStreamRecord(false) {}
};
