/*
 * Keeps a text in an owned buffer of capacity + 1 bytes, with the length held apart from the
 * capacity. Constructors and setters go through Reserve when they need room, while InsertAt and
 * Format stay within the capacity they find. Running out of memory, assigning null and an index
 * outside the capacity end the program through Fatal.
 */
#include "forms/values/String.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

IMPLEMENT_SERIAL(String, CObject, 4)

namespace {
[[noreturn]] void Fatal(const char* message) {
  std::fputs(message, stdout);
  std::fflush(stdout);
  std::exit(1);
}
constexpr const char* kNoMemory = "\a\aError! String::not enough memory to expand String";
constexpr const char* kNoMemoryCtor = "\a\aString::String - not enough memory to allocate object";
}  // namespace

// A zero-filled buffer of capacity + 1; keep copies the old text over.
void String::Reserve(int capacity, bool keep, const char* message) {
  if (capacity < 0) capacity = 0;
  // The trailing () zero-fills the array, which also terminates whatever is copied in.
  std::unique_ptr<char[]> p(new (std::nothrow) char[static_cast<std::size_t>(capacity) + 1]());
  if (p == nullptr) Fatal(message);
  // Copies at most the new capacity; the caller sets m_nLength.
  if (keep && m_pBuffer != nullptr) std::memcpy(p.get(), m_pBuffer.get(), static_cast<std::size_t>(m_nLength < capacity ? m_nLength : capacity));
  m_pBuffer = std::move(p);
  m_nCapacity = capacity;
}

String::String(const char* text) {
  // Even capacity 0 allocates one byte, so the buffer is not null when Assign runs.
  Reserve(0, false, kNoMemoryCtor);
  if (text != nullptr) Assign(text);
}

String::String(int capacity, const char* text) {
  Reserve(capacity, false, kNoMemoryCtor);
  if (text != nullptr) Assign(text);
}

String::String(const String& other) : CObject(other) {
  Reserve(other.m_nCapacity, false, kNoMemoryCtor);
  m_nLength = other.m_nLength;
  // Copies by length, so embedded zero bytes survive; the zero fill supplies the terminator.
  std::memcpy(m_pBuffer.get(), other.m_pBuffer.get(), static_cast<std::size_t>(other.m_nLength));
}

String::~String() = default;

void String::Assign(const char* text) {
  if (text == nullptr) Fatal("Error! String::cannot assign NULL to a String");
  int n = static_cast<int>(std::strlen(text));
  // Handed its own buffer, the string only measures its length again, which fits text written
  // straight into the buffer.
  if (text == m_pBuffer.get()) {
    m_nLength = n;
    return;
  }
  if (m_nCapacity < n) Reserve(n, false, kNoMemory);
  // The text may lie inside our own buffer (a tail of it); it then fits and may overlap.
  std::memmove(m_pBuffer.get(), text, static_cast<std::size_t>(n) + 1);
  m_nLength = n;
}

void String::Assign(const String& other) {
  if (&other == this) return;
  if (m_nCapacity < other.m_nLength) Reserve(other.m_nCapacity, false, kNoMemory);
  std::memcpy(m_pBuffer.get(), other.m_pBuffer.get(), static_cast<std::size_t>(other.m_nLength));
  m_pBuffer[other.m_nLength] = '\0';
  m_nLength = other.m_nLength;
}

BOOL String::SetBytes(const void* data, int n) {
  if (n < 0) n = 0;
  if (m_nCapacity < n) Reserve(n, false, kNoMemory);
  m_nLength = n;
  std::memmove(m_pBuffer.get(), data, static_cast<std::size_t>(n));
  m_pBuffer[n] = '\0';
  return TRUE;
}

BOOL String::SetLength(int n) {
  if (n < 0) n = 0;
  // Beyond the capacity the new buffer is all zeros; within it the bytes already there stay and
  // only length and terminator change.
  if (m_nCapacity < n) Reserve(n, false, kNoMemory);
  m_nLength = n;
  m_pBuffer[n] = '\0';
  return TRUE;
}

char& String::At(int i) {
  // The bound is the capacity, not the length, so characters past the current text can be reached
  // as well.
  if (i < 0 || i >= m_nCapacity) Fatal("String::Array out of bounds\n");
  return m_pBuffer[i];
}

void String::DeleteAt(int pos) {
  if (pos < 0 || pos >= m_nLength) return;
  // The count takes in the terminator: deleting at 1 in "ABCD" moves "CD" and its zero byte, 3
  // bytes in all.
  std::memmove(m_pBuffer.get() + pos, m_pBuffer.get() + pos + 1, static_cast<std::size_t>(m_nLength - pos));
  --m_nLength;
}

void String::InsertAt(char c, int pos) {
  if (m_nCapacity == 0 || pos < 0 || pos >= m_nCapacity) return;
  // With capacity 5 and "ABCDE", inserting X at 1 drops E and gives "AXBCD".
  if (m_nLength == m_nCapacity) --m_nLength;  // full: the last character makes room
  // A position past the text appends instead of leaving a gap.
  if (pos > m_nLength) pos = m_nLength;
  std::memmove(m_pBuffer.get() + pos + 1, m_pBuffer.get() + pos, static_cast<std::size_t>(m_nLength - pos));
  m_pBuffer[pos] = c;
  ++m_nLength;
  m_pBuffer[m_nLength] = '\0';
}

void String::TrimRight() {
  while (m_nLength > 0 && m_pBuffer[m_nLength - 1] == ' ') --m_nLength;
  m_pBuffer[m_nLength] = '\0';
}

void String::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // vsnprintf returns the length the whole result would have: with capacity 10 and a 14-character
  // result it returns 14, and the length becomes 10.
  int n = std::vsnprintf(m_pBuffer.get(), static_cast<std::size_t>(m_nCapacity) + 1, format, args);
  va_end(args);
  // The caller sizes the buffer; a result that does not fit is cut at the capacity.
  m_nLength = n < 0 ? 0 : (n > m_nCapacity ? m_nCapacity : n);
}

// Stored as a DWORD length and then the bytes, without a terminator; an empty string is the length
// alone.
void String::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<DWORD>(m_nLength);
    if (m_nLength > 0) ar.Write(m_pBuffer.get(), static_cast<UINT>(m_nLength));
    return;
  }
  DWORD length;
  ar >> length;
  // A length beyond what the file holds is a broken file: refuse it before allocating.
  CFile* file = ar.GetFile();
  if (static_cast<long long>(length) > file->GetLength() - file->GetPosition())
    throw CArchiveException(CArchiveException::endOfFile, file->GetFilePath());
  int n = static_cast<int>(length);
  if (m_nCapacity < n) Reserve(n, false, kNoMemory);
  // Clears the whole buffer first, so the text read is terminated and nothing of a longer old text
  // remains behind it.
  std::memset(m_pBuffer.get(), 0, static_cast<std::size_t>(m_nCapacity) + 1);
  ar.ReadExact(m_pBuffer.get(), static_cast<UINT>(n));
  m_nLength = n;
}
