#include "forms/stores/CStoreEntry.h"

#include "forms/stores/StoreInput.h"

void CStoreEntry::ReadHeader(std::FILE* file) {
  m_wFlags = store::ReadWord(file, "an entry's flags");
  m_strName = store::ReadShortText(file, "an entry's name");
}
