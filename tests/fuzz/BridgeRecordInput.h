// The input of the bridge-record fuzz targets: with bit 0 of the first byte set, the rest is
// the record itself; otherwise the bytes after it are (offset low, offset high, value)
// patches of a valid base record, and bit 1 cuts the record short. Patching keeps most
// inputs the right size, so the search reaches the checks behind the size check.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/WinTypes.h"

inline std::vector<BYTE> BridgeRecordFromInput(const uint8_t* data, size_t size, const std::vector<BYTE>& base) {
  std::vector<BYTE> bytes;
  if (size > 0 && (data[0] & 1) != 0) {
    bytes.assign(data + 1, data + size);
    return bytes;
  }
  bytes = base;
  for (std::size_t i = size > 0 ? 1 : 0; i + 3 <= size; i += 3) {
    std::size_t at = (static_cast<std::size_t>(data[i]) | (static_cast<std::size_t>(data[i + 1]) << 8)) % 800;
    // Most of the checked fields lie in the first 729 bytes; the rest lands in the columns.
    if (data[i] & 0x80) at = 729 + (at * 12) % 9600;
    bytes[at] = data[i + 2];
  }
  if (size > 0 && (data[0] & 2) != 0) bytes.resize(bytes.size() - data[0] % 64);
  return bytes;
}
