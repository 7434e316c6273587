// A form field of kind 8, a table: five header bytes (the fourth is the column count) and
// that many column fields (kinds 1 to 5 and 13). The table owns its columns.
#pragma once
#include <memory>
#include <vector>

#include "forms/stores/CLayoutField.h"

class CLayoutTableField : public CLayoutField {
 public:
  CLayoutTableField() : CLayoutField(kTable) {}
  void Read(std::FILE* file) override;

  BYTE GetHeaderByte(int i) const { return i >= 0 && i < 5 ? m_header[i] : 0; }
  int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
  const CLayoutField* GetColumn(int i) const {
    return i >= 0 && i < GetColumnCount() ? m_columns[static_cast<std::size_t>(i)].get() : nullptr;
  }

 private:
  BYTE m_header[5] = {};
  std::vector<std::unique_ptr<CLayoutField>> m_columns;
};
