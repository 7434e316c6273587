// Where the installed data lies, and the two installed stores the core reads texts and
// layouts from. The application object sets the data directory from the machine key's
// "Path" at start-up, owns the stores and registers them here.
#pragma once
#include "forms/values/CFileSpec.h"

class CStringTableFile;
class CLayoutFile;

// The data directory: stores, tables, the bridge file and sample files (set through
// AppDirectories::SetData, which reads it back too).
extern CFileSpec g_dataDir;

// Null clears; the application keeps ownership.
void SetInstalledStores(CStringTableFile* texts, CLayoutFile* layouts);
CStringTableFile* GetTextStore();
CLayoutFile* GetLayoutStore();
