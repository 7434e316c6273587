#include "forms/stores/CLayoutTextField.h"

#include "forms/stores/StoreInput.h"

void CLayoutTextField::Read(std::FILE* file) {
  CLayoutField::Read(file);
  m_nSpare = store::ReadByte(file, "a text field");
  if (HasFlag(kHasPicture)) m_strPicture = store::ReadShortText(file, "a picture text");
}
