// A program the process tests start: it writes its working directory and then each of its
// arguments, every one ended by a NUL, to the file CHILD_PROBE_RECORD names, and exits
// with the code CHILD_PROBE_EXIT gives (0 without it).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (const char* record = std::getenv("CHILD_PROBE_RECORD")) {
    if (std::FILE* f = std::fopen(record, "wb")) {
      char cwd[4096] = {};
      if (getcwd(cwd, sizeof cwd) == nullptr) cwd[0] = '\0';
      std::fwrite(cwd, 1, std::char_traits<char>::length(cwd) + 1, f);
      for (int i = 1; i < argc; ++i) std::fwrite(argv[i], 1, std::char_traits<char>::length(argv[i]) + 1, f);
      std::fclose(f);
    }
  }
  const char* code = std::getenv("CHILD_PROBE_EXIT");
  return code != nullptr ? std::atoi(code) : 0;
}
