// The binder of a long field (kind 3): a 32-bit integer in an outside spin.
#pragma once
#include "forms/binders/CHSpin.h"
#include "forms/binders/UI_VALUECONTROL.h"

class UI_LONG : public UI_VALUECONTROL<CHSpin> {
 public:
  UI_LONG(UI_FORMSET* owner, int index, const CLayoutField* field);
  void Reset(BOOL useDefault) override;
  int ValueSize() override { return 4; }
};
