// The window of a concept document inside the main window: a tab window whose tab 0 is the
// concept's form (shown through its concept view), tab 1 the agent's remarks, then one
// data-table tab per input table of the record and one tab per chart, as the form adds
// them. The tabs guard the form: leaving it validates the whole form first, and showing a
// chart brings the results up to date. Switching tabs switches the main window's menu
// (153 with the remarks, 150 otherwise) and shows the format bar with the remarks.
// Closing the window runs the document's save prompt.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QMdiSubWindow>
#include <QTabBar>

#include "app/core/CDocument.h"
#include "concepts/framework/ConceptViewHost.h"
#include "platform/win/WinUser.h"

class CConceptDoc;
class CConceptDocTemplate;
class CConceptTabPage;
class CConceptView;
class CMainFrame;
class IRemarksView;
class QMdiArea;
class QStackedWidget;

// The tab control of a concept window. A click on another tab asks the frame to activate
// it (the frame may refuse), a click on the active tab and a double click are reported,
// and the wheel and the arrow keys do not switch tabs behind the frame's rules.
class CQX983DTabControl : public QTabBar {
 public:
  // The notifications to the tab window (the tab index with each).
  static constexpr UINT kActivated = WM_USER + 1000;     // 2024
  static constexpr UINT kDoubleClicked = WM_USER + 1001; // 2025
  static constexpr UINT kActiveClicked = WM_USER + 1003; // 2027

  explicit CQX983DTabControl(QWidget* parent = nullptr) : QTabBar(parent) {}
  std::function<bool(int)> m_activate;
  std::function<void(UINT, int)> m_notify;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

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
  void RestyleTableColumn(int table, int column) override;

  static constexpr int kFormTab = 0;
  static constexpr int kRemarksTab = 1;
  // A tab after the form and the remarks.
  struct Tab {
    bool chart = false;
    std::string caption;
    int index = 0;     // table or chart index
    int tabIndex = 0;  // 2 and on
    UINT icon = 0;
    CConceptTabPage* page = nullptr;
    bool fresh = false;  // a chart drawn from the results as they are
  };
  const std::vector<Tab>& Tabs() const { return m_tabs; }
  QTabBar* TabBar() const { return m_pTabBar; }

  // Activates tab index by the tabs' rules; FALSE when the switch was refused (a field of
  // the form, a page that keeps the user, or a calculation that could not run). Leaving
  // the form checks it whole, without the tables' emptiness toward a table tab; a chart
  // coming after the remarks or a table checks the whole form too.
  BOOL ActivateTab(int index);
  BOOL ShowTab(int tabIndex) override { return ActivateTab(tabIndex); }
  int GetActiveTab() const { return m_nActiveTab; }
  BOOL IsTabEnabled(int index) const;
  // The table tab of table n and the chart tab of chart n; -1 when the window has none.
  int TableTab(int n) const;
  int ChartTab(int n) const;
  int TableCount() const;
  int ChartCount() const;
  // The tab commands: 32824 the form, 32789 the remarks, 33200 + n table n, 33100 + n
  // chart n.
  BOOL OnTabCommand(UINT id);
  void SendCommand(UINT id) override;
  // A main-frame command offered first to the page of the current table or chart tab (a
  // table tab opens and saves its table file); FALSE when no page took it.
  BOOL RouteToActivePage(UINT id);

  CConceptView* FormView() const { return m_pFormView.get(); }
  HWND FormWindow() const;
  QWidget* RemarksWidget() const { return m_pRemarksWidget; }
  IRemarksView* Remarks() const { return m_pRemarks; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  CChildFrame(CConceptDoc& doc, QMdiArea* area);
  int AddPage(QWidget* page, const QString& caption, const QIcon& icon);
  // The chart's results brought up to date; FALSE when the calculation failed.
  bool PrepareChart(Tab& tab);
  void OnActivateTab(int index);
  CMainFrame* MainFrame() const;
  void RegisterRemarksCommands();
  void UnregisterRemarksCommands();

  CConceptDoc* m_pDocument;
  QMdiArea* m_pArea;
  std::unique_ptr<CConceptView> m_pFormView;
  std::vector<Tab> m_tabs;
  CQX983DTabControl* m_pTabBar = nullptr;
  QStackedWidget* m_pStack = nullptr;
  int m_nActiveTab = 0;
  bool m_bTabActive = false;
  QWidget* m_pRemarksWidget = nullptr;
  IRemarksView* m_pRemarks = nullptr;  // owned by its widget
  std::vector<UINT> m_remarksCommands;  // in the main window's table while this window stands
};
