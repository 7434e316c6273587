#include "forms/stores/CLayoutTableField.h"

#include "forms/stores/StoreInput.h"

void CLayoutTableField::Read(std::FILE* file) {
  CLayoutField::Read(file);
  store::ReadBytes(file, m_header, sizeof m_header, "a table field's header");
  int count = m_header[3];
  m_columns.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) m_columns.push_back(CLayoutField::Create(file, true));
}
