// The record of MI_IR, the yearly yield of a policy's values on its deposits: the common
// fields, then the solved-rate choice.
#pragma once
#include "forms/records/CConceptRecord.h"
#include "platform/WinTypes.h"

class MI_IR_Record : public CConceptRecord {
  DECLARE_SERIAL(MI_IR_Record)

 public:
  MI_IR_Record() = default;
  // A load that finds a choice other than 0 or 1 is refused and leaves the record as it was.
  void Serialize(CArchive& ar) override;
  void DescribeFields(RecordFieldList& fields) override;

  BYTE m_bSolvedRate = 0;  // 1: column 4 is the yield solved on column 3; 0: the band rate
};

