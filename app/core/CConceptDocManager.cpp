/*
 * Turns the New and Open commands into calls that open a document, and builds the filter lists of
 * the file dialogs. New picks a template, through the chooser when there are several, and opens a
 * blank document or a sample through it. Open asks for a name and leaves the choice of template to
 * the shell. Both check the first word of a file beforehand, but a file that cannot be opened for
 * this check goes on, so that the real open reports the failure.
 */
#include "app/core/CConceptDocManager.h"

#include "app/core/StartingUp.h"
#include "platform/CFile.h"
#include "platform/LittleEndian.h"
#include "platform/MessageBox.h"

const char* const CConceptDocManager::kOldVersionMessage =
    "ERROR: The file you are trying to open is from an older version of FINOVAR and is NOT "
    "compatible with the current version.";

namespace {
// The framework's "Failed to create empty document.", the all-files filter name, "Open".
constexpr UINT kIdpFailedToCreateDoc = 61700;
constexpr UINT kIdsAllFilter = 61442;
constexpr UINT kIdsOpen = 62062;

void ShowOldVersion() { AfxMessageBox(CConceptDocManager::kOldVersionMessage, MB_OK | MB_ICONSTOP); }
}  // namespace

BOOL CConceptDocManager::ReadVersionWord(const char* path, WORD& word) {
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary)) return FALSE;
  BYTE bytes[2] = {0, 0};
  try {
    // The low byte comes first: the bytes D4 03 give 0x03D4, which is 980. A short or failing read
    // gives 0, so the callers treat such a file as an old version.
    word = file.Read(bytes, 2) == 2 ? le::Word(bytes) : 0;
  } catch (const CFileException&) {
    word = 0;
  }
  return TRUE;
}

void CConceptDocManager::OnFileNew() {
  if (m_templates.empty()) {
    AfxMessageBox(m_pShell->LoadString(kIdpFailedToCreateDoc));
    return;
  }
  CConceptDocTemplate* chosen = nullptr;
  CString samplePath;
  if (m_templates.size() > 1) {
    std::vector<CConceptDocTemplate*> templates;
    for (const auto& t : m_templates)
      if (auto* c = dynamic_cast<CConceptDocTemplate*>(t.get())) templates.push_back(c);
    const int result = m_pShell->RunChooser(templates, chosen, samplePath);
    if (result != IDOK && result != static_cast<int>(IDC_SAMPLE)) {
      // The first chooser of a start is the way in: without a concept there is nothing to do.
      if (g_bStartingUp) m_pShell->PostExit();
      return;
    }
    // A path left by the chooser counts only with the sample button. After OK it is dropped, so
    // that a blank document opens.
    if (result != static_cast<int>(IDC_SAMPLE)) samplePath.Empty();
  } else {
    chosen = dynamic_cast<CConceptDocTemplate*>(m_templates.front().get());
  }
  // Null when OK came without a choice, or when the only template is not a concept template. New
  // then ends without a message.
  if (chosen == nullptr) return;

  if (!samplePath.IsEmpty()) {
    WORD word = 0;
    if (ReadVersionWord(samplePath, word) && word != kFileVersion) {
      ShowOldVersion();
      // An outdated sample still leads to a blank document of the chosen concept, whereas
      // OnFileOpen stops after the message.
      chosen->OpenDocumentFile(nullptr);
      return;
    }
    // A sample that cannot be read is the open's to report.
    chosen->OpenDocumentFile(samplePath);
    return;
  }
  chosen->OpenDocumentFile(nullptr);
}

void CConceptDocManager::OnFileOpen() {
  CString name;
  if (!DoPromptFileName(name, kIdsOpen, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr)) return;
  WORD word = 0;
  if (ReadVersionWord(name, word) && word != kFileVersion) {
    ShowOldVersion();
    return;
  }
  m_pShell->OpenDocumentFile(name);  // names its own failure
}

BOOL CConceptDocManager::DoPromptFileName(CString& name, UINT titleId, DWORD flags, BOOL open,
                                          CDocTemplate* tmpl) {
  FilePrompt prompt;
  prompt.title = m_pShell->LoadString(titleId);
  prompt.flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | flags;
  prompt.open = open;
  // Only an open dialog preselects the active concept's filter; when saving, -1 matches no
  // template.
  const int active = open ? m_pShell->ActiveConceptIndex() : -1;
  auto add = [&](CDocTemplate* t) {
    CString filterName, ext;
    if (!t->GetDocString(filterName, CDocTemplate::filterName) || filterName.IsEmpty()) return;
    if (!t->GetDocString(ext, CDocTemplate::filterExt) || ext.IsEmpty()) return;
    prompt.filters.emplace_back(filterName.ToStdString(), "*" + ext.ToStdString());
    // The first accepted template supplies the default extension, and substr(1) drops its dot:
    // ".rer" gives "rer".
    if (prompt.defaultExt.empty()) prompt.defaultExt = ext.ToStdString().substr(1);
    auto* c = dynamic_cast<CConceptDocTemplate*>(t);
    // The size after the append is the entry's 1-based position. Templates skipped above are not
    // counted, so if the active concept's entry is the third one added, the index is 3.
    if (c != nullptr && active >= 0 && c->m_nConceptIndex == active)
      prompt.filterIndex = static_cast<int>(prompt.filters.size());
  };
  if (tmpl != nullptr) {
    add(tmpl);
  } else {
    for (const auto& t : m_templates) add(t.get());
  }
  CString all = m_pShell->LoadString(kIdsAllFilter);
  prompt.filters.emplace_back(all.IsEmpty() ? "*.*" : all.ToStdString(), "*.*");
  return m_pShell->PromptFileName(prompt, name);
}
