// Loaded into the real bridge data editor by the hand-off test (LD_PRELOAD): once the
// editor's main window shows, it does what a user would, Save and then close the window.
// A message box the editor shows is answered and named on stderr, and an editor still
// running after 30 seconds ends with code 99, so the test fails instead of waiting forever.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "editor/core/SpanwrightIds.h"
#include "platform/qt/ResourceLoader.h"

namespace {

void Drive() {
  QTimer::singleShot(30000, [] { std::_Exit(99); });
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) {
        std::fprintf(stderr, "editor's message: %s\n", box->text().toUtf8().constData());
        box->done(QMessageBox::Ok);
        return;
      }
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* main = qobject_cast<QMainWindow*>(w);
      if (main == nullptr || !main->isVisible()) continue;
      for (QAction* a : main->findChildren<QAction*>()) {
        if (a->property(kCommandProperty).toUInt() != ID_SNW_FILE_SAVE) continue;
        timer->stop();
        a->trigger();
        main->close();
        return;
      }
    }
  });
  timer->start(50);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Drive)
