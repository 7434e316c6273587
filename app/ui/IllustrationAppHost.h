// The program's side of the printed illustration: the composer's host, answering from the
// settings (the "Font" sub-key, "Highlight" and the shades, the insurer edition) and
// showing the status dialog (template 160) while the pages are composed.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "concepts/framework/IllustrationHost.h"

class CFINOVARProfile;
class QWidget;

class CAppIllustrationHost : public IIllustrationHost {
 public:
  using TextSource = std::function<std::string(const char* section, int index)>;
  CAppIllustrationHost(CFINOVARProfile& profile, TextSource texts, std::function<QWidget*()> mainWindow);

  std::string GetWorkDirectory() const override;
  std::string GetDataDirectory() const override;
  CIllustrationSettings GetSettings() const override;
  std::string GetText(const char* section, int index) const override;
  std::unique_ptr<IIllustrationStatusWindow> CreateStatusWindow() override;

 private:
  CFINOVARProfile& m_profile;
  TextSource m_texts;
  std::function<QWidget*()> m_mainWindow;
};
