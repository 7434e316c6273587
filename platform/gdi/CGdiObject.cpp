/*
 * Hands out object identities from one shared counter that starts at 1, so 0 can mean "not
 * created".
 */
#include "platform/gdi/CGdiObject.h"

#include <atomic>

namespace {
std::atomic<std::uint64_t> g_nextIdentity{1};
}

void CGdiObject::Renew() { m_identity = g_nextIdentity.fetch_add(1); }

BOOL CGdiObject::DeleteObject() {
  if (m_identity == 0) return FALSE;
  m_identity = 0;
  return TRUE;
}
