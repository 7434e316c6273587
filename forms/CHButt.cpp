/*
 * Passes window creation, subclassing and release to shared wrapper helpers, and turns the
 * button's own operations into messages to its window.
 */
#include "forms/CHButt.h"

#include "forms/ControlWrapper.h"
#include "forms/WidgeLibrary.h"

IMPLEMENT_DYNAMIC(CHButt, CWnd)

CHButt::CHButt() = default;
CHButt::~CHButt() { wrapper::Destroy(*this); }
BOOL CHButt::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return wrapper::Create(*this, kHButtClass, style, rect, parent, id);
}
BOOL CHButt::SubclassDlgItem(CWnd* parent, UINT id) { return wrapper::Subclass(*this, parent, id); }
// The flag goes to the helper here and again in Detach, so that a borrowed handle can be told from
// a subclassed one.
BOOL CHButt::BorrowDlgItem(CWnd* parent, UINT id) { return wrapper::Borrow(*this, parent, id, m_bBorrowed); }
HWND CHButt::Detach() { return wrapper::Detach(*this, m_bBorrowed); }
HWND CHButt::GetSafeHwnd() const { return CWnd::GetSafeHwnd(); }
BOOL CHButt::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }
CBitmap* CHButt::SetStateBitmap(CBitmap* bitmap, WORD hi, WORD lo) {
  // The two state words travel in one parameter, lo in the low half: hi 1 and lo 2 give
  // 0x00010002. A null bitmap is sent as a null handle.
  LRESULT previous = SendMessage(HM_SETSTATEBITMAP, static_cast<WPARAM>(MAKELONG(lo, hi)),
                                 reinterpret_cast<LPARAM>(bitmap ? bitmap->GetSafeHandle() : nullptr));
  return CBitmap::FromHandle(reinterpret_cast<HBITMAP>(previous));
}
void CHButt::SetWindowText(const char* text) { SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }
