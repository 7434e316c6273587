#include "editor/ui/SpanwrightViews.h"

#include <QVBoxLayout>
#include <QWidget>

#include <map>
#include <memory>

#include "editor/core/CBridgeFileDoc.h"
#include "editor/core/SpanwrightIds.h"
#include "editor/ui/CBasicInfoView.h"
#include "editor/ui/CBridgeGrid.h"
#include "editor/ui/CColumnsView.h"
#include "editor/ui/CInsuredsView.h"
#include "editor/ui/CRateFormView.h"
#include "editor/ui/CSpanwrightApp.h"
#include "platform/qt/ResourceLoader.h"

namespace {

// The views of one document that the basic-information form keeps in step: it is made
// first, the others later, so its links look them up when they fire.
struct DocumentViews {
  CInsuredsView* insureds = nullptr;
  CColumnsView* columns = nullptr;
};
std::map<const CBridgeFileDoc*, DocumentViews>& Views() {
  static std::map<const CBridgeFileDoc*, DocumentViews> views;
  return views;
}

// The views are bound to the case's fields when the frame makes them: the document starts
// with the default case, which a file named on the command line then replaces in place.
CInternalBridgeInfo& CaseOf(CBridgeFileDoc& doc) {
  if (doc.GetCaseData() == nullptr) doc.OnNewDocument();
  return *doc.GetCaseData();
}

EditorViewContext ContextFor(CBridgeFileDoc& doc) {
  EditorViewContext context;
  context.setModified = [&doc](bool modified) { doc.SetModifiedFlag(modified ? TRUE : FALSE); };
  context.showHelp = [](DWORD id) { theSpanwrightApp.ShowHelp(id); };
  context.logo = LoadResourcePixmap(IDB_SNW_LOGO);
  return context;
}

// A view goes into its tab set up, and follows the document from then on.
template <class View>
QWidget* Place(CBridgeFileDoc& doc, std::unique_ptr<View> made) {
  View* view = made.release();  // the tab window owns it as its page
  // A form keeps the size it was laid out at; a smaller window scrolls it.
  view->setMinimumSize(view->size());
  doc.AddView([view] { view->OnUpdate(); });
  view->OnInitialUpdate();
  return view;
}

// The columns form answers the frame's edit commands.
class ColumnsPage : public QWidget, public ISpanwrightCommandTarget {
 public:
  ColumnsPage(CBridgeFileDoc& doc, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto made = MakeColumnsView(CaseOf(doc), ContextFor(doc), this);
    m_pView = made.get();
    layout->addWidget(Place(doc, std::move(made)));
    setObjectName("CColumnsView");
  }
  CColumnsView* View() const { return m_pView; }

  bool IsCommandEnabled(UINT id) const override {
    switch (id) {
      case ID_SNW_EDIT_CUT:
      case ID_SNW_EDIT_COPY: return m_pView->CanCopy();
      case ID_SNW_EDIT_PASTE: return m_pView->CanPaste();
      case ID_SNW_EDIT_UNDO: return m_pView->CanUndo();
      default: return false;
    }
  }
  void OnCommand(UINT id) override {
    switch (id) {
      case ID_SNW_EDIT_CUT: m_pView->Cut(); break;
      case ID_SNW_EDIT_COPY: m_pView->Copy(); break;
      case ID_SNW_EDIT_PASTE: m_pView->Paste(); break;
      case ID_SNW_EDIT_UNDO: m_pView->Undo(); break;
      default: break;
    }
  }

 private:
  CColumnsView* m_pView = nullptr;
};

}  // namespace

QWidget* CreateBasicInfoView(CBridgeFileDoc& doc, QWidget* parent) {
  const CBridgeFileDoc* key = &doc;
  BasicInfoLinks links;
  links.refreshColumns = [key] {
    if (CColumnsView* c = Views()[key].columns) c->RefreshYearRanges();
  };
  links.columnYearsChanged = [key] {
    if (CColumnsView* c = Views()[key].columns) c->OnYearsChanged();
  };
  links.insuredsChanged = [key] {
    if (CInsuredsView* i = Views()[key].insureds) i->Grid()->Refresh();
  };
  Views()[key] = {};
  QWidget* view = Place(doc, MakeBasicInfoView(CaseOf(doc), ContextFor(doc), links, parent));
  QObject::connect(view, &QObject::destroyed, [key] { Views().erase(key); });
  return view;
}

QWidget* CreateRateFormView(CBridgeFileDoc& doc, QWidget* parent) {
  return Place(doc, MakeRateFormView(CaseOf(doc), ContextFor(doc), parent));
}

QWidget* CreateInsuredsView(CBridgeFileDoc& doc, QWidget* parent) {
  auto made = MakeInsuredsView(CaseOf(doc), ContextFor(doc), parent);
  Views()[&doc].insureds = made.get();
  return Place(doc, std::move(made));
}

QWidget* CreateColumnsView(CBridgeFileDoc& doc, QWidget* parent) {
  auto* page = new ColumnsPage(doc, parent);
  Views()[&doc].columns = page->View();
  return page;
}
