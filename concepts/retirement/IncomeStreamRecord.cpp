/*
 * Stores the inputs of the two income concepts with one shared routine, after the common fields of
 * CConceptRecord. The flag given to the constructor decides whether the insurance byte is part of
 * the record, in the file as in the field list. Saving, loading and DescribeFields all ask that
 * same flag, so they stay in step.
 */
#include "concepts/retirement/IncomeStreamRecord.h"

#include "platform/CArchive.h"

IMPLEMENT_SERIAL(RP_IG_Record, CConceptRecord, 4)
IMPLEMENT_SERIAL(RP_ST_Record, CConceptRecord, 4)

void CIncomeStreamRecord::Serialize(CArchive& ar) {
  CConceptRecord::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_mWithdrawal.GetValue() << m_dIndexRate << m_nFirstYear << m_nLastYear << m_dSpread;
    // The byte sits between the spread and the shares. Writing and reading must skip it under the
    // same condition, or the four shares after it would be read from the wrong position.
    if (m_bHasInsurance) ar << m_bInsurance;
    ar << m_dInterestShare << m_dDividendShare << m_dRealisedShare << m_dDeferredShare;
    return;
  }
  // Read whole before anything changes: a file that ends early leaves these fields as they were.
  double withdrawal = 0.0, indexRate = 0.0, spread = 0.0, interest = 0.0, dividend = 0.0, realised = 0.0,
         deferred = 0.0;
  short firstYear = 0, lastYear = 0;
  BYTE insurance = 0;
  ar >> withdrawal >> indexRate >> firstYear >> lastYear >> spread;
  if (m_bHasInsurance) ar >> insurance;
  ar >> interest >> dividend >> realised >> deferred;
  m_mWithdrawal.SetValue(withdrawal);
  m_dIndexRate = indexRate;
  m_nFirstYear = firstYear;
  m_nLastYear = lastYear;
  m_dSpread = spread;
  // Without the field, insurance keeps its starting 0, so such a record ends up with the option
  // off.
  m_bInsurance = insurance;
  m_dInterestShare = interest;
  m_dDividendShare = dividend;
  m_dRealisedShare = realised;
  m_dDeferredShare = deferred;
}

void CIncomeStreamRecord::DescribeFields(RecordFieldList& fields) {
  CConceptRecord::DescribeFields(fields);
  fields.push_back(RecordField::Of("withdrawal amount", &m_mWithdrawal));
  fields.push_back(RecordField::Of("index rate", &m_dIndexRate));
  fields.push_back(RecordField::Of("first year", &m_nFirstYear));
  fields.push_back(RecordField::Of("last year", &m_nLastYear));
  fields.push_back(RecordField::Of("spread", &m_dSpread));
  // The list keeps the file's order and leaves the flag out where the file has none.
  if (m_bHasInsurance) fields.push_back(RecordField::Of("insurance flag", &m_bInsurance));
  fields.push_back(RecordField::Of("interest share", &m_dInterestShare));
  fields.push_back(RecordField::Of("dividend share", &m_dDividendShare));
  fields.push_back(RecordField::Of("realised-gains share", &m_dRealisedShare));
  fields.push_back(RecordField::Of("deferred-gains share", &m_dDeferredShare));
}
