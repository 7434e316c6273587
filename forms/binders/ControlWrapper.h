// What every control wrapper does the same way: create by class name, subclass or borrow
// a dialog item, detach, and destroy a window it still holds.
#pragma once
#include "platform/win/CWnd.h"

namespace wrapper {
BOOL Create(CWnd& w, const char* className, DWORD style, const RECT& rect, CWnd* parent, UINT id);
BOOL Subclass(CWnd& w, CWnd* parent, UINT id);
// Takes the item's handle without subclassing; sets borrowed.
BOOL Borrow(CWnd& w, CWnd* parent, UINT id, BOOL& borrowed);
HWND Detach(CWnd& w, BOOL& borrowed);
void Destroy(CWnd& w);
}  // namespace wrapper

// The operations every wrapper class has as its own (each on its own window class):
// construction without a window, a destructor that destroys a window still held, Create,
// SubclassDlgItem, BorrowDlgItem, Detach and GetSafeHwnd. The class has m_bBorrowed.
#define FINOVAR_CONTROL_WRAPPER(Class)                            \
  Class();                                                         \
  ~Class() override;                                               \
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id); \
  /* Subclasses the dialog item, so its notifications reach this object. */ \
  BOOL SubclassDlgItem(CWnd* parent, UINT id);                     \
  /* Takes the dialog item's handle without subclassing. */        \
  BOOL BorrowDlgItem(CWnd* parent, UINT id);                       \
  HWND Detach();                                                   \
  HWND GetSafeHwnd() const;

#define FINOVAR_CONTROL_WRAPPER_IMPLEMENTATION(Class, windowClass)                          \
  Class::Class() = default;                                                                 \
  Class::~Class() { wrapper::Destroy(*this); }                                              \
  BOOL Class::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {                \
    return wrapper::Create(*this, windowClass, style, rect, parent, id);                    \
  }                                                                                         \
  BOOL Class::SubclassDlgItem(CWnd* parent, UINT id) { return wrapper::Subclass(*this, parent, id); } \
  BOOL Class::BorrowDlgItem(CWnd* parent, UINT id) { return wrapper::Borrow(*this, parent, id, m_bBorrowed); } \
  HWND Class::Detach() { return wrapper::Detach(*this, m_bBorrowed); }                      \
  HWND Class::GetSafeHwnd() const { return CWnd::GetSafeHwnd(); }
