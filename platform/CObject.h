// Run-time classes with names and schema numbers, and the root of serialisable objects.
#pragma once
#include "platform/WinTypes.h"

class CArchive;
class CObject;

struct CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;  // 0xFFFF when the class is not serialisable
  CObject* (*m_pfnCreateObject)();
  const CRuntimeClass* m_pBaseClass;

  CObject* CreateObject() const;
  bool IsDerivedFrom(const CRuntimeClass* base) const;
  // Looks a class up by name among every class that declared itself; null when unknown.
  static const CRuntimeClass* FromName(const char* name);
};

// Registers a run-time class at static-initialisation time so FromName finds it.
struct CRuntimeClassRegistrar {
  explicit CRuntimeClassRegistrar(const CRuntimeClass* cls);
};

class CObject {
 public:
  virtual const CRuntimeClass* GetRuntimeClass() const;
  virtual ~CObject() = default;
  virtual void Serialize(CArchive& ar);

  bool IsKindOf(const CRuntimeClass* cls) const;
  bool IsSerializable() const;

  static const CRuntimeClass classCObject;

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(name) (&name::class##name)

#define DECLARE_DYNAMIC(name)                       \
 public:                                            \
  static const CRuntimeClass class##name;           \
  const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(name) \
  DECLARE_DYNAMIC(name)         \
  static CObject* CreateObject();

#define DECLARE_SERIAL(name) DECLARE_DYNCREATE(name)

#define FINOVAR_IMPLEMENT_RUNTIMECLASS(name, base, schema, create)                           \
  const CRuntimeClass name::class##name = {#name, static_cast<int>(sizeof(name)), schema,    \
                                           create, RUNTIME_CLASS(base)};                     \
  const CRuntimeClass* name::GetRuntimeClass() const { return RUNTIME_CLASS(name); }         \
  static const CRuntimeClassRegistrar finovarRegistrar_##name(RUNTIME_CLASS(name));

#define IMPLEMENT_DYNAMIC(name, base) FINOVAR_IMPLEMENT_RUNTIMECLASS(name, base, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(name, base)                      \
  CObject* name::CreateObject() { return new name; }         \
  FINOVAR_IMPLEMENT_RUNTIMECLASS(name, base, 0xFFFF, name::CreateObject)

#define IMPLEMENT_SERIAL(name, base, schema)                 \
  CObject* name::CreateObject() { return new name; }         \
  FINOVAR_IMPLEMENT_RUNTIMECLASS(name, base, schema, name::CreateObject)
