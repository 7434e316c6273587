/*
 * Maps layout kinds to the member types they bind, and types to the words used in refusal
 * messages.
 */
#include "forms/binders/UI_VALUEREF.h"

#include "forms/stores/CLayoutField.h"

const char* UI_VALUEREF::TypeName(Type type) {
  switch (type) {
    case kText: return "a text";
    case kInt16: return "a 16-bit integer";
    case kInt32: return "a 32-bit integer";
    case kDouble: return "a double";
    case kByte: return "a byte";
    case kNone: break;
  }
  return "nothing";
}

// Kinds that share a type accept the same members: a plain double passes for a currency field, and
// a list or yes/no field takes a byte.
UI_VALUEREF::Type UI_VALUEREF::TypeOfKind(int kind) {
  switch (kind) {
    case CLayoutField::kText: return kText;
    case CLayoutField::kShort: return kInt16;
    case CLayoutField::kLong: return kInt32;
    case CLayoutField::kCurrency:  // a CMoney is one double
    case CLayoutField::kNumber: return kDouble;
    case CLayoutField::kList:  // the chosen index
    case CLayoutField::kYesNo: return kByte;
    default: return kNone;
  }
}
