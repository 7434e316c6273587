#include "app/ui/CChildFrame.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <map>
#include <memory>

#include "app/core/CConceptDoc.h"
#include "app/core/CConceptDocTemplate.h"
#include "app/core/IConceptDocHost.h"
#include "app/core/RemarksFormat.h"
#include "app/ui/CAgentCommentView.h"
#include "app/ui/CColorMenu.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/ConceptForms.h"
#include "concepts/framework/CConceptView.h"
#include "concepts/framework/ConceptViews.h"
#include "concepts/framework/ui/ConceptFormHost.h"
#include "platform/qt/QtWindows.h"
#include "platform/qt/ResourceLoader.h"

CChildFrame::CChildFrame(CConceptDoc& doc, QMdiArea* area) : QMdiSubWindow(nullptr), m_pDocument(&doc), m_pArea(area) {}

namespace {
// The remarks of a concept window: the agent's rich-text view, in the face and size of the
// "Font" settings as they are when the view asks, under its format bar. Until the window
// has its tabs and the remarks' menu, the bar is how the agent formats them: its buttons
// run the view's commands by the view's own rules.
IRemarksView* CreateRemarksView(QWidget* parent, QWidget*& widget, std::function<void()> onChange) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* view = new CAgentCommentView(
      [] {
        IConceptDocHost* host = GetConceptDocHost();
        CFINOVARProfile* profile = host != nullptr ? host->GetProfile() : nullptr;
        return profile != nullptr ? ReadRemarksFont(*profile) : RemarksFont();
      },
      box);
  auto commands = std::make_shared<std::map<UINT, CMainFrame::Command>>();
  for (auto& [id, command] : view->Commands()) commands->emplace(id, std::move(command));
  auto bar = std::make_shared<QToolBar*>(nullptr);  // made after the handler that needs it
  CommandHandler run = [commands, view, bar](UINT id) {
    if (id == ID_CHAR_COLOR) {
      ShowColorMenu(*bar, [commands](UINT colour) {
        auto it = commands->find(colour);
        if (it != commands->end()) RunGuarded(it->second.handler);
      });
      return;
    }
    auto it = commands->find(id);
    if (it != commands->end() && it->second.enabled && it->second.enabled()) RunGuarded(it->second.handler);
    view->setFocus();
  };
  *bar = CreateFormatBar(run, box);
  if (*bar != nullptr) layout->addWidget(*bar);
  layout->addWidget(view, 1);
  view->OnInitialUpdate();
  view->SetChangeHandler(std::move(onChange));
  widget = view;
  return view;
}
}  // namespace

CChildFrame* CChildFrame::Create(CConceptDoc& doc, CConceptDocTemplate& tmpl, QMdiArea* area) {
  HINSTANCE module = nullptr;
  UINT id = 0;
  const char* dialog = tmpl.m_pConceptEntry != nullptr ? tmpl.m_pConceptEntry->m_lpszDialogName : nullptr;
  if (!FindConceptForm(dialog, module, id)) return nullptr;

  auto* frame = new CChildFrame(doc, area);
  auto* splitter = new QSplitter(Qt::Vertical);
  // The form host gives the dialog a parent handle; the dialog lays its controls out in
  // dialog units inside it.
  auto* scroll = new QScrollArea(splitter);
  auto* host = new QWidget;
  HWND hostHwnd = AttachWidget(host, "ConceptFormHost", nullptr, 0, nullptr);
  InstallConceptFormHost();
  frame->m_pFormView = CreateConceptView(doc, id);
  if (!frame->m_pFormView->Create(module, hostHwnd)) {
    frame->m_pFormView.reset();
    delete host;
    delete splitter;
    delete frame;
    return nullptr;
  }
  HWND form = frame->m_pFormView->GetSafeHwnd();
  if (QWidget* formWidget = WidgetFromHandle(form)) host->setMinimumSize(formWidget->size());
  scroll->setWidget(host);
  ShowWindow(form, SW_SHOW);

  frame->m_pRemarks = CreateRemarksView(splitter, frame->m_pRemarksWidget, [frame] {
    if (CConceptDoc* d = frame->m_pDocument) {
      d->SetModifiedFlag(TRUE);
      d->m_bRepaginate = TRUE;
    }
  });
  auto* body = new QWidget;
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  frame->m_pTabBar = new QTabBar(body);
  frame->m_pTabBar->hide();  // until a table or chart tab comes
  layout->addWidget(frame->m_pTabBar);
  layout->addWidget(splitter, 1);
  frame->setWidget(body);
  CString title;
  tmpl.GetDocString(title, CDocTemplate::windowTitle);
  frame->setWindowTitle(FromAnsi(title.ToStdString()));

  doc.SetFrame(frame);
  doc.m_pRemarksView = frame->m_pRemarks;
  if (area != nullptr) area->addSubWindow(frame);
  return frame;
}

CChildFrame::~CChildFrame() {
  // Taken away by its parent while the document still stands: the document goes first,
  // while the form's controls it binds still exist.
  if (CConceptDoc* doc = m_pDocument) {
    m_pDocument = nullptr;
    doc->SetFrame(nullptr);
    if (m_pFormView) m_pFormView->SetDocument(nullptr);
    doc->m_pRemarksView = nullptr;
    doc->OnCloseDocument();
  }
  if (m_pFormView) m_pFormView->PostNcDestroy();
  m_pFormView.reset();
}

HWND CChildFrame::FormWindow() const { return m_pFormView ? m_pFormView->GetSafeHwnd() : nullptr; }

BOOL CChildFrame::CloseFrame() { return close() ? TRUE : FALSE; }

void CChildFrame::closeEvent(QCloseEvent* event) {
  CConceptDoc* doc = m_pDocument;
  if (doc != nullptr && !doc->CanCloseFrame()) {
    event->ignore();
    return;
  }
  QMdiSubWindow::closeEvent(event);
  if (event->isAccepted() && doc != nullptr) doc->OnCloseDocument();  // takes the window away
}

void CChildFrame::DestroyFrame() {
  if (CConceptDoc* doc = m_pDocument) {
    m_pDocument = nullptr;
    if (m_pFormView) m_pFormView->SetDocument(nullptr);
    if (doc->m_pRemarksView == m_pRemarks) doc->m_pRemarksView = nullptr;
  }
  hide();
  // The document lets go of the form's controls before they go.
  deleteLater();
}

void CChildFrame::InitialUpdateFrame() {
  if (m_pFormView) {
    m_pFormView->OnInitialUpdate();
    ApplyConceptFormFonts(*m_pFormView);
  }
  ShowMaximized();
  if (m_pArea != nullptr) m_pArea->setActiveSubWindow(this);
}

void CChildFrame::ShowMaximized() { showMaximized(); }

void CChildFrame::AddTableTab(CConceptView&, const char* caption, int table, int tabIndex, UINT icon) {
  m_tabs.push_back(Tab{false, caption != nullptr ? caption : "", table, tabIndex, icon});
  m_pTabBar->addTab(FromAnsi(m_tabs.back().caption));
  m_pTabBar->show();
}

void CChildFrame::AddChartTab(CConceptView&, const char* caption, int chart, int tabIndex, UINT icon) {
  // The document keeps the data of four charts.
  if (chart >= CConceptDoc::kChartSets) return;
  m_tabs.push_back(Tab{true, caption != nullptr ? caption : "", chart, tabIndex, icon});
  m_pTabBar->addTab(FromAnsi(m_tabs.back().caption));
  m_pTabBar->show();
}
