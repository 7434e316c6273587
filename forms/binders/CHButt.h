// Wrapper of the outside library's button ("HButt"): a caption and state pictures.
#pragma once
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CBrush.h"
#include "forms/binders/ControlWrapper.h"
#include "platform/widge32/Widge32.h"

class CHButt : public CWnd {
  DECLARE_DYNAMIC(CHButt)

 public:
  FINOVAR_CONTROL_WRAPPER(CHButt)
  CBitmap* SetStateBitmap(CBitmap* bitmap, WORD hi, WORD lo);
  void SetWindowText(const char* text);

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  BOOL m_bBorrowed = FALSE;  // the handle was taken without subclassing
};
