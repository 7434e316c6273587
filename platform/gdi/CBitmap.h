// The class library's bitmap object over a bitmap handle; LoadBitmap reads the picture
// from the resource library that is the program's resource handle.
#pragma once
#include "platform/win/GdiHandles.h"

class CBitmap {
 public:
  CBitmap() = default;
  ~CBitmap() { DeleteObject(); }
  CBitmap(const CBitmap&) = delete;
  CBitmap& operator=(const CBitmap&) = delete;

  BOOL LoadBitmap(UINT id);
  BOOL Attach(HBITMAP bitmap);
  HBITMAP Detach();
  BOOL DeleteObject();
  HBITMAP GetSafeHandle() const;
  operator HBITMAP() const { return GetSafeHandle(); }  // NOLINT
  static CBitmap* FromHandle(HBITMAP bitmap);

  HBITMAP m_hObject = nullptr;
};
