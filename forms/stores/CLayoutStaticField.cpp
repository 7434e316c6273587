/*
 * Reads a field text only when flag 1 is set; otherwise it stays empty.
 */
#include "forms/stores/CLayoutStaticField.h"

#include "forms/stores/StoreInput.h"

void CLayoutStaticField::Read(std::FILE* file) {
  CLayoutField::Read(file);
  if (HasFlag(kHasDefault)) m_strText = store::ReadShortText(file, "a field text");
}
