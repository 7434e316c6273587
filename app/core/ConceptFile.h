// The concept file: the version word 980, the concept record, the 10329 bytes of the case
// data in the bridge layout, then the agent's remarks as RTF up to the end of the file
// (no length in front). No header, checksum or concept index: the extension names the
// concept. Reading goes into fresh objects only, so a refused file changes nothing.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/casedata/CInternalBridgeInfo.h"
#include "forms/records/CConceptRecord.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/CString.h"

constexpr WORD kConceptFileVersion = 980;

// A whole file read and checked, not yet in effect.
struct ConceptFileContents {
  std::unique_ptr<CConceptRecord> record;
  std::unique_ptr<CInternalBridgeInfo> caseData;
  std::string remarksRtf;  // empty when the file ends with the case data
};

using ConceptRecordFactory = std::function<std::unique_ptr<CConceptRecord>()>;

void WriteConceptFile(CArchive& ar, CConceptRecord& record, const CInternalBridgeInfo& caseData,
                      const std::string& remarksRtf);

// Reads the file from its current position to its end. The record is made by create and
// marked as created for loading; the case data is read with every check of the bridge
// file. FALSE with the message to show (naming the file) when anything is refused. The
// global case data, the result columns' year count and everything else outside into stay
// as they were either way.
BOOL ReadConceptFile(CFile& file, const ConceptRecordFactory& create, ConceptFileContents& into, CString& error);
