/*
 * Reads a short field; the default word is taken as signed, so 0xFFFF becomes -1.
 */
#include "forms/stores/CLayoutShortField.h"

#include "forms/stores/StoreInput.h"

void CLayoutShortField::Read(std::FILE* file) {
  CLayoutField::Read(file);
  m_nDefault = static_cast<short>(store::ReadWord(file, "a short default"));
  if (HasFlag(kHasPicture)) m_strPicture = store::ReadShortText(file, "a picture text");
}
