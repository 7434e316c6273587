#include "platform/win/WinUser.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/AsciiCase.h"

struct HWND__ {
  std::string className;
  HWND parent = nullptr;
  int id = 0;
  WNDPROC proc;
  std::unique_ptr<IWindowHost> host;
  std::vector<HWND> children;
  std::string text;
  bool enabled = true;  // used only when there is no host
  bool visible = true;
};

namespace {

struct Posted {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

struct State {
  std::unordered_map<HWND, std::unique_ptr<HWND__>> live;  // the handles own their windows
  std::map<std::string, WindowClassFactory> classes;
  std::deque<Posted> posted;
  std::function<void()> wake;
  ChildNotifyHook childNotify;
  HWND mainWindow = nullptr;
};

State& S() {
  static State state;
  return state;
}

bool Live(HWND hwnd) { return hwnd && S().live.count(hwnd) != 0; }

}  // namespace

void RegisterWindowClass(const std::string& name, WindowClassFactory factory) {
  S().classes[AsciiLower(name)] = std::move(factory);
}
bool IsWindowClassRegistered(const std::string& name) { return S().classes.count(AsciiLower(name)) != 0; }
void UnregisterWindowClass(const std::string& name) { S().classes.erase(AsciiLower(name)); }

HWND CreateWindowExA(DWORD exStyle, const char* className, const char* text, DWORD style, int x,
                     int y, int width, int height, HWND parent, int id) {
  auto it = S().classes.find(AsciiLower(className ? className : ""));
  if (it == S().classes.end()) return nullptr;
  CREATESTRUCT cs;
  cs.className = className;
  cs.text = text ? text : "";
  cs.style = style;
  cs.exStyle = exStyle;
  cs.rect = RECT{x, y, x + width, y + height};
  cs.parent = parent;
  cs.id = id;
  return it->second(cs);
}

HWND NewWindowHandle(const std::string& className, HWND parent, int id, WNDPROC proc,
                     std::unique_ptr<IWindowHost> host) {
  auto window = std::make_unique<HWND__>();
  HWND w = window.get();
  w->className = className;
  w->parent = Live(parent) ? parent : nullptr;
  w->id = id;
  w->proc = proc ? std::move(proc) : WNDPROC(DefWindowProc);
  w->host = std::move(host);
  S().live.emplace(w, std::move(window));
  if (w->parent) w->parent->children.push_back(w);
  return w;
}

BOOL DestroyWindow(HWND hwnd) {
  if (!Live(hwnd)) return FALSE;
  // Children first, as Windows does; copy because each removes itself.
  const std::vector<HWND> children = hwnd->children;
  for (HWND child : children) DestroyWindow(child);
  SendMessage(hwnd, WM_DESTROY);
  if (hwnd->parent && Live(hwnd->parent)) {
    auto& sib = hwnd->parent->children;
    sib.erase(std::remove(sib.begin(), sib.end(), hwnd), sib.end());
  }
  std::unique_ptr<HWND__> window = std::move(S().live.extract(hwnd).mapped());
  if (S().mainWindow == hwnd) S().mainWindow = nullptr;
  auto& q = S().posted;
  q.erase(std::remove_if(q.begin(), q.end(), [hwnd](const Posted& p) { return p.hwnd == hwnd; }), q.end());
  // The toolkit object is told only once the handle is gone.
  std::unique_ptr<IWindowHost> host = std::move(window->host);
  window.reset();
  if (host) host->Destroyed();
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return Live(hwnd) ? TRUE : FALSE; }

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!Live(hwnd)) return 0;
  // A copy: the procedure may replace itself (a wrapper detaching) while it runs.
  WNDPROC proc = hwnd->proc;
  return proc(hwnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!Live(hwnd)) return FALSE;
  S().posted.push_back({hwnd, message, wParam, lParam});
  if (S().wake) S().wake();
  return TRUE;
}

int PumpPostedMessages() {
  int n = 0;
  // Bounded by what is queued plus what delivery posts; a window that reposts forever
  // would be the program's own loop, which the real message loop would also run.
  while (!S().posted.empty()) {
    Posted p = S().posted.front();
    S().posted.pop_front();
    SendMessage(p.hwnd, p.message, p.wParam, p.lParam);
    ++n;
  }
  return n;
}

void SetPostWakeUp(std::function<void()> wake) { S().wake = std::move(wake); }

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!Live(hwnd)) return 0;
  switch (message) {
    case WM_COMMAND: {
      HWND child = reinterpret_cast<HWND>(lParam);
      if (Live(child) && child->parent == hwnd && S().childNotify) {
        LRESULT result = 0;
        if (S().childNotify(child, message, wParam, lParam, &result)) return result;
      }
      return 0;
    }
    case WM_SETTEXT:
      hwnd->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      return TRUE;
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      return AnswerGetText(hwnd->text, message, wParam, lParam);
    default:
      return 0;
  }
}

