// A loadable library without an ordinal table that depends on one that has one: binding
// by number must not reach the dependency's table.
#include "platform/OrdinalExports.h"

extern "C" int SampleFirst();
extern "C" FINOVAR_EXPORT int SampleNamed() { return SampleFirst() + 1; }
