/*
 * Saves, reloads and lists the seven fields this record adds to the common ones; saving, loading
 * and listing each run the base class first, so the common fields lead.
 */
#include "concepts/retirement/RP_TS_Record.h"

#include "platform/CArchive.h"

IMPLEMENT_SERIAL(RP_TS_Record, CConceptRecord, 4)

void RP_TS_Record::Serialize(CArchive& ar) {
  CConceptRecord::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_dIndexRate << m_nFirstYear << m_nLastYear << m_dSpread << m_dInterestShare << m_dDividendShare
       << m_dRealisedShare;
    return;
  }
  // Read whole before anything changes: a file that ends early leaves these fields as they were.
  double indexRate = 0.0, spread = 0.0, interest = 0.0, dividend = 0.0, realised = 0.0;
  short firstYear = 0, lastYear = 0;
  // Same order and types as the writing branch: the two years are shorts between doubles, so
  // changing one side alone would misread the fields that follow.
  ar >> indexRate >> firstYear >> lastYear >> spread >> interest >> dividend >> realised;
  m_dIndexRate = indexRate;
  m_nFirstYear = firstYear;
  m_nLastYear = lastYear;
  m_dSpread = spread;
  m_dInterestShare = interest;
  m_dDividendShare = dividend;
  m_dRealisedShare = realised;
}

// Keeps the order of Serialize; a field added there needs its own entry here to be listed.
void RP_TS_Record::DescribeFields(RecordFieldList& fields) {
  CConceptRecord::DescribeFields(fields);
  fields.push_back(RecordField::Of("index rate", &m_dIndexRate));
  fields.push_back(RecordField::Of("first year", &m_nFirstYear));
  fields.push_back(RecordField::Of("last year", &m_nLastYear));
  fields.push_back(RecordField::Of("spread", &m_dSpread));
  fields.push_back(RecordField::Of("interest share", &m_dInterestShare));
  fields.push_back(RecordField::Of("dividend share", &m_dDividendShare));
  fields.push_back(RecordField::Of("realised-gains share", &m_dRealisedShare));
}
