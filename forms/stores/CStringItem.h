// One string of a text section: simple (one text) or multi-part (several components).
#pragma once
#include <cstdio>
#include <memory>

#include "platform/WinTypes.h"

class CStringItem {
 public:
  // Kind byte bits: simple string, has content, stored scrambled (simple strings only).
  enum : BYTE { kSimple = 1, kHasContent = 2, kScrambled = 4 };

  explicit CStringItem(BYTE kind) : m_nKind(kind) {}
  virtual ~CStringItem() = default;
  CStringItem(const CStringItem&) = delete;
  CStringItem& operator=(const CStringItem&) = delete;

  virtual int GetSize() const = 0;  // buffer size
  virtual void SetSize(int size) = 0;
  virtual int GetLength() const = 0;
  virtual int GetCapacity() const = 0;
  virtual void Unscramble() = 0;
  virtual int GetComponentCount() const = 0;
  // Reads the string's data after its kind byte; reload re-reads into this object (the other
  // language's copy), keeping its buffers where they are big enough. Throws CStoreDamage.
  virtual void Read(std::FILE* file, BOOL reload) = 0;
  // The text of a component, null when there is no such component.
  virtual const char* GetText(int component) const = 0;

  BYTE GetKind() const { return m_nKind; }
  // Whether the file holds data after the kind byte.
  BOOL HasData() const { return (m_nKind & (kSimple | kHasContent)) != 0 ? TRUE : FALSE; }
  // A simple or multi-part item for a kind byte.
  static std::unique_ptr<CStringItem> Create(BYTE kind);

 protected:
  BYTE m_nKind;
};
