// Wrapper of the outside library's spin ("HSpin"); its operations are the edit's.
#pragma once
#include "platform/CBitmap.h"
#include "platform/CBrush.h"
#include "forms/CHEdit_SS.h"
#include "platform/widge32/Widge32.h"

class CHSpin : public CHEdit_SS {
  DECLARE_DYNAMIC(CHSpin)

 public:
  CHSpin();
  ~CHSpin() override;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // Subclasses the dialog item, so its notifications reach this object.
  BOOL SubclassDlgItem(CWnd* parent, UINT id);
  // Takes the dialog item's handle without subclassing.
  BOOL BorrowDlgItem(CWnd* parent, UINT id);
  HWND Detach();
  HWND GetSafeHwnd() const;

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
