// The text store "FINOVAR.WCT": named sections, each in an English and a French copy.
// Layout of the file (little-endian, packed):
//   WORD N; N index records of 39 bytes: name (31 bytes, NUL-terminated, compared with
//   case), DWORD offset of the English copy, DWORD offset of the French copy.
//   A copy: WORD flags (8 English, 16 French, 2 follows the output language), name (length
//   byte + bytes), BYTE string count, two WORDs, then the strings, each a kind byte
//   (1 simple, 2 has content, 4 scrambled) and its data: a simple string WORD length,
//   WORD buffer size, the bytes; a multi-part string BYTE count, BYTE capacity, WORD buffer
//   size, then count simple strings without kind bytes.
#pragma once
#include "forms/stores/CIndexedFile.h"
#include "forms/stores/CStringTable.h"

class CStringTableFile : public CIndexedFile {
 public:
  static constexpr int kRecordSize = 39;
  enum Language { kEnglish = 0, kFrench = 1 };

  explicit CStringTableFile(const char* fileName);
  ~CStringTableFile() override = default;

  // The cache index of the section in that language (1 French, else English), reading it or
  // re-reading a cached copy of the other language in place; -1 when the index has no such
  // name or the section is damaged.
  int Load(const char* name, int language);
  // Load for a section the caller cannot do without: a name the index lacks is damage to
  // the store like a copy that cannot be read, said in the same message box.
  int LoadRequired(const char* name, int language);
  // Re-reads in that language every cached section with a flag of flagMask not in it yet.
  void ReloadLanguage(int language, WORD flagMask);
  // The cached section of an index (null when not loaded).
  CStringTable* GetTable(int index) const { return static_cast<CStringTable*>(GetEntry(index)); }

 private:
  // Re-reads section i from its copy in the language; the old texts stay on failure.
  bool ReadAgain(int index, int language);
};
