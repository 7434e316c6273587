// Metafiles written record by record for the tests, straight from the format's layouts, so
// the player is tried on files our recorder never writes (bitmaps of every depth, regions,
// the transfers other programs use).
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/WinTypes.h"

namespace wmf_bytes {

// The words of a byte string, padded to a whole word.
inline std::vector<WORD> Words(const std::vector<BYTE>& bytes) {
  std::vector<WORD> w;
  for (std::size_t i = 0; i < bytes.size(); i += 2)
    w.push_back(static_cast<WORD>(bytes[i] | ((i + 1 < bytes.size() ? bytes[i + 1] : 0) << 8)));
  return w;
}

class Writer {
 public:
  explicit Writer(WORD objects = 8) : m_objects(objects) {}
  Writer& Record(WORD function, std::vector<WORD> params) {
    DWORD size = 3 + static_cast<DWORD>(params.size());
    m_words.push_back(static_cast<WORD>(size & 0xFFFF));
    m_words.push_back(static_cast<WORD>(size >> 16));
    m_words.push_back(function);
    m_words.insert(m_words.end(), params.begin(), params.end());
    return *this;
  }
  // Parameters followed by bytes (a bitmap, a name).
  Writer& Record(WORD function, std::vector<WORD> params, const std::vector<BYTE>& bytes) {
    std::vector<WORD> tail = Words(bytes);
    params.insert(params.end(), tail.begin(), tail.end());
    return Record(function, std::move(params));
  }
  std::vector<BYTE> Bytes() const {
    std::vector<WORD> all = {1, 9, 0x0300, 0, 0, m_objects, 0, 0, 0};
    DWORD total = static_cast<DWORD>(all.size() + m_words.size() + 3);
    all[3] = static_cast<WORD>(total & 0xFFFF);
    all[4] = static_cast<WORD>(total >> 16);
    all.insert(all.end(), m_words.begin(), m_words.end());
    all.insert(all.end(), {3, 0, 0});
    std::vector<BYTE> out;
    for (WORD w : all) {
      out.push_back(static_cast<BYTE>(w & 0xFF));
      out.push_back(static_cast<BYTE>(w >> 8));
    }
    return out;
  }

 private:
  WORD m_objects;
  std::vector<WORD> m_words;
};

inline WORD S(int v) { return static_cast<WORD>(static_cast<std::int16_t>(v)); }
inline WORD Lo(DWORD v) { return static_cast<WORD>(v & 0xFFFF); }
inline WORD Hi(DWORD v) { return static_cast<WORD>(v >> 16); }

// A packed bitmap of the given depth from pixels 0xRRGGBB, top row first. Depths up to 8
// take a colour table of the distinct colours; the rows are stored bottom first unless
// topDown asks otherwise.
inline std::vector<BYTE> Dib(int bpp, int width, int height, const std::vector<std::uint32_t>& rgb, bool topDown = false) {
  std::vector<std::uint32_t> table;
  if (bpp <= 8)
    for (std::uint32_t c : rgb) {
      bool known = false;
      for (std::uint32_t t : table) known = known || t == c;
      if (!known) table.push_back(c);
    }
  auto put16 = [](std::vector<BYTE>& o, unsigned v) { o.push_back(v & 0xFF); o.push_back((v >> 8) & 0xFF); };
  auto put32 = [&](std::vector<BYTE>& o, unsigned v) { put16(o, v & 0xFFFF); put16(o, v >> 16); };
  std::vector<BYTE> out;
  put32(out, 40);
  put32(out, static_cast<unsigned>(width));
  put32(out, static_cast<unsigned>(topDown ? -height : height));
  put16(out, 1);
  put16(out, static_cast<unsigned>(bpp));
  put32(out, 0);
  put32(out, 0);
  put32(out, 2835);
  put32(out, 2835);
  put32(out, static_cast<unsigned>(table.size()));
  put32(out, 0);
  for (std::uint32_t c : table) put32(out, c);
  const std::size_t stride = ((static_cast<std::size_t>(width) * bpp + 31) / 32) * 4;
  for (int i = 0; i < height; ++i) {
    int row = topDown ? i : height - 1 - i;
    std::vector<BYTE> line(stride, 0);
    for (int x = 0; x < width; ++x) {
      std::uint32_t c = rgb[static_cast<std::size_t>(row) * width + x];
      unsigned index = 0;
      for (std::size_t t = 0; t < table.size(); ++t)
        if (table[t] == c) index = static_cast<unsigned>(t);
      switch (bpp) {
        case 1: line[x / 8] |= static_cast<BYTE>(index << (7 - x % 8)); break;
        case 4: line[x / 2] |= static_cast<BYTE>(index << (x % 2 ? 0 : 4)); break;
        case 8: line[x] = static_cast<BYTE>(index); break;
        case 24:
          line[3 * x] = c & 0xFF, line[3 * x + 1] = (c >> 8) & 0xFF, line[3 * x + 2] = (c >> 16) & 0xFF;
          break;
        default:
          line[4 * x] = c & 0xFF, line[4 * x + 1] = (c >> 8) & 0xFF, line[4 * x + 2] = (c >> 16) & 0xFF;
          break;
      }
    }
    out.insert(out.end(), line.begin(), line.end());
  }
  return out;
}

}  // namespace wmf_bytes
