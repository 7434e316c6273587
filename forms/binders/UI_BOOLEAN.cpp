/*
 * Binds a yes/no field to a toggle spin, supplying its mask, colours, reset value and change
 * handling; the flipping itself is left to CToggleSpin.
 */
#include "forms/binders/UI_BOOLEAN.h"

#include "forms/stores/CLayoutYesNoField.h"
#include "forms/binders/MakeChoiceMask.h"

UI_BOOLEAN::UI_BOOLEAN(UI_FORMSET* owner, int index, const CLayoutField* field)
    : UI_VALUECONTROL(owner, index, field, kHSpinClass) {
  const auto* yesNo = dynamic_cast<const CLayoutYesNoField*>(field);
  // The shared mask buffer is passed on at once, before another call can overwrite it.
  m_control.SetMask(MakeChoiceMask(yesNo != nullptr ? yesNo->GetSectionName().GetString() : "", FALSE), 1);
  DisableWhenInactive();
}

void UI_BOOLEAN::SetEnabledColours() {
  // Both colour indexes are white, where CToggleSpin::Enable makes index 1 yellow.
  m_control.SetTextColor(kWhite, 0);
  m_control.SetTextColor(kWhite, 1);
  m_control.SetBkBrush(GetNavyBrush());
}

void UI_BOOLEAN::Reset(BOOL useDefault) {
  WriteBoundValue(DefaultOr0<CLayoutYesNoField, BYTE>(useDefault));
}

BOOL UI_BOOLEAN::OnNotify(UINT code) {
  if (code == HN_CHANGED) {
    m_pOwner->SetModified();
    m_control.CommitValue();
    return TRUE;
  }
  // Focus as every binder; the arrow clicks go on to the toggle.
  return code == HN_SETFOCUS ? UI_VALUECONTROL::OnNotify(code) : FALSE;
}
