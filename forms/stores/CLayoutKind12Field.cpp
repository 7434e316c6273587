/*
 * Reads the common field data, then one 16-bit word.
 */
#include "forms/stores/CLayoutKind12Field.h"

#include "forms/stores/StoreInput.h"

void CLayoutKind12Field::Read(std::FILE* file) {
  CLayoutField::Read(file);
  m_wValue = store::ReadWord(file, "a kind 12 field");
}
