// A column of a report table. Its 18 placement bytes, in order:
//   bytes 0-3   right edge, inches (32-bit float)
//   bytes 4-7   width, inches (32-bit float)
//   byte 8      the case-data column (0 to 11) shown instead of a result column (flag 64)
//   bytes 9-17  not used (zero)
#pragma once
#include "forms/stores/CLayoutItem.h"

class CLayoutCell : public CLayoutItem {
 public:
  static constexpr int kPlacementSize = 18;
  // Column flags: a vertical line at the right edge (and a blank after the value), percent,
  // two decimals, a case-data column instead of a result column.
  enum : WORD { kRightLine = 1, kPercent = 2, kTwoDecimals = 16, kCaseDataColumn = 64 };
  float GetPosition() const { return m_fRight; }        // right edge
  float GetSecondPosition() const { return m_fWidth; }  // width
  BYTE GetCaseDataColumn() const { return m_nCaseColumn; }
  void SetPlacement(const BYTE* placement);

  float m_fRight = 0;
  float m_fWidth = 0;
  BYTE m_nCaseColumn = 0;
};
