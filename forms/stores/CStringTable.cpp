#include "forms/stores/CStringTable.h"

#include "forms/stores/StoreInput.h"

const CStringItem* CStringTable::Item(int index) const {
  if (index < 0 || index >= m_nCount) return nullptr;
  return m_items[static_cast<std::size_t>(index)].get();
}

const char* CStringTable::GetString(int index, int component) const {
  const CStringItem* item = Item(index);
  if (!item) return kInvalidIndex;
  if (item->GetKind() & CStringItem::kSimple) return item->GetText(0);
  const char* text = item->GetText(component);
  return text ? text : kInvalidComponent;
}

int CStringTable::GetComponentCount(int index) const {
  const CStringItem* item = Item(index);
  return item ? item->GetComponentCount() : 0;
}

int CStringTable::GetStringLength(int index) const {
  const CStringItem* item = Item(index);
  return item ? item->GetLength() : 0;
}

int CStringTable::GetStringSize(int index) const {
  const CStringItem* item = Item(index);
  return item ? item->GetSize() : 0;
}

void CStringTable::Read(std::FILE* file, BOOL reload) {
  ReadHeader(file);
  BYTE count = store::ReadByte(file, "a section's string count");
  if (reload && count != m_nCount) throw CStoreDamage{"the two language copies hold different numbers of strings"};
  m_wHeader[0] = store::ReadWord(file, "a section's header");
  m_wHeader[1] = store::ReadWord(file, "a section's header");
  if (!reload) {
    m_items.reserve(count);
    for (int i = 0; i < count; ++i) {
      BYTE kind = store::ReadByte(file, "a string's kind");
      m_items.push_back(CStringItem::Create(kind));
      m_nCount = static_cast<BYTE>(i + 1);
      if (m_items.back()->HasData()) m_items.back()->Read(file, FALSE);
    }
    return;
  }
  for (const auto& item : m_items) {
    store::ReadByte(file, "a string's kind");  // the kinds are those of the first copy read
    if (item->HasData()) item->Read(file, TRUE);
  }
}

bool CStringTable::CanTakeCopy(const CStringTable& copy) const {
  if (copy.m_nCount != m_nCount) return false;
  for (int i = 0; i < m_nCount; ++i) {
    const CStringItem* mine = m_items[static_cast<std::size_t>(i)].get();
    const CStringItem* theirs = copy.m_items[static_cast<std::size_t>(i)].get();
    constexpr BYTE kShape = CStringItem::kSimple | CStringItem::kHasContent;
    if ((mine->GetKind() & kShape) != (theirs->GetKind() & kShape)) return false;
    if (!(mine->GetKind() & CStringItem::kSimple) && theirs->GetComponentCount() > mine->GetCapacity()) return false;
  }
  return true;
}
