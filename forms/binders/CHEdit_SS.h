// Wrapper of the outside library's edit ("HEdit_SS"): each operation is one message.
#pragma once
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CBrush.h"
#include "forms/binders/ControlWrapper.h"
#include "platform/widge32/Widge32.h"

class CHEdit_SS : public CWnd {
  DECLARE_DYNAMIC(CHEdit_SS)

 public:
  FINOVAR_CONTROL_WRAPPER(CHEdit_SS)
  void BindValue(void* value, int flag = 1);
  void SetMask(const char* mask, int flag = 1);
  void SetTextColor(COLORREF colour, int index);
  CBrush* SetBkBrush(CBrush* brush);
  void Refresh(int a, int b);
  void SetValidation(HVALIDATEPROC callback);
  void CommitValue();
  void* GetValuePtr();
  // How many bytes the control writes at its bound address (its control text decides).
  int GetValueWidth();

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  BOOL m_bBorrowed = FALSE;  // the handle was taken without subclassing
};
