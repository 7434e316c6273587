// The binder of a currency field (kind 4): a CMoney in an outside edit.
#pragma once
#include "forms/binders/CHEdit_SS.h"
#include "forms/binders/UI_VALUECONTROL.h"

class UI_CURRENCY : public UI_VALUECONTROL<CHEdit_SS> {
 public:
  UI_CURRENCY(UI_FORMSET* owner, int index, const CLayoutField* field);
  void Reset(BOOL useDefault) override;
  int ValueSize() override { return 8; }
};
