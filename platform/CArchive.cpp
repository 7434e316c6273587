/*
 * Moves primitives and strings between memory and a CFile in a byte order that does not depend on
 * the host. Integers go through PutLE and GetLE, and floating values are first copied bit for bit
 * into an integer of the same size. Writing ends in Write and extraction in ReadExact, which pass
 * the bytes to the file. The mode set at construction decides which direction is allowed, and the
 * other one throws. The archive only borrows the file pointer and never deletes it.
 */
#include "platform/CArchive.h"

#include <cstring>
#include <vector>

namespace {
template <typename T>
void PutLE(CArchive& ar, T value) {
  BYTE bytes[sizeof(T)];
  // The shift picks bytes by value, lowest first, so the WORD 0x1234 is written as 34 12.
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<BYTE>(value >> (8 * i));
  ar.Write(bytes, sizeof(T));
}
template <typename T>
T GetLE(CArchive& ar) {
  BYTE bytes[sizeof(T)];
  ar.ReadExact(bytes, sizeof(T));
  T value = 0;
  // Each byte is widened to T before the shift, since the shift reaches 56 bits for an eight-byte
  // value, too far for an int.
  for (std::size_t i = 0; i < sizeof(T); ++i) value = static_cast<T>(value | (static_cast<T>(bytes[i]) << (8 * i)));
  return value;
}
}  // namespace

CArchive::CArchive(CFile* file, Mode mode, int) : m_pFile(file), m_nMode(mode) {}

void CArchive::Flush() {
  if (IsStoring() && m_pFile) m_pFile->Flush();
}
// The CFile stays open, so its owner still has to close it.
void CArchive::Close() { Flush(); }

UINT CArchive::Read(void* buffer, UINT count) {
  if (!IsLoading()) throw CArchiveException(CArchiveException::writeOnly, m_pFile->GetFilePath());
  return m_pFile->Read(buffer, count);
}
void CArchive::Write(const void* buffer, UINT count) {
  if (!IsStoring()) throw CArchiveException(CArchiveException::readOnly, m_pFile->GetFilePath());
  m_pFile->Write(buffer, count);
}
void CArchive::ReadExact(void* buffer, UINT count) {
  // On a short read the bytes that did arrive are already in buffer and the file position has
  // moved past them.
  if (Read(buffer, count) != count)
    throw CArchiveException(CArchiveException::endOfFile, m_pFile->GetFilePath());
}

CArchive& CArchive::operator<<(BYTE v) { Write(&v, 1); return *this; }
CArchive& CArchive::operator<<(WORD v) { PutLE(*this, v); return *this; }
CArchive& CArchive::operator<<(DWORD v) { PutLE(*this, v); return *this; }
CArchive& CArchive::operator<<(float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, 4);
  PutLE(*this, bits);
  return *this;
}
CArchive& CArchive::operator<<(double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, 8);
  PutLE(*this, bits);
  return *this;
}
CArchive& CArchive::operator<<(const CString& s) {
  WriteCString(s.GetString(), static_cast<std::size_t>(s.GetLength()));
  return *this;
}

void CArchive::WriteCString(const char* text, std::size_t length) {
  // The value 0xFF marks the longer form, so 255 itself cannot use one byte: 254 is written as FE,
  // 255 as FF FF 00, and 65535 as FF FF FF followed by FF FF 00 00.
  if (length < 255) {
    *this << static_cast<BYTE>(length);
  } else if (length < 0xFFFF) {
    *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(length);
  } else {
    *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(length);
  }
  if (length > 0) Write(text, static_cast<UINT>(length));
}

CArchive& CArchive::operator>>(BYTE& v) { ReadExact(&v, 1); return *this; }
CArchive& CArchive::operator>>(char& v) { ReadExact(&v, 1); return *this; }
CArchive& CArchive::operator>>(WORD& v) { v = GetLE<WORD>(*this); return *this; }
CArchive& CArchive::operator>>(short& v) { v = static_cast<short>(GetLE<WORD>(*this)); return *this; }
CArchive& CArchive::operator>>(DWORD& v) { v = GetLE<DWORD>(*this); return *this; }
CArchive& CArchive::operator>>(LONG& v) { v = static_cast<LONG>(GetLE<DWORD>(*this)); return *this; }
CArchive& CArchive::operator>>(float& v) {
  std::uint32_t bits = GetLE<std::uint32_t>(*this);
  std::memcpy(&v, &bits, 4);
  return *this;
}
CArchive& CArchive::operator>>(double& v) {
  std::uint64_t bits = GetLE<std::uint64_t>(*this);
  std::memcpy(&v, &bits, 8);
  return *this;
}
CArchive& CArchive::operator>>(CString& s) {
  BYTE b;
  *this >> b;
  DWORD length = b;
  if (b == 0xFF) {
    WORD w;
    *this >> w;
    length = w;
    if (w == 0xFFFF) *this >> length;
  }
  // A length beyond what the file still holds is a broken file, not a huge allocation.
  long long remaining = m_pFile->GetLength() - m_pFile->GetPosition();
  if (static_cast<long long>(length) > remaining)
    throw CArchiveException(CArchiveException::endOfFile, m_pFile->GetFilePath());
  std::vector<char> bytes(length);
  if (length > 0) ReadExact(bytes.data(), length);
  // The target is replaced only after all bytes have arrived, so an exception leaves its old text
  // in place.
  s = CString(bytes.data(), static_cast<int>(length));
  return *this;
}
