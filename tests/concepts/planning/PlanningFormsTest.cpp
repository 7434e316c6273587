// The forms of PM_AM, WN_CI, MI_IR and WN_SD in a concept window offscreen, on the installed
// layouts and texts and the language libraries: what the user sees and can type, in English
// and in French. Each form is saved as a picture under test-artifacts/planning.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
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
#include "concepts/planning/MI_IR_View.h"
#include "concepts/planning/PM_AM_View.h"
#include "concepts/planning/WN_CI_View.h"
#include "concepts/planning/WN_SD_View.h"
#include "concepts/planning/RegisterPlanningConcepts.h"
#include "forms/binders/WidgeLibrary.h"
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

using concept_form_test::Languages;

const char* Name(int) { return "Planning"; }

// The index is the key of the concept in the view and record registries, so the values below must
// stay in step with the list that TearDown unregisters.
struct Concept {
  int index;
  const char* view;
  const char* icon;
  const char* dialog;
};
const Concept kAm{18, "PM_AM_View", "IDI_PM_AM", "IDD_PM_AM"};
const Concept kIr{24, "MI_IR_View", "IDI_MI_IR", "IDD_MI_IR"};
const Concept kSd{35, "WN_SD_View", "IDI_WN_SD", "IDD_WN_SD"};
const Concept kCi{37, "WN_CI_View", "IDI_WN_CI", "IDD_WN_CI"};

