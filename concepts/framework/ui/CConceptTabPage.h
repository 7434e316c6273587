// The page behind a chart tab or a table tab of a concept window. The window's tab rules
// (validation before the form is left, a calculation before a chart is shown) stay with the
// child frame; the page only answers what the frame asks.
#pragma once
#include <QWidget>

class CConceptView;

class CConceptTabPage : public QWidget {
 public:
  using QWidget::QWidget;
  ~CConceptTabPage() override = default;

  // Its tab has become the current one; the frame has already brought the results up to date.
  virtual void OnActivated() {}
  // The results changed since the page was last drawn (chart pages redraw when next shown).
  virtual void MarkStale() {}
  // Leaving the tab; false keeps the user on it.
  virtual bool CanLeave() { return true; }
  // A command of the main frame (File Open, File Save) while the tab is the current one;
  // true when the page took it.
  virtual bool OnCommand(unsigned id) { return false; }
};

// The chart page of chart index chart of the view, and the grid page of its table index
// table; the chart and grid views provide them.
CConceptTabPage* CreateChartTabPage(CConceptView& view, int chart, QWidget* parent);
CConceptTabPage* CreateTableTabPage(CConceptView& view, int table, QWidget* parent);
