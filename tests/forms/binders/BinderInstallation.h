// The installed side of a form-binder test: the layout and text stores opened in a data
// directory (as drive D:) and registered for the binders, and the application's two shared
// brushes; everything is undone when it goes.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "forms/stores/AppDirectories.h"
#include "forms/stores/CLayoutFile.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/stores/InstalledData.h"
#include "forms/binders/UI_CONTROL.h"
#include "platform/gdi/CBrush.h"
#include "platform/DosPath.h"
#include "platform/gdi/WinGdi.h"

class BinderInstallation {
 public:
  explicit BinderInstallation(const std::string& dataDir) : m_drives('D', dataDir) {
    g_dataDir = CFileSpec();
    g_dataDir.SetDirectory("D:\\");
    layouts = std::make_unique<CLayoutFile>("FINOVAR.WCR");
    texts = std::make_unique<CStringTableFile>("FINOVAR.WCT");
    EXPECT_TRUE(layouts->IsOpen()) << layouts->GetErrorText().GetString();
    EXPECT_TRUE(texts->IsOpen()) << texts->GetErrorText().GetString();
    m_stores.emplace(texts.get(), layouts.get());
  }
  BinderInstallation(const BinderInstallation&) = delete;
  BinderInstallation& operator=(const BinderInstallation&) = delete;

 private:
  // Declared in the order they are made; they are undone in the reverse order.
  ScopedDriveMappings m_drives;
  ScopedAppDirectories m_directories;

 public:
  std::unique_ptr<CLayoutFile> layouts;
  std::unique_ptr<CStringTableFile> texts;
  CBrush navy{RGB(0, 0, 128)};
  CBrush buttonFace{RGB(212, 208, 200)};

 private:
  std::optional<ScopedInstalledStores> m_stores;
  ScopedSharedBrushes m_brushes{navy, buttonFace};
};
