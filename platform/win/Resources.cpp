#include "platform/win/Resources.h"

#include <cstring>

#include "platform/win/ResourceDirectory.h"

namespace {
HINSTANCE g_resourceHandle = nullptr;

bool LooksLikeSvg(const unsigned char* data, unsigned size) {
  const std::string head(reinterpret_cast<const char*>(data), std::min(size, 256u));
  return head.find("<svg") != std::string::npos || head.rfind("<?xml", 0) == 0;
}
}  // namespace

void AfxSetResourceHandle(HINSTANCE module) { g_resourceHandle = module; }
HINSTANCE AfxGetResourceHandle() { return g_resourceHandle; }

std::optional<ResourceBytes> FindResourceBytes(HINSTANCE module, WORD type, UINT id, const char* name,
                                               WORD language) {
  if (!module) return std::nullopt;
  auto find = reinterpret_cast<FinovarFindResourceProc>(GetProcAddress(module, FINOVAR_FIND_RESOURCE_SYMBOL));
  if (!find) return std::nullopt;
  const FinovarResource* r = find(type, name ? 0 : id, name, language);
  if (!r) return std::nullopt;
  return ResourceBytes{r->data, r->size, r->language};
}

BOOL LoadResourceString(HINSTANCE module, UINT id, CString& text) {
  auto r = FindResourceBytes(module, RT_STRING, id);
  if (!r) return FALSE;
  text = CString(reinterpret_cast<const char*>(r->data), static_cast<int>(r->size));
  return TRUE;
}

BOOL LoadString(CString& text, UINT id) { return LoadResourceString(AfxGetResourceHandle(), id, text); }

std::optional<DialogTemplate> LoadDialogTemplate(HINSTANCE module, UINT id) {
  auto r = FindResourceBytes(module, RT_DIALOG, id);
  return r ? DecodeDialog(r->data, r->size) : std::nullopt;
}
std::optional<MenuTemplate> LoadMenuTemplate(HINSTANCE module, UINT id, const char* name) {
  auto r = FindResourceBytes(module, RT_MENU, id, name);
  return r ? DecodeMenu(r->data, r->size) : std::nullopt;
}
std::optional<AcceleratorTable> LoadAcceleratorTable(HINSTANCE module, UINT id) {
  auto r = FindResourceBytes(module, RT_ACCELERATOR, id);
  return r ? DecodeAccelerators(r->data, r->size) : std::nullopt;
}
std::optional<ToolbarTemplate> LoadToolbarTemplate(HINSTANCE module, UINT id) {
  auto r = FindResourceBytes(module, RT_TOOLBAR, id);
  return r ? DecodeToolbar(r->data, r->size) : std::nullopt;
}
std::optional<VersionInfo> LoadVersionInfo(HINSTANCE module) {
  auto r = FindResourceBytes(module, RT_VERSION, 1);
  return r ? DecodeVersion(r->data, r->size) : std::nullopt;
}

HBITMAP LoadBitmapResource(HINSTANCE module, UINT id, WORD type) {
  auto r = FindResourceBytes(module, type, id);
  if (!r || r->size == 0) return nullptr;
  BitmapInfo info;
  info.format = LooksLikeSvg(r->data, r->size) ? PictureFormat::Svg : PictureFormat::Png;
  info.data.assign(r->data, r->data + r->size);
  return CreateBitmapFromData(std::move(info));
}
