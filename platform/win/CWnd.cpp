#include "platform/win/CWnd.h"

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

IMPLEMENT_DYNAMIC(CWnd, CObject)

namespace {

// Function-local statics are built on first use, so a wrapper constructed during static
// initialisation can already register here.
std::unordered_map<HWND, CWnd*>& Permanent() {
  static std::unordered_map<HWND, CWnd*> map;
  return map;
}
std::map<HWND, std::unique_ptr<CWnd>>& Temporary() {
  static std::map<HWND, std::unique_ptr<CWnd>> map;
  return map;
}

// Erasing deletes the wrapper, so a pointer to a temporary must not be kept once its window is
// gone.
void PurgeTemporaries() {
  auto& t = Temporary();
  for (auto it = t.begin(); it != t.end();) {
    if (!IsWindow(it->first)) {
      it->second->m_hWnd = nullptr;
      it = t.erase(it);
    } else {
      ++it;
    }
  }
}

// Installed once: a child's WM_COMMAND that reaches its parent's default procedure goes
// to the child's subclassing wrapper.
const bool g_hookInstalled = [] {
  // Looks in the permanent map only: a child without a registered wrapper yields false, and no
  // temporary is created for it.
  SetChildNotifyHook([](HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    CWnd* wnd = CWnd::FromHandlePermanent(child);
    return wnd && wnd->SendChildNotify(message, wParam, lParam, result);
  });
  return true;
}();

}  // namespace

CWnd::CWnd() { (void)g_hookInstalled; }

CWnd::~CWnd() {
  // Temporaries carry neither flag, so deleting one leaves its window standing; a subclassed or
  // attached window goes with its wrapper.
  if (m_hWnd && ::IsWindow(m_hWnd) && (m_subclassed || m_attached)) {
    ::DestroyWindow(m_hWnd);
  }
  Forget();
}

HWND CWnd::GetSafeHwnd() const {
  // The class library's callers ask a null wrapper for its handle; keep that working
  // without letting the compiler assume this is never null.
  const CWnd* volatile self = this;
  return self ? self->m_hWnd : nullptr;
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
  auto it = Permanent().find(hwnd);
  return it == Permanent().end() ? nullptr : it->second;
}

// A permanent wrapper wins over a temporary. Repeated calls for the same unregistered live window
// return the same temporary; a null or dead handle gives null.
CWnd* CWnd::FromHandle(HWND hwnd) {
  if (!hwnd || !::IsWindow(hwnd)) return nullptr;
  if (CWnd* p = FromHandlePermanent(hwnd)) return p;
  PurgeTemporaries();
  auto& slot = Temporary()[hwnd];
  if (!slot) {
    slot = std::make_unique<CWnd>();
    slot->m_hWnd = hwnd;
  }
  return slot.get();
}

// Registers the wrapper without replacing the window procedure, so the window's messages do not
// pass through Dispatch.
BOOL CWnd::Attach(HWND hwnd) {
  if (!hwnd || m_hWnd || !::IsWindow(hwnd)) return FALSE;
  m_hWnd = hwnd;
  m_attached = true;
  Permanent()[hwnd] = this;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND h = m_hWnd;
  if (m_subclassed) return UnsubclassWindow();
  if (h) {
    auto it = Permanent().find(h);
    // A later wrapper may have taken over this handle's entry, so only an entry that still points
    // here is removed.
    if (it != Permanent().end() && it->second == this) Permanent().erase(it);
  }
  m_hWnd = nullptr;
  m_attached = false;
  return h;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  if (!hwnd || m_hWnd || !::IsWindow(hwnd)) return FALSE;
  m_hWnd = hwnd;
  m_subclassed = true;
  Permanent()[hwnd] = this;
  // The procedure captures this, so the wrapper must stay at its address until it is unsubclassed
  // or the window is destroyed.
  m_oldProc = SetWindowProc(hwnd, [this](HWND h, UINT m, WPARAM w, LPARAM l) { return Dispatch(h, m, w, l); });
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (!parent) return FALSE;
  HWND item = ::GetDlgItem(parent->GetSafeHwnd(), static_cast<int>(id));
  return item ? SubclassWindow(item) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
  HWND h = m_hWnd;
  if (!h || !m_subclassed) return nullptr;
  if (::IsWindow(h)) SetWindowProc(h, m_oldProc);
  m_oldProc = nullptr;
  m_subclassed = false;
  auto it = Permanent().find(h);
  if (it != Permanent().end() && it->second == this) Permanent().erase(it);
  m_hWnd = nullptr;
  return h;
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* text, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id) {
  if (m_hWnd) return FALSE;
  // Subclassing follows creation, so messages sent while the window is being created do not reach
  // WindowProc. The rectangle's edges become a size: left 10 and right 110 give width 100.
  HWND hwnd = CreateWindowExA(exStyle, className, text, style, rect.left, rect.top, rect.right - rect.left,
                              rect.bottom - rect.top, parent ? parent->GetSafeHwnd() : nullptr, static_cast<int>(id));
  if (!hwnd) return FALSE;
  return SubclassWindow(hwnd);
}

