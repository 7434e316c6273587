// A form field of kind kind 12 (no binder): a 16-bit value.
#pragma once
#include "forms/stores/CLayoutField.h"

class CLayoutKind12Field : public CLayoutField {
 public:
  CLayoutKind12Field() : CLayoutField(kKind12) {}
  void Read(std::FILE* file) override;
  WORD GetValue() const { return m_wValue; }

 private:
  WORD m_wValue = 0;
};
