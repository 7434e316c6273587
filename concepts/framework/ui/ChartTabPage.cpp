// Until the chart view exists, a chart tab shows a plain page saying so.
#include <QLabel>
#include <QVBoxLayout>

#include "concepts/framework/ui/CConceptTabPage.h"

CConceptTabPage* CreateChartTabPage(CConceptView&, int, QWidget* parent) {
  auto* page = new CConceptTabPage(parent);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel(QStringLiteral("This chart is not shown yet."), page));
  return page;
}
