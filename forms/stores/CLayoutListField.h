// A form field of kind list (an index byte; the choices are the texts of a section).
#pragma once
#include "forms/stores/CLayoutField.h"

class CLayoutListField : public CLayoutField {
 public:
  CLayoutListField() : CLayoutField(kList) {}
  void Read(std::FILE* file) override;
  WORD GetValue() const { return m_wValue; }
  BYTE GetHeightFactor() const { return m_nHeightFactor; }
  BYTE GetDefault() const { return m_nDefault; }
  const CString& GetSectionName() const { return m_strSection; }

 private:
  WORD m_wValue = 0;
  BYTE m_nHeightFactor = 0;
  BYTE m_nDefault = 0;
  CString m_strSection;
};
