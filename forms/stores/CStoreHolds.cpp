#include "forms/stores/CStoreHolds.h"

void CStoreHolds::Hold(const char* name) { ++m_counts[name]; }

BOOL CStoreHolds::Release(const char* name) {
  auto it = m_counts.find(name);
  if (it == m_counts.end()) return FALSE;
  if (--it->second > 0) return FALSE;
  m_counts.erase(it);
  return TRUE;
}

int CStoreHolds::Count(const char* name) const {
  auto it = m_counts.find(name);
  return it == m_counts.end() ? 0 : it->second;
}

CStoreHolds& CStoreHolds::Layouts() {
  static CStoreHolds holds;
  return holds;
}

CStoreHolds& CStoreHolds::Sections() {
  static CStoreHolds holds;
  return holds;
}
