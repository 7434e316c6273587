// Brush and bitmap handles as the window layer passes them between the program and the
// controls: a brush is a colour or a picture pattern; a bitmap is an encoded picture
// (PNG or SVG bytes, as the resource libraries hold them). Drawing them is the toolkit
// layer's business.
#pragma once
#include <string>
#include <vector>

#include "platform/win/WinUser.h"

struct HBRUSH__;
using HBRUSH = HBRUSH__*;
struct HBITMAP__;
using HBITMAP = HBITMAP__*;
using HICON = HBITMAP;  // icons and cursors are pictures too here

enum class PictureFormat { Png, Svg };

struct BitmapInfo {
  PictureFormat format = PictureFormat::Png;
  std::vector<unsigned char> data;
  int width = 0;   // pixels as designed (SVG: its nominal size)
  int height = 0;
};

struct BrushInfo {
  COLORREF colour = 0;
  HBITMAP pattern = nullptr;  // not owned
};

HBRUSH CreateSolidBrush(COLORREF colour);
HBRUSH CreatePatternBrush(HBITMAP pattern);
HBITMAP CreateBitmapFromData(BitmapInfo info);
// Frees a brush or a bitmap made above; FALSE for anything else.
BOOL DeleteBrush(HBRUSH brush);
BOOL DeleteBitmap(HBITMAP bitmap);
// Null for an unknown handle.
const BrushInfo* GetBrushInfo(HBRUSH brush);
const BitmapInfo* GetBitmapInfo(HBITMAP bitmap);

// System colours the program names.
enum : int { COLOR_WINDOW = 5, COLOR_WINDOWTEXT = 8, COLOR_BTNFACE = 15, COLOR_GRAYTEXT = 17,
             COLOR_BTNTEXT = 18 };
COLORREF GetSysColor(int index);
