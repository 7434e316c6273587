// What the page composer asks of the application: the work and data directories, the
// font, shade and edition settings, the texts of its status dialog, and the dialog itself.
// The application installs its own host at start-up; tests install theirs. Until one is
// installed a plain host answers the settings' defaults and the current directory.
#pragma once
#include <memory>
#include <string>

#include "platform/gdi/WinGdi.h"

struct CIllustrationSettings {
  // Sub-key "Font" of the user key.
  int fontSize = 120;  // tenths of a point
  int fontItalic = 0;
  int pitchAndFamily = 34;
  std::string faceName = "Arial";
  // User key: "Highlight" and "RedShade%d", "GreenShade%d", "BlueShade%d" (1..4).
  int highlight = 1;
  COLORREF shades[4] = {RGB(255, 255, 206), RGB(255, 255, 206), RGB(255, 255, 206), RGB(255, 255, 206)};
  // The installation's insurer edition is not the generic one.
  bool insurerEdition = false;
};

// The modeless status window (dialog template 160, static text 1016) the user interface shows.
class IIllustrationStatusWindow {
 public:
  virtual ~IIllustrationStatusWindow() = default;
  virtual void SetStatus(const std::string& title, const std::string& text) = 0;
};

class IIllustrationHost {
 public:
  virtual ~IIllustrationHost() = default;
  // DOS paths: the work directory ("ShortPath") and the data directory ("Path").
  virtual std::string GetWorkDirectory() const = 0;
  virtual std::string GetDataDirectory() const = 0;
  virtual CIllustrationSettings GetSettings() const = 0;
  // Text `index` of text-store section `section` in the interface language.
  virtual std::string GetText(const char* section, int index) const = 0;
  // Creates the status window centred over the main window and shows it; null for none.
  virtual std::unique_ptr<IIllustrationStatusWindow> CreateStatusWindow() = 0;
};

// Null restores the plain host. Returns the host installed before (null for the plain one).
IIllustrationHost* SetIllustrationHost(IIllustrationHost* host);
IIllustrationHost& GetIllustrationHost();

// Installs a host for a scope; the one before comes back when it ends.
class ScopedIllustrationHost {
 public:
  explicit ScopedIllustrationHost(IIllustrationHost* host) : m_pPrevious(SetIllustrationHost(host)) {}
  ~ScopedIllustrationHost() { SetIllustrationHost(m_pPrevious); }
  ScopedIllustrationHost(const ScopedIllustrationHost&) = delete;
  ScopedIllustrationHost& operator=(const ScopedIllustrationHost&) = delete;

 private:
  IIllustrationHost* m_pPrevious;
};
