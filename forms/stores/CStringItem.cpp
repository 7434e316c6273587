#include "forms/stores/CStringItem.h"

#include "forms/stores/CMultiStringItem.h"
#include "forms/stores/CSimpleStringItem.h"

std::unique_ptr<CStringItem> CStringItem::Create(BYTE kind) {
  if (kind & kSimple) return std::make_unique<CSimpleStringItem>(kind);
  return std::make_unique<CMultiStringItem>(kind);
}
