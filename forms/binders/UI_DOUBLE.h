// The binder of a number field (kind 5): a double, a fraction when the field is a percent.
#pragma once
#include "forms/binders/CHEdit_SS.h"
#include "forms/binders/UI_VALUECONTROL.h"

class UI_DOUBLE : public UI_VALUECONTROL<CHEdit_SS> {
 public:
  UI_DOUBLE(UI_FORMSET* owner, int index, const CLayoutField* field);
  void Reset(BOOL useDefault) override;
  int ValueSize() override { return 8; }
};
