/*
 * Stores the investment mix of both concept records behind the common fields and describes the
 * same values to code that walks a record's fields. The two concrete classes add no data, so they
 * share this one file layout.
 */
#include "concepts/capital/InvestmentMixRecords.h"

#include "platform/CArchive.h"

IMPLEMENT_SERIAL(CG_CI_Record, CConceptRecord, 4)
IMPLEMENT_SERIAL(EP_IS_Record, CConceptRecord, 4)

void InvestmentMixRecord::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CConceptRecord::Serialize(ar);
    // The stream carries bare values without names, so this order must match the reads below; two
    // swapped weights would load without an error.
    ar << m_dRateAdjustment << m_dInterestWeight << m_dDividendWeight << m_dCapitalGainsWeight
       << m_dDeferredGainsWeight;
    return;
  }
  // Read whole before any field changes: a file that ends early leaves the record as it was.
  CConceptRecord::Serialize(ar);
  double a = 0.0, wi = 0.0, wd = 0.0, wc = 0.0, wf = 0.0;
  ar >> a >> wi >> wd >> wc >> wf;
  m_dRateAdjustment = a;
  m_dInterestWeight = wi;
  m_dDividendWeight = wd;
  m_dCapitalGainsWeight = wc;
  m_dDeferredGainsWeight = wf;
}

void InvestmentMixRecord::DescribeFields(RecordFieldList& fields) {
  CConceptRecord::DescribeFields(fields);
  fields.push_back(RecordField::Of("rate adjustment", &m_dRateAdjustment));
  fields.push_back(RecordField::Of("interest weight", &m_dInterestWeight));
  fields.push_back(RecordField::Of("dividend weight", &m_dDividendWeight));
  fields.push_back(RecordField::Of("capital-gains weight", &m_dCapitalGainsWeight));
  fields.push_back(RecordField::Of("deferred-gains weight", &m_dDeferredGainsWeight));
}
