// The program's resource handle and what it reads through it: dialog templates, menus,
// accelerator tables, toolbars, strings, pictures and the version block of a compiled
// resource library (one per interface language).
#pragma once
#include <optional>
#include <string>

#include "platform/CString.h"
#include "platform/DynamicLibrary.h"
#include "platform/win/GdiHandles.h"
#include "platform/win/ResourceFormats.h"

enum : WORD {
  RT_CURSOR = 1, RT_BITMAP = 2, RT_ICON = 3, RT_MENU = 4, RT_DIALOG = 5, RT_STRING = 6,
  RT_ACCELERATOR = 9, RT_VERSION = 16, RT_TOOLBAR = 241,
};
enum : WORD { kLangEnglishCanada = 4105, kLangEnglishUS = 1033, kLangFrenchCanada = 3084 };

// Null until the program loads its resource library.
void AfxSetResourceHandle(HINSTANCE module);
HINSTANCE AfxGetResourceHandle();

// Makes a module the resource library for a scope; the one before comes back when it ends.
class ScopedResourceHandle {
 public:
  explicit ScopedResourceHandle(HINSTANCE module) : m_previous(AfxGetResourceHandle()) {
    AfxSetResourceHandle(module);
  }
  ~ScopedResourceHandle() { AfxSetResourceHandle(m_previous); }
  ScopedResourceHandle(const ScopedResourceHandle&) = delete;
  ScopedResourceHandle& operator=(const ScopedResourceHandle&) = delete;

 private:
  HINSTANCE m_previous;
};

struct ResourceBytes {
  const unsigned char* data = nullptr;
  unsigned size = 0;
  WORD language = 0;
};
// By number, or by name when name is not null. language 0: the library's choice.
std::optional<ResourceBytes> FindResourceBytes(HINSTANCE module, WORD type, UINT id,
                                               const char* name = nullptr, WORD language = 0);

// A string of the string table (Windows-1252); FALSE when the library has none by that id.
BOOL LoadResourceString(HINSTANCE module, UINT id, CString& text);
// The same from the program's resource handle.
BOOL LoadString(CString& text, UINT id);

std::optional<DialogTemplate> LoadDialogTemplate(HINSTANCE module, UINT id);
std::optional<MenuTemplate> LoadMenuTemplate(HINSTANCE module, UINT id, const char* name = nullptr);
std::optional<AcceleratorTable> LoadAcceleratorTable(HINSTANCE module, UINT id);
std::optional<ToolbarTemplate> LoadToolbarTemplate(HINSTANCE module, UINT id);
std::optional<VersionInfo> LoadVersionInfo(HINSTANCE module);
// A new bitmap handle of a bitmap, icon or cursor resource (the caller frees it).
HBITMAP LoadBitmapResource(HINSTANCE module, UINT id, WORD type = RT_BITMAP);
