// The template of one concept (or, with concept index 38, of the charts): it carries the
// concept index into the document and the concept's names into the dialogs and the shell.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/core/CDocTemplate.h"
#include "app/core/ConceptTable.h"

class CConceptDoc;
class IDocFrame;

class CConceptDocTemplate : public CMultiDocTemplate {
 public:
  // row is null for the chart template. name gives text [i] of the Windows-version
  // section, the concept names in the interface language.
  CConceptDocTemplate(UINT idResource, const char* docClass, const char* frameClass,
                      const char* viewClass, int conceptIndex, const CONCEPT_ENTRY* row,
                      ConceptNameFn name);

  BOOL GetDocString(CString& out, int index) const override;
  // A new document (path null) or the document of the file, in a window of its own made
  // by the frame factory. A concept whose record is not part of the program is refused
  // with a message naming it. FALSE when nothing opened (the reason has been shown).
  BOOL OpenDocumentFile(const char* path) override;

  // Makes the window of a concept document (its form and remarks views), attached to the
  // document; null when it cannot. The program installs one; without one a document has
  // no window (the ledger runner, the core tests).
  using FrameFactory = std::function<IDocFrame*(CConceptDoc& doc, CConceptDocTemplate& tmpl)>;
  static void SetFrameFactory(FrameFactory factory);

  int m_nConceptIndex;
  const char* m_lpszConceptViewClass;
  const CONCEPT_ENTRY* m_pConceptEntry;

 private:
  ConceptNameFn m_name;
};
