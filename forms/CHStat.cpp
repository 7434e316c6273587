/*
 * Drives the library's static control through window messages and leaves creating, attaching and
 * destroying the window to the shared wrapper functions.
 */
#include "forms/CHStat.h"

#include "forms/ControlWrapper.h"
#include "forms/WidgeLibrary.h"

IMPLEMENT_DYNAMIC(CHStat, CWnd)

CHStat::CHStat() = default;
// Destroys a window still held, so Detach must come first if the window is to outlive this object.
CHStat::~CHStat() { wrapper::Destroy(*this); }
BOOL CHStat::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return wrapper::Create(*this, kHStatClass, style, rect, parent, id);
}
BOOL CHStat::SubclassDlgItem(CWnd* parent, UINT id) { return wrapper::Subclass(*this, parent, id); }
BOOL CHStat::BorrowDlgItem(CWnd* parent, UINT id) { return wrapper::Borrow(*this, parent, id, m_bBorrowed); }
HWND CHStat::Detach() { return wrapper::Detach(*this, m_bBorrowed); }
HWND CHStat::GetSafeHwnd() const { return CWnd::GetSafeHwnd(); }
BOOL CHStat::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }
// MAKELONG takes the low word first, so hi ends up in the upper half of lParam. The reply is read
// as the previous bitmap's handle.
CBitmap* CHStat::SetPicture(CBitmap* bitmap, WORD hi, WORD lo) {
  LRESULT previous = SendMessage(HM_SETPICTURE, reinterpret_cast<WPARAM>(bitmap ? bitmap->GetSafeHandle() : nullptr),
                                 static_cast<LPARAM>(MAKELONG(lo, hi)));
  return CBitmap::FromHandle(reinterpret_cast<HBITMAP>(previous));
}
void CHStat::SetWindowText(const char* text) { SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }
