#include "concepts/retirement/RetirementFundingRecord.h"

#include <algorithm>

#include "platform/CArchive.h"

IMPLEMENT_SERIAL(RP_ER_Record, CConceptRecord, 4)
IMPLEMENT_SERIAL(RP_SR_Record, CConceptRecord, 4)

void CRetirementFundingRecord::Serialize(CArchive& ar) {
  CConceptRecord::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_mWithdrawal.GetValue() << m_dIndexRate << m_nFirstYear << m_nLastYear << m_dSpread << m_dLoanSpread
       << m_dInterestShare << m_dDividendShare << m_dRealisedShare << m_dDeferredShare << m_bSolveMaximum
       << m_nLoanToValue << m_nHorizonAge;
    return;
  }
  // Read whole before anything changes: a file that ends early leaves these fields as they were.
  double withdrawal = 0.0, indexRate = 0.0, spread = 0.0, loanSpread = 0.0;
  double interest = 0.0, dividend = 0.0, realised = 0.0, deferred = 0.0;
  short firstYear = 0, lastYear = 0, horizon = 0;
  BYTE solve = 0, loanToValue = 0;
  ar >> withdrawal >> indexRate >> firstYear >> lastYear >> spread >> loanSpread >> interest >> dividend >>
      realised >> deferred >> solve >> loanToValue >> horizon;
  m_mWithdrawal.SetValue(withdrawal);
  m_dIndexRate = indexRate;
  m_nFirstYear = firstYear;
  m_nLastYear = lastYear;
  m_dSpread = spread;
  m_dLoanSpread = loanSpread;
  m_dInterestShare = interest;
  m_dDividendShare = dividend;
  m_dRealisedShare = realised;
  m_dDeferredShare = deferred;
  m_bSolveMaximum = solve;
  m_nLoanToValue = loanToValue;
  m_nHorizonAge = horizon;
}

void CRetirementFundingRecord::DescribeFields(RecordFieldList& fields) {
  CConceptRecord::DescribeFields(fields);
  fields.push_back(RecordField::Of("withdrawal amount", &m_mWithdrawal));
  fields.push_back(RecordField::Of("index rate", &m_dIndexRate));
  fields.push_back(RecordField::Of("first year", &m_nFirstYear));
  fields.push_back(RecordField::Of("last year", &m_nLastYear));
  fields.push_back(RecordField::Of("spread", &m_dSpread));
  fields.push_back(RecordField::Of("loan spread", &m_dLoanSpread));
  fields.push_back(RecordField::Of("interest share", &m_dInterestShare));
  fields.push_back(RecordField::Of("dividend share", &m_dDividendShare));
  fields.push_back(RecordField::Of("realised-gains share", &m_dRealisedShare));
  fields.push_back(RecordField::Of("deferred-gains share", &m_dDeferredShare));
  fields.push_back(RecordField::Of("solve maximum", &m_bSolveMaximum));
  fields.push_back(RecordField::Of("loan-to-value choice", &m_nLoanToValue));
  fields.push_back(RecordField::Of("horizon age", &m_nHorizonAge));
}

double CRetirementFundingRecord::GetLoanToValue() const {
  static constexpr double kFractions[kLoanToValueChoices] = {0.50, 0.75, 0.90};
  return kFractions[std::min<int>(m_nLoanToValue, kLoanToValueChoices - 1)];
}
