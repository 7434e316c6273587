/*
 * Attaches a system edit to a text field, empties the bound string on reset and turns edit
 * notifications into help text and modified flags.
 */
#include "forms/binders/UI_TEXT.h"

#include "forms/binders/UI_FORMSET.h"

UI_TEXT::UI_TEXT(UI_FORMSET* owner, int index, const CLayoutField* field)
    : UI_CONTROL(owner, index, field), m_control(this) {
  if (HasControlOfClass("EDIT")) m_control.SubclassDlgItem(kFirstControlId + static_cast<UINT>(index), FormWindow());
  DisableWhenInactive();
}

UI_TEXT::~UI_TEXT() {
  // The edit window belongs to the dialog.
  if (m_control.GetSafeHwnd() != nullptr) m_control.UnsubclassWindow();
}

void UI_TEXT::Refresh() {
  if (m_control.GetSafeHwnd() != nullptr) m_control.UpdateWindow();
}

void UI_TEXT::Reset(BOOL) {
  // The string is null until Layout binds one, so an earlier reset just redraws.
  if (m_pString != nullptr) m_pString->Empty();
  Refresh();
}

BOOL UI_TEXT::OnNotify(UINT code) {
  if (code == EN_SETFOCUS) {
    OnSetFocus();
    // TRUE keeps UI_BOUNDCONTROL from passing the notification on to the wrapper.
    return TRUE;
  }
  if (code == EN_CHANGE) {
    m_pOwner->SetModified();
    return TRUE;
  }
  return FALSE;
}
