/*
 * Reads the HTML topics of one folder into memory and shows them in a browser pane beside
 * contents, index and search lists. The constructor builds the widgets, connects them and then
 * loads the pages, so the topics and the id table stay fixed for the window's life. List rows
 * carry their page's file name as item data, and opening a row turns that name into a file URL for
 * the browser. Help by context id takes a second path: the id table gives the page and anchor, and
 * an unknown id gives a notice in the browser.
 */
#include "app/ui/CHelpWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

#include "forms/stores/AppDirectories.h"
#include "platform/DosPath.h"
#include "platform/qt/QtWindows.h"
#include "platform/qt/ResourceLoader.h"
#include "resources/resource.h"

namespace {
QString Text(UINT id, const char* fallback) {
  const QString t = LoadResourceQString(id);
  return t.isEmpty() ? QString::fromLatin1(fallback) : t;
}
// A row without this data is a message and not a topic, and cannot be opened.
constexpr int kFileRole = Qt::UserRole;
}  // namespace

QString CHelpWindow::TopicFolder(bool french) {
  const std::string host = MapPathToHost(AppDirectories::Program().GetString());
  return QDir(QString::fromLocal8Bit(host.c_str())).filePath(french ? "help/fr" : "help/en");
}

CHelpWindow::CHelpWindow(const QString& folder, QWidget* parent) : QMainWindow(parent), m_folder(folder) {
  setWindowTitle(Text(IDS_HELP_TITLE, "FINOVAR Help"));
  // Closing only hides the window, so its owner can show it again with the topics still loaded.
  setAttribute(Qt::WA_DeleteOnClose, false);
  m_pBrowser = new QTextBrowser(this);
  m_pBrowser->setSearchPaths({folder});
  m_pBrowser->setOpenExternalLinks(false);

  QToolBar* bar = addToolBar(QString());
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  m_pHome = bar->addAction(Text(IDS_HELP_CONTENTS, "Contents"), this, [this] { ShowContents(); });
  m_pBack = bar->addAction(Text(IDS_HELP_BACK, "Back"), m_pBrowser, &QTextBrowser::backward);
  m_pForward = bar->addAction(Text(IDS_HELP_FORWARD, "Forward"), m_pBrowser, &QTextBrowser::forward);
  // Nothing has been visited yet; from here on the browser's own history signals switch both
  // buttons.
  m_pBack->setEnabled(false);
  m_pForward->setEnabled(false);
  connect(m_pBrowser, &QTextBrowser::backwardAvailable, m_pBack, &QAction::setEnabled);
  connect(m_pBrowser, &QTextBrowser::forwardAvailable, m_pForward, &QAction::setEnabled);

  m_pTabs = new QTabWidget(this);
  m_pContents = new QListWidget(m_pTabs);
  m_pTabs->addTab(m_pContents, Text(IDS_HELP_CONTENTS, "Contents"));

  auto* indexPage = new QWidget(m_pTabs);
  auto* indexLayout = new QVBoxLayout(indexPage);
  m_pIndexEdit = new QLineEdit(indexPage);
  m_pIndex = new QListWidget(indexPage);
  indexLayout->addWidget(m_pIndexEdit);
  indexLayout->addWidget(m_pIndex);
  m_pTabs->addTab(indexPage, Text(IDS_HELP_INDEX, "Index"));

  auto* searchPage = new QWidget(m_pTabs);
  auto* searchLayout = new QVBoxLayout(searchPage);
  m_pSearchEdit = new QLineEdit(searchPage);
  auto* find = new QPushButton(Text(IDS_HELP_FIND, "Find"), searchPage);
  m_pResults = new QListWidget(searchPage);
  searchLayout->addWidget(m_pSearchEdit);
  searchLayout->addWidget(find);
  searchLayout->addWidget(m_pResults);
  m_pTabs->addTab(searchPage, Text(IDS_HELP_SEARCH, "Search"));

  auto* split = new QSplitter(this);
  split->addWidget(m_pTabs);
  split->addWidget(m_pBrowser);
  split->setStretchFactor(1, 1);
  split->setSizes({260, 500});
  setCentralWidget(split);
  resize(760, 540);

  // The item is null when Return is pressed in the index field while no keyword matches.
  auto open = [this](QListWidgetItem* item) {
    if (item != nullptr && item->data(kFileRole).isValid()) Open(item->data(kFileRole).toString());
  };
  connect(m_pContents, &QListWidget::itemActivated, this, open);
  connect(m_pContents, &QListWidget::itemClicked, this, open);
  connect(m_pIndex, &QListWidget::itemActivated, this, open);
  connect(m_pResults, &QListWidget::itemActivated, this, open);
  connect(m_pResults, &QListWidget::itemClicked, this, open);
  connect(m_pIndexEdit, &QLineEdit::textChanged, this, [this](const QString& t) { FilterIndex(t); });
  connect(m_pIndexEdit, &QLineEdit::returnPressed, this, [this, open] { open(m_pIndex->currentItem()); });
  connect(m_pSearchEdit, &QLineEdit::returnPressed, this, [this] { RunSearch(); });
  connect(find, &QPushButton::clicked, this, [this] { RunSearch(); });
  // Must come last: it fills the three lists made above.
  Load();
}

