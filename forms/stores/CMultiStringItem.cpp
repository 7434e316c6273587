#include "forms/stores/CMultiStringItem.h"

#include <algorithm>

#include "forms/stores/StoreInput.h"

int CMultiStringItem::GetLength() const {
  int longest = 0;
  for (int i = 0; i < m_nCount; ++i) longest = std::max(longest, m_components[static_cast<std::size_t>(i)]->GetLength());
  return longest;
}

void CMultiStringItem::Read(std::FILE* file, BOOL reload) {
  BYTE count = store::ReadByte(file, "a multi-part string's component count");
  BYTE capacity = store::ReadByte(file, "a multi-part string's capacity");
  WORD size = store::ReadWord(file, "a multi-part string's buffer size");
  if (count > capacity)
    store::Refuse(file, 4, "a multi-part string's component count", count,
                  "a multi-part string has " + std::to_string(count) + " components but room for " +
                      std::to_string(capacity));
  if (reload && count > m_components.size())
    throw CStoreDamage{"a multi-part string has more components than in the other language"};
  if (!reload) {
    m_components.clear();
    for (int i = 0; i < capacity; ++i) m_components.push_back(std::make_unique<CSimpleStringItem>(kSimple | kHasContent));
  }
  BYTE held = reload ? m_nCount : 0;
  m_nSize = size;
  m_nCount = 0;
  for (int i = 0; i < count; ++i) {
    m_components[static_cast<std::size_t>(i)]->Read(file, i < held ? TRUE : FALSE);
    m_nCount = static_cast<BYTE>(i + 1);
  }
}

const char* CMultiStringItem::GetText(int component) const {
  if (component < 0 || component >= m_nCount) return nullptr;
  return m_components[static_cast<std::size_t>(component)]->GetText(0);
}
