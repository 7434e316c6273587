// The installed side of a form-binder test: the layout and text stores opened in a data
// directory (as drive D:) and registered for the binders, and the application's two shared
// brushes; everything is undone when it goes.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/stores/CLayoutFile.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/stores/InstalledData.h"
#include "forms/binders/UI_CONTROL.h"
#include "platform/gdi/CBrush.h"
#include "platform/DosPath.h"
#include "platform/gdi/WinGdi.h"

class BinderInstallation {
 public:
  explicit BinderInstallation(const std::string& dataDir) {
    SetDriveMapping('D', dataDir);
    g_dataDir = CFileSpec();
    g_dataDir.SetDirectory("D:\\");
    layouts = std::make_unique<CLayoutFile>("FINOVAR.WCR");
    texts = std::make_unique<CStringTableFile>("FINOVAR.WCT");
    EXPECT_TRUE(layouts->IsOpen()) << layouts->GetErrorText().GetString();
    EXPECT_TRUE(texts->IsOpen()) << texts->GetErrorText().GetString();
    SetInstalledStores(texts.get(), layouts.get());
    UI_CONTROL::SetSharedBrushes(navy, buttonFace);
  }
  ~BinderInstallation() {
    UI_CONTROL::SetSharedBrushes(nullptr, nullptr);
    SetInstalledStores(nullptr, nullptr);
    texts.reset();
    layouts.reset();
    g_dataDir = CFileSpec();
    ClearDriveMappings();
  }
  BinderInstallation(const BinderInstallation&) = delete;
  BinderInstallation& operator=(const BinderInstallation&) = delete;

  std::unique_ptr<CLayoutFile> layouts;
  std::unique_ptr<CStringTableFile> texts;
  CBrush navy{RGB(0, 0, 128)};
  CBrush buttonFace{RGB(212, 208, 200)};
};
