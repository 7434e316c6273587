/*
 * Stores, loads and describes the two pool records. Each level calls its base first and then
 * handles its own fields, so a file holds the common fields, the eight shared ones and, for RP_SD,
 * three more.
 */
#include "concepts/retirement/RetirementPoolRecord.h"

#include "platform/CArchive.h"

// The shared base declares no run-time class of its own, so both records name CConceptRecord as
// parent.
IMPLEMENT_SERIAL(RP_RC_Record, CConceptRecord, 4)
IMPLEMENT_SERIAL(RP_SD_Record, CConceptRecord, 4)

void CRetirementPoolRecord::Serialize(CArchive& ar) {
  CConceptRecord::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_mWithdrawal.GetValue() << m_nFirstYear << m_nLastYear << m_dSpread << m_dInterestShare
       << m_dDividendShare << m_dRealisedShare << m_dDeferredShare;
    return;
  }
  // Read whole before anything changes: a file that ends early leaves these fields as they were.
  double withdrawal = 0.0, spread = 0.0, interest = 0.0, dividend = 0.0, realised = 0.0, deferred = 0.0;
  // The archive carries no field names, so order and width must match the storing branch: an int
  // here would take four bytes instead of two and shift all that follows.
  short firstYear = 0, lastYear = 0;
  ar >> withdrawal >> firstYear >> lastYear >> spread >> interest >> dividend >> realised >> deferred;
  m_mWithdrawal.SetValue(withdrawal);
  m_nFirstYear = firstYear;
  m_nLastYear = lastYear;
  m_dSpread = spread;
  m_dInterestShare = interest;
  m_dDividendShare = dividend;
  m_dRealisedShare = realised;
  m_dDeferredShare = deferred;
}

void CRetirementPoolRecord::DescribeFields(RecordFieldList& fields) {
  CConceptRecord::DescribeFields(fields);
  // Entries are built from member addresses, so the list relies on this record staying alive.
  fields.push_back(RecordField::Of("withdrawal amount", &m_mWithdrawal));
  fields.push_back(RecordField::Of("first year", &m_nFirstYear));
  fields.push_back(RecordField::Of("last year", &m_nLastYear));
  fields.push_back(RecordField::Of("spread", &m_dSpread));
  fields.push_back(RecordField::Of("interest share", &m_dInterestShare));
  fields.push_back(RecordField::Of("dividend share", &m_dDividendShare));
  fields.push_back(RecordField::Of("realised-gains share", &m_dRealisedShare));
  fields.push_back(RecordField::Of("deferred-gains share", &m_dDeferredShare));
}

void RP_SD_Record::Serialize(CArchive& ar) {
  CRetirementPoolRecord::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_bEmployeeSide << m_nSplitBasis << m_dGrossUpRate;
    return;
  }
  // If reading fails here, only these three fields keep their old values; the shared ones are
  // already replaced.
  BYTE employee = 0, basis = 0;
  double grossUp = 0.0;
  ar >> employee >> basis >> grossUp;
  m_bEmployeeSide = employee;
  // Kept as read: a stored 7 stays 7 here and is written back so, while GetSplitBasis gives 2.
  m_nSplitBasis = basis;
  m_dGrossUpRate = grossUp;
}

void RP_SD_Record::DescribeFields(RecordFieldList& fields) {
  CRetirementPoolRecord::DescribeFields(fields);
  fields.push_back(RecordField::Of("employee side", &m_bEmployeeSide));
  fields.push_back(RecordField::Of("split basis", &m_nSplitBasis));
  fields.push_back(RecordField::Of("gross-up rate", &m_dGrossUpRate));
}
