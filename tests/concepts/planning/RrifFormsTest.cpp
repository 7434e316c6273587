// The forms of PM_IR, PM_RM and MI_SD in a concept window offscreen, on the installed
// layouts and texts and the language libraries: what the user sees and can type, in English
// and in French. Each form is saved as a picture under test-artifacts/rrif.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CChartData.h"
#include "app/core/CConceptDoc.h"
#include "app/core/CConceptDocManager.h"
#include "app/core/CConceptDocTemplate.h"
#include "app/core/ConceptRecords.h"
#include "app/core/IConceptDocHost.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CMainFrame.h"
#include "concepts/framework/ChartPages.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/framework/ConceptViews.h"
#include "concepts/framework/ui/CChartView.h"
#include "concepts/planning/MI_SD_View.h"
#include "concepts/planning/PM_IR_View.h"
#include "concepts/planning/PM_RM_View.h"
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

// OpenNew() hands this to the template as its source of names. The last branch answers for index
// 19 and for any other number, so a new concept in this fixture needs its own case here.
const char* Name(int index) {
  if (index == 25) return "Shared Ownership";
  return index == 20 ? "RRIF Income Projection" : "RRIF Maximizer";
}

// What sets one concept apart from another in these tests. OpenNew() copies the strings into a
// CONCEPT_ENTRY, where the view's name fills both the second and the last place.
struct Concept {
  int index;
  const char* view;
  const char* icon;
  const char* dialog;
};
const Concept kIr{20, "PM_IR_View", "IDI_PM_IR", "IDD_PM_IR"};
const Concept kRm{19, "PM_RM_View", "IDI_PM_RM", "IDD_PM_RM"};
const Concept kMiSd{25, "MI_SD_View", "IDI_MI_SD", "IDD_MI_SD"};

