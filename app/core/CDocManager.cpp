/*
 * Walks the templates in the order they were added, to save or close their documents or to match a
 * file name.
 */
#include "app/core/CDocManager.h"

#include <strings.h>

#include <cstring>

#include "app/core/CDocument.h"

void CDocManager::AddDocTemplate(std::unique_ptr<CDocTemplate> tmpl) {
  tmpl->m_pDocManager = this;
  m_templates.push_back(std::move(tmpl));
}

BOOL CDocManager::SaveAllModified() {
  for (const auto& t : m_templates) {
    std::vector<CDocument*> docs;
    for (const auto& d : t->GetDocuments()) docs.push_back(d.get());
    for (CDocument* d : docs)
      if (!d->SaveModified()) return FALSE;
  }
  return TRUE;
}

void CDocManager::CloseAllDocuments() {
  // The loop ends because OnCloseDocument removes the document from this list.
  for (const auto& t : m_templates)
    while (!t->GetDocuments().empty()) t->GetDocuments().front()->OnCloseDocument();
}

CDocTemplate* CDocManager::FindTemplateFor(const char* path) const {
  if (path == nullptr) return nullptr;
  const std::size_t length = std::strlen(path);
  for (const auto& t : m_templates) {
    CString ext;
    if (!t->GetDocString(ext, CDocTemplate::filterExt) || ext.IsEmpty()) continue;
    const auto n = static_cast<std::size_t>(ext.GetLength());
    // The name must be longer than the extension: "Plan.RER" matches ".rer" on the last 4 of its 8
    // characters, but a file named just ".rer" does not.
    if (length > n && strcasecmp(path + length - n, ext) == 0) return t.get();
  }
  return nullptr;
}
