/*
 * Rebuilds a mask from the selected list entries, keeping the bits above the list.
 */
#include "editor/core/ConceptMaskRules.h"

DWORD MaskFromSelection(DWORD mask, const std::vector<int>& selected, int entries) {
  // Shifting a 32-bit value by 32 or more is undefined.
  const DWORD list = entries >= 32 ? 0xFFFFFFFFu : (1u << entries) - 1u;
  DWORD bits = 0;
  for (int entry : selected)
    if (entry >= 0 && entry < entries) bits |= 1u << entry;
  return (mask & ~list) | bits;
}
