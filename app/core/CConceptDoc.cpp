/*
 * Carries one concept illustration from New or Open, through editing and saving, to its close. New
 * and Open both make sure the concept has a record class, close the other concept windows, and
 * then fill the record, the form set and the output definition. Open reads the file into a
 * separate contents object first, so that a refusal can stop it before the record or the shared
 * case data is replaced. Saving pulls the form's values into the record and has Serialize write
 * record, case and remarks together. Documents affect each other through the one global case
 * object and the static list they register in.
 */
#include "app/core/CConceptDoc.h"

#include <algorithm>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CChartData.h"
#include "app/core/CConceptDocTemplate.h"
#include "app/core/CFINOVARProfile.h"
#include "app/core/ConceptRecords.h"
#include "app/core/IConceptDocHost.h"
#include "forms/binders/UI_FORMSET.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/values/CL_VALUES.h"
#include "forms/records/CConceptRecord.h"
#include "forms/records/CRecordFormatException.h"
#include "forms/stores/CStringTable.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/stores/InstalledData.h"
#include "platform/CException.h"
#include "platform/CFile.h"
#include "platform/MessageBox.h"

IMPLEMENT_DYNCREATE(CConceptDoc, CDocument)

namespace {
// The case of an accepted file refills the program's one case-data object.
void PutCaseInForce(const CInternalBridgeInfo& read) {
  // Made on first use and refilled afterwards, so the object keeps its address from one file to
  // the next. The projection years in CL_VALUES are set with it, or they would still be those of
  // the previous case.
  if (g_pBridgeInfo == nullptr) g_pBridgeInfo = new CInternalBridgeInfo;
  g_pBridgeInfo->CopyCaseFrom(read);
  CL_VALUES::SetProjectionYears(g_pBridgeInfo->m_nYears);
}

std::vector<CConceptDoc*>& Live() {
  static std::vector<CConceptDoc*> live;
  return live;
}
}  // namespace

CConceptDoc::CConceptDoc() { Live().push_back(this); }

