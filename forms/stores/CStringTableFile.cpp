/*
 * Finds a section by name in the index, reads one language copy of it into the cache slot with the
 * record's number, and later changes language by re-reading that slot in place. Load serves both
 * the first read and the switch, and ReloadLanguage runs the switch over the cached sections.
 * CStoreDamage is caught here and reported, so callers see -1 or keep the old texts.
 */
#include "forms/stores/CStringTableFile.h"

#include <memory>

#include "forms/stores/StoreInput.h"

namespace {
WORD LanguageFlag(int language) {
  return language == CStringTableFile::kFrench ? CStringTable::kFrench : CStringTable::kEnglish;
}
int CopyOf(int language) { return language == CStringTableFile::kFrench ? 1 : 0; }
}  // namespace

CStringTableFile::CStringTableFile(const char* fileName) : CIndexedFile(fileName, kRecordSize, "text store") {}

int CStringTableFile::Load(const char* name, int language) {
  int cached = FindCached(name);
  if (cached >= 0) {
    // When ReadAgain fails the index is still returned, with the texts in the language already
    // held.
    if (!GetTable(cached)->HasFlag(LanguageFlag(language))) ReadAgain(cached, language);
    return cached;
  }
  int index = FindIndexRecord(name);
  if (index < 0) return -1;
  auto table = std::make_unique<CStringTable>();
  try {
    store::Seek(m_pFile, static_cast<long>(GetIndexOffset(index, CopyOf(language))), "the section");
    table->Read(m_pFile, FALSE);
  } catch (const CStoreDamage& damage) {
    ReportDamage(name, damage.problem, damage.detail);
    return -1;
  }
  // Stored only after Read succeeded. Slot and index record share one number, which ReadAgain
  // relies on to find the copy's offset.
  m_cache[static_cast<std::size_t>(index)] = std::move(table);
  return index;
}

int CStringTableFile::LoadRequired(const char* name, int language) {
  // Load returns -1 without a message for an unknown name, so that case is reported here; damage
  // is reported by Load.
  if (FindCached(name) < 0 && FindIndexRecord(name) < 0) {
    ReportDamage(name, "its index has no section of that name");
    return -1;
  }
  return Load(name, language);
}

bool CStringTableFile::ReadAgain(int index, int language) {
  CStringTable* held = GetTable(index);
  long offset = static_cast<long>(GetIndexOffset(index, CopyOf(language)));
  try {
    // Read the copy whole first: a damaged or mismatched copy must not leave the section
    // half in one language and half in the other.
    CStringTable copy;
    store::Seek(m_pFile, offset, "the section");
    copy.Read(m_pFile, FALSE);
    if (!held->CanTakeCopy(copy))
      throw CStoreDamage{"its English and French copies do not hold the same strings"};
    // The trial read moved the file position past the copy.
    store::Seek(m_pFile, offset, "the section");
    held->Read(m_pFile, TRUE);
  } catch (const CStoreDamage& damage) {
    ReportDamage(GetIndexName(index), damage.problem, damage.detail);
    return false;
  }
  return true;
}

void CStringTableFile::ReloadLanguage(int language, WORD flagMask) {
  WORD wanted = LanguageFlag(language);
  for (int i = 0; i < m_nEntries; ++i) {
    CStringTable* table = GetTable(i);
    // With flagMask 2 and French wanted, flags 10 are re-read, 8 and 18 are not.
    if (table && !table->HasFlag(wanted) && table->HasFlag(flagMask)) ReadAgain(i, language);
  }
}
