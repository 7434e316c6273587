/*
 * Reads the base field, then the default byte and the section name.
 */
#include "forms/CLayoutYesNoField.h"

#include "forms/StoreInput.h"

void CLayoutYesNoField::Read(std::FILE* file) {
  CLayoutField::Read(file);
  m_nDefault = store::ReadByte(file, "a yes/no default");
  m_strSection = store::ReadShortText(file, "a yes/no section name");
}
