// Loading shared libraries the way the program asks for them on Windows: LoadLibraryA with a
// DOS or host path, GetProcAddress by name or by ordinal, FreeLibrary. A DOS library name
// maps to the host file (X.DLL -> libX.so). Ordinals come from the table a library declares
// with platform/OrdinalExports.h. Libraries are opened RTLD_LOCAL, and a free that drops the
// last reference really unmaps the library (ours are built without unique symbols).
#pragma once
#include <cstdint>
#include <string>

#include "platform/WinError.h"
#include "platform/WinTypes.h"

struct HINSTANCE__;
using HMODULE = HINSTANCE__*;
using HINSTANCE = HMODULE;
using FARPROC = void (*)();

// A small integer passed where a name is expected (binding by ordinal).
#ifndef MAKEINTRESOURCEA
#define MAKEINTRESOURCEA(i) (reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(static_cast<WORD>(i))))
#endif
#ifndef MAKEINTRESOURCE
#define MAKEINTRESOURCE(i) MAKEINTRESOURCEA(i)
#endif
#ifndef IS_INTRESOURCE
#define IS_INTRESOURCE(p) ((reinterpret_cast<std::uintptr_t>(p) >> 16) == 0)
#endif

// The error codes these functions leave for GetLastError are those of platform/WinError.h.

// The path is a DOS path (C:\APP\TAPWELL.DLL) or a host path. A file name without an
// extension gets ".DLL" (a trailing '.' means none); a bare name is looked up in the
// program directory only, never along a search path. Null on failure, with the code set.
HMODULE LoadLibraryA(LPCSTR path);
// An exported name, or an ordinal as MAKEINTRESOURCE(n). Only the library's own exports
// are found, never those of the libraries it depends on.
FARPROC GetProcAddress(HMODULE module, LPCSTR nameOrOrdinal);
BOOL FreeLibrary(HMODULE module);

DWORD GetLastError();
void SetLastError(DWORD code);
// The system's text for an error code, in place of FormatMessageA with
// FORMAT_MESSAGE_FROM_SYSTEM (no trailing line break).
std::string FormatSystemMessage(DWORD code);

// The folder of the running program (where a bare library name is looked for).
std::string GetProgramDirectory();
// The host file that LoadLibraryA would open for a path (empty when it maps to nothing).
std::string ResolveLibraryPath(const std::string& path);
