// A form field of kind kind 9 (no binder): no data of its own.
#pragma once
#include "forms/stores/CLayoutField.h"

class CLayoutKind9Field : public CLayoutField {
 public:
  CLayoutKind9Field() : CLayoutField(kKind9) {}
};
