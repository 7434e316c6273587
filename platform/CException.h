// The class library's exception family: archive and file errors, and the program's own.
#pragma once
#include <string>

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

// The case-data readers' exception: carries the id of a string-table message.
class CFINOVARException : public CSimpleException {
 public:
  explicit CFINOVARException(int messageId) : m_nMessageId(messageId) {}
  int GetMessageId() const { return m_nMessageId; }
  std::string Describe() const override;

  int m_nMessageId;
};
