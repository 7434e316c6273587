// Any script text: the resource compiler compiles it or says why not, never crashes or
// hangs; any block: the resource decoders read it or refuse it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/win/Resources.h"
#include "tools/rc/ResourceScript.h"

namespace {
std::string NoFiles(const std::string&, bool* ok) {
  *ok = false;
  return {};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ResourceScriptOptions options;
  options.readFile = NoFiles;
  try {
    for (const CompiledResource& r : CompileResourceScript(text, "fuzz.rc", options)) {
      if (r.type == RT_DIALOG && !DecodeDialog(r.data.data(), r.data.size())) __builtin_trap();
      if (r.type == RT_MENU && !DecodeMenu(r.data.data(), r.data.size())) __builtin_trap();
    }
  } catch (const ResourceScriptError&) {
  }
  DecodeDialog(data, size);
  DecodeMenu(data, size);
  DecodeAccelerators(data, size);
  DecodeToolbar(data, size);
  DecodeVersion(data, size);
  return 0;
}
