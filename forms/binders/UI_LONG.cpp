/*
 * Masks the spin for whole numbers; the LONG in Reset makes the write four bytes, the width
 * ValueSize reports.
 */
#include "forms/binders/UI_LONG.h"

#include "forms/stores/CLayoutLongField.h"
#include "forms/binders/FieldMasks.h"

UI_LONG::UI_LONG(UI_FORMSET* owner, int index, const CLayoutField* field) : UI_VALUECONTROL(owner, index, field, kHSpinClass) {
  m_control.SetMask(MakeIntegerMask().c_str(), 1);
  DisableWhenInactive();
}

void UI_LONG::Reset(BOOL useDefault) { WriteBoundValue(DefaultOr0<CLayoutLongField, LONG>(useDefault)); }
