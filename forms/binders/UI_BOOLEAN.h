// The binder of a yes/no field (kind 13): a byte 0 or 1 in a two-state spin whose mask
// shows the two texts of the field's section.
#pragma once
#include "forms/binders/CToggleSpin.h"
#include "forms/binders/UI_VALUECONTROL.h"

class UI_BOOLEAN : public UI_VALUECONTROL<CToggleSpin> {
 public:
  UI_BOOLEAN(UI_FORMSET* owner, int index, const CLayoutField* field);
  void Reset(BOOL useDefault) override;
  BOOL OnNotify(UINT code) override;

 protected:
  void SetEnabledColours() override;
};
