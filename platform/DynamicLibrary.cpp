/*
 * Puts the Windows loader calls on top of dlopen. A path goes through ResolveLibraryPath to a host
 * file, which must be a regular file before dlopen sees it, and the dlopen handle itself is handed
 * out as the HMODULE. Symbols, found by name or through the library's ordinal table, are accepted
 * only when their address lies in the library's own file. LoadLibraryA, GetProcAddress and
 * FreeLibrary set the thread's last error on success too, so a caller must read it before making
 * another of these calls.
 */
#include "platform/DynamicLibrary.h"

#include <dlfcn.h>
#include <link.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "platform/DosPath.h"
#include "platform/OrdinalExports.h"

namespace {
// One code per thread, so a failure on one thread does not disturb what another reads.
thread_local DWORD t_lastError = ERROR_SUCCESS;

bool IsFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The host file behind a handle, to tell the library's own symbols from its dependencies'.
std::string FileOf(void* handle) {
  link_map* map = nullptr;
  if (::dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr || map->l_name == nullptr) return {};
  return map->l_name;
}

// Compares names as text; this works because dladdr and the link map both report the loader's own
// name for the object.
bool DefinedIn(const void* address, const std::string& file) {
  Dl_info info{};
  if (address == nullptr || ::dladdr(address, &info) == 0 || info.dli_fname == nullptr) return false;
  return file == info.dli_fname;
}

FARPROC ByOrdinal(void* handle, const std::string& file, WORD ordinal) {
  void* symbol = ::dlsym(handle, FINOVAR_ORDINAL_TABLE_SYMBOL);
  // dlsym on a handle also searches the library's dependencies; a table found in one of those
  // would give another library's numbering, so it counts as none.
  if (!DefinedIn(symbol, file)) return nullptr;
  const auto* table = static_cast<const FinovarOrdinals*>(symbol);
  for (unsigned i = 0; i < table->count; ++i)
    if (table->entries[i].ordinal == ordinal) return table->entries[i].proc;
  return nullptr;
}
}  // namespace

std::string GetProgramDirectory() {
  char buffer[4096];
  // readlink writes no terminating zero, so the string is built from the returned length.
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (n <= 0) return ".";
  std::string exe(buffer, static_cast<std::size_t>(n));
  auto slash = exe.rfind('/');
  // For a program in the root folder the slash is at 0, and substr would give an empty string.
  return slash == 0 ? "/" : exe.substr(0, slash);
}

std::string ResolveLibraryPath(const std::string& path) {
  if (path.empty()) return {};
  std::string name = path;
  auto separator = name.find_last_of("/\\");
  std::string file = separator == std::string::npos ? name : name.substr(separator + 1);
  // The dot is looked for in the file part only, so a dotted folder name is no extension: TAPWELL
  // becomes TAPWELL.DLL, and TAPWELL. becomes TAPWELL.
  if (!file.empty() && file.back() == '.') name.pop_back();  // explicitly no extension
  else if (file.find('.') == std::string::npos) name += ".DLL";
  bool bare = separator == std::string::npos && !(name.size() >= 2 && name[1] == ':');
  if (bare) {
    // The program directory, never the current directory or a search path.
    std::string folder = GetProgramDirectory();
    return MapModuleToHost(folder + (folder == "/" ? "" : "/") + name);
  }
  return MapModuleToHost(name);
}

HMODULE LoadLibraryA(LPCSTR path) {
  if (path == nullptr || *path == '\0') {
    t_lastError = ERROR_INVALID_PARAMETER;
    return nullptr;
  }
  std::string host = ResolveLibraryPath(path);
  if (host.empty() || !IsFile(host)) {
    t_lastError = ERROR_MOD_NOT_FOUND;
    return nullptr;
  }
  if (host.find('/') == std::string::npos) host = "./" + host;  // never a search by name
  // RTLD_NOW makes an unresolved symbol fail the load here rather than at its first call.
  void* handle = ::dlopen(host.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    t_lastError = ERROR_BAD_EXE_FORMAT;
    return nullptr;
  }
  t_lastError = ERROR_SUCCESS;
  return reinterpret_cast<HMODULE>(handle);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR nameOrOrdinal) {
  if (module == nullptr) {
    t_lastError = ERROR_INVALID_HANDLE;
    return nullptr;
  }
  if (nameOrOrdinal == nullptr) {
    t_lastError = ERROR_PROC_NOT_FOUND;
    return nullptr;
  }
  void* handle = reinterpret_cast<void*>(module);
  std::string file = FileOf(handle);
  FARPROC proc = nullptr;
  // An ordinal must be recognised before dlsym, which would read the small integer as a string
  // address.
  if (IS_INTRESOURCE(nameOrOrdinal)) {
    auto ordinal = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(nameOrOrdinal));
    if (ordinal != 0) proc = ByOrdinal(handle, file, ordinal);
  } else {
    void* symbol = ::dlsym(handle, nameOrOrdinal);
    if (DefinedIn(symbol, file)) proc = reinterpret_cast<FARPROC>(symbol);
  }
  t_lastError = proc == nullptr ? ERROR_PROC_NOT_FOUND : ERROR_SUCCESS;
  return proc;
}

BOOL FreeLibrary(HMODULE module) {
  if (module == nullptr || ::dlclose(reinterpret_cast<void*>(module)) != 0) {
    t_lastError = ERROR_INVALID_HANDLE;
    return FALSE;
  }
  t_lastError = ERROR_SUCCESS;
  return TRUE;
}

DWORD GetLastError() { return t_lastError; }
void SetLastError(DWORD code) { t_lastError = code; }

std::string FormatSystemMessage(DWORD code) {
  if (const char* text = GetSystemErrorText(static_cast<LONG>(code))) return text;
  return "Unknown error " + std::to_string(code) + ".";
}
