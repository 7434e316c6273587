#include "platform/CFile.h"

#include <dirent.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/DosPath.h"

CFile::CFile(const char* fileName, UINT openFlags) {
  CFileException error(CFileException::none, 0, fileName);
  if (!Open(fileName, openFlags, &error)) throw error;
}

CFile::~CFile() {
  if (m_pStream != nullptr) std::fclose(m_pStream);
}

BOOL CFile::Open(const char* fileName, UINT openFlags, CFileException* error) {
  Close();
  m_strFileName = fileName;
  m_hostPath = MapPathToHost(fileName);
  const bool create = (openFlags & modeCreate) != 0;
  const bool truncate = create && (openFlags & modeNoTruncate) == 0;
  const char* mode = "rb";
  if (openFlags & (modeWrite | modeReadWrite)) {
    if (truncate) mode = (openFlags & modeReadWrite) ? "w+b" : "wb";
    else mode = "r+b";
  }
  if (m_hostPath.empty()) {
    if (error) *error = CFileException(CFileException::badPath, ENOENT, fileName);
    return FALSE;
  }
  m_pStream = std::fopen(m_hostPath.c_str(), mode);
  if (m_pStream == nullptr && create && !truncate) m_pStream = std::fopen(m_hostPath.c_str(), "w+b");
  if (m_pStream == nullptr) {
    int err = errno;
    if (error) *error = CFileException(CFileException::CauseFromErrno(err), err, fileName);
    return FALSE;
  }
  return TRUE;
}

void CFile::ThrowError(int osError) const {
  throw CFileException(CFileException::CauseFromErrno(osError), osError, m_strFileName);
}

UINT CFile::Read(void* buffer, UINT count) {
  if (m_pStream == nullptr) ThrowError(EBADF);
  std::size_t n = std::fread(buffer, 1, count, m_pStream);
  if (n < count && std::ferror(m_pStream)) ThrowError(EIO);
  return static_cast<UINT>(n);
}

void CFile::Write(const void* buffer, UINT count) {
  if (m_pStream == nullptr) ThrowError(EBADF);
  if (std::fwrite(buffer, 1, count, m_pStream) != count) ThrowError(errno ? errno : EIO);
}

long long CFile::Seek(long long offset, SeekPosition from) {
  if (m_pStream == nullptr) ThrowError(EBADF);
  int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : SEEK_END;
  if (fseeko(m_pStream, static_cast<off_t>(offset), whence) != 0) ThrowError(errno);
  return GetPosition();
}

long long CFile::GetLength() const {
  if (m_pStream == nullptr) return 0;
  off_t here = ftello(m_pStream);
  fseeko(m_pStream, 0, SEEK_END);
  off_t length = ftello(m_pStream);
  fseeko(m_pStream, here, SEEK_SET);
  return static_cast<long long>(length);
}

long long CFile::GetPosition() const {
  return m_pStream ? static_cast<long long>(ftello(m_pStream)) : 0;
}

void CFile::Flush() {
  if (m_pStream != nullptr && std::fflush(m_pStream) != 0) ThrowError(errno);
}

void CFile::Close() {
  if (m_pStream != nullptr) {
    int rc = std::fclose(m_pStream);
    m_pStream = nullptr;
    if (rc != 0) ThrowError(errno);
  }
}

UINT CMemFile::Read(void* buffer, UINT count) {
  std::size_t available = m_position < m_data.size() ? m_data.size() - m_position : 0;
  std::size_t n = std::min<std::size_t>(count, available);
  if (n > 0) std::memcpy(buffer, m_data.data() + m_position, n);
  m_position += n;
  return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count) {
  if (m_position + count > m_data.size()) m_data.resize(m_position + count);
  if (count > 0) std::memcpy(m_data.data() + m_position, buffer, count);
  m_position += count;
}

long long CMemFile::Seek(long long offset, SeekPosition from) {
  long long base = from == begin ? 0 : from == current ? static_cast<long long>(m_position)
                                                        : static_cast<long long>(m_data.size());
  long long target = std::max(0LL, base + offset);
  m_position = static_cast<std::size_t>(target);
  return target;
}

