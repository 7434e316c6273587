#include "app/ui/CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <cstdio>
#include <cstdlib>

#include "app/ui/CAgentCommentView.h"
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
  MakeFormatBar();
  for (auto& [id, action] : m_actions)
    if (!action->isEnabled()) action->setProperty("finovarGrayed", true);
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
  UpdateCommandStates();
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
  if (it == m_commands.end() || !Ask(it->second.enabled)) return FALSE;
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
  auto it = m_actions.find(id);
  return it != m_actions.end() ? it->second : nullptr;
}

QAction* CMainFrame::FindKeyAction(UINT id) const {
  BuildWidgets();
  auto it = m_keys.find(id);
  return it != m_keys.end() ? it->second : nullptr;
}

void CMainFrame::UpdateCommandStates() {
  for (auto* actions : {&m_actions, &m_keys})
    for (auto& [id, action] : *actions) {
      auto it = m_commands.find(id);
      const Command* command = it != m_commands.end() ? &it->second : nullptr;
      action->setEnabled(command != nullptr && !action->property("finovarGrayed").toBool() && Ask(command->enabled));
      if (command != nullptr && command->checked) {
        action->setCheckable(true);
        action->setChecked(Ask(command->checked));
      }
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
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
