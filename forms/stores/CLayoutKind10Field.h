// A form field of kind kind 10 (no binder): one byte; its picture is always "[A]".
#pragma once
#include "forms/stores/CLayoutField.h"

class CLayoutKind10Field : public CLayoutField {
 public:
  CLayoutKind10Field() : CLayoutField(kKind10) {}
  void Read(std::FILE* file) override;
  BYTE GetValue() const { return m_nValue; }

 private:
  BYTE m_nValue = 0;
};
