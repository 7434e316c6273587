// The base of both installed stores: a file that starts with an entry count and an index of
// fixed-size records (a 31-byte name, NUL-terminated, then offsets), with a cache of one
// entry pointer per index record (null = not loaded).
//
// The file is opened in the data directory (g_dataDir): the given name's drive and
// directory are replaced by the data directory's; while no data directory is set the name
// is used as given (tools and tests). A store that cannot be opened, or whose index is
// longer than the file, holds no entries: IsOpen answers FALSE and GetErrorText says why,
// naming the file; the application shows that and ends (it cannot run without its stores).
// An entry found damaged while it is read is not loaded: the store says so in a message box
// naming the file and the entry, keeps the text for GetErrorText, and answers -1.
#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "forms/stores/CStoreEntry.h"
#include "platform/CString.h"
#include "platform/StdioStream.h"

class CIndexedFile {
 public:
  static constexpr int kNameSize = 31;

  // recordSize: bytes of one index record (name and offsets); kind: "text store" ...
  CIndexedFile(const char* fileName, int recordSize, const char* kind);
  virtual ~CIndexedFile();
  CIndexedFile(const CIndexedFile&) = delete;
  CIndexedFile& operator=(const CIndexedFile&) = delete;

  BOOL IsOpen() const { return m_pFile != nullptr ? TRUE : FALSE; }
  int GetEntryCount() const { return m_nEntries; }
  const CString& GetFileName() const { return m_strFileName; }
  const CString& GetErrorText() const { return m_strError; }
  // Where the last damage was found (the field, its offset and the value), for logs and
  // tests; empty when the store had nothing to say.
  const std::string& GetErrorDetail() const { return m_strErrorDetail; }
  // The cached entry of an index (null when not loaded or out of range).
  CStoreEntry* GetEntry(int index) const;
  // The name of index record i.
  const char* GetIndexName(int index) const;
  // Deletes the cached entry (layout or section) for every holder; its index, or -1 when
  // none is cached under that name.
  int Unload(const char* name);

 protected:
  // Index record i: the name and the DWORD offsets after it.
  DWORD GetIndexOffset(int index, int which) const;
  int FindIndexRecord(const char* name) const;
  int FindCached(const char* name) const;
  // Records a damaged entry: message box naming the file, text kept for GetErrorText, the
  // detail kept for GetErrorDetail and logged.
  void ReportDamage(const char* entryName, const std::string& problem, const std::string& detail = {});

  StdioStream m_pFile;
  int m_nEntries = 0;
  std::vector<std::unique_ptr<CStoreEntry>> m_cache;

 private:
  struct IndexRecord {
    std::string name;
    std::vector<DWORD> offsets;
  };
  std::vector<IndexRecord> m_index;
  CString m_strFileName;
  CString m_strError;
  std::string m_strErrorDetail;
  const char* m_pszKind;
};
