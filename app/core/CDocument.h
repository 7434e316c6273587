// The document of the document/view layer: its path and title, its modified state, the
// views that show it and the window that holds them, and the framework's New, Open, Save,
// Save As and save prompt. Saving goes through a file beside the target that replaces it
// only when complete; a document's own Serialize says what its file holds.
#pragma once
#include <vector>

#include "platform/CObject.h"
#include "platform/CString.h"
#include "platform/WinTypes.h"

class CArchive;
class CDocTemplate;
class CException;

// A view of a document: a window that shows part of it.
class IDocView {
 public:
  virtual ~IDocView() = default;
  // Moves the controls' values into the document (save) or the document's into the
  // controls. FALSE when a value was refused.
  virtual BOOL UpdateData(BOOL saveAndValidate) = 0;
};

// The window that holds a document's views.
class IDocFrame {
 public:
  virtual ~IDocFrame() = default;
  // Closes as the user's close does, the document's save prompt first; FALSE when the
  // prompt was cancelled (or the save failed) and the window stays.
  virtual BOOL CloseFrame() = 0;
  // Takes the window away without asking; the document is going.
  virtual void DestroyFrame() = 0;
  // Binds the views to the document's contents and shows the window.
  virtual void InitialUpdateFrame() = 0;
};

class CDocument : public CObject {
  DECLARE_DYNAMIC(CDocument)

 public:
  CDocument();
  ~CDocument() override;

  const CString& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(const char* title);
  const CString& GetPathName() const { return m_strPathName; }
  // The full path; the title becomes the file's name.
  virtual void SetPathName(const char* path);
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
  void SetDocTemplate(CDocTemplate* tmpl) { m_pDocTemplate = tmpl; }

  virtual BOOL IsModified();
  virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

  void AddView(IDocView* view);
  void RemoveView(IDocView* view);
  IDocView* GetFirstView() const { return m_views.empty() ? nullptr : m_views.front(); }
  void SetFrame(IDocFrame* frame) { m_pFrame = frame; }
  IDocFrame* GetFrame() const { return m_pFrame; }

  // An empty document: contents deleted, no path, not modified.
  virtual BOOL OnNewDocument();
  // Reads the file through Serialize; a failure is shown and gives FALSE.
  virtual BOOL OnOpenDocument(const char* path);
  // Writes the file through Serialize beside path and renames it over path. A failure is
  // shown, gives FALSE and leaves whatever was at path as it was.
  virtual BOOL OnSaveDocument(const char* path);
  // Takes the window away, empties the document and lets the template delete it. The
  // document must not be used afterwards.
  virtual void OnCloseDocument();
  virtual void DeleteContents() {}
  virtual void Serialize(CArchive& ar) override;

  // The save prompt: "Save changes to ...?" with Yes, No and Cancel. TRUE when the
  // document may go (saved, not wanted, or not modified).
  virtual BOOL SaveModified();
  virtual BOOL CanCloseFrame() { return SaveModified(); }
  // Closes the document's window through its save prompt (or, without a window, the
  // prompt and the close here). FALSE when it stays.
  BOOL CloseWindow();

  // Saves under path, or asks for a name when path is null or empty. With replace the
  // document takes the new name. FALSE when cancelled or failed.
  virtual BOOL DoSave(const char* path, BOOL replace = TRUE);
  // Save: under the document's path, or through the name prompt when it has none.
  virtual BOOL DoFileSave();
  virtual void OnFileSave();
  virtual void OnFileSaveAs();

 protected:
  // The name proposed by the Save As prompt when the document has no path.
  virtual CString ProposedFileName();
  // Asks for a file name; the document manager's prompt with the template's filter.
  virtual BOOL PromptFileName(CString& name, BOOL replace);
  // Shows why a load or save failed.
  virtual void ReportSaveLoadException(const char* path, const CException* e, BOOL saving);

  CString m_strTitle;
  CString m_strPathName;
  CDocTemplate* m_pDocTemplate = nullptr;
  BOOL m_bModified = FALSE;
  std::vector<IDocView*> m_views;
  IDocFrame* m_pFrame = nullptr;
};

// The class library's own texts by id, from the resource library when it has them.
namespace FrameworkText {
constexpr UINT kFailedToOpenDoc = 61697;   // "Failed to open document."
constexpr UINT kFailedToSaveDoc = 61698;   // "Failed to save document."
constexpr UINT kAskToSave = 61699;         // "Save changes to %1?"
constexpr UINT kFailedToCreateDoc = 61700;
CString Load(UINT id);
}  // namespace FrameworkText
