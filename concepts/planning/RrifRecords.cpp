/*
 * Moves the two fund records between memory and the concept file, and names their fields for code
 * that walks a record generically. Storing and loading share one method per class, so the write
 * order and the read order must match value for value. A load reads into locals, checks them, and
 * only then assigns the fields.
 */
#include "concepts/planning/RrifRecords.h"

#include <string>

#include "forms/records/CRecordFormatException.h"
#include "platform/CArchive.h"

// The last argument is the schema number of the stored class; a change to the order or the types
// in Serialize calls for a new one.
IMPLEMENT_SERIAL(PM_IR_Record, CConceptRecord, 4)
IMPLEMENT_SERIAL(PM_RM_Record, CConceptRecord, 4)

namespace {
// Throws for values from 2 to 255. A BYTE cannot be negative, so the upper bound is the only test
// needed.
void RequireFlag(BYTE value, const char* field) {
  if (value > 1)
    throw CRecordFormatException(std::string("The concept file holds ") + std::to_string(value) + " for " + field +
                                 "; only 0 or 1 is allowed.");
}
}  // namespace

void PM_IR_Record::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CConceptRecord::Serialize(ar);
    // Amounts go out as plain doubles, flags as one byte and the years as a short. The stream
    // carries no field names, so a swapped pair would be read back into the wrong fields.
    ar << m_mPremium.GetValue() << m_mStartingBalance.GetValue() << m_dGrowthRate << m_bMinimumWithdrawals
       << m_nYears << m_nInsured;
    return;
  }
  // The common part is checked and taken first; a refusal of the own part below still
  // throws before any own field changes.
  CConceptRecord::Serialize(ar);
  // The local types fix how many bytes each read takes: a wider type for the years would shift the
  // insured choice after it.
  double premium = 0.0, balance = 0.0, growth = 0.0;
  BYTE minimum = 0, insured = 0;
  short years = 0;
  ar >> premium >> balance >> growth >> minimum >> years >> insured;
  RequireFlag(minimum, "the minimum-withdrawals choice");
  RequireFlag(insured, "the insured choice");
  // Zero and 100 are both accepted; -1 and 101 are refused.
  if (years < 0 || years > kMaxYears)
    throw CRecordFormatException("The concept file holds " + std::to_string(years) +
                                 " years for the fund; they must lie between 0 and 100.");
  // All checks have passed by here, so the assignments cannot stop halfway on a refused value.
  m_mPremium.SetValue(premium);
  m_mStartingBalance.SetValue(balance);
  m_dGrowthRate = growth;
  m_bMinimumWithdrawals = minimum;
  m_nYears = years;
  m_nInsured = insured;
}

// The base class adds its fields first, then the own ones follow in the order of Serialize. Fields
// are handed over by address, so they are the record's own members and not copies.
void PM_IR_Record::DescribeFields(RecordFieldList& fields) {
  CConceptRecord::DescribeFields(fields);
  fields.push_back(RecordField::Of("premium", &m_mPremium));
  fields.push_back(RecordField::Of("starting balance", &m_mStartingBalance));
  fields.push_back(RecordField::Of("growth rate", &m_dGrowthRate));
  fields.push_back(RecordField::Of("minimum withdrawals", &m_bMinimumWithdrawals));
  fields.push_back(RecordField::Of("years", &m_nYears));
  fields.push_back(RecordField::Of("insured", &m_nInsured));
}

void PM_RM_Record::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CConceptRecord::Serialize(ar);
    ar << m_dSpread << m_mRrifBalance.GetValue() << m_dGrowthRate << m_bPremiumFunded << m_nInsured
       << m_dFinalTaxRate << m_dInterestShare << m_dDividendShare << m_dRealisedGainsShare << m_dDeferredGainsShare;
    return;
  }
  CConceptRecord::Serialize(ar);
  // si, sd, sr and su take the interest, dividend, realised-gains and deferred-gains shares, in
  // the order they were stored.
  double spread = 0.0, balance = 0.0, growth = 0.0, finalTax = 0.0, si = 0.0, sd = 0.0, sr = 0.0, su = 0.0;
  BYTE funded = 0, insured = 0;
  ar >> spread >> balance >> growth >> funded >> insured >> finalTax >> si >> sd >> sr >> su;
  // Only the two flags are checked here; rates, shares and the balance are taken as read.
  RequireFlag(funded, "the premium-funded balance choice");
  RequireFlag(insured, "the insured choice");
  m_dSpread = spread;
  m_mRrifBalance.SetValue(balance);
  m_dGrowthRate = growth;
  m_bPremiumFunded = funded;
  m_nInsured = insured;
  m_dFinalTaxRate = finalTax;
  m_dInterestShare = si;
  m_dDividendShare = sd;
  m_dRealisedGainsShare = sr;
  m_dDeferredGainsShare = su;
}

void PM_RM_Record::DescribeFields(RecordFieldList& fields) {
  CConceptRecord::DescribeFields(fields);
  fields.push_back(RecordField::Of("spread", &m_dSpread));
  fields.push_back(RecordField::Of("RRIF balance", &m_mRrifBalance));
  fields.push_back(RecordField::Of("growth rate", &m_dGrowthRate));
  fields.push_back(RecordField::Of("premium-funded balance", &m_bPremiumFunded));
  fields.push_back(RecordField::Of("insured", &m_nInsured));
  fields.push_back(RecordField::Of("final tax rate", &m_dFinalTaxRate));
  fields.push_back(RecordField::Of("interest share", &m_dInterestShare));
  fields.push_back(RecordField::Of("dividend share", &m_dDividendShare));
  fields.push_back(RecordField::Of("realised-gains share", &m_dRealisedGainsShare));
  fields.push_back(RecordField::Of("deferred-gains share", &m_dDeferredGainsShare));
}
