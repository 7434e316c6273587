/*
 * Wraps the library's static control, with the shared macro for the window and one message each
 * for picture and text.
 */
#include "forms/binders/CHStat.h"

#include "forms/binders/ControlWrapper.h"
#include "forms/binders/WidgeLibrary.h"

IMPLEMENT_DYNAMIC(CHStat, CWnd)

FINOVAR_CONTROL_WRAPPER_IMPLEMENTATION(CHStat, kHStatClass)

BOOL CHStat::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }
// The bitmap handle goes in wParam and hi lands in the upper word of lParam; the reply is read as
// the previous bitmap's handle.
CBitmap* CHStat::SetPicture(CBitmap* bitmap, WORD hi, WORD lo) {
  LRESULT previous = SendMessage(HM_SETPICTURE, reinterpret_cast<WPARAM>(bitmap ? bitmap->GetSafeHandle() : nullptr),
                                 static_cast<LPARAM>(MAKELONG(lo, hi)));
  return CBitmap::FromHandle(reinterpret_cast<HBITMAP>(previous));
}
void CHStat::SetWindowText(const char* text) { SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }
