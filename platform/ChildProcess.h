// Starting another program and waiting for it, in place of CreateProcess and
// GetExitCodeProcess. The program gets its arguments as a vector, each passed exactly as
// given: no shell ever reads them, so spaces, quotes and other signs mean nothing special.
// The wait has two forms: Wait blocks, Poll only looks, so a window can keep its event
// loop running and ask again on each pass. The end of the process is told apart from its
// exit code, so no exit code (not even Windows' STILL_ACTIVE, 259) reads as "still running".
#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

class CChildProcess {
 public:
  CChildProcess() = default;
  // A process still running when its object goes is left to run; one that has ended is reaped.
  ~CChildProcess();
  CChildProcess(const CChildProcess&) = delete;
  CChildProcess& operator=(const CChildProcess&) = delete;

  // Starts the program at that host path (never looked up along a search path) with
  // argv[0] the path itself and then the arguments, in workingDirectory (empty: ours),
  // with our environment. FALSE when it cannot run (no such file, not executable, no such
  // folder): Error() then names the cause, and nothing was started.
  bool Start(const std::string& program, const std::vector<std::string>& arguments,
             const std::string& workingDirectory);

  // TRUE once the process has ended (and from then on); never blocks.
  bool Poll();
  // Blocks until the process has ended; its exit code (as ExitCode).
  int Wait();

  bool IsStarted() const { return m_pid > 0; }
  bool HasEnded() const { return m_ended; }
  // The exit status the program gave (the host keeps its low 8 bits: exit(259) gives 3);
  // 128 + the signal's number for a program a signal ended, as the shells report it.
  int ExitCode() const { return m_exitCode; }
  // The signal that ended the program; 0 when it exited.
  int TermSignal() const { return m_signal; }
  const std::string& Error() const { return m_error; }

 private:
  void Ended(int status);

  pid_t m_pid = -1;
  bool m_ended = false;
  int m_exitCode = 0;
  int m_signal = 0;
  std::string m_error;
};
