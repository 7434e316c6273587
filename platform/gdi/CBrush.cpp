/*
 * Builds brush handles on demand: CreatePatternBrush records the pattern, and GetSafeHandle makes
 * the handle when asked and replaces it once the identity has changed. FromHandle leads from a
 * handle back to its owning brush, or else to a cached wrapper.
 */
#include "platform/gdi/CBrush.h"

#include <map>
#include <memory>

#include "platform/gdi/CBitmap.h"

namespace {
std::map<HBRUSH, const CBrush*>& Owners() {
  static std::map<HBRUSH, const CBrush*> map;
  return map;
}
std::map<HBRUSH, std::unique_ptr<CBrush>>& Temporaries() {
  static std::map<HBRUSH, std::unique_ptr<CBrush>> map;
  return map;
}
}  // namespace

CBrush::~CBrush() {
  // A wrapper does not own its brush. Skipping the release also keeps ReleaseHandle from being
  // entered again when it erases that wrapper from Temporaries.
  if (!m_wrapsOnly) ReleaseHandle();
}

void CBrush::ReleaseHandle() const {
  if (!m_hBrush) return;
  Owners().erase(m_hBrush);
  Temporaries().erase(m_hBrush);
  DeleteBrush(m_hBrush);
  m_hBrush = nullptr;
  m_handleIdentity = 0;
}

BOOL CBrush::CreatePatternBrush(CBitmap* bitmap) {
  if (!bitmap || !bitmap->GetSafeHandle()) return FALSE;
  m_pattern = bitmap->GetSafeHandle();
  m_logBrush = {BS_SOLID, GetSysColor(COLOR_BTNFACE), 0};
  Renew();
  return TRUE;
}

HBRUSH CBrush::GetSafeHandle() const {
  const CBrush* volatile self = this;
  if (!self) return nullptr;
  if (m_wrapsOnly) return m_hBrush;
  if (!IsCreated()) {
    ReleaseHandle();
    return nullptr;
  }
  if (m_hBrush && m_handleIdentity == GetIdentity()) return m_hBrush;
  // The outdated brush is deleted before its successor is made, so a handle fetched earlier must
  // not be used after this point.
  ReleaseHandle();
  m_hBrush = m_pattern ? ::CreatePatternBrush(m_pattern) : ::CreateSolidBrush(m_logBrush.lbColor);
  m_handleIdentity = GetIdentity();
  Owners()[m_hBrush] = this;
  return m_hBrush;
}

CBrush* CBrush::FromHandle(HBRUSH brush) {
  if (!brush) return nullptr;
  auto owner = Owners().find(brush);
  if (owner != Owners().end()) return const_cast<CBrush*>(owner->second);
  auto& slot = Temporaries()[brush];
  if (!slot) {
    slot = std::make_unique<CBrush>();
    slot->m_wrapsOnly = true;
    slot->m_hBrush = brush;
  }
  return slot.get();
}
