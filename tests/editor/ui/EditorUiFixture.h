// A shown, active window for driving the editor's controls and views offscreen with real
// key events, a case data object over a small NCPI table, and a recorder for the boxes.
#pragma once
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "app/casedata/CInternalBridgeInfo.h"
#include "platform/MessageBox.h"
#include "tests/app/casedata/CaseDataFixture.h"

inline QApplication& EditorTestApplication() {
  static int argc = 1;
  static char name[] = "editor_ui_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

struct Note {
  int id;
  UINT code;
  friend bool operator==(const Note&, const Note&) = default;
};

class EditorUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EditorTestApplication();
    data = std::make_unique<CInternalBridgeInfo>();
  }
  void TearDown() override {
    window.reset();
    QApplication::processEvents();
  }
  // Shows w as the active window so that the focus moves as a user's would.
  void ShowActive(QWidget* w) {
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
  // Saves a picture of w for a person to look at.
  static void Grab(QWidget* w, const QString& name) {
    const char* buildDir = std::getenv("FINOVAR_BUILD_DIR");
    const QString dir = QString(buildDir ? buildDir : ".") + "/test-artifacts/editor";
    QDir().mkpath(dir);
    EXPECT_TRUE(w->grab().save(dir + "/" + name + ".png"));
  }

  // The texts of a form's labels, in UTF-8.
  static std::vector<std::string> Labels(const QWidget* form) {
    std::vector<std::string> texts;
    for (const QLabel* label : form->findChildren<QLabel*>()) texts.push_back(label->text().toStdString());
    return texts;
  }
  static std::vector<std::string> Headers(const QAbstractItemModel* model) {
    std::vector<std::string> texts;
    for (int column = 0; column < model->columnCount(); ++column)
      texts.push_back(model->headerData(column, Qt::Horizontal).toString().toStdString());
    return texts;
  }

  NcpiProgramDirectory program;
  std::unique_ptr<CInternalBridgeInfo> data;
  MessageBoxRecorder boxes;
  std::unique_ptr<QWidget> window;
  std::vector<Note> notes;
};
