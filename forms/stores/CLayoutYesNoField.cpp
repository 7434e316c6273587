#include "forms/stores/CLayoutYesNoField.h"

#include "forms/stores/StoreInput.h"

void CLayoutYesNoField::Read(std::FILE* file) {
  CLayoutField::Read(file);
  m_nDefault = store::ReadByte(file, "a yes/no default");
  m_strSection = store::ReadShortText(file, "a yes/no section name");
}
