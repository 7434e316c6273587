// The template of one concept (or, with concept index 38, of the charts): it carries the
// concept index into the document and the concept's names into the dialogs and the shell.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/core/CDocTemplate.h"
#include "app/core/ConceptTable.h"

class CConceptDocTemplate : public CMultiDocTemplate {
 public:
  // row is null for the chart template. name gives text [i] of the Windows-version
  // section, the concept names in the interface language.
  CConceptDocTemplate(UINT idResource, const char* docClass, const char* frameClass,
                      const char* viewClass, int conceptIndex, const CONCEPT_ENTRY* row,
                      ConceptNameFn name);

  BOOL GetDocString(CString& out, int index) const override;
  BOOL OpenDocumentFile(const char* path) override;

  int m_nConceptIndex;
  const char* m_lpszConceptViewClass;
  const CONCEPT_ENTRY* m_pConceptEntry;

  // Concept documents are not built yet: a request to open one is reported on the
  // console and kept here, and nothing opens.
  struct OpenRequest {
    int conceptIndex;
    std::string path;  // empty for a new document
  };
  static std::vector<OpenRequest> s_openRequests;

 private:
  ConceptNameFn m_name;
};
