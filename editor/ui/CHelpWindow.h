// The editor's help window: its topics are HTML pages in a folder named after the help
// file ("SNW98English.hlp" -> the folder "SNW98English" beside it), one page per context
// id ("contents.html" for the contents, "<id in hex>.html" for a topic).
#pragma once
#include <QString>
#include <QWidget>

#include "platform/CString.h"
#include "platform/WinTypes.h"

class QTextBrowser;

class CHelpWindow : public QWidget {
 public:
  explicit CHelpWindow(QWidget* owner);

  // The host folder of the topics for a help file's DOS path.
  static QString TopicFolder(const CString& helpFile);
  static QString TopicName(DWORD contextId);  // "0x00020080.html"
  // Shows the contents (contextId 0) or a topic; a topic that is missing shows the contents.
  // FALSE when the help file has no contents either (the window then stays closed).
  BOOL ShowTopic(const CString& helpFile, DWORD contextId);
  QString CurrentSource() const;

 private:
  QTextBrowser* m_pBrowser;
};
