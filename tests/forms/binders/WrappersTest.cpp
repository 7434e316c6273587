// The control wrappers: create, subclass, borrow and detach, and the program's button
// whose click arrives at the main window as a posted command.
#include <QPointer>
#include <QPushButton>
#include <algorithm>

#include "forms/binders/CFINOVARButton.h"
#include "forms/binders/CHComb.h"
#include "forms/binders/CHEdit_SS.h"
#include "forms/binders/CHSpin.h"
#include "forms/binders/CHStat.h"
#include "platform/MessageBox.h"
#include "tests/platform/widge32/WidgeFixture.h"

namespace {

TEST_F(WidgeTest, WrappersKeepTheirClassNames) {
  CHComb comb;
  CHEdit_SS edit;
  CHSpin spin;
  CHStat stat;
  CHButt butt;
  CFINOVARButton button;
  EXPECT_STREQ(comb.GetRuntimeClass()->m_lpszClassName, "CHComb");
  EXPECT_STREQ(edit.GetRuntimeClass()->m_lpszClassName, "CHEdit_SS");
  EXPECT_STREQ(spin.GetRuntimeClass()->m_lpszClassName, "CHSpin");
  EXPECT_STREQ(stat.GetRuntimeClass()->m_lpszClassName, "CHStat");
  EXPECT_STREQ(butt.GetRuntimeClass()->m_lpszClassName, "CHButt");
  EXPECT_TRUE(spin.IsKindOf(RUNTIME_CLASS(CHEdit_SS)));
  EXPECT_TRUE(button.IsKindOf(RUNTIME_CLASS(CHButt)));
  EXPECT_EQ(spin.GetSafeHwnd(), nullptr);  // no window until created
}

// Remembers whether its own notifications reached it.
class ListeningEdit : public CHEdit_SS {
 public:
  int notes = 0;

 protected:
  BOOL OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) override {
    ++notes;
    return FALSE;
  }
};

TEST_F(WidgeTest, CreateMakesAWindowOfTheClassAndTheDestructorDestroysIt) {
  HWND h = nullptr;
  {
    CHSpin spin;
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE, RECT{5, 5, 60, 25}, &dialog, 1500));
    h = spin.GetSafeHwnd();
    EXPECT_EQ(GetClassName(h), "HSpin");
    EXPECT_EQ(GetDlgCtrlID(h), 1500);
    EXPECT_EQ(GetParent(h), dialog.GetSafeHwnd());
  }
  EXPECT_FALSE(IsWindow(h));
}

TEST_F(WidgeTest, SubclassedWrapperSeesNotificationsUntilDetached) {
  double amount = 0;
  HWND h = Make("HEdit_SS", "%cd|0.0|", 1206);
  ListeningEdit edit;
  ASSERT_TRUE(edit.SubclassDlgItem(&dialog, 1206));
  edit.BindValue(&amount);
  EXPECT_EQ(edit.GetValuePtr(), &amount);
  Type(h, "10");
  EXPECT_GT(edit.notes, 0);
  EXPECT_EQ(edit.Detach(), h);  // unsubclassed: the window stays, the wrapper lets go
  EXPECT_EQ(edit.GetSafeHwnd(), nullptr);
  const int before = edit.notes;
  Type(h, "20");
  EXPECT_EQ(amount, 20.0);
  EXPECT_EQ(edit.notes, before);
}

TEST_F(WidgeTest, BorrowedWrapperGetsNoNotificationsAndDetachGivesTheHandleBack) {
  double amount = 0;
  HWND h = Make("HEdit_SS", "%cd|0.0|", 1207);
  {
    ListeningEdit edit;
    ASSERT_TRUE(edit.BorrowDlgItem(&dialog, 1207));
    EXPECT_EQ(edit.GetSafeHwnd(), h);
    edit.BindValue(&amount);  // the operations work on a borrowed handle
    Type(h, "5");
    EXPECT_EQ(amount, 5.0);
    EXPECT_EQ(edit.notes, 0);
    EXPECT_EQ(edit.Detach(), h);
  }
  EXPECT_TRUE(IsWindow(h));  // no longer the wrapper's: its end leaves the window alone
}

TEST_F(WidgeTest, NullBrushSendsANullHandleAndPreviousBrushesComeBackAsObjects) {
  Make("HEdit_SS", "%cd|0.0|", 1206);
  CHEdit_SS edit;
  ASSERT_TRUE(edit.SubclassDlgItem(&dialog, 1206));
  CBrush navy(0x00800000);
  EXPECT_EQ(edit.SetBkBrush(&navy), nullptr);
  EXPECT_EQ(edit.SetBkBrush(nullptr), &navy);
  EXPECT_EQ(edit.SendMessage(HM_GETCOLOR, 2), -1);  // no brush now
  edit.Detach();
}

