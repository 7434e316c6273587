/*
 * Operates the library's edit through messages; CHSpin inherits these operations for its own
 * window class. A caller gives the control a mask and an address to bind, and later refreshes the
 * display or commits the value.
 */
#include "forms/binders/CHEdit_SS.h"

#include "forms/binders/ControlWrapper.h"
#include "forms/binders/WidgeLibrary.h"

IMPLEMENT_DYNAMIC(CHEdit_SS, CWnd)

FINOVAR_CONTROL_WRAPPER_IMPLEMENTATION(CHEdit_SS, kHEditClass)

BOOL CHEdit_SS::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }
void CHEdit_SS::BindValue(void* value, int flag) {
  SendMessage(HM_BINDVALUE, static_cast<WPARAM>(flag), reinterpret_cast<LPARAM>(value));
}
// Sends the same message as the list's SetFormat, so to the library a mask is a format text.
void CHEdit_SS::SetMask(const char* mask, int flag) {
  SendMessage(HM_SETFORMAT, static_cast<WPARAM>(flag), reinterpret_cast<LPARAM>(mask));
}
void CHEdit_SS::SetTextColor(COLORREF colour, int index) {
  SendMessage(HM_SETTEXTCOLOR, static_cast<WPARAM>(index), static_cast<LPARAM>(colour));
}
// A null brush sends a null handle; the reply is read as the previous brush's handle.
CBrush* CHEdit_SS::SetBkBrush(CBrush* brush) {
  LRESULT previous = SendMessage(HM_SETBKBRUSH, reinterpret_cast<WPARAM>(brush ? brush->GetSafeHandle() : nullptr), 0);
  return CBrush::FromHandle(reinterpret_cast<HBRUSH>(previous));
}
void CHEdit_SS::Refresh(int a, int b) { SendMessage(HM_REFRESH, static_cast<WPARAM>(a), static_cast<LPARAM>(b)); }
void CHEdit_SS::SetValidation(HVALIDATEPROC callback) {
  SendMessage(HM_SETVALIDATION, 0, reinterpret_cast<LPARAM>(callback));
}
void CHEdit_SS::CommitValue() { SendMessage(HM_COMMITVALUE, 0, 0); }
// Gives an address to write through: CToggleSpin changes the byte there, then calls Refresh and
// CommitValue.
void* CHEdit_SS::GetValuePtr() { return reinterpret_cast<void*>(SendMessage(HM_GETVALUEPTR, 0, 0)); }
int CHEdit_SS::GetValueWidth() { return static_cast<int>(SendMessage(HM_GETVALUEWIDTH, 0, 0)); }
