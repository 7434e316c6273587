#include "app/ui/CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "app/casedata/InsurerEdition.h"
#include "app/core/CConceptDoc.h"
#include "app/core/CommandRules.h"
#include "app/ui/CAgentCommentView.h"
#include "app/ui/CalendarControlBar.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CWinApp.h"
#include "platform/CException.h"
#include "platform/MessageBox.h"
#include "platform/win/Resources.h"
#include "platform/qt/QtWindows.h"
#include "platform/qt/ResourceLoader.h"
#include "resources/resource.h"

namespace {

// "left,top,width,height" with a size a window can have; nothing else.
bool ParsePlacement(const char* text, QRect& out) {
  if (text == nullptr) return false;
  int x = 0, y = 0, w = 0, h = 0, end = 0;
  if (std::sscanf(text, "%d,%d,%d,%d%n", &x, &y, &w, &h, &end) != 4 || text[end] != '\0') return false;
  constexpr int kFar = 1 << 20;  // beyond any screen: a damaged value, not a placement
  if (w <= 0 || h <= 0 || w > kFar || h > kFar || std::abs(x) > kFar || std::abs(y) > kFar) return false;
  out = QRect(x, y, w, h);
  return true;
}

// Every action of a widget tree that carries a command id.
void Collect(QWidget* w, std::multimap<UINT, QAction*>& into) {
  for (QAction* a : w->actions()) {
    const QVariant id = a->property(kCommandProperty);
    if (id.isValid()) into.emplace(id.toUInt(), a);
    if (a->menu() != nullptr) Collect(a->menu(), into);
  }
}
// A rule that fails counts as "no": the update runs on every menu and command, so it
// shows nothing of its own; the command's handler reports the fault when it runs.
bool Ask(const std::function<bool()>& rule) {
  try {
    return rule && rule();
  } catch (...) {
    return false;
  }
}
}  // namespace

bool RunGuarded(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const CFINOVARException& e) {
    CString text;
    if (!LoadString(text, static_cast<UINT>(e.GetMessageId())) || text.IsEmpty()) text = e.Describe().c_str();
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
  } catch (const CException& e) {
    AfxMessageBox(e.Describe().c_str(), MB_OK | MB_ICONEXCLAMATION);
  } catch (const std::bad_alloc&) {
    AfxMessageBox("Out of memory.", MB_OK | MB_ICONEXCLAMATION);
  } catch (const std::exception& e) {
    AfxMessageBox(e.what(), MB_OK | MB_ICONEXCLAMATION);
  }
  return false;
}

CMainFrame::CMainFrame() {
  setWindowTitle("FINOVAR");
  setAttribute(Qt::WA_DeleteOnClose, false);
  m_pMdiArea = new QMdiArea(this);
  setCentralWidget(m_pMdiArea);
}

CMainFrame::~CMainFrame() = default;

BOOL CMainFrame::LoadFrame(UINT idResource) {
  HINSTANCE res = AfxGetResourceHandle();
  m_menu = res ? LoadMenuTemplate(res, idResource) : std::nullopt;
  if (!m_menu) return FALSE;
  m_keyTable = LoadAcceleratorTable(res, idResource);
  // The remarks' menu, shown in the same bar while the remarks tab is up.
  m_remarksMenu = LoadMenuTemplate(res, IDR_REMARKS);
  m_nMenuId = idResource;

  if (HBITMAP icon = LoadBitmapResource(res, idResource, RT_ICON)) {
    QPixmap pixmap = PixmapFromBitmap(icon);
    if (!pixmap.isNull()) setWindowIcon(QIcon(pixmap));
    DeleteBitmap(icon);
  }
  SetCommand(ID_VIEW_STATUS_BAR, {[this] { statusBar()->setVisible(!statusBar()->isVisible()); }, Always,
                                  [this] { return statusBar()->isVisible(); }});
  RegisterTabCommands();
  return TRUE;
}

