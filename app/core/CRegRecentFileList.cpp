/*
 * Holds the recent paths in a vector of fixed size, newest first, with empty entries at the end.
 * ReadList fills it from the profile and WriteList stores it; Add and Remove change only the
 * memory copy, so a change lasts beyond the run only if WriteList follows while the profile is
 * open. Shortening for display never alters the stored path.
 */
#include "app/core/CRegRecentFileList.h"

#include <strings.h>

#include <string>

#include "app/core/CFINOVARProfile.h"

CRegRecentFileList::CRegRecentFileList(CFINOVARProfile* profile, const char* entryFormat, int size, int displayLength)
    : m_pProfile(profile),
      m_strEntryFormat(entryFormat),
      m_nDisplayLength(displayLength),
      m_entries(static_cast<std::size_t>(size > 0 ? size : 0)) {}

void CRegRecentFileList::ReadList() {
  for (int i = 0; i < GetSize(); ++i) {
    CString name;
    // Entries count from 0 and value names from 1, so entry 0 is "File1" with the default format.
    name.Format(m_strEntryFormat, i + 1);
    m_entries[static_cast<std::size_t>(i)] =
        m_pProfile != nullptr ? m_pProfile->GetProfileString(kProfileRecentFiles, name, "") : CString();
  }
}

void CRegRecentFileList::WriteList() {
  if (m_pProfile == nullptr || !m_pProfile->IsOpen()) return;
  for (int i = 0; i < GetSize(); ++i) {
    CString name;
    name.Format(m_strEntryFormat, i + 1);
    const CString& path = m_entries[static_cast<std::size_t>(i)];
    if (path.IsEmpty())
      m_pProfile->DeleteProfileValue(kProfileRecentFiles, name);
    else
      m_pProfile->WriteProfileString(kProfileRecentFiles, name, path);
  }
}

void CRegRecentFileList::Add(const char* path) {
  if (path == nullptr || *path == '\0' || m_entries.empty()) return;
  // Copied before the shift, since path may point into one of the entries about to be overwritten.
  const CString added(path);
  std::size_t at = m_entries.size() - 1;  // the oldest goes when the file is not listed
  for (std::size_t i = 0; i < m_entries.size(); ++i)
    if (!m_entries[i].IsEmpty() && strcasecmp(m_entries[i], added) == 0) {
      at = i;
      break;
    }
  // Runs from the back so that each entry is moved before it is overwritten. With A, B, C, D,
  // adding C stops at 2 and gives C, A, B, D; adding E starts at 3, drops D and gives E, A, B, C.
  for (std::size_t i = at; i > 0; --i) m_entries[i] = m_entries[i - 1];
  m_entries[0] = added;
}

void CRegRecentFileList::Remove(int index) {
  if (index < 0 || index >= GetSize()) return;
  for (std::size_t i = static_cast<std::size_t>(index); i + 1 < m_entries.size(); ++i) m_entries[i] = m_entries[i + 1];
  m_entries.back().Empty();
}

int CRegRecentFileList::Count() const {
  int n = 0;
  for (const CString& e : m_entries)
    if (!e.IsEmpty()) ++n;
  return n;
}

CString CRegRecentFileList::GetDisplayName(int index) const {
  if (index < 0 || index >= GetSize()) return CString();
  return Abbreviate(m_entries[static_cast<std::size_t>(index)], m_nDisplayLength);
}

CString CRegRecentFileList::Abbreviate(const char* path, int length) {
  const std::string full = path != nullptr ? path : "";
  // A length of zero or less turns shortening off.
  if (length <= 0 || static_cast<int>(full.size()) <= length) return CString(full.c_str());
  const std::size_t lastSep = full.find_last_of("/\\");
  const std::string fileName = lastSep == std::string::npos ? full : full.substr(lastSep + 1);
  // The 4 stands for "..." and one separator, so at length 30 a name of 26 characters is already
  // shown alone.
  if (lastSep == std::string::npos || static_cast<int>(fileName.size()) + 4 >= length)
    return CString(fileName.c_str());  // the name alone, however long it is
  // The root part: a drive ("C:\") or the first folder ("/home/").
  const bool drive = full.size() > 2 && full[1] == ':' && (full[2] == '\\' || full[2] == '/');
  // The search starts at 1 to pass a leading slash: "/home/x/y" has its root end at 5.
  const std::size_t rootEnd = drive ? 2 : full.find_first_of("/\\", 1);
  if (rootEnd == std::string::npos || rootEnd >= lastSep) return CString(fileName.c_str());
  const std::string root = full.substr(0, rootEnd + 1);
  const char sep = full[lastSep];
  // As many of the last folders as fit between the root and the name.
  std::size_t tailStart = lastSep;
  // At length 30, "C:\Clients\Region\Notes\Files\Plan.abc" grows to "C:\...\Notes\Files\Plan.abc"
  // (27); adding "Region" would make 34, so the loop stops there.
  for (;;) {
    const std::size_t prev = tailStart == 0 ? std::string::npos : full.find_last_of("/\\", tailStart - 1);
    if (prev == std::string::npos || prev < rootEnd) break;
    const std::string candidate = root + "..." + full.substr(prev);
    if (static_cast<int>(candidate.size()) > length) break;
    tailStart = prev;
  }
  std::string shown = root + "..." + full.substr(tailStart);
  // A long first folder can overflow even with no other folder kept; the root is then given up.
  if (static_cast<int>(shown.size()) > length) shown = std::string("...") + sep + fileName;
  if (static_cast<int>(shown.size()) > length) shown = fileName;
  return CString(shown.c_str());
}
