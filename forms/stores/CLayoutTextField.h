// A form field of kind text (a string value).
#pragma once
#include "forms/stores/CLayoutField.h"

class CLayoutTextField : public CLayoutField {
 public:
  CLayoutTextField() : CLayoutField(kText) {}
  void Read(std::FILE* file) override;
  char GetPictureChar(int position) const override { return PictureFrom(m_strPicture, position); }
  const CString& GetPicture() const { return m_strPicture; }
  BYTE GetSpareByte() const { return m_nSpare; }

 private:
  BYTE m_nSpare = 0;
  CString m_strPicture;
};
