// A form field of kind kind 14 (no binder): no data of its own.
#pragma once
#include "forms/stores/CLayoutField.h"

class CLayoutKind14Field : public CLayoutField {
 public:
  CLayoutKind14Field() : CLayoutField(kKind14) {}
};
