// The page behind a chart tab: the chart view of one chart of the concept. When its tab
// becomes current it brings the chart's data up to date (rebuilt when the results changed
// or another chart's calculation made it stale) and shows it; a chart whose calculation
// could not run shows nothing rather than old values.
#include <QVBoxLayout>

#include "app/core/CChartData.h"
#include "app/core/CConceptDoc.h"
#include "concepts/framework/CConceptView.h"
#include "concepts/framework/ChartPages.h"
#include "concepts/framework/ui/CChartView.h"
#include "concepts/framework/ui/CConceptTabPage.h"

namespace {
class CChartTabPage : public CConceptTabPage {
 public:
  CChartTabPage(CConceptView& view, int chart, QWidget* parent)
      : CConceptTabPage(parent), m_view(view), m_nChart(chart), m_pChart(new CChartView(view, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pChart);
  }

  void OnActivated() override {
    CChartData* data = RebuildChartData(m_view, m_nChart);
    if (data == nullptr) {
      m_pChart->SetChartData(nullptr);
      m_pChart->m_bChartApplied = FALSE;
      return;
    }
    m_pChart->SetChart(m_nChart);
    m_pChart->m_bChartApplied = TRUE;
  }

  void MarkStale() override {
    CConceptDoc* doc = m_view.GetDocument();
    if (doc != nullptr && m_nChart >= 0 && m_nChart < CConceptDoc::kChartSets && doc->m_pChartData[m_nChart] != nullptr)
      doc->m_pChartData[m_nChart]->m_bStale = TRUE;
    m_pChart->m_bChartApplied = FALSE;
  }

 private:
  CConceptView& m_view;
  int m_nChart;
  CChartView* m_pChart;
};
}  // namespace

CConceptTabPage* CreateChartTabPage(CConceptView& view, int chart, QWidget* parent) {
  return new CChartTabPage(view, chart, parent);
}