BOOL CWnd::Create(const char* className, const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CreateEx(0, className, text, style, rect, parent, id);
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  // WM_DESTROY can run Forget through Dispatch and clear m_hWnd during the call, so the handle is
  // copied first. The second Forget is then harmless, and it clears wrappers that were only
  // attached.
  HWND h = m_hWnd;
  BOOL ok = ::DestroyWindow(h);
  Forget();
  return ok;
}

void CWnd::Forget() {
  if (m_hWnd) {
    auto it = Permanent().find(m_hWnd);
    if (it != Permanent().end() && it->second == this) Permanent().erase(it);
  }
  m_hWnd = nullptr;
  m_subclassed = false;
  m_attached = false;
  m_oldProc = nullptr;
}

// Handlers may send further messages to the same window, so the outer message is saved and put
// back. If a WM_COMMAND handler triggers WM_SETTEXT, a later Default still forwards WM_COMMAND.
// The wrapper must still exist when WindowProc returns.
LRESULT CWnd::Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const UINT m = m_curMessage;
  const WPARAM w = m_curWParam;
  const LPARAM l = m_curLParam;
  m_curMessage = message;
  m_curWParam = wParam;
  m_curLParam = lParam;
  LRESULT result = WindowProc(message, wParam, lParam);
  m_curMessage = m;
  m_curWParam = w;
  m_curLParam = l;
  // Forget waits until WindowProc is done because Default needs m_hWnd and m_oldProc to pass
  // WM_DESTROY on.
  if (message == WM_DESTROY && m_hWnd == hwnd) Forget();
  return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A non-zero OnCommand ends the message here, and the previous procedure does not see it.
  if (message == WM_COMMAND && OnCommand(wParam, lParam)) return 0;
  if (message == WM_DESTROY) OnDestroy();
  return Default();
}

BOOL CWnd::OnCommand(WPARAM, LPARAM) { return FALSE; }

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }

BOOL CWnd::SendChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return OnChildNotify(message, wParam, lParam, result);
}

// Forwards the message recorded by Dispatch, so changing WindowProc's arguments in an override
// does not alter what is passed on. Returns 0 if a handler has already released the window.
LRESULT CWnd::Default() {
  if (!m_hWnd) return 0;
  return CallWindowProc(m_oldProc, m_hWnd, m_curMessage, m_curWParam, m_curLParam);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessage(m_hWnd, message, wParam, lParam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::PostMessage(m_hWnd, message, wParam, lParam);
}
// The result may be a temporary wrapper, so use it at once rather than storing it.
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
void CWnd::SetWindowText(const char* text) { ::SetWindowTextA(m_hWnd, text); }
CString CWnd::GetWindowText() const { return CString(GetWindowTextString(m_hWnd)); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
void CWnd::MoveWindow(int x, int y, int width, int height) { ::MoveWindow(m_hWnd, x, y, width, height); }
void CWnd::GetWindowRect(RECT* rect) const { ::GetWindowRect(m_hWnd, rect); }
// The result is null whichever window had the focus before.
CWnd* CWnd::SetFocus() {
  ::SetFocus(m_hWnd);
  return nullptr;
}
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