void CMainFrame::RegisterTabCommands() {
  // The tabs of the concept window shown: each command is enabled while its tab is there
  // and can be shown, and checked (a radio mark) while it is the active tab.
  auto tabOf = [this](UINT id) -> int {
    CChildFrame* child = ActiveConceptFrame();
    if (child == nullptr) return -1;
    if (id == ID_VIEW_BASIC_INFO) return CChildFrame::kFormTab;
    if (id == ID_VIEW_REMARKS) return CChildFrame::kRemarksTab;
    if (id >= ID_TABLE_TAB1 && id <= ID_TABLE_TAB4) return child->TableTab(static_cast<int>(id - ID_TABLE_TAB1));
    return child->ChartTab(static_cast<int>(id - ID_CHART_TAB1));
  };
  std::vector<UINT> ids = {ID_VIEW_BASIC_INFO, ID_VIEW_REMARKS};
  for (UINT n = 0; n < 4; ++n) {
    ids.push_back(ID_TABLE_TAB1 + n);
    ids.push_back(ID_CHART_TAB1 + n);
  }
  for (UINT id : ids)
    SetCommand(id, {[this, id] {
                      if (CChildFrame* child = ActiveConceptFrame()) child->OnTabCommand(id);
                    },
                    [this, id, tabOf] {
                      CChildFrame* child = ActiveConceptFrame();
                      return child != nullptr && child->IsTabEnabled(tabOf(id));
                    },
                    [this, id, tabOf] {
                      CChildFrame* child = ActiveConceptFrame();
                      return child != nullptr && tabOf(id) >= 0 && child->GetActiveTab() == tabOf(id);
                    }});
}

CChildFrame* CMainFrame::ActiveConceptFrame() const {
  if (auto* child = dynamic_cast<CChildFrame*>(m_pMdiArea->activeSubWindow()))
    if (child->GetDocument() != nullptr) return child;
  // Offscreen, or while a dialog has the focus, no window is the active one: the one
  // concept window shown is.
  for (QMdiSubWindow* w : m_pMdiArea->subWindowList())
    if (auto* child = dynamic_cast<CChildFrame*>(w); child != nullptr && child->GetDocument() != nullptr && !child->isHidden())
      return child;
  return nullptr;
}

void CMainFrame::RemoveCommands(const void* owner) {
  if (owner == nullptr) return;
  for (auto it = m_commands.begin(); it != m_commands.end();)
    it = it->second.owner == owner ? m_commands.erase(it) : std::next(it);
  UpdateCommandStates();
}

void CMainFrame::BuildWidgets() const {
  if (m_menu) const_cast<CMainFrame*>(this)->BuildWidgetsNow();
}

void CMainFrame::BuildWidgetsNow() {
  const MenuTemplate menu = std::move(*m_menu);
  m_menu.reset();
  const CommandHandler handler = [this](UINT id) { OnCommand(id); };
  setMenuBar(BuildMenuBar(menu, handler, this));
  Collect(menuBar(), m_actions);
  m_menuTops[IDR_MAINFRAME] = menuBar()->actions();
  if (m_remarksMenu) {
    // Its popups are shown in the one menu bar; this bar only keeps them.
    m_pRemarksMenuBar = BuildMenuBar(*m_remarksMenu, handler, this);
    m_pRemarksMenuBar->hide();
    m_pRemarksMenuBar->setNativeMenuBar(false);
    Collect(m_pRemarksMenuBar, m_actions);
    m_menuTops[IDR_REMARKS] = m_pRemarksMenuBar->actions();
    m_remarksMenu.reset();
  }
  // The rules are asked again whenever a menu opens, as the class library does on idle.
  for (QMenu* m : findChildren<QMenu*>())
    connect(m, &QMenu::aboutToShow, this, [this] { UpdateCommandStates(); });
  for (auto& [id, action] : m_actions)
    if (!action->isEnabled()) action->setProperty("finovarGrayed", true);
  // The bars after the menus' own greyed entries are known.
  MakeToolBars(handler);
  MakeFormatBar();
  // The keys: the accelerator table binds them, the menus only show them.
  if (m_keyTable)
    for (QAction* a : BuildAccelerators(*m_keyTable, this, handler)) m_keys.emplace(a->property(kCommandProperty).toUInt(), a);
  m_keyTable.reset();

  // One pane; the framework's idle message shows as an empty text.
  m_pStatusText = new QLabel(this);
  QFont bold("Arial");
  bold.setPixelSize(12);
  bold.setBold(true);
  m_pStatusText->setFont(bold);
  statusBar()->addWidget(m_pStatusText, 1);
  ShowRecentFiles();
  ApplyBarState();
  UpdateCommandStates();
  // The class library asks its rules on idle; here a short timer does, so the buttons follow
  // what changes without a command (the focus, a field typed into).
  auto* idle = new QTimer(this);
  connect(idle, &QTimer::timeout, this, [this] { UpdateCommandStates(); });
  idle->start(250);
}

