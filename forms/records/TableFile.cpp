#include "forms/records/TableFile.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include "forms/records/CL_TABLE.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/CFile.h"
#include "platform/DosPath.h"

std::string TableFileName(const char* extension, int table) {
  std::string base = extension != nullptr ? extension : "";
  if (!base.empty() && base.front() == '.') base.erase(0, 1);
  char index[16];
  std::snprintf(index, sizeof index, "%1d", table);
  return base + index + ".TBL";
}

std::string LoadTableBytes(CL_TABLE& table, const std::vector<BYTE>& bytes) {
  const CL_TABLE::State before = table.SaveState();
  std::string refusal;
  try {
    CMemFile file(bytes);
    {
      CArchive ar(&file, CArchive::load);
      table.Serialize(ar);
    }
    const long long left = file.GetLength() - file.GetPosition();
    if (table.GetRowCount() > table.GetMaxRows())
      refusal = "The table file holds " + std::to_string(table.GetRowCount()) + " rows; this table takes at most " +
                std::to_string(table.GetMaxRows()) + ".";
    else if (left > 0)
      refusal = "The table file has " + std::to_string(left) + " bytes after its last row; it is not this table's file.";
  } catch (const CArchiveException& e) {
    refusal = e.m_cause == CArchiveException::endOfFile ? "The table file ends before its last row." : e.Describe();
  } catch (const CException& e) {
    refusal = e.Describe();
  }
  if (!refusal.empty()) table.RestoreState(before);
  return refusal;
}

std::vector<BYTE> StoreTableBytes(CL_TABLE& table) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store, 4096);
    table.Serialize(ar);
    ar.Flush();
  }
  return file.Data();
}

TableFileResult LoadTableFile(CL_TABLE& table, const char* path) {
  const std::string host = MapPathToHost(path);
  std::FILE* probe = std::fopen(host.c_str(), "rb");
  if (probe == nullptr) {
    // Only a file that is not there at all is "not saved before"; one that is there and
    // cannot be read is a file error.
    return {errno == ENOENT || errno == ENOTDIR ? TableFileStatus::kMissing : TableFileStatus::kUnopenable, {}};
  }
  std::vector<BYTE> bytes;
  bool tooLong = false;
  BYTE buffer[4096];
  for (;;) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, probe);
    bytes.insert(bytes.end(), buffer, buffer + got);
    if (static_cast<long long>(bytes.size()) > kMaxTableFileBytes) {
      tooLong = true;
      break;
    }
    if (got < sizeof buffer) break;
  }
  const bool readError = std::ferror(probe) != 0;
  std::fclose(probe);
  if (readError) return {TableFileStatus::kUnopenable, {}};
  if (tooLong)
    return {TableFileStatus::kRefused,
            "The table file is larger than " + std::to_string(kMaxTableFileBytes) + " bytes; it is not a table file."};
  std::string refusal = LoadTableBytes(table, bytes);
  if (!refusal.empty()) return {TableFileStatus::kRefused, std::move(refusal)};
  return {TableFileStatus::kDone, {}};
}

TableFileResult SaveTableFile(CL_TABLE& table, const char* path) {
  if (table.GetRowCount() < 1) return {TableFileStatus::kEmpty, {}};
  try {
    const std::vector<BYTE> bytes = StoreTableBytes(table);
    CAtomicFile file;
    CFileException error(CFileException::none, 0, path);
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary, &error))
      return {TableFileStatus::kUnopenable, error.Describe()};
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.Commit();
  } catch (const CException& e) {
    return {TableFileStatus::kUnopenable, e.Describe()};
  }
  return {TableFileStatus::kDone, {}};
}
