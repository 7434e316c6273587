#include "forms/CHSpin.h"

#include "forms/ControlWrapper.h"
#include "forms/WidgeLibrary.h"

IMPLEMENT_DYNAMIC(CHSpin, CHEdit_SS)

CHSpin::CHSpin() = default;
CHSpin::~CHSpin() { wrapper::Destroy(*this); }
BOOL CHSpin::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return wrapper::Create(*this, kHSpinClass, style, rect, parent, id);
}
BOOL CHSpin::SubclassDlgItem(CWnd* parent, UINT id) { return wrapper::Subclass(*this, parent, id); }
BOOL CHSpin::BorrowDlgItem(CWnd* parent, UINT id) { return wrapper::Borrow(*this, parent, id, m_bBorrowed); }
HWND CHSpin::Detach() { return wrapper::Detach(*this, m_bBorrowed); }
HWND CHSpin::GetSafeHwnd() const { return CWnd::GetSafeHwnd(); }
BOOL CHSpin::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }
