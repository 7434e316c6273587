// Wrapper of the outside library's spin ("HSpin"); its operations are the edit's.
#pragma once
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CBrush.h"
#include "forms/binders/ControlWrapper.h"
#include "forms/binders/CHEdit_SS.h"
#include "platform/widge32/Widge32.h"

class CHSpin : public CHEdit_SS {
  DECLARE_DYNAMIC(CHSpin)

 public:
  FINOVAR_CONTROL_WRAPPER(CHSpin)

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
