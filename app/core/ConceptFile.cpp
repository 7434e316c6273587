#include "app/core/ConceptFile.h"

#include <vector>

#include "app/casedata/BridgeFileLoad.h"
#include "app/casedata/BridgeMessages.h"
#include "app/core/CConceptDocManager.h"
#include "forms/records/CRecordFormatException.h"
#include "forms/values/CL_VALUES.h"
#include "platform/CException.h"

namespace {

// While the record loads, its copy of the client fields lands in the case being read, not
// in the live one; the case block read after it replaces them anyway.
class StagedCaseData {
 public:
  explicit StagedCaseData(CInternalBridgeInfo* staged) : m_pLive(g_pBridgeInfo) { g_pBridgeInfo = staged; }
  ~StagedCaseData() { g_pBridgeInfo = m_pLive; }
  StagedCaseData(const StagedCaseData&) = delete;
  StagedCaseData& operator=(const StagedCaseData&) = delete;

 private:
  CInternalBridgeInfo* m_pLive;
};

CString Cut(const CString& path) {
  CString text;
  text.Format("The file %s ends before the illustration it holds is complete, so it cannot be opened.",
              path.GetString());
  return text;
}

long long Remaining(const CFile& file) { return file.GetLength() - file.GetPosition(); }

}  // namespace

void WriteConceptFile(CArchive& ar, CConceptRecord& record, const CInternalBridgeInfo& caseData,
                      const std::string& remarksRtf) {
  ar << kConceptFileVersion;
  record.Serialize(ar);
  const_cast<CInternalBridgeInfo&>(caseData).Serialize(ar);  // storing only reads the object
  if (!remarksRtf.empty()) ar.Write(remarksRtf.data(), static_cast<UINT>(remarksRtf.size()));
}

BOOL ReadConceptFile(CFile& file, const ConceptRecordFactory& create, ConceptFileContents& into, CString& error) {
  const CString path = file.GetFilePath();
  // Reading the case derives the year count the result columns trim to; it follows the
  // case only when the case is put in force.
  const int projectionYears = CL_VALUES::GetProjectionYears();
  ConceptFileContents read;
  bool ok = false;
  try {
    CArchive ar(&file, CArchive::load);
    WORD version = 0;
    if (Remaining(file) >= 2) ar >> version;
    if (version != kConceptFileVersion) {
      error = CConceptDocManager::kOldVersionMessage;
    } else {
      read.record = create();
      read.record->SetCreatedForLoading(TRUE);
      read.caseData = std::make_unique<CInternalBridgeInfo>();
      {
        StagedCaseData staged(read.caseData.get());
        read.record->Serialize(ar);
      }
      if (Remaining(file) < kBridgeFileSize) {
        error = Cut(path);
      } else {
        read.caseData->Serialize(ar);
        // The remarks run to the end of the file.
        std::vector<char> chunk(4096);
        for (UINT n; (n = ar.Read(chunk.data(), static_cast<UINT>(chunk.size()))) > 0;)
          read.remarksRtf.append(chunk.data(), n);
        ok = true;
      }
    }
  } catch (const CFINOVARException& e) {
    error = FormatBridgeMessage(e.GetMessageId(), path);
  } catch (const CRecordFormatException& e) {
    error.Format("The file %s cannot be opened.\n\n%s", path.GetString(), e.Describe().c_str());
  } catch (const CArchiveException& e) {
    error = e.m_cause == CArchiveException::endOfFile ? Cut(path) : CString(e.Describe());
  } catch (const CException& e) {
    error.Format("The file %s could not be read: %s", path.GetString(), e.Describe().c_str());
  }
  CL_VALUES::SetProjectionYears(projectionYears);
  if (!ok) return FALSE;
  into = std::move(read);
  return TRUE;
}
