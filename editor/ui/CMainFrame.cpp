/*
 * Builds the window from resources and routes commands to whoever handles them. Menu, toolbar,
 * accelerators and recent files all end in OnCommand with an id, which looks in the command table
 * first and then asks the view of the current tab. IsCommandEnabled follows the same path, and
 * UpdateCommandStates copies its answer to the actions. LoadFrame has to succeed before tabs,
 * menus and recent files are there; the lookups cope with their absence.
 */
#include "editor/ui/CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QUrl>

#include "editor/core/CBridgeFileDoc.h"
#include "editor/core/SpanwrightIds.h"
#include "editor/ui/CEditorFormView.h"
#include "editor/ui/SpanwrightViews.h"
#include "platform/CException.h"
#include "platform/DosPath.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtWindows.h"
#include "platform/qt/ResourceLoader.h"
#include "platform/win/Resources.h"

namespace spanwright {

namespace {
// Goes down into submenus and skips actions without a command id, such as separators. One id may
// be held by a menu item, a toolbar button and an accelerator, hence the multimap: all of them are
// enabled and disabled together.
void Collect(QWidget* w, std::multimap<UINT, QAction*>& into) {
  for (QAction* a : w->actions()) {
    const QVariant id = a->property(kCommandProperty);
    if (id.isValid()) into.emplace(id.toUInt(), a);
    if (a->menu() != nullptr) Collect(a->menu(), into);
  }
}

// What LoadFrame needs to make one page: the function that creates the view, and the resource ids
// of its label and icon.
struct Tab {
  QWidget* (*create)(CBridgeFileDoc&, QWidget*);
  UINT label;
  UINT icon;
};
// The four tabs in their order; the disallowed-concepts views get none.
constexpr Tab kTabs[] = {
    {CreateBasicInfoView, IDS_SNW_TAB_BASICINFO, IDI_SNW_TAB_BASICINFO},
    {CreateRateFormView, IDS_SNW_TAB_RATES, IDI_SNW_TAB_RATES},
    {CreateInsuredsView, IDS_SNW_TAB_INSUREDS, IDI_SNW_TAB_INSUREDS},
    {CreateColumnsView, IDS_SNW_TAB_COLUMNS, IDI_SNW_TAB_COLUMNS},
};

// A tab's page: the form at its own size, scrolled when the window is made smaller than
// the form, as a form view scrolls. Its size hint is the whole form, so that the frame
// fitted to its hint shows every form uncut.
class FormPage : public QScrollArea {
 public:
  // The page may stretch the form, but the minimum size keeps it from shrinking below its full
  // size, at which point scroll bars appear instead. The size is taken before setWidget, after
  // which the scroll area governs the form's geometry.
  FormPage(QWidget* form, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    m_formSize = form->minimumSizeHint().expandedTo(form->minimumSize()).expandedTo(form->size());
    form->setMinimumSize(m_formSize);
    setWidget(form);
  }
  // QScrollArea limits its own hint to a size based on the font, which would cut large forms.
  QSize sizeHint() const override {
    const int frame = 2 * frameWidth();
    return m_formSize + QSize(frame, frame);
  }

