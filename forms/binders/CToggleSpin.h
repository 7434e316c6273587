// A two-state spin over a byte: each arrow click flips bit 0 of the value whatever the
// direction, and the control redisplays the text of the new value from its mask.
#pragma once
#include "forms/binders/CHSpin.h"
#include "platform/gdi/WinGdi.h"

class CToggleSpin : public CHSpin {
 public:
  CToggleSpin() = default;
  ~CToggleSpin() override = default;

  virtual LRESULT PassMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // Enabled: normal text white, negative text yellow. Disabled: both grey.
  virtual void Enable();
  virtual void Disable();
  virtual void Bind(void* value);

  // The value after a click: bit 0 flipped, the other bits kept (0 and 1 swap, 2 gives 3).
  static BYTE Toggled(BYTE value) { return static_cast<BYTE>(value ^ 1); }

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
