/*
 * Makes and reads the fields of a form layout and the columns of a table. Create takes the kind
 * word from the file, builds the matching class and calls its virtual Read. An override runs
 * CLayoutField::Read first, because the head bytes and flags precede the kind's own data and the
 * flags tell which optional parts follow.
 */
#include "forms/stores/CLayoutField.h"

#include <memory>

#include "forms/stores/CLayoutCurrencyField.h"
#include "forms/stores/CLayoutKind10Field.h"
#include "forms/stores/CLayoutKind11Field.h"
#include "forms/stores/CLayoutKind12Field.h"
#include "forms/stores/CLayoutKind14Field.h"
#include "forms/stores/CLayoutKind9Field.h"
#include "forms/stores/CLayoutListField.h"
#include "forms/stores/CLayoutLongField.h"
#include "forms/stores/CLayoutNumberField.h"
#include "forms/stores/CLayoutShortField.h"
#include "forms/stores/CLayoutStaticField.h"
#include "forms/stores/CLayoutTableField.h"
#include "forms/stores/CLayoutTextField.h"
#include "forms/stores/CLayoutYesNoField.h"
#include "forms/stores/StoreInput.h"

char CLayoutField::GetPictureChar(int position) const {
  if (m_nKind == kKind10) {
    static const char kPicture[] = "[A]";
    return position >= 0 && position < 3 ? kPicture[position] : '\0';
  }
  // Kinds 2 to 5 answer '9' at whatever position is asked; the rest answer 'X'.
  return m_nKind >= kShort && m_nKind <= kNumber ? '9' : 'X';
}

char CLayoutField::PictureFrom(const CString& picture, int position) const {
  // A position past the text falls through as well: with the picture "99", position 2 gets the
  // kind's own character.
  if (HasFlag(kHasPicture) && position >= 0 && position < picture.GetLength()) return picture.GetAt(position);
  // The class name in this call matters: an unqualified call would reach the override that called
  // PictureFrom and recurse without end.
  return CLayoutField::GetPictureChar(position);
}

void CLayoutField::Read(std::FILE* file) {
  store::ReadBytes(file, m_head, sizeof m_head, "a field's head bytes");
  m_wFlags = store::ReadWord(file, "a field's flags");
  // Without flag 64 the name takes no bytes in the file, not even a length byte, so the flags have
  // to be read first.
  if (HasFlag(kHasName)) m_strName = store::ReadShortText(file, "a field's name");
}

std::unique_ptr<CLayoutField> CLayoutField::Create(std::FILE* file, bool column) {
  WORD kind = store::ReadWord(file, "a field's kind");
  std::unique_ptr<CLayoutField> field;
  switch (kind) {
    case kText: field = std::make_unique<CLayoutTextField>(); break;
    case kShort: field = std::make_unique<CLayoutShortField>(); break;
    case kLong: field = std::make_unique<CLayoutLongField>(); break;
    case kCurrency: field = std::make_unique<CLayoutCurrencyField>(); break;
    case kNumber: field = std::make_unique<CLayoutNumberField>(); break;
    case kList: field = std::make_unique<CLayoutListField>(); break;
    case kStatic: field = std::make_unique<CLayoutStaticField>(); break;
    case kTable: field = std::make_unique<CLayoutTableField>(); break;
    case kKind9: field = std::make_unique<CLayoutKind9Field>(); break;
    case kKind10: field = std::make_unique<CLayoutKind10Field>(); break;
    case kKind11: field = std::make_unique<CLayoutKind11Field>(); break;
    case kKind12: field = std::make_unique<CLayoutKind12Field>(); break;
    case kYesNo: field = std::make_unique<CLayoutYesNoField>(); break;
    case kKind14: field = std::make_unique<CLayoutKind14Field>(); break;
    default: store::Refuse(file, 2, "a field's kind", kind, "a field of kind " + std::to_string(kind) + " (kinds are 1 to 14)");
  }
  // Checked before the field's own data is read; with column set, kind 8 is refused, so a table
  // cannot hold another table.
  if (column && !((kind >= kText && kind <= kNumber) || kind == kYesNo))
    store::Refuse(file, 2, "a column's kind", kind,
                  "a table column of kind " + std::to_string(kind) + " (columns are kinds 1 to 5 and 13)");
  field->Read(file);
  return field;
}
