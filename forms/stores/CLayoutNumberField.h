// A form field of kind number (a double, or a percent value with flag 256).
#pragma once
#include "forms/stores/CLayoutField.h"

class CLayoutNumberField : public CLayoutField {
 public:
  CLayoutNumberField() : CLayoutField(kNumber) {}
  void Read(std::FILE* file) override;
  BYTE GetDecimals() const { return m_nDecimals; }
  double GetDefault() const { return m_dDefault; }

 private:
  BYTE m_nDecimals = 0;
  double m_dDefault = 0.0;
};
