// The record of WN_SD, a split-dollar arrangement with an employer: the common fields, then
// its own in the file's order.
#pragma once
#include "forms/records/CConceptRecord.h"
#include "forms/values/CMoney.h"
#include "platform/CString.h"
#include "platform/WinTypes.h"

class WN_SD_Record : public CConceptRecord {
  DECLARE_SERIAL(WN_SD_Record)

 public:
  WN_SD_Record() = default;
  // A load that finds an ownership choice other than 0 or 1, or a transfer choice other than
  // 0, 1 or 2, is refused and leaves the record as it was.
  void Serialize(CArchive& ar) override;
  void DescribeFields(RecordFieldList& fields) override;

  CString m_strSplitBasis;
  CString m_strSplitBasis2;
  CMoney m_mSplitAmount;       // paid each year up to m_nAmountToAge
  CString m_strEmployerName;
  short m_nTransferAge = 0;
  short m_nTransferYear = 0;
  short m_nAmountToAge = 0;
  LONG m_nEmployerOwns = 1;    // 0 the cash value, 1 the death benefit
  LONG m_nTransfer = 0;        // 0 none, 1 at an age, 2 in a policy year
};
