// Wrapper of the outside library's list ("HComb"): each operation is one message, AddItem
// one call of the library's function 19.
#pragma once
#include "platform/CBitmap.h"
#include "platform/CBrush.h"
#include "platform/CWnd.h"
#include "platform/widge32/Widge32.h"

class CHComb : public CWnd {
  DECLARE_DYNAMIC(CHComb)

 public:
  CHComb();
  ~CHComb() override;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // Subclasses the dialog item, so its notifications reach this object.
  BOOL SubclassDlgItem(CWnd* parent, UINT id);
  // Takes the dialog item's handle without subclassing.
  BOOL BorrowDlgItem(CWnd* parent, UINT id);
  HWND Detach();
  HWND GetSafeHwnd() const;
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
