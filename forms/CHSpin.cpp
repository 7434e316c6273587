/*
 * Builds the spin wrapper from a shared macro and leaves child notifications unhandled.
 */
#include "forms/CHSpin.h"

#include "forms/ControlWrapper.h"
#include "forms/WidgeLibrary.h"

IMPLEMENT_DYNAMIC(CHSpin, CHEdit_SS)

FINOVAR_CONTROL_WRAPPER_IMPLEMENTATION(CHSpin, kHSpinClass)

BOOL CHSpin::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }
