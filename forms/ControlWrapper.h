// What every control wrapper does the same way: create by class name, subclass or borrow
// a dialog item, detach, and destroy a window it still holds.
#pragma once
#include "platform/CWnd.h"

namespace wrapper {
BOOL Create(CWnd& w, const char* className, DWORD style, const RECT& rect, CWnd* parent, UINT id);
BOOL Subclass(CWnd& w, CWnd* parent, UINT id);
// Takes the item's handle without subclassing; sets borrowed.
BOOL Borrow(CWnd& w, CWnd* parent, UINT id, BOOL& borrowed);
HWND Detach(CWnd& w, BOOL& borrowed);
void Destroy(CWnd& w);
}  // namespace wrapper
