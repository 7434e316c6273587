// A dialog window with the outside control library loaded, for tests that drive the
// controls offscreen; the dialog's CWnd records every notification its children send.
#pragma once
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

#include "forms/binders/WidgeLibrary.h"
#include "platform/win/CWnd.h"
#include "platform/qt/QtWindows.h"

inline QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "forms_ui_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

struct Notification {
  int id;
  UINT code;
  friend bool operator==(const Notification&, const Notification&) = default;
};

// The dialog: records notifications, then lets them go on to the children's wrappers.
class RecordingDialog : public CWnd {
 public:
  std::vector<Notification> notes;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND) notes.push_back({LOWORD(wParam), HIWORD(wParam)});
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class WidgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApplication();
    ASSERT_TRUE(InitialiseWidgeLibrary()) << "libWIDGE32.so must sit in the program folder";
    HWND dlg = CreateWindowExA(0, "#32770", "test", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, 0);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dialog.SubclassWindow(dlg));
    QWidget* w = WidgetFromHandle(dlg);
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
  }
  void TearDown() override {
    dialog.DestroyWindow();
    QApplication::processEvents();
  }

  HWND Make(const char* cls, const char* text, int id, int width = 80) {
    HWND h = CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10 + 30 * (id % 8), width, 22,
                             dialog.GetSafeHwnd(), id);
    EXPECT_NE(h, nullptr) << cls;
    return h;
  }

  static QLineEdit* Line(HWND h) {
    auto* box = dynamic_cast<QAbstractSpinBox*>(WidgetFromHandle(h));
    return box ? box->findChild<QLineEdit*>() : nullptr;
  }
  static QString Shown(HWND h) { return Line(h) ? Line(h)->text() : QString(); }

  // Types text into the control as a user does, then confirms with Enter.
  static void Type(HWND h, const QString& text) {
    auto* box = dynamic_cast<QAbstractSpinBox*>(WidgetFromHandle(h));
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }

  RecordingDialog dialog;
};
