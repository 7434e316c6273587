// Start-up time of the program against a bare Qt window, in one run of one binary.
//
//   startup_benchmark [runs]
//
// Each run starts this same executable twice as a child process, offscreen: once bringing
// the program up on a scratch installation of the build tree until the File-New chooser
// is on the screen, once showing a bare window. A child ends the moment its window is
// exposed, so the times are start-up alone. Prints the medians and their ratio.
//
// The bare window shows one line of text: every window of the program shows some, and the
// first text on the screen costs the toolkit its font set-up (fontconfig's configuration and
// font list), which a window without text never pays.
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

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "app/ui/CFINOVARApp.h"
#include "app/ui/CNewConceptDlg.h"
#include "tests/app/core/ScratchInstallation.h"
#include "platform/DynamicLibrary.h"
#include "platform/MessageBox.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Ends the process as soon as the window is exposed.
void ExitWhenExposed(QWidget* (*find)()) {
  QTimer* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [find] {
    QWidget* w = find();
    if (w != nullptr && w->windowHandle() != nullptr && w->windowHandle()->isExposed()) std::_Exit(0);
  });
  poll->start(1);
}

int ChildBare(int argc, char** argv) {
  QApplication qt(argc, argv);
  static QWidget* window = nullptr;
  window = new QWidget;
  window->resize(400, 300);
  new QLabel("FINOVAR", window);
  window->show();
  ExitWhenExposed([] { return window; });
  return QApplication::exec();
}

int ChildProgram(int argc, char** argv) {
  QApplication qt(argc, argv);
  MessageBoxRecorder boxes;  // nothing may wait for a click here
  ExitWhenExposed([]() -> QWidget* {
    CNewConceptDlg* dlg = CNewConceptDlg::Active();
    return dlg != nullptr ? dlg->Dialog() : nullptr;
  });
  char name[] = "finovar";
  char* args[] = {name, nullptr};
  theApp.SetCommandLine(1, args);
  theApp.InitInstance();
  std::fprintf(stderr, "the chooser never showed (%zu message boxes: %s)\n", boxes.boxes.size(),
               boxes.boxes.empty() ? "" : boxes.boxes.front().text.c_str());
  return 2;
}

bool Install(const fs::path& root) {
  ScratchInstallation::LayOut(root, fs::path(GetProgramDirectory()).parent_path());
  fs::create_directories(root / "registry");
  ::setenv("FINOVAR_REGISTRY_DIR", (root / "registry").c_str(), 1);
  ResetRegistry();
  return ScratchInstallation::WriteKeys(root);
}

double RunChild(const char* self, const char* mode) {
  char* args[] = {const_cast<char*>(self), const_cast<char*>("--child"), const_cast<char*>(mode), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, self, nullptr, nullptr, args, environ) != 0) return -1;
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
  if (argc >= 3 && std::string(argv[1]) == "--child")
    return std::string(argv[2]) == "bare" ? ChildBare(1, argv) : ChildProgram(1, argv);

  const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 10;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  char pattern[] = "/tmp/finovar-startup-XXXXXX";
  const char* root = mkdtemp(pattern);
  if (root == nullptr || !Install(root)) {
    std::fprintf(stderr, "cannot lay out the scratch installation\n");
    return 1;
  }
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  std::vector<double> program, bare;
  for (int i = 0; i < runs; ++i) {
    bare.push_back(RunChild(self.c_str(), "bare"));
    program.push_back(RunChild(self.c_str(), "program"));
    if (bare.back() < 0 || program.back() < 0) {
      std::fprintf(stderr, "a child failed (run %d)\n", i + 1);
      fs::remove_all(root);
      return 1;
    }
  }
  fs::remove_all(root);
  const double p = Median(program), b = Median(bare);
  std::printf("start-up until the chooser: %.1f ms, bare window: %.1f ms (medians of %d), ratio %.2f\n", p, b,
              runs, b > 0 ? p / b : 0.0);
  return 0;
}
