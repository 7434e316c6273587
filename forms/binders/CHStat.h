// Wrapper of the outside library's static ("HStat"): a text or a picture.
#pragma once
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CBrush.h"
#include "forms/binders/ControlWrapper.h"
#include "platform/widge32/Widge32.h"

class CHStat : public CWnd {
  DECLARE_DYNAMIC(CHStat)

 public:
  FINOVAR_CONTROL_WRAPPER(CHStat)
  CBitmap* SetPicture(CBitmap* bitmap, WORD hi, WORD lo);
  void SetWindowText(const char* text);

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  BOOL m_bBorrowed = FALSE;  // the handle was taken without subclassing
};
