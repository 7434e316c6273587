// The address of a record member together with what it holds, so a binder can refuse a
// member whose width its control would not write correctly. Made implicitly from the
// member's address: binder->Layout(&record.m_nAge, bNew).
#pragma once
#include "forms/values/CMoney.h"
#include "platform/CString.h"
#include "platform/WinTypes.h"

class UI_VALUEREF {
 public:
  enum Type { kNone, kText, kInt16, kInt32, kDouble, kByte };

  UI_VALUEREF() = default;
  UI_VALUEREF(CString* p) : m_pValue(p), m_type(kText) {}                   // NOLINT
  UI_VALUEREF(short* p) : m_pValue(p), m_type(kInt16) {}                    // NOLINT
  UI_VALUEREF(WORD* p) : m_pValue(p), m_type(kInt16) {}                     // NOLINT
  UI_VALUEREF(LONG* p) : m_pValue(p), m_type(kInt32) {}                     // NOLINT
  UI_VALUEREF(DWORD* p) : m_pValue(p), m_type(kInt32) {}                    // NOLINT
  UI_VALUEREF(double* p) : m_pValue(p), m_type(kDouble) {}                  // NOLINT
  UI_VALUEREF(CMoney* p) : m_pValue(p->GetAddress()), m_type(kDouble) {}    // NOLINT
  UI_VALUEREF(BYTE* p) : m_pValue(p), m_type(kByte) {}                      // NOLINT

  void* Get() const { return m_pValue; }
  Type GetType() const { return m_type; }
  static const char* TypeName(Type type);
  // The member type a field of layout kind `kind` binds; kNone for kinds without a binder.
  static Type TypeOfKind(int kind);

 private:
  void* m_pValue = nullptr;
  Type m_type = kNone;
};
