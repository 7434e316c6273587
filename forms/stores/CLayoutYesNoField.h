// A form field of kind yes/no (a byte 0 or 1; texts 0 and 1 of a section are the choices).
#pragma once
#include "forms/stores/CLayoutField.h"

class CLayoutYesNoField : public CLayoutField {
 public:
  CLayoutYesNoField() : CLayoutField(kYesNo) {}
  void Read(std::FILE* file) override;
  BYTE GetDefault() const { return m_nDefault; }
  const CString& GetSectionName() const { return m_strSection; }

 private:
  BYTE m_nDefault = 0;
  CString m_strSection;
};
