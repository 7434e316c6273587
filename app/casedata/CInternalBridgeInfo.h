// The case data of one client illustration: the one global object g_pBridgeInfo of the
// main program, refilled by every bridge-file load and concept-document open.
// The object's first bytes are the class-dispatch pointer (CObject); the packed members
// follow directly (CBridgeCaseData), where the withdrawal engine reads them by position.
#pragma once
#include "app/casedata/CBridgeCaseData.h"
#include "forms/stores/CTableFile.h"
#include "platform/CObject.h"

class CInternalBridgeInfo : public CObject, public CBridgeCaseData {
  DECLARE_SERIAL(CInternalBridgeInfo)
 public:
  // The defaults of a new case; opens the "NCPI" table (32 columns) from the program
  // directory and creates the twelve yearly columns.
  CInternalBridgeInfo();
  ~CInternalBridgeInfo() override;
  CInternalBridgeInfo(const CInternalBridgeInfo&) = delete;
  CInternalBridgeInfo& operator=(const CInternalBridgeInfo&) = delete;

  // The bridge-file record; a load ends with AnalyseLoadedData.
  void Serialize(CArchive& ar) override;
  // The old text file at path, read into this object: TRUE, or CFINOVARException with the
  // id of the first refusal (61204 and 61205 when it cannot be opened). A refusal leaves
  // what was read so far: the application's load reads into a copy.
  BOOL ReadOldFormat(const char* path);

  static constexpr int kNcpiColumns = 32;
};

// The one case data object of the program; the application object owns it.
extern CInternalBridgeInfo* g_pBridgeInfo;

// Makes g_pBridgeInfo point at a case for a scope (the caller keeps it); the pointer
// before comes back when the scope ends.
class ScopedBridgeInfo {
 public:
  explicit ScopedBridgeInfo(CInternalBridgeInfo* caseData) : m_pPrevious(g_pBridgeInfo) { g_pBridgeInfo = caseData; }
  ~ScopedBridgeInfo() { g_pBridgeInfo = m_pPrevious; }
  ScopedBridgeInfo(const ScopedBridgeInfo&) = delete;
  ScopedBridgeInfo& operator=(const ScopedBridgeInfo&) = delete;

 private:
  CInternalBridgeInfo* m_pPrevious;
};
