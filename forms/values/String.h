// The program's own serialisable string: capacity, length and a NUL-terminated buffer.
// Programming errors (a null text, an index beyond the capacity, exhausted memory) end
// the program with status 1 after a line on the console.
#pragma once
#include <memory>

#include "platform/CArchive.h"
#include "platform/CObject.h"

class String : public CObject {
  DECLARE_SERIAL(String)
 public:
  String(const char* text = nullptr);  // NOLINT
  String(int capacity, const char* text);
  String(const String& other);
  String& operator=(const String& other) { Assign(other); return *this; }
  ~String() override;

  void Assign(const char* text);
  void Assign(const String& other);
  BOOL SetBytes(const void* data, int n);
  BOOL SetLength(int n);
  char& At(int i);
  void DeleteAt(int pos);
  void InsertAt(char c, int pos);
  void TrimRight();
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void Serialize(CArchive& ar) override;

  int GetLength() const { return m_nLength; }
  int GetCapacity() const { return m_nCapacity; }
  const char* GetBuffer() const { return m_pBuffer.get(); }
  operator const char*() const { return m_pBuffer.get(); }  // NOLINT

 private:
  void Reserve(int capacity, bool keep, const char* message);

  int m_nCapacity = 0;
  int m_nLength = 0;
  std::unique_ptr<char[]> m_pBuffer;
};
