// A form layout (entry type 1): six header bytes (the fifth is the field count) and the
// fields in order; field i is control 1200 + i of the concept form.
#pragma once
#include <cstdio>
#include <memory>
#include <vector>

#include "forms/stores/CLayoutField.h"
#include "forms/stores/CStoreEntry.h"

class CFormLayout : public CStoreEntry {
 public:
  static constexpr int kHeaderSize = 6;
  CFormLayout() = default;
  // The common header (flags, name) and the rest of the entry. Throws CStoreDamage.
  void Read(std::FILE* file);

  BYTE GetHeaderByte(int i) const { return i >= 0 && i < kHeaderSize ? m_header[i] : 0; }
  int GetFieldCount() const { return static_cast<int>(m_fields.size()); }
  const CLayoutField* GetField(int i) const {
    return i >= 0 && i < GetFieldCount() ? m_fields[static_cast<std::size_t>(i)].get() : nullptr;
  }

 private:
  BYTE m_header[kHeaderSize] = {};
  std::vector<std::unique_ptr<CLayoutField>> m_fields;
};
