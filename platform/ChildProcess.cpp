#include "platform/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

CChildProcess::~CChildProcess() {
  if (m_pid > 0 && !m_ended) Poll();
}

bool CChildProcess::Start(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& workingDirectory) {
  m_pid = -1;
  m_ended = false;
  m_exitCode = m_signal = 0;
  m_error.clear();
  if (program.empty()) {
    m_error = "no program was named";
    return false;
  }
  // The checks the spawn would make, so that the message names the file or the folder.
  struct stat st {};
  if (::stat(program.c_str(), &st) != 0) {
    m_error = program + ": " + std::strerror(errno);
    return false;
  }
  if (!S_ISREG(st.st_mode) || ::access(program.c_str(), X_OK) != 0) {
    m_error = program + ": " + std::strerror(EACCES);
    return false;
  }
  if (!workingDirectory.empty()) {
    if (::stat(workingDirectory.c_str(), &st) != 0) {
      m_error = workingDirectory + ": " + std::strerror(errno);
      return false;
    }
    if (!S_ISDIR(st.st_mode)) {
      m_error = workingDirectory + ": " + std::strerror(ENOTDIR);
      return false;
    }
  }

  std::vector<std::string> argv{program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> pointers;
  for (std::string& a : argv) pointers.push_back(a.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int rc = workingDirectory.empty() ? 0 : posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
  // The program starts with every signal at its default and none blocked, whatever this
  // process (or its toolkit) has set for itself.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  // posix_spawn, not posix_spawnp: the path is the program, never a name to search for.
  if (rc == 0) rc = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, pointers.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    m_error = program + ": " + std::strerror(rc);
    return false;
  }
  m_pid = pid;
  return true;
}

void CChildProcess::Ended(int status) {
  m_ended = true;
  if (WIFEXITED(status)) {
    m_exitCode = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    m_signal = WTERMSIG(status);
    m_exitCode = 128 + m_signal;
  }
}

bool CChildProcess::Poll() {
  if (m_pid <= 0 || m_ended) return m_ended;
  int status = 0;
  const pid_t r = ::waitpid(m_pid, &status, WNOHANG);
  if (r == m_pid) {
    Ended(status);
  } else if (r < 0 && errno != EINTR) {
    // Someone else reaped it (ECHILD): it has ended all the same, its code unknown.
    m_ended = true;
    m_exitCode = -1;
  }
  return m_ended;
}

int CChildProcess::Wait() {
  while (m_pid > 0 && !m_ended) {
    int status = 0;
    const pid_t r = ::waitpid(m_pid, &status, 0);
    if (r == m_pid) Ended(status);
    else if (r < 0 && errno != EINTR) {
      m_ended = true;
      m_exitCode = -1;
    }
  }
  return m_exitCode;
}
