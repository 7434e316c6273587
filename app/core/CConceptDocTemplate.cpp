/*
 * Opens the documents of a concept and supplies its names. OpenDocumentFile creates the document,
 * hands it to the template, has the installed factory make a window, and then lets the document
 * start new or load the file. A failure after creation goes through OnCloseDocument, which also
 * deletes the document. The frame factory is shared by all concept templates.
 */
#include "app/core/CConceptDocTemplate.h"

#include "app/core/CConceptDoc.h"
#include "app/core/ConceptRecords.h"
#include "platform/MessageBox.h"

namespace {
CConceptDocTemplate::FrameFactory& Factory() {
  static CConceptDocTemplate::FrameFactory factory;
  return factory;
}
}  // namespace

void CConceptDocTemplate::SetFrameFactory(FrameFactory factory) { Factory() = std::move(factory); }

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
  // An index outside the range, or a missing name function, passes on an empty name instead of
  // calling m_name.
  const bool isConcept = m_nConceptIndex >= 0 && m_nConceptIndex < kConceptCount;
  const char* name = isConcept && m_name ? m_name(m_nConceptIndex) : "";
  return GetConceptDocString(m_nConceptIndex, name, index, out);
}

BOOL CConceptDocTemplate::OpenDocumentFile(const char* path) {
  if (FindConceptRecord(m_nConceptIndex) == nullptr) {
    CString name;
    GetDocString(name, fileNewName);
    AfxMessageBox(MissingRecordMessage(m_nConceptIndex, name), MB_OK | MB_ICONSTOP);
    return FALSE;
  }
  auto* doc = new CConceptDoc;
  // The template must own the document before anything can fail, because OnCloseDocument deletes
  // it by way of the template's list.
  AddDocument(doc);
  // The window comes first: its remarks view receives the remarks of the file.
  IDocFrame* frame = nullptr;
  if (Factory()) {
    frame = Factory()(*doc, *this);
    if (frame == nullptr) {
      AfxMessageBox(FrameworkText::Load(FrameworkText::kFailedToCreateDoc), MB_OK | MB_ICONEXCLAMATION);
      doc->OnCloseDocument();
      return FALSE;
    }
  }
  if (path == nullptr) {
    // OnNewDocument empties the path but not the title, so the title set here stays.
    SetDefaultTitle(doc);
    if (!doc->OnNewDocument()) {
      doc->OnCloseDocument();
      return FALSE;
    }
  } else {
    if (!doc->OnOpenDocument(path)) {
      doc->OnCloseDocument();
      return FALSE;
    }
    // Done only after a successful open, so that a refused file does not enter the recent file
    // list.
    doc->SetPathName(path);
  }
  if (frame != nullptr) frame->InitialUpdateFrame();
  return TRUE;
}
