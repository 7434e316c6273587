#include "forms/stores/CTableFile.h"

#include <cstdio>
#include <cstdlib>

#include "platform/CFile.h"
#include "platform/LittleEndian.h"

CTableFile::CTableFile(CFileSpec folder, const char* name, int columns) : m_nColumns(columns) {
  folder.SetParts(0, nullptr, name, "FIL", TRUE);
  const char* path = folder.GetFullPath();
  m_strPath = path ? path : name;
  const char* shown = m_strPath.c_str();
  try {
    CFile file(shown, CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone);
    long long length = file.GetLength();
    std::vector<unsigned char> bytes(static_cast<std::size_t>(length));
    if (length > 0 && file.Read(bytes.data(), static_cast<UINT>(length)) != static_cast<UINT>(length))
      throw CFileException(CFileException::endOfFile, 0, shown);
    m_cells.resize(bytes.size() / 2);
    for (std::size_t i = 0; i < m_cells.size(); ++i)
      m_cells[i] = le::Word(&bytes[2 * i]);
  } catch (const CException& e) {
    std::fprintf(stderr, "FINOVAR: cannot read the table file %s (%s)\n", shown, e.Describe().c_str());
    std::exit(1);
  }
}

void CTableFile::RefuseCell(int row, int column) const {
  std::fprintf(stderr, "FINOVAR: the table file %s has no row %d, column %d: it holds %d rows of %d cells\n",
               m_strPath.c_str(), row, column, GetRowCount(), m_nColumns);
  std::exit(1);
}
