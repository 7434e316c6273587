/*
 * Stores and loads a capital concept's record and lists its fields by name. The common part goes
 * through the base class first in each method, and the own fields follow in one fixed order that
 * storing and loading must share. Loading checks the two choice fields before it changes an own
 * member.
 */
#include "concepts/capital/CapitalRecords.h"

#include <string>

#include "forms/records/CRecordFormatException.h"
#include "platform/CArchive.h"

// The 4 is the schema number of the stored layout, so it matters whenever the fields written or
// their order change.
IMPLEMENT_SERIAL(CI_CAB_Record, CConceptRecord, 4)
IMPLEMENT_SERIAL(CI_CD_Record, CConceptRecord, 4)
IMPLEMENT_SERIAL(CI_NC_Record, CConceptRecord, 4)

void CI_CAB_Record::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CConceptRecord::Serialize(ar);
    // The archive holds bare values without names; a field added or moved here needs the same
    // change in the read below. The lump sum travels as a plain double.
    ar << m_dRateAdjustment << m_dCorporateTaxRate << m_bSpdaFunding << m_nLumpSumMode << m_dSpdaRate
       << m_mLumpSum.GetValue() << m_dInterestWeight << m_dDividendWeight << m_dCapitalGainsWeight
       << m_dDeferredGainsWeight;
    return;
  }
  // The common part is checked and taken first; a refusal of the own part below still
  // throws before any own field changes.
  CConceptRecord::Serialize(ar);
  // Reading into locals is what keeps the own fields whole if the archive ends early or a check
  // throws.
  double adjustment = 0.0, corporate = 0.0, spdaRate = 0.0, lumpSum = 0.0, wi = 0.0, wd = 0.0, wc = 0.0, wu = 0.0;
  BYTE spda = 0, mode = 0;
  ar >> adjustment >> corporate >> spda >> mode >> spdaRate >> lumpSum >> wi >> wd >> wc >> wu;
  // The value is an unsigned byte, so testing the upper limit is enough; 2 is already refused.
  if (spda > 1)
    throw CRecordFormatException("The concept file holds " + std::to_string(spda) +
                                 " for the SPDA funding choice; only 0 or 1 is allowed.");
  // Mode 2 has no control of its own but is a value the program has always printed.
  if (mode > kPremiumCalculated)
    throw CRecordFormatException("The concept file holds " + std::to_string(mode) +
                                 " for the lump-sum mode; only 0, 1 or 2 is allowed.");
  // Reached only once both choices have passed.
  m_dRateAdjustment = adjustment;
  m_dCorporateTaxRate = corporate;
  m_bSpdaFunding = spda;
  m_nLumpSumMode = mode;
  m_dSpdaRate = spdaRate;
  m_mLumpSum.SetValue(lumpSum);
  m_dInterestWeight = wi;
  m_dDividendWeight = wd;
  m_dCapitalGainsWeight = wc;
  m_dDeferredGainsWeight = wu;
}

void CI_CAB_Record::DescribeFields(RecordFieldList& fields) {
  // The base adds its fields first; the own ones follow in the order Serialize stores them.
  CConceptRecord::DescribeFields(fields);
  fields.push_back(RecordField::Of("rate adjustment", &m_dRateAdjustment));
  fields.push_back(RecordField::Of("corporate tax rate", &m_dCorporateTaxRate));
  fields.push_back(RecordField::Of("SPDA funding", &m_bSpdaFunding));
  fields.push_back(RecordField::Of("lump-sum mode", &m_nLumpSumMode));
  fields.push_back(RecordField::Of("SPDA rate", &m_dSpdaRate));
  fields.push_back(RecordField::Of("lump sum", &m_mLumpSum));
  fields.push_back(RecordField::Of("interest weight", &m_dInterestWeight));
  fields.push_back(RecordField::Of("dividend weight", &m_dDividendWeight));
  fields.push_back(RecordField::Of("capital-gains weight", &m_dCapitalGainsWeight));
  fields.push_back(RecordField::Of("deferred-gains weight", &m_dDeferredGainsWeight));
}