LRESULT CallWindowProc(const WNDPROC& proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!proc) return DefWindowProc(hwnd, message, wParam, lParam);
  return proc(hwnd, message, wParam, lParam);
}

WNDPROC SetWindowProc(HWND hwnd, WNDPROC proc) {
  if (!Live(hwnd)) return {};
  WNDPROC old = std::move(hwnd->proc);
  hwnd->proc = proc ? std::move(proc) : WNDPROC(DefWindowProc);
  return old;
}

WNDPROC GetWindowProc(HWND hwnd) { return Live(hwnd) ? hwnd->proc : WNDPROC(); }

HWND GetParent(HWND hwnd) { return Live(hwnd) ? hwnd->parent : nullptr; }
int GetDlgCtrlID(HWND hwnd) { return Live(hwnd) ? hwnd->id : 0; }
HWND GetDlgItem(HWND parent, int id) {
  if (!Live(parent)) return nullptr;
  for (HWND child : parent->children)
    if (child->id == id) return child;
  return nullptr;
}
std::string GetClassName(HWND hwnd) { return Live(hwnd) ? hwnd->className : std::string(); }
IWindowHost* GetWindowHost(HWND hwnd) { return Live(hwnd) ? hwnd->host.get() : nullptr; }

BOOL SetWindowTextA(HWND hwnd, const char* text) {
  if (!Live(hwnd)) return FALSE;
  SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
  return TRUE;
}

std::string GetWindowTextString(HWND hwnd) {
  if (!Live(hwnd)) return {};
  LRESULT n = SendMessage(hwnd, WM_GETTEXTLENGTH);
  if (n <= 0) return {};
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  LRESULT got = SendMessage(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(std::max<LRESULT>(0, got)));
  return text;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  if (!Live(hwnd)) return FALSE;
  const bool wasDisabled = !IsWindowEnabled(hwnd);
  if (hwnd->host) hwnd->host->Enable(enable != FALSE);
  else hwnd->enabled = enable != FALSE;
  SendMessage(hwnd, WM_ENABLE, enable ? 1 : 0);
  return wasDisabled ? TRUE : FALSE;
}
BOOL IsWindowEnabled(HWND hwnd) {
  if (!Live(hwnd)) return FALSE;
  return (hwnd->host ? hwnd->host->IsEnabled() : hwnd->enabled) ? TRUE : FALSE;
}
BOOL ShowWindow(HWND hwnd, int command) {
  if (!Live(hwnd)) return FALSE;
  const bool was = IsWindowVisible(hwnd);
  const bool show = command != SW_HIDE;
  if (hwnd->host) hwnd->host->Show(show);
  else hwnd->visible = show;
  return was ? TRUE : FALSE;
}
BOOL IsWindowVisible(HWND hwnd) {
  if (!Live(hwnd)) return FALSE;
  return (hwnd->host ? hwnd->host->IsVisible() : hwnd->visible) ? TRUE : FALSE;
}
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height) {
  if (!Live(hwnd)) return FALSE;
  if (hwnd->host) hwnd->host->Move(RECT{x, y, x + width, y + height});
  return TRUE;
}
BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  if (!Live(hwnd) || !rect) return FALSE;
  *rect = hwnd->host ? hwnd->host->GetRect() : RECT{};
  return TRUE;
}
HWND SetFocus(HWND hwnd) {
  if (Live(hwnd) && hwnd->host) hwnd->host->Focus();
  return nullptr;
}
BOOL UpdateWindow(HWND hwnd) {
  if (!Live(hwnd)) return FALSE;
  if (hwnd->host) hwnd->host->Update();
  return TRUE;
}

LRESULT AnswerGetText(const std::string& text, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETTEXTLENGTH) return static_cast<LRESULT>(text.size());
  if (wParam == 0 || !lParam) return 0;
  char* out = reinterpret_cast<char*>(lParam);
  const std::size_t n = std::min<std::size_t>(text.size(), wParam - 1);
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
  return static_cast<LRESULT>(n);
}

void NotifyParent(HWND child, UINT code) {
  if (!Live(child) || !child->parent) return;
  SendMessage(child->parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(child->id), static_cast<WORD>(code)),
              reinterpret_cast<LPARAM>(child));
}

void SetMainWindow(HWND hwnd) { S().mainWindow = hwnd; }
HWND GetMainWindow() { return Live(S().mainWindow) ? S().mainWindow : nullptr; }

void SetChildNotifyHook(ChildNotifyHook hook) { S().childNotify = std::move(hook); }
