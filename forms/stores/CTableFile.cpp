/*
 * Loads a whole table file into memory in the constructor and checks its shape there, so GetValue
 * only has to check the row and column. Every refusal prints one line to stderr and ends the
 * program with status 1, so a constructed table holds at least one full row.
 */
#include "forms/stores/CTableFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "platform/CFile.h"
#include "platform/LittleEndian.h"

namespace {
[[noreturn]] void Unreadable(const std::string& path, const std::string& why) {
  std::fprintf(stderr, "FINOVAR: cannot read the table file %s (%s)\n", path.c_str(), why.c_str());
  std::exit(1);
}
}  // namespace

CTableFile::CTableFile(CFileSpec folder, const char* name, int columns) : m_nColumns(columns) {
  // Drive 0, a null directory and keep TRUE leave the folder's own drive and directory in place.
  // The folder is a by-value copy, so the caller's stays unchanged.
  folder.SetParts(0, nullptr, name, "FIL", TRUE);
  const char* path = folder.GetFullPath();
  m_strPath = path ? path : name;
  const char* shown = m_strPath.c_str();
  try {
    CFile file(shown, CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone);
    // A directory opens for reading too, and its length is whatever the file system says:
    // only a regular file's length is a count of cells.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file.GetHostPath(), error)) Unreadable(m_strPath, "not a regular file");
    const long long length = file.GetLength();
    const long long rowBytes = 2LL * (columns > 0 ? columns : 0);
    // Zero or negative columns give a row size of 0, which must stop here before the modulo below
    // divides by it.
    if (rowBytes == 0) Unreadable(m_strPath, "a table of " + std::to_string(columns) + " columns");
    if (length > kMaxFileSize)
      Unreadable(m_strPath, std::to_string(length) + " bytes, more than a table may hold (" +
                                std::to_string(kMaxFileSize) + ")");
    // With 3 columns a row is 6 bytes: 18 bytes make 3 rows, 20 bytes leave 2 over and are
    // refused.
    if (length < rowBytes || length % rowBytes != 0)
      Unreadable(m_strPath, std::to_string(length) + " bytes, not whole rows of " + std::to_string(columns) +
                                " two-byte cells");
    std::vector<unsigned char> bytes(static_cast<std::size_t>(length));
    if (file.Read(bytes.data(), static_cast<UINT>(length)) != static_cast<UINT>(length))
      throw CFileException(CFileException::endOfFile, 0, shown);
    m_cells.resize(bytes.size() / 2);
    // Bytes E8 03 become 1000, which GetValue returns as 1.0.
    for (std::size_t i = 0; i < m_cells.size(); ++i)
      m_cells[i] = le::Word(&bytes[2 * i]);
  } catch (const CException& e) {
    Unreadable(m_strPath, e.Describe());
  } catch (const std::bad_alloc&) {
    Unreadable(m_strPath, "not enough memory");
  }
}

void CTableFile::RefuseCell(int row, int column) const {
  std::fprintf(stderr, "FINOVAR: the table file %s has no row %d, column %d: it holds %d rows of %d cells\n",
               m_strPath.c_str(), row, column, GetRowCount(), m_nColumns);
  std::exit(1);
}
