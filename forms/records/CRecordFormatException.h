// A value read from a concept file or table file that later code could not use safely
// (an age that indexes a 100-year column, a flag byte that is neither 0 nor 1, a row count
// above the table's capacity). It is an archive error, so the document's failed-open path
// handles it, and it names the field and the value for the message box.
#pragma once
#include <string>

#include "platform/CException.h"

class CRecordFormatException : public CArchiveException {
 public:
  explicit CRecordFormatException(std::string message)
      : CArchiveException(CArchiveException::generic), m_strMessage(std::move(message)) {}
  std::string Describe() const override { return m_strMessage; }

  std::string m_strMessage;
};
