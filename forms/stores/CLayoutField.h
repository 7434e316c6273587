// One field of a form layout (or one column of a table field). Every field starts with its
// kind (WORD, 1 to 14), seven head bytes, a flags word and, with flag 64, a name; the kind's
// own data follows. CLayoutField::Create reads the kind and makes the field of that kind.
#pragma once
#include <cstdio>
#include <memory>

#include "platform/CString.h"
#include "platform/WinTypes.h"

class CLayoutField {
 public:
  enum Kind : WORD {
    kText = 1, kShort = 2, kLong = 3, kCurrency = 4, kNumber = 5, kList = 6, kStatic = 7, kTable = 8,
    kKind9 = 9, kKind10 = 10, kKind11 = 11, kKind12 = 12, kYesNo = 13, kKind14 = 14,
  };
  enum : WORD {
    kHasDefault = 1, kActive = 2, kHasPicture = 4, kHasName = 64, kDisabled = 128,
    kTwoDecimals = 256, kPercent = 256, kDollarSign = 512,
    kRowCaption = 2048,  // a table field: its caption heads the row headings
  };
  enum : BYTE { kNoText = 255, kStyleNoLabel = 8 };
  static constexpr int kHeadSize = 7;

  virtual ~CLayoutField() = default;
  CLayoutField(const CLayoutField&) = delete;
  CLayoutField& operator=(const CLayoutField&) = delete;

  // The picture character at a position: the picture text's when the field has one, else
  // 'X' (any character) or '9' (a digit) by kind; kind 10 always "[A]" (0 past its end).
  virtual char GetPictureChar(int position) const;
  // Reads head bytes, flags, the optional name and the kind's own data. Throws CStoreDamage.
  virtual void Read(std::FILE* file);

  // Reads the kind and makes and reads the field; a column accepts only kinds 1-5 and 13.
  // Throws CStoreDamage for a kind outside them.
  static std::unique_ptr<CLayoutField> Create(std::FILE* file, bool column = false);

  BOOL HasFlag(WORD bits) const { return (m_wFlags & bits) != 0 ? TRUE : FALSE; }
  WORD GetKind() const { return m_nKind; }
  WORD GetFlags() const { return m_wFlags; }
  BYTE GetHeadByte(int i) const { return i >= 0 && i < kHeadSize ? m_head[i] : 0; }
  BYTE GetWidth() const { return m_head[3]; }
  BYTE GetStyle() const { return m_head[4]; }
  BOOL HasLabel() const { return (m_head[4] & kStyleNoLabel) == 0 ? TRUE : FALSE; }
  BYTE GetLabelIndex() const { return m_head[5]; }
  BYTE GetHelpIndex() const { return m_head[6]; }
  const CString& GetName() const { return m_strName; }

 protected:
  explicit CLayoutField(WORD kind) : m_nKind(kind) {}
  // The picture character of a picture text, or the kind's own when there is none.
  char PictureFrom(const CString& picture, int position) const;

  WORD m_nKind;
  BYTE m_head[kHeadSize] = {};
  WORD m_wFlags = 0;
  CString m_strName;
};
