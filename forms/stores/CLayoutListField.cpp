/*
 * Reads a list field's own data after the common part; the choices are not here, only their
 * section's name.
 */
#include "forms/stores/CLayoutListField.h"

#include "forms/stores/StoreInput.h"

void CLayoutListField::Read(std::FILE* file) {
  CLayoutField::Read(file);
  m_wValue = store::ReadWord(file, "a list field");
  m_nHeightFactor = store::ReadByte(file, "a list's height factor");
  m_nDefault = store::ReadByte(file, "a list default");
  m_strSection = store::ReadShortText(file, "a list's section name");
}
