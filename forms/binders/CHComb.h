// Wrapper of the outside library's list ("HComb"): each operation is one message, AddItem
// one call of the library's function 19.
#pragma once
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CBrush.h"
#include "forms/binders/ControlWrapper.h"
#include "platform/widge32/Widge32.h"

class CHComb : public CWnd {
  DECLARE_DYNAMIC(CHComb)

 public:
  FINOVAR_CONTROL_WRAPPER(CHComb)
  void AddItem(const char* text, void* itemData);
  void SetFormat(const char* format, int flag = 1);
  void SetTextColor(COLORREF colour, int index);
  CBrush* SetBkBrush(CBrush* brush, int flag = 1);
  void BindValue(void* value, int flag = 1);
  void* GetValuePtr();
  void SetValueFrom(void* value);
  void SetCurSel(int index);
  void Refresh(int a);

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  BOOL m_bBorrowed = FALSE;  // the handle was taken without subclassing
};
