// A form field of kind kind 11 (no binder): no data of its own.
#pragma once
#include "forms/stores/CLayoutField.h"

class CLayoutKind11Field : public CLayoutField {
 public:
  CLayoutKind11Field() : CLayoutField(kKind11) {}
};
