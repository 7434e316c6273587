/*
 * Reads a long field; the picture text takes up file bytes only with flag 4.
 */
#include "forms/stores/CLayoutLongField.h"

#include "forms/stores/StoreInput.h"

void CLayoutLongField::Read(std::FILE* file) {
  CLayoutField::Read(file);
  m_nDefault = static_cast<LONG>(store::ReadDword(file, "a long default"));
  if (HasFlag(kHasPicture)) m_strPicture = store::ReadShortText(file, "a picture text");
}