namespace {

// A temporary is the target's name, ".tmp" and the six letters or digits mkstemp chose.
constexpr char kTempMark[] = ".tmp";
constexpr std::size_t kTempMarkLength = sizeof kTempMark - 1;
constexpr std::size_t kTempRandomLength = 6;

bool IsTemporaryOf(const char* name, const std::string& targetName) {
  const std::size_t length = std::strlen(name);
  if (length != targetName.size() + kTempMarkLength + kTempRandomLength) return false;
  if (targetName.compare(0, targetName.size(), name, targetName.size()) != 0) return false;
  if (std::memcmp(name + targetName.size(), kTempMark, kTempMarkLength) != 0) return false;
  for (std::size_t k = targetName.size() + kTempMarkLength; k < length; ++k) {
    const char c = name[k];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// A writer holds an exclusive lock on its temporary until the temporary is renamed or
// removed, and the system drops the lock when the writer dies. A temporary of the target
// that can be locked therefore has no writer any more: one that was killed left it.
void RemoveStaleTemporaries(const std::string& targetPath) {
  const std::size_t slash = targetPath.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : targetPath.substr(0, slash + 1);
  const std::string targetName = slash == std::string::npos ? targetPath : targetPath.substr(slash + 1);
  if (targetName.empty()) return;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryOf(entry->d_name, targetName)) continue;
    const std::string path = folder + entry->d_name;
    // Never through a link, never blocking on anything but a plain file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held {}, named {};
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
      ::unlink(path.c_str());
    ::close(fd);
  }
  ::closedir(dir);
}

// Locks a new temporary for its writer. False when a cleaner took the name away between
// mkstemp and the lock: the caller makes another.
bool LockTemporary(int fd, const char* path) {
  while (::flock(fd, LOCK_EX) != 0)
    // A file system without locks keeps every temporary: nothing can prove one stale there.
    if (errno != EINTR) return true;
  struct stat held {}, named {};
  return ::fstat(fd, &held) == 0 && ::lstat(path, &named) == 0 && named.st_dev == held.st_dev &&
         named.st_ino == held.st_ino;
}

}  // namespace

CAtomicFile::~CAtomicFile() { Abandon(); }

BOOL CAtomicFile::Open(const char* fileName, UINT, CFileException* error) {
  Abandon();
  m_strFileName = fileName;
  m_targetPath = MapPathToHost(fileName);
  if (m_targetPath.empty()) {
    if (error) *error = CFileException(CFileException::badPath, ENOENT, fileName);
    return FALSE;
  }
  RemoveStaleTemporaries(m_targetPath);
  const std::string pattern = m_targetPath + kTempMark + std::string(kTempRandomLength, 'X');
  std::vector<char> name;
  int fd = -1;
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    name.assign(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) break;
    if (!LockTemporary(fd, name.data())) {
      ::close(fd);
      fd = -1;
      errno = EEXIST;
    }
  }
  if (fd < 0) {
    int err = errno;
    if (error) *error = CFileException(CFileException::CauseFromErrno(err), err, fileName);
    return FALSE;
  }
  m_tempPath = name.data();
  m_hostPath = m_tempPath;
  m_pStream = fdopen(fd, "w+b");
  if (m_pStream == nullptr) {
    int err = errno;
    ::close(fd);
    ::unlink(m_tempPath.c_str());
    m_tempPath.clear();
    if (error) *error = CFileException(CFileException::CauseFromErrno(err), err, fileName);
    return FALSE;
  }
  return TRUE;
}

void CAtomicFile::Commit() {
  if (m_pStream == nullptr) ThrowError(EBADF);
  if (std::fflush(m_pStream) != 0 || (m_bDurable && fsync(fileno(m_pStream)) != 0)) {
    int err = errno;
    Abandon();
    ThrowError(err);
  }
  // Keep the permissions of the file being replaced; mkstemp made it 0600.
  struct stat st {};
  if (::stat(m_targetPath.c_str(), &st) == 0) ::fchmod(fileno(m_pStream), st.st_mode & 07777);
  else ::fchmod(fileno(m_pStream), 0644);
  // Renamed while still open and locked, so the next writer never takes it for stale.
  if (std::rename(m_tempPath.c_str(), m_targetPath.c_str()) != 0) {
    int err = errno;
    Abandon();
    ThrowError(err);
  }
  m_tempPath.clear();
  // Everything was flushed and synced before the rename: the close has nothing to lose.
  std::fclose(m_pStream);
  m_pStream = nullptr;
  m_hostPath = m_targetPath;
}

void CAtomicFile::Abandon() {
  // The temporary goes while its lock is still held, then the file is closed.
  if (!m_tempPath.empty()) {
    ::unlink(m_tempPath.c_str());
    m_tempPath.clear();
  }
  if (m_pStream != nullptr) {
    std::fclose(m_pStream);
    m_pStream = nullptr;
  }
}
