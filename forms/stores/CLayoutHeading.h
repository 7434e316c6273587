// A heading of a report table's heading band. Its 17 placement bytes, in order:
//   byte 0      column reference (1-based; 0 = none): the column whose vertical line
//               continues through the heading band
//   byte 1      last-heading mark: K - 1 for the heading that ends at the table's right edge
//   bytes 2-5   right edge, inches (32-bit float)
//   bytes 6-9   width, inches (32-bit float)
//   bytes 10-16 not used (zero)
#pragma once
#include "forms/stores/CLayoutItem.h"

class CLayoutHeading : public CLayoutItem {
 public:
  static constexpr int kPlacementSize = 17;
  BYTE GetColumnReference() const { return m_nColumnReference; }
  BYTE GetLastMark() const { return m_nLastMark; }
  float GetPosition() const { return m_fRight; }        // right edge
  float GetSecondPosition() const { return m_fWidth; }  // width
  // Decodes the placement bytes above.
  void SetPlacement(const BYTE* placement);

  BYTE m_nColumnReference = 0;
  BYTE m_nLastMark = 0;
  float m_fRight = 0;
  float m_fWidth = 0;
};
