// A two-state spin over a byte: each arrow click flips the value between 0 and 1 whatever
// the direction, and the control redisplays the text of the new value from its mask.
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

  // The value after a click: 1 from 0, and 0 from anything else, so a byte that arrived as
  // neither 0 nor 1 still ends as one of the two.
  static BYTE Toggled(BYTE value) { return value == 0 ? 1 : 0; }

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
