// A logical font: height in logical units of the device it is selected into.
#pragma once
#include "platform/gdi/CGdiObject.h"
#include "platform/gdi/WinGdi.h"

class CFont : public CGdiObject {
 public:
  CFont() : CGdiObject(Kind::Font) {}
  BOOL CreateFontIndirect(const LOGFONT& lf) {
    m_logFont = lf;
    Renew();
    return TRUE;
  }
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                  BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                  BYTE quality, BYTE pitchAndFamily, const char* faceName);
  const LOGFONT& GetLogFont() const { return m_logFont; }

 private:
  LOGFONT m_logFont;
};
