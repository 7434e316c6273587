// Document templates: what kind of document, in which frame and view, under which menu
// resource, and the strings the file dialogs and the shell show for it.
#pragma once
#include "platform/CString.h"
#include "platform/WinTypes.h"

class CDocTemplate {
 public:
  enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId,
                        regFileTypeName };

  // Class names of the run-time classes the template creates.
  CDocTemplate(UINT idResource, const char* docClass, const char* frameClass, const char* viewClass)
      : m_nIDResource(idResource), m_lpszDocClass(docClass), m_lpszFrameClass(frameClass),
        m_lpszViewClass(viewClass) {}
  virtual ~CDocTemplate() = default;
  CDocTemplate(const CDocTemplate&) = delete;
  CDocTemplate& operator=(const CDocTemplate&) = delete;

  virtual BOOL GetDocString(CString& out, int index) const = 0;
  // Opens the document at path, or a new empty one when path is null. TRUE when it opened.
  virtual BOOL OpenDocumentFile(const char* path) = 0;

  UINT m_nIDResource;
  const char* m_lpszDocClass;
  const char* m_lpszFrameClass;
  const char* m_lpszViewClass;
};

// Several documents of the template may be open at once (each in its own MDI child).
class CMultiDocTemplate : public CDocTemplate {
 public:
  using CDocTemplate::CDocTemplate;
};