// The parameter is the language, true for French, and decides the resource library, the expected
// texts and the suffix of the pictures. A fatal failure in SetUp() skips the test body but still
// runs TearDown(), which therefore checks the manager and the library before using them.
class RrifFormsTest : public ::testing::TestWithParam<bool> {
 protected:
  static void SetUpTestSuite() {
    // Qt allows one QApplication at a time, so a second call keeps the first. It holds on to argc
    // by reference and to argv by pointer, which is why both are static.
    if (QApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "planning_ui_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
  }
  void SetUp() override {
    ASSERT_TRUE(InitialiseWidgeLibrary());
    RegisterStandardWindowClasses();
    languages.french = GetParam();
    // FINOVAR_BUILD_DIR must be set: getenv() returns null otherwise, and a std::string cannot be
    // made from null.
    installation = std::make_unique<BinderInstallation>(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data");
    library = LoadLibraryA(French() ? "French" : "English");
    ASSERT_NE(library, nullptr);
    resourceHandle.emplace(library);
    RegisterPlanningConcepts();
    // A joint case of two insureds aged 65 and 75 over 35 years. The first ten premiums are 6000
    // and the rest 0; the tests read the names, the ages and the premium back from the form.
    caseData = std::make_unique<CInternalBridgeInfo>();
    caseData->m_strClientName = "John and Mary Smith";
    caseData->m_nAge = 65;
    caseData->m_nGender = 1;
    caseData->m_dFaceAmount = 250000.0;
    caseData->m_dTaxRate = 0.4;
    caseData->m_nYears = 35;
    caseData->m_nPremiumYears = 10;
    caseData->m_nPolicyType = 1;
    caseData->m_nInsuredCount = 2;
    caseData->m_Insureds[0].m_nAge = 65;
    caseData->m_Insureds[0].m_strName = "John Smith";
    caseData->m_Insureds[1].m_nAge = 75;
    caseData->m_Insureds[1].m_strName = "Mary Smith";
    caseData->m_nBandCount = 1;
    caseData->m_Bands[0].m_dRate = 0.05;
    for (int y = 0; y < 100; ++y) caseData->SetScheduleValue(0, y, y < 10 ? 6000.0 : 0.0);
    bridge.emplace(caseData.get());
    frame = std::make_unique<CMainFrame>();
    frame->resize(800, 700);
    frame->show();
    SetConceptDocHost(&host);
    // The lambda reaches the main window through this, so TearDown() clears the factory before it
    // destroys the frame.
    CConceptDocTemplate::SetFrameFactory([this](CConceptDoc& doc, CConceptDocTemplate& tmpl) -> IDocFrame* {
      return CChildFrame::Create(doc, tmpl, frame->MdiArea());
    });
  }
  // The order matters: documents close first and their pending events run while the manager and
  // the frame still exist; then the hooks are taken out, then the objects they pointed to. The
  // resource handle goes before the library it refers to is freed.
  void TearDown() override {
    if (manager) manager->CloseAllDocuments();
    QApplication::processEvents();
    manager.reset();
    CConceptDocTemplate::SetFrameFactory(nullptr);
    SetConceptDocHost(nullptr);
    frame.reset();
    bridge.reset();
    for (int i : {19, 20, 25}) {
      UnregisterConceptView(i);
      UnregisterConceptRecord(i);
    }
    resourceHandle.reset();
    if (library != nullptr) FreeLibrary(library);
    installation.reset();
  }

  bool French() const { return GetParam(); }
  void OpenNew(const Concept& c) {
    // The template receives the address of row, so row is a member and outlives this call.
    row = CONCEPT_ENTRY{c.index, c.view, 0, c.icon, c.dialog, c.view};
    manager = std::make_unique<CConceptDocManager>(&shell);
    manager->AddDocTemplate(
        std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame", c.view, c.index, &row, Name));
    manager->OnFileNew();  // one template: no chooser
    QApplication::processEvents();
  }
  // Gives null when no child window is visible, and the last one in the list if several are.
  // Item() dereferences the result, so a test asserts Window() before it touches a control.
  CChildFrame* Window() const {
    CChildFrame* shown = nullptr;
    for (QMdiSubWindow* w : frame->MdiArea()->subWindowList())
      if (w->isVisible()) shown = dynamic_cast<CChildFrame*>(w);
    return shown;
  }
  QWidget* Item(int id) const { return WidgetFromHandle(GetDlgItem(Window()->FormWindow(), id)); }
  QAbstractSpinBox* Spin(int id) const { return dynamic_cast<QAbstractSpinBox*>(Item(id)); }
  // A control that is not a QLabel gives an empty string, so the comparison fails with a readable
  // text instead of a crash.
  QString Label(int id) const {
    auto* label = dynamic_cast<QLabel*>(Item(id));
    return label != nullptr ? label->text() : QString();
  }
  static void Type(QWidget* w, const QString& text) { concept_form_test::TypeInto(w, text); }
  void Save(const char* name) {
    QApplication::processEvents();
    const QString dir = QString(std::getenv("FINOVAR_BUILD_DIR")) + "/test-artifacts/rrif";
    QDir().mkpath(dir);
    QWidget* form = WidgetFromHandle(Window()->FormWindow());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->grab().save(dir + "/" + name + (French() ? "-fr" : "-en") + ".png"));
  }

  // Members are destroyed in reverse order, so each scoped installer is declared after the object
  // whose address it takes: installedLanguages after languages, installedViewHost after viewHost,
  // bridge after caseData.
  Languages languages;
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

TEST_P(RrifFormsTest, IrShowsTheCasesPremiumAndTheInsuredsByNameAndFollowsTheChosenOne) {
  OpenNew(kIr);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Label(1313), French() ? "Solde initial du FERR" : "RRIF starting balance");
  EXPECT_FALSE(Item(1212)->isEnabled());  // the case's premium of year 1
  EXPECT_EQ(Spin(1212)->text().toStdString(), French() ? "6 000.00$" : "$6,000.00");
  EXPECT_TRUE(Item(1217)->isEnabled());  // a joint case: the insured can be chosen
  EXPECT_EQ(Spin(1217)->text().toStdString(), "John Smith");
  // 35 is both the case's number of years and 100 - 65, the years the first insured has left to
  // age 100.
  EXPECT_EQ(Spin(1216)->text().toStdString(), "35");
  Type(Spin(1213), "100000");
  Type(Spin(1214), "5");
  // 30 fits the first insured, 65 + 30 = 95, but not the second, 75 + 30 = 105. Choosing the
  // second below must bring it down to 100 - 75 = 25.
  Type(Spin(1216), "30");
  Spin(1215)->setFocus();
  QApplication::processEvents();
  QTest::keyClick(Spin(1215), Qt::Key_Up);  // minimum withdrawals
  QApplication::processEvents();
  EXPECT_EQ(Spin(1215)->text().toStdString(), French() ? "Minimums" : "Minimum");
  Spin(1217)->setFocus();
  QApplication::processEvents();
  QTest::keyClick(Spin(1217), Qt::Key_Up);  // the second insured, aged 75
  QApplication::processEvents();
  EXPECT_EQ(Spin(1217)->text().toStdString(), "Mary Smith");
  EXPECT_EQ(Spin(1216)->text().toStdString(), "25");  // never past her age 100
  EXPECT_TRUE(boxes.boxes.empty());
  Save("pm-ir-form");
}

TEST_P(RrifFormsTest, RmNamesItsButtonRefusesANewRecordOnTheSharesAndTellsThePremium) {
  OpenNew(kRm);
  ASSERT_NE(Window(), nullptr);
  auto* button = dynamic_cast<QAbstractButton*>(Item(1222));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text().toStdString(),
            French() ? "&Calculer la prime d'assurance" : "&Calculate Insurance Premium");
  EXPECT_EQ(Label(1317), French() ? "Intérêts" : "Interest");
  auto* view = dynamic_cast<PM_RM_View*>(Window()->FormView());
  ASSERT_NE(view, nullptr);
  // A new record: the balance's message, then the shares', and the focus on the shares.
  EXPECT_FALSE(view->ValidateAll(TRUE));
  QApplication::processEvents();
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(QApplication::focusWidget(), Item(1217));
  Type(Spin(1213), "100000");
  button->click();
  QApplication::processEvents();
  ASSERT_EQ(boxes.boxes.size(), 3u);
  EXPECT_NE(boxes.boxes[2].text.find(French() ? "100 000$" : "$100,000"), std::string::npos) << boxes.boxes[2].text;
  EXPECT_EQ(boxes.boxes[2].caption, "");
  // Filled in after the checks, so that the picture shows a form with both the balance and the
  // shares.
  Type(Spin(1217), "100");
  Save("pm-rm-form");
}

// What F1 asks of the host: the window and the help table it looks the window up in.
class HelpHost : public IConceptViewHost {
 public:
  // The table is a run of pairs, control id then topic, closed by an id of 0. A control without a
  // pair is recorded with topic 0, so a missing entry shows up in the comparison instead of being
  // lost.
  void WinHelp(HWND window, UINT command, const DWORD* helpIds) override {
    DWORD id = 0;
    const int control = ::GetDlgCtrlID(window);
    for (const DWORD* pair = helpIds; pair != nullptr && pair[0] != 0; pair += 2)
      if (static_cast<int>(pair[0]) == control) id = pair[1];
    asked.emplace_back(command, id);
  }
  std::vector<std::pair<UINT, DWORD>> asked;
};

TEST_P(RrifFormsTest, MiSdOffersTheThreeBasesAndTheReversalWithItsOwnHelp) {
  HelpHost help;
  // Stands in for the fixture's host during this test. help is declared first, so it is still
  // alive when the scoped object lets go of it.
  ScopedConceptViewHost installedHelp{&help};
  // Filled before OpenNew(). The three columns differ in each year, for example 0, 5000 and 250000
  // at y = 0 and 36000, 50000 and 268000 at y = 9, so the bases cannot be confused.
  for (int y = 0; y < 35; ++y) {
    caseData->SetScheduleValue(1, y, 4000.0 * y);           // surrender value
    caseData->SetScheduleValue(2, y, 5000.0 * (y + 1));     // fund value
    caseData->SetScheduleValue(3, y, 250000.0 + 2000.0 * y);  // death benefit
  }
  OpenNew(kMiSd);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Label(1312), French() ? "Partage selon" : "Split by");
  EXPECT_EQ(Label(1313), French() ? "Partage inversé" : "Reverse split");
  auto* basis = dynamic_cast<QComboBox*>(Item(1212));
  ASSERT_NE(basis, nullptr);
  ASSERT_EQ(basis->count(), 3);
  EXPECT_EQ(basis->itemText(1).toStdString(), French() ? "Valeur de rachat" : "Surrender value");
  EXPECT_EQ(basis->currentText().toStdString(), French() ? "Valeur du fonds" : "Fund value");
  auto* view = dynamic_cast<MI_SD_View*>(Window()->FormView());
  ASSERT_NE(view, nullptr);
  basis->setFocus();
  QApplication::processEvents();
  QTest::keyClick(basis, Qt::Key_Down);
  QApplication::processEvents();
  // Down moved one entry on, and the record holds the index 1 that itemText() gave as the
  // surrender value.
  EXPECT_EQ(view->GetRecord()->m_nSplitBasis, 1);
  Spin(1213)->setFocus();
  QApplication::processEvents();
  QTest::keyClick(Spin(1213), Qt::Key_Up);
  QApplication::processEvents();
  EXPECT_EQ(view->GetRecord()->m_bReverse, 1);
  EXPECT_EQ(std::string(view->SplitParagraphKey().GetString()), "FF_MI_SD_RSSPLIT_TEXT");
  // Help on the list and on the spin opens the concept's own topics.
  view->OnHelpInfo(GetDlgItem(Window()->FormWindow(), 1212));
  view->OnHelpInfo(GetDlgItem(Window()->FormWindow(), 1213));
  // Comparing the whole vector also fixes the order of the two calls and shows that nothing else
  // asked for help.
  EXPECT_EQ(help.asked, (std::vector<std::pair<UINT, DWORD>>{{HELP_WM_HELP, 152001}, {HELP_WM_HELP, 152002}}));
  EXPECT_TRUE(boxes.boxes.empty());
  Save("mi-sd-form");

  // The values chart: the two parties' values, kept as a picture beside the form.
  ASSERT_NE(RebuildChartData(*view, 1), nullptr);
  CChartView chart(*view);
  chart.SetChart(1);
  EXPECT_EQ(chart.Control().GetSeries().size(), 2u);
  // The concept's line ends before the chart's "NOTE: " line (the store's texts are cp1252).
  const std::string note = chart.GetChartData()->m_strNote.GetString();
  EXPECT_NE(note.find(French() ? "Partage : Invers\xE9.\nNOTE: " : "Split: Reversed.\nNOTE: "), std::string::npos) << note;
  chart.resize(1100, 720);
  // Save() above has already created this directory.
  const QString dir = QString(std::getenv("FINOVAR_BUILD_DIR")) + "/test-artifacts/rrif";
  EXPECT_TRUE(chart.grab().save(dir + "/mi-sd-chart" + (French() ? "-fr" : "-en") + ".png"));
  EXPECT_TRUE(boxes.boxes.empty());
}

// The lambda's word becomes the end of each test's name, so the two runs can be filtered and told
// apart.
INSTANTIATE_TEST_SUITE_P(BothLanguages, RrifFormsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "French" : "English"; });

}  // namespace