void CMainFrame::MakeToolBars(const std::function<void(UINT)>& handler) {
  HINSTANCE res = AfxGetResourceHandle();
  if (const auto t = res != nullptr ? LoadToolbarTemplate(res, IDR_MAINFRAME) : std::nullopt) {
    int buttons = 0;
    for (UINT command : t->commands) buttons += command != 0 ? 1 : 0;
    const QPixmap strip = LoadResourcePixmap(IDB_TOOLBAR, RT_BITMAP, buttons * t->buttonWidth, t->buttonHeight);
    m_pToolBar = BuildToolBar(*t, strip, handler, this);
    m_pToolBar->setObjectName(QString::number(ID_VIEW_TOOLBAR));  // the bar's id, 0xE800
    m_pToolBar->setWindowTitle(QStringLiteral("Toolbar"));
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
    Collect(m_pToolBar, m_actions);
    SetCommand(ID_VIEW_TOOLBAR, {[this] { m_pToolBar->setVisible(!m_pToolBar->isVisible()); }, Always,
                                 [this] { return m_pToolBar->isVisible(); }});
  }
  m_pLargeBar = new CalendarControlBar(handler, this);
  addDockWidget(Qt::LeftDockWidgetArea, m_pLargeBar);
  // Its docked size, the first time: the width of its buttons, the height of the frame.
  resizeDocks({m_pLargeBar}, {CalendarControlBar::kDockedWidth}, Qt::Horizontal);
  for (QAction* a : m_pLargeBar->Actions()) m_actions.emplace(a->property(kCommandProperty).toUInt(), a);
  SetCommand(ID_VIEW_LARGE_TOOLBAR, {[this] { m_pLargeBar->setVisible(!m_pLargeBar->isVisible()); }, Always,
                                     [this] { return m_pLargeBar->isVisible(); }});
}

QToolBar* CMainFrame::MainToolBar() const {
  BuildWidgets();
  return m_pToolBar;
}

CalendarControlBar* CMainFrame::LargeToolBar() const {
  BuildWidgets();
  return m_pLargeBar;
}

void CMainFrame::OnSetPreviewMode(bool on) {
  m_bInPreview = on;
  UpdateCommandStates();
}

CString CMainFrame::BarStateText() const {
  BuildWidgets();
  return CString(saveState().toHex().constData());
}

void CMainFrame::RestoreBarState(const char* saved) {
  m_strBarState = saved != nullptr ? saved : "";
  if (!m_menu) ApplyBarState();  // else when the bars are made
}

