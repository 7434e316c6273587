// The records of the investment-mix concepts of the planning family: PM_AM (the mix
// against another column of the ledger) and WN_CI (the mix with the donation credit and
// four charitable options compared at an age). Each is the common fields, then the mix,
// then its own fields in the file's order.
#pragma once
#include "concepts/planning/InvestmentMix.h"
#include "forms/records/CConceptRecord.h"

class PM_AM_Record : public CConceptRecord {
  DECLARE_SERIAL(PM_AM_Record)

 public:
  PM_AM_Record() = default;
  void Serialize(CArchive& ar) override;
  void DescribeFields(RecordFieldList& fields) override;

  InvestmentMix m_mix;
};

class WN_CI_Record : public CConceptRecord {
  DECLARE_SERIAL(WN_CI_Record)

 public:
  WN_CI_Record() = default;
  void Serialize(CArchive& ar) override;
  void DescribeFields(RecordFieldList& fields) override;

  InvestmentMix m_mix;
  short m_nOptionAge = 0;       // the attained age at which the options are compared
  double m_dDiscountRate = 0.0; // the rate they are discounted at to the present
};
