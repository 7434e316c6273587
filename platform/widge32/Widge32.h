// The outside control library's interface as the program sees it: its window classes,
// its messages and notification codes, the validation callback and its numbered entries.
// The program reaches the library only through these (messages, and functions bound by
// ordinal with GetProcAddress).
#pragma once
#include "platform/win/WinUser.h"

// Window classes.
inline constexpr const char* kHStatClass = "HStat";
inline constexpr const char* kHSpinClass = "HSpin";
inline constexpr const char* kHEditClass = "HEdit_SS";
inline constexpr const char* kHCombClass = "HComb";
inline constexpr const char* kHButtClass = "HButt";

// Messages.
enum : UINT {
  HM_SETSTATEBITMAP = WM_USER + 51,   // button: MAKELONG(state, flags), bitmap; previous bitmap
  HM_REFRESH = WM_USER + 53,          // spin, edit, list: redisplay from the bound value
  HM_SETVALIDATION = WM_USER + 55,    // spin, edit: 0, callback
  HM_COMMITVALUE = WM_USER + 56,      // yes/no spin: the owner changed the value; others: take typed text
  HM_SETBKBRUSH = WM_USER + 101,      // spin, edit, list: brush, 0 or 1; previous brush
  HM_SETFORMAT = WM_USER + 103,       // spin, edit, list: 1, display mask or list format
  HM_SETTEXTCOLOR = WM_USER + 107,    // spin, edit, list: 0 normal / 1 negative, colour
  HM_GETVALUEPTR = WM_USER + 111,     // spin, edit: the bound address
  HM_BINDVALUE = WM_USER + 112,       // spin, edit: 1, value address
  HM_LIST_GETVALUEPTR = WM_USER + 181,
  HM_LIST_BINDVALUE = WM_USER + 182,  // list: 1, address of the index byte
  HM_LIST_SETVALUEFROM = WM_USER + 186,  // list: 1, address of a value to take
  HM_LIST_SETCURSEL = WM_USER + 211,  // list: index, 0
  HM_SETPICTURE = WM_USER + 407,      // static: bitmap, MAKELONG(lo, hi); previous bitmap
  // Beyond what the program sends: tests and tools read a control's state with these.
  HM_GETCOLOR = WM_USER + 500,        // wParam 0 normal text, 1 negative text, 2 background
  HM_GETPICTURE = WM_USER + 501,      // static and button: current bitmap (button: wParam state)
  // Sent by the form binder before it binds a member: one spin class serves three widths.
  HM_GETVALUEWIDTH = WM_USER + 502,   // spin, edit: bytes written at the bound address, from the control text
};

// Notifications (the high word of WM_COMMAND's wParam).
enum : UINT {
  HN_SETFOCUS = 0x100,      // spin, edit
  HN_CHANGED = 0x300,       // spin, edit: a new value was taken
  HN_SPINUP = 0x605,        // spin: arrow up clicked
  HN_SPINDOWN = 0x606,      // spin: arrow down clicked
  HN_LIST_SELCHANGE = 1,    // list
  HN_LIST_SETFOCUS = 4,     // list
  HN_BUTTON_CLICKED = 0,    // button
  HN_BUTTON_PROMPT = 7,     // button: the pointer rests on it (the status bar shows its prompt)
};

// Called before a control takes a new value; value points at the candidate in the bound
// type and may be changed (moved to a bound). 0 accepts; anything else refuses.
using HVALIDATEPROC = int (*)(HWND control, UINT id, void* value);

// Numbered entries.
enum : int { kWidgeOrdinalAddItem = 19, kWidgeOrdinalInitialise = 75 };
// Ordinal 75: registers the window classes. Called once before any form exists.
using HInitialiseProc = BOOL (*)();
// Ordinal 19: appends an item to a list; itemData is kept with it.
using HAddItemProc = int (*)(HWND list, const char* text, void* itemData);

// The library's host file name as the program asks for it.
inline constexpr const char* kWidgeLibraryName = "WIDGE32";