 private:
  QSize m_formSize;
};
}  // namespace

CMainFrame::CMainFrame() {
  setObjectName("SpanwrightMainFrame");
  setAcceptDrops(true);
}

CMainFrame::~CMainFrame() = default;

// The resources are checked before anything is built, so FALSE leaves the frame without bars or
// tabs. Missing accelerators are tolerated: the frame then just has no shortcuts from the table.
BOOL CMainFrame::LoadFrame(CBridgeFileDoc& doc) {
  HINSTANCE res = AfxGetResourceHandle();
  auto menu = LoadMenuTemplate(res, IDR_SNW_MAINFRAME);
  auto toolbar = LoadToolbarTemplate(res, IDR_SNW_MAINFRAME);
  auto keys = LoadAcceleratorTable(res, IDR_SNW_MAINFRAME);
  if (res == nullptr || !menu || !toolbar) return FALSE;

  const CommandHandler handler = [this](UINT id) { OnCommand(id); };
  QMenuBar* bar = BuildMenuBar(*menu, handler, this);
  setMenuBar(bar);
  // The first entry of the menu bar that opens a menu is taken as the File menu, whatever its
  // text.
  for (QAction* a : bar->actions())
    if (a->menu() != nullptr && m_pFileMenu == nullptr) m_pFileMenu = a->menu();
  if (keys) addActions(BuildAccelerators(*keys, this, handler));
  m_pToolBar = BuildToolBar(*toolbar, LoadResourcePixmap(IDB_SNW_TOOLBAR), handler, this);
  m_pToolBar->setObjectName("SpanwrightToolBar");
  addToolBar(Qt::TopToolBarArea, m_pToolBar);
  statusBar()->addWidget(new QLabel(statusBar()), 1);
  setWindowIcon(QIcon(LoadResourcePixmap(IDR_SNW_MAINFRAME, RT_ICON, 32, 32)));

  m_pTabs = new QTabWidget(this);
  m_pTabs->setObjectName("SpanwrightTabs");
  m_pTabs->setTabPosition(QTabWidget::South);
  for (const Tab& tab : kTabs) {
    // The view is created without a parent; setWidget in FormPage then makes the page its owner.
    auto* page = new FormPage(tab.create(doc, nullptr), m_pTabs);
    m_pTabs->addTab(page, QIcon(LoadResourcePixmap(tab.icon, RT_ICON, 16, 16)), LoadResourceQString(tab.label));
  }
  m_pTabs->setCurrentIndex(0);
  setCentralWidget(m_pTabs);
  // Each form keeps the control that last had the focus in it, and gets it back when its
  // tab is shown again.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    // When the program loses the focus, now is null and the loop does not run, so the forms keep
    // what they remembered.
    for (int tab = 0; now != nullptr && tab < m_pTabs->count(); ++tab)
      if (CEditorFormView* form = TabForm(tab); form != nullptr && form->isAncestorOf(now)) form->RememberFocus();
  });
  connect(m_pTabs, &QTabWidget::currentChanged, this, [this](int tab) {
    if (CEditorFormView* form = TabForm(tab)) form->RestoreFocus();
    UpdateCommandStates();
  });

  // The accelerators were added to the frame itself, so the frame is searched as well as the
  // toolbar and the menu bar.
  Collect(this, m_actions);
  Collect(m_pToolBar, m_actions);
  Collect(bar, m_actions);
  // The recent files go where the menu holds its "Recent File" item.
  auto it = m_actions.find(ID_SNW_FILE_MRU_FILE1);
  if (it != m_actions.end() && m_pFileMenu != nullptr) {
    QAction* placeholder = it->second;
    const QList<QAction*> items = m_pFileMenu->actions();
    const qsizetype at = items.indexOf(placeholder);
    // The anchor has to be found while the placeholder is still in the menu. When nothing follows
    // it the anchor is null, and insertAction then appends at the end.
    m_pRecentAnchor = at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr;
    m_pFileMenu->removeAction(placeholder);
    // The entry leaves the map before the action is deleted; otherwise UpdateCommandStates would
    // use a dead pointer.
    m_actions.erase(it);
    delete placeholder;
  }
  // States can change without a command having run, so they are worked out afresh just before a
  // menu opens.
  for (QMenu* m : bar->findChildren<QMenu*>())
    connect(m, &QMenu::aboutToShow, this, [this] { UpdateCommandStates(); });
  UpdateCommandStates();
  return TRUE;
}

// The table has precedence: a command found there but disabled is not offered to the view. An id
// that neither knows is disabled.
BOOL CMainFrame::IsCommandEnabled(UINT id) const {
  auto it = m_commands.find(id);
  if (it != m_commands.end()) return !it->second.enabled || it->second.enabled() ? TRUE : FALSE;
  if (m_pTabs != nullptr)
    if (auto* target = dynamic_cast<ISpanwrightCommandTarget*>(TabView(m_pTabs->currentIndex())))
      return target->IsCommandEnabled(id) ? TRUE : FALSE;
  return FALSE;
}

