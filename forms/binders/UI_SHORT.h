// The binder of a short field (kind 2): a 16-bit integer in an outside spin.
#pragma once
#include "forms/binders/CHSpin.h"
#include "forms/binders/UI_VALUECONTROL.h"

class UI_SHORT : public UI_VALUECONTROL<CHSpin> {
 public:
  UI_SHORT(UI_FORMSET* owner, int index, const CLayoutField* field);
  void Reset(BOOL useDefault) override;
  int ValueSize() override { return 2; }
};
