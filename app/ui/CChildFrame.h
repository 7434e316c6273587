// The window of a concept document inside the main window: the concept's form, shown
// through its concept view, above and the agent's remarks below. Closing it runs the
// document's save prompt. The tabs that follow the form (tables, charts) are listed in a
// tab bar; their views come with the full tabbed window.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <QMdiSubWindow>

#include "app/core/CDocument.h"
#include "concepts/framework/ConceptViewHost.h"
#include "platform/win/WinUser.h"

class CConceptDoc;
class CConceptDocTemplate;
class CConceptView;
class IRemarksView;
class QMdiArea;
class QTabBar;

class CChildFrame : public QMdiSubWindow, public IDocFrame, public IConceptFrame {
 public:
  // Makes the window in area with the concept's form; null when the form's dialog
  // template cannot be had.
  static CChildFrame* Create(CConceptDoc& doc, CConceptDocTemplate& tmpl, QMdiArea* area);
  ~CChildFrame() override;

  BOOL CloseFrame() override;
  void DestroyFrame() override;
  void InitialUpdateFrame() override;

  CConceptDoc* GetDocument() const { return m_pDocument; }
  // IConceptFrame.
  void ShowMaximized() override;
  void AddTableTab(CConceptView& view, const char* caption, int table, int tabIndex, UINT icon) override;
  void AddChartTab(CConceptView& view, const char* caption, int chart, int tabIndex, UINT icon) override;

  // A tab after the form and the remarks.
  struct Tab {
    bool chart = false;
    std::string caption;
    int index = 0;     // table or chart index
    int tabIndex = 0;  // 2 and on
    UINT icon = 0;
  };
  const std::vector<Tab>& Tabs() const { return m_tabs; }
  QTabBar* TabBar() const { return m_pTabBar; }

  CConceptView* FormView() const { return m_pFormView.get(); }
  HWND FormWindow() const;
  QWidget* RemarksWidget() const { return m_pRemarksWidget; }
  IRemarksView* Remarks() const { return m_pRemarks; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  CChildFrame(CConceptDoc& doc, QMdiArea* area);

  CConceptDoc* m_pDocument;
  QMdiArea* m_pArea;
  std::unique_ptr<CConceptView> m_pFormView;
  std::vector<Tab> m_tabs;
  QTabBar* m_pTabBar = nullptr;
  QWidget* m_pRemarksWidget = nullptr;
  IRemarksView* m_pRemarks = nullptr;  // owned by its widget
};