void CMainFrame::ApplyBarState() {
  if (m_strBarState.IsEmpty()) return;
  const QByteArray text(m_strBarState.GetString());
  m_strBarState.Empty();
  // Only hexadecimal digits, in pairs: anything else is a damaged value, not a layout.
  for (char ch : text)
    if (!std::isxdigit(static_cast<unsigned char>(ch))) return;
  if (text.size() % 2 != 0) return;
  restoreState(QByteArray::fromHex(text));
  // The format bar comes only with the remarks, whatever the layout kept.
  if (m_pFormatBar != nullptr) m_pFormatBar->setVisible(false);
}

void CMainFrame::SetRecentFiles(std::vector<QString> labels) {
  m_recentLabels = std::move(labels);
  if (!m_menu) ShowRecentFiles();  // else the menu shows them when it is made
  UpdateCommandStates();
}

void CMainFrame::ShowRecentFiles() {
  for (QAction* a : m_recentExtra) {
    for (auto it = m_actions.begin(); it != m_actions.end();)
      it = it->second == a ? m_actions.erase(it) : std::next(it);
    delete a;
  }
  m_recentExtra.clear();
  std::vector<QAction*> firsts;
  for (auto [it, end] = m_actions.equal_range(ID_FILE_MRU_FILE1); it != end; ++it) firsts.push_back(it->second);
  for (QAction* first : firsts) {
    if (!first->property("finovarRecentText").isValid()) first->setProperty("finovarRecentText", first->text());
    if (m_recentLabels.empty()) {
      first->setText(first->property("finovarRecentText").toString());
      first->setProperty("finovarGrayed", true);
      continue;
    }
    first->setText(m_recentLabels.front());
    first->setProperty("finovarGrayed", false);
    for (QMenu* menu : findChildren<QMenu*>()) {
      const QList<QAction*> items = menu->actions();
      const qsizetype at = items.indexOf(first);
      if (at < 0) continue;
      QAction* before = at + 1 < items.size() ? items[at + 1] : nullptr;
      for (std::size_t i = 1; i < m_recentLabels.size(); ++i) {
        const UINT id = ID_FILE_MRU_FILE1 + static_cast<UINT>(i);
        auto* entry = new QAction(m_recentLabels[i], menu);
        entry->setProperty(kCommandProperty, id);
        connect(entry, &QAction::triggered, this, [this, id] { OnCommand(id); });
        menu->insertAction(before, entry);
        m_actions.emplace(id, entry);
        m_recentExtra.push_back(entry);
      }
    }
  }
}

void CMainFrame::setVisible(bool visible) {
  if (visible) BuildWidgets();
  QMainWindow::setVisible(visible);
  // Only a shown window has its frame: now the whole of it is fitted onto the screen.
  if (visible) KeepOnScreen(this);
}

QLabel* CMainFrame::StatusText() const {
  BuildWidgets();
  return m_pStatusText;
}

CString CMainFrame::PlacementText() const {
  const QRect r = normalGeometry().isValid() ? normalGeometry() : geometry();
  CString text;
  text.Format("%d,%d,%d,%d", r.x(), r.y(), r.width(), r.height());
  return text;
}

void CMainFrame::PlaceOnScreen(const char* saved) {
  QRect r;
  if (ParsePlacement(saved, r)) {
    // The screen may have shrunk or gone since: the frame comes back whole on one.
    r = FitInto(r, WorkAreaAt(r.center()));
  } else {
    const QRect area = PrimaryWorkArea();
    r = area.adjusted(area.width() / 16, area.height() / 16, -area.width() / 16, -area.height() / 16);
  }
  if (r.isValid()) setGeometry(r);
}

void CMainFrame::SetCommand(UINT id, Command command) {
  m_commands[id] = std::move(command);
  UpdateCommandStates();
}

BOOL CMainFrame::OnCommand(UINT id) {
  auto it = m_commands.find(id);
  if (it == m_commands.end() || !IsCommandEnabled(id)) return FALSE;
  auto handler = it->second.handler;  // the handler may replace its own entry
  RunGuarded(handler);
  UpdateCommandStates();
  return TRUE;
}

