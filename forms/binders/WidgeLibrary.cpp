#include "forms/binders/WidgeLibrary.h"

HMODULE GetWidgeLibrary() {
  // Kept for the whole run: its window classes stay registered while any form exists.
  static HMODULE module = LoadLibraryA(kWidgeLibraryName);
  return module;
}

BOOL InitialiseWidgeLibrary() {
  auto init = reinterpret_cast<HInitialiseProc>(GetProcAddress(GetWidgeLibrary(), MAKEINTRESOURCE(kWidgeOrdinalInitialise)));
  return init ? init() : FALSE;
}

HAddItemProc GetWidgeAddItem() {
  return reinterpret_cast<HAddItemProc>(GetProcAddress(GetWidgeLibrary(), MAKEINTRESOURCE(kWidgeOrdinalAddItem)));
}
