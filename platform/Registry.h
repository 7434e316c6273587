// The registry: keys holding typed values, under the predefined roots, kept in two hive
// files in the Windows ".reg" text format.
//
// Hives
//   machine hive  "machine.reg": HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT, HKEY_USERS,
//                 HKEY_CURRENT_CONFIG and HKEY_DYN_DATA. It belongs to the installation and
//                 lies beside the installed programs (the folder of the running program).
//   user hive     "user.reg": HKEY_CURRENT_USER, in $XDG_CONFIG_HOME/finovar/
//                 (~/.config/finovar/ when XDG_CONFIG_HOME is not set).
//   FINOVAR_REGISTRY_DIR, when set and not empty, names one folder that holds both files
//   instead; tests and the bundled sample installation use it.
//
// File format: Windows-1252 text, CR LF line ends, first line "REGEDIT4" ("Windows Registry
// Editor Version 5.00" is accepted too), then blocks of
//     [HKEY_LOCAL_MACHINE\SOFTWARE\Maker\Product]
//     "Path"="C:\\FINOVAR\\"          REG_SZ (terminator implied; \\ and \" escaped)
//     "Count"=dword:0000001e          REG_DWORD
//     "Bytes"=hex:01,02,ff            REG_BINARY
//     "Other"=hex(7):41,00,00         any other type, and strings that the quoted form cannot
//                                     hold (embedded NUL, line ends, no terminator)
//     @="..."                         the key's default (unnamed) value
// Long hex lists continue on the next line after a trailing backslash. Lines starting with
// ';' are comments, "[-key]" deletes a key and "name"=- a value (both accepted on reading,
// never written). Keys are written in order, every key with its own header, so empty keys
// survive. Key classes and security are not kept.
//
// Behaviour: key and value names compare without regard to case (Windows-1252 letters
// included) and keep the case they were created with; sub-keys enumerate in that order,
// values in creation order. Every change is written at once: the whole hive goes to a
// temporary file beside it that is renamed over it only when complete (so RegFlushKey has
// nothing left to do); a failed write leaves the file as it was, drops the change and
// returns its status; a temporary left by a writer that was killed goes with the next write
// of the same hive. A hive changed on disk by another process is read again on the next
// call. A missing hive file is an empty hive; a hive that cannot be parsed makes every call
// on its roots fail with ERROR_BADDB, after one line on stderr naming the file, the line and
// the problem.
//
// The installation tool makes the product keys with RegCreateKeyExA and fills them with
// RegSetValueExA, after pointing FINOVAR_REGISTRY_DIR at the installation (or leaving the
// defaults). GetHivePath says which file a root lives in.
//
// All functions return a system error code (platform/WinError.h): ERROR_SUCCESS,
// ERROR_FILE_NOT_FOUND for a missing key or value, ERROR_NO_MORE_ITEMS at the end of an
// enumeration, ERROR_MORE_DATA for a buffer that is too small (the needed size is reported
// where Windows reports it), ERROR_ACCESS_DENIED for an operation the handle's access mask
// does not allow or for deleting a key that still has sub-keys, ERROR_INVALID_HANDLE,
// ERROR_INVALID_PARAMETER, ERROR_KEY_DELETED for a handle whose key has gone, ERROR_BADDB,
// and ERROR_CANTWRITE when the hive file cannot be written.
#pragma once
#include <cstdint>
#include <string>

#include "platform/CTime.h"
#include "platform/WinError.h"
#include "platform/WinTypes.h"

struct HKEY__;
using HKEY = HKEY__*;
using PHKEY = HKEY*;
using REGSAM = DWORD;

#define FINOVAR_PREDEFINED_KEY(v) (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(v)))
#define HKEY_CLASSES_ROOT FINOVAR_PREDEFINED_KEY(0x80000000u)
#define HKEY_CURRENT_USER FINOVAR_PREDEFINED_KEY(0x80000001u)
#define HKEY_LOCAL_MACHINE FINOVAR_PREDEFINED_KEY(0x80000002u)
#define HKEY_USERS FINOVAR_PREDEFINED_KEY(0x80000003u)
#define HKEY_PERFORMANCE_DATA FINOVAR_PREDEFINED_KEY(0x80000004u)
#define HKEY_CURRENT_CONFIG FINOVAR_PREDEFINED_KEY(0x80000005u)
#define HKEY_DYN_DATA FINOVAR_PREDEFINED_KEY(0x80000006u)

