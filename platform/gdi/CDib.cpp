/*
 * Turns packed bitmaps and old device bitmaps into one array of opaque 32-bit pixels, top row
 * first, and writes that array out again as a packed bitmap. Both loaders check the sizes before
 * they read the colour table or the rows, and refuse through Fail, which empties the object and
 * keeps the reason. The pixel loops have no bounds checks of their own, so a new format must be
 * covered by the size checks before it reaches them.
 */
#include "platform/gdi/CDib.h"

#include <algorithm>

#include "platform/LittleEndian.h"

namespace {
using le::Dword;
using le::Word;

constexpr std::uint32_t kOpaque = 0xFF000000u;

// A channel through a bit-field mask, widened to eight bits.
std::uint32_t Channel(std::uint32_t value, std::uint32_t mask) {
  // An empty mask has no lowest set bit, so the search below would never find its end.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1u) == 0) ++shift;
  // Mask 0x03E0 gives shift 5 and five bits. A full value of 31 becomes 31 * 255 / 31 = 255, and
  // 16 becomes 131.
  std::uint32_t m = mask >> shift;
  int bits = 0;
  while (((m >> bits) & 1u) != 0 && bits < 32) ++bits;
  std::uint32_t v = (value & mask) >> shift;
  // Wider channels keep their top eight bits: ten bits holding 1023 give 1023 >> 2 = 255.
  if (bits >= 8) return v >> (bits - 8);
  // Short channels are scaled so full scale stays full.
  return v * 255 / ((1u << bits) - 1);
}

void PutWord(std::vector<BYTE>& out, WORD v) {
  out.push_back(static_cast<BYTE>(v & 0xFF));
  out.push_back(static_cast<BYTE>(v >> 8));
}
void PutDword(std::vector<BYTE>& out, DWORD v) {
  PutWord(out, static_cast<WORD>(v & 0xFFFF));
  PutWord(out, static_cast<WORD>(v >> 16));
}
}  // namespace

// Returns FALSE so that a check can refuse in one statement. Clearing the pixels keeps a picture
// loaded earlier from surviving a failed load.
BOOL CDib::Fail(const char* reason) {
  m_error = reason;
  m_bottomUp = false;
  m_width = m_height = 0;
  m_pixels.clear();
  return FALSE;
}

// Negative sizes count as zero and give an empty bitmap; the alpha in argb is overridden to
// opaque.
void CDib::Create(int width, int height, std::uint32_t argb) {
  m_error.clear();
  m_bottomUp = false;
  m_width = std::max(width, 0);
  m_height = std::max(height, 0);
  m_pixels.assign(static_cast<std::size_t>(m_width) * m_height, argb | kOpaque);
}

