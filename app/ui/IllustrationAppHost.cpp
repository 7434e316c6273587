/*
 * Answers the illustration composer's questions from the program's profile, directories and texts,
 * and gives it a status window to report progress in. Settings are read from the profile at each
 * GetSettings call, so a change there shows in the next call. The texts and the main window come
 * through callbacks that are called when needed and may be empty.
 */
#include "app/ui/IllustrationAppHost.h"

#include <QApplication>
#include <QWidget>

#include "app/casedata/InsurerEdition.h"
#include "app/core/CFINOVARProfile.h"
#include "app/core/ProfileDefaults.h"
#include "forms/stores/AppDirectories.h"
#include "platform/qt/QtWindows.h"
#include "platform/qt/ResourceLoader.h"
#include "platform/win/Resources.h"
#include "platform/win/WinUser.h"
#include "resources/resource.h"

namespace {
constexpr int kStatusText = 1016;

class StatusWindow : public IIllustrationStatusWindow {
 public:
  // Takes over the dialog handle: the destructor destroys the window, so releasing this object is
  // what ends the display.
  explicit StatusWindow(HWND dialog) : m_hwnd(dialog) {}
  ~StatusWindow() override { ::DestroyWindow(m_hwnd); }
  void SetStatus(const std::string& title, const std::string& text) override {
    ::SetWindowTextA(m_hwnd, title.c_str());
    if (HWND item = ::GetDlgItem(m_hwnd, kStatusText)) ::SetWindowTextA(item, text.c_str());
    if (QWidget* widget = WidgetFromHandle(m_hwnd)) {
      // A dialog's own text is not its caption on this host: the pass's title goes there.
      widget->setWindowTitle(FromAnsi(title));
      // Composing holds the event loop: the dialog is painted now, not when it ends.
      widget->repaint();
    }
  }

 private:
  HWND m_hwnd;
};
}  // namespace

// The profile is held by reference and has to outlive the host.
CAppIllustrationHost::CAppIllustrationHost(CFINOVARProfile& profile, TextSource texts, std::function<QWidget*()> mainWindow)
    : m_profile(profile), m_texts(std::move(texts)), m_mainWindow(std::move(mainWindow)) {}

std::string CAppIllustrationHost::GetWorkDirectory() const { return AppDirectories::Work().ToStdString(); }
std::string CAppIllustrationHost::GetDataDirectory() const { return AppDirectories::Data().ToStdString(); }

CIllustrationSettings CAppIllustrationHost::GetSettings() const {
  CIllustrationSettings s;
  // A closed profile yields the structure's own defaults, and the insurer edition is not asked for
  // either.
  if (!m_profile.IsOpen()) return s;
  s.fontSize = m_profile.GetProfileInt(kProfileFont, "Size", ProfileDefaults::kFontSize);
  s.fontItalic = m_profile.GetProfileInt(kProfileFont, "Italic", ProfileDefaults::kFontItalic);
  s.pitchAndFamily = m_profile.GetProfileInt(kProfileFont, "PitchAndFamily", ProfileDefaults::kFontPitchAndFamily);
  s.faceName = m_profile.GetProfileString(kProfileFont, "FaceName", ProfileDefaults::kFontFaceName).ToStdString();
  // An entry stored as an empty string would get past the fallback above, so it is replaced here.
  if (s.faceName.empty()) s.faceName = ProfileDefaults::kFontFaceName;
  s.highlight = m_profile.GetProfileInt(kProfileUser, "Highlight", ProfileDefaults::kHighlight);
  for (int i = 0; i < 4; ++i) {
    char red[16], green[16], blue[16];
    // Entries are numbered from 1: i = 0 reads RedShade1 and i = 3 reads RedShade4.
    std::snprintf(red, sizeof red, "RedShade%d", i + 1);
    std::snprintf(green, sizeof green, "GreenShade%d", i + 1);
    std::snprintf(blue, sizeof blue, "BlueShade%d", i + 1);
    auto part = [this](const char* name, int fallback) {
      // Clamped before the cast, because a BYTE would wrap: a stored 300 becomes 255, not 44, and
      // -5 becomes 0.
      return static_cast<BYTE>(std::clamp(m_profile.GetProfileInt(kProfileUser, name, fallback), 0, 255));
    };
    s.shades[i] = RGB(part(red, ProfileDefaults::kRedShade), part(green, ProfileDefaults::kGreenShade),
                      part(blue, ProfileDefaults::kBlueShade));
  }
  s.insurerEdition = GetInsurerEdition() != InsurerEdition::Generic;
  return s;
}

std::string CAppIllustrationHost::GetText(const char* section, int index) const {
  return m_texts ? m_texts(section, index) : std::string();
}

std::unique_ptr<IIllustrationStatusWindow> CAppIllustrationHost::CreateStatusWindow() {
  QWidget* main = m_mainWindow ? m_mainWindow() : nullptr;
  if (AfxGetResourceHandle() == nullptr) return nullptr;
  HWND dialog = CreateDialogFromResource(AfxGetResourceHandle(), IDD_PAGE_STATUS, nullptr);
  QWidget* widget = dialog != nullptr ? WidgetFromHandle(dialog) : nullptr;
  if (widget == nullptr) return nullptr;
  if (main != nullptr) {
    // The size has to be settled before centring. With a main window centred on (500, 400) and a
    // 300 by 100 dialog, the corner goes to (350, 350).
    widget->adjustSize();
    const QPoint centre = main->frameGeometry().center();
    widget->move(centre - QPoint(widget->width() / 2, widget->height() / 2));
  }
  widget->show();
  widget->repaint();
  return std::make_unique<StatusWindow>(dialog);
}
