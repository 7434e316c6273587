// The retirement-income forms (RP_TS, RP_RC, RP_SD) in their concept windows, in both
// languages: each shows its own fields with their labels, refuses a value out of range
// with its message as it is typed, and is pictured for a look by eye.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>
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
#include "concepts/retirement/RP_TS_View.h"
#include "forms/binders/WidgeLibrary.h"
#include "forms/stores/AppDirectories.h"
#include "platform/DynamicLibrary.h"
#include "platform/LanguageQuestions.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtWindows.h"
#include "platform/win/Resources.h"
#include "tests/app/casedata/CaseDataFixture.h"
#include "tests/forms/binders/BinderInstallation.h"
#include "tests/support/ConceptFormStandIns.h"

namespace {

using concept_form_test::Shell;

using concept_form_test::Host;

// One flag answers for both the output and the interface, so a test never mixes the two languages.
struct Language : ILanguageQuestions {
  explicit Language(bool f) : french(f) {}
  bool IsFrenchOutput() const override { return french; }
  bool IsFrenchUI() const override { return french; }
  bool french;
};

const char* Name(int) { return "Retirement income"; }

// One row of the suite: the concept with the names its template entry needs, the language, and the
// label, typed text and refusal expected in that language.
struct Form {
  int index;
  const char* view;
  const char* report;
  const char* dialog;
  bool french;
  const char* library;
  UINT labelId;
  const char* label;
  UINT typedId;  // a percent field typed out of its range
  const char* typed;
  const char* refusal;
  const char* picture;
};

// Builds a whole application shell around one concept for each test. SetUp hands out raw pointers
// to members of the fixture, so TearDown has to withdraw them before those members go.
class RetirementIncomeWindowTest : public ::testing::TestWithParam<Form> {
 protected:
  static void SetUpTestSuite() {
    // Qt allows one application object per process, so it is created only if none exists yet and
    // is then left alive for the later suites.
    if (QApplication::instance() == nullptr) {
      // QApplication keeps referring to argc and argv for its whole life, so they are static
      // rather than locals of this function.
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
    // The language library is loaded and made the resource source before any window is built, as
    // the labels the tests compare depend on it.
    library = LoadLibraryA(GetParam().library);
    ASSERT_NE(library, nullptr);
    resourceHandle.emplace(library);
    RegisterRetirementConcepts();
    caseData = std::make_unique<CInternalBridgeInfo>();
    caseData->m_strWithdrawalLibPath = "";
    caseData->m_strClientName = "Daniel Sample";
    caseData->m_strProductName = "Flexible Universal Life";
    caseData->m_nGender = 1;
    // The age and gender are given again for the first insured below; keep both in step. At 45,
    // the 55 years run to age 100.
    caseData->m_nAge = 45;
    caseData->m_dFaceAmount = 250000.0;
    caseData->m_dTaxRate = 0.45;
    caseData->m_nYears = 55;
    caseData->m_nPremiumYears = 20;
    caseData->m_Insureds[0].m_nAge = 45;
    caseData->m_Insureds[0].m_nGender = 1;
    // The bridge gets a plain pointer, so caseData must outlive it; TearDown resets the bridge
    // while caseData still exists.
    bridge.emplace(caseData.get());

    frame = std::make_unique<CMainFrame>();
    frame->resize(900, 760);
    frame->show();
    SetConceptDocHost(&host);
    // The factory captures this and puts each document's window in the frame's MDI area, so the
    // frame must exist before a document opens and the factory is cleared before the frame is
    // destroyed.
    CConceptDocTemplate::SetFrameFactory([this](CConceptDoc& doc, CConceptDocTemplate& tmpl) -> IDocFrame* {
      return CChildFrame::Create(doc, tmpl, frame->MdiArea());
    });
    manager = std::make_unique<CConceptDocManager>(&shell);
    // The entry lives in a member because the template is given its address; a local would leave
    // that pointer dangling once SetUp returned.
    row.emplace(CONCEPT_ENTRY{GetParam().index, GetParam().view, 0, GetParam().report, GetParam().dialog, nullptr});
    manager->AddDocTemplate(std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame",
                                                                  row->m_lpszValidationClass, GetParam().index,
                                                                  &*row, Name));
  }
  // Undoes SetUp roughly backwards: the documents close first, while the frame, the case data and
  // the language library they may use are still there.
  void TearDown() override {
    manager->CloseAllDocuments();
    // Lets events posted by the closing windows run before the manager and the frame are gone.
    QApplication::processEvents();
    manager.reset();
    CConceptDocTemplate::SetFrameFactory(nullptr);
    SetConceptDocHost(nullptr);
    frame.reset();
    bridge.reset();
    // SetUp registers the concepts anew for every test, so all three are removed here although a
    // test opens only one.
    for (int index : {kConceptRP_TS, kConceptRP_RC, kConceptRP_SD}) {
      UnregisterConceptView(index);
      UnregisterConceptRecord(index);
    }
    // The resource handle is given up before the library it refers to is freed.
    resourceHandle.reset();
    if (library != nullptr) FreeLibrary(library);
    installation.reset();
  }

