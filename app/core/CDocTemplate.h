// Document templates: what kind of document, in which frame and view, under which menu
// resource, and the strings the file dialogs and the shell show for it.
#pragma once
#include <memory>
#include <vector>

#include "app/core/CDocument.h"
#include "platform/CString.h"
#include "platform/WinTypes.h"

class CDocManager;

class CDocTemplate {
 public:
  enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId,
                        regFileTypeName };

  // Class names of the run-time classes the template creates.
  CDocTemplate(UINT idResource, const char* docClass, const char* frameClass, const char* viewClass)
      : m_nIDResource(idResource), m_lpszDocClass(docClass), m_lpszFrameClass(frameClass),
        m_lpszViewClass(viewClass) {}
  virtual ~CDocTemplate();
  CDocTemplate(const CDocTemplate&) = delete;
  CDocTemplate& operator=(const CDocTemplate&) = delete;

  virtual BOOL GetDocString(CString& out, int index) const = 0;
  // Opens the document at path, or a new empty one when path is null. TRUE when it opened.
  virtual BOOL OpenDocumentFile(const char* path) = 0;

  // The documents open through the template; the template owns them.
  void AddDocument(CDocument* doc);
  // Deletes the document.
  void RemoveDocument(CDocument* doc);
  const std::vector<std::unique_ptr<CDocument>>& GetDocuments() const { return m_docList; }
  // A new document's title: the document name and a number counting up ("Concept1").
  virtual void SetDefaultTitle(CDocument* doc);

  UINT m_nIDResource;
  const char* m_lpszDocClass;
  const char* m_lpszFrameClass;
  const char* m_lpszViewClass;
  CDocManager* m_pDocManager = nullptr;  // set when the manager takes the template

 protected:
  std::vector<std::unique_ptr<CDocument>> m_docList;
  int m_nUntitledCount = 0;
};

// Several documents of the template may be open at once (each in its own MDI child).
class CMultiDocTemplate : public CDocTemplate {
 public:
  using CDocTemplate::CDocTemplate;
};
