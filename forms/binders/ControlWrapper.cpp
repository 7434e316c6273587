/*
 * Holds the window handling shared by the control wrappers; a borrowed flag records how a handle
 * was taken, so Detach can give it back the matching way.
 */
#include "forms/binders/ControlWrapper.h"

namespace wrapper {

BOOL Create(CWnd& w, const char* className, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return w.Create(className, "", style, rect, parent, id);
}

BOOL Subclass(CWnd& w, CWnd* parent, UINT id) { return w.SubclassDlgItem(id, parent); }

BOOL Borrow(CWnd& w, CWnd* parent, UINT id, BOOL& borrowed) {
  HWND item = parent ? ::GetDlgItem(parent->GetSafeHwnd(), static_cast<int>(id)) : nullptr;
  // Refuses when a window is already held, since its handle would otherwise be overwritten.
  if (!item || w.m_hWnd) return FALSE;
  w.m_hWnd = item;
  borrowed = TRUE;
  return TRUE;
}

HWND Detach(CWnd& w, BOOL& borrowed) {
  if (borrowed) {
    HWND h = w.m_hWnd;
    w.m_hWnd = nullptr;
    borrowed = FALSE;
    return h;
  }
  return w.UnsubclassWindow();
}

// Takes no borrowed flag, so a borrowed window still held is destroyed too. Clearing the handle
// makes a second call do nothing.
void Destroy(CWnd& w) {
  if (w.m_hWnd && ::IsWindow(w.m_hWnd)) w.DestroyWindow();
  w.m_hWnd = nullptr;
}

}  // namespace wrapper
