// A form field of kind kind 7 (no binder): a text when flag 1.
#pragma once
#include "forms/stores/CLayoutField.h"

class CLayoutStaticField : public CLayoutField {
 public:
  CLayoutStaticField() : CLayoutField(kStatic) {}
  void Read(std::FILE* file) override;
  const CString& GetText() const { return m_strText; }

 private:
  CString m_strText;
};