BOOL CDib::Load(const BYTE* data, std::size_t size, bool paletteIndices) {
  m_error.clear();
  // Twelve bytes is the shortest header accepted, so the core header fields, the last at offset
  // 10, lie within the data.
  if (data == nullptr || size < 12) return Fail("the bitmap header is cut short");
  const DWORD headerSize = Dword(data);
  long long width = 0, height = 0;
  int bpp = 0;
  DWORD compression = 0, colorsUsed = 0;
  std::size_t entryBytes = 4;
  if (headerSize == 12) {  // the old core header
    width = Word(data + 4);
    height = static_cast<std::int16_t>(Word(data + 6));
    bpp = Word(data + 10);
    entryBytes = 3;
  } else if (headerSize >= 40 && headerSize <= size) {
    width = static_cast<std::int32_t>(Dword(data + 4));
    height = static_cast<std::int32_t>(Dword(data + 8));
    bpp = Word(data + 14);
    compression = Dword(data + 16);
    colorsUsed = Dword(data + 32);
  } else {
    return Fail("the bitmap header is not one this system reads");
  }
  const bool topDown = height < 0;
  // The sizes are long long, so negating -2^31 does not overflow, and neither does the product
  // checked against kMaxPixels.
  if (topDown) height = -height;
  if (width <= 0 || height <= 0) return Fail("the bitmap is empty");
  if (width * height > kMaxPixels) return Fail("the bitmap is too large");
  if (compression != 0 && compression != 3) return Fail("the bitmap is compressed");
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
    return Fail("the bitmap's colour depth is not one this system reads");
  if (compression == 3 && bpp != 16 && bpp != 32) return Fail("the bitmap's bit fields do not fit its depth");
  if (paletteIndices && bpp <= 8) return Fail("the bitmap's colours are palette indices");
  // From here on, at is the offset of the next part: past the header, then any masks, then the
  // colour table, to the first row.
  std::size_t at = headerSize;
  std::uint32_t masks[3] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu};
  // Plain 16-bit pixels hold five bits for each colour, red highest.
  if (bpp == 16 && compression == 0) masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
  if (compression == 3) {
    // The masks follow a plain header; the later headers hold them inside.
    std::size_t from = headerSize == 40 ? headerSize : 40;
    if (from + 12 > size) return Fail("the bitmap's bit fields are cut short");
    for (int i = 0; i < 3; ++i) masks[i] = Dword(data + from + 4 * i);
    // Only masks that follow a 40-byte header take up room of their own; in longer headers they
    // are already counted in headerSize.
    if (headerSize == 40) at += 12;
  }
  std::size_t colors = 0;
  // Zero means a full table, 256 colours at 8 bits. A larger count is cut to that, so the loop
  // cannot write past the palette.
  if (bpp <= 8) colors = colorsUsed != 0 ? std::min<DWORD>(colorsUsed, 1u << bpp) : (1u << bpp);
  else if (colorsUsed != 0 && colorsUsed <= 256) colors = colorsUsed;  // an optimisation palette, unused
  // The minimum keeps the unsigned subtraction from wrapping when at already lies past the end.
  if (colors * entryBytes > size - std::min(at, size)) return Fail("the bitmap's colour table is cut short");
  // The palette has room for each index the depth can express. A 4-bit bitmap with three colours
  // gets 16 entries, the other 13 opaque black.
  std::vector<std::uint32_t> palette(bpp <= 8 ? (1u << bpp) : 0, kOpaque);
  for (std::size_t i = 0; i < colors && bpp <= 8; ++i) {
    const BYTE* e = data + at + i * entryBytes;
    palette[i] = kOpaque | (static_cast<std::uint32_t>(e[2]) << 16) | (static_cast<std::uint32_t>(e[1]) << 8) | e[0];
  }
  at += colors * entryBytes;
  // Rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4 units, 16
  // bytes.
  const std::size_t stride = ((static_cast<std::size_t>(width) * bpp + 31) / 32) * 4;
  if (at > size || stride * static_cast<std::size_t>(height) > size - at) return Fail("the bitmap's rows are cut short");
  m_width = static_cast<int>(width);
  m_height = static_cast<int>(height);
  m_bottomUp = !topDown;
  m_pixels.assign(static_cast<std::size_t>(width * height), kOpaque);
  for (int row = 0; row < m_height; ++row) {
    // In a bottom-up bitmap of three rows, output row 0 reads stored row 2.
    const BYTE* line = data + at + stride * static_cast<std::size_t>(topDown ? row : m_height - 1 - row);
    std::uint32_t* out = m_pixels.data() + static_cast<std::size_t>(row) * m_width;
    for (int x = 0; x < m_width; ++x) {
      std::uint32_t c = 0;
      switch (bpp) {
        // The leftmost pixel is the highest bit: x = 9 takes byte 1 and shifts by 6. At 4 bits,
        // the even x takes the high half of the byte.
        case 1: c = palette[(line[x >> 3] >> (7 - (x & 7))) & 1]; break;
        case 4: c = palette[(line[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF]; break;
        case 8: c = palette[line[x]]; break;
        case 24: c = kOpaque | (static_cast<std::uint32_t>(line[3 * x + 2]) << 16) | (line[3 * x + 1] << 8) | line[3 * x]; break;
        case 16:
        case 32: {
          std::uint32_t v = bpp == 16 ? Word(line + 2 * x) : Dword(line + 4 * x);
          c = kOpaque | (Channel(v, masks[0]) << 16) | (Channel(v, masks[1]) << 8) | Channel(v, masks[2]);
          break;
        }
        default: break;
      }
      out[x] = c;
    }
  }
  return TRUE;
}

BOOL CDib::LoadDeviceBitmap(const BYTE* header, std::size_t headerSize, const BYTE* bits, std::size_t bitsSize) {
  m_error.clear();
  if (header == nullptr || headerSize < 10) return Fail("the bitmap header is cut short");
  const long long width = static_cast<std::int16_t>(Word(header + 2));
  const long long height = static_cast<std::int16_t>(Word(header + 4));
  const std::size_t rowBytes = Word(header + 6);
  const int planes = header[8], bpp = header[9];
  if (width <= 0 || height <= 0) return Fail("the bitmap is empty");
  if (width * height > kMaxPixels) return Fail("the bitmap is too large");
  if (planes != 1 || (bpp != 1 && bpp != 24 && bpp != 32))
    return Fail("the device bitmap's colour depth is not one this system reads");
  // Compared in bits, so no rounding is needed: 10 pixels of 1 bit need two bytes. Rows then
  // advance by the header's own rowBytes, padding included.
  if (rowBytes * 8 < static_cast<std::size_t>(width) * bpp) return Fail("the bitmap's rows are shorter than its width");
  if (bits == nullptr || rowBytes * static_cast<std::size_t>(height) > bitsSize) return Fail("the bitmap's rows are cut short");
  m_width = static_cast<int>(width);
  m_height = static_cast<int>(height);
  m_bottomUp = false;
  m_pixels.assign(static_cast<std::size_t>(width * height), kOpaque);
  for (int row = 0; row < m_height; ++row) {
    const BYTE* line = bits + rowBytes * static_cast<std::size_t>(row);
    std::uint32_t* out = m_pixels.data() + static_cast<std::size_t>(row) * m_width;
    for (int x = 0; x < m_width; ++x) {
      // There is no colour table here: a set bit is white and a clear bit is black.
      if (bpp == 1) out[x] = ((line[x >> 3] >> (7 - (x & 7))) & 1) ? 0xFFFFFFFFu : kOpaque;
      else {
        const BYTE* p = line + static_cast<std::size_t>(x) * (bpp / 8);
        out[x] = kOpaque | (static_cast<std::uint32_t>(p[2]) << 16) | (p[1] << 8) | p[0];
      }
    }
  }
  return TRUE;
}

std::vector<BYTE> CDib::ToPacked() const {
  std::vector<BYTE> out;
  out.reserve(40 + m_pixels.size() * 4);
  PutDword(out, 40);
  PutDword(out, static_cast<DWORD>(m_width));
  // The positive height marks the rows as bottom first, which is why the loop below runs from the
  // last row up.
  PutDword(out, static_cast<DWORD>(m_height));
  PutWord(out, 1);
  PutWord(out, 32);
  // Six zero fields, from compression to the important colours, complete the 40 bytes: 16 written
  // so far plus 24.
  for (int i = 0; i < 6; ++i) PutDword(out, 0);
  // Pixels of four bytes keep each row a multiple of four, so no padding is written. The alpha
  // byte is stored as zero, and Load sets it to opaque again.
  for (int row = m_height - 1; row >= 0; --row)
    for (int x = 0; x < m_width; ++x) PutDword(out, Pixel(x, row) & 0x00FFFFFFu);
  return out;
}
