// The class library's archive: little-endian primitives and strings over a file.
// A short read through the extraction operators raises CArchiveException::endOfFile.
#pragma once
#include <string>

#include "platform/CException.h"
#include "platform/CFile.h"
#include "platform/CString.h"
#include "platform/WinTypes.h"

class CArchive {
 public:
  enum Mode { store = 0, load = 1 };
  CArchive(CFile* file, Mode mode, int bufferSize = 4096);
  ~CArchive() = default;
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  bool IsLoading() const { return m_nMode == load; }
  bool IsStoring() const { return m_nMode == store; }
  CFile* GetFile() const { return m_pFile; }
  void Flush();
  void Close();

  // Raw transfer; Read returns how many bytes arrived (short at end of file).
  UINT Read(void* buffer, UINT count);
  void Write(const void* buffer, UINT count);
  // Reads exactly count bytes or raises endOfFile.
  void ReadExact(void* buffer, UINT count);

  CArchive& operator<<(BYTE v);
  CArchive& operator<<(char v) { return *this << static_cast<BYTE>(v); }
  CArchive& operator<<(WORD v);
  CArchive& operator<<(short v) { return *this << static_cast<WORD>(v); }
  CArchive& operator<<(DWORD v);
  CArchive& operator<<(LONG v) { return *this << static_cast<DWORD>(v); }
  CArchive& operator<<(float v);
  CArchive& operator<<(double v);
  CArchive& operator<<(const CString& s);

  CArchive& operator>>(BYTE& v);
  CArchive& operator>>(char& v);
  CArchive& operator>>(WORD& v);
  CArchive& operator>>(short& v);
  CArchive& operator>>(DWORD& v);
  CArchive& operator>>(LONG& v);
  CArchive& operator>>(float& v);
  CArchive& operator>>(double& v);
  CArchive& operator>>(CString& s);

  // The class library's string encoding: a length prefix of 1 byte (< 255), or 0xFF and a
  // WORD (< 0xFFFF), or 0xFF 0xFFFF and a DWORD; then the bytes, no terminator.
  void WriteCString(const char* text, std::size_t length);

 private:
  CFile* m_pFile;
  Mode m_nMode;
};
