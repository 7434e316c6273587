#include "app/ui/CChildFrame.h"

#include "app/core/CChartData.h"
#include "concepts/framework/ChartPages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

#include "app/casedata/InsurerEdition.h"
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
#include "concepts/framework/ui/CConceptTabPage.h"
#include "concepts/framework/ui/ConceptFormHost.h"
#include "concepts/framework/ui/CTableGridView.h"
#include "forms/binders/UI_FORMSET.h"
#include "platform/qt/QtWindows.h"
#include "platform/qt/ResourceLoader.h"
#include "resources/resource.h"

// ---------------------------------------------------------------------------------------
// The tab control.

void CQX983DTabControl::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  const int index = tabAt(event->position().toPoint());
  event->accept();
  if (index < 0) return;
  if (index == currentIndex()) {
    if (m_notify) m_notify(kActiveClicked, index);
    return;
  }
  // The frame decides: the base class would switch before the form is checked.
  if (isTabEnabled(index) && m_activate) m_activate(index);
}

void CQX983DTabControl::mouseDoubleClickEvent(QMouseEvent* event) {
  const int index = tabAt(event->position().toPoint());
  event->accept();
  if (index >= 0 && m_notify) m_notify(kDoubleClicked, index);
}

void CQX983DTabControl::wheelEvent(QWheelEvent* event) { event->ignore(); }

void CQX983DTabControl::keyPressEvent(QKeyEvent* event) {
  // The arrows move through the tabs by the frame's rules, never past a disabled one.
  const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
  if (step == 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  for (int i = currentIndex() + step; i >= 0 && i < count(); i += step)
    if (isTabEnabled(i)) {
      if (m_activate) m_activate(i);
      return;
    }
}

// ---------------------------------------------------------------------------------------
// The frame.

CChildFrame::CChildFrame(CConceptDoc& doc, QMdiArea* area) : QMdiSubWindow(nullptr), m_pDocument(&doc), m_pArea(area) {}

namespace {
// The remarks of a concept window: the agent's rich-text view, in the face and size of the
// "Font" settings as they are when the view asks.
CAgentCommentView* CreateRemarksView(QWidget* parent, std::function<void()> onChange) {
  auto* view = new CAgentCommentView(
      [] {
        IConceptDocHost* host = GetConceptDocHost();
        CFINOVARProfile* profile = host != nullptr ? host->GetProfile() : nullptr;
        return profile != nullptr ? ReadRemarksFont(*profile) : RemarksFont();
      },
      parent);
  view->OnInitialUpdate();
  view->SetChangeHandler(std::move(onChange));
  return view;
}

QString TabCaption(int n, const char* fallback) {
  const CString text = GetConceptViewHost().GetText("IDST_APP", n);
  return text.IsEmpty() ? QString::fromLatin1(fallback) : FromAnsi(text.ToStdString());
}

QIcon TabIcon(UINT id, WORD type) {
  const QPixmap pixmap = LoadResourcePixmap(id, type, 16, 16);
  return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}
}  // namespace

CChildFrame* CChildFrame::Create(CConceptDoc& doc, CConceptDocTemplate& tmpl, QMdiArea* area) {
  HINSTANCE module = nullptr;
  UINT id = 0;
  const char* dialog = tmpl.m_pConceptEntry != nullptr ? tmpl.m_pConceptEntry->m_lpszDialogName : nullptr;
  if (!FindConceptForm(dialog, module, id)) return nullptr;

  auto* frame = new CChildFrame(doc, area);
  auto* body = new QWidget;
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  frame->m_pTabBar = new CQX983DTabControl(body);
  frame->m_pTabBar->setDocumentMode(true);
  frame->m_pTabBar->setExpanding(false);
  frame->m_pTabBar->setFocusPolicy(Qt::NoFocus);
  frame->m_pTabBar->m_activate = [frame](int index) { return frame->ActivateTab(index) != FALSE; };
  frame->m_pStack = new QStackedWidget(body);
  layout->addWidget(frame->m_pTabBar);
  layout->addWidget(frame->m_pStack, 1);

  // Tab 0: the form. The form host gives the dialog a parent handle; the dialog lays its
  // controls out in dialog units inside it.
  auto* scroll = new QScrollArea;
  auto* host = new QWidget;
  HWND hostHwnd = AttachWidget(host, "ConceptFormHost", nullptr, 0, nullptr);
  InstallConceptFormHost();
  frame->m_pFormView = CreateConceptView(doc, id);
  if (!frame->m_pFormView->Create(module, hostHwnd)) {
    frame->m_pFormView.reset();
    delete host;
    delete scroll;
    delete body;
    delete frame;
    return nullptr;
  }
  HWND form = frame->m_pFormView->GetSafeHwnd();
  if (QWidget* formWidget = WidgetFromHandle(form)) host->setMinimumSize(formWidget->size());
  scroll->setWidget(host);
  ShowWindow(form, SW_SHOW);
  frame->AddPage(scroll, TabCaption(55, "Form"), TabIcon(IDI_TAB_FORM, RT_ICON));

  // Tab 1: the remarks.
  CAgentCommentView* remarks = CreateRemarksView(nullptr, [frame] {
    if (CConceptDoc* d = frame->m_pDocument) {
      d->SetModifiedFlag(TRUE);
      d->m_bRepaginate = TRUE;
    }
  });
  frame->m_pRemarksWidget = remarks;
  frame->m_pRemarks = remarks;
  frame->AddPage(remarks, TabCaption(56, "Remarks"), TabIcon(IDI_TAB_REMARKS, RT_ICON));
  // The WN edition neither shows nor edits the remarks.
  if (GetInsurerEdition() == InsurerEdition::WN) frame->m_pTabBar->setTabEnabled(kRemarksTab, false);

  frame->setWidget(body);
  // No caption and no border controls: the window always fills the main window, whose
  // title the document sets. A title here would be added to it a second time.
  frame->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);

  doc.SetFrame(frame);
  doc.m_pRemarksView = frame->m_pRemarks;
  if (area != nullptr) area->addSubWindow(frame);
  frame->RegisterRemarksCommands();
  return frame;
}

