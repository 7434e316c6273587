// One open registry key and the status of the last operation on it. Nothing here throws:
// every operation that calls the registry stores the registry's result in the status and
// answers TRUE exactly when that result is 0 (ERROR_SUCCESS). Status -1 means no key open.
// The destructor does not close the key: the owner calls Close.
#pragma once
#include "platform/CObject.h"
#include "platform/CString.h"
#include "platform/CTime.h"
#include "platform/Registry.h"

class CRegKey : public CObject {
  DECLARE_DYNAMIC(CRegKey)
 public:
  static constexpr LONG kNoKey = -1;
  static constexpr DWORD kBufferSize = 256;

  CRegKey();
  // A predefined root is wrapped itself (status 0); with a sub-key, that sub-key of
  // rootOrKey is opened and, when it opened, its counts are read.
  CRegKey(HKEY rootOrKey, LPCSTR subKey, REGSAM access);
  CRegKey(const CRegKey& parent, LPCSTR subKey, REGSAM access);
  CRegKey(const CRegKey&) = delete;
  CRegKey& operator=(const CRegKey&) = delete;
  ~CRegKey() override = default;

  BOOL Open(const CRegKey& parent, LPCSTR subKey, REGSAM access);
  BOOL CreateKey(LPCSTR subKey, LPSTR className, DWORD options, REGSAM access, CRegKey& out,
                 DWORD* disposition);
  BOOL Close();
  BOOL QueryInfo();

  BOOL QueryValue(LPCSTR name, CString& out);
  BOOL QueryDWordValue(LPCSTR name, DWORD* value);
  BOOL QueryValue(LPCSTR name, DWORD* type, BYTE* data, DWORD* size);
  BOOL SetValue(LPCSTR name, LPCSTR text);
  BOOL SetDWordValue(LPCSTR name, DWORD value);
  BOOL SetValue(LPCSTR name, DWORD type, const BYTE* data, DWORD size);
  BOOL DeleteKey(LPCSTR subKey);
  BOOL DeleteValue(LPCSTR name);
  BOOL Flush();

  // On success index moves on to the next sub-key / value.
  BOOL EnumKey(DWORD& index, CString& name, CString& className, CTime& lastWrite);
  BOOL EnumValue(DWORD& index, CString& name, DWORD* type, BYTE* data, DWORD* size);

  // The system's text for a status, "Unknown Status Code" when it has none.
  CString GetErrorText(LONG status) const;

  LONG GetStatus() const { return m_lStatus; }
  HKEY GetKey() const { return m_hKey; }
  REGSAM GetAccess() const { return m_samAccess; }
  const CString& GetClassName() const { return m_strClassName; }
  DWORD GetSubKeyCount() const { return m_dwSubKeys; }
  DWORD GetMaxSubKeyLength() const { return m_dwMaxSubKeyLength; }
  DWORD GetValueCount() const { return m_dwValues; }
  DWORD GetMaxValueNameLength() const { return m_dwMaxValueNameLength; }
  DWORD GetMaxValueDataLength() const { return m_dwMaxValueDataLength; }
  const FILETIME& GetLastWriteTime() const { return m_ftLastWrite; }

 private:
  BOOL Result(LONG status) {
    m_lStatus = status;
    return status == ERROR_SUCCESS ? TRUE : FALSE;
  }

  LONG m_lStatus = kNoKey;
  CString m_strClassName;
  DWORD m_dwClassLength = 0;
  DWORD m_dwSubKeys = 0;
  DWORD m_dwMaxSubKeyLength = 0;
  DWORD m_dwMaxClassLength = 0;
  DWORD m_dwValues = 0;
  DWORD m_dwMaxValueNameLength = 0;
  DWORD m_dwMaxValueDataLength = 0;
  DWORD m_dwSecurityDescriptor = 0;
  FILETIME m_ftLastWrite{};
  HKEY m_hKey = nullptr;
  DWORD m_dwNameBufferSize = kBufferSize;
  DWORD m_dwSecondBufferSize = kBufferSize;
  REGSAM m_samAccess = 0;
};