void CMainFrame::PostCommand(UINT id) {
  QMetaObject::invokeMethod(this, [this, id] { OnCommand(id); }, Qt::QueuedConnection);
}

BOOL CMainFrame::HasMenu() const {
  BuildWidgets();
  return menuWidget() != nullptr ? TRUE : FALSE;
}

QMenu* CMainFrame::Submenu(int submenu) const { return Submenu(m_nMenuId, submenu); }

QMenu* CMainFrame::Submenu(UINT menuId, int submenu) const {
  if (!HasMenu()) return nullptr;
  auto it = m_menuTops.find(menuId);
  if (it == m_menuTops.end()) return nullptr;
  const QList<QAction*>& tops = it->second;
  return submenu >= 0 && submenu < tops.size() ? tops[submenu]->menu() : nullptr;
}

void CMainFrame::SetMenuBarResource(UINT id) {
  BuildWidgets();
  if (id == m_nMenuId) return;
  auto it = m_menuTops.find(id);
  if (it == m_menuTops.end() || menuWidget() == nullptr) return;
  QMenuBar* bar = menuBar();
  for (QAction* a : bar->actions()) bar->removeAction(a);
  bar->addActions(it->second);
  m_nMenuId = id;
  UpdateCommandStates();
}

void CMainFrame::MakeFormatBar() {
  if (m_pFormatBar != nullptr) return;
  // The remarks' format bar: hidden until the remarks tab is shown.
  m_pFormatBar = CreateFormatBar([this](UINT id) { OnCommand(id); }, this);
  if (m_pFormatBar == nullptr) return;
  m_pFormatBar->setWindowTitle(QStringLiteral("Format Bar"));
  m_pFormatBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
  addToolBar(Qt::TopToolBarArea, m_pFormatBar);
  m_pFormatBar->hide();
  Collect(m_pFormatBar, m_actions);
}

void CMainFrame::ShowFormatBar(bool show) {
  BuildWidgets();
  MakeFormatBar();
  if (m_pFormatBar != nullptr) m_pFormatBar->setVisible(show);
  UpdateCommandStates();
}

QToolBar* CMainFrame::FormatBar() const {
  BuildWidgets();
  const_cast<CMainFrame*>(this)->MakeFormatBar();
  return m_pFormatBar;
}

BOOL CMainFrame::AppendMenuCommand(int submenu, const char* text, UINT id) {
  return AppendMenuCommand(IDR_MAINFRAME, submenu, text, id);
}

void CMainFrame::RemoveMenuCommand(int submenu, UINT id) { RemoveMenuCommand(IDR_MAINFRAME, submenu, id); }

BOOL CMainFrame::AppendMenuCommand(UINT menuId, int submenu, const char* text, UINT id) {
  QMenu* menu = Submenu(menuId, submenu);
  if (menu == nullptr) return FALSE;
  QAction* action = menu->addAction(FromAnsi(text != nullptr ? text : ""));
  action->setProperty(kCommandProperty, id);
  connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
  m_actions.emplace(id, action);
  UpdateCommandStates();
  return TRUE;
}

void CMainFrame::RemoveMenuCommand(UINT menuId, int submenu, UINT id) {
  QMenu* menu = Submenu(menuId, submenu);
  if (menu == nullptr) return;
  for (auto it = m_actions.lower_bound(id); it != m_actions.end() && it->first == id;) {
    if (it->second->parent() == menu || menu->actions().contains(it->second)) {
      menu->removeAction(it->second);
      delete it->second;
      it = m_actions.erase(it);
    } else {
      ++it;
    }
  }
}

QAction* CMainFrame::FindCommandAction(UINT id) const {
  BuildWidgets();
  // The menu entry of the command, before its buttons.
  QAction* found = nullptr;
  for (auto [it, end] = m_actions.equal_range(id); it != end; ++it) {
    for (QObject* o : it->second->associatedObjects())
      if (qobject_cast<QMenu*>(o) != nullptr) return it->second;
    if (found == nullptr) found = it->second;
  }
  return found;
}

