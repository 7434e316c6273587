/*
 * Masks the spin for whole numbers in white text; the short in Reset keeps the write to two bytes,
 * sparing the next member.
 */
#include "forms/binders/UI_SHORT.h"

#include "forms/stores/CLayoutShortField.h"
#include "forms/binders/FieldMasks.h"

UI_SHORT::UI_SHORT(UI_FORMSET* owner, int index, const CLayoutField* field) : UI_VALUECONTROL(owner, index, field, kHSpinClass) {
  m_control.SetMask(MakeIntegerMask().c_str(), 1);
  m_control.SetTextColor(kWhite, 0);
  DisableWhenInactive();
}

void UI_SHORT::Reset(BOOL useDefault) { WriteBoundValue(DefaultOr0<CLayoutShortField, short>(useDefault)); }
