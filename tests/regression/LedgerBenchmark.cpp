// The ledger runner's wall time on a 100-year case against the program's start-up, both
// as child processes of the same build:
//
//   ledger_benchmark [runs]
//
// Each run starts the tests' harness (finovar-ledger with the tests' concept) on the
// 100-year case, once for the JSON alone and once with --pdf, and the program offscreen on
// a scratch installation until its File-New chooser shows (startup_benchmark's child).
// Prints the medians and the ratios of the runner's times to the start-up's.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Registry.h"
#include "tests/app/core/ScratchInstallation.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

double Run(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 10;
  const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
  const std::string harness = (bin / "ledger_test_harness").string(), startup = (bin / "startup_benchmark").string();
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  char pattern[] = "/tmp/finovar-ledger-bench-XXXXXX";
  const char* root = mkdtemp(pattern);
  if (root == nullptr) return 1;
  ScratchInstallation::LayOut(root, bin.parent_path());
  fs::create_directories(fs::path(root) / "registry");
  ::setenv("FINOVAR_REGISTRY_DIR", (fs::path(root) / "registry").c_str(), 1);
  ResetRegistry();
  if (!ScratchInstallation::WriteKeys(root)) return 1;
  const std::string pdf = (fs::path(root) / "century.pdf").string();

  std::vector<double> ledger, withPdf, started;
  for (int i = 0; i < runs; ++i) {
    ledger.push_back(Run({harness, "--case", LEDGER_BENCH_CASE, "--concept", "TEST_CONCEPT", "--data-dir", LEDGER_BENCH_DATA}));
    withPdf.push_back(Run({harness, "--case", LEDGER_BENCH_CASE, "--concept", "TEST_CONCEPT", "--data-dir",
                           LEDGER_BENCH_PRINT_DATA, "--pdf", pdf}));
    started.push_back(Run({startup, "--child", "program"}));
    if (ledger.back() < 0 || withPdf.back() < 0 || started.back() < 0) {
      std::fprintf(stderr, "ledger_benchmark: a child failed (run %d: %.0f %.0f %.0f)\n", i + 1, ledger.back(),
                   withPdf.back(), started.back());
      fs::remove_all(root);
      return 1;
    }
  }
  fs::remove_all(root);
  const double l = Median(ledger), p = Median(withPdf), s = Median(started);
  std::printf("100-year case, medians of %d runs\n", runs);
  std::printf("  finovar-ledger (JSON)          %8.1f ms  %5.2f x start-up\n", l, l / s);
  std::printf("  finovar-ledger --pdf           %8.1f ms  %5.2f x start-up\n", p, p / s);
  std::printf("  program start-up to chooser    %8.1f ms\n", s);
  return 0;
}
