#include "app/core/CConceptDocTemplate.h"

#include <cstdio>

#include "platform/Cp1252.h"

std::vector<CConceptDocTemplate::OpenRequest> CConceptDocTemplate::s_openRequests;

CConceptDocTemplate::CConceptDocTemplate(UINT idResource, const char* docClass,
                                         const char* frameClass, const char* viewClass,
                                         int conceptIndex, const CONCEPT_ENTRY* row,
                                         ConceptNameFn name)
    : CMultiDocTemplate(idResource, docClass, frameClass, viewClass),
      m_nConceptIndex(conceptIndex),
      m_lpszConceptViewClass(viewClass),
      m_pConceptEntry(row),
      m_name(std::move(name)) {}

BOOL CConceptDocTemplate::GetDocString(CString& out, int index) const {
  const bool isConcept = m_nConceptIndex >= 0 && m_nConceptIndex < kConceptCount;
  const char* name = isConcept && m_name ? m_name(m_nConceptIndex) : "";
  return GetConceptDocString(m_nConceptIndex, name, index, out);
}

BOOL CConceptDocTemplate::OpenDocumentFile(const char* path) {
  s_openRequests.push_back({m_nConceptIndex, path ? path : ""});
  CString title;
  GetDocString(title, windowTitle);
  std::printf("%s: %s%s (concept documents cannot be opened yet)\n",
              Cp1252ToUtf8(title.ToStdString()).c_str(), path ? "open " : "new document",
              path ? Cp1252ToUtf8(path).c_str() : "");
  std::fflush(stdout);
  return TRUE;
}
