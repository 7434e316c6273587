// finovar-rc SCRIPT OUTPUT.cpp [-I DIR]...: compiles a resource script into the source of
// a resource library. A script that cannot be compiled says where and why, and no output
// is written.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/rc/ResourceScript.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SCRIPT OUTPUT.cpp [-I DIR]...\n", argv[0]);
    return 2;
  }
  ResourceScriptOptions options;
  for (int i = 3; i + 1 < argc; i += 2)
    if (std::string(argv[i]) == "-I") options.includeDirs.push_back(argv[i + 1]);
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read\n", argv[1]);
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  try {
    const auto resources = CompileResourceScript(text.str(), argv[1], options);
    const std::string source = WriteResourceLibrarySource(resources);
    const std::string temp = std::string(argv[2]) + ".tmp";
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      out << source;
      if (!out) {
        std::fprintf(stderr, "%s: cannot write\n", temp.c_str());
        return 1;
      }
    }
    if (std::rename(temp.c_str(), argv[2]) != 0) {
      std::fprintf(stderr, "%s: cannot write\n", argv[2]);
      return 1;
    }
  } catch (const ResourceScriptError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
