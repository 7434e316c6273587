/*
 * Reads the common field data, then the single byte that follows it.
 */
#include "forms/stores/CLayoutKind10Field.h"

#include "forms/stores/StoreInput.h"

void CLayoutKind10Field::Read(std::FILE* file) {
  CLayoutField::Read(file);
  m_nValue = store::ReadByte(file, "a kind 10 field");
}
