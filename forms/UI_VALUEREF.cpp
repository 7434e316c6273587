/*
 * Maps a field's kind number to the type of its bound value, and that type to a readable phrase.
 */
#include "forms/UI_VALUEREF.h"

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

// Kind 13 gives kByte, which TypeName words as "a byte"; an unlisted kind gives kNone, worded as
// "nothing".
UI_VALUEREF::Type UI_VALUEREF::TypeOfKind(int kind) {
  switch (kind) {
    case 1: return kText;
    case 2: return kInt16;
    case 3: return kInt32;
    case 4: case 5: return kDouble;  // currency (CMoney is one double) and number
    case 6: case 13: return kByte;   // list index and yes/no
    default: return kNone;
  }
}
