// The class library's exception family: archive and file errors, and the program's own.
#pragma once
#include <string>
#include <utility>

#include "platform/CString.h"

class CException {
 public:
  virtual ~CException() = default;
  // A readable account of the failure, for logs and message boxes of last resort.
  virtual std::string Describe() const = 0;
};

class CSimpleException : public CException {};

class CArchiveException : public CException {
 public:
  enum Cause { none, generic, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
  explicit CArchiveException(Cause cause = generic, const char* fileName = "")
      : m_cause(cause), m_strFileName(fileName) {}
  std::string Describe() const override;

  Cause m_cause;
  CString m_strFileName;
};

class CFileException : public CException {
 public:
  enum Cause { none, generic, fileNotFound, badPath, tooManyOpenFiles, accessDenied,
               invalidFile, removeCurrentDir, directoryFull, badSeek, hardIO, sharingViolation,
               lockViolation, diskFull, endOfFile };
  CFileException(Cause cause, int osError, const char* fileName)
      : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}
  std::string Describe() const override;
  static Cause CauseFromErrno(int err);

  Cause m_cause;
  int m_lOsError;
  CString m_strFileName;
};

// The case-data readers' exception: carries the id of a string-table message, whose text is
// what the user sees, and a detail that locates the fault in the file (the field, the value
// read and its byte offset) for logs and tests. The detail never reaches a message box.
class CFINOVARException : public CSimpleException {
 public:
  explicit CFINOVARException(int messageId, std::string detail = {})
      : m_nMessageId(messageId), m_strDetail(std::move(detail)) {}
  int GetMessageId() const { return m_nMessageId; }
  const std::string& GetDetail() const { return m_strDetail; }
  // "message 61206: age at offset 110: 100 (0 to 99)"; the id alone when there is no detail.
  std::string Describe() const override;

  int m_nMessageId;
  std::string m_strDetail;
};
