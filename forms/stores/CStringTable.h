// One loaded text section: its strings by index, in the language of the copy last read.
#pragma once
#include <cstdio>
#include <memory>
#include <vector>

#include "forms/stores/CStoreEntry.h"
#include "forms/stores/CStringItem.h"

class CStringTable : public CStoreEntry {
 public:
  static constexpr const char* kInvalidIndex = "INVALID STRING INDEX";
  static constexpr const char* kInvalidComponent = "INVALID STRING COMPONENT";
  // Flags word of a section copy.
  enum : WORD { kFollowsOutputLanguage = 2, kEnglish = 8, kFrench = 16 };

  CStringTable() = default;

  // Never fails: a bad index or component gives one of the two fixed texts. The pointer
  // stays valid until the section is unloaded or read again.
  const char* GetString(int index, int component = 0) const;
  // Component count (1 for a simple string), length (a multi-part string's longest
  // component) and buffer size of a string; 0 for an index that is not below the count.
  int GetComponentCount(int index) const;
  int GetStringLength(int index) const;
  int GetStringSize(int index) const;
  int GetCount() const { return m_nCount; }
  WORD GetHeaderWord(int i) const { return m_wHeader[i & 1]; }

  // Reads a section copy at the file's position; reload re-reads into these same objects
  // (the name is replaced, the strings keep their kinds). Throws CStoreDamage.
  void Read(std::FILE* file, BOOL reload);
  // Whether a freshly read copy can be re-read into this one: same count and kinds, and no
  // multi-part string with more components than this one has room for.
  bool CanTakeCopy(const CStringTable& copy) const;

 private:
  const CStringItem* Item(int index) const;

  BYTE m_nCount = 0;
  WORD m_wHeader[2] = {0, 0};
  std::vector<std::unique_ptr<CStringItem>> m_items;
};
