/*
 * Decodes a heading's placement; two single bytes come first, so the floats start at byte 2.
 */
#include "forms/stores/CLayoutHeading.h"

#include "forms/stores/StoreInput.h"

void CLayoutHeading::SetPlacement(const BYTE* placement) {
  m_nColumnReference = placement[0];
  m_nLastMark = placement[1];
  m_fRight = store::Float(placement + 2);
  m_fWidth = store::Float(placement + 6);
}
