#include "forms/stores/CTableFile.h"

#include <cstdio>
#include <cstdlib>

#include "platform/CFile.h"
#include "platform/LittleEndian.h"

CTableFile::CTableFile(CFileSpec folder, const char* name, int columns) : m_nColumns(columns) {
  folder.SetParts(0, nullptr, name, "FIL", TRUE);
  const char* path = folder.GetFullPath();
  const char* shown = path ? path : name;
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
