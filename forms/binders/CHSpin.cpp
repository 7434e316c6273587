/*
 * Gives the inherited edit operations a spin window; this destructor clears the handle, so the
 * base destructor finds nothing to destroy.
 */
#include "forms/binders/CHSpin.h"

#include "forms/binders/ControlWrapper.h"
#include "forms/binders/WidgeLibrary.h"

IMPLEMENT_DYNAMIC(CHSpin, CHEdit_SS)

FINOVAR_CONTROL_WRAPPER_IMPLEMENTATION(CHSpin, kHSpinClass)

BOOL CHSpin::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }
