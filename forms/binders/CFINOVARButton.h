// The program's own button on the outside library's: a click becomes the button's command,
// posted to the main window so it runs after the button has finished its own handling;
// the pointer resting on it puts the command's prompt into the status bar.
#pragma once
#include "forms/binders/CHButt.h"

class CFINOVARButton : public CHButt {
  DECLARE_DYNAMIC(CFINOVARButton)

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
