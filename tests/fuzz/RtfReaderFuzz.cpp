// The RTF reader on arbitrary bytes: the remarks end every concept file, and a concept file
// comes from anywhere. What it reads, the writer writes so that it reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "forms/richtext/RtfReader.h"
#include "forms/richtext/RtfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RichText text;
  std::string error;
  if (!ReadRtf(std::string_view(reinterpret_cast<const char*>(data), size), text, &error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  RichText again;
  if (!ReadRtf(WriteRtf(text), again, &error) || !(again == text)) std::abort();
  return 0;
}
