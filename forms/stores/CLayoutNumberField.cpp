/*
 * Reads the common field data, then the decimals and the default, neither depending on a flag.
 */
#include "forms/stores/CLayoutNumberField.h"

#include "forms/stores/StoreInput.h"

void CLayoutNumberField::Read(std::FILE* file) {
  CLayoutField::Read(file);
  m_nDecimals = store::ReadByte(file, "a number's decimals");
  m_dDefault = store::ReadDouble(file, "a number default");
}
