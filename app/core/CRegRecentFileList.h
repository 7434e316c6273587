// The recent-file list of the File menu, kept in the program's own "Recent File List" key
// as "File1".."File4" rather than in the framework's profile.
#pragma once
#include <vector>

#include "platform/CString.h"

class CFINOVARProfile;

class CRegRecentFileList {
 public:
  static constexpr int kSize = 4;
  static constexpr int kDisplayLength = 30;

  // The entries live in the profile's "Recent File List" key (key 3).
  explicit CRegRecentFileList(CFINOVARProfile* profile, const char* entryFormat = "File%d", int size = kSize,
                              int displayLength = kDisplayLength);

  // Entry i from the value "File" + (i + 1) of the key; a missing value is an empty entry.
  void ReadList();
  // Each entry that is not empty to its value; the value of an empty one is deleted, so
  // an entry that went during the run does not come back at the next start.
  void WriteList();

  // The path heads the list; an entry of the same file (case ignored) moves up instead of
  // appearing twice, and the oldest falls off the end.
  void Add(const char* path);
  // The entry goes; the later ones move up and the last becomes empty.
  void Remove(int index);

  int GetSize() const { return static_cast<int>(m_entries.size()); }
  const CString& operator[](int index) const { return m_entries[static_cast<std::size_t>(index)]; }
  // How many entries are not empty (they are always the first ones).
  int Count() const;

  // The entry as the menu shows it: at most the display length, keeping the file's name
  // whole and the start of the path, with "..." for the folders left out between.
  CString GetDisplayName(int index) const;
  static CString Abbreviate(const char* path, int length);

 private:
  CFINOVARProfile* m_pProfile;
  CString m_strEntryFormat;
  int m_nDisplayLength;
  std::vector<CString> m_entries;
};
