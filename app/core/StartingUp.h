// TRUE while the application's start-up runs: cancelling the first concept chooser then
// ends the program instead of leaving an empty frame.
#pragma once
#include "platform/WinTypes.h"

extern BOOL g_bStartingUp;

// Sets the flag for a scope; the flag before comes back when it ends.
class ScopedStartingUp {
 public:
  explicit ScopedStartingUp(BOOL startingUp) : m_bPrevious(g_bStartingUp) { g_bStartingUp = startingUp; }
  ~ScopedStartingUp() { g_bStartingUp = m_bPrevious; }
  ScopedStartingUp(const ScopedStartingUp&) = delete;
  ScopedStartingUp& operator=(const ScopedStartingUp&) = delete;

 private:
  BOOL m_bPrevious;
};
