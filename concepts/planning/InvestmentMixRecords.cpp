/*
 * Each record hands the archive to its base class and then to its mix, and WN_CI_Record adds two
 * values of its own. Loading relies on that sequence because the archive is read straight through.
 */
#include "concepts/planning/InvestmentMixRecords.h"

#include "platform/CArchive.h"

IMPLEMENT_SERIAL(PM_AM_Record, CConceptRecord, 4)
IMPLEMENT_SERIAL(WN_CI_Record, CConceptRecord, 4)

void PM_AM_Record::Serialize(CArchive& ar) {
  CConceptRecord::Serialize(ar);
  m_mix.Serialize(ar);
}

void PM_AM_Record::DescribeFields(RecordFieldList& fields) {
  CConceptRecord::DescribeFields(fields);
  m_mix.DescribeFields(fields);
}

void WN_CI_Record::Serialize(CArchive& ar) {
  CConceptRecord::Serialize(ar);
  if (ar.IsStoring()) {
    m_mix.Serialize(ar);
    ar << m_nOptionAge << m_dDiscountRate;
    return;
  }
  // Read whole before any own field changes, so a short file leaves the record as it was.
  InvestmentMix mix;
  mix.Serialize(ar);
  // These locals need the members' types: the type decides how many bytes are read, so an int here
  // would misplace the rate.
  short age = 0;
  double rate = 0.0;
  ar >> age >> rate;
  m_mix = mix;
  m_nOptionAge = age;
  m_dDiscountRate = rate;
}

void WN_CI_Record::DescribeFields(RecordFieldList& fields) {
  CConceptRecord::DescribeFields(fields);
  m_mix.DescribeFields(fields);
  fields.push_back(RecordField::Of("m_nOptionAge", &m_nOptionAge));
  fields.push_back(RecordField::Of("m_dDiscountRate", &m_dDiscountRate));
}
