// The documentation file reader and paragraph printer on arbitrary bytes: every key the
// file names is printed at a narrow and a wide width.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "forms/output/CDocTextFile.h"
#include "platform/DosPath.h"
#include "platform/MessageBox.h"
#include "tests/support/DocumentationPlace.h"
#include "tests/support/FixedParagraphTarget.h"


// Writes each input over the same FREEFORM.CTW and opens it anew through the F: mapping. The
// folder, the mapping and the place are made once, on the first call, and serve every later one.
// Keys are taken from the input itself, so the lookups can hit what the file names.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static MessageBoxRecorder boxes;
  static std::string folder = [] {
    char pattern[] = "/tmp/finovar_freeform_fuzz_XXXXXX";
    std::string made = mkdtemp(pattern);
    SetDriveMapping('F', made);
    static DocumentationPlace place("F:\\", "F:\\", "FALSE");
    return made;
  }();
  boxes.boxes.clear();
  std::FILE* f = std::fopen((folder + "/FREEFORM.CTW").c_str(), "wb");
  if (f == nullptr) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  CDocTextFile file("FREEFORM", CDocTextFile::kReportLanguage);
  FixedParagraphTarget target;
  target.record = false;
  for (int c = 0; c < 256; ++c) target.widths[c] = 3 + c % 7;
  // The whole 44-byte entry must fit, which keeps the 32-byte copy inside the input: 90 bytes give
  // keys at 2 and 46, 89 only the first.
  for (std::size_t i = 0; i < 4 && 2 + 44 * (i + 1) <= size; ++i) {
    char key[33] = {};
    std::memcpy(key, data + 2 + 44 * i, 32);
    target.lineWidth = 60;
    file.PrintParagraph(target, key, FALSE);
    target.lineWidth = 700;
    file.PrintParagraph(target, key, TRUE);
    file.PushBuffer();
    file.GetText(key);
    file.PopBuffer();
  }
  return 0;
}
