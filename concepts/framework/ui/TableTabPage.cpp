// Until the table view exists, a table tab shows a plain page saying so.
#include <QLabel>
#include <QVBoxLayout>

#include "concepts/framework/ui/CConceptTabPage.h"

CConceptTabPage* CreateTableTabPage(CConceptView&, int, QWidget* parent) {
  auto* page = new CConceptTabPage(parent);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel(QStringLiteral("This table is not shown yet."), page));
  return page;
}
