/*
 * Reads the editor's directory from the registry and keeps the recent-file list there. ReadList
 * must come before Add or Remove, since a change rewrites all the stored values from the entries
 * in memory.
 */
#include "editor/core/SpanwrightSettings.h"

#include <string>

#include "forms/stores/CRegKey.h"
#include "platform/Cp1252.h"

BOOL ReadSpanwrightPath(CString& path) {
  CRegKey key(HKEY_LOCAL_MACHINE, kSpanwrightMachineKey, KEY_READ);
  if (key.GetStatus() != ERROR_SUCCESS || !key.QueryValue("Path", path) || path.IsEmpty()) return FALSE;
  return TRUE;
}

void CRecentFileList::ReadList() {
  m_entries.clear();
  CRegKey key(HKEY_CURRENT_USER, kSpanwrightRecentFilesKey, KEY_READ);
  if (key.GetStatus() != ERROR_SUCCESS) return;
  for (int i = 1; i <= kSize; ++i) {
    CString value;
    // A missing or empty value does not end the loop, so later ones close the gap: File1 and File3
    // alone become entries 0 and 1.
    if (key.QueryValue(("File" + std::to_string(i)).c_str(), value) && !value.IsEmpty()) m_entries.push_back(value);
  }
}

void CRecentFileList::Add(const char* path) {
  for (std::size_t i = 0; i < m_entries.size(); ++i)
    if (Cp1252CompareNoCase(m_entries[i].GetString(), path) == 0) {
      m_entries.erase(m_entries.begin() + static_cast<long>(i));
      break;
    }
  m_entries.insert(m_entries.begin(), CString(path));
  if (m_entries.size() > kSize) m_entries.resize(kSize);
  WriteList();
}

void CRecentFileList::Remove(int index) {
  if (index < 0 || index >= static_cast<int>(m_entries.size())) return;
  m_entries.erase(m_entries.begin() + index);
  WriteList();
}

void CRecentFileList::WriteList() const {
  CRegKey root(HKEY_CURRENT_USER, nullptr, 0), key;
  DWORD disposition = 0;
  if (!root.CreateKey(kSpanwrightRecentFilesKey, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, key,
                      &disposition))
    return;
  // Names past the end of the list are deleted; otherwise, after a removal from a full list, File4
  // would keep its old path and return at the next ReadList.
  for (int i = 1; i <= kSize; ++i) {
    const std::string name = "File" + std::to_string(i);
    if (i <= static_cast<int>(m_entries.size())) key.SetValue(name.c_str(), m_entries[static_cast<std::size_t>(i - 1)]);
    else key.DeleteValue(name.c_str());
  }
}
