// A string handle that may lie at any byte position. The case data is packed because the
// withdrawal engine reads it by position, so its string members sit at odd addresses; a
// CString there would be an unaligned object. This handle has alignment 1 and keeps its
// pointer as bytes, so it is safe wherever it lies. The text is Windows-1252, owned.
#pragma once
#include <cstring>

#include "platform/CString.h"

class CPackedString {
 public:
  CPackedString() { Store(nullptr); }
  CPackedString(const char* text) { Store(Duplicate(text)); }  // NOLINT: like CString
  CPackedString(const CPackedString& other) { Store(Duplicate(other.Load())); }
  ~CPackedString() { delete[] Load(); }
  CPackedString& operator=(const CPackedString& other) {
    if (this != &other) Assign(other.GetString());
    return *this;
  }
  CPackedString& operator=(const char* text) {
    Assign(text);
    return *this;
  }

  const char* GetString() const {
    const char* p = Load();
    return p != nullptr ? p : "";
  }
  operator const char*() const { return GetString(); }  // NOLINT
  CString ToCString() const { return CString(GetString()); }
  int GetLength() const { return static_cast<int>(std::strlen(GetString())); }
  bool IsEmpty() const { return GetString()[0] == '\0'; }

 private:
  static char* Duplicate(const char* text) {
    if (text == nullptr || *text == '\0') return nullptr;
    std::size_t n = std::strlen(text);
    char* p = new char[n + 1];
    std::memcpy(p, text, n + 1);
    return p;
  }
  void Assign(const char* text) {
    char* p = Duplicate(text);  // copy first: text may be our own
    delete[] Load();
    Store(p);
  }
  char* Load() const {
    char* p;
    std::memcpy(&p, m_handle, sizeof p);
    return p;
  }
  void Store(char* p) { std::memcpy(m_handle, &p, sizeof p); }

  unsigned char m_handle[sizeof(char*)];
};

static_assert(sizeof(CPackedString) == sizeof(void*) && alignof(CPackedString) == 1);
