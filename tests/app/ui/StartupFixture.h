// A scratch installation of the build tree for start-up tests: one folder holding the
// installed data and the resource libraries (as the real installation does), a work
// folder, hives with the product keys, a recorder for message boxes, and a Qt
// application (offscreen) to show the windows on.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTimer>

#include "app/core/CConceptDoc.h"
#include "app/ui/CFINOVARApp.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/CNewConceptDlg.h"
#include "app/core/ProductKey.h"
#include "forms/stores/CRegKey.h"
#include "platform/DosPath.h"
#include "platform/MessageBox.h"
#include "tests/app/core/ScratchInstallation.h"
#include "tests/support/TempDir.h"

class StartupTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "startup_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
  }

  void SetUp() override {
    program = ScratchInstallation::LayOut(dir.Path(), std::getenv("FINOVAR_BUILD_DIR"));
    std::filesystem::create_directories(dir.File("registry"));
    for (const char* v : {"LC_ALL", "LC_MESSAGES"}) ::unsetenv(v);
    ::setenv("LANG", "en_CA.UTF-8", 1);
    original = std::filesystem::current_path();
  }
  void TearDown() override {
    theApp.ExitInstance();
    std::filesystem::current_path(original);
  }

  // Both product keys, "Path" and "ShortPath" (either can be left out).
  void Install(bool user = true, bool machine = true, bool path = true, bool shortPath = true) {
    ASSERT_TRUE(ScratchInstallation::WriteKeys(dir.Path(), {user, machine, path, shortPath}));
  }
  void SetUser(const char* name, const char* value) {
    CRegKey k(HKEY_CURRENT_USER, kProductKeyPath, KEY_ALL_ACCESS);
    k.SetValue(name, value);
    k.Close();
  }
  void SetUserInt(const char* name, DWORD value) {
    CRegKey k(HKEY_CURRENT_USER, kProductKeyPath, KEY_ALL_ACCESS);
    k.SetDWordValue(name, value);
    k.Close();
  }

  // What the test does with the chooser once it is up (it runs inside the dialog's loop).
  void OnChooser(std::function<void(CNewConceptDlg&)> act) {
    chooserAct = std::move(act);
    WatchForChooser();
  }

  BOOL Start(std::vector<std::string> args = {}) {
    SetArguments(std::move(args));
    return theApp.InitInstance();
  }
  // The whole run as the program makes it, to its exit status.
  int RunProgram(std::vector<std::string> args = {}) {
    SetArguments(std::move(args));
    return theApp.RunProgram();
  }

  // Starts and takes CG_CA (which the sample case passes, and which has no record class yet,
  // so no document opens) in the chooser, so that the
  // frame shows; the frame, or null when it did not show.
  CMainFrame* StartToTheFrame(std::function<void(CNewConceptDlg&)> alsoInChooser = {}) {
    OnChooser([alsoInChooser](CNewConceptDlg& dlg) {
      if (alsoInChooser) alsoInChooser(dlg);
      for (int i = 0; i < dlg.List()->count() && dlg.m_nConceptIndex != 21; ++i) dlg.List()->setCurrentRow(i);
      dlg.OkButton()->click();
    });
    if (!Start()) return nullptr;
    // The concept the chooser opened is only the way in: nothing of it is to be saved, so
    // closing it (or opening another) asks nothing.
    for (CConceptDoc* doc : CConceptDoc::LiveDocuments()) doc->SetModifiedFlag(FALSE);
    CMainFrame* frame = theApp.GetMainFrame();
    return frame != nullptr && frame->isVisible() ? frame : nullptr;
  }

  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> t;
    for (const auto& b : boxes.boxes) t.push_back(b.text);
    return t;
  }

  TempDir dir;
  ScopedRegistryDirectory registry{dir.File("registry")};
  std::filesystem::path program;
  std::filesystem::path original;
  MessageBoxRecorder boxes;
  bool chooserSeen = false;

 private:
  void SetArguments(std::vector<std::string> args) {
    args.insert(args.begin(), "finovar");
    argvStore = args;
    argvPtrs.clear();
    for (std::string& a : argvStore) argvPtrs.push_back(a.data());
    argvPtrs.push_back(nullptr);
    theApp.SetCommandLine(static_cast<int>(argvStore.size()), argvPtrs.data());
  }
  void WatchForChooser() {
    QTimer::singleShot(10, &guard, [this] {
      CNewConceptDlg* dlg = CNewConceptDlg::Active();
      if (dlg == nullptr || !dlg->Dialog()->isVisible()) {
        WatchForChooser();
        return;
      }
      chooserSeen = true;
      if (chooserAct) chooserAct(*dlg);
    });
  }
  std::function<void(CNewConceptDlg&)> chooserAct;
  QObject guard;  // its timers die with the test
  std::vector<std::string> argvStore;
  std::vector<char*> argvPtrs;
};
