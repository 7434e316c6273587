/*
 * Saves, loads and lists the choices of a split-dollar arrangement, behind the common fields that
 * CConceptRecord handles first. Serialize stores and reads its values without tags, so the two
 * stream chains must name them in the same order. DescribeFields gives out pointers to the
 * record's own members, so its list may be used only while the record lives.
 */
#include "concepts/planning/WN_SD_Record.h"

#include <string>

#include "forms/records/CRecordFormatException.h"
#include "platform/CArchive.h"

IMPLEMENT_SERIAL(WN_SD_Record, CConceptRecord, 4)

void WN_SD_Record::Serialize(CArchive& ar) {
  CConceptRecord::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_strSplitBasis << m_strSplitBasis2 << m_mSplitAmount.GetValue() << m_nEmployerOwns << m_strEmployerName
       << m_nTransfer << m_nTransferAge << m_nTransferYear << m_nAmountToAge;
    return;
  }
  // Everything is read into locals first, so an exception from a short file or a refused choice
  // leaves this class's own fields untouched.
  CString basis, basis2, employer;
  double amount = 0.0;
  LONG owns = 0, transfer = 0;
  short transferAge = 0, transferYear = 0, amountToAge = 0;
  ar >> basis >> basis2 >> amount >> owns >> employer >> transfer >> transferAge >> transferYear >> amountToAge;
  // The value becomes the index of a radio button, and 2 would match neither of the two ownership
  // buttons.
  if (owns < 0 || owns > 1)
    throw CRecordFormatException("The concept file holds " + std::to_string(owns) +
                                 " for what the employer owns; only 0 or 1 is allowed.");
  if (transfer < 0 || transfer > 2)
    throw CRecordFormatException("The concept file holds " + std::to_string(transfer) +
                                 " for the transfer of the death benefit; only 0, 1 or 2 is allowed.");
  m_strSplitBasis = basis;
  m_strSplitBasis2 = basis2;
  m_mSplitAmount.SetValue(amount);
  m_nEmployerOwns = owns;
  m_strEmployerName = employer;
  m_nTransfer = transfer;
  m_nTransferAge = transferAge;
  m_nTransferYear = transferYear;
  m_nAmountToAge = amountToAge;
}

void WN_SD_Record::DescribeFields(RecordFieldList& fields) {
  CConceptRecord::DescribeFields(fields);
  fields.push_back(RecordField::Of("m_strSplitBasis", &m_strSplitBasis));
  fields.push_back(RecordField::Of("m_strSplitBasis2", &m_strSplitBasis2));
  fields.push_back(RecordField::Of("m_mSplitAmount", &m_mSplitAmount));
  fields.push_back(RecordField::Of("m_strEmployerName", &m_strEmployerName));
  fields.push_back(RecordField::Of("m_nTransferAge", &m_nTransferAge));
  fields.push_back(RecordField::Of("m_nTransferYear", &m_nTransferYear));
  fields.push_back(RecordField::Of("m_nAmountToAge", &m_nAmountToAge));
  // The two choices come last here, unlike in the file, so this list cannot serve as the file's
  // order.
  fields.push_back(RecordField::Of("m_nEmployerOwns", &m_nEmployerOwns));
  fields.push_back(RecordField::Of("m_nTransfer", &m_nTransfer));
}
