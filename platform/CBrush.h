// A logical brush.
#pragma once
#include "platform/CGdiObject.h"
#include "platform/WinGdi.h"

// Keeps a brush as a LOGBRUSH value: both create methods overwrite it, call Renew and return TRUE,
// and the colour constructor goes through CreateSolidBrush.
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

 private:
  LOGBRUSH m_logBrush;
};
