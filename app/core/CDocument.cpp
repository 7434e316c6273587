/*
 * Implements the parts of a document's life that do not depend on its content, and the template's
 * ownership of its documents. Open and save wrap the virtual Serialize in file handling and turn a
 * CException into a message and a FALSE result. SaveModified asks the user, and its FALSE means
 * that the document must stay. OnCloseDocument does not ask, and ends by having the template
 * delete the document. The host may be null, and callers here test for that.
 */
#include "app/core/CDocument.h"

#include <algorithm>
#include <string>

#include "app/core/CDocManager.h"
#include "app/core/CDocTemplate.h"
#include "app/core/IConceptDocHost.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/CFile.h"
#include "platform/MessageBox.h"
#include "platform/win/Resources.h"

IMPLEMENT_DYNAMIC(CDocument, CObject)

namespace {
IConceptDocHost* g_pHost = nullptr;

// The last component of a path, DOS or host.
CString FileNameOf(const char* path) {
  std::string p = path != nullptr ? path : "";
  // The colon counts as a separator for paths that have a drive but no slash: "C:plan.rer" gives
  // "plan.rer". Without a separator the whole string is the name.
  const std::size_t slash = p.find_last_of("\\/:");
  return CString(slash == std::string::npos ? p.c_str() : p.c_str() + slash + 1);
}
}  // namespace

void SetConceptDocHost(IConceptDocHost* host) { g_pHost = host; }
IConceptDocHost* GetConceptDocHost() { return g_pHost; }

CString FrameworkText::Load(UINT id) {
  CString text;
  // A resource text wins; the built-in English serves when it is missing or empty. An id not
  // listed below then gives an empty string.
  if (LoadString(text, id) && !text.IsEmpty()) return text;
  switch (id) {
    case kFailedToOpenDoc: return "Failed to open document.";
    case kFailedToSaveDoc: return "Failed to save document.";
    case kAskToSave: return "Save changes to %1?";
    case kFailedToCreateDoc: return "Failed to create empty document.";
    default: return CString();
  }
}

// ---------------------------------------------------------------------------------------
// The template's list of documents.

CDocTemplate::~CDocTemplate() {
  while (!m_docList.empty()) m_docList.front()->OnCloseDocument();
}

void CDocTemplate::AddDocument(CDocument* doc) {
  doc->SetDocTemplate(this);
  // From here on the list owns the document, so the same pointer must not be added twice.
  m_docList.emplace_back(doc);
}

void CDocTemplate::RemoveDocument(CDocument* doc) {
  auto it = std::find_if(m_docList.begin(), m_docList.end(), [doc](const auto& d) { return d.get() == doc; });
  if (it == m_docList.end()) return;
  // Ownership is moved out first, so the document is destroyed at the end of this function, when
  // the list no longer holds its entry.
  std::unique_ptr<CDocument> gone = std::move(*it);
  m_docList.erase(it);
}

void CDocTemplate::SetDefaultTitle(CDocument* doc) {
  CString name;
  if (!GetDocString(name, docName) || name.IsEmpty()) name = "Untitled";
  CString title;
  // The count only goes up, so numbers are not reused: after "Concept1" is closed, the next title
  // is "Concept2".
  title.Format("%s%d", name.GetString(), ++m_nUntitledCount);
  doc->SetTitle(title);
}

// ---------------------------------------------------------------------------------------

CDocument::CDocument() = default;
CDocument::~CDocument() = default;

void CDocument::SetTitle(const char* title) { m_strTitle = title != nullptr ? title : ""; }

void CDocument::SetPathName(const char* path) {
  m_strPathName = path != nullptr ? path : "";
  SetTitle(FileNameOf(path));
  if (!m_strPathName.IsEmpty())
    if (IConceptDocHost* host = GetConceptDocHost()) host->AddToRecentFileList(m_strPathName);
}

BOOL CDocument::IsModified() { return m_bModified; }

void CDocument::AddView(IDocView* view) {
  if (std::find(m_views.begin(), m_views.end(), view) == m_views.end()) m_views.push_back(view);
}

void CDocument::RemoveView(IDocView* view) { m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end()); }

void CDocument::Serialize(CArchive&) {}

