// The record of RP_TS, the tax-sheltered retirement income: after the common fields, the
// policy withdrawal's index rate and window and the side account's spread and investment
// mix, in file order (which is also memory order).
#pragma once
#include "forms/records/CConceptRecord.h"

class RP_TS_Record : public CConceptRecord {
  DECLARE_SERIAL(RP_TS_Record)

 public:
  void Serialize(CArchive& ar) override;
  void DescribeFields(RecordFieldList& fields) override;

  double m_dIndexRate = 0.0;      // 1212 yearly increase of the policy withdrawal
  short m_nFirstYear = 0;         // 1213 first withdrawal year, 1-based
  short m_nLastYear = 0;          // 1214 last withdrawal year, inclusive
  double m_dSpread = 0.0;         // 1215 added to the band rate for the side account
  double m_dInterestShare = 0.0;  // 1216 interest taxed as interest
  double m_dDividendShare = 0.0;  // 1217 taxed as dividends
  double m_dRealisedShare = 0.0;  // 1218 taxed as realised capital gains
};
