// The binder of a text field (kind 1): a CString shown in a system edit control. The view
// exchanges the text between the edit and the string; the binder keeps the string's address.
#pragma once
#include "forms/binders/UI_CONTROL.h"
#include "platform/CString.h"

class UI_TEXT : public UI_CONTROL {
 public:
  UI_TEXT(UI_FORMSET* owner, int index, const CLayoutField* field);
  ~UI_TEXT() override;

  void Refresh() override;
  void Reset(BOOL useDefault) override;
  int ValueSize() override { return static_cast<int>(sizeof(CString)); }
  CWnd* GetControl() override { return &m_control; }
  BOOL OnNotify(UINT code) override;
  CString* GetString() const { return m_pString; }

 protected:
  void Bind(void* value) override { m_pString = static_cast<CString*>(value); }

 private:
  UI_BOUNDCONTROL<CWnd> m_control;
  CString* m_pString = nullptr;
};
