/*
 * Builds the readable text of each exception from its stored cause, error number or message id,
 * adding a file name or detail only when there is one, and maps errno values to file causes.
 */
#include "platform/CException.h"

#include <cerrno>
#include <cstring>

std::string CArchiveException::Describe() const {
  static const char* const kCauses[] = {"no error", "archive error", "archive is read-only",
                                        "unexpected end of file", "archive is write-only",
                                        "bad object index", "bad class", "bad schema number"};
  // The table follows the order of the Cause enum, so a new cause needs its text at the same
  // position. A value outside none to badSchema gets the general text instead of indexing past the
  // table.
  std::string text = (m_cause >= none && m_cause <= badSchema) ? kCauses[m_cause] : "archive error";
  if (!m_strFileName.IsEmpty()) text += std::string(" in ") + m_strFileName.GetString();
  return text;
}

std::string CFileException::Describe() const {
  std::string text = m_lOsError != 0 ? std::strerror(m_lOsError) : "file error";
  if (!m_strFileName.IsEmpty()) text = std::string(m_strFileName.GetString()) + ": " + text;
  return text;
}

CFileException::Cause CFileException::CauseFromErrno(int err) {
  switch (err) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR: case ENAMETOOLONG: return badPath;
    case EMFILE: case ENFILE: return tooManyOpenFiles;
    case EACCES: case EPERM: case EROFS: return accessDenied;
    case ENOSPC: return diskFull;
    case EIO: return hardIO;
    default: return generic;
  }
}

std::string CFINOVARException::Describe() const {
  std::string text = "message " + std::to_string(m_nMessageId);
  if (!m_strDetail.empty()) text += ": " + m_strDetail;
  return text;
}
