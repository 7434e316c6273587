// Where a concept's form comes from: the dialog template of the concept's dialog name in
// the resource library. Forms kept elsewhere (a test concept's own library) are registered.
#pragma once
#include "platform/WinTypes.h"
#include "platform/DynamicLibrary.h"
#include "platform/WinTypes.h"

// The module and dialog id of a dialog name ("IDD_RP_ER"); FALSE when none is known.
BOOL FindConceptForm(const char* dialogName, HINSTANCE& module, UINT& id);
// A form of another module under a dialog name; a null module removes the entry.
void RegisterConceptForm(const char* dialogName, HINSTANCE module, UINT id);
