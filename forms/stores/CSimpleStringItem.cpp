#include "forms/stores/CSimpleStringItem.h"

#include <cstring>

#include "forms/stores/StoreInput.h"

CSimpleStringItem::CSimpleStringItem(BYTE kind) : CStringItem(kind), m_pText(std::make_unique<char[]>(1)) {}

void CSimpleStringItem::SetSize(int size) {
  if (size < 0) size = 0;
  if (size > 0xFFFF) size = 0xFFFF;
  auto text = std::make_unique<char[]>(static_cast<std::size_t>(size) + 1);
  std::size_t keep = std::min<std::size_t>(m_nLength, static_cast<std::size_t>(size));
  std::memcpy(text.get(), m_pText.get(), keep);
  m_pText = std::move(text);
  m_nSize = static_cast<WORD>(size);
  m_nLength = static_cast<WORD>(keep);
}

void CSimpleStringItem::Unscramble() {
  for (int i = 0; i < m_nLength && m_pText[i] != '\0'; ++i)
    m_pText[i] = static_cast<char>(Scramble(static_cast<BYTE>(m_pText[i])));
}

void CSimpleStringItem::Read(std::FILE* file, BOOL reload) {
  WORD length = store::ReadWord(file, "a string's length");
  WORD size = store::ReadWord(file, "a string's buffer size");
  if (size < length)
    store::Refuse(file, 4, "a string's length", length,
                  "a string of " + std::to_string(length) + " characters has a buffer of only " + std::to_string(size));
  if (!reload || size > m_nSize) {
    if (reload) std::fputs(kSizingMessage, stdout);
    m_pText = std::make_unique<char[]>(static_cast<std::size_t>(size) + 1);
    m_nSize = size;
  } else if (size != m_nSize) {
    std::fputs(kSizingMessage, stdout);  // smaller: the old buffer stays
  }
  std::memset(m_pText.get(), 0, static_cast<std::size_t>(m_nSize) + 1);
  m_nLength = 0;
  store::ReadBytes(file, m_pText.get(), length, "a string's text");
  m_nLength = length;
  if (m_nKind & kScrambled) Unscramble();
}
