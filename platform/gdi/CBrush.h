// A logical brush.
#pragma once
#include <memory>

#include "platform/gdi/CDib.h"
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
    m_dib.reset();
    Renew();
    return TRUE;
  }
  BOOL CreateBrushIndirect(const LOGBRUSH& lb) {
    m_logBrush = lb;
    m_dib.reset();
    Renew();
    return TRUE;
  }
  // A brush that tiles a bitmap, as pictures from other programs fill with.
  BOOL CreateDIBPatternBrush(const CDib& dib) {
    if (dib.Width() <= 0 || dib.Height() <= 0) return FALSE;
    m_logBrush = {BS_DIBPATTERN, 0, 0};
    m_dib = std::make_shared<const CDib>(dib);
    Renew();
    return TRUE;
  }
  // The tiled bitmap of a BS_DIBPATTERN brush, else nullptr.
  const CDib* GetPatternBitmap() const { return m_dib.get(); }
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
  std::shared_ptr<const CDib> m_dib;
  HBITMAP m_pattern = nullptr;  // not owned
  mutable HBRUSH m_hBrush = nullptr;
  mutable std::uint64_t m_handleIdentity = 0;
  bool m_wrapsOnly = false;  // a temporary for a handle nobody owns
};