CHelpWindow::~CHelpWindow() = default;

void CHelpWindow::Load() {
  static const QRegularExpression title("<title>(.*?)</title>", QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression keywords("<meta name=\"keywords\" content=\"([^\"]*)\"");
  static const QRegularExpression anchor("name=\"ctx-(\\d+)\"");
  const QDir dir(m_folder);
  // Sorting by name makes it predictable which page wins an id that two pages carry.
  for (const QString& file : dir.entryList({"*.html"}, QDir::Files, QDir::Name)) {
    QFile f(dir.filePath(file));
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QString html = QString::fromUtf8(f.readAll());
    Topic t;
    t.file = file;
    const auto tm = title.match(html);
    t.title = tm.hasMatch() ? QTextDocumentFragment::fromHtml(tm.captured(1)).toPlainText().trimmed() : file;
    // The entities are decoded before the split, because an entity itself ends in a semicolon and
    // would be cut in two. Blank parts are dropped: "rate; ;tax" gives "rate" and "tax".
    if (const auto km = keywords.match(html); km.hasMatch())
      for (const QString& k : QTextDocumentFragment::fromHtml(km.captured(1)).toPlainText().split(';'))
        if (!k.trimmed().isEmpty()) t.keywords << k.trimmed();
    // A page without keywords is still reachable from the index, under its title.
    if (t.keywords.isEmpty()) t.keywords << t.title;
    t.text = QTextDocumentFragment::fromHtml(html).toPlainText();
    // One page may carry several ids. The anchor ctx-151576 is stored under 151576, which is
    // HelpIds::kRemarks, with "ctx-151576" as the fragment to jump to.
    for (auto it = anchor.globalMatch(html); it.hasNext();) {
      const auto m = it.next();
      const DWORD id = m.captured(1).toULong();
      // The first page to claim an id keeps it; the id names one topic.
      m_ids.emplace(id, std::make_pair(file, "ctx-" + m.captured(1)));
    }
    for (const QString& k : t.keywords) m_keywords.emplace(k.toLower(), file);
    // The move empties t, so its keywords are read before this.
    m_topics.push_back(std::move(t));
  }
  // Contents: the first page, then the others by title.
  std::vector<const Topic*> order;
  // Pointers are taken only now that the vector is complete; a later push_back could move the
  // topics.
  for (const Topic& t : m_topics) order.push_back(&t);
  std::stable_sort(order.begin(), order.end(), [](const Topic* a, const Topic* b) {
    if ((a->file == "index.html") != (b->file == "index.html")) return a->file == "index.html";
    return QString::localeAwareCompare(a->title, b->title) < 0;
  });
  for (const Topic* t : order) {
    auto* item = new QListWidgetItem(t->title, m_pContents);
    item->setData(kFileRole, t->file);
    item->setToolTip(t->title);
  }
  // A title wider than the list ends in an ellipsis; its tool tip shows it whole.
  for (QListWidget* list : {m_pContents, m_pIndex, m_pResults}) {
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideRight);
  }
  // An empty start matches every keyword, so this fills the whole index.
  FilterIndex(QString());
}

