// A test whose stores live in a scratch data directory (drive D:), with message boxes
// recorded instead of shown.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/stores/AppDirectories.h"
#include "forms/stores/InstalledData.h"
#include "platform/DosPath.h"
#include "platform/MessageBox.h"
#include "tests/support/TempDir.h"

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDriveMapping('D', dir.Path());
    g_dataDir = CFileSpec();
    g_dataDir.SetDirectory("D:\\");
  }
  // Writes the bytes as the named file of the data directory and opens a store on it.
  template <class Store>
  std::unique_ptr<Store> OpenStore(const char* name, const std::string& bytes) {
    dir.Write(name, bytes);
    return std::make_unique<Store>(name);
  }
  TempDir dir;
  MessageBoxRecorder boxes;
  ScopedDriveMappings drives;
  ScopedAppDirectories directories;
};
