// What the title, the headings and the columns of a report table share: a flags word and a
// caption code (mapped through the report's caption map to a text of its section).
#pragma once
#include "platform/WinTypes.h"

class CLayoutItem {
 public:
  BOOL HasFlag(WORD bits) const { return (m_wFlags & bits) != 0 ? TRUE : FALSE; }
  WORD GetFlags() const { return m_wFlags; }
  BYTE GetCaptionCode() const { return m_nCaptionCode; }

  WORD m_wFlags = 0;
  BYTE m_nCaptionCode = 0;
};
