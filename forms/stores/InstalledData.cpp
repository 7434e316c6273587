/*
 * Holds the data directory and two unowned store pointers, null until SetInstalledStores replaces
 * both together.
 */
#include "forms/stores/InstalledData.h"

CFileSpec g_dataDir;

namespace {
CStringTableFile* g_pTexts = nullptr;
CLayoutFile* g_pLayouts = nullptr;
}  // namespace

void SetInstalledStores(CStringTableFile* texts, CLayoutFile* layouts) {
  g_pTexts = texts;
  g_pLayouts = layouts;
}
CStringTableFile* GetTextStore() { return g_pTexts; }
CLayoutFile* GetLayoutStore() { return g_pLayouts; }
