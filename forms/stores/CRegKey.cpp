#include "forms/stores/CRegKey.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/LittleEndian.h"

IMPLEMENT_DYNAMIC(CRegKey, CObject)

namespace {
bool IsPredefinedRoot(HKEY key) {
  return key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE ||
         key == HKEY_USERS || key == HKEY_CURRENT_CONFIG || key == HKEY_DYN_DATA;
}
}  // namespace

CRegKey::CRegKey() = default;

CRegKey::CRegKey(HKEY rootOrKey, LPCSTR subKey, REGSAM access) : m_samAccess(access) {
  if (IsPredefinedRoot(rootOrKey)) {
    m_hKey = rootOrKey;
    m_lStatus = ERROR_SUCCESS;
  }
  if (subKey != nullptr) {
    HKEY opened = nullptr;
    m_lStatus = RegOpenKeyExA(rootOrKey, subKey, 0, access, &opened);
    m_hKey = m_lStatus == ERROR_SUCCESS ? opened : nullptr;
    if (m_hKey) QueryInfo();
  }
  if (m_lStatus == kNoKey) m_samAccess = 0;
}

CRegKey::CRegKey(const CRegKey& parent, LPCSTR subKey, REGSAM access) : m_samAccess(access) {
  HKEY opened = nullptr;
  m_lStatus = RegOpenKeyExA(parent.m_hKey, subKey, 0, access, &opened);
  m_hKey = m_lStatus == ERROR_SUCCESS ? opened : nullptr;
  if (m_hKey) QueryInfo();
}

BOOL CRegKey::Open(const CRegKey& parent, LPCSTR subKey, REGSAM access) {
  m_samAccess = access;
  // Open the new key before letting go of the old one, so a key can open its own sub-key.
  HKEY opened = nullptr;
  LONG status = RegOpenKeyExA(parent.m_hKey, subKey, 0, access, &opened);
  if (m_lStatus != kNoKey && m_hKey) RegCloseKey(m_hKey);
  m_hKey = status == ERROR_SUCCESS ? opened : nullptr;
  return Result(status);
}

BOOL CRegKey::CreateKey(LPCSTR subKey, LPSTR className, DWORD options, REGSAM access, CRegKey& out,
                        DWORD* disposition) {
  HKEY created = nullptr;
  LONG status = RegCreateKeyExA(m_hKey, subKey, 0, className, options, access, nullptr, &created, disposition);
  if (status == ERROR_SUCCESS) {
    // The target now holds one open key: any key it held before is let go.
    if (out.m_lStatus != kNoKey && out.m_hKey && out.m_hKey != created) RegCloseKey(out.m_hKey);
    out.m_hKey = created;
    out.m_lStatus = ERROR_SUCCESS;
    out.m_dwNameBufferSize = kBufferSize;
    out.m_dwSecondBufferSize = kBufferSize;
    out.m_samAccess = access;
  }
  return Result(status);
}

BOOL CRegKey::Close() {
  LONG status = RegCloseKey(m_hKey);
  m_hKey = nullptr;
  m_lStatus = kNoKey;
  m_samAccess = 0;
  return status == ERROR_SUCCESS ? TRUE : FALSE;
}

BOOL CRegKey::QueryInfo() {
  std::vector<char> className(m_dwNameBufferSize, '\0');
  m_dwClassLength = m_dwNameBufferSize;
  LONG status = RegQueryInfoKeyA(m_hKey, className.data(), &m_dwClassLength, nullptr, &m_dwSubKeys,
                                 &m_dwMaxSubKeyLength, &m_dwMaxClassLength, &m_dwValues, &m_dwMaxValueNameLength,
                                 &m_dwMaxValueDataLength, &m_dwSecurityDescriptor, &m_ftLastWrite);
  m_strClassName = status == ERROR_SUCCESS ? CString(className.data()) : CString();
  return Result(status);
}

BOOL CRegKey::QueryValue(LPCSTR name, DWORD* type, BYTE* data, DWORD* size) {
  return Result(RegQueryValueExA(m_hKey, name, nullptr, type, data, size));
}

