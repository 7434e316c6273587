// The program's help window: the HTML topics of the interface language (help/en or
// help/fr beside the program), found by the context ids their pages carry as anchors
// "ctx-<id>", with contents, index and search on the left and back and forward above.
#pragma once
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <map>
#include <vector>

#include "platform/WinTypes.h"

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

// The context ids of the shell's own topics.
namespace HelpIds {
inline constexpr DWORD kMainWindow = 0x20000 + 150;  // the main frame's resource
inline constexpr DWORD kContextHelp = 0x20000 + 151;
inline constexpr DWORD kUsingHelp = 0x10000 + 57668;  // the Using Help command's
inline constexpr DWORD kRemarks = 151576;
inline constexpr DWORD kNone = 258311;  // asks for no topic
// A dialog's topic (control 0) or its control's: the template in the high word.
constexpr DWORD Of(UINT idd, int control = 0) {
  return (static_cast<DWORD>(idd) << 16) | static_cast<DWORD>(control);
}
}  // namespace HelpIds

class CHelpWindow : public QMainWindow {
 public:
  struct Topic {
    QString file;   // the page's name in the folder
    QString title;
    QStringList keywords;
    QString text;   // the page as plain text, for the search
  };

  CHelpWindow(const QString& folder, QWidget* parent = nullptr);
  ~CHelpWindow() override;

  // The folder of the interface language's topics, beside the program.
  static QString TopicFolder(bool french);

  // The page (and its anchor) of a context id; empty when no page carries it.
  QUrl TopicUrl(DWORD contextId) const;
  // Shows the topic; without one the window says so. FALSE then.
  BOOL ShowTopic(DWORD contextId);
  void ShowContents();
  // The topics holding every word (case ignored), by title.
  std::vector<const Topic*> Search(const QString& words) const;
  const std::vector<Topic>& Topics() const { return m_topics; }

  QTextBrowser* Browser() const { return m_pBrowser; }
  QTabWidget* Tabs() const { return m_pTabs; }
  QListWidget* ContentsList() const { return m_pContents; }
  QLineEdit* IndexEdit() const { return m_pIndexEdit; }
  QListWidget* IndexList() const { return m_pIndex; }
  QLineEdit* SearchEdit() const { return m_pSearchEdit; }
  QListWidget* SearchResults() const { return m_pResults; }
  QAction* BackAction() const { return m_pBack; }
  QAction* ForwardAction() const { return m_pForward; }
  QAction* HomeAction() const { return m_pHome; }

 private:
  void Load();
  void Open(const QString& file, const QString& anchor = QString());
  void FilterIndex(const QString& start);
  void RunSearch();

  QString m_folder;
  std::vector<Topic> m_topics;
  std::map<DWORD, std::pair<QString, QString>> m_ids;  // id -> (file, anchor)
  std::multimap<QString, QString> m_keywords;          // lower-cased keyword -> file
  QTextBrowser* m_pBrowser = nullptr;
  QTabWidget* m_pTabs = nullptr;
  QListWidget* m_pContents = nullptr;
  QLineEdit* m_pIndexEdit = nullptr;
  QListWidget* m_pIndex = nullptr;
  QLineEdit* m_pSearchEdit = nullptr;
  QListWidget* m_pResults = nullptr;
  QAction* m_pBack = nullptr;
  QAction* m_pForward = nullptr;
  QAction* m_pHome = nullptr;
};
