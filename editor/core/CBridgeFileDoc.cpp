/*
 * Holds one case and moves it between memory and the bridge file. New and open both build a fresh
 * case with the editor's defaults, hand it to TakeCase, set the name, run the views' update
 * functions and clear the modified flag. OnFileSave encodes the live case and writes it to one
 * path taken from the registry, whatever file was opened; only success changes the name and the
 * flag.
 */
#include "editor/core/CBridgeFileDoc.h"

#include <cstdio>

#include "app/core/ProductKey.h"
#include "editor/core/EditorBridgeFile.h"
#include "editor/core/SpanwrightIds.h"
#include "forms/stores/CRegKey.h"
#include "platform/CException.h"
#include "platform/CFile.h"
#include "platform/MessageBox.h"
#include "platform/win/Resources.h"

namespace {
// Falls back to the English text when there is no resource module or it lacks the string.
CString FrameworkText(UINT id, const char* english) {
  CString text;
  if (AfxGetResourceHandle() == nullptr || !LoadString(text, id)) text = english;
  return text;
}
}  // namespace

// A COLORREF is laid out as 0x00BBGGRR, so 0x00FF0000 is blue, not red. The document owns both
// brushes until its destructor.
CBridgeFileDoc::CBridgeFileDoc()
    : m_hInputBrush(CreateSolidBrush(0x00FF0000)), m_hDisabledBrush(CreateSolidBrush(GetSysColor(COLOR_BTNFACE))) {}

CBridgeFileDoc::~CBridgeFileDoc() {
  if (m_hInputBrush != nullptr) DeleteBrush(m_hInputBrush);
  if (m_hDisabledBrush != nullptr) DeleteBrush(m_hDisabledBrush);
}

std::unique_ptr<CInternalBridgeInfo> CBridgeFileDoc::NewCase() const {
  auto info = std::make_unique<CInternalBridgeInfo>();
  ApplyEditorDefaults(*info);
  return info;
}

// The views are bound to the case's fields by address: the one live object takes the new
// case's values rather than being replaced.
void CBridgeFileDoc::TakeCase(std::unique_ptr<CInternalBridgeInfo> next) {
  // Only the first case is moved in; later ones are copied into it, so a pointer from GetCaseData
  // stays valid.
  if (m_pCaseData == nullptr) m_pCaseData = std::move(next);
  else m_pCaseData->CopyCaseFrom(*next);
}

BOOL CBridgeFileDoc::OnNewDocument() {
  TakeCase(NewCase());
  m_strPathName = "";
  UpdateAllViews();
  // Cleared after the views have run, so a flag set while they rebind does not stay.
  m_bModified = FALSE;
  return TRUE;
}

CBridgeFileDoc::OpenResult CBridgeFileDoc::OnOpenDocument(const char* path) {
  CFile file;
  CFileException error(CFileException::none, 0, path);
  if (!file.Open(path, CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone, &error)) return kNotRead;
  auto loaded = NewCase();
  try {
    ReadEditorBridgeFile(file, *loaded);
  } catch (const CFINOVARException& e) {
    std::fprintf(stderr, "Spanwright: the bridge file %s is refused (%s)\n", path, e.Describe().c_str());
    AfxMessageBox(FormatEditorMessage(e.GetMessageId()), MB_OK, "Spanwright");
    // The views always have a case to show.
    if (m_pCaseData == nullptr) {
      m_pCaseData = NewCase();
      UpdateAllViews();
      m_bModified = FALSE;
    }
    return kRefused;
  } catch (const CException& e) {
    std::fprintf(stderr, "Spanwright: the bridge file %s cannot be read (%s)\n", path, e.Describe().c_str());
    return kNotRead;
  }
  // Reached only after a full read; until here a live case and the name are untouched.
  TakeCase(std::move(loaded));
  m_strPathName = path;
  UpdateAllViews();
  m_bModified = FALSE;
  if (m_onPathUsed) m_onPathUsed(m_strPathName);
  return kOpened;
}

BOOL CBridgeFileDoc::GetSaveTarget(CString& target) {
  CRegKey key(HKEY_LOCAL_MACHINE, kProductKeyPath, KEY_READ);
  CString path;
  if (key.GetStatus() != ERROR_SUCCESS || !key.QueryValue("Path", path) || path.IsEmpty()) return FALSE;
  std::string text = path.ToStdString();
  // The path is not empty here, so back() has a character to read. A closing backslash is added
  // only when missing, so it is never doubled.
  if (text.back() != '\\') text += '\\';
  target = (text + "Bridge.f98").c_str();
  return TRUE;
}

BOOL CBridgeFileDoc::OnFileSave() {
  CString target;
  if (!GetSaveTarget(target)) {
    AfxMessageBox(FormatEditorMessage(kEdMsgNoDataDirectory), MB_OK | MB_ICONEXCLAMATION, "Spanwright");
    return FALSE;
  }
  if (!OnSaveDocument(target)) return FALSE;
  m_strPathName = target;
  m_bModified = FALSE;
  if (m_onPathUsed) m_onPathUsed(m_strPathName);
  return TRUE;
}

BOOL CBridgeFileDoc::OnSaveDocument(const char* path) {
  if (m_pCaseData == nullptr) return FALSE;
  try {
    // The record is complete in memory before the file is opened, so a case that cannot be encoded
    // never reaches the disk.
    const std::vector<BYTE> record = WriteEditorBridgeRecord(*m_pCaseData);
    CAtomicFile file;
    CFileException error(CFileException::none, 0, path);
    // Thrown so that a failed open ends in the same message as a failed write.
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary, &error)) throw error;
    file.Write(record.data(), static_cast<UINT>(record.size()));
    file.Commit();
    return TRUE;
  } catch (const CException& e) {
    std::fprintf(stderr, "Spanwright: %s was not saved (%s)\n", path, e.Describe().c_str());
    AfxMessageBox(FrameworkText(IDS_SNW_FAILED_TO_SAVE_DOC, "Failed to save document."), MB_OK | MB_ICONEXCLAMATION,
                  "Spanwright");
    return FALSE;
  }
}

CString CBridgeFileDoc::GetTitle() const {
  if (m_strPathName.IsEmpty()) return FrameworkText(IDS_SNW_UNTITLED, "Untitled");
  std::string path = m_strPathName.ToStdString();
  // Either slash ends the directory part; a path without one is its own title.
  const std::size_t slash = path.find_last_of("\\/");
  return CString((slash == std::string::npos ? path : path.substr(slash + 1)).c_str());
}

void CBridgeFileDoc::UpdateAllViews() {
  for (const auto& update : m_views) update();
}
