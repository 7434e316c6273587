// The window layer without any toolkit: handles, procedures, subclassing, send and post,
// parents and ids, and the notifications that come back to a child's wrapper.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win/CWnd.h"

namespace {

// Drives windows through bare handles and checks who gets a message, when, and in what order. A
// log builds window procedures that write a line per message (name, number, wParam) before the
// default handling, so tests can compare whole sequences. The CWnd subclass below keeps its own
// record of messages and child notifications, to be set beside what the handle's earlier procedure
// still logs. Those procedures hold the log's address, so the log has to outlive the windows made
// with them.
struct Log {
  std::vector<std::string> lines;
  WNDPROC Proc(const std::string& name) {
    return [this, name](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
      lines.push_back(name + ":" + std::to_string(m) + ":" + std::to_string(w));
      return DefWindowProc(h, m, w, l);
    };
  }
};

TEST(Window, ParentsIdsAndTextWithoutAHost) {
  HWND parent = NewWindowHandle("#32770", nullptr, 0, nullptr, nullptr);
  HWND a = NewWindowHandle("EDIT", parent, 1200, nullptr, nullptr);
  HWND b = NewWindowHandle("EDIT", parent, 1201, nullptr, nullptr);
  EXPECT_EQ(GetParent(a), parent);
  EXPECT_EQ(GetDlgItem(parent, 1201), b);
  EXPECT_EQ(GetDlgItem(parent, 9), nullptr);
  EXPECT_EQ(GetDlgCtrlID(a), 1200);
  SetWindowTextA(a, "Smith");
  EXPECT_EQ(GetWindowTextString(a), "Smith");
  EnableWindow(a, FALSE);
  EXPECT_FALSE(IsWindowEnabled(a));
  DestroyWindow(parent);  // children go first
  EXPECT_FALSE(IsWindow(a));
  EXPECT_FALSE(IsWindow(b));
  EXPECT_EQ(SendMessage(a, WM_USER), 0);  // a dead handle answers nothing
  EXPECT_FALSE(PostMessage(a, WM_USER));
}

TEST(Window, PostedMessagesWaitForThePumpAndKeepTheirOrder) {
  Log log;
  HWND w = NewWindowHandle("main", nullptr, 0, log.Proc("w"), nullptr);
  PostMessage(w, WM_COMMAND, 1);
  // The sent message overtakes the one posted before it: 273 is WM_COMMAND and 2 the wParam, so
  // the log holds just w:273:2 until the pump runs.
  SendMessage(w, WM_COMMAND, 2);
  PostMessage(w, WM_COMMAND, 3);
  EXPECT_EQ(log.lines, std::vector<std::string>{"w:273:2"});
  EXPECT_EQ(PumpPostedMessages(), 2);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"w:273:2", "w:273:1", "w:273:3"}));
  PostMessage(w, WM_COMMAND, 4);
  DestroyWindow(w);  // what was posted to a window that died is dropped
  EXPECT_EQ(PumpPostedMessages(), 0);
}

class Wrapper : public CWnd {
 public:
  std::vector<UINT> seen, notified;

 protected:
  // Records first, then hands on: the base call is what lets the child's earlier procedure still
  // log the message.
  LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
    seen.push_back(m);
    return CWnd::WindowProc(m, w, l);
  }
  // The notification code is the high word of wParam. Code 5 answers TRUE and 6 FALSE, so the test
  // drives both answers.
  BOOL OnChildNotify(UINT, WPARAM w, LPARAM, LRESULT*) override {
    notified.push_back(HIWORD(w));
    return HIWORD(w) == 5;
  }
};

TEST(Window, SubclassingSeesMessagesFirstAndUnsubclassingRestoresTheProcedure) {
  Log log;
  HWND parent = NewWindowHandle("#32770", nullptr, 0, log.Proc("dlg"), nullptr);
  HWND child = NewWindowHandle("X", parent, 7, log.Proc("child"), nullptr);
  {
    Wrapper w;
    ASSERT_TRUE(w.SubclassWindow(child));
    EXPECT_EQ(CWnd::FromHandlePermanent(child), &w);
    SendMessage(child, WM_USER + 1);
    EXPECT_EQ(w.seen, std::vector<UINT>{WM_USER + 1});
    EXPECT_EQ(log.lines.back(), "child:1025:0");  // Default passed it on
    // A child's notification to its parent comes back to the child's wrapper.
    NotifyParent(child, 5);
    NotifyParent(child, 6);
    EXPECT_EQ(w.notified, (std::vector<UINT>{5, 6}));
    EXPECT_EQ(w.UnsubclassWindow(), child);
    SendMessage(child, WM_USER + 2);
    EXPECT_EQ(w.seen.size(), 1u);
    NotifyParent(child, 5);
    EXPECT_EQ(w.notified.size(), 2u);
  }
  EXPECT_TRUE(IsWindow(child));  // unsubclassed before the wrapper ended
  DestroyWindow(parent);
}

TEST(Window, AWrapperThatStillHoldsItsWindowDestroysItAndForgetsADestroyedOne) {
  HWND a = NewWindowHandle("X", nullptr, 1, nullptr, nullptr);
  {
    Wrapper w;
    // Still attached at the closing brace, where the wrapper's destructor must take the window
    // with it.
    w.SubclassWindow(a);
  }
  EXPECT_FALSE(IsWindow(a));
  HWND b = NewWindowHandle("X", nullptr, 2, nullptr, nullptr);
  Wrapper w;
  w.SubclassWindow(b);
  DestroyWindow(b);
  // Here the order is reversed: the window goes while the wrapper lives, so the wrapper must drop
  // its handle and the permanent map its entry.
  EXPECT_EQ(w.GetSafeHwnd(), nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(b), nullptr);
}

TEST(Window, UnknownClassesCreateNothing) {
  EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", WS_CHILD, 0, 0, 1, 1, nullptr, 1), nullptr);
  RegisterWindowClass("Probe", [](const CREATESTRUCT& cs) {
    return NewWindowHandle(cs.className, cs.parent, cs.id, nullptr, nullptr);
  });
  HWND h = CreateWindowExA(0, "PROBE", "", WS_CHILD, 0, 0, 1, 1, nullptr, 3);  // any case
  EXPECT_EQ(GetDlgCtrlID(h), 3);
  DestroyWindow(h);
  UnregisterWindowClass("Probe");
}

}  // namespace
