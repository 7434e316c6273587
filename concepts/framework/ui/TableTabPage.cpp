// The page behind a table tab: the table's grid, filling the page. File Open and File Save
// while the tab is current open and save the table's file.
#include <QVBoxLayout>

#include "concepts/framework/ui/CConceptTabPage.h"
#include "concepts/framework/ui/CTableGridView.h"
#include "resources/resource.h"

namespace {
class CTableTabPage : public CConceptTabPage {
 public:
  CTableTabPage(CConceptView& view, int table, QWidget* parent) : CConceptTabPage(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new CTableGridView(view, table, this);
    layout->addWidget(m_pGrid);
    m_pGrid->OnInitialUpdate();
  }
  void OnActivated() override { m_pGrid->setFocus(); }
  // The grid's values are in the table as soon as a cell is left; one still open is put
  // there before the tab changes, so the user may always leave.
  bool CanLeave() override {
    m_pGrid->CommitEditor();
    return true;
  }
  bool OnCommand(unsigned id) override {
    if (id == ID_FILE_OPEN) {
      m_pGrid->OnFileOpen();
      return true;
    }
    if (id == ID_FILE_SAVE) {
      m_pGrid->OnFileSave();
      return true;
    }
    return false;
  }

 private:
  CTableGridView* m_pGrid;
};
}  // namespace

CConceptTabPage* CreateTableTabPage(CConceptView& view, int table, QWidget* parent) {
  return new CTableTabPage(view, table, parent);
}
