/*
 * Keeps the run-time class records through which a class is found by name, instantiated and
 * compared with its bases. Registrars fill one shared list that FromName scans, while IsKindOf and
 * IsSerializable start from the virtual GetRuntimeClass.
 */
#include "platform/CObject.h"

#include <cstring>
#include <vector>

namespace {
std::vector<const CRuntimeClass*>& Classes() {
  // Built on first use, so registrars in other source files can add to it in whatever order their
  // statics are initialised.
  static std::vector<const CRuntimeClass*> classes;
  return classes;
}
}  // namespace

const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF,
                                             nullptr, nullptr};

CRuntimeClassRegistrar::CRuntimeClassRegistrar(const CRuntimeClass* cls) { Classes().push_back(cls); }

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass)
    if (c == base) return true;
  return false;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* name) {
  if (name == nullptr) return nullptr;
  // The root class has no registrar and so is not in the list.
  if (std::strcmp(name, "CObject") == 0) return &CObject::classCObject;
  for (const CRuntimeClass* c : Classes())
    if (std::strcmp(c->m_lpszClassName, name) == 0) return c;
  return nullptr;
}

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

bool CObject::IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }
