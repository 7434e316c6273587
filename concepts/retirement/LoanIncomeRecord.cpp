/*
 * Moves the fields of the two loan-income records to and from an archive and lists them by label.
 * Both directions run the base class first and then these fields in one fixed order, so the
 * storing and loading branches must change together.
 */
#include "concepts/retirement/LoanIncomeRecord.h"

#include "platform/CArchive.h"

IMPLEMENT_SERIAL(RP_CR_Record, CConceptRecord, 4)
IMPLEMENT_SERIAL(RP_IR_Record, CConceptRecord, 4)

void CLoanIncomeRecord::Serialize(CArchive& ar) {
  CConceptRecord::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_bAmountGiven << m_dMaxLoanRatio << m_mYearlyAmount.GetValue() << m_dIndexRate << m_nFirstYear
       << m_nLastYear;
    // The loan spread stands here only in a corporate file. The stream carries no field names, so
    // reading with the other setting of the flag would put later numbers into the wrong fields.
    if (m_bCorporate) ar << m_dLoanSpread;
    ar << m_dAccountSpread << m_dInterestShare << m_dDividendShare << m_dRealisedShare << m_dDeferredShare;
    if (m_bCorporate) ar << m_dCorporateTaxRate;
    else ar << m_dLoanSpread;
    return;
  }
  // Read whole before anything changes: a file that ends early leaves these fields as they were.
  BYTE given = 0;
  double ratio = 0.0, amount = 0.0, index = 0.0, loanSpread = 0.0, accountSpread = 0.0;
  double interest = 0.0, dividend = 0.0, realised = 0.0, deferred = 0.0, corporate = 0.0;
  short first = 0, last = 0;
  ar >> given >> ratio >> amount >> index >> first >> last;
  if (m_bCorporate) ar >> loanSpread;
  ar >> accountSpread >> interest >> dividend >> realised >> deferred;
  if (m_bCorporate) ar >> corporate;
  else ar >> loanSpread;
  // Assignment starts only after the last read has returned. A personal file holds no corporate
  // rate, so that field becomes 0 here.
  m_bAmountGiven = given;
  m_dMaxLoanRatio = ratio;
  m_mYearlyAmount.SetValue(amount);
  m_dIndexRate = index;
  m_nFirstYear = first;
  m_nLastYear = last;
  m_dLoanSpread = loanSpread;
  m_dAccountSpread = accountSpread;
  m_dInterestShare = interest;
  m_dDividendShare = dividend;
  m_dRealisedShare = realised;
  m_dDeferredShare = deferred;
  m_dCorporateTaxRate = corporate;
}

// Each entry pairs a label with a pointer into this record. The loan spread follows the last year
// for both kinds, unlike in the personal file, so this order does not describe the file layout.
void CLoanIncomeRecord::DescribeFields(RecordFieldList& fields) {
  CConceptRecord::DescribeFields(fields);
  fields.push_back(RecordField::Of("amount given", &m_bAmountGiven));
  fields.push_back(RecordField::Of("maximum loan ratio", &m_dMaxLoanRatio));
  fields.push_back(RecordField::Of("yearly amount", &m_mYearlyAmount));
  fields.push_back(RecordField::Of("index rate", &m_dIndexRate));
  fields.push_back(RecordField::Of("first year", &m_nFirstYear));
  fields.push_back(RecordField::Of("last year", &m_nLastYear));
  fields.push_back(RecordField::Of("loan spread", &m_dLoanSpread));
  fields.push_back(RecordField::Of("account spread", &m_dAccountSpread));
  fields.push_back(RecordField::Of("interest share", &m_dInterestShare));
  fields.push_back(RecordField::Of("dividend share", &m_dDividendShare));
  fields.push_back(RecordField::Of("realised-gains share", &m_dRealisedShare));
  fields.push_back(RecordField::Of("deferred-gains share", &m_dDeferredShare));
  if (m_bCorporate) fields.push_back(RecordField::Of("corporate tax rate", &m_dCorporateTaxRate));
}
