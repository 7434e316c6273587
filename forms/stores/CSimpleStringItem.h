// A simple string: length, buffer size and the text (buffer size + 1 bytes, NUL-terminated).
#pragma once
#include <memory>

#include "forms/stores/CStringItem.h"

class CSimpleStringItem : public CStringItem {
 public:
  // The store's scramble constant: a stored byte c stands for the character K - c.
  static constexpr BYTE kScrambleKey = 0xC5;
  static BYTE Scramble(BYTE c) { return static_cast<BYTE>(kScrambleKey - c); }
  // The console line of a copy whose buffer size differs from the other language's.
  static constexpr const char* kSizingMessage = "Error\a\a: String Table sizing failure\n";

  explicit CSimpleStringItem(BYTE kind = kSimple | kHasContent);

  int GetSize() const override { return m_nSize; }
  void SetSize(int size) override;
  int GetLength() const override { return m_nLength; }
  int GetCapacity() const override { return 1; }
  void Unscramble() override;
  int GetComponentCount() const override { return 1; }
  void Read(std::FILE* file, BOOL reload) override;
  const char* GetText(int) const override { return m_pText.get(); }

 private:
  WORD m_nLength = 0;
  WORD m_nSize = 0;
  std::unique_ptr<char[]> m_pText;
};
