/*
 * Reads an entry's header: the flags word first, then the name.
 */
#include "forms/CStoreEntry.h"

#include "forms/StoreInput.h"

void CStoreEntry::ReadHeader(std::FILE* file) {
  m_wFlags = store::ReadWord(file, "an entry's flags");
  m_strName = store::ReadShortText(file, "an entry's name");
}
