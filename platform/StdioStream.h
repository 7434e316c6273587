// An open C stream that closes itself: the readers of the installed stores keep one open
// for as long as they live, and a refused or damaged file must not leak it on any path.
#pragma once
#include <cstdio>

class StdioStream {
 public:
  StdioStream() = default;
  explicit StdioStream(std::FILE* stream) : m_pStream(stream) {}
  ~StdioStream() { reset(); }
  StdioStream(StdioStream&& other) noexcept : m_pStream(other.m_pStream) { other.m_pStream = nullptr; }
  StdioStream& operator=(StdioStream&& other) noexcept {
    if (this != &other) {
      reset(other.m_pStream);
      other.m_pStream = nullptr;
    }
    return *this;
  }
  StdioStream(const StdioStream&) = delete;
  StdioStream& operator=(const StdioStream&) = delete;

  // The readers pass it wherever a FILE* is read from.
  operator std::FILE*() const { return m_pStream; }  // NOLINT
  std::FILE* get() const { return m_pStream; }
  void reset(std::FILE* stream = nullptr) {
    if (m_pStream != nullptr) std::fclose(m_pStream);
    m_pStream = stream;
  }

 private:
  std::FILE* m_pStream = nullptr;
};