QList<QAction*> CMainFrame::FindCommandActions(UINT id) const {
  BuildWidgets();
  QList<QAction*> all;
  for (auto [it, end] = m_actions.equal_range(id); it != end; ++it) all.push_back(it->second);
  return all;
}

QAction* CMainFrame::FindKeyAction(UINT id) const {
  BuildWidgets();
  auto it = m_keys.find(id);
  return it != m_keys.end() ? it->second : nullptr;
}

CommandContext CMainFrame::CommandContextNow() const {
  CommandContext c;
  CChildFrame* child = ActiveConceptFrame();
  CConceptDoc* doc = child != nullptr ? child->GetDocument() : nullptr;
  c.conceptShown = doc != nullptr;
  c.inPreview = m_bInPreview;
  c.saveBlocked = doc != nullptr && doc->IsSaveBlocked();
  c.statusBarVisible = statusBar() != nullptr && statusBar()->isVisible();
  c.toolBarVisible = m_pToolBar != nullptr && m_pToolBar->isVisible();
  c.largeToolBarVisible = m_pLargeBar != nullptr && m_pLargeBar->isVisible();
  c.wnEdition = GetInsurerEdition() == InsurerEdition::WN;
  c.webBrowser = m_bWebBrowser;
  if (child != nullptr) {
    const int tab = child->GetActiveTab();
    c.tableCount = child->TableCount();
    c.chartCount = child->ChartCount();
    if (tab == CChildFrame::kFormTab) {
      c.tab = CommandContext::Tab::Form;
    } else if (tab == CChildFrame::kRemarksTab) {
      c.tab = CommandContext::Tab::Remarks;
    } else if (tab >= 2 && tab - 2 < static_cast<int>(child->Tabs().size())) {
      const CChildFrame::Tab& t = child->Tabs()[static_cast<std::size_t>(tab - 2)];
      c.tab = t.chart ? CommandContext::Tab::Chart : CommandContext::Tab::Table;
      c.tabNumber = t.index;
    }
  }
  return c;
}

bool CMainFrame::IsCommandEnabled(UINT id) const {
  auto it = m_commands.find(id);
  if (it == m_commands.end()) return false;
  const CommandState rule = CommandRule(id, CommandContextNow());
  return rule.own ? Ask(it->second.enabled) : rule.enabled;
}

void CMainFrame::UpdateCommandStates() {
  const CommandContext context = CommandContextNow();
  for (auto* actions : {&m_actions, &m_keys})
    for (auto& [id, action] : *actions) {
      auto it = m_commands.find(id);
      const Command* command = it != m_commands.end() ? &it->second : nullptr;
      const CommandState rule = CommandRule(id, context);
      const bool enabled = command != nullptr && (rule.own ? Ask(command->enabled) : rule.enabled);
      action->setEnabled(enabled && !action->property("finovarGrayed").toBool());
      if (!rule.own && rule.mark != CommandState::None) {
        action->setCheckable(true);
        action->setChecked(rule.mark == CommandState::Checked || rule.mark == CommandState::RadioOn);
      } else if (command != nullptr && command->checked) {
        action->setCheckable(true);
        action->setChecked(Ask(command->checked));
      }
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // The bars' layout first, as the frame closes; then every document's save prompt.
  if (isVisible() && m_keepBarState) m_keepBarState(BarStateText());
  if (CWinApp* app = AfxGetApp()) {
    if (!app->SaveAllModified()) {
      event->ignore();
      return;
    }
    app->CloseAllDocuments();
  }
  event->accept();
  // A frame that never showed has no placement of its own to keep.
  if (isVisible() && m_keepPlacement) m_keepPlacement(PlacementText());
  // The splash window may still be up: closing the frame ends the program all the same.
  QApplication::quit();
}
