/*
 * Takes a path apart into drive, directory, name and extension, and composes it again on request.
 * SetPath and SetDirectory only split their text; both hand the pieces to SetParts, which checks,
 * upper-cases and stores them. GetFullPath builds the text from the stored parts at each call, so
 * a change of parts shows only after calling it again.
 */
#include "forms/values/CFileSpec.h"

#include <cctype>
#include <cstring>
#include <new>
#include <string>

const char* const CFileSpec::kDefaultForbidden = "+=[]:;,.?/\"";

namespace {
// Running out of memory is a result code here, not an exception: null on failure.
std::unique_ptr<char[]> Allocate(std::size_t n) { return std::unique_ptr<char[]>(new (std::nothrow) char[n]); }
std::unique_ptr<char[]> DuplicateUpper(const char* text) {
  std::size_t n = std::strlen(text);
  std::unique_ptr<char[]> p = Allocate(n + 1);
  if (p == nullptr) return nullptr;
  // Runs through n to copy the terminator as well. The unsigned char cast is needed because
  // toupper is undefined for negative char values.
  for (std::size_t i = 0; i <= n; ++i) p[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
  return p;
}
std::unique_ptr<char[]> Duplicate(const char* text) {
  // Null stays null, so CopyFrom must compare with the source to tell an absent text from a failed
  // allocation.
  if (text == nullptr) return nullptr;
  std::size_t n = std::strlen(text);
  std::unique_ptr<char[]> p = Allocate(n + 1);
  if (p != nullptr) std::memcpy(p.get(), text, n + 1);
  return p;
}
}  // namespace

CFileSpec::CFileSpec() : m_pszForbidden(kDefaultForbidden) {}
// Only the pointer is kept, so a caller's set must outlive this object and its copies.
CFileSpec::CFileSpec(const char* forbidden) : m_pszForbidden(forbidden ? forbidden : kDefaultForbidden) {}
CFileSpec::CFileSpec(const char* path, const char* forbidden)
    : m_pszForbidden(forbidden ? forbidden : kDefaultForbidden) {
  // A constructor cannot return a code, so the result is left for GetError.
  if (path != nullptr) m_nError = SetPath(path);
}
CFileSpec::CFileSpec(const CFileSpec& other) : m_pszForbidden(other.m_pszForbidden) { CopyFrom(other); }
CFileSpec& CFileSpec::operator=(const CFileSpec& other) {
  if (this != &other) CopyFrom(other);
  return *this;
}
CFileSpec::~CFileSpec() = default;

void CFileSpec::CopyFrom(const CFileSpec& other) {
  m_pszForbidden = other.m_pszForbidden;
  m_cDrive = other.m_cDrive;
  std::memcpy(m_szName, other.m_szName, sizeof m_szName);
  std::memcpy(m_szExtension, other.m_szExtension, sizeof m_szExtension);
  m_pszDirectory = Duplicate(other.m_pszDirectory.get());
  m_pszFullPath = Duplicate(other.m_pszFullPath.get());
  bool failed = (other.m_pszDirectory && !m_pszDirectory) || (other.m_pszFullPath && !m_pszFullPath);
  // Tells how this copy went; the source's own error code is not taken over.
  m_nError = failed ? kNoMemory : kOk;
}

// Both checks come before the first write, so a refused value leaves the old text whole. 255
// characters and the terminator just fill the 256-byte target.
int CFileSpec::SetNamePart(char* target, const char* value) {
  if (std::strpbrk(value, m_pszForbidden) != nullptr) return kForbidden;
  if (std::strlen(value) > static_cast<std::size_t>(kMaxPart)) return kForbidden;
  std::size_t i = 0;
  for (; value[i]; ++i) target[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(value[i])));
  target[i] = '\0';
  return kOk;
}

// With keep TRUE, a zero drive, a null or empty name or extension, and a null directory leave the
// stored part alone; with FALSE they clear it. An empty but non-null directory counts as given and
// replaces the old one.
int CFileSpec::SetParts(char drive, const char* dir, const char* name, const char* ext, BOOL keep) {
  if (drive != 0) {
    char d = static_cast<char>(std::toupper(static_cast<unsigned char>(drive)));
    if (d < 'A' || d > 'Z') return kBadDrive;
    m_cDrive = d;
  } else if (!keep) {
    m_cDrive = 0;
  }
  if (name != nullptr && *name != '\0') {
    if (int rc = SetNamePart(m_szName, name); rc != kOk) return rc;
  } else if (!keep) {
    m_szName[0] = '\0';
  }
  if (ext != nullptr && *ext != '\0') {
    if (int rc = SetNamePart(m_szExtension, ext); rc != kOk) return rc;
  } else if (!keep) {
    m_szExtension[0] = '\0';
  }
  if (dir != nullptr) {
    m_pszDirectory.reset();
    for (const char* p = dir; *p; ++p) {
      // The dot is let through although the default set forbids it, so directories such as ".." or
      // "DATA.1" pass.
      if (*p != '.' && std::strchr(m_pszForbidden, *p) != nullptr) return kForbidden;
      // At the last character p[1] is the terminator, so looking ahead stays inside the text.
      if (p[0] == '\\' && p[1] == '\\') return kForbidden;
    }
    if (std::strlen(dir) > static_cast<std::size_t>(kMaxPart)) return kForbidden;
    m_pszDirectory = DuplicateUpper(dir);
    if (m_pszDirectory == nullptr) return kNoMemory;
  } else if (!keep) {
    m_pszDirectory.reset();
  }
  return kOk;
}

