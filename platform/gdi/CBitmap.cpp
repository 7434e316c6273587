/*
 * Wraps bitmap handles in objects, with two maps shared by all of them to tell owners from
 * temporary wrappers. Attach records an owner, Detach gives the handle back undeleted, and
 * DeleteObject frees the bitmap only for its recorded owner.
 */
#include "platform/gdi/CBitmap.h"

#include <map>
#include <memory>

#include "platform/win/Resources.h"

namespace {
std::map<HBITMAP, std::unique_ptr<CBitmap>>& Temporaries() {
  static std::map<HBITMAP, std::unique_ptr<CBitmap>> map;
  return map;
}
std::map<HBITMAP, CBitmap*>& Owners() {
  static std::map<HBITMAP, CBitmap*> map;
  return map;
}
}  // namespace

BOOL CBitmap::LoadBitmap(UINT id) {
  if (m_hObject) return FALSE;
  HBITMAP h = LoadBitmapResource(AfxGetResourceHandle(), id);
  return h ? Attach(h) : FALSE;
}

BOOL CBitmap::Attach(HBITMAP bitmap) {
  if (m_hObject || !bitmap) return FALSE;
  m_hObject = bitmap;
  // Attaching a handle that another object holds moves ownership here; the earlier object then no
  // longer deletes it.
  Owners()[bitmap] = this;
  return TRUE;
}

HBITMAP CBitmap::Detach() {
  HBITMAP h = m_hObject;
  if (h) {
    auto it = Owners().find(h);
    if (it != Owners().end() && it->second == this) Owners().erase(it);
  }
  m_hObject = nullptr;
  return h;
}

BOOL CBitmap::DeleteObject() {
  if (!m_hObject) return FALSE;
  HBITMAP h = m_hObject;
  m_hObject = nullptr;
  auto it = Owners().find(h);
  if (it == Owners().end() || it->second != this) return FALSE;  // a temporary wrapper
  Owners().erase(it);
  // Destroying the wrapper runs its own DeleteObject, which finds no owner entry and so leaves the
  // handle for the single delete below.
  Temporaries().erase(h);
  return DeleteBitmap(h);
}

HBITMAP CBitmap::GetSafeHandle() const {
  const CBitmap* volatile self = this;
  return self ? self->m_hObject : nullptr;
}

CBitmap* CBitmap::FromHandle(HBITMAP bitmap) {
  if (!bitmap) return nullptr;
  auto owner = Owners().find(bitmap);
  if (owner != Owners().end()) return owner->second;
  auto& slot = Temporaries()[bitmap];
  if (!slot) {
    slot = std::make_unique<CBitmap>();
    slot->m_hObject = bitmap;
  }
  return slot.get();
}
