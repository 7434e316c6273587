// Little-endian decoding of bytes already read (files, registry data, metafile records), and
// the encoding the data compilers append with.
#pragma once
#include <string>

#include "platform/WinTypes.h"

namespace le {
inline WORD Word(const BYTE* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }
inline DWORD Dword(const BYTE* p) {
  return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16) |
         (static_cast<DWORD>(p[3]) << 24);
}

// The low 16 (32) bits of v, low byte first.
inline void AppendWord(std::string& out, unsigned v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
inline void AppendDword(std::string& out, unsigned v) {
  AppendWord(out, v & 0xFFFF);
  AppendWord(out, v >> 16);
}
}  // namespace le
