/*
 * Stores one choice byte after the base record's data and checks it on loading before it reaches
 * the member.
 */
#include "concepts/planning/MI_IR_Record.h"

#include <string>

#include "forms/records/CRecordFormatException.h"
#include "platform/CArchive.h"

IMPLEMENT_SERIAL(MI_IR_Record, CConceptRecord, 4)

void MI_IR_Record::Serialize(CArchive& ar) {
  CConceptRecord::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_bSolvedRate;
    return;
  }
  BYTE solved = 0;
  ar >> solved;
  // A refused byte such as 2 never reaches m_bSolvedRate, and std::to_string prints it as a
  // number, not a character.
  if (solved > 1)
    throw CRecordFormatException("The concept file holds " + std::to_string(solved) +
                                 " for the solved-rate choice; only 0 or 1 is allowed.");
  m_bSolvedRate = solved;
}

void MI_IR_Record::DescribeFields(RecordFieldList& fields) {
  CConceptRecord::DescribeFields(fields);
  fields.push_back(RecordField::Of("m_bSolvedRate", &m_bSolvedRate));
}
