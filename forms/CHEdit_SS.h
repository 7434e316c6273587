// Wrapper of the outside library's edit ("HEdit_SS"): each operation is one message.
#pragma once
#include "platform/CBitmap.h"
#include "platform/CBrush.h"
#include "platform/CWnd.h"
#include "platform/widge32/Widge32.h"

class CHEdit_SS : public CWnd {
  DECLARE_DYNAMIC(CHEdit_SS)

 public:
  CHEdit_SS();
  ~CHEdit_SS() override;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // Subclasses the dialog item, so its notifications reach this object.
  BOOL SubclassDlgItem(CWnd* parent, UINT id);
  // Takes the dialog item's handle without subclassing.
  BOOL BorrowDlgItem(CWnd* parent, UINT id);
  HWND Detach();
  HWND GetSafeHwnd() const;
  void BindValue(void* value, int flag = 1);
  void SetMask(const char* mask, int flag = 1);
  void SetTextColor(COLORREF colour, int index);
  CBrush* SetBkBrush(CBrush* brush);
  void Refresh(int a, int b);
  void SetValidation(HVALIDATEPROC callback);
  void CommitValue();
  void* GetValuePtr();

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  BOOL m_bBorrowed = FALSE;  // the handle was taken without subclassing
};
