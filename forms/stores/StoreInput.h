// Checked reading of the installed stores. The stores are trusted data, but a truncated or
// damaged installation must give a message naming the file, never a read past the end:
// every read here either delivers all its bytes or throws CStoreDamage, which the stores
// catch and turn into their message (nothing escapes to their callers).
#pragma once
#include <cstdio>
#include <string>
#include <utility>

#include "platform/CString.h"
#include "platform/LittleEndian.h"
#include "platform/WinTypes.h"

struct CStoreDamage {
  explicit CStoreDamage(std::string what, std::string where = {})
      : problem(std::move(what)), detail(std::move(where)) {}
  std::string problem;  // what was wrong, for the message
  std::string detail;   // where: the field, its offset in the file and the value, for the log
};

namespace store {
void ReadBytes(std::FILE* file, void* buffer, std::size_t count, const char* what);
BYTE ReadByte(std::FILE* file, const char* what);
WORD ReadWord(std::FILE* file, const char* what);
DWORD ReadDword(std::FILE* file, const char* what);
float ReadFloat(std::FILE* file, const char* what);
double ReadDouble(std::FILE* file, const char* what);
// A length byte, then that many bytes (no terminator).
CString ReadShortText(std::FILE* file, const char* what);
void Seek(std::FILE* file, long offset, const char* what);
// Refuses the value of a field of width bytes just read: problem for the message, the
// field's offset and the value for the detail.
[[noreturn]] void Refuse(std::FILE* file, long width, const char* field, long long value, std::string problem);
// Little-endian decoding of bytes already read.
using le::Dword;
using le::Word;
float Float(const BYTE* p);
}  // namespace store
