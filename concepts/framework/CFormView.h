// A view whose window is a dialog template: the class library's form view. It is core: a
// CWnd handle on the window layer with the view operations of the document/view layer. The
// window itself is made by the interface layer through the form-window maker it installs;
// a form view that is never given a window still does everything but show one.
#pragma once
#include <functional>

#include "app/core/CDocument.h"
#include "platform/DynamicLibrary.h"
#include "platform/win/CWnd.h"
#include "platform/WinTypes.h"

class CDC;
class CFormView;

// Makes the dialog window of a form view from template id of module, as a child of
// parent, and subclasses it into the view; null when the template cannot be had.
using FormWindowMaker = std::function<HWND(CFormView& view, HINSTANCE module, UINT id, HWND parent)>;
// Replaces the maker (an empty one removes it); returns the one before.
FormWindowMaker SetFormWindowMaker(FormWindowMaker maker);

class CFormView : public CWnd, public IDocView {
  DECLARE_DYNAMIC(CFormView)

 public:
  explicit CFormView(UINT nIDTemplate);
  ~CFormView() override;

  UINT GetTemplateId() const { return m_nIDTemplate; }
  // The view's document; the document lists the view while both stand.
  void SetDocument(CDocument* document);
  CDocument* GetDocumentBase() const { return m_pDocument; }

  // The dialog window from the template of module, through the installed maker. FALSE
  // when no maker is installed or the template cannot be had.
  BOOL Create(HINSTANCE module, HWND parent);

  // IDocView: the controls' values to the record or back, through DoDataExchange.
  BOOL UpdateData(BOOL saveAndValidate) override;

  // The class library's view slots, in this order.
  virtual void DoDataExchange(BOOL saveAndValidate);
  virtual BOOL PreTranslateMessage(UINT message, WPARAM wParam, LPARAM lParam);
  virtual void PostNcDestroy();
  virtual void OnInitialUpdate();
  virtual void OnDraw(CDC* pDC);
  virtual BOOL OnPreparePrinting();
  virtual void OnBeginPrinting(CDC* pDC);
  virtual void OnPrint(CDC* pDC, int page);
  virtual void OnEndPrinting(CDC* pDC);

 private:
  UINT m_nIDTemplate;
  CDocument* m_pDocument = nullptr;
};
