// Loaded into the real bridge data editor by the hand-off test (LD_PRELOAD): once the
// editor's main window shows, it does what a user would: it types the fields that
// EDITOR_AUTOSAVE_TYPE names ("id=text;id=text", each ended by Enter), then Save, and
// closes the window. What each named field showed before the typing is written to the
// file EDITOR_AUTOSAVE_REPORT ("id=text" a line, UTF-8). A message box the editor shows
// is answered and named on stderr, and an editor still running after 30 seconds ends
// with code 99, so the test fails instead of waiting forever.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "editor/core/SpanwrightIds.h"
#include "platform/qt/ResourceLoader.h"

namespace {

void Key(QWidget* to, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(to, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(to, &release);
}

// Types into the control as keys, its whole text replaced, and ends it with Enter.
void Type(QWidget* control, QLineEdit* text, const QString& typed) {
  control->setFocus(Qt::TabFocusReason);
  text->selectAll();
  Key(control, Qt::Key_Backspace);
  for (QChar c : typed) Key(control, Qt::Key_unknown, QString(c));
  Key(control, Qt::Key_Return);
}

void EditFields(QMainWindow* main) {
  const char* spec = std::getenv("EDITOR_AUTOSAVE_TYPE");
  const char* report = std::getenv("EDITOR_AUTOSAVE_REPORT");
  if (spec == nullptr) return;
  std::ofstream out(report != nullptr ? report : "/dev/null");
  for (const QString& item : QString::fromUtf8(spec).split(';', Qt::SkipEmptyParts)) {
    const qsizetype eq = item.indexOf('=');
    if (eq < 0) continue;
    const QString id = item.left(eq);
    // An edit, or a spin edit and its text.
    auto* control = main->findChild<QWidget*>(id);
    auto* text = qobject_cast<QLineEdit*>(control);
    if (control != nullptr && text == nullptr) text = control->findChild<QLineEdit*>();
    if (text == nullptr) {
      std::fprintf(stderr, "the editor has no field %s\n", id.toUtf8().constData());
      continue;
    }
    out << id.toStdString() << '=' << text->text().toStdString() << '\n';
    Type(control, text, item.mid(eq + 1));
  }
}

void Drive() {
  QTimer::singleShot(30000, [] { std::_Exit(99); });
  // Boxes are answered all along, also those the typing brings up.
  auto* answer = new QTimer;
  QObject::connect(answer, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) {
        std::fprintf(stderr, "editor's message: %s\n", box->text().toUtf8().constData());
        box->done(QMessageBox::Ok);
        return;
      }
    }
  });
  answer->start(50);
  auto* user = new QTimer;
  QObject::connect(user, &QTimer::timeout, [user] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QMessageBox*>(w) != nullptr && w->isVisible()) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* main = qobject_cast<QMainWindow*>(w);
      if (main == nullptr || !main->isVisible()) continue;
      for (QAction* a : main->findChildren<QAction*>()) {
        if (a->property(kCommandProperty).toUInt() != ID_SNW_FILE_SAVE) continue;
        user->stop();
        EditFields(main);
        a->trigger();
        main->close();
        return;
      }
    }
  });
  user->start(50);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Drive)
