// The main frame's command table: every command is enabled by its rule, and what a handler
// throws is shown while the program goes on. The concept views add their entries to the
// View menu and take them away again.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "app/ui/CMainFrame.h"
#include "platform/CException.h"
#include "platform/win/Resources.h"
#include "resources/resource.h"
#include "tests/app/ui/StartupFixture.h"

namespace {

class MainFrameTest : public StartupTest {
 protected:
  CMainFrame* StartToTheFrame() {
    Install();
    OnChooser([](CNewConceptDlg& dlg) { dlg.CancelButton()->click(); });
    EXPECT_TRUE(Start());
    return theApp.GetMainFrame();
  }
};

TEST_F(MainFrameTest, ACommandIsEnabledOnlyWhileItsRuleSaysSo) {
  CMainFrame* frame = StartToTheFrame();
  ASSERT_NE(frame, nullptr);
  QAction* preview = frame->FindCommandAction(ID_FILE_PRINT_PREVIEW);
  ASSERT_NE(preview, nullptr);
  bool allowed = false, ran = false, checked = true;
  frame->SetCommand(ID_FILE_PRINT_PREVIEW, {[&] { ran = true; }, [&] { return allowed; }, [&] { return checked; }});
  EXPECT_FALSE(preview->isEnabled()) << "a handler alone does not enable a command";
  EXPECT_FALSE(frame->FindKeyAction(ID_FILE_PRINT_PREVIEW)->isEnabled());
  EXPECT_FALSE(frame->OnCommand(ID_FILE_PRINT_PREVIEW));
  EXPECT_FALSE(ran);
  EXPECT_TRUE(preview->isChecked());

  allowed = true;
  checked = false;
  frame->UpdateCommandStates();
  EXPECT_TRUE(preview->isEnabled());
  EXPECT_TRUE(frame->FindKeyAction(ID_FILE_PRINT_PREVIEW)->isEnabled());
  EXPECT_FALSE(preview->isChecked());
  EXPECT_TRUE(frame->OnCommand(ID_FILE_PRINT_PREVIEW));
  EXPECT_TRUE(ran);

  // A rule that throws greys its command and shows nothing.
  frame->SetCommand(ID_FILE_PRINT_PREVIEW, {[] {}, []() -> bool { throw std::runtime_error("rule"); }, nullptr});
  EXPECT_FALSE(preview->isEnabled());
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(MainFrameTest, WhatAHandlerThrowsIsShownAndTheProgramGoesOn) {
  CMainFrame* frame = StartToTheFrame();
  ASSERT_NE(frame, nullptr);
  struct Case {
    const char* what;
    std::function<void()> fault;
    std::string expected;  // a part of the box's text
  };
  const Case cases[] = {
      {"archive", [] { throw CArchiveException(CArchiveException::endOfFile, "C:\\WORK\\A.RPE"); }, "A.RPE"},
      {"file", [] { throw CFileException(CFileException::accessDenied, 13, "C:\\WORK\\B.RPE"); }, "B.RPE"},
      {"memory", [] { throw std::bad_alloc(); }, "memory"},
      {"program", [] { throw CFINOVARException(61204); }, ""},
      {"other", [] { throw std::runtime_error("no disk"); }, "no disk"},
  };
  for (const Case& c : cases) {
    boxes.boxes.clear();
    frame->SetCommand(ID_FILE_PRINT_PREVIEW, {c.fault, CMainFrame::Always, nullptr});
    EXPECT_TRUE(frame->OnCommand(ID_FILE_PRINT_PREVIEW)) << c.what;
    ASSERT_EQ(boxes.boxes.size(), 1u) << c.what;
    EXPECT_FALSE(boxes.boxes[0].text.empty()) << c.what;
    EXPECT_NE(boxes.boxes[0].text.find(c.expected), std::string::npos) << c.what << ": " << boxes.boxes[0].text;
  }
  // The program's message comes from the resource library, not as a number.
  frame->SetCommand(ID_FILE_PRINT_PREVIEW, {[] { throw CFINOVARException(61204); }, CMainFrame::Always, nullptr});
  boxes.boxes.clear();
  frame->OnCommand(ID_FILE_PRINT_PREVIEW);
  CString expected;
  ASSERT_TRUE(LoadString(expected, 61204));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, std::string(expected));
  // The frame still runs its other commands.
  EXPECT_TRUE(frame->FindCommandAction(ID_FILE_NEW)->isEnabled());
}

TEST_F(MainFrameTest, AConceptViewsEntriesJoinTheViewMenuAndLeaveIt) {
  CMainFrame* frame = StartToTheFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(theApp.HasCurrentMenu());
  theApp.AppendMenuEntry(IDR_MAINFRAME, 1, "Chart: Growth\tAlt+1", ID_CHART_TAB1);
  theApp.AppendMenuEntry(IDR_REMARKS, 2, "Chart: Growth\tAlt+1", ID_CHART_TAB1 + 1);  // not the menu shown
  QAction* entry = frame->FindCommandAction(ID_CHART_TAB1);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(frame->FindCommandAction(ID_CHART_TAB1 + 1), nullptr);
  QMenu* view = frame->menuBar()->actions().at(1)->menu();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->actions().contains(entry));
  EXPECT_EQ(entry->text().toStdString(), "Chart: Growth\tAlt+1");
  EXPECT_FALSE(entry->isEnabled()) << "no handler yet";
  bool ran = false;
  frame->SetCommand(ID_CHART_TAB1, {[&] { ran = true; }, CMainFrame::Always, nullptr});
  EXPECT_TRUE(entry->isEnabled());
  entry->trigger();
  EXPECT_TRUE(ran);
  theApp.RemoveMenuEntry(IDR_MAINFRAME, 1, ID_CHART_TAB1);
  EXPECT_EQ(frame->FindCommandAction(ID_CHART_TAB1), nullptr);
  EXPECT_FALSE(view->actions().contains(entry));
}

}  // namespace
