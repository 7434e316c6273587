/*
 * Picks the concrete string class from one bit of kind, whatever the other bits; the caller owns
 * the new object.
 */
#include "forms/CStringItem.h"

#include "forms/CMultiStringItem.h"
#include "forms/CSimpleStringItem.h"

CStringItem* CStringItem::Create(BYTE kind) {
  if (kind & kSimple) return new CSimpleStringItem(kind);
  return new CMultiStringItem(kind);
}
