/*
 * Masks the edit for a number with the field's decimals and flags, and resets the bound double.
 */
#include "forms/binders/UI_DOUBLE.h"

#include "forms/stores/CLayoutNumberField.h"
#include "forms/binders/FieldMasks.h"

UI_DOUBLE::UI_DOUBLE(UI_FORMSET* owner, int index, const CLayoutField* field) : UI_VALUECONTROL(owner, index, field, kHEditClass) {
  // A field of another class yields null here and gets a mask without decimals.
  const auto* number = dynamic_cast<const CLayoutNumberField*>(field);
  m_control.SetMask(MakeNumberMask(number != nullptr ? number->GetDecimals() : 0, field->GetFlags()).c_str(), 1);
  DisableWhenInactive();
}

void UI_DOUBLE::Reset(BOOL useDefault) { WriteBoundValue(DefaultOr0<CLayoutNumberField, double>(useDefault)); }
