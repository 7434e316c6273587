// Windows and messages, just wide enough for the program's forms and controls: handles,
// window procedures (replaceable, so a wrapper can subclass a control), send and post,
// parents and control ids, window classes. No toolkit here: a window's on-screen part is
// reached through IWindowHost, which the Qt layer (platform/qt) implements.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/WinTypes.h"

struct HWND__;
using HWND = HWND__*;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = DWORD;

// A window procedure. A std::function so that a wrapper object can stand behind it.
using WNDPROC = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

struct RECT {
  LONG left = 0, top = 0, right = 0, bottom = 0;
};

constexpr DWORD MAKELONG(WORD lo, WORD hi) { return static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16); }
constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) { return MAKELONG(lo, hi); }

// Messages (Windows values; a few are stored or compared as numbers by the program).
enum : UINT {
  WM_NULL = 0x0000, WM_CREATE = 0x0001, WM_DESTROY = 0x0002, WM_SETFOCUS = 0x0007,
  WM_KILLFOCUS = 0x0008, WM_ENABLE = 0x000A, WM_SETTEXT = 0x000C, WM_GETTEXT = 0x000D,
  WM_GETTEXTLENGTH = 0x000E, WM_CLOSE = 0x0010, WM_SETFONT = 0x0030, WM_INITDIALOG = 0x0110,
  WM_COMMAND = 0x0111, WM_SETMESSAGESTRING = 0x0362, WM_USER = 0x0400,
};

// Window styles.
enum : DWORD {
  WS_OVERLAPPED = 0x00000000, WS_POPUP = 0x80000000, WS_CHILD = 0x40000000,
  WS_VISIBLE = 0x10000000, WS_DISABLED = 0x08000000, WS_CLIPSIBLINGS = 0x04000000,
  WS_CLIPCHILDREN = 0x02000000, WS_CAPTION = 0x00C00000, WS_BORDER = 0x00800000,
  WS_DLGFRAME = 0x00400000, WS_VSCROLL = 0x00200000, WS_HSCROLL = 0x00100000,
  WS_SYSMENU = 0x00080000, WS_THICKFRAME = 0x00040000, WS_GROUP = 0x00020000,
  WS_TABSTOP = 0x00010000,
  WS_EX_CLIENTEDGE = 0x00000200, WS_EX_STATICEDGE = 0x00020000, WS_EX_TRANSPARENT = 0x00000020,
  // Dialog, edit, button, static, combo box and list box styles (one enumeration, so a
  // control's style can combine them with the window styles).
  DS_SETFONT = 0x40, DS_MODALFRAME = 0x80, DS_3DLOOK = 0x0004, DS_CONTROL = 0x0400,
  DS_CENTER = 0x0800,
  ES_LEFT = 0x0000, ES_CENTER = 0x0001, ES_RIGHT = 0x0002, ES_MULTILINE = 0x0004,
  ES_UPPERCASE = 0x0008, ES_AUTOHSCROLL = 0x0080, ES_READONLY = 0x0800, ES_NUMBER = 0x2000,
  BS_PUSHBUTTON = 0x0, BS_DEFPUSHBUTTON = 0x1, BS_CHECKBOX = 0x2, BS_AUTOCHECKBOX = 0x3,
  BS_RADIOBUTTON = 0x4, BS_AUTORADIOBUTTON = 0x9, BS_GROUPBOX = 0x7, BS_OWNERDRAW = 0xB,
  BS_TYPEMASK = 0xF,
  SS_LEFT = 0x0, SS_CENTER = 0x1, SS_RIGHT = 0x2, SS_ICON = 0x3, SS_BITMAP = 0xE,
  SS_TYPEMASK = 0x1F, SS_NOPREFIX = 0x80, SS_SUNKEN = 0x1000,
  CBS_SIMPLE = 0x1, CBS_DROPDOWN = 0x2, CBS_DROPDOWNLIST = 0x3, CBS_SORT = 0x100,
  CBS_AUTOHSCROLL = 0x40,
  LBS_NOTIFY = 0x1, LBS_SORT = 0x2, LBS_NOINTEGRALHEIGHT = 0x100,
};
// Notification codes and the standard controls' messages the program uses.
enum : UINT {
  BN_CLICKED = 0, EN_SETFOCUS = 0x0100, EN_KILLFOCUS = 0x0200, EN_CHANGE = 0x0300,
  CBN_SELCHANGE = 1, CBN_SETFOCUS = 3, LBN_SELCHANGE = 1, LBN_DBLCLK = 2,
  BM_GETCHECK = 0x00F0, BM_SETCHECK = 0x00F1, EM_LIMITTEXT = 0x00C5,
  CB_ADDSTRING = 0x0143, CB_GETCOUNT = 0x0146, CB_GETCURSEL = 0x0147, CB_GETLBTEXT = 0x0148,
  CB_RESETCONTENT = 0x014B, CB_SETCURSEL = 0x014E,
  LB_ADDSTRING = 0x0180, LB_RESETCONTENT = 0x0184, LB_SETCURSEL = 0x0186, LB_GETCURSEL = 0x0188,
  LB_GETTEXT = 0x0189, LB_GETCOUNT = 0x018B,
};
enum : int { BST_UNCHECKED = 0, BST_CHECKED = 1 };
enum : int { CB_ERR = -1, LB_ERR = -1 };
enum : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOW = 5 };

