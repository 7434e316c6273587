// A logical brush.
#pragma once
#include "platform/gdi/CGdiObject.h"
#include "platform/win/GdiHandles.h"
#include "platform/gdi/WinGdi.h"

class CBitmap;

class CBrush : public CGdiObject {
 public:
  CBrush() : CGdiObject(Kind::Brush) {}
  explicit CBrush(COLORREF color) : CGdiObject(Kind::Brush) { CreateSolidBrush(color); }
  BOOL CreateSolidBrush(COLORREF color) {
    m_logBrush = {BS_SOLID, color, 0};
    Renew();
    return TRUE;
  }
  BOOL CreateBrushIndirect(const LOGBRUSH& lb) {
    m_logBrush = lb;
    Renew();
    return TRUE;
  }
  const LOGBRUSH& GetLogBrush() const { return m_logBrush; }

  // For the window layer. A pattern brush paints a picture (the concept forms' ground).
  ~CBrush() override;
  BOOL CreatePatternBrush(CBitmap* bitmap);
  // The handle the controls receive, made from the description when first asked and made
  // again after the description changes; null before the brush is created.
  HBRUSH GetSafeHandle() const;
  operator HBRUSH() const { return GetSafeHandle(); }  // NOLINT
  // The brush object of a handle (one that only wraps it when no brush owns it).
  static CBrush* FromHandle(HBRUSH brush);

 private:
  void ReleaseHandle() const;

  LOGBRUSH m_logBrush;
  HBITMAP m_pattern = nullptr;  // not owned
  mutable HBRUSH m_hBrush = nullptr;
  mutable std::uint64_t m_handleIdentity = 0;
  bool m_wrapsOnly = false;  // a temporary for a handle nobody owns
};
