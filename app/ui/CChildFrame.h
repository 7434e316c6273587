// The window of a concept document inside the main window: the concept's form above and
// the agent's remarks below. Closing it runs the document's save prompt; the tabs of the
// full concept window come later.
#pragma once
#include <memory>

#include <QMdiSubWindow>

#include "app/core/CDocument.h"
#include "platform/win/WinUser.h"

class CConceptDoc;
class CConceptDocTemplate;
class CConceptFormView;
class IRemarksView;
class QMdiArea;

class CChildFrame : public QMdiSubWindow, public IDocFrame {
 public:
  // Makes the window in area with the concept's form; null when the form's dialog
  // template cannot be had.
  static CChildFrame* Create(CConceptDoc& doc, CConceptDocTemplate& tmpl, QMdiArea* area);
  ~CChildFrame() override;

  BOOL CloseFrame() override;
  void DestroyFrame() override;
  void InitialUpdateFrame() override;

  CConceptDoc* GetDocument() const { return m_pDocument; }
  CConceptFormView* FormView() const { return m_pFormView.get(); }
  HWND FormWindow() const;
  QWidget* RemarksWidget() const { return m_pRemarksWidget; }
  IRemarksView* Remarks() const { return m_pRemarks; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  CChildFrame(CConceptDoc& doc, QMdiArea* area);

  CConceptDoc* m_pDocument;
  QMdiArea* m_pArea;
  std::unique_ptr<CConceptFormView> m_pFormView;
  QWidget* m_pRemarksWidget = nullptr;
  IRemarksView* m_pRemarks = nullptr;  // owned by its widget
};