// The on-screen side of a window, supplied by the toolkit layer. Everything here is
// optional: a handle without a host is a pure message window (tests use those).
class IWindowHost {
 public:
  virtual ~IWindowHost() = default;
  virtual void Enable(bool enable) = 0;
  virtual bool IsEnabled() const = 0;
  virtual void Show(bool show) = 0;
  virtual bool IsVisible() const = 0;
  virtual void Move(const RECT& rect) = 0;  // pixels, parent client coordinates
  virtual RECT GetRect() const = 0;
  virtual void Focus() = 0;
  virtual void Update() = 0;
  // The window is going away: release the toolkit object (the handle is already dead).
  virtual void Destroyed() = 0;
};

// What a window class's factory receives (pixels).
struct CREATESTRUCT {
  std::string className;
  std::string text;  // Windows-1252 bytes
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT rect;
  HWND parent = nullptr;
  int id = 0;
};
using WindowClassFactory = std::function<HWND(const CREATESTRUCT&)>;

// Window classes are looked up without regard to case, as Windows does.
void RegisterWindowClass(const std::string& name, WindowClassFactory factory);
bool IsWindowClassRegistered(const std::string& name);
void UnregisterWindowClass(const std::string& name);

// Creates a window of a registered class; null when the class is unknown.
HWND CreateWindowExA(DWORD exStyle, const char* className, const char* text, DWORD style,
                     int x, int y, int width, int height, HWND parent, int id);

// The bottom of every class: makes the handle, records parent and id. host may be null;
// the handle owns it.
HWND NewWindowHandle(const std::string& className, HWND parent, int id, WNDPROC proc,
                     std::unique_ptr<IWindowHost> host);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Queued for the next turn of the message loop; FALSE for a dead window.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Delivers every posted message (also those posted while delivering); returns how many.
int PumpPostedMessages();
// The toolkit layer asks to be woken when a message is posted (it then pumps).
void SetPostWakeUp(std::function<void()> wake);

// The procedure that handles what a class does not: WM_COMMAND from a child goes back to
// the child's wrapper (OnChildNotify) so wrappers see their own notifications; WM_SETTEXT
// and WM_GETTEXT keep the window's text.
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(const WNDPROC& proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Replaces the window's procedure and returns the previous one (subclassing).
WNDPROC SetWindowProc(HWND hwnd, WNDPROC proc);
WNDPROC GetWindowProc(HWND hwnd);

HWND GetParent(HWND hwnd);
int GetDlgCtrlID(HWND hwnd);
HWND GetDlgItem(HWND parent, int id);  // direct children only, as Windows
std::string GetClassName(HWND hwnd);
IWindowHost* GetWindowHost(HWND hwnd);
// The window's own text as DefWindowProc keeps it (classes with their own text answer
// WM_GETTEXT themselves).
BOOL SetWindowTextA(HWND hwnd, const char* text);
std::string GetWindowTextString(HWND hwnd);

BOOL EnableWindow(HWND hwnd, BOOL enable);  // returns TRUE when it was disabled before
BOOL IsWindowEnabled(HWND hwnd);
BOOL ShowWindow(HWND hwnd, int command);
BOOL IsWindowVisible(HWND hwnd);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height);
BOOL GetWindowRect(HWND hwnd, RECT* rect);  // parent client coordinates here
HWND SetFocus(HWND hwnd);
BOOL UpdateWindow(HWND hwnd);

// The answer to WM_GETTEXT (copy into the caller's buffer of wParam bytes, return the
// length copied) or WM_GETTEXTLENGTH for a window whose text is text.
LRESULT AnswerGetText(const std::string& text, UINT message, WPARAM wParam, LPARAM lParam);

// Sends WM_COMMAND with (id, code) and the child's handle to the child's parent.
void NotifyParent(HWND child, UINT code);

// The main window (CFINOVARButton posts its commands there; the status bar prompts go
// there). Null until the program sets one.
void SetMainWindow(HWND hwnd);
HWND GetMainWindow();

// Makes a window the main window for a scope; the one before comes back when it ends.
class ScopedMainWindow {
 public:
  explicit ScopedMainWindow(HWND hwnd) : m_previous(GetMainWindow()) { SetMainWindow(hwnd); }
  ~ScopedMainWindow() { SetMainWindow(m_previous); }
  ScopedMainWindow(const ScopedMainWindow&) = delete;
  ScopedMainWindow& operator=(const ScopedMainWindow&) = delete;

 private:
  HWND m_previous;
};

// Called by DefWindowProc for WM_COMMAND from a child: the wrapper layer (CWnd) answers.
using ChildNotifyHook = std::function<bool(HWND child, UINT message, WPARAM, LPARAM, LRESULT*)>;
void SetChildNotifyHook(ChildNotifyHook hook);
