// The layout store "FINOVAR.WCR". Layout of the file (little-endian, packed):
//   WORD N; N index records of 35 bytes: name (31 bytes, NUL-terminated, compared with
//   case), DWORD offset of the entry. An entry: a type byte (1 form layout, 2 empty entry,
//   4 report layout); types 1 and 4 go on with WORD flags, the name (length byte + bytes)
//   and their own data (CFormLayout, CReportLayout; placements in CLayoutHeading.h and
//   CLayoutCell.h).
#pragma once
#include "forms/stores/CFormLayout.h"
#include "forms/stores/CIndexedFile.h"
#include "forms/stores/CReportLayout.h"

class CLayoutFile : public CIndexedFile {
 public:
  static constexpr int kRecordSize = 35;
  enum : BYTE { kFormLayout = 1, kEmptyEntry = 2, kReportLayout = 4 };

  explicit CLayoutFile(const char* fileName);
  ~CLayoutFile() override = default;

  // The cache index of the entry, read on first use; -1 when the index has no such name
  // or the entry is not a valid layout (that is reported, naming the file and the entry).
  int Find(const char* name);

  // The cached entry of an index as a form or report layout (null when it is not one).
  CFormLayout* GetFormLayout(int index) const { return dynamic_cast<CFormLayout*>(GetEntry(index)); }
  CReportLayout* GetReportLayout(int index) const { return dynamic_cast<CReportLayout*>(GetEntry(index)); }
};