BOOL CRegKey::QueryValue(LPCSTR name, CString& out) {
  out.Empty();
  // The buffer is sized from the value itself: counts read earlier may be out of date
  // (a key opened with Open or CreateKey never read them, and values grow).
  DWORD size = 0;
  if (!QueryValue(name, nullptr, nullptr, &size)) return FALSE;
  DWORD capacity = std::max(size, m_dwMaxValueDataLength) + 1;
  std::vector<BYTE> buffer(capacity, 0);
  DWORD type = 0;
  size = capacity;
  if (!QueryValue(name, &type, buffer.data(), &size)) return FALSE;
  const char* text = reinterpret_cast<const char*>(buffer.data());
  out = CString(text, static_cast<int>(strnlen(text, size)));
  return TRUE;
}

BOOL CRegKey::QueryDWordValue(LPCSTR name, DWORD* value) {
  BYTE bytes[4] = {};
  DWORD type = 0;
  DWORD size = sizeof bytes;
  if (!QueryValue(name, &type, bytes, &size)) return FALSE;
  // Only a four-byte REG_DWORD reads as a number; anything else would be a guess.
  if (type != REG_DWORD || size != 4) return Result(ERROR_INVALID_DATA);
  if (value) *value = le::Dword(bytes);
  return TRUE;
}

BOOL CRegKey::SetValue(LPCSTR name, DWORD type, const BYTE* data, DWORD size) {
  return Result(RegSetValueExA(m_hKey, name, 0, type, data, size));
}

BOOL CRegKey::SetValue(LPCSTR name, LPCSTR text) {
  if (text == nullptr) text = "";
  return SetValue(name, REG_SZ, reinterpret_cast<const BYTE*>(text), static_cast<DWORD>(std::strlen(text) + 1));
}

BOOL CRegKey::SetDWordValue(LPCSTR name, DWORD value) {
  const BYTE bytes[4] = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value >> 16),
                         static_cast<BYTE>(value >> 24)};
  return SetValue(name, REG_DWORD, bytes, 4);
}

BOOL CRegKey::DeleteKey(LPCSTR subKey) { return Result(RegDeleteKeyA(m_hKey, subKey)); }
BOOL CRegKey::DeleteValue(LPCSTR name) { return Result(RegDeleteValueA(m_hKey, name)); }
BOOL CRegKey::Flush() { return Result(RegFlushKey(m_hKey)); }

BOOL CRegKey::EnumKey(DWORD& index, CString& name, CString& className, CTime& lastWrite) {
  std::vector<char> nameBuffer(m_dwNameBufferSize, '\0');
  std::vector<char> classBuffer(m_dwSecondBufferSize, '\0');
  DWORD nameLength = m_dwNameBufferSize;
  DWORD classLength = m_dwSecondBufferSize;
  FILETIME written{};
  if (!Result(RegEnumKeyExA(m_hKey, index, nameBuffer.data(), &nameLength, nullptr, classBuffer.data(),
                            &classLength, &written)))
    return FALSE;
  name = CString(nameBuffer.data());
  className = CString(classBuffer.data());
  lastWrite = CTime(written);
  ++index;
  return TRUE;
}

BOOL CRegKey::EnumValue(DWORD& index, CString& name, DWORD* type, BYTE* data, DWORD* size) {
  std::vector<char> nameBuffer(m_dwNameBufferSize, '\0');
  DWORD nameLength = m_dwNameBufferSize;
  if (!Result(RegEnumValueA(m_hKey, index, nameBuffer.data(), &nameLength, nullptr, type, data, size)))
    return FALSE;
  name = CString(nameBuffer.data());
  ++index;
  return TRUE;
}

CString CRegKey::GetErrorText(LONG status) const {
  const char* text = GetSystemErrorText(status);
  if (text == nullptr) return CString("Unknown Status Code");
  std::size_t n = std::min<std::size_t>(std::strlen(text), m_dwNameBufferSize - 1);
  return CString(text, static_cast<int>(n));
}
