// What a concept document asks of the program around it: the settings, the main window's
// title and state, and a wait cursor while it saves. The application installs itself;
// tests and the command-line tools install their own or none (then nothing is written).
#pragma once

class CFINOVARProfile;

class IConceptDocHost {
 public:
  virtual ~IConceptDocHost() = default;
  // The four open product keys; null when the program runs without settings.
  virtual CFINOVARProfile* GetProfile() = 0;
  virtual void SetMainWindowTitle(const char* title) = 0;
  virtual bool IsMainWindowMaximized() const = 0;
  virtual void BeginWaitCursor() {}
  virtual void EndWaitCursor() {}
  // A document took this path (opened or saved under it): it heads the recent files.
  virtual void AddToRecentFileList(const char* /*path*/) {}
};

// Null removes the host.
void SetConceptDocHost(IConceptDocHost* host);
IConceptDocHost* GetConceptDocHost();
