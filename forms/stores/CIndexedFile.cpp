/*
 * Opens an installed store, loads its whole index into memory and looks entries up by name. The
 * constructor reports a file that cannot be opened or is too short through m_strError and leaves a
 * store with no entries. After a good start the index, the cache and m_nEntries agree in length,
 * so one number addresses both a record and its cached entry. A derived class such as CLayoutFile
 * finds the record, reads the entry from m_pFile and fills the cache slot.
 */
#include "forms/stores/CIndexedFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "forms/stores/InstalledData.h"
#include "forms/stores/StoreInput.h"
#include "platform/DosPath.h"
#include "platform/MessageBox.h"

namespace {

// The store's path: its name in the data directory, or the name as given without one.
std::string StorePath(const char* fileName, std::string& host) {
  std::string given = fileName ? fileName : "";
  CFileSpec dataDir = g_dataDir;
  // Drive 0 and no directory mean that no data directory is set; the name is then opened
  // unchanged, without MapPathToHost.
  if (dataDir.GetDrive() == 0 && dataDir.GetDirectory() == nullptr) {
    host = given;
    return given;
  }
  CFileSpec name(given.c_str(), nullptr);
  if (name.GetError() != CFileSpec::kOk || name.GetName()[0] == '\0') {
    // An empty host tells the constructor not to call fopen at all.
    host.clear();
    return given;
  }
  dataDir.SetParts(0, nullptr, name.GetName(), name.GetExtension()[0] ? name.GetExtension() : nullptr, TRUE);
  const char* full = dataDir.GetFullPath();
  std::string dos = full ? full : given;
  host = MapPathToHost(dos);
  return dos;
}

}  // namespace

CIndexedFile::CIndexedFile(const char* fileName, int recordSize, const char* kind) : m_pszKind(kind) {
  std::string host;
  std::string shown = StorePath(fileName, host);
  if (!host.empty() && host != shown) shown += " (" + host + ")";
  m_strFileName = shown.c_str();
  std::string failure;
  StdioStream file(host.empty() ? nullptr : std::fopen(host.c_str(), "rb"));
  if (file == nullptr) {
    // With an empty host fopen was not called, so errno would be stale and ENOENT is used. The
    // code is saved first because building the message may change errno.
    int err = host.empty() ? ENOENT : errno;
    m_strError = (std::string("The ") + kind + " " + shown + " cannot be opened: " + std::strerror(err) + ".").c_str();
    return;
  }
  try {
    WORD count = store::ReadWord(file, "the entry count");
    // A 35-byte record leaves (35 - 31) / 4 = 1 offset.
    int offsets = (recordSize - kNameSize) / 4;
    m_index.resize(count);
    std::vector<BYTE> record(static_cast<std::size_t>(recordSize));
    for (IndexRecord& r : m_index) {
      store::ReadBytes(file, record.data(), record.size(), "the index");
      // strnlen stops at 31 bytes, so a name that fills its field without a NUL does not run on
      // into the offsets.
      r.name.assign(reinterpret_cast<const char*>(record.data()), strnlen(reinterpret_cast<const char*>(record.data()), kNameSize));
      for (int k = 0; k < offsets; ++k) r.offsets.push_back(store::Dword(record.data() + kNameSize + 4 * k));
    }
  } catch (const CStoreDamage& damage) {
    // Drops the records read so far. m_pFile and m_nEntries are not set yet, so IsOpen answers
    // FALSE and lookups find nothing.
    m_index.clear();
    m_strError = (std::string("The ") + kind + " " + shown + " is damaged: it is shorter than its index says (" +
                  damage.problem + ").").c_str();
    m_strErrorDetail = damage.detail;
    std::fprintf(stderr, "FINOVAR: %s [%s]\n", m_strError.GetString(), m_strErrorDetail.c_str());
    return;
  }
  m_pFile = std::move(file);
  m_nEntries = static_cast<int>(m_index.size());
  m_cache.resize(m_index.size());
}

CIndexedFile::~CIndexedFile() {
  // The cached entries belong to the store: unloading everything is part of closing it.
  m_cache.clear();
}

CStoreEntry* CIndexedFile::GetEntry(int index) const {
  if (index < 0 || index >= m_nEntries) return nullptr;
  return m_cache[static_cast<std::size_t>(index)].get();
}

const char* CIndexedFile::GetIndexName(int index) const {
  if (index < 0 || index >= m_nEntries) return "";
  return m_index[static_cast<std::size_t>(index)].name.c_str();
}

// No range check here: index must come from a successful lookup, and which must be below the
// record's offset count.
DWORD CIndexedFile::GetIndexOffset(int index, int which) const {
  return m_index[static_cast<std::size_t>(index)].offsets[static_cast<std::size_t>(which)];
}

// Compares with case; among duplicate names the first record wins.
int CIndexedFile::FindIndexRecord(const char* name) const {
  if (name == nullptr) return -1;
  for (int i = 0; i < m_nEntries; ++i)
    if (m_index[static_cast<std::size_t>(i)].name == name) return i;
  return -1;
}

int CIndexedFile::FindCached(const char* name) const {
  if (name == nullptr) return -1;
  for (int i = 0; i < m_nEntries; ++i)
    if (m_cache[static_cast<std::size_t>(i)] && m_index[static_cast<std::size_t>(i)].name == name) return i;
  return -1;
}

// Pointers obtained from GetEntry for this entry dangle afterwards. The index record stays, so
// CLayoutFile::Find can read the entry again.
int CIndexedFile::Unload(const char* name) {
  int index = FindCached(name);
  if (index < 0) return -1;
  m_cache[static_cast<std::size_t>(index)].reset();
  return index;
}

void CIndexedFile::ReportDamage(const char* entryName, const std::string& problem, const std::string& detail) {
  std::string text = std::string("The ") + m_pszKind + " " + m_strFileName.GetString() + " is damaged: \"" +
                     (entryName ? entryName : "") + "\": " + problem + ".";
  m_strError = text.c_str();
  m_strErrorDetail = detail;
  if (!detail.empty()) std::fprintf(stderr, "FINOVAR: %s [%s]\n", text.c_str(), detail.c_str());
  AfxMessageBox(text.c_str(), MB_OK | MB_ICONSTOP);
}