  // Gives the last visible subwindow in the list, or null when none is visible or it is not a
  // CChildFrame.
  CChildFrame* Window() const {
    CChildFrame* shown = nullptr;
    for (QMdiSubWindow* w : frame->MdiArea()->subWindowList())
      if (w->isVisible()) shown = dynamic_cast<CChildFrame*>(w);
    return shown;
  }
  // Item and Label both dereference Window(), so call them only once a document window is known to
  // be open.
  QWidget* Item(int id) const { return WidgetFromHandle(GetDlgItem(Window()->FormWindow(), id)); }
  std::string Label(int id) const { return GetWindowTextString(GetDlgItem(Window()->FormWindow(), id)); }

  // Members are built in this order: language takes the test's parameter first, then
  // languageQuestions takes its address. Both are in place before SetUp runs.
  Language language{GetParam().french};
  ScopedLanguageQuestions languageQuestions{&language};
  MessageBoxRecorder boxes;
  IConceptViewHost viewHost;
  NcpiProgramDirectory ncpi;
  std::unique_ptr<BinderInstallation> installation;
  HINSTANCE library = nullptr;
  std::optional<ScopedResourceHandle> resourceHandle;
  std::unique_ptr<CInternalBridgeInfo> caseData;
  std::optional<ScopedBridgeInfo> bridge;
  std::unique_ptr<CMainFrame> frame;
  std::optional<CONCEPT_ENTRY> row;
  Host host;
  Shell shell;
  // Declared last and so destroyed first, ahead of the shell and the row it was given pointers to.
  std::unique_ptr<CConceptDocManager> manager;
};

TEST_P(RetirementIncomeWindowTest, TheFormShowsItsOwnFieldsAndRefusesAValueOutOfRange) {
  manager->OnFileNew();
  ASSERT_NE(Window(), nullptr);
  CConceptView* view = Window()->FormView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Label(GetParam().labelId), GetParam().label);
  // The control may be a line edit or a spin box, depending on the form. The classes are
  // unrelated, so at most one cast succeeds; if neither does, typed is null and the assertion
  // stops the test.
  auto* field = dynamic_cast<QLineEdit*>(Item(GetParam().typedId));
  auto* spin = dynamic_cast<QAbstractSpinBox*>(Item(GetParam().typedId));
  QWidget* typed = field != nullptr ? static_cast<QWidget*>(field) : static_cast<QWidget*>(spin);
  ASSERT_NE(typed, nullptr);
  typed->setFocus();
  // selectAll is not a member of QWidget, so it goes through whichever typed pointer is set. It
  // makes the keys replace the proposed value.
  if (field != nullptr) field->selectAll();
  if (spin != nullptr) spin->selectAll();
  QTest::keyClicks(typed, GetParam().typed);
  // Return commits the text: 9 is above the 5.00% bound and 150 above the 100.00% one, so every
  // row ends in a refusal.
  QTest::keyClick(typed, Qt::Key_Return);
  QApplication::processEvents();
  // One entry must give one message, and the list must not be empty before its first element is
  // read.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, GetParam().refusal);

  QApplication::processEvents();
  const QImage shot = WidgetFromHandle(Window()->FormWindow())->grab().toImage();
  const QString dir = QString(std::getenv("FINOVAR_BUILD_DIR")) + "/test-artifacts";
  QDir().mkpath(dir);
  EXPECT_TRUE(shot.save(dir + "/" + GetParam().picture));
}

// Three concepts in two languages. The literal "\xC9" "cart" is split because c and a are
// hexadecimal digits: written in one piece, the escape would swallow them. In "\xE8le" the l ends
// the escape by itself.
INSTANTIATE_TEST_SUITE_P(
    Forms, RetirementIncomeWindowTest,
    ::testing::Values(
        Form{kConceptRP_TS, "RP_TS_View", "IDI_RP_TS", "IDD_RP_TS", false, "English", 1315, "Side account spread", 1215,
             "9", "The value must lie between 5.00% and -5.00%.", "form-rp-ts.png"},
        Form{kConceptRP_TS, "RP_TS_View", "IDI_RP_TS", "IDD_RP_TS", true, "French", 1315,
             "\xC9" "cart du compte parall\xE8le", 1215, "9", "La valeur doit se situer entre 5.00 % et -5.00 %.",
             "form-rp-ts-fr.png"},
        Form{kConceptRP_RC, "RP_RC_View", "IDI_RP_RC", "IDD_RP_RC", false, "English", 1312, "Level income", 1219, "150",
             "The value must lie between 100.00% and 0.00%.", "form-rp-rc.png"},
        Form{kConceptRP_RC, "RP_RC_View", "IDI_RP_RC", "IDD_RP_RC", true, "French", 1312, "Revenu uniforme", 1219, "150",
             "La valeur doit se situer entre 100.00 % et 0.00 %.", "form-rp-rc-fr.png"},
        Form{kConceptRP_SD, "RP_SD_View", "IDI_RP_SD", "IDD_RP_SD", false, "English", 1321, "Split basis", 1215, "9",
             "The value must lie between 5.00% and -5.00%.", "form-rp-sd.png"},
        Form{kConceptRP_SD, "RP_SD_View", "IDI_RP_SD", "IDD_RP_SD", true, "French", 1321, "Base du partage", 1215, "9",
             "La valeur doit se situer entre 5.00 % et -5.00 %.", "form-rp-sd-fr.png"}));

}  // namespace
