// A form field of kind long (32-bit integer).
#pragma once
#include "forms/stores/CLayoutField.h"

class CLayoutLongField : public CLayoutField {
 public:
  CLayoutLongField() : CLayoutField(kLong) {}
  void Read(std::FILE* file) override;
  // PictureFrom uses the text only with flag 4 and within its length; otherwise, as at position 3
  // of "999", the answer is '9'.
  char GetPictureChar(int position) const override { return PictureFrom(m_strPicture, position); }
  const CString& GetPicture() const { return m_strPicture; }
  LONG GetDefault() const { return m_nDefault; }

 private:
  LONG m_nDefault = 0;
  CString m_strPicture;
};
