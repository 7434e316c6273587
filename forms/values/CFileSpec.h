// A DOS path composer: drive, directory, name and extension kept apart, upper-cased,
// checked against a set of forbidden characters. Failures are numeric codes, never throws.
#pragma once
#include <memory>

#include "platform/WinTypes.h"

class CFileSpec {
 public:
  enum Error { kOk = 0, kNoMemory = 12, kBadDrive = 340, kBadColon = 341, kForbidden = 346, kNullPath = 347 };
  // + = [ ] : ; , . ? / and the double quote.
  static const char* const kDefaultForbidden;
  // Parts and parser inputs hold at most this many characters; longer input is refused.
  static constexpr int kMaxPart = 255;

  CFileSpec();
  explicit CFileSpec(const char* forbidden);
  CFileSpec(const char* path, const char* forbidden);
  CFileSpec(const CFileSpec& other);
  CFileSpec& operator=(const CFileSpec& other);
  ~CFileSpec();

  int SetParts(char drive, const char* dir, const char* name, const char* ext, BOOL keep);
  int SetPath(const char* path);
  int SetDirectory(const char* path);
  const char* GetFullPath();
  char GetDrive() const { return m_cDrive; }
  const char* GetDirectory() const { return m_pszDirectory.get(); }
  const char* GetName() const { return m_szName; }
  const char* GetExtension() const { return m_szExtension; }
  int GetError() const { return m_nError; }

 private:
  void CopyFrom(const CFileSpec& other);
  int SetNamePart(char* target, const char* value);

  int m_nError = 0;
  std::unique_ptr<char[]> m_pszFullPath;
  std::unique_ptr<char[]> m_pszDirectory;
  const char* m_pszForbidden;
  char m_cDrive = 0;
  char m_szName[256] = {};
  char m_szExtension[256] = {};
};
