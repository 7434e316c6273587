/*
 * Reads the common field data, then the default amount, which depends on no flag.
 */
#include "forms/stores/CLayoutCurrencyField.h"

#include "forms/stores/StoreInput.h"

void CLayoutCurrencyField::Read(std::FILE* file) {
  CLayoutField::Read(file);
  m_dDefault = store::ReadDouble(file, "a currency default");
}
