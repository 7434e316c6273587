/*
 * Wraps the library's button: its window handling comes from the shared macro, and its pictures
 * and caption are set by messages.
 */
#include "forms/binders/CHButt.h"

#include "forms/binders/ControlWrapper.h"
#include "forms/binders/WidgeLibrary.h"

IMPLEMENT_DYNAMIC(CHButt, CWnd)

FINOVAR_CONTROL_WRAPPER_IMPLEMENTATION(CHButt, kHButtClass)

BOOL CHButt::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }
// Here the packed words travel in wParam and the bitmap in lParam, the reverse of
// CHStat::SetPicture.
CBitmap* CHButt::SetStateBitmap(CBitmap* bitmap, WORD hi, WORD lo) {
  LRESULT previous = SendMessage(HM_SETSTATEBITMAP, static_cast<WPARAM>(MAKELONG(lo, hi)),
                                 reinterpret_cast<LPARAM>(bitmap ? bitmap->GetSafeHandle() : nullptr));
  return CBitmap::FromHandle(reinterpret_cast<HBITMAP>(previous));
}
void CHButt::SetWindowText(const char* text) { SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }
