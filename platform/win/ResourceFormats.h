// The resource kinds as the resource compiler writes them and the program reads them back:
// plain structures and one little-endian byte encoding per kind. Texts are Windows-1252.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/WinTypes.h"

struct DialogItem {
  std::string className;  // "EDIT", "STATIC", "BUTTON", "COMBOBOX", "LISTBOX", or a custom class
  std::string text;
  int id = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  friend bool operator==(const DialogItem&, const DialogItem&) = default;
};

struct DialogTemplate {
  DWORD style = 0;
  DWORD exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  std::string caption;
  std::string menu;
  std::string className;
  int fontSize = 8;  // points
  std::string fontFace = "MS Sans Serif";
  std::vector<DialogItem> items;
  friend bool operator==(const DialogTemplate&, const DialogTemplate&) = default;
};

enum : UINT { MF_GRAYED = 0x1, MF_CHECKED = 0x8, MF_POPUP = 0x10, MF_SEPARATOR = 0x800, MF_HELP = 0x4000 };

struct MenuItem {
  std::string text;  // with '&' mnemonics and "\t" before the shortcut text
  UINT id = 0;
  UINT flags = 0;
  std::vector<MenuItem> children;  // for MF_POPUP
  friend bool operator==(const MenuItem&, const MenuItem&) = default;
};
struct MenuTemplate {
  std::vector<MenuItem> items;
  friend bool operator==(const MenuTemplate&, const MenuTemplate&) = default;
};

enum : BYTE { FVIRTKEY = 0x1, FSHIFT = 0x4, FCONTROL = 0x8, FALT = 0x10 };
// Virtual keys the tables use (letters and digits are their ASCII capitals).
enum : WORD {
  VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_ESCAPE = 0x1B, VK_PRIOR = 0x21, VK_NEXT = 0x22,
  VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28,
  VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_F1 = 0x70, VK_F2, VK_F3, VK_F4, VK_F5, VK_F6, VK_F7, VK_F8,
  VK_F9, VK_F10, VK_F11, VK_F12,
};
struct Accelerator {
  BYTE flags = FVIRTKEY;
  WORD key = 0;
  WORD command = 0;
  friend bool operator==(const Accelerator&, const Accelerator&) = default;
};
struct AcceleratorTable {
  std::vector<Accelerator> entries;
  friend bool operator==(const AcceleratorTable&, const AcceleratorTable&) = default;
};

struct ToolbarTemplate {
  int buttonWidth = 16, buttonHeight = 15;
  std::vector<UINT> commands;  // 0 is a separator
  friend bool operator==(const ToolbarTemplate&, const ToolbarTemplate&) = default;
};

struct VersionInfo {
  WORD fileVersion[4] = {0, 0, 0, 0};
  WORD productVersion[4] = {0, 0, 0, 0};
  WORD language = 1033;
  std::vector<std::pair<std::string, std::string>> strings;  // "FileDescription" ...
  friend bool operator==(const VersionInfo&, const VersionInfo&) = default;
  const std::string* Find(const std::string& key) const {
    for (const auto& s : strings)
      if (s.first == key) return &s.second;
    return nullptr;
  }
};

using ResourceBlob = std::vector<unsigned char>;

ResourceBlob EncodeDialog(const DialogTemplate& t);
ResourceBlob EncodeMenu(const MenuTemplate& t);
ResourceBlob EncodeAccelerators(const AcceleratorTable& t);
ResourceBlob EncodeToolbar(const ToolbarTemplate& t);
ResourceBlob EncodeVersion(const VersionInfo& v);

// Each refuses a block that is cut short or inconsistent (nothing, never a crash).
std::optional<DialogTemplate> DecodeDialog(const unsigned char* data, std::size_t size);
std::optional<MenuTemplate> DecodeMenu(const unsigned char* data, std::size_t size);
std::optional<AcceleratorTable> DecodeAccelerators(const unsigned char* data, std::size_t size);
std::optional<ToolbarTemplate> DecodeToolbar(const unsigned char* data, std::size_t size);
std::optional<VersionInfo> DecodeVersion(const unsigned char* data, std::size_t size);
