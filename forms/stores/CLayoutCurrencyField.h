// A form field of kind currency (a money amount).
#pragma once
#include "forms/stores/CLayoutField.h"

class CLayoutCurrencyField : public CLayoutField {
 public:
  CLayoutCurrencyField() : CLayoutField(kCurrency) {}
  void Read(std::FILE* file) override;
  double GetDefault() const { return m_dDefault; }

 private:
  double m_dDefault = 0.0;
};
