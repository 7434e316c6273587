/*
 * Shows help topics as local HTML pages, taking the folder from the help file's DOS path and the
 * page name from the context id.
 */
#include "editor/ui/CHelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "editor/core/SpanwrightIds.h"
#include "platform/DosPath.h"
#include "platform/qt/ResourceLoader.h"

CHelpWindow::CHelpWindow(QWidget* owner) : QWidget(owner, Qt::Window), m_pBrowser(new QTextBrowser(this)) {
  setWindowTitle(LoadResourceQString(IDS_SNW_HELP_TITLE));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_pBrowser);
  resize(560, 480);
}

// A dot starts an extension just when it follows the last backslash: "C:\V1.2\HELP" stays whole,
// while "C:\V1.2\HELP.HLP" loses ".HLP".
QString CHelpWindow::TopicFolder(const CString& helpFile) {
  std::string dos = helpFile.ToStdString();
  const std::size_t dot = dos.find_last_of('.');
  const std::size_t slash = dos.find_last_of('\\');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) dos.erase(dot);
  return QString::fromStdString(MapPathToHost(dos));
}

// toUpper is meant for the hex digits, and the replacements bring back the lower-case prefix and
// extension: 0x2ABC becomes "0x00002ABC.html". The exact case matters on file systems that tell it
// apart.
QString CHelpWindow::TopicName(DWORD contextId) {
  if (contextId == 0) return "contents.html";
  return QString("0x%1.html").arg(contextId, 8, 16, QChar('0')).toUpper().replace("0X", "0x").replace(".HTML", ".html");
}

BOOL CHelpWindow::ShowTopic(const CString& helpFile, DWORD contextId) {
  const QDir folder(TopicFolder(helpFile));
  QString page = folder.filePath(TopicName(contextId));
  if (!QFileInfo::exists(page)) page = folder.filePath(TopicName(0));
  // Nothing in the browser has been touched yet, so on FALSE a window already open keeps its page.
  if (!QFileInfo::exists(page)) return FALSE;
  m_pBrowser->setSearchPaths({folder.path()});
  m_pBrowser->setSource(QUrl::fromLocalFile(page));
  show();
  raise();
  activateWindow();
  return TRUE;
}

QString CHelpWindow::CurrentSource() const { return m_pBrowser->source().toLocalFile(); }
