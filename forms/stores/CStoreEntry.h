// An entry of an installed store (a text section, a layout): its name and flags word.
#pragma once
#include <cstdio>

#include "platform/CString.h"
#include "platform/WinTypes.h"

class CStoreEntry {
 public:
  CStoreEntry() = default;
  CStoreEntry(const char* name, WORD flags) : m_strName(name), m_wFlags(flags) {}
  virtual ~CStoreEntry() = default;
  CStoreEntry(const CStoreEntry&) = delete;
  CStoreEntry& operator=(const CStoreEntry&) = delete;

  BOOL HasFlag(WORD bits) const { return (m_wFlags & bits) != 0 ? TRUE : FALSE; }
  WORD GetFlags() const { return m_wFlags; }
  const CString& GetName() const { return m_strName; }

 protected:
  // The common header: flags word, then the name (length byte and bytes).
  void ReadHeader(std::FILE* file);

  CString m_strName;
  WORD m_wFlags = 0;
};
