/*
 * Decodes a report column's placement; bytes 9 to 17 are left unread.
 */
#include "forms/stores/CLayoutCell.h"

#include "forms/stores/StoreInput.h"

void CLayoutCell::SetPlacement(const BYTE* placement) {
  m_fRight = store::Float(placement);
  m_fWidth = store::Float(placement + 4);
  m_nCaseColumn = placement[8];
}
