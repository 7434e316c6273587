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

// Registers two stores for a scope; the stores registered before come back when it ends.
class ScopedInstalledStores {
 public:
  ScopedInstalledStores(CStringTableFile* texts, CLayoutFile* layouts)
      : m_pTexts(GetTextStore()), m_pLayouts(GetLayoutStore()) {
    SetInstalledStores(texts, layouts);
  }
  ~ScopedInstalledStores() { SetInstalledStores(m_pTexts, m_pLayouts); }
  ScopedInstalledStores(const ScopedInstalledStores&) = delete;
  ScopedInstalledStores& operator=(const ScopedInstalledStores&) = delete;

 private:
  CStringTableFile* m_pTexts;
  CLayoutFile* m_pLayouts;
};
