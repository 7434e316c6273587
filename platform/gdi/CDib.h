// A bitmap as the metafile records carry it: a device-independent bitmap (an info header, a
// colour table and the rows) or an old device bitmap, read into 32-bit pixels, top row first.
// Every size is checked against the data, so a damaged bitmap is refused, never read past.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/WinGdi.h"

class CDib {
 public:
  // Far above any logo, and small enough that a damaged header cannot exhaust memory.
  static constexpr long long kMaxPixels = 16LL << 20;

  // A packed bitmap: BITMAPINFOHEADER (or the later and the old core headers), colour table,
  // rows. 1, 4, 8, 16, 24 and 32 bits, uncompressed or with bit fields. FALSE with a reason
  // for what this system does not read (run-length compression, palette indices).
  BOOL Load(const BYTE* data, std::size_t size, bool paletteIndices = false);
  // An old device bitmap: width, height, bytes per row, planes, bits per pixel (1, 24 or 32),
  // then the rows top first.
  BOOL LoadDeviceBitmap(const BYTE* header, std::size_t headerSize, const BYTE* bits, std::size_t bitsSize);
  void Create(int width, int height, std::uint32_t argb);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // 0xAARRGGBB; alpha is always opaque, as the transfers ignore it.
  std::uint32_t Pixel(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
  const std::vector<std::uint32_t>& Pixels() const { return m_pixels; }
  const std::string& GetError() const { return m_error; }
  // Whether the rows were stored bottom first (the transfers that take source coordinates
  // from the bitmap's own origin count those from the bottom).
  bool IsBottomUp() const { return m_bottomUp; }
  // The packed form a metafile stores: 32 bits, rows bottom first.
  std::vector<BYTE> ToPacked() const;

 private:
  BOOL Fail(const char* reason);
  int m_width = 0, m_height = 0;
  bool m_bottomUp = false;
  std::vector<std::uint32_t> m_pixels;
  std::string m_error;
};
