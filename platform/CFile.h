// Files of the class library: a host file, a memory file, and a file that is written
// beside its target and renamed over it only when complete.
#pragma once
#include <cstdio>
#include <vector>

#include "platform/CException.h"
#include "platform/CString.h"
#include "platform/WinTypes.h"

class CFile {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareDenyNone = 0x0040,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeBinary = 0x8000,
  };
  enum SeekPosition { begin = 0, current = 1, end = 2 };

  CFile() = default;
  // Opens or throws CFileException. The name may be a DOS path or a host path.
  CFile(const char* fileName, UINT openFlags);
  virtual ~CFile();
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  virtual BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr);
  virtual UINT Read(void* buffer, UINT count);
  virtual void Write(const void* buffer, UINT count);
  virtual long long Seek(long long offset, SeekPosition from);
  virtual long long GetLength() const;
  virtual long long GetPosition() const;
  virtual void Flush();
  virtual void Close();
  void SeekToBegin() { Seek(0, begin); }
  long long SeekToEnd() { return Seek(0, end); }
  bool IsOpen() const { return m_pStream != nullptr; }
  const CString& GetFilePath() const { return m_strFileName; }   // as given
  const std::string& GetHostPath() const { return m_hostPath; }  // after mapping

 protected:
  [[noreturn]] void ThrowError(int osError) const;
  std::FILE* m_pStream = nullptr;
  CString m_strFileName;
  std::string m_hostPath;
};

// A file held in memory; reads past the end return short counts like a disk file.
class CMemFile : public CFile {
 public:
  CMemFile() = default;
  explicit CMemFile(std::vector<BYTE> data) : m_data(std::move(data)) {}
  BOOL Open(const char*, UINT, CFileException* = nullptr) override { return TRUE; }
  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  long long Seek(long long offset, SeekPosition from) override;
  long long GetLength() const override { return static_cast<long long>(m_data.size()); }
  long long GetPosition() const override { return static_cast<long long>(m_position); }
  void Flush() override {}
  void Close() override {}
  const std::vector<BYTE>& Data() const { return m_data; }

 private:
  std::vector<BYTE> m_data;
  std::size_t m_position = 0;
};

// Writes to a temporary name beside the target; Commit renames it over the target.
// Destroyed without Commit, it removes the temporary and leaves the target untouched.
// The temporary ("<target>.tmpXXXXXX") stays locked while it is written; Open first removes
// the unlocked ones of the same target, which writers that were killed left behind.
class CAtomicFile : public CFile {
 public:
  CAtomicFile() = default;
  ~CAtomicFile() override;
  // Only write modes make sense; openFlags is accepted for symmetry with CFile.
  BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr) override;
  // Flushes, syncs and renames; throws CFileException when any step fails.
  void Commit();
  void Abandon();
  // A file that need not outlive a crash (a scratch file rewritten at every run) is renamed
  // without waiting for the disk: readers still never see it half written.
  void SetDurable(bool durable) { m_bDurable = durable; }

 private:
  std::string m_tempPath;
  std::string m_targetPath;
  bool m_bDurable = true;
};
