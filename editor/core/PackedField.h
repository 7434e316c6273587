// A member of the packed case data, reached by value: the members are not aligned, so a
// control keeps the member's address as bytes and copies in and out (never a T*).
#pragma once
#include <cstddef>
#include <cstring>

#include "app/casedata/CBridgeCaseData.h"

template <typename T>
class PackedField {
 public:
  PackedField() = default;
  explicit PackedField(void* address) : m_address(static_cast<unsigned char*>(address)) {}
  bool IsBound() const { return m_address != nullptr; }
  T Get() const {
    T value{};
    if (m_address != nullptr) std::memcpy(&value, m_address, sizeof value);
    return value;
  }
  void Set(T value) const {
    if (m_address != nullptr) std::memcpy(m_address, &value, sizeof value);
  }

 private:
  unsigned char* m_address = nullptr;
};

// The field of a member of the case data: CASE_FIELD(data, m_dTaxRate).
#define CASE_FIELD(data, member)                                                    \
  PackedField<decltype(CBridgeCaseData::member)>(reinterpret_cast<unsigned char*>( \
      static_cast<CBridgeCaseData*>(&(data))) + offsetof(CBridgeCaseData, member))
