#include "app/ui/CWaitForEditorDlg.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

#include "platform/win/Resources.h"

namespace {

constexpr UINT kIdsWaitForEditor = 62074;

// Escape, Ctrl+Break and the window's close button would end the box with the editor still
// running: the box stays until the editor has ended.
class KeepOpen : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) {
      event->ignore();
      return true;
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Escape || key == Qt::Key_Pause || key == Qt::Key_Cancel) {
        event->accept();
        return true;
      }
    }
    return false;
  }
};

}  // namespace

CWaitForEditorDlg::CWaitForEditorDlg(CChildProcess& editor, QWidget* parent)
    : CSettingsDialog(IDD, parent), m_editor(editor) {}

CWaitForEditorDlg::~CWaitForEditorDlg() { m_text.Detach(); }

bool CWaitForEditorDlg::EditorEnded() {
  if (!m_editor.Poll()) return false;
  m_dwExitCode = static_cast<DWORD>(m_editor.ExitCode());
  return true;
}

BOOL CWaitForEditorDlg::OnInitDialog() {
  if (!m_text.SubclassDlgItem(&m_wnd, IDC_WAIT_TEXT)) return FALSE;
  CString text;
  LoadString(text, kIdsWaitForEditor);
  m_text.SetWindowText(text);
  QDialog* dialog = Dialog();
  auto* keepOpen = new KeepOpen(dialog);
  dialog->installEventFilter(keepOpen);
  for (QWidget* child : dialog->findChildren<QWidget*>()) child->installEventFilter(keepOpen);
  // The end of the process, not its exit code, ends the wait.
  m_pTimer = new QTimer(dialog);
  QObject::connect(m_pTimer, &QTimer::timeout, dialog, [this, dialog] {
    if (EditorEnded()) dialog->accept();
  });
  m_pTimer->start(kPollMilliseconds);
  return TRUE;
}

DWORD CWaitForEditorDlg::Run() {
  if (!m_editor.IsStarted()) return m_dwExitCode;
  if (!EditorEnded()) DoModal();
  // Without its box (no template) the window still paints while it waits.
  while (!EditorEnded()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, kPollMilliseconds);
    ::usleep(kPollMilliseconds * 1000);
  }
  return m_dwExitCode;
}
