/*
 * Operates the library's list through messages, apart from adding items, which calls a function
 * the library supplies. UI_COMBOBOX fills the list through it and then works on the bound value.
 */
#include "forms/binders/CHComb.h"

#include "forms/binders/ControlWrapper.h"
#include "forms/binders/WidgeLibrary.h"

IMPLEMENT_DYNAMIC(CHComb, CWnd)

FINOVAR_CONTROL_WRAPPER_IMPLEMENTATION(CHComb, kHCombClass)

BOOL CHComb::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }
// Nothing is added when the function cannot be obtained. itemData is passed on as a bare pointer;
// UI_COMBOBOX hands over the address of a byte it owns.
void CHComb::AddItem(const char* text, void* itemData) {
  if (HAddItemProc add = GetWidgeAddItem()) add(GetSafeHwnd(), text, itemData);
}
void CHComb::SetFormat(const char* format, int flag) {
  SendMessage(HM_SETFORMAT, static_cast<WPARAM>(flag), reinterpret_cast<LPARAM>(format));
}
void CHComb::SetTextColor(COLORREF colour, int index) {
  SendMessage(HM_SETTEXTCOLOR, static_cast<WPARAM>(index), static_cast<LPARAM>(colour));
}
CBrush* CHComb::SetBkBrush(CBrush* brush, int flag) {
  LRESULT previous = SendMessage(HM_SETBKBRUSH, reinterpret_cast<WPARAM>(brush ? brush->GetSafeHandle() : nullptr),
                                 static_cast<LPARAM>(flag));
  return CBrush::FromHandle(reinterpret_cast<HBRUSH>(previous));
}
void CHComb::BindValue(void* value, int flag) {
  SendMessage(HM_LIST_BINDVALUE, static_cast<WPARAM>(flag), reinterpret_cast<LPARAM>(value));
}
// Callers test the answer for null before writing through it.
void* CHComb::GetValuePtr() { return reinterpret_cast<void*>(SendMessage(HM_LIST_GETVALUEPTR, 0, 0)); }
// Takes an address, not a value; UI_COMBOBOX::Reset passes the bound address itself after storing
// the new byte there.
void CHComb::SetValueFrom(void* value) { SendMessage(HM_LIST_SETVALUEFROM, 1, reinterpret_cast<LPARAM>(value)); }
void CHComb::SetCurSel(int index) { SendMessage(HM_LIST_SETCURSEL, static_cast<WPARAM>(index), 0); }
void CHComb::Refresh(int a) { SendMessage(HM_REFRESH, static_cast<WPARAM>(a), 0); }