void CHelpWindow::FilterIndex(const QString& start) {
  m_pIndex->clear();
  // The separator sorts below a space, so "tax" on any page comes before "tax rate". A keyword
  // repeated within a page, even in another case, keeps its first spelling and one row; the same
  // keyword on two pages gives two rows.
  std::map<QString, std::pair<QString, QString>> shown;  // sort key -> (keyword, file)
  for (const Topic& t : m_topics)
    for (const QString& k : t.keywords) shown.emplace(k.toLower() + '\x01' + t.file, std::make_pair(k, t.file));
  for (const auto& [key, entry] : shown) {
    if (!entry.first.startsWith(start, Qt::CaseInsensitive)) continue;
    auto* item = new QListWidgetItem(entry.first, m_pIndex);
    item->setData(kFileRole, entry.second);
  }
  // Return in the index field opens the current row, so the first match is made current.
  if (m_pIndex->count() > 0) m_pIndex->setCurrentRow(0);
}

// Words match as parts of words and in any order: "rat tax" finds a page with "tax" in its title
// and "rate" in its text. The pointers lead into m_topics and must not outlive the window.
std::vector<const CHelpWindow::Topic*> CHelpWindow::Search(const QString& words) const {
  const QStringList wanted = words.simplified().split(' ', Qt::SkipEmptyParts);
  std::vector<const Topic*> found;
  // Without this, a blank search would match every topic, as no word could fail.
  if (wanted.isEmpty()) return found;
  for (const Topic& t : m_topics) {
    bool all = true;
    for (const QString& w : wanted) all = all && (t.text.contains(w, Qt::CaseInsensitive) || t.title.contains(w, Qt::CaseInsensitive));
    if (all) found.push_back(&t);
  }
  std::sort(found.begin(), found.end(),
            [](const Topic* a, const Topic* b) { return QString::localeAwareCompare(a->title, b->title) < 0; });
  return found;
}

void CHelpWindow::RunSearch() {
  m_pResults->clear();
  const auto found = Search(m_pSearchEdit->text());
  for (const Topic* t : found) {
    auto* item = new QListWidgetItem(t->title, m_pResults);
    item->setData(kFileRole, t->file);
  }
  // A blank search just clears the list; the message is for words that found nothing.
  if (found.empty() && !m_pSearchEdit->text().trimmed().isEmpty())
    new QListWidgetItem(Text(IDS_HELP_NO_MATCH, "No topic contains these words."), m_pResults);
}

QUrl CHelpWindow::TopicUrl(DWORD contextId) const {
  auto it = m_ids.find(contextId);
  if (it == m_ids.end()) return QUrl();
  QUrl url = QUrl::fromLocalFile(QDir(m_folder).filePath(it->second.first));
  url.setFragment(it->second.second);
  return url;
}

void CHelpWindow::Open(const QString& file, const QString& anchor) {
  QUrl url = QUrl::fromLocalFile(QDir(m_folder).filePath(file));
  // The anchor is set apart from the path, since fromLocalFile would take a # as part of the file
  // name.
  if (!anchor.isEmpty()) url.setFragment(anchor);
  m_pBrowser->setSource(url);
}

// Changes only the browser's content; making the window visible is left to the caller.
BOOL CHelpWindow::ShowTopic(DWORD contextId) {
  const QUrl url = TopicUrl(contextId);
  if (url.isEmpty()) {
    m_pBrowser->setHtml("<p>" + Text(IDS_HELP_NO_TOPIC, "There is no help topic for this item.").toHtmlEscaped() + "</p>");
    return FALSE;
  }
  m_pBrowser->setSource(url);
  return TRUE;
}

void CHelpWindow::ShowContents() {
  // Contents is tab 0 because the constructor adds it first.
  m_pTabs->setCurrentIndex(0);
  Open("index.html");
}
