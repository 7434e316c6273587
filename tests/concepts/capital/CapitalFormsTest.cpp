// The forms of CI_SD and EP_II in a concept window offscreen, on the installed layouts and
// texts and the language libraries: what the user sees and can type, in English and in
// French. Each form is saved as a picture under test-artifacts/capital.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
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
#include "concepts/capital/CI_SD_View.h"
#include "concepts/capital/EP_II_View.h"
#include "concepts/capital/RegisterCapitalConcepts.h"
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

// Index 11 gives the first title and any other index the second. The tests pass just 11 and 0, the
// indexes of kSd and kIi.
const char* Name(int index) { return index == 11 ? "Corporate - Shared Ownership" : "Estate Preservation - Lump-Sum Funding"; }

// What OpenNew needs to describe a concept to the program: index and view go to the template, and
// all four members go into the CONCEPT_ENTRY row.
struct Concept {
  int index;
  const char* view;
  const char* icon;
  const char* dialog;
};
const Concept kSd{11, "CI_SD_View", "IDI_CI_SD", "IDD_CI_SD"};
const Concept kIi{0, "EP_II_View", "IDI_EP_II", "IDD_EP_II"};

// The parameter is true for French and false for English. It picks the resource library, the
// answers of languages and the expected strings, so each test body runs once per language.
class CapitalFormsTest : public ::testing::TestWithParam<bool> {
 protected:
  // QApplication keeps references to argc and argv for its whole life, so they are static here.
  // The application is made only when the process has none, since Qt allows one at a time, and it
  // is not deleted with the suite.
  static void SetUpTestSuite() {
    if (QApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "capital_sd_ep_ui_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
  }
  // The order matters: the language is set and its library loaded before a form is built, the case
  // is complete before bridge takes its address, and the frame exists before a document can ask
  // the factory for a window.
  void SetUp() override {
    ASSERT_TRUE(InitialiseWidgeLibrary());
    RegisterStandardWindowClasses();
    languages.french = GetParam();
    // The data directory is built from FINOVAR_BUILD_DIR with no fallback, so the variable must be
    // set before the tests run.
    installation = std::make_unique<BinderInstallation>(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data");
    library = LoadLibraryA(French() ? "French" : "English");
    ASSERT_NE(library, nullptr);
    resourceHandle.emplace(library);
    RegisterCapitalConcepts();
    caseData = std::make_unique<CInternalBridgeInfo>();
    caseData->m_strClientName = "Pat Client";
    caseData->m_nAge = 45;
    caseData->m_nGender = 1;
    caseData->m_dFaceAmount = 250000.0;
    caseData->m_dTaxRate = 0.4;
    caseData->m_dCaseRate = 0.06;
    // With no case amount, a new EP_II record starts in lump-sum mode 1. The EP_II test below
    // depends on that start.
    caseData->m_dCaseAmount = 0.0;
    caseData->m_nYears = 12;
    caseData->m_nPremiumYears = 10;
    caseData->m_nInsuredCount = 1;
    caseData->m_Insureds[0].m_nAge = 45;
    caseData->m_nBandCount = 1;
    caseData->m_Bands[0].m_dRate = 0.05;
    // Premiums fall in y = 0 to 9, which agrees with m_nPremiumYears = 10. The later years are
    // written as 0, so all 100 rows have a defined premium.
    for (int y = 0; y < 100; ++y) caseData->SetScheduleValue(0, y, y < 10 ? 5000.0 : 0.0);
    bridge.emplace(caseData.get());
    frame = std::make_unique<CMainFrame>();
    frame->resize(800, 700);
    frame->show();
    SetConceptDocHost(&host);
    // The lambda captures this fixture and looks up the frame's MDI area when a document opens.
    // TearDown must therefore clear the factory, or it would be left holding a destroyed fixture.
    CConceptDocTemplate::SetFrameFactory([this](CConceptDoc& doc, CConceptDocTemplate& tmpl) -> IDocFrame* {
      return CChildFrame::Create(doc, tmpl, frame->MdiArea());
    });
  }
  // Documents close first, while the frame that holds their windows and the case they were made
  // from are still there. googletest runs TearDown even when an ASSERT in SetUp failed, which is
  // why manager and library are tested for null.
  void TearDown() override {
    if (manager) manager->CloseAllDocuments();
    // Lets the events posted by closing the documents run before the manager and the frame go.
    QApplication::processEvents();
    manager.reset();
    CConceptDocTemplate::SetFrameFactory(nullptr);
    SetConceptDocHost(nullptr);
    frame.reset();
    bridge.reset();
    // The indexes of kIi and kSd. RegisterCapitalConcepts runs again in the next SetUp, so these
    // registrations are taken back here.
    for (int i : {0, 11}) {
      UnregisterConceptView(i);
      UnregisterConceptRecord(i);
    }
    // The resource handle was made from library, so it goes before the library is freed.
    resourceHandle.reset();
    if (library != nullptr) FreeLibrary(library);
    installation.reset();
  }

  bool French() const { return GetParam(); }
  // Puts one concept through the program's own File New path. The row is a member rather than a
  // local because the template is given its address and is still in use after this returns. Tests
  // must check Window() afterwards before they reach for a control.
  void OpenNew(const Concept& c) {
    row = CONCEPT_ENTRY{c.index, c.view, 0, c.icon, c.dialog, c.view};
    manager = std::make_unique<CConceptDocManager>(&shell);
    manager->AddDocTemplate(
        std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame", c.view, c.index, &row, Name));
    manager->OnFileNew();  // one template: no chooser
    QApplication::processEvents();
  }
  // Returns the last visible subwindow, or null when none is visible or that one is not a
  // CChildFrame. Item and Save use the result without a check, so they need an open form.
  CChildFrame* Window() const {
    CChildFrame* shown = nullptr;
    for (QMdiSubWindow* w : frame->MdiArea()->subWindowList())
      if (w->isVisible()) shown = dynamic_cast<CChildFrame*>(w);
    return shown;
  }
  // Looks a control up by its dialog id in the form now shown. It is looked up afresh on each
  // call, so no widget pointer outlives its form here.
  QWidget* Item(int id) const { return WidgetFromHandle(GetDlgItem(Window()->FormWindow(), id)); }
  // Null when the control is not a spin box. The mode fields 1213 and 1214 are spin boxes as well,
  // which is why the tests change them with the Up and Down keys.
  QAbstractSpinBox* Spin(int id) const { return dynamic_cast<QAbstractSpinBox*>(Item(id)); }
  // A missing label, or a control of another kind, gives an empty string, so the comparison fails
  // with a readable message instead of a crash.
  QString Label(int id) const {
    auto* label = dynamic_cast<QLabel*>(Item(id));
    return label != nullptr ? label->text() : QString();
  }
  static void Type(QWidget* w, const QString& text) { concept_form_test::TypeInto(w, text); }
  // Writes for example ci-sd-form-en.png. The language suffix keeps the two runs from overwriting
  // each other, and mkpath also succeeds when the directory is already there. A failed ASSERT
  // leaves just this function, not the test that called it.
  void Save(const char* name) {
    QApplication::processEvents();
    const QString dir = QString(std::getenv("FINOVAR_BUILD_DIR")) + "/test-artifacts/capital";
    QDir().mkpath(dir);
    QWidget* form = WidgetFromHandle(Window()->FormWindow());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->grab().save(dir + "/" + name + (French() ? "-fr" : "-en") + ".png"));
  }

  Languages languages;
  // Takes the address of languages, so it is declared after it and destroyed before it. The same
  // holds for viewHost and installedViewHost below.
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

TEST_P(CapitalFormsTest, SdOffersTheThreeBasesAndTheReversal) {
  OpenNew(kSd);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Label(1312), French() ? "Partage selon" : "Split by");
  EXPECT_EQ(Label(1313), French() ? "Partage inversé" : "Reverse split");
  auto* basis = dynamic_cast<QComboBox*>(Item(1212));
  ASSERT_NE(basis, nullptr);
  ASSERT_EQ(basis->count(), 3);
  EXPECT_EQ(basis->itemText(2).toStdString(), French() ? "CNAP" : "NCPI");
  EXPECT_EQ(basis->currentText().toStdString(), French() ? "Valeur du fonds" : "Fund value");
  auto* view = dynamic_cast<CI_SD_View*>(Window()->FormView());
  ASSERT_NE(view, nullptr);
  basis->setFocus();
  QApplication::processEvents();
  // Two steps down reach the last of the three entries, index 2, which is the value the record
  // must then hold.
  QTest::keyClick(basis, Qt::Key_Down);
  QTest::keyClick(basis, Qt::Key_Down);
  QApplication::processEvents();
  // The combo box still has the focus here, so the choice reaches the record as it is made and not
  // when the field is left.
  EXPECT_EQ(view->GetRecord()->m_nSplitBasis, 2);
  Spin(1213)->setFocus();
  QApplication::processEvents();
  QTest::keyClick(Spin(1213), Qt::Key_Up);
  QApplication::processEvents();
  EXPECT_EQ(view->GetRecord()->m_bReverse, 1);
  // Read after both changes, so this is the key for basis 2 together with the reversal.
  EXPECT_EQ(std::string(view->SplitParagraphKey().GetString()), "FF_CI_SD_RNSPLIT_TEXT");
  EXPECT_TRUE(boxes.boxes.empty());
  Save("ci-sd-form");
}

TEST_P(CapitalFormsTest, IiFollowsThePremiumsRefusesALowRateAndTellsThePremium) {
  OpenNew(kIi);
  ASSERT_NE(Window(), nullptr);
  auto* button = dynamic_cast<QAbstractButton*>(Item(1221));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text().toStdString(),
            French() ? "&Calculer la prime d'assurance" : "&Calculate Insurance Premium");
  EXPECT_EQ(Label(1316), French() ? "Somme forfaitaire" : "Lump sum");
  auto* view = dynamic_cast<EP_II_View*>(Window()->FormView());
  ASSERT_NE(view, nullptr);
  // The case has no amount: the lump sum follows the premiums and cannot be typed.
  EXPECT_EQ(view->GetRecord()->m_nLumpSumMode, 1);
  // In mode 1 the amount is worked out by the concept, so its field is closed until the mode is
  // switched to 0 further down.
  EXPECT_FALSE(Item(1216)->isEnabled());
  EXPECT_EQ(Spin(1216)->text().toStdString(), French() ? "42 769.26$" : "$42,769.26");
  // A funding rate of 0.5 % is refused, left at 1 %, and the mode stays offered.
  Type(Spin(1215), "0.5");
  // An ASSERT, because the next line reads element 0.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, French() ? "Le taux doit se situer entre 30.00 % et 1.00 %."
                                          : "The rate must lie between 30.00% and 1.00%.");
  // The field writes 1.00% in both languages, while the French message puts a space before the
  // sign.
  EXPECT_EQ(Spin(1215)->text().toStdString(), "1.00%");
  EXPECT_TRUE(Item(1214)->isEnabled());
  // Back to an accepted rate. This must raise no box: the count of 2 checked after the click
  // allows for the refusal and the button's message and nothing else.
  Type(Spin(1215), "6");
  // Mode off: the lump sum is the user's.
  Spin(1214)->setFocus();
  QApplication::processEvents();
  // One step down takes the mode from 1 to 0, and the lump-sum field opens at once.
  QTest::keyClick(Spin(1214), Qt::Key_Down);
  QApplication::processEvents();
  EXPECT_EQ(view->GetRecord()->m_nLumpSumMode, 0);
  EXPECT_TRUE(Item(1216)->isEnabled());
  Type(Spin(1216), "40000");
  // The typed amount stays in the record, as nothing recomputes the lump sum in mode 0.
  EXPECT_DOUBLE_EQ(view->GetRecord()->m_mLumpSum.GetValue(), 40000.0);
  Type(Spin(1217), "100");
  button->click();
  QApplication::processEvents();
  ASSERT_EQ(boxes.boxes.size(), 2u);
  // The message quotes the lump sum typed above. Just that amount is looked for, in the language's
  // own money format, and the whole text is printed if it is missing.
  EXPECT_NE(boxes.boxes[1].text.find(French() ? "40 000$" : "$40,000"), std::string::npos) << boxes.boxes[1].text;
  EXPECT_EQ(boxes.boxes[1].caption, "");
  Save("ep-ii-form");
}

// The generator turns false and true into the name endings English and French, so a failing run
// shows its language. googletest allows just letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(BothLanguages, CapitalFormsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "French" : "English"; });

}  // namespace
