// A multi-part string: up to its capacity of components, each a simple string that is
// never scrambled. Its length is the longest component's.
#pragma once
#include <memory>
#include <vector>

#include "forms/stores/CSimpleStringItem.h"

class CMultiStringItem : public CStringItem {
 public:
  explicit CMultiStringItem(BYTE kind = kHasContent) : CStringItem(kind) {}

  int GetSize() const override { return m_nSize; }
  void SetSize(int size) override { m_nSize = static_cast<WORD>(size); }
  int GetLength() const override;
  int GetCapacity() const override { return static_cast<int>(m_components.size()); }
  void Unscramble() override {}
  int GetComponentCount() const override { return m_nCount; }
  void Read(std::FILE* file, BOOL reload) override;
  const char* GetText(int component) const override;

 private:
  BYTE m_nCount = 0;
  WORD m_nSize = 0;
  std::vector<std::unique_ptr<CSimpleStringItem>> m_components;  // capacity entries
};