CChildFrame::~CChildFrame() {
  UnregisterRemarksCommands();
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

CMainFrame* CChildFrame::MainFrame() const {
  return m_pArea != nullptr ? dynamic_cast<CMainFrame*>(m_pArea->window()) : nullptr;
}

void CChildFrame::RegisterRemarksCommands() {
  CMainFrame* main = MainFrame();
  auto* view = dynamic_cast<CAgentCommentView*>(m_pRemarksWidget);
  if (main == nullptr || view == nullptr) return;
  for (auto& [id, command] : view->Commands()) {
    command.owner = this;
    main->SetCommand(id, std::move(command));
    m_remarksCommands.push_back(id);
  }
  // The Colour button drops the colour menu under itself; its entries are commands above.
  main->SetCommand(ID_CHAR_COLOR, {[main] {
                                     ShowColorMenu(main->FormatBar(), [main](UINT colour) { main->OnCommand(colour); });
                                   },
                                   [view] { return view->CanFormat(); }, nullptr, this});
  m_remarksCommands.push_back(ID_CHAR_COLOR);
}

void CChildFrame::UnregisterRemarksCommands() {
  if (m_remarksCommands.empty()) return;
  m_remarksCommands.clear();
  // A window made since may have put its own commands in place: only ours go.
  if (CMainFrame* main = MainFrame()) main->RemoveCommands(this);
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
  UnregisterRemarksCommands();
  if (CConceptDoc* doc = m_pDocument) {
    m_pDocument = nullptr;
    if (m_pFormView) m_pFormView->SetDocument(nullptr);
    if (doc->m_pRemarksView == m_pRemarks) doc->m_pRemarksView = nullptr;
  }
  // The main window's menu and bars return to the form's.
  if (CMainFrame* main = MainFrame()) {
    main->SetMenuBarResource(IDR_MAINFRAME);
    main->ShowFormatBar(false);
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
  m_bTabActive = false;
  ActivateTab(kFormTab);
}

void CChildFrame::ShowMaximized() { showMaximized(); }

int CChildFrame::AddPage(QWidget* page, const QString& caption, const QIcon& icon) {
  m_pStack->addWidget(page);
  return m_pTabBar->addTab(icon, caption);
}

void CChildFrame::AddTableTab(CConceptView& view, const char* caption, int table, int, UINT icon) {
  Tab tab{false, caption != nullptr ? caption : "", table, m_pTabBar->count(), icon};
  tab.page = CreateTableTabPage(view, table, nullptr);
  AddPage(tab.page, FromAnsi(tab.caption), TabIcon(icon, RT_ICON));
  m_tabs.push_back(tab);
}

void CChildFrame::RestyleTableColumn(int table, int column) {
  // The grid exists only once its tab has been shown; it styles itself when it is made.
  // The grid counts its heading column first.
  if (CTableGridView* grid = CTableGridView::FromDocument(m_pDocument, table)) grid->RestyleColumn(column + 1);
}

void CChildFrame::AddChartTab(CConceptView& view, const char* caption, int chart, int, UINT icon) {
  // The document keeps the data of four charts.
  if (chart < 0 || chart >= CConceptDoc::kChartSets) return;
  Tab tab{true, caption != nullptr ? caption : "", chart, m_pTabBar->count(), icon};
  tab.page = CreateChartTabPage(view, chart, nullptr);
  // There is no chart icon among the icons: the chart tab picture stands in.
  AddPage(tab.page, FromAnsi(tab.caption), TabIcon(IDB_TAB_CHART, RT_BITMAP));
  m_tabs.push_back(tab);
}

BOOL CChildFrame::IsTabEnabled(int index) const {
  return index >= 0 && index < m_pTabBar->count() && m_pTabBar->isTabEnabled(index) ? TRUE : FALSE;
}

int CChildFrame::TableCount() const {
  int n = 0;
  for (const Tab& t : m_tabs) n += t.chart ? 0 : 1;
  return n;
}
int CChildFrame::ChartCount() const { return static_cast<int>(m_tabs.size()) - TableCount(); }

BOOL CChildFrame::RouteToActivePage(UINT id) {
  for (const Tab& t : m_tabs)
    if (t.tabIndex == m_nActiveTab && t.page != nullptr) return t.page->OnCommand(id) ? TRUE : FALSE;
  return FALSE;
}

int CChildFrame::TableTab(int n) const {
  for (const Tab& t : m_tabs)
    if (!t.chart && t.index == n) return t.tabIndex;
  return -1;
}

int CChildFrame::ChartTab(int n) const {
  for (const Tab& t : m_tabs)
    if (t.chart && t.index == n) return t.tabIndex;
  return -1;
}

BOOL CChildFrame::ActivateTab(int index) {
  if (!IsTabEnabled(index)) return FALSE;
  if (m_bTabActive && index == m_nActiveTab) return TRUE;
  Tab* target = index >= 2 && index - 2 < static_cast<int>(m_tabs.size()) ? &m_tabs[static_cast<std::size_t>(index - 2)]
                                                                          : nullptr;
  if (m_bTabActive) {
    if (m_nActiveTab == kFormTab && m_pFormView) {
      // A field being typed into stores its value first.
      if (QWidget* focus = QApplication::focusWidget(); focus != nullptr && m_pStack->widget(kFormTab)->isAncestorOf(focus))
        focus->clearFocus();
      // A table tab is shown even while the tables are empty: that is where they are filled.
      const BOOL checkTables = target != nullptr && !target->chart ? FALSE : TRUE;
      if (!m_pFormView->ValidateAll(checkTables)) return FALSE;
    } else if (m_nActiveTab >= 2) {
      CConceptTabPage* page = m_tabs[static_cast<std::size_t>(m_nActiveTab - 2)].page;
      if (page != nullptr && !page->CanLeave()) return FALSE;
    }
    // A chart is drawn only from a whole form, tables included, whichever tab the user
    // comes from (a table tab was entered without the tables' check).
    const bool fromChart = m_nActiveTab >= 2 && m_tabs[static_cast<std::size_t>(m_nActiveTab - 2)].chart;
    if (target != nullptr && target->chart && m_nActiveTab != kFormTab && !fromChart && m_pFormView &&
        !m_pFormView->ValidateAll(TRUE))
      return FALSE;
  }
  // A chart is never drawn from results that could not be made fresh: the user stays.
  if (target != nullptr && target->chart && !PrepareChart(*target)) return FALSE;

  m_nActiveTab = index;
  m_bTabActive = true;
  m_pTabBar->setCurrentIndex(index);
  m_pStack->setCurrentIndex(index);
  OnActivateTab(index);
  if (m_pTabBar->m_notify) m_pTabBar->m_notify(CQX983DTabControl::kActivated, index);
  if (CMainFrame* main = MainFrame()) main->UpdateCommandStates();
  return TRUE;
}

bool CChildFrame::PrepareChart(Tab& tab) {
  CConceptDoc* doc = m_pDocument;
  if (doc == nullptr || !m_pFormView) return false;
  UI_FORMSET* form = doc->m_pFormSet;
  // The chart's data is built anew, calculating first, when the form changed, the results
  // are out of date or the chart has none or stale data; the chart pages share the rule.
  CChartData* data = nullptr;
  RunGuarded([&] { data = RebuildChartData(*m_pFormView, tab.index); });
  if (data == nullptr) {
    // The calculation said why; whatever it left in the results is not to be shown.
    doc->m_bRecalc = TRUE;
    tab.fresh = false;
    return false;
  }
  // A recalculation left the other charts' data stale: their pages redraw when next shown.
  for (Tab& other : m_tabs) {
    if (!other.chart || &other == &tab || other.index < 0 || other.index >= CConceptDoc::kChartSets) continue;
    const CChartData* theirs = doc->m_pChartData[other.index];
    if (other.fresh && (theirs == nullptr || theirs->m_bStale)) {
      other.fresh = false;
      if (other.page != nullptr) other.page->MarkStale();
    }
  }
  tab.fresh = true;
  // The results now follow the form as it is: the next chart needs no calculation for it.
  // The document keeps its own modified flag for the save prompt.
  if (form != nullptr) form->ClearModified();
  return true;
}

void CChildFrame::OnActivateTab(int index) {
  const bool remarks = index == kRemarksTab;
  const UINT menu = remarks ? IDR_REMARKS : IDR_MAINFRAME;
  if (CMainFrame* main = MainFrame()) {
    main->SetMenuBarResource(menu);
    main->ShowFormatBar(remarks);
    if (QLabel* status = main->StatusText()) status->clear();
  }
  if (m_pFormView) m_pFormView->AddViewMenuEntries(menu);
  if (index >= 2) {
    if (CConceptTabPage* page = m_tabs[static_cast<std::size_t>(index - 2)].page) page->OnActivated();
  } else if (remarks && m_pRemarksWidget != nullptr) {
    m_pRemarksWidget->setFocus();
  }
}

void CChildFrame::SendCommand(UINT id) {
  QMetaObject::invokeMethod(this, [this, id] { OnTabCommand(id); }, Qt::QueuedConnection);
}

BOOL CChildFrame::OnTabCommand(UINT id) {
  if (id == ID_VIEW_BASIC_INFO) return ActivateTab(kFormTab);
  if (id == ID_VIEW_REMARKS) return ActivateTab(kRemarksTab);
  if (id >= ID_TABLE_TAB1 && id <= ID_TABLE_TAB1 + 3) return ActivateTab(TableTab(static_cast<int>(id - ID_TABLE_TAB1)));
  // The chart tabs check the whole form first, as ActivateTab does for every way there.
  if (id >= ID_CHART_TAB1 && id <= ID_CHART_TAB1 + 3) return ActivateTab(ChartTab(static_cast<int>(id - ID_CHART_TAB1)));
  return FALSE;
}
