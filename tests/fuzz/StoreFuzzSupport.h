// Writes a fuzz input to a scratch file the stores can open by name.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

inline const std::string& FuzzStorePath(const char* name) {
  static const std::string path = "/tmp/finovar-fuzz-" + std::to_string(::getpid()) + "-" + name;
  return path;
}

inline void WriteFuzzStore(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}
