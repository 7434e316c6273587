// A logical pen; width in logical units (0 is the one-pixel hairline).
#pragma once
#include "platform/gdi/CGdiObject.h"
#include "platform/gdi/WinGdi.h"

class CPen : public CGdiObject {
 public:
  // A default pen keeps identity 0, so it counts as not created until one of the create methods
  // runs.
  CPen() : CGdiObject(Kind::Pen) {}
  CPen(UINT style, int width, COLORREF color) : CGdiObject(Kind::Pen) { CreatePen(style, width, color); }
  BOOL CreatePen(UINT style, int width, COLORREF color) {
    m_logPen.lopnStyle = style;
    m_logPen.lopnWidth = {width, 0};
    m_logPen.lopnColor = color;
    // The new identity makes a metafile record the changed pen as a new object instead of reusing
    // the old slot.
    Renew();
    return TRUE;
  }
  BOOL CreatePenIndirect(const LOGPEN& lp) {
    m_logPen = lp;
    Renew();
    return TRUE;
  }
  const LOGPEN& GetLogPen() const { return m_logPen; }

 private:
  LOGPEN m_logPen;
};
