#include "forms/stores/CStringItem.h"

#include "forms/stores/CMultiStringItem.h"
#include "forms/stores/CSimpleStringItem.h"

CStringItem* CStringItem::Create(BYTE kind) {
  if (kind & kSimple) return new CSimpleStringItem(kind);
  return new CMultiStringItem(kind);
}
