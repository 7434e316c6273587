// The window of a retirement concept offscreen, in the main frame on the installed stores
// and a language library: the case of a 45-year-old male paying 20 years of 55, a document
// manager with the concept's one template (New needs no chooser), and the form's items.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <memory>
#include <optional>
#include <string>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "app/core/CConceptDocManager.h"
#include "app/core/CConceptDocTemplate.h"
#include "app/core/ConceptRecords.h"
#include "app/core/IConceptDocHost.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CMainFrame.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/framework/ConceptViews.h"
#include "concepts/retirement/RegisterRetirementConcepts.h"
#include "forms/binders/WidgeLibrary.h"
#include "platform/DynamicLibrary.h"
#include "platform/LanguageQuestions.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtWindows.h"
#include "platform/win/Resources.h"
#include "tests/app/casedata/CaseDataFixture.h"
#include "tests/forms/binders/BinderInstallation.h"
#include "tests/support/ConceptFormStandIns.h"

namespace retirement_window_test {

using concept_form_test::Host;
using concept_form_test::Shell;

// One flag answers both questions, so output and interface never differ in language within a test.
struct Language : ILanguageQuestions {
  explicit Language(bool f) : french(f) {}
  bool IsFrenchOutput() const override { return french; }
  bool IsFrenchUI() const override { return french; }
  bool french;
};

// One concept in one language: its library, the label and refusal its form shows, and the
// picture the form is left in.
struct RetirementForm {
  // Matched against the first pair's index to pick the concept code; with another value SetUp
  // takes the second pair's code.
  int index;
  bool french;
  const char* library;
  const char* withdrawalLabel;
  const char* refusal;
  const char* picture;
};

// Derived fixtures name the two concepts and their title function; the test parameter picks one
// concept, its language and its library. SetUp builds the window's surroundings from the bottom
// up, and TearDown takes them apart in an order of its own.
class RetirementWindowFixture : public ::testing::TestWithParam<RetirementForm> {
 protected:
  // The two concepts of the test by index and code (their view, report and dialog names
  // follow from the code), and their titles.
  struct Pair {
    int index;
    const char* code;
  };
  RetirementWindowFixture(Pair first, Pair second, ConceptNameFn name) : m_first(first), m_second(second), m_name(name) {}

  static void SetUpTestSuite() {
    if (QApplication::instance() == nullptr) {
      // QApplication keeps a reference to argc and the argv pointers for its whole life, hence the
      // statics. The object is left for the process to end, since Qt allows one application at a
      // time and later suites reuse it.
      static int argc = 1;
      static char name[] = "retirement_window_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
  }
  void SetUp() override {
    ASSERT_TRUE(InitialiseWidgeLibrary());
    RegisterStandardWindowClasses();
    installation = std::make_unique<BinderInstallation>(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data");
    // The resource handle wraps this library, so a failed load stops SetUp before anything looks
    // up a dialog or a string.
    library = LoadLibraryA(GetParam().library);
    ASSERT_NE(library, nullptr);
    resourceHandle.emplace(library);
    RegisterRetirementConcepts();
    caseData = std::make_unique<CInternalBridgeInfo>();
    caseData->m_strWithdrawalLibPath = "";
    caseData->m_strClientName = "Daniel Sample";
    caseData->m_strProductName = "Flexible Universal Life";
    caseData->m_nGender = 1;
    caseData->m_nAge = 45;
    caseData->m_dFaceAmount = 250000.0;
    caseData->m_dTaxRate = 0.45;
    // Age 45 plus 55 years carries the case to age 100, with premiums paid in the first 20 of
    // them.
    caseData->m_nYears = 55;
    caseData->m_nPremiumYears = 20;
    // The first insured repeats the age and sex of the case, so both places describe one person.
    caseData->m_Insureds[0].m_nAge = 45;
    caseData->m_Insureds[0].m_nGender = 1;
    bridge.emplace(caseData.get());

    frame = std::make_unique<CMainFrame>();
    frame->resize(900, 760);
    frame->show();
    SetConceptDocHost(&host);
    // The factory is global but captures this fixture and its frame; TearDown must clear it before
    // the frame goes, or a later document would call into a dead object.
    CConceptDocTemplate::SetFrameFactory([this](CConceptDoc& doc, CConceptDocTemplate& tmpl) -> IDocFrame* {
      return CChildFrame::Create(doc, tmpl, frame->MdiArea());
    });
    manager = std::make_unique<CConceptDocManager>(&shell);
    const std::string code = GetParam().index == m_first.index ? m_first.code : m_second.code;
    // The names are members because the row below keeps bare c_str pointers into them; they must
    // not change while the row is in use. A code "X" gives "X_View", "IDI_X" and "IDD_X".
    m_view = code + "_View";
    m_report = "IDI_" + code;
    m_dialog = "IDD_" + code;
    row.emplace(CONCEPT_ENTRY{GetParam().index, m_view.c_str(), 0, m_report.c_str(), m_dialog.c_str(), nullptr});
    // The template is handed the address of the row, so the row has to outlive the manager that
    // owns the template.
    manager->AddDocTemplate(std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame",
                                                                  row->m_lpszValidationClass, GetParam().index,
                                                                  &*row, m_name));
  }
  void TearDown() override {
    // Documents close while the frame, the host and the case are still there, and pending events
    // are then delivered to windows that still exist.
    manager->CloseAllDocuments();
    QApplication::processEvents();
    manager.reset();
    CConceptDocTemplate::SetFrameFactory(nullptr);
    SetConceptDocHost(nullptr);
    frame.reset();
    bridge.reset();
    // Registration is global and covers both concepts, so both are withdrawn whichever one the
    // parameter chose.
    for (int index : {m_first.index, m_second.index}) {
      UnregisterConceptView(index);
      UnregisterConceptRecord(index);
    }
    // The handle refers to the library and is given up before the library is unloaded.
    resourceHandle.reset();
    if (library != nullptr) FreeLibrary(library);
    installation.reset();
  }

  // Null when no child window is visible; with several visible, the last in the MDI list wins.
  // Item and Label use the result unchecked, so a form must be showing when they are called.
  CChildFrame* Window() const {
    CChildFrame* shown = nullptr;
    for (QMdiSubWindow* w : frame->MdiArea()->subWindowList())
      if (w->isVisible()) shown = dynamic_cast<CChildFrame*>(w);
    return shown;
  }
  QWidget* Item(int id) const { return WidgetFromHandle(GetDlgItem(Window()->FormWindow(), id)); }
  std::string Label(int id) const { return GetWindowTextString(GetDlgItem(Window()->FormWindow(), id)); }

  Language language{GetParam().french};
  // Takes the address of the member above; members are built in order of declaration, so the two
  // must keep this order.
  ScopedLanguageQuestions languageQuestions{&language};
  MessageBoxRecorder boxes;
  IConceptViewHost viewHost;
  NcpiProgramDirectory ncpi;
  std::unique_ptr<BinderInstallation> installation;
  HINSTANCE library = nullptr;
  // Optional, like the bridge and the row, because it needs values that exist only once SetUp
  // runs.
  std::optional<ScopedResourceHandle> resourceHandle;
  std::unique_ptr<CInternalBridgeInfo> caseData;
  std::optional<ScopedBridgeInfo> bridge;
  std::unique_ptr<CMainFrame> frame;
  std::optional<CONCEPT_ENTRY> row;
  Host host;
  Shell shell;
  std::unique_ptr<CConceptDocManager> manager;

 private:
  Pair m_first, m_second;
  ConceptNameFn m_name;
  std::string m_view, m_report, m_dialog;
};

}  // namespace retirement_window_test
