// The outside control library as the program loads it: once, from the program folder,
// and bound by ordinal.
#pragma once
#include "platform/DynamicLibrary.h"
#include "platform/widge32/Widge32.h"

// The library's module (loaded on first use; null when it cannot be loaded).
HMODULE GetWidgeLibrary();
// Ordinal 75: registers the library's window classes. FALSE when the library or the
// entry is missing.
BOOL InitialiseWidgeLibrary();
// Ordinal 19, or null.
HAddItemProc GetWidgeAddItem();
