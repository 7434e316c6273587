// The registry hive parser on arbitrary text: it must answer, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Registry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FinovarParseHiveText(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
