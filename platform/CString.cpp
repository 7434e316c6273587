#include "platform/CString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <vector>

namespace {
char g_empty[1] = {'\0'};

char* Duplicate(const char* text, std::size_t length) {
  if (length == 0) return g_empty;
  char* p = new char[length + 1];
  std::memcpy(p, text, length);
  p[length] = '\0';
  return p;
}
}  // namespace

CString::CString() : m_pchData(g_empty) {}
CString::CString(const char* text) : m_pchData(text ? Duplicate(text, std::strlen(text)) : g_empty) {}
CString::CString(const char* text, int length)
    : m_pchData(text && length > 0 ? Duplicate(text, static_cast<std::size_t>(length)) : g_empty) {}
CString::CString(std::string_view text) : m_pchData(Duplicate(text.data(), text.size())) {}
CString::CString(const CString& other) : m_pchData(Duplicate(other.m_pchData, std::strlen(other.m_pchData))) {}
CString::CString(CString&& other) noexcept : m_pchData(other.m_pchData) { other.m_pchData = g_empty; }
CString::~CString() { Empty(); }

void CString::Empty() {
  if (m_pchData != g_empty) delete[] m_pchData;
  m_pchData = g_empty;
}

void CString::Assign(const char* text, std::size_t length) {
  char* p = Duplicate(text, length);  // copy first: text may point into our own buffer
  Empty();
  m_pchData = p;
}

CString& CString::operator=(const CString& other) {
  if (this != &other) Assign(other.m_pchData, std::strlen(other.m_pchData));
  return *this;
}
CString& CString::operator=(CString&& other) noexcept {
  if (this != &other) {
    Empty();
    m_pchData = other.m_pchData;
    other.m_pchData = g_empty;
  }
  return *this;
}
CString& CString::operator=(const char* text) {
  if (text == nullptr) Empty();
  else Assign(text, std::strlen(text));
  return *this;
}
CString& CString::operator+=(const char* text) {
  if (text == nullptr || *text == '\0') return *this;
  std::string joined = std::string(m_pchData) + text;
  Assign(joined.data(), joined.size());
  return *this;
}
CString& CString::operator+=(const CString& other) { return *this += other.m_pchData; }
CString& CString::operator+=(char c) {
  char s[2] = {c, '\0'};
  return *this += s;
}

int CString::GetLength() const { return static_cast<int>(std::strlen(m_pchData)); }
int CString::Compare(const char* other) const { return std::strcmp(m_pchData, other ? other : ""); }
int CString::CompareNoCase(const char* other) const { return strcasecmp(m_pchData, other ? other : ""); }

CString CString::Left(int n) const { return Mid(0, n); }
CString CString::Mid(int first, int n) const {
  int len = GetLength();
  first = std::clamp(first, 0, len);
  if (n < 0 || first + n > len) n = len - first;
  return CString(m_pchData + first, n);
}
CString CString::Right(int n) const {
  int len = GetLength();
  n = std::clamp(n, 0, len);
  return CString(m_pchData + len - n, n);
}
int CString::Find(char c, int start) const {
  if (start < 0 || start > GetLength()) return -1;
  const char* p = std::strchr(m_pchData + start, c);
  return p && c != '\0' ? static_cast<int>(p - m_pchData) : -1;
}
int CString::Find(const char* sub, int start) const {
  if (start < 0 || start > GetLength() || sub == nullptr) return -1;
  const char* p = std::strstr(m_pchData + start, sub);
  return p ? static_cast<int>(p - m_pchData) : -1;
}
int CString::ReverseFind(char c) const {
  const char* p = std::strrchr(m_pchData, c);
  return p && c != '\0' ? static_cast<int>(p - m_pchData) : -1;
}
void CString::MakeUpper() {
  if (m_pchData == g_empty) return;
  for (char* p = m_pchData; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
}
void CString::MakeLower() {
  if (m_pchData == g_empty) return;
  for (char* p = m_pchData; *p; ++p) *p = static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
}
void CString::TrimRight() {
  int len = GetLength();
  while (len > 0 && std::isspace(static_cast<unsigned char>(m_pchData[len - 1]))) --len;
  *this = Left(len);
}
void CString::TrimLeft() {
  int i = 0;
  while (m_pchData[i] && std::isspace(static_cast<unsigned char>(m_pchData[i]))) ++i;
  *this = Mid(i);
}
void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}
void CString::FormatV(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n <= 0) {
    Empty();
    return;
  }
  std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  Assign(buffer.data(), static_cast<std::size_t>(n));
}

CString operator+(const CString& a, const CString& b) { CString r(a); r += b; return r; }
CString operator+(const CString& a, const char* b) { CString r(a); r += b; return r; }
CString operator+(const char* a, const CString& b) { CString r(a); r += b; return r; }
