/*
 * Finds a layout by name, reading it from the store on first use and then keeping it in the cache
 * of CIndexedFile. The entry's type byte chooses the class that reads the rest.
 */
#include "forms/stores/CLayoutFile.h"

#include <memory>

#include "forms/stores/StoreInput.h"

CLayoutFile::CLayoutFile(const char* fileName) : CIndexedFile(fileName, kRecordSize, "layout store") {}

// A null or unknown name gives -1 without a message and before the file is touched, as does a
// store that did not open.
int CLayoutFile::Find(const char* name) {
  int cached = FindCached(name);
  if (cached >= 0) return cached;
  int index = FindIndexRecord(name);
  if (index < 0) return -1;
  std::unique_ptr<CStoreEntry> entry;
  try {
    store::Seek(m_pFile, static_cast<long>(GetIndexOffset(index, 0)), "the entry");
    BYTE type = store::ReadByte(m_pFile, "an entry's type");
    switch (type) {
      case kFormLayout: {
        auto form = std::make_unique<CFormLayout>();
        form->Read(m_pFile);
        entry = std::move(form);
        break;
      }
      case kEmptyEntry:
        entry = std::make_unique<CStoreEntry>(name, static_cast<WORD>(0));
        break;
      case kReportLayout: {
        auto report = std::make_unique<CReportLayout>();
        report->Read(m_pFile);
        entry = std::move(report);
        break;
      }
      default:
        store::Refuse(m_pFile, 1, "an entry's type", type, "an entry of type " + std::to_string(type) + " (types are 1, 2 and 4)");
    }
  } catch (const CStoreDamage& damage) {
    ReportDamage(name, damage.problem, damage.detail);
    return -1;
  }
  // Stored only after a complete read: a damaged entry leaves its slot null, so the next Find
  // reads and reports it again.
  m_cache[static_cast<std::size_t>(index)] = std::move(entry);
  return index;
}
