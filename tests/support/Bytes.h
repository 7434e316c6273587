// Builds little-endian byte fixtures by hand, so readers are checked against bytes written
// independently of the tools that make the real files.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>

class Bytes {
 public:
  Bytes& u8(unsigned v) { m_data += static_cast<char>(v & 0xFF); return *this; }
  Bytes& u16(unsigned v) { return u8(v).u8(v >> 8); }
  Bytes& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
  Bytes& f32(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return u32(bits);
  }
  Bytes& f64(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, 8);
    return u32(static_cast<std::uint32_t>(bits)).u32(static_cast<std::uint32_t>(bits >> 32));
  }
  Bytes& raw(const std::string& s) { m_data += s; return *this; }
  // A length byte and the bytes.
  Bytes& text(const std::string& s) { return u8(static_cast<unsigned>(s.size())).raw(s); }
  // A name in a fixed field, NUL-padded.
  Bytes& name(const std::string& s, std::size_t width = 31) {
    std::string field = s.substr(0, width);
    field.resize(width, '\0');
    return raw(field);
  }
  Bytes& zeros(std::size_t n) { m_data.append(n, '\0'); return *this; }
  Bytes& bytes(const Bytes& other) { return raw(other.str()); }
  // Overwrites a 32-bit value at a position (offsets known only later).
  void patch32(std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) m_data[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
  }
  std::size_t size() const { return m_data.size(); }
  const std::string& str() const { return m_data; }

 private:
  std::string m_data;
};
