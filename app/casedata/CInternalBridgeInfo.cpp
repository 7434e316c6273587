/*
 * Gives the packed case data its table and column objects for its whole lifetime and fills it from
 * either file format: the binary record through the base class, the old text file through a
 * separate reader.
 */
#include "app/casedata/CInternalBridgeInfo.h"

#include "app/casedata/BridgeFileLoad.h"
#include "app/casedata/OldBridgeFile.h"
#include "forms/stores/AppDirectories.h"
#include "forms/stores/CTableFile.h"

IMPLEMENT_SERIAL(CInternalBridgeInfo, CObject, 4)

CInternalBridgeInfo* g_pBridgeInfo = nullptr;

CInternalBridgeInfo::CInternalBridgeInfo() {
  m_pNcpiTable = new CTableFile(AppDirectories::ProgramSpec(), "NCPI", kNcpiColumns);
  for (int c = 0; c < kColumns; ++c) m_pColumns[c] = new CL_VALUES;
}

CInternalBridgeInfo::~CInternalBridgeInfo() {
  for (int c = 0; c < kColumns; ++c) {
    // The base class destructor frees none of these.
    delete m_pColumns[c];
    m_pColumns[c] = nullptr;
  }
  delete m_pNcpiTable;
  m_pNcpiTable = nullptr;
}

void CInternalBridgeInfo::Serialize(CArchive& ar) { SerializeRecord(ar); }

BOOL CInternalBridgeInfo::ReadOldFormat(const char* path) {
  CFile file;
  OpenBridgeFile(file, path);
  ReadOldBridgeFile(file, *this);
  file.Close();
  return TRUE;
}
