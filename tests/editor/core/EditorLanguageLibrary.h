// One of the editor's language libraries of the build, made the resource handle for the
// life of the object, as the program's start-up does with the one it chooses.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/DosPath.h"
#include "platform/DynamicLibrary.h"
#include "platform/win/Resources.h"

class EditorLanguageLibrary {
 public:
  explicit EditorLanguageLibrary(const char* name) {
    const char* build = std::getenv("FINOVAR_BUILD_DIR");
    const std::string path = std::string(build ? build : ".") + "/bin/lib" + name + ".so";
    m_module = LoadLibraryA(MapHostToDos(path).c_str());
    EXPECT_NE(m_module, nullptr) << path;
    m_handle.emplace(m_module);
  }
  ~EditorLanguageLibrary() {
    m_handle.reset();
    if (m_module != nullptr) FreeLibrary(m_module);
  }
  EditorLanguageLibrary(const EditorLanguageLibrary&) = delete;
  EditorLanguageLibrary& operator=(const EditorLanguageLibrary&) = delete;
  HMODULE Module() const { return m_module; }

 private:
  HMODULE m_module = nullptr;
  std::optional<ScopedResourceHandle> m_handle;
};
