// The records of the concepts that tax an outside investment by its mix of income (CG_CI
// and EP_IS): the common fields, then the rate adjustment and the four weights, in the
// file's order. No table.
#pragma once
#include "forms/records/CConceptRecord.h"

// The investment mix every such record carries after the common fields.
class InvestmentMixRecord : public CConceptRecord {
 public:
  void Serialize(CArchive& ar) override;
  void DescribeFields(RecordFieldList& fields) override;

  double m_dRateAdjustment = 0.0;  // added to the case's interest rate of each year
  double m_dInterestWeight = 0.0;
  double m_dDividendWeight = 0.0;
  double m_dCapitalGainsWeight = 0.0;
  double m_dDeferredGainsWeight = 0.0;
};

class CG_CI_Record : public InvestmentMixRecord {
  DECLARE_SERIAL(CG_CI_Record)
};

class EP_IS_Record : public InvestmentMixRecord {
  DECLARE_SERIAL(EP_IS_Record)
};
