// A drawing object: a logical description plus an identity. Back ends that must realise an
// object (a metafile's object table, a painter's font cache) key it by the identity, which
// changes whenever the description does, so a re-created object is never mistaken for the old.
#pragma once
#include <cstdint>

#include "platform/WinTypes.h"

class CGdiObject {
 public:
  enum class Kind { Font, Pen, Brush };
  explicit CGdiObject(Kind kind) : m_kind(kind) {}
  virtual ~CGdiObject() = default;
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  Kind GetKind() const { return m_kind; }
  std::uint64_t GetIdentity() const { return m_identity; }
  // TRUE once created (or for the stock objects).
  BOOL IsCreated() const { return m_identity != 0; }
  BOOL DeleteObject();

 protected:
  void Renew();

 private:
  Kind m_kind;
  std::uint64_t m_identity = 0;
};