// The parameter is the language: true runs a test in French, false in English. Each test builds
// the whole application around one case, with a real main frame, and TearDown takes it down in an
// order that matters.
class PlanningFormsTest : public ::testing::TestWithParam<bool> {
 protected:
  static void SetUpTestSuite() {
    // QApplication keeps references to argc and argv for its whole life, so they are static. The
    // object is left in place for the process, and a second call finds it through instance() and
    // makes no other.
    if (QApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "planning_forms_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
  }
  void SetUp() override {
    // A failed ASSERT here skips the test body, but gtest still runs TearDown, which is why that
    // checks manager and library for null.
    ASSERT_TRUE(InitialiseWidgeLibrary());
    RegisterStandardWindowClasses();
    languages.french = GetParam();
    installation = std::make_unique<BinderInstallation>(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data");
    library = LoadLibraryA(French() ? "French" : "English");
    ASSERT_NE(library, nullptr);
    // The handle makes the language library the source of resources; it must be given up before
    // the library is freed.
    resourceHandle.emplace(library);
    RegisterPlanningConcepts();
    caseData = std::make_unique<CInternalBridgeInfo>();
    caseData->m_strClientName = "John and Mary Smith";
    caseData->m_nAge = 45;
    caseData->m_nGender = 1;
    caseData->m_dFaceAmount = 250000.0;
    caseData->m_dTaxRate = 0.4;
    caseData->m_nYears = 35;
    caseData->m_nPremiumYears = 10;
    caseData->m_nPolicyType = 1;
    caseData->m_nInsuredCount = 2;
    caseData->m_Insureds[0].m_nAge = 45;
    caseData->m_Insureds[0].m_strName = "John Smith";
    caseData->m_Insureds[1].m_nAge = 50;
    caseData->m_Insureds[1].m_strName = "Mary Smith";
    caseData->m_nBandCount = 1;
    caseData->m_Bands[0].m_dRate = 0.05;
    // The 6000 is paid in the years with index 0 to 9, in step with m_nPremiumYears of 10.
    for (int y = 0; y < 100; ++y) caseData->SetScheduleValue(0, y, y < 10 ? 6000.0 : 0.0);
    bridge.emplace(caseData.get());
    frame = std::make_unique<CMainFrame>();
    frame->resize(800, 700);
    frame->show();
    SetConceptDocHost(&host);
    // The factory captures this fixture and reads frame when a document opens, so TearDown has to
    // clear it before frame is destroyed.
    CConceptDocTemplate::SetFrameFactory([this](CConceptDoc& doc, CConceptDocTemplate& tmpl) -> IDocFrame* {
      return CChildFrame::Create(doc, tmpl, frame->MdiArea());
    });
  }
  void TearDown() override {
    // The documents close first, while the host, the main frame and the case they may still use
    // exist. The pending events are then delivered before the manager goes.
    if (manager) manager->CloseAllDocuments();
    QApplication::processEvents();
    manager.reset();
    CConceptDocTemplate::SetFrameFactory(nullptr);
    SetConceptDocHost(nullptr);
    frame.reset();
    bridge.reset();
    // The registries outlive a test, so what RegisterPlanningConcepts added for these concepts is
    // removed again before the next SetUp registers it.
    for (int i : {18, 24, 35, 37}) {
      UnregisterConceptView(i);
      UnregisterConceptRecord(i);
    }
    resourceHandle.reset();
    if (library != nullptr) FreeLibrary(library);
    installation.reset();
  }

  bool French() const { return GetParam(); }
  void OpenNew(const Concept& c) {
    // The template receives the address of row, not of a local, so row must live as long as the
    // manager that owns the template.
    row = CONCEPT_ENTRY{c.index, c.view, 0, c.icon, c.dialog, c.view};
    manager = std::make_unique<CConceptDocManager>(&shell);
    manager->AddDocTemplate(
        std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame", c.view, c.index, &row, Name));
    manager->OnFileNew();  // one template: no chooser
    QApplication::processEvents();
  }
  // Gives the last visible child window, or null when none is open. Item and what builds on it
  // dereference the result, so a test asserts Window() first.
  CChildFrame* Window() const {
    CChildFrame* shown = nullptr;
    for (QMdiSubWindow* w : frame->MdiArea()->subWindowList())
      if (w->isVisible()) shown = dynamic_cast<CChildFrame*>(w);
    return shown;
  }
  QWidget* Item(int id) const { return WidgetFromHandle(GetDlgItem(Window()->FormWindow(), id)); }
  QAbstractSpinBox* Spin(int id) const { return dynamic_cast<QAbstractSpinBox*>(Item(id)); }
  // A missing control or one that is not a label gives an empty string, so the comparison in the
  // test fails instead of crashing.
  QString Label(int id) const {
    auto* label = dynamic_cast<QLabel*>(Item(id));
    return label != nullptr ? label->text() : QString();
  }
  static void Type(QWidget* w, const QString& text) { concept_form_test::TypeInto(w, text); }
  void Save(const char* name) {
    // Events still waiting, such as enabling or repainting, are handled before the picture is
    // taken.
    QApplication::processEvents();
    const QString dir = QString(std::getenv("FINOVAR_BUILD_DIR")) + "/test-artifacts/planning";
    QDir().mkpath(dir);
    QWidget* form = WidgetFromHandle(Window()->FormWindow());
    // This leaves Save but not the test that called it.
    ASSERT_NE(form, nullptr);
    // The language is part of the file name, so the French run does not overwrite the English
    // picture.
    EXPECT_TRUE(form->grab().save(dir + "/" + name + (French() ? "-fr" : "-en") + ".png"));
  }

  Languages languages;
  // Each scoped installer is declared after the object it points to, here and for viewHost, so it
  // is destroyed before that object.
  ScopedLanguageQuestions installedLanguages{&languages};
  CONCEPT_ENTRY row{};
  MessageBoxRecorder boxes;
  IConceptViewHost viewHost;
  ScopedConceptViewHost installedViewHost{&viewHost};
  NcpiProgramDirectory ncpi;
  std::unique_ptr<BinderInstallation> installation;
  HINSTANCE library = nullptr;
  std::optional<ScopedResourceHandle> resourceHandle;
  std::unique_ptr<CInternalBridgeInfo> caseData;
  std::optional<ScopedBridgeInfo> bridge;
  std::unique_ptr<CMainFrame> frame;
  Host host;
  Shell shell;
  std::unique_ptr<CConceptDocManager> manager;
};

TEST_P(PlanningFormsTest, AmRefusesARateOutsideFivePercentAndAMixThatDoesNotTotal100) {
  OpenNew(kAm);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Label(1312), French() ? "Rajustement du taux" : "Rate adjustment");
  EXPECT_EQ(Label(1316), French() ? "Gains reportés" : "Deferred gains");
  // Six percent is above the bound of 5, so leaving the field shows a box at once and puts the
  // bound in place of the 6.
  Type(Spin(1212), "6");
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, French() ? "La valeur doit se situer entre 5.00 % et -5.00 %."
                                          : "The value must lie between 5.00% and -5.00%.");
  auto* view = dynamic_cast<PM_AM_View*>(Window()->FormView());
  ASSERT_NE(view, nullptr);
  // The bound it crossed stays in the field.
  EXPECT_NE(Spin(1212)->text().toStdString().find("5.00"), std::string::npos) << Spin(1212)->text().toStdString();
  Type(Spin(1212), "1");
  Type(Spin(1213), "50");
  Type(Spin(1214), "25");
  Type(Spin(1216), "24");
  // The shares now make 50 + 25 + 24 = 99. Typing them raises no box, because the total is judged
  // by the full check and not field by field.
  EXPECT_EQ(boxes.boxes.size(), 1u);
  EXPECT_FALSE(view->ValidateAll(TRUE));
  QApplication::processEvents();
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_NE(boxes.boxes[1].text.find("99.00"), std::string::npos) << boxes.boxes[1].text;
  // After the refusal the focus is on the first share, where the user can start to correct the
  // mix.
  EXPECT_EQ(QApplication::focusWidget(), Item(1213));
  // One point more gives 50 + 25 + 25 = 100, and the same check passes.
  Type(Spin(1216), "25");
  EXPECT_TRUE(view->ValidateAll(TRUE));
  Save("pm-am-form");
}

TEST_P(PlanningFormsTest, CiTakesTheOptionAgeAndDiscountRateBesideTheMix) {
  OpenNew(kCi);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Label(1317), French() ? "Âge des options" : "Option age");
  EXPECT_EQ(Label(1318), French() ? "Taux d'actualisation" : "Discount rate");
  auto* view = dynamic_cast<WN_CI_View*>(Window()->FormView());
  ASSERT_NE(view, nullptr);
  Type(Spin(1213), "50");
  Type(Spin(1214), "50");
  Type(Spin(1217), "85");
  Type(Spin(1218), "4");
  // Both fields and both shares lie within their limits, so no box has come up before the record
  // is read.
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_TRUE(view->ValidateAll(TRUE));
  EXPECT_EQ(view->GetRecord()->m_nOptionAge, 85);
  // The form takes percentages while the record holds fractions: 4 becomes 0.04 and a share of 50
  // becomes 0.5. The age is stored as typed.
  EXPECT_NEAR(view->GetRecord()->m_dDiscountRate, 0.04, 1e-12);
  EXPECT_NEAR(view->GetRecord()->m_mix.m_dDividendWeight, 0.5, 1e-12);
  Save("wn-ci-form");
}