BOOL CDocument::OnNewDocument() {
  DeleteContents();
  m_strPathName.Empty();
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* path) {
  CFile file;
  CFileException error(CFileException::none, 0, path);
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary, &error)) {
    ReportSaveLoadException(path, &error, FALSE);
    return FALSE;
  }
  // The old contents go before the reading starts, so a failed load leaves an empty document.
  // CConceptDoc replaces this method with one that reads first.
  DeleteContents();
  try {
    CArchive ar(&file, CArchive::load);
    Serialize(ar);
    ar.Close();
    file.Close();
  } catch (const CException& e) {
    DeleteContents();
    ReportSaveLoadException(path, &e, FALSE);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnSaveDocument(const char* path) {
  // The old file stays whole until the new one is complete beside it.
  CAtomicFile file;
  CFileException error(CFileException::none, 0, path);
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary, &error)) {
    ReportSaveLoadException(path, &error, TRUE);
    return FALSE;
  }
  try {
    CArchive ar(&file, CArchive::store);
    Serialize(ar);
    ar.Close();
    // The archive must be closed before this, since closing writes out what it still buffers. An
    // exception on the way abandons the new file and leaves the modified flag as it was.
    file.Commit();
  } catch (const CException& e) {
    file.Abandon();
    ReportSaveLoadException(path, &e, TRUE);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::OnCloseDocument() {
  // The window goes first, while the contents it shows still exist.
  if (IDocFrame* frame = m_pFrame) {
    // Cleared before the call, so that a close arriving here again while the frame is being
    // destroyed does not destroy it twice.
    m_pFrame = nullptr;
    frame->DestroyFrame();
  }
  m_views.clear();
  DeleteContents();
  // Must stay the last statement, since the object is gone afterwards. A document without a
  // template is not deleted here, and its owner has to do it.
  if (m_pDocTemplate != nullptr) m_pDocTemplate->RemoveDocument(this);  // deletes this
}

BOOL CDocument::SaveModified() {
  if (!IsModified()) return TRUE;
  CString name = m_strPathName.IsEmpty() ? m_strTitle : FileNameOf(m_strPathName);
  std::string prompt = FrameworkText::Load(FrameworkText::kAskToSave).ToStdString();
  const std::size_t at = prompt.find("%1");
  if (at != std::string::npos) prompt.replace(at, 2, name.GetString());
  switch (AfxMessageBox(prompt.c_str(), MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL: return FALSE;
    // A cancelled file dialog or a failed save gives FALSE, so after Yes the document may go only
    // if it was really saved. No lets it go unsaved.
    case IDYES: return DoFileSave();
    default: return TRUE;
  }
}

BOOL CDocument::CloseWindow() {
  if (m_pFrame != nullptr) return m_pFrame->CloseFrame();
  if (!CanCloseFrame()) return FALSE;
  // This may delete the document, so no member may be used after it.
  OnCloseDocument();
  return TRUE;
}

CString CDocument::ProposedFileName() {
  if (!m_strPathName.IsEmpty()) return m_strPathName;
  return m_strTitle;
}

BOOL CDocument::PromptFileName(CString& name, BOOL replace) {
  CDocManager* manager = m_pDocTemplate != nullptr ? m_pDocTemplate->m_pDocManager : nullptr;
  if (manager == nullptr) return FALSE;
  constexpr UINT kIdsSave = 62063, kIdsSaveAs = 62064;
  return manager->DoPromptFileName(name, replace ? kIdsSave : kIdsSaveAs, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE,
                                   m_pDocTemplate);
}

BOOL CDocument::DoSave(const char* path, BOOL replace) {
  CString name = path != nullptr ? path : "";
  if (name.IsEmpty()) {
    name = ProposedFileName();
    if (!PromptFileName(name, replace)) return FALSE;
  }
  IConceptDocHost* host = GetConceptDocHost();
  if (host != nullptr) host->BeginWaitCursor();
  // A failed save leaves no half-written file to delete: the old file, if any, is whole.
  const BOOL saved = OnSaveDocument(name);
  // With replace, the file just written becomes the document's own, which changes its path and
  // title. Without it the document keeps its old path, as when saving a copy. A failed save
  // changes neither.
  if (saved && replace) SetPathName(name);
  if (host != nullptr) host->EndWaitCursor();
  return saved;
}

BOOL CDocument::DoFileSave() { return DoSave(m_strPathName.IsEmpty() ? nullptr : m_strPathName.GetString(), TRUE); }

void CDocument::OnFileSave() { DoFileSave(); }
// The null path brings up the dialog even when the document already has a file.
void CDocument::OnFileSaveAs() { DoSave(nullptr, TRUE); }

void CDocument::ReportSaveLoadException(const char* path, const CException* e, BOOL saving) {
  std::string text = FrameworkText::Load(saving ? FrameworkText::kFailedToSaveDoc : FrameworkText::kFailedToOpenDoc)
                         .ToStdString();
  const std::string where = path != nullptr ? path : "";
  const std::string why = e != nullptr ? e->Describe() : std::string();
  // The path is added only when the description does not already contain it. An empty path is
  // found in any string, so the description then stands alone.
  text += "\n\n" + (why.find(where) == std::string::npos ? where + "\n" + why : why);
  if (saving) text += "\nThe file that was there, if any, is as it was.";
  AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
}