// The last dot decides the split. "C:\DATA\X.FIL" gives drive C, directory "\DATA", name X and
// extension FIL; "C:\DATA" has no dot and is taken wholly as a directory.
int CFileSpec::SetPath(const char* path) {
  if (path == nullptr) return kNullPath;
  // Paths beyond the parser's 255 characters are refused, not silently cut.
  if (std::strlen(path) > static_cast<std::size_t>(kMaxPart)) return kForbidden;
  std::string work = path;
  if (!work.empty() && work.back() == '\\') work.pop_back();

  std::string dir, name, ext;
  bool hasDir = false;
  // ".\X.Y" sets only name and extension and clears drive and directory; "." alone clears all four
  // parts.
  if (!work.empty() && work[0] == '.') {
    if (work.size() > 2 && work[1] == '\\') {
      std::string file = work.substr(2);
      auto dot = file.rfind('.');
      if (dot == std::string::npos) name = file;
      else { name = file.substr(0, dot); ext = file.substr(dot + 1); }
    }
    return SetParts(0, nullptr, name.c_str(), ext.c_str(), FALSE);
  }
  auto dot = work.rfind('.');
  if (dot != std::string::npos) {
    ext = work.substr(dot + 1);
    std::string head = work.substr(0, dot);
    auto slash = head.rfind('\\');
    if (slash != std::string::npos) {
      // Checked here because the split takes one of the two backslashes away: "A\\X.Y" would leave
      // "A\", in which SetParts no longer sees a pair.
      if (slash > 0 && head[slash - 1] == '\\') return kForbidden;
      dir = head.substr(0, slash);
      name = head.substr(slash + 1);
      hasDir = true;
    } else {
      name = head;
    }
  } else {
    dir = work;
    hasDir = true;
  }
  // The drive letter leads whichever piece comes first: the directory in "C:\A\X.Y", the name in
  // "C:X.Y". Being a reference, it lets the erase below shorten that piece itself.
  std::string& lead = hasDir ? dir : name;
  char drive = 0;
  auto colon = lead.find(':');
  if (colon != std::string::npos) {
    if (colon != 1) return kBadColon;
    drive = lead[0];
    lead.erase(0, 2);
  }
  // A drive with a root directory ("C:\X.Y") leaves "" after the head is split at its
  // backslash; the root is the backslash itself.
  if (hasDir && dir.empty() && dot != std::string::npos) dir = "\\";
  return SetParts(drive, hasDir ? dir.c_str() : nullptr, name.c_str(), ext.c_str(), FALSE);
}

int CFileSpec::SetDirectory(const char* path) {
  if (path == nullptr) return kNullPath;
  if (std::strlen(path) > static_cast<std::size_t>(kMaxPart)) return kForbidden;
  std::string work = path;
  // A root keeps its backslash, since the backslash is the whole directory there. Any other path
  // loses one at its end.
  bool root = work == "\\" || (work.size() == 3 && work[1] == ':' && work[2] == '\\');
  if (!root && !work.empty() && work.back() == '\\') work.pop_back();
  char drive = 0;
  auto colon = work.find(':');
  if (colon != std::string::npos) {
    if (colon != 1) return kBadColon;
    drive = work[0];
    work.erase(0, 2);
  }
  // Dots do not split here, so "C:\A.B" gives directory "\A.B". Name and extension are cleared.
  return SetParts(drive, work.c_str(), nullptr, nullptr, FALSE);
}

// The returned pointer belongs to this object and lasts until the next call, an assignment to the
// object or its destruction.
const char* CFileSpec::GetFullPath() {
  m_pszFullPath.reset();
  std::string path;
  if (m_cDrive != 0) {
    path += m_cDrive;
    path += ':';
  }
  if (m_pszDirectory != nullptr) {
    path += m_pszDirectory.get();
    // The root already ends in the separator. An empty directory still gets one, so drive C and
    // name X give "C:\X", while a null directory gives "C:X".
    if (m_szName[0] != '\0' && std::strcmp(m_pszDirectory.get(), "\\") != 0 &&
        !(path.size() > 0 && path.back() == '\\'))
      path += '\\';
  }
  path += m_szName;
  if (m_szExtension[0] != '\0') {
    path += '.';
    path += m_szExtension;
  }
  m_pszFullPath = Allocate(path.size() + 1);
  if (m_pszFullPath == nullptr) {
    m_nError = kNoMemory;
    return nullptr;
  }
  std::memcpy(m_pszFullPath.get(), path.c_str(), path.size() + 1);
  return m_pszFullPath.get();
}
