/*
 * Keeps a text as one owned heap copy, with null standing for the empty text. New text is copied
 * in through Duplicate, and readers go through GetString, which turns null into "", so they need
 * no null test of their own. The length is not stored but counted up to the first NUL on each
 * call. Appending, trimming and formatting build the new text before the old one is released,
 * while the case changes work in place.
 */
#include "platform/CString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <vector>

namespace {
// An empty text has no heap copy at all.
std::unique_ptr<char[]> Duplicate(const char* text, std::size_t length) {
  // Returning before memcpy lets a default string_view, whose data is null, pass through here.
  if (length == 0) return nullptr;
  auto p = std::make_unique<char[]>(length + 1);
  std::memcpy(p.get(), text, length);
  p[length] = '\0';
  return p;
}
}  // namespace

CString::CString() = default;
CString::CString(const char* text) : m_pchData(text ? Duplicate(text, std::strlen(text)) : nullptr) {}
CString::CString(const char* text, int length)
    : m_pchData(text && length > 0 ? Duplicate(text, static_cast<std::size_t>(length)) : nullptr) {}
CString::CString(std::string_view text) : m_pchData(Duplicate(text.data(), text.size())) {}
CString::CString(const CString& other) : m_pchData(Duplicate(other.GetString(), std::strlen(other.GetString()))) {}
CString::CString(CString&& other) noexcept = default;
CString::~CString() = default;

void CString::Empty() { m_pchData.reset(); }

void CString::Assign(const char* text, std::size_t length) {
  m_pchData = Duplicate(text, length);  // copied before the old text goes: text may point into it
}

CString& CString::operator=(const CString& other) {
  if (this != &other) Assign(other.GetString(), std::strlen(other.GetString()));
  return *this;
}
CString& CString::operator=(CString&& other) noexcept {
  if (this != &other) m_pchData = std::move(other.m_pchData);
  return *this;
}
CString& CString::operator=(const char* text) {
  if (text == nullptr) Empty();
  else Assign(text, std::strlen(text));
  return *this;
}
CString& CString::operator+=(const char* text) {
  if (text == nullptr || *text == '\0') return *this;
  // The joined text is built apart, so a string can be appended to itself: the old text still
  // exists while it is read.
  std::string joined = std::string(GetString()) + text;
  Assign(joined.data(), joined.size());
  return *this;
}
CString& CString::operator+=(const CString& other) { return *this += other.GetString(); }
CString& CString::operator+=(char c) {
  char s[2] = {c, '\0'};
  return *this += s;
}

int CString::GetLength() const { return static_cast<int>(std::strlen(GetString())); }
int CString::Compare(const char* other) const { return std::strcmp(GetString(), other ? other : ""); }
int CString::CompareNoCase(const char* other) const { return strcasecmp(GetString(), other ? other : ""); }

CString CString::Left(int n) const { return Mid(0, n); }
CString CString::Mid(int first, int n) const {
  int len = GetLength();
  first = std::clamp(first, 0, len);
  // A negative n, or one reaching past the end, means the rest of the text: Mid(3, 9) of "Hello"
  // has len 5, so n becomes 2 and the result is "lo".
  if (n < 0 || first + n > len) n = len - first;
  return CString(GetString() + first, n);
}
CString CString::Right(int n) const {
  int len = GetLength();
  n = std::clamp(n, 0, len);
  return CString(GetString() + len - n, n);
}
int CString::Find(char c, int start) const {
  if (start < 0 || start > GetLength()) return -1;
  const char* p = std::strchr(GetString() + start, c);
  // strchr also matches the terminator, so a search for '\0' is turned into -1 here.
  return p && c != '\0' ? static_cast<int>(p - GetString()) : -1;
}
int CString::Find(const char* sub, int start) const {
  if (start < 0 || start > GetLength() || sub == nullptr) return -1;
  const char* p = std::strstr(GetString() + start, sub);
  return p ? static_cast<int>(p - GetString()) : -1;
}
int CString::ReverseFind(char c) const {
  const char* p = std::strrchr(GetString(), c);
  return p && c != '\0' ? static_cast<int>(p - GetString()) : -1;
}
void CString::MakeUpper() {
  if (m_pchData == nullptr) return;
  // Where char is signed, bytes from 0x80 up would be negative, which toupper does not accept;
  // hence the cast.
  for (char* p = m_pchData.get(); *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
}
void CString::MakeLower() {
  if (m_pchData == nullptr) return;
  for (char* p = m_pchData.get(); *p; ++p) *p = static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
}
// Left makes a separate copy before the old text goes; a text of white space alone ends as null.
void CString::TrimRight() {
  int len = GetLength();
  while (len > 0 && std::isspace(static_cast<unsigned char>(GetString()[len - 1]))) --len;
  *this = Left(len);
}
void CString::TrimLeft() {
  const char* text = GetString();
  int i = 0;
  while (text[i] && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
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
  // This pass only measures. It uses up copy, so args is still unread for the pass that prints.
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n <= 0) {
    Empty();
    return;
  }
  std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  // Replacing the text last lets an argument point into this string's own text.
  Assign(buffer.data(), static_cast<std::size_t>(n));
}

CString operator+(const CString& a, const CString& b) { CString r(a); r += b; return r; }
CString operator+(const CString& a, const char* b) { CString r(a); r += b; return r; }
CString operator+(const char* a, const CString& b) { CString r(a); r += b; return r; }