// TRUE says that the command was enabled and started, even if it threw. The check at the top also
// covers the tab pointer: without tabs, an id outside the table is not enabled and never reaches
// the view branch.
BOOL CMainFrame::OnCommand(UINT id) {
  if (!IsCommandEnabled(id)) return FALSE;
  try {
    auto it = m_commands.find(id);
    if (it != m_commands.end()) it->second.handler();
    else if (auto* target = dynamic_cast<ISpanwrightCommandTarget*>(TabView(m_pTabs->currentIndex())))
      target->OnCommand(id);
  } catch (const CException& e) {
    // A command never brings the program down: what it threw is said and the program goes on.
    AfxMessageBox(e.Describe().c_str(), MB_OK | MB_ICONEXCLAMATION, "Spanwright");
  } catch (const std::exception& e) {
    AfxMessageBox(e.what(), MB_OK | MB_ICONEXCLAMATION, "Spanwright");
  }
  // Reached after a caught exception too, since the command may have changed something before it
  // threw.
  UpdateCommandStates();
  return TRUE;
}

// A tab number out of range gives no page and so a null view, which callers have to expect.
QWidget* CMainFrame::TabView(int tab) const {
  auto* page = m_pTabs != nullptr ? dynamic_cast<QScrollArea*>(m_pTabs->widget(tab)) : nullptr;
  return page != nullptr ? page->widget() : nullptr;
}

CEditorFormView* CMainFrame::TabForm(int tab) const {
  QWidget* view = TabView(tab);
  if (view == nullptr) return nullptr;
  if (auto* form = dynamic_cast<CEditorFormView*>(view)) return form;
  return view->findChild<CEditorFormView*>();
}

// Polishing applies the style and font first, so that the size hint is computed with them.
void CMainFrame::FitToForms() {
  ensurePolished();
  resize(sizeHint().expandedTo(minimumSizeHint()));
}

// The recent-file actions are kept apart from m_actions because SetRecentFiles deletes and
// recreates them.
void CMainFrame::UpdateCommandStates() {
  for (auto& [id, action] : m_actions) action->setEnabled(IsCommandEnabled(id));
  for (QAction* a : m_recentActions) a->setEnabled(IsCommandEnabled(a->property(kCommandProperty).toUInt()));
}

QAction* CMainFrame::FindCommandAction(UINT id) const {
  auto it = m_actions.find(id);
  if (it != m_actions.end()) return it->second;
  for (QAction* a : m_recentActions)
    if (a->property(kCommandProperty).toUInt() == id) return a;
  return nullptr;
}

// Replaces all the entries, at most four, and does nothing without a File menu. Ids count up from
// ID_SNW_FILE_MRU_FILE1: the second path gets that id + 1 and the label "&2" with the path behind
// it.
void CMainFrame::SetRecentFiles(const std::vector<CString>& paths) {
  if (m_pFileMenu == nullptr) return;
  for (QAction* a : m_recentActions) {
    m_pFileMenu->removeAction(a);
    delete a;
  }
  m_recentActions.clear();
  for (std::size_t i = 0; i < paths.size() && i < 4; ++i) {
    const UINT id = ID_SNW_FILE_MRU_FILE1 + static_cast<UINT>(i);
    // The path is filled in last, so a "%1" inside a file name is not taken for a place marker.
    auto* a = new QAction(QString("&%1 %2").arg(i + 1).arg(FromAnsi(paths[i].ToStdString())), m_pFileMenu);
    a->setProperty(kCommandProperty, id);
    connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
    // Inserting each entry before the same anchor keeps them in the order of the paths.
    m_pFileMenu->insertAction(m_pRecentAnchor, a);
    m_recentActions.push_back(a);
  }
  UpdateCommandStates();
}

void CMainFrame::SetTitle(const CString& documentTitle) {
  setWindowTitle(FromAnsi(documentTitle.ToStdString()) + " - Spanwright");
}

// Without a guard the window closes at once; a guard that returns false has the close event
// ignored.
void CMainFrame::closeEvent(QCloseEvent* event) {
  if (m_closeGuard && !m_closeGuard()) {
    event->ignore();
    return;
  }
  event->accept();
}

// Any URL is let in here; whether the first one is a local file is checked on the drop.
void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

// The path is mapped to DOS form, as the handler takes it; when the mapping gives an empty text,
// nothing is opened.
void CMainFrame::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.isEmpty() || !urls.front().isLocalFile()) return;
  event->acceptProposedAction();
  // One document at a time: the first file dropped is opened.
  const std::string dos = MapHostToDos(urls.front().toLocalFile().toStdString());
  if (m_onDrop && !dos.empty()) m_onDrop(CString(dos.c_str()));
}

}  // namespace spanwright
