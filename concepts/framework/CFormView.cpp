/*
 * Gives a dialog-based view its document link, its window and default hooks. The window comes from
 * one shared maker: until SetFormWindowMaker installs it, Create answers FALSE, while the document
 * link and data exchange work without it.
 */
#include "concepts/framework/CFormView.h"

#include <utility>

namespace {
FormWindowMaker& Maker() {
  // Built on the first call, so a static initialiser in another file can already install a maker.
  static FormWindowMaker maker;
  return maker;
}
}  // namespace

FormWindowMaker SetFormWindowMaker(FormWindowMaker maker) {
  FormWindowMaker before = std::move(Maker());
  Maker() = std::move(maker);
  return before;
}

IMPLEMENT_DYNAMIC(CFormView, CWnd)

CFormView::CFormView(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

CFormView::~CFormView() {
  SetDocument(nullptr);
  // The dialog window belongs to its parent; the view only lets go of it.
  if (GetSafeHwnd() != nullptr) UnsubclassWindow();
}

void CFormView::SetDocument(CDocument* document) {
  // Setting the same document again must not list the view twice.
  if (m_pDocument == document) return;
  if (m_pDocument != nullptr) m_pDocument->RemoveView(this);
  m_pDocument = document;
  if (m_pDocument != nullptr) m_pDocument->AddView(this);
}

BOOL CFormView::Create(HINSTANCE module, HWND parent) {
  // A view that already has a window is refused.
  if (!Maker() || GetSafeHwnd() != nullptr) return FALSE;
  return Maker()(*this, module, m_nIDTemplate, parent) != nullptr ? TRUE : FALSE;
}

BOOL CFormView::UpdateData(BOOL saveAndValidate) {
  DoDataExchange(saveAndValidate);
  return TRUE;
}

void CFormView::DoDataExchange(BOOL) {}
BOOL CFormView::PreTranslateMessage(UINT, WPARAM, LPARAM) { return FALSE; }
void CFormView::PostNcDestroy() {}
void CFormView::OnInitialUpdate() {}
void CFormView::OnDraw(CDC*) {}
BOOL CFormView::OnPreparePrinting() { return TRUE; }
void CFormView::OnBeginPrinting(CDC*) {}
void CFormView::OnPrint(CDC*, int) {}
void CFormView::OnEndPrinting(CDC*) {}
