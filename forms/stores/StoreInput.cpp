/*
 * Reads fixed-size little-endian values from a store, each through ReadBytes, which delivers the
 * full count or throws CStoreDamage. Seek and Refuse throw the same type, for an offset outside
 * the file and for a value the caller rejects. The text passed as what names the item in the
 * messages.
 */
#include "forms/stores/StoreInput.h"

#include <cstring>
#include <utility>
#include <vector>

namespace store {

void ReadBytes(std::FILE* file, void* buffer, std::size_t count, const char* what) {
  // Zero bytes succeed even at the end of the file; an empty short text depends on this.
  if (count == 0) return;
  // Taken before the read, so the detail gives where the item starts while the problem text gives
  // where reading stopped.
  long start = file ? std::ftell(file) : -1L;
  std::size_t got = file ? std::fread(buffer, 1, count, file) : 0;
  if (got != count) {
    long at = file ? std::ftell(file) : -1L;
    throw CStoreDamage{std::string("the file ends inside ") + what + " (offset " + std::to_string(at) + ")",
                       std::string(what) + " at offset " + std::to_string(start) + ": " + std::to_string(got) +
                           " of " + std::to_string(count) + " bytes"};
  }
}

BYTE ReadByte(std::FILE* file, const char* what) {
  BYTE b = 0;
  ReadBytes(file, &b, 1, what);
  return b;
}

WORD ReadWord(std::FILE* file, const char* what) {
  BYTE b[2];
  ReadBytes(file, b, 2, what);
  return Word(b);
}

DWORD ReadDword(std::FILE* file, const char* what) {
  BYTE b[4];
  ReadBytes(file, b, 4, what);
  return Dword(b);
}

float Float(const BYTE* p) {
  DWORD bits = Dword(p);
  float f;
  // Copies the bit pattern; a cast would convert the integer's value instead.
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

float ReadFloat(std::FILE* file, const char* what) {
  BYTE b[4];
  ReadBytes(file, b, 4, what);
  return Float(b);
}

double ReadDouble(std::FILE* file, const char* what) {
  BYTE b[8];
  ReadBytes(file, b, 8, what);
  unsigned long long bits = 0;
  // Starts at the last byte, which ends up highest: six zero bytes, then F0 3F, give
  // 3FF0000000000000 hex, which is 1.0.
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | b[i];
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

CString ReadShortText(std::FILE* file, const char* what) {
  BYTE n = ReadByte(file, what);
  // A length byte is at most 255, so the text fits; it is not terminated, hence the explicit
  // length below.
  char buffer[256];
  ReadBytes(file, buffer, n, what);
  return CString(buffer, n);
}

void Seek(std::FILE* file, long offset, const char* what) {
  if (file == nullptr || offset < 0 || std::fseek(file, offset, SEEK_SET) != 0)
    throw CStoreDamage{std::string("cannot reach ") + what + " at offset " + std::to_string(offset),
                       std::string(what) + " at offset " + std::to_string(offset) + ": unreachable"};
  // fseek succeeds beyond the end; say so here rather than at the first read.
  long here = std::ftell(file);
  if (std::fseek(file, 0, SEEK_END) != 0) throw CStoreDamage{std::string("cannot reach ") + what};
  long end = std::ftell(file);
  // Puts the position back at the wanted offset after measuring the length.
  std::fseek(file, here, SEEK_SET);
  // The end itself is refused too: in a 100-byte file the last valid offset is 99.
  if (offset >= end)
    throw CStoreDamage{std::string(what) + " lies at offset " + std::to_string(offset) + ", beyond the end of the file (" +
                       std::to_string(end) + " bytes)",
                       std::string(what) + " at offset " + std::to_string(offset) + ": beyond the end at " +
                           std::to_string(end)};
}

void Refuse(std::FILE* file, long width, const char* field, long long value, std::string problem) {
  // The field has already been read: a WORD at offset 40 leaves the position at 42, and 42 - 2
  // gives 40 again.
  long at = file ? std::ftell(file) - width : -1L;
  throw CStoreDamage{std::move(problem),
                     std::string(field) + " at offset " + std::to_string(at) + ": " + std::to_string(value)};
}

}  // namespace store
