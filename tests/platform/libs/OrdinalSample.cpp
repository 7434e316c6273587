// A loadable library with numbered entries 1 and 3 (2 left out, as a definition file may).
#include "platform/OrdinalExports.h"

// A function-local static of an inline function: the kind of object a compiler would
// otherwise make a unique symbol, which would keep the library from ever unloading.
inline int& CallCount() {
  static int calls = 0;
  return calls;
}

extern "C" FINOVAR_EXPORT int SampleFirst() { return 11; }
extern "C" FINOVAR_EXPORT int SampleThird() { return 33; }
extern "C" FINOVAR_EXPORT int SampleCalls() { return ++CallCount(); }
extern "C" int SampleHidden() { return 99; }  // not marked: must not be found

FINOVAR_ORDINAL_TABLE(FINOVAR_ORDINAL(1, SampleFirst), FINOVAR_ORDINAL(3, SampleThird));
