// The program's window object: a handle plus the operations the program calls on it.
// A CWnd that subclasses a window sits in front of the window's procedure and sees every
// message first (WindowProc); Default passes a message on to the procedure it replaced.
// Notifications a child sends to its parent come back to the child's CWnd (OnChildNotify).
#pragma once
#include <string>

#include "platform/CObject.h"
#include "platform/CString.h"
#include "platform/win/WinUser.h"

class CWnd : public CObject {
  DECLARE_DYNAMIC(CWnd)

 public:
  CWnd();
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  // Null for a null wrapper pointer too, as callers of the class library expect.
  HWND GetSafeHwnd() const;
  operator HWND() const { return GetSafeHwnd(); }               // NOLINT

  // The CWnd that subclasses or owns hwnd; otherwise a temporary one that lives as long
  // as the window. Null for a null or dead handle.
  static CWnd* FromHandle(HWND hwnd);
  static CWnd* FromHandlePermanent(HWND hwnd);

  // Attach: take the handle and answer for it (no subclassing); Detach gives it back.
  BOOL Attach(HWND hwnd);
  HWND Detach();
  BOOL SubclassWindow(HWND hwnd);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();

  BOOL CreateEx(DWORD exStyle, const char* className, const char* text, DWORD style, const RECT& rect,
                CWnd* parent, UINT id);
  BOOL Create(const char* className, const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  virtual BOOL DestroyWindow();

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

  CWnd* GetParent() const;
  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const;
  void SetWindowText(const char* text);
  CString GetWindowText() const;
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;
  void MoveWindow(int x, int y, int width, int height);
  void MoveWindow(const RECT& rect) { MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top); }
  void GetWindowRect(RECT* rect) const;
  CWnd* SetFocus();
  void UpdateWindow();

  // Called by the window layer when a child's notification reaches this window's parent.
  BOOL SendChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

  HWND m_hWnd = nullptr;

 protected:
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // WM_COMMAND: TRUE when handled here; otherwise the message goes on to Default.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // The window is being destroyed; the handle is still valid.
  virtual void OnDestroy() {}
  LRESULT Default();

 private:
  LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void Forget();

  WNDPROC m_oldProc;     // what subclassing replaced
  bool m_subclassed = false;
  bool m_attached = false;
  // The message being handled, for Default.
  UINT m_curMessage = 0;
  WPARAM m_curWParam = 0;
  LPARAM m_curLParam = 0;
};
