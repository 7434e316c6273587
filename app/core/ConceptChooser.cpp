/*
 * Backs the File-New chooser with functions that keep no state: the list of templates, a sample's
 * path and whether it can be used, and the boxes that explain a compatibility verdict.
 * SampleFileFor gives an empty path on failure and IsSampleUsable refuses one, so the two can be
 * chained directly.
 */
#include "app/core/ConceptChooser.h"

#include <unistd.h>

#include "platform/DosPath.h"
#include "platform/MessageBox.h"

std::vector<ChooserEntry> ChooserEntries(const std::vector<CConceptDocTemplate*>& templates) {
  std::vector<ChooserEntry> entries;
  for (CConceptDocTemplate* t : templates) {
    if (t == nullptr || t->m_nConceptIndex >= kConceptCount) continue;
    CString name;
    t->GetDocString(name, CDocTemplate::fileNewName);
    if (name.IsEmpty()) continue;
    entries.push_back({name, t});
  }
  return entries;
}

CString SampleFileFor(const CFileSpec& dataDir, int conceptIndex) {
  if (conceptIndex < 0 || conceptIndex >= kConceptCount) return CString();
  CFileSpec spec(dataDir);
  // The + 1 passes the extension without the first character of its table entry.
  if (spec.SetParts(0, nullptr, "Sample", g_ConceptExtensions[conceptIndex] + 1, TRUE) != CFileSpec::kOk)
    return CString();
  return CString(spec.GetFullPath());
}

BOOL IsSampleUsable(const char* path) {
  if (path == nullptr || *path == '\0') return FALSE;
  const std::string host = MapPathToHost(path);
  return !host.empty() && access(host.c_str(), R_OK | W_OK) == 0 ? TRUE : FALSE;
}

BOOL ShowCompatibilityVerdict(const ConceptCompatVerdict& verdict, const SectionTextFn& errorText,
                              const SectionTextFn& appText, const char* productName) {
  for (const ConceptCompatMessage& m : verdict.messages) {
    // The product name wins over a text index; with neither, the placeholder is filled with
    // nothing.
    const char* arg = m.withProductName ? productName : m.appTextIndex >= 0 ? appText(m.appTextIndex) : "";
    MessageBeep(MB_ICONEXCLAMATION);
    AfxMessageBox(FillMessage(errorText(m.errorId), arg).c_str(), MB_OK | MB_ICONSTOP, appText(11));
  }
  return verdict.accepted ? TRUE : FALSE;
}