CConceptDoc::~CConceptDoc() {
  // DeleteContents leaves the chart sets alone, so they outlast a change of contents and have to
  // be deleted separately.
  DeleteContents();
  for (CChartData*& data : m_pChartData) {
    delete data;
    data = nullptr;
  }
  if (IConceptDocHost* host = GetConceptDocHost())
    if (CFINOVARProfile* profile = host->GetProfile(); profile != nullptr && profile->IsOpen())
      profile->WriteProfileInt(kProfileUser, "IsMaximized", host->IsMainWindowMaximized() ? 1 : 0);
  // Without this the list would keep a dangling pointer, and CloseOtherConceptWindows would call
  // through it at the next New or Open.
  auto& live = Live();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

const std::vector<CConceptDoc*>& CConceptDoc::LiveDocuments() { return Live(); }

CConceptDocTemplate* CConceptDoc::GetConceptTemplate() const { return dynamic_cast<CConceptDocTemplate*>(m_pDocTemplate); }

int CConceptDoc::GetConceptIndex() const {
  // The index is -1 without a concept template. Neither rule below lists -1, so such a document is
  // neither save-blocked nor prompt-free.
  const CConceptDocTemplate* t = GetConceptTemplate();
  return t != nullptr ? t->m_nConceptIndex : -1;
}

IRemarksView* CConceptDoc::GetRemarks() { return m_pRemarksView != nullptr ? m_pRemarksView : &m_ownRemarks; }

// ---------------------------------------------------------------------------------------
// The withdrawal-library rule.

bool CConceptDoc::CaseNamesWithdrawalLibrary() {
  return g_pBridgeInfo != nullptr && g_pBridgeInfo->m_strWithdrawalLibPath.GetString()[0] != '\0';
}

bool CConceptDoc::IsSaveBlockedConcept(int i) { return i == 4 || i == 6 || i == 7 || i == 8 || i == 32 || i == 33; }

// The save-blocked indexes belong here too, because a Yes to the save prompt goes to DoFileSave,
// which does not pass through the blocked OnFileSave. Index 27 is the one addition: while a
// library is named it closes without asking, yet its Save still works.
bool CConceptDoc::IsPromptFreeConcept(int i) { return IsSaveBlockedConcept(i) || i == 27; }

BOOL CConceptDoc::IsSaveBlocked() const {
  return CaseNamesWithdrawalLibrary() && IsSaveBlockedConcept(GetConceptIndex()) ? TRUE : FALSE;
}

BOOL CConceptDoc::IsModified() {
  if (CaseNamesWithdrawalLibrary() && IsPromptFreeConcept(GetConceptIndex())) return FALSE;
  return m_bModified || m_bDocModified || (m_pFormSet != nullptr && m_pFormSet->IsModified()) ? TRUE : FALSE;
}

void CConceptDoc::SetModifiedFlag(BOOL modified) {
  CDocument::SetModifiedFlag(modified);
  if (modified) return;
  m_bDocModified = FALSE;
  if (m_pFormSet != nullptr) m_pFormSet->ClearModified();
}

void CConceptDoc::OnFileSave() {
  if (!IsSaveBlocked()) CDocument::OnFileSave();
}

void CConceptDoc::OnFileSaveAs() {
  if (!IsSaveBlocked()) CDocument::OnFileSaveAs();
}

// ---------------------------------------------------------------------------------------

BOOL CConceptDoc::HasRecordClass() {
  const int index = GetConceptIndex();
  // The message is shown here, so New and Open only have to return FALSE.
  if (FindConceptRecord(index) != nullptr) return TRUE;
  CString name;
  if (CConceptDocTemplate* t = GetConceptTemplate()) t->GetDocString(name, CDocTemplate::fileNewName);
  AfxMessageBox(MissingRecordMessage(index, name), MB_OK | MB_ICONSTOP);
  return FALSE;
}

void CConceptDoc::CreateRecord(BOOL forLoading) {
  // The pointer is nulled before anything can return or throw, so a concept without a record class
  // ends up with no record rather than a deleted one.
  delete m_pRecord;
  m_pRecord = nullptr;
  const ConceptRecordClass* recordClass = FindConceptRecord(GetConceptIndex());
  if (recordClass == nullptr) return;
  m_pRecord = recordClass->create().release();
  if (m_pRecord != nullptr) m_pRecord->SetCreatedForLoading(forLoading);
}

BOOL CConceptDoc::CloseOtherConceptWindows() {
  // Works on a copy, because closing a window can delete its document, whose destructor takes it
  // out of the live list and would upset the loop. The second look at the live list skips
  // documents already gone: with A, B and C open, if closing A also removes B, the loop goes on to
  // C. A refusal stops the loop at once, but windows closed before it stay closed.
  const std::vector<CConceptDoc*> others = Live();
  for (CConceptDoc* other : others) {
    if (other == this) continue;
    const auto& live = Live();
    if (std::find(live.begin(), live.end(), other) == live.end()) continue;  // went with an earlier one
    if (!other->CloseWindow()) return FALSE;
  }
  return TRUE;
}

void CConceptDoc::SetMainTitle() {
  IConceptDocHost* host = GetConceptDocHost();
  CConceptDocTemplate* t = GetConceptTemplate();
  if (host == nullptr || t == nullptr) return;
  CString title;
  t->GetDocString(title, CDocTemplate::windowTitle);
  host->SetMainWindowTitle(title);
}

void CConceptDoc::MakeFormAndOutput() {
  const CONCEPT_ENTRY* row = GetConceptTemplate() != nullptr ? GetConceptTemplate()->m_pConceptEntry : nullptr;
  const ConceptRecordClass* recordClass = FindConceptRecord(GetConceptIndex());
  if (row == nullptr) return;
  // The form set is given the address of m_bDocModified, so it must not outlive this document.
  m_pFormSet = new UI_FORMSET(&m_bDocModified, nullptr, row->m_lpszDialogName,
                              recordClass != nullptr ? recordClass->validation : nullptr);
  m_pOutputDef = new UI_OUTPUTDEF(row->m_lpszIconName);
}

void CConceptDoc::ApplyOutputLanguage(BYTE language) {
  IConceptDocHost* host = GetConceptDocHost();
  CFINOVARProfile* profile = host != nullptr ? host->GetProfile() : nullptr;
  if (profile == nullptr || !profile->IsOpen()) return;
  // Read before the write below, which replaces the setting it is compared with. The setting is
  // written even when unchanged, but the texts are reloaded only on a change: with French in the
  // profile, language 0 writes "English" and reloads, while language 1 stops after the write.
  const bool wasFrench = profile->IsFrenchOutput() != FALSE;
  const bool french = language == 1;
  profile->WriteProfileString(kProfileUser, "OutputLanguage", french ? "French" : "English");
  if (wasFrench == french) return;
  if (CStringTableFile* texts = GetTextStore())
    texts->ReloadLanguage(french ? CStringTableFile::kFrench : CStringTableFile::kEnglish,
                          CStringTable::kFollowsOutputLanguage);
}

BOOL CConceptDoc::OnNewDocument() {
  if (!HasRecordClass()) return FALSE;
  if (!CloseOtherConceptWindows()) return FALSE;
  SetMainTitle();
  // The base call empties the document and clears the modified flags through the overrides in this
  // class, so the record and the form set must be made after it and the flag raised last.
  if (!CDocument::OnNewDocument()) return FALSE;
  CreateRecord(FALSE);
  MakeFormAndOutput();
  // A new illustration asks to be saved when it closes.
  SetModifiedFlag(TRUE);
  m_bRecalc = m_bRepaginate = TRUE;
  return TRUE;
}

BOOL CConceptDoc::OnOpenDocument(const char* path) {
  if (!HasRecordClass()) return FALSE;
  CFile file;
  CFileException openError(CFileException::none, 0, path);
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary, &openError)) {
    ReportSaveLoadException(path, &openError, FALSE);
    return FALSE;
  }
  const ConceptRecordClass* recordClass = FindConceptRecord(GetConceptIndex());
  ConceptFileContents contents;
  CString error;
  if (!ReadConceptFile(file, recordClass->create, contents, error)) {
    AfxMessageBox(error, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  file.Close();
  // The remarks go into this document's own (still empty) box; remarks it cannot read
  // refuse the file like any other part of it.
  if (!contents.remarksRtf.empty() && !GetRemarks()->SetRemarksRtf(contents.remarksRtf)) {
    CString text;
    text.Format("The file %s cannot be opened: the agent's remarks at its end are not rich text (RTF) that "
                "FINOVAR can read.",
                path);
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  // The other window saves (if asked to) with the case it was made for, before this
  // file's case takes its place.
  if (!CloseOtherConceptWindows()) return FALSE;
  SetMainTitle();

  // Every step that can refuse the file lies above. From here the old contents are dropped and the
  // new record passes from contents to m_pRecord, which DeleteContents deletes later.
  DeleteContents();
  m_pRecord = contents.record.release();
  PutCaseInForce(*contents.caseData);
  ApplyOutputLanguage(m_pRecord->m_nOutputLanguage);
  MakeFormAndOutput();
  // Comes after the form set is made, so that its flags are cleared too and a freshly opened file
  // does not ask to be saved.
  SetModifiedFlag(FALSE);
  m_bRecalc = m_bRepaginate = TRUE;
  return TRUE;
}

BOOL CConceptDoc::OnSaveDocument(const char* path) {
  // A form that rejects its values stops the save before the file is touched. Without a view the
  // record is written as it stands.
  if (IDocView* form = GetFirstView())
    if (!form->UpdateData(TRUE)) return FALSE;
  return CDocument::OnSaveDocument(path);
}

void CConceptDoc::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // CDocument::OnSaveDocument takes a normal return as success, so a missing record has to
    // throw.
    if (m_pRecord == nullptr) throw CArchiveException(CArchiveException::generic, ar.GetFile()->GetFilePath());
    if (g_pBridgeInfo != nullptr) {
      WriteConceptFile(ar, *m_pRecord, *g_pBridgeInfo, GetRemarks()->GetRemarksRtf());
    } else {
      const CInternalBridgeInfo defaults;
      WriteConceptFile(ar, *m_pRecord, defaults, GetRemarks()->GetRemarksRtf());
    }
    return;
  }
  // A load through an archive alone: the same reading and checks as an open, taking
  // effect only when the whole rest of the file was accepted.
  const ConceptRecordClass* recordClass = FindConceptRecord(GetConceptIndex());
  if (recordClass == nullptr) throw CArchiveException(CArchiveException::badClass, ar.GetFile()->GetFilePath());
  ConceptFileContents contents;
  CString error;
  if (!ReadConceptFile(*ar.GetFile(), recordClass->create, contents, error))
    throw CRecordFormatException(error.ToStdString());
  if (!contents.remarksRtf.empty() && !GetRemarks()->SetRemarksRtf(contents.remarksRtf))
    throw CRecordFormatException("The agent's remarks are not rich text (RTF) that FINOVAR can read.");
  // Unlike OnOpenDocument, this neither closes other windows nor makes the form set and output
  // definition.
  delete m_pRecord;
  m_pRecord = contents.record.release();
  PutCaseInForce(*contents.caseData);
  ApplyOutputLanguage(m_pRecord->m_nOutputLanguage);
}

void CConceptDoc::DeleteContents() {
  // Runs more than once in a document's life (for a new document, an open, a close and the
  // destructor), so each pointer is nulled after its delete.
  delete m_pFormSet;
  m_pFormSet = nullptr;
  delete m_pOutputDef;
  m_pOutputDef = nullptr;
  delete m_pRecord;
  m_pRecord = nullptr;
}

CString CConceptDoc::ProposedFileName() {
  if (!m_strPathName.IsEmpty()) return m_strPathName;
  std::string name = m_strTitle.ToStdString();
  // Keeps the title up to the first of these characters and adds the extension: "Life Plan2" with
  // ".abc" gives "Life.abc". A title that begins with one of them leaves just the extension.
  const std::size_t cut = name.find_first_of(" #%;/\\");
  if (cut != std::string::npos) name.resize(cut);
  CString ext;
  if (CConceptDocTemplate* t = GetConceptTemplate()) t->GetDocString(ext, CDocTemplate::filterExt);
  return CString(name.c_str()) + ext;
}
