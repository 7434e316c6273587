/*
 * Passes clicks and prompt requests to the main window under the button's own control id;
 * everything else goes to the base class.
 */
#include "forms/binders/CFINOVARButton.h"

IMPLEMENT_DYNAMIC(CFINOVARButton, CHButt)

BOOL CFINOVARButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const WPARAM id = static_cast<WPARAM>(GetDlgCtrlID());
  if (message == WM_COMMAND && HIWORD(wParam) == HN_BUTTON_CLICKED) {
    ::PostMessage(GetMainWindow(), WM_COMMAND, id, 0);
    return TRUE;
  }
  // The prompt code may arrive inside WM_COMMAND or as the message itself.
  if ((message == WM_COMMAND && HIWORD(wParam) == HN_BUTTON_PROMPT) || message == HN_BUTTON_PROMPT) {
    ::SendMessage(GetMainWindow(), WM_SETMESSAGESTRING, id, 0);
    return TRUE;
  }
  return CHButt::OnChildNotify(message, wParam, lParam, result);
}
