// The class library's string: one pointer to a heap copy of the text (Windows-1252 bytes).
// It is exactly pointer-sized because the case data, which the withdrawal engine reads
// by position, holds strings as handles.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class CString {
 public:
  CString();
  CString(const char* text);  // NOLINT: implicit like the class library's
  CString(const char* text, int length);
  CString(std::string_view text);  // NOLINT
  CString(const CString& other);
  CString(CString&& other) noexcept;
  ~CString();

  CString& operator=(const CString& other);
  CString& operator=(CString&& other) noexcept;
  CString& operator=(const char* text);
  CString& operator+=(const CString& other);
  CString& operator+=(const char* text);
  CString& operator+=(char c);

  int GetLength() const;
  bool IsEmpty() const { return GetString()[0] == '\0'; }
  void Empty();
  const char* GetString() const { return m_pchData != nullptr ? m_pchData.get() : ""; }
  operator const char*() const { return GetString(); }  // NOLINT
  char GetAt(int i) const { return GetString()[i]; }
  std::string ToStdString() const { return GetString(); }

  int Compare(const char* other) const;
  int CompareNoCase(const char* other) const;
  CString Left(int n) const;
  CString Mid(int first, int n = -1) const;
  CString Right(int n) const;
  int Find(char c, int start = 0) const;
  int Find(const char* sub, int start = 0) const;
  int ReverseFind(char c) const;
  void MakeUpper();
  void MakeLower();
  void TrimRight();
  void TrimLeft();
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void FormatV(const char* format, va_list args);

  friend CString operator+(const CString& a, const CString& b);
  friend CString operator+(const CString& a, const char* b);
  friend CString operator+(const char* a, const CString& b);
  friend bool operator==(const CString& a, const CString& b) { return a.Compare(b) == 0; }
  friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }

 private:
  void Assign(const char* text, std::size_t length);
  std::unique_ptr<char[]> m_pchData;  // null when empty, never an empty heap copy
};

static_assert(sizeof(CString) == sizeof(void*), "CString must be a single handle");
