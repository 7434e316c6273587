/*
 * Turns a spin into a two-state switch by catching both arrow codes and flipping the bound byte
 * itself.
 */
#include "forms/binders/CToggleSpin.h"

LRESULT CToggleSpin::PassMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessage(message, wParam, lParam);
}

void CToggleSpin::Enable() {
  EnableWindow(TRUE);
  SetTextColor(RGB(255, 255, 255), 0);
  SetTextColor(RGB(255, 255, 0), 1);
}

void CToggleSpin::Disable() {
  EnableWindow(FALSE);
  SetTextColor(RGB(128, 128, 128), 0);
  SetTextColor(RGB(128, 128, 128), 1);
}

void CToggleSpin::Bind(void* value) { BindValue(value, 1); }

BOOL CToggleSpin::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const UINT code = HIWORD(wParam);
  // Anything but an arrow click goes to the base class, which answers FALSE.
  if (message != WM_COMMAND || (code != HN_SPINUP && code != HN_SPINDOWN))
    return CHSpin::OnChildNotify(message, wParam, lParam, result);
  // The byte changes before the redraw and the commit, so both follow the new value; with no bound
  // address only the flip is skipped.
  if (auto* value = static_cast<BYTE*>(GetValuePtr())) *value = Toggled(*value);
  Refresh(0, 1);
  CommitValue();
  return TRUE;
}