enum : REGSAM {
  KEY_QUERY_VALUE = 0x0001,
  KEY_SET_VALUE = 0x0002,
  KEY_CREATE_SUB_KEY = 0x0004,
  KEY_ENUMERATE_SUB_KEYS = 0x0008,
  KEY_NOTIFY = 0x0010,
  KEY_CREATE_LINK = 0x0020,
  KEY_READ = 0x20019,
  KEY_WRITE = 0x20006,
  KEY_EXECUTE = 0x20019,
  KEY_ALL_ACCESS = 0xF003F,
};

enum : DWORD {
  REG_NONE = 0,
  REG_SZ = 1,
  REG_EXPAND_SZ = 2,
  REG_BINARY = 3,
  REG_DWORD = 4,
  REG_MULTI_SZ = 7,
};

enum : DWORD { REG_OPTION_NON_VOLATILE = 0, REG_CREATED_NEW_KEY = 1, REG_OPENED_EXISTING_KEY = 2 };

// Sub-key paths are separated by backslashes; empty components are skipped. A null or
// empty sub-key opens the key itself (a predefined root opens as itself).
LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result);
LONG RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR className, DWORD options,
                     REGSAM access, const void* security, PHKEY result, DWORD* disposition);
LONG RegCloseKey(HKEY key);
// Name lengths exclude the terminator; data lengths are bytes. Classes are always empty.
LONG RegQueryInfoKeyA(HKEY key, LPSTR className, DWORD* classLength, DWORD* reserved,
                      DWORD* subKeys, DWORD* maxSubKeyLength, DWORD* maxClassLength,
                      DWORD* values, DWORD* maxValueNameLength, DWORD* maxValueLength,
                      DWORD* securityDescriptor, FILETIME* lastWriteTime);
// data null: *size receives the size. *size too small: ERROR_MORE_DATA and the size.
LONG RegQueryValueExA(HKEY key, LPCSTR name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
LONG RegSetValueExA(HKEY key, LPCSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
LONG RegDeleteKeyA(HKEY key, LPCSTR subKey);
LONG RegDeleteValueA(HKEY key, LPCSTR name);
LONG RegFlushKey(HKEY key);
// *nameLength: in, the buffer size with room for the terminator; out, the name's length.
LONG RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, DWORD* nameLength, DWORD* reserved,
                   LPSTR className, DWORD* classLength, FILETIME* lastWriteTime);
LONG RegEnumValueA(HKEY key, DWORD index, LPSTR name, DWORD* nameLength, DWORD* reserved,
                   DWORD* type, BYTE* data, DWORD* dataLength);

// The host path of the hive file that holds a predefined root (empty for another handle).
std::string GetHivePath(HKEY root);
// Forgets the hives read so far and where they lie, so the next call looks at the
// environment again (tests that move FINOVAR_REGISTRY_DIR call it). Open handles stay valid.
void ResetRegistry();

// Points FINOVAR_REGISTRY_DIR at a folder for a scope, so both hives are read from and
// written to there; when the scope ends the variable is as it was and the hives are
// looked up again.
class ScopedRegistryDirectory {
 public:
  explicit ScopedRegistryDirectory(const std::string& folder);
  ~ScopedRegistryDirectory();
  ScopedRegistryDirectory(const ScopedRegistryDirectory&) = delete;
  ScopedRegistryDirectory& operator=(const ScopedRegistryDirectory&) = delete;

 private:
  bool m_bWasSet;
  std::string m_previous;
};

// The hive file parser on its own (fuzz target): TRUE when text is a valid machine hive.
bool FinovarParseHiveText(const std::string& text);
