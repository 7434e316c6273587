#include "platform/win/GdiHandles.h"

#include <memory>
#include <unordered_map>

struct HBRUSH__ {
  BrushInfo info;
};
struct HBITMAP__ {
  BitmapInfo info;
};

namespace {
std::unordered_map<HBRUSH, std::unique_ptr<HBRUSH__>>& Brushes() {
  static std::unordered_map<HBRUSH, std::unique_ptr<HBRUSH__>> map;
  return map;
}
std::unordered_map<HBITMAP, std::unique_ptr<HBITMAP__>>& Bitmaps() {
  static std::unordered_map<HBITMAP, std::unique_ptr<HBITMAP__>> map;
  return map;
}
}  // namespace

HBRUSH CreateSolidBrush(COLORREF colour) {
  auto b = std::make_unique<HBRUSH__>();
  b->info.colour = colour;
  HBRUSH h = b.get();
  Brushes()[h] = std::move(b);
  return h;
}

HBRUSH CreatePatternBrush(HBITMAP pattern) {
  HBRUSH h = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  h->info.pattern = pattern;
  return h;
}

HBITMAP CreateBitmapFromData(BitmapInfo info) {
  auto b = std::make_unique<HBITMAP__>();
  b->info = std::move(info);
  HBITMAP h = b.get();
  Bitmaps()[h] = std::move(b);
  return h;
}

BOOL DeleteBrush(HBRUSH brush) { return Brushes().erase(brush) ? TRUE : FALSE; }
BOOL DeleteBitmap(HBITMAP bitmap) { return Bitmaps().erase(bitmap) ? TRUE : FALSE; }

const BrushInfo* GetBrushInfo(HBRUSH brush) {
  auto it = Brushes().find(brush);
  return it == Brushes().end() ? nullptr : &it->second->info;
}
const BitmapInfo* GetBitmapInfo(HBITMAP bitmap) {
  auto it = Bitmaps().find(bitmap);
  return it == Bitmaps().end() ? nullptr : &it->second->info;
}

COLORREF GetSysColor(int index) {
  // The classic Windows scheme, which the forms' colours were chosen against.
  switch (index) {
    case COLOR_WINDOW: return 0xFFFFFF;
    case COLOR_WINDOWTEXT: return 0x000000;
    case COLOR_BTNFACE: return 0xC0C0C0;
    case COLOR_GRAYTEXT: return 0x808080;
    case COLOR_BTNTEXT: return 0x000000;
    default: return 0x000000;
  }
}