TEST_P(PlanningFormsTest, IrShowsTheSolvedRateChoiceFixedForAParticipatingPolicy) {
  // The product type is set before the form opens, since the form takes its state from the case.
  caseData->m_nProductType = 3;
  OpenNew(kIr);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Label(1312), French() ? "Résoudre le premier rendement" : "Solve the first yield");
  EXPECT_FALSE(Item(1212)->isEnabled());
  // The fixed choice still shows its answer in the language of the run, though the user cannot
  // change it.
  EXPECT_EQ(Spin(1212)->text().toStdString(), French() ? "Oui" : "Yes");
  Save("mi-ir-form");
}

TEST_P(PlanningFormsTest, SdRadioButtonsFollowTheRecordAndReachItOnlyThroughTheFullCheck) {
  OpenNew(kSd);
  ASSERT_NE(Window(), nullptr);
  auto radio = [this](int id) { return dynamic_cast<QAbstractButton*>(Item(id)); };
  // All five buttons are checked here once, so the lines below can dereference radio() freely.
  for (int id : {1122, 1123, 1124, 1125, 1126}) ASSERT_NE(radio(id), nullptr) << id;
  // The ampersand marks the access key and is part of the text: A in English, g in French.
  EXPECT_EQ(radio(1123)->text().toStdString(), French() ? "À l'â&ge" : "To &Age");
  // A new record: the employer owns the death benefit, and nothing is transferred.
  EXPECT_TRUE(radio(1126)->isChecked());
  EXPECT_FALSE(radio(1125)->isChecked());
  EXPECT_TRUE(radio(1122)->isChecked());
  auto* view = dynamic_cast<WN_SD_View*>(Window()->FormView());
  ASSERT_NE(view, nullptr);
  CConceptDoc* doc = view->GetDocument();
  // The flags are cleared so that finding them set below proves that the click set them.
  doc->m_bRecalc = FALSE;
  doc->m_bRepaginate = FALSE;
  radio(1123)->click();
  QApplication::processEvents();
  EXPECT_TRUE(radio(1123)->isChecked());
  EXPECT_FALSE(radio(1122)->isChecked());
  // Each choice frees its own field: 1123 enables 1217, 1124 enables 1218, and the other one is
  // locked.
  EXPECT_TRUE(Item(1217)->isEnabled());
  EXPECT_FALSE(Item(1218)->isEnabled());
  EXPECT_TRUE(doc->m_bRecalc);
  EXPECT_TRUE(doc->m_bRepaginate);
  // 1125 and 1126 are a group apart from 1122 to 1124, so this click leaves the transfer choice
  // alone.
  radio(1125)->click();
  QApplication::processEvents();
  EXPECT_FALSE(radio(1126)->isChecked());
  // Clicking writes nothing into the record; the full check takes the choices in.
  EXPECT_EQ(view->GetRecord()->m_nTransfer, 0);
  EXPECT_EQ(view->GetRecord()->m_nEmployerOwns, 1);
  EXPECT_TRUE(view->ValidateAll(TRUE));
  // The transfer is stored as the position in its group, 0 for 1122 and 1 for 1123. The owner flag
  // is 1 for 1126 and 0 for 1125.
  EXPECT_EQ(view->GetRecord()->m_nTransfer, 1);
  EXPECT_EQ(view->GetRecord()->m_nEmployerOwns, 0);
  radio(1124)->click();
  QApplication::processEvents();
  EXPECT_FALSE(Item(1217)->isEnabled());
  EXPECT_TRUE(Item(1218)->isEnabled());
  // This field holds free text and is no spin box, so it is typed into through Item.
  Type(Item(1216), "Northway Tools Ltd.");
  Type(Spin(1212), "65");
  EXPECT_TRUE(boxes.boxes.empty());
  Save("wn-sd-form");
}

// The generated test names end in the language, so a failure shows at once which run it came from.
INSTANTIATE_TEST_SUITE_P(BothLanguages, PlanningFormsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "French" : "English"; });

}  // namespace
