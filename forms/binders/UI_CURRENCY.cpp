/*
 * Masks the edit for money according to the field's flags and the interface language, and resets
 * the bound amount as a plain double.
 */
#include "forms/binders/UI_CURRENCY.h"

#include "forms/stores/CLayoutCurrencyField.h"
#include "forms/binders/FieldMasks.h"
#include "platform/LanguageQuestions.h"

UI_CURRENCY::UI_CURRENCY(UI_FORMSET* owner, int index, const CLayoutField* field)
    : UI_VALUECONTROL(owner, index, field, kHEditClass) {
  m_control.SetMask(MakeCurrencyMask(field->GetFlags(), GetLanguageQuestions().IsFrenchUI()).c_str(), 1);
  DisableWhenInactive();
}

void UI_CURRENCY::Reset(BOOL useDefault) { WriteBoundValue(DefaultOr0<CLayoutCurrencyField, double>(useDefault)); }
