// Wrapper of the outside library's button ("HButt"): a caption and state pictures.
#pragma once
#include "platform/CBitmap.h"
#include "platform/CBrush.h"
#include "platform/CWnd.h"
#include "platform/widge32/Widge32.h"

class CHButt : public CWnd {
  DECLARE_DYNAMIC(CHButt)

 public:
  CHButt();
  ~CHButt() override;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // Subclasses the dialog item, so its notifications reach this object.
  BOOL SubclassDlgItem(CWnd* parent, UINT id);
  // Takes the dialog item's handle without subclassing.
  BOOL BorrowDlgItem(CWnd* parent, UINT id);
  HWND Detach();
  HWND GetSafeHwnd() const;
  CBitmap* SetStateBitmap(CBitmap* bitmap, WORD hi, WORD lo);
  void SetWindowText(const char* text);

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  BOOL m_bBorrowed = FALSE;  // the handle was taken without subclassing
};