// The main window: records what arrives and when.
struct MainWindow {
  std::vector<std::pair<UINT, WPARAM>> received;
  std::size_t Commands() const {
    return static_cast<std::size_t>(std::count_if(received.begin(), received.end(),
                                                  [](const auto& r) { return r.first == WM_COMMAND; }));
  }
  HWND hwnd = NewWindowHandle("main", nullptr, 0,
                              [this](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
                                received.emplace_back(m, w);
                                return DefWindowProc(h, m, w, l);
                              },
                              nullptr);
  ~MainWindow() { DestroyWindow(hwnd); }
};

// A bar that checks, while the button's click is still being handled, that the command
// has not reached the main window yet.
class CheckingBar : public RecordingDialog {
 public:
  MainWindow* main = nullptr;
  bool arrivedEarly = false;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    LRESULT r = RecordingDialog::WindowProc(message, wParam, lParam);
    if (message == WM_COMMAND && main && main->Commands() != 0) arrivedEarly = true;
    return r;
  }
};

TEST_F(WidgeTest, ButtonClickArrivesAtTheMainWindowAsAPostedCommand) {
  MainWindow main;
  ScopedMainWindow mainWindow(main.hwnd);
  HWND barHandle = CreateWindowExA(0, "#32770", "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 60, dialog.GetSafeHwnd(), 0);
  CheckingBar bar;
  bar.main = &main;
  ASSERT_TRUE(bar.SubclassWindow(barHandle));
  CFINOVARButton button;
  ASSERT_TRUE(button.Create(WS_CHILD | WS_VISIBLE, RECT{2, 2, 60, 50}, &bar, 57600));
  button.SetWindowText("441;New;OK1:OK2");
  auto* push = dynamic_cast<QPushButton*>(WidgetFromHandle(button.GetSafeHwnd()));
  ASSERT_NE(push, nullptr);
  QTest::mouseClick(push, Qt::LeftButton);
  EXPECT_FALSE(bar.arrivedEarly);
  EXPECT_EQ(main.Commands(), 0u);  // posted, not sent
  QApplication::processEvents();   // the message loop delivers it
  ASSERT_EQ(main.Commands(), 1u);
  EXPECT_NE(std::find(main.received.begin(), main.received.end(),
                      std::make_pair(static_cast<UINT>(WM_COMMAND), static_cast<WPARAM>(57600))),
            main.received.end());
  main.received.clear();
  // The prompt notification goes straight to the main window's status bar.
  button.SendMessage(WM_NULL);  // nothing for unrelated messages
  ::SendMessage(barHandle, WM_COMMAND, MAKEWPARAM(57600, HN_BUTTON_PROMPT),
                reinterpret_cast<LPARAM>(button.GetSafeHwnd()));
  ASSERT_EQ(main.received.size(), 1u);
  EXPECT_EQ(main.received[0], std::make_pair(static_cast<UINT>(WM_SETMESSAGESTRING), static_cast<WPARAM>(57600)));
  // Other notifications are the base's: not handled, nothing sent.
  ::SendMessage(barHandle, WM_COMMAND, MAKEWPARAM(57600, 3), reinterpret_cast<LPARAM>(button.GetSafeHwnd()));
  EXPECT_EQ(main.received.size(), 1u);
}

// A dialog that closes itself when its button is clicked, from inside the click.
class ClosingDialog : public CWnd {
 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
      DestroyWindow();
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST_F(WidgeTest, AWindowDestroyedFromInsideItsOwnClickGoesCleanly) {
  HWND h = CreateWindowExA(0, "#32770", "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, dialog.GetSafeHwnd(), 0);
  ClosingDialog closing;
  ASSERT_TRUE(closing.SubclassWindow(h));
  HWND ok = CreateWindowExA(0, "HButt", "441;OK;OK1:OK2", WS_CHILD | WS_VISIBLE, 5, 5, 60, 20, h, IDOK);
  QPointer<QWidget> button = WidgetFromHandle(ok);
  QTest::mouseClick(button.data(), Qt::LeftButton);
  EXPECT_FALSE(IsWindow(h));
  EXPECT_FALSE(IsWindow(ok));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(button.isNull());
}

}  // namespace
