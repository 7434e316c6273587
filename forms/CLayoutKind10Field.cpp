/*
 * Reads the base field first, then the one byte that follows it.
 */
#include "forms/CLayoutKind10Field.h"

#include "forms/StoreInput.h"

void CLayoutKind10Field::Read(std::FILE* file) {
  CLayoutField::Read(file);
  m_nValue = store::ReadByte(file, "a kind 10 field");
}
