// Stands in for the bridge data editor in the hand-off tests. It writes its working
// directory and then each argument, every one ended by a NUL, to the file STANDIN_RECORD
// names; copies the file STANDIN_BRIDGE over Bridge.f98 of its working directory (beside
// it first, then renamed over it, as the editor saves); waits STANDIN_SLEEP_MS
// milliseconds; and exits with STANDIN_EXIT (0 without it).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (const char* record = std::getenv("STANDIN_RECORD")) {
    std::ofstream out(record, std::ios::binary);
    out << std::filesystem::current_path().string() << '\0';
    for (int i = 1; i < argc; ++i) out << argv[i] << '\0';
  }
  if (const char* bridge = std::getenv("STANDIN_BRIDGE")) {
    std::error_code ec;
    std::filesystem::copy_file(bridge, "Bridge.f98.new", std::filesystem::copy_options::overwrite_existing, ec);
    if (!ec) std::filesystem::rename("Bridge.f98.new", "Bridge.f98", ec);
    if (ec) std::fprintf(stderr, "stand-in editor: %s\n", ec.message().c_str());
  }
  if (const char* wait = std::getenv("STANDIN_SLEEP_MS")) ::usleep(static_cast<useconds_t>(std::atoi(wait)) * 1000);
  const char* code = std::getenv("STANDIN_EXIT");
  return code != nullptr ? std::atoi(code) : 0;
}
