/*
 * Reads a form layout in file order; byte 4 decides how many fields CLayoutField::Create reads.
 */
#include "forms/stores/CFormLayout.h"

#include "forms/stores/StoreInput.h"

void CFormLayout::Read(std::FILE* file) {
  ReadHeader(file);
  store::ReadBytes(file, m_header, sizeof m_header, "a form layout's header");
  int count = m_header[4];
  for (int i = 0; i < count; ++i) m_fields.emplace_back(CLayoutField::Create(file));
}
