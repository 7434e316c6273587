// The resource compiler's reader: a subset of the Windows resource-script language
// (#include and #define of ids, LANGUAGE, DIALOG/DIALOGEX with their controls, MENU,
// ACCELERATORS, TOOLBAR, STRINGTABLE, BITMAP, ICON, CURSOR, VERSIONINFO) into encoded
// resources, ready to be written into a resource library.
#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/win/ResourceFormats.h"

struct CompiledResource {
  WORD type = 0;
  WORD id = 0;       // 0 when named
  std::string name;  // upper case; empty when numbered
  WORD language = 0;
  ResourceBlob data;
};

// A script that cannot be compiled: the file, the line and what was wrong.
class ResourceScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ResourceScriptOptions {
  // Where #include and picture files are looked for, after the including file's folder.
  std::vector<std::string> includeDirs;
  // Reads a file; the default reads the host file system. Tests give their own.
  std::string (*readFile)(const std::string& path, bool* ok) = nullptr;
};

// text is UTF-8; the resources hold Windows-1252 texts. fileName names the script in
// messages and anchors relative paths.
std::vector<CompiledResource> CompileResourceScript(const std::string& text, const std::string& fileName,
                                                    const ResourceScriptOptions& options = {});

// The C++ source of a resource library holding these resources: the table, its lookup
// "FinovarFindResource" and the exit procedure WEP (ordinal 1).
std::string WriteResourceLibrarySource(const std::vector<CompiledResource>& resources);
