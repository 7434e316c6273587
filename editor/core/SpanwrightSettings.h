// Where the bridge data editor keeps its settings: its machine key (its own directory in
// "Path"), and its user key with the recent-file list of four entries.
#pragma once
#include <vector>

#include "platform/CString.h"
#include "platform/WinTypes.h"

inline constexpr const char* kSpanwrightMachineKey = "SOFTWARE\\Tavrel\\FINOVAR98Spanwright";
// The framework's profile: "Software\" + the registry key "Tavrel" + the program's name.
inline constexpr const char* kSpanwrightRegistryKey = "Tavrel";
inline constexpr const char* kSpanwrightUserKey = "Software\\Tavrel\\Spanwright";
inline constexpr const char* kSpanwrightRecentFilesKey = "Software\\Tavrel\\Spanwright\\Recent File List";

// The editor's directory from its machine key; FALSE when the key or "Path" cannot be read.
BOOL ReadSpanwrightPath(CString& path);

// The recent-file list: "File1" (newest) to "File4" under the user key.
class CRecentFileList {
 public:
  static constexpr int kSize = 4;
  // Reads the entries kept so far.
  void ReadList();
  // Puts path first (a path already listed moves up, compared without regard to case) and
  // writes the list.
  void Add(const char* path);
  void Remove(int index);
  const std::vector<CString>& Entries() const { return m_entries; }

 private:
  void WriteList() const;
  std::vector<CString> m_entries;
};
