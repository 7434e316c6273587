// A scratch installation of the build tree, as the installation lays one out: one folder
// holding the installed data and the resource libraries, a work folder, and the product
// keys in the hives of FINOVAR_REGISTRY_DIR.
#pragma once
#include <filesystem>

#include "app/core/ProductKey.h"
#include "forms/stores/CRegKey.h"
#include "platform/DosPath.h"

namespace ScratchInstallation {

// root/FINOVAR with links to build/data's files and build/bin's resource libraries, and
// root/WORK. Returns the program folder.
inline std::filesystem::path LayOut(const std::filesystem::path& root, const std::filesystem::path& build) {
  namespace fs = std::filesystem;
  const fs::path program = root / "FINOVAR";
  fs::create_directories(program);
  fs::create_directories(root / "WORK");
  for (const auto& e : fs::directory_iterator(build / "data"))
    if ((e.is_regular_file() && e.path().extension() != ".cmake") || e.path().filename() == "help")
      fs::create_symlink(e.path(), program / e.path().filename());
  for (const char* lib : {"libEnglish.so", "libFrench.so"})
    if (fs::exists(build / "bin" / lib)) fs::create_symlink(build / "bin" / lib, program / lib);
  return program;
}

struct Keys {
  bool user = true, machine = true, path = true, shortPath = true;
};

// The product keys; "Path" names the program folder, "ShortPath" root/WORK.
inline bool WriteKeys(const std::filesystem::path& root, Keys keys = {}) {
  CRegKey mroot(HKEY_LOCAL_MACHINE, nullptr, 0), uroot(HKEY_CURRENT_USER, nullptr, 0), k;
  DWORD d = 0;
  if (keys.machine) {
    if (!mroot.CreateKey(kProductKeyPath, nullptr, 0, KEY_ALL_ACCESS, k, &d)) return false;
    if (keys.path) k.SetValue("Path", MapHostToDos((root / "FINOVAR").string()).c_str());
    if (keys.shortPath) k.SetValue("ShortPath", MapHostToDos((root / "WORK").string()).c_str());
    k.Close();
  }
  if (keys.user) {
    if (!uroot.CreateKey(kProductKeyPath, nullptr, 0, KEY_ALL_ACCESS, k, &d)) return false;
    k.Close();
  }
  return true;
}

}  // namespace ScratchInstallation
