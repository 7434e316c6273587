// A form field of kind short (16-bit integer).
#pragma once
#include "forms/stores/CLayoutField.h"

class CLayoutShortField : public CLayoutField {
 public:
  CLayoutShortField() : CLayoutField(kShort) {}
  void Read(std::FILE* file) override;
  // Without flag 4, or outside the picture text, the answer is '9', since short is among the digit
  // kinds of CLayoutField::GetPictureChar.
  char GetPictureChar(int position) const override { return PictureFrom(m_strPicture, position); }
  const CString& GetPicture() const { return m_strPicture; }
  short GetDefault() const { return m_nDefault; }

 private:
  short m_nDefault = 0;
  CString m_strPicture;
};
