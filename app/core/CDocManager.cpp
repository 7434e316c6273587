#include "app/core/CDocManager.h"

#include <strings.h>

#include <cstring>

void CDocManager::AddDocTemplate(std::unique_ptr<CDocTemplate> tmpl) { m_templates.push_back(std::move(tmpl)); }

CDocTemplate* CDocManager::FindTemplateFor(const char* path) const {
  if (path == nullptr) return nullptr;
  const std::size_t length = std::strlen(path);
  for (const auto& t : m_templates) {
    CString ext;
    if (!t->GetDocString(ext, CDocTemplate::filterExt) || ext.IsEmpty()) continue;
    const auto n = static_cast<std::size_t>(ext.GetLength());
    if (length > n && strcasecmp(path + length - n, ext) == 0) return t.get();
  }
  return nullptr;
}
