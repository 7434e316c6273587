// The forms of the asset concepts TP_AP, WN_PE and TP_CG in a concept window offscreen, on
// the installed layouts and texts and the language libraries: what a new document starts
// with, what the user can type, and the table and chart tabs, in English and in French.
// Each form and tab is saved as a picture under test-artifacts/asset.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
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
#include "concepts/framework/ui/CConceptTabPage.h"
#include "concepts/framework/ui/CTableGridView.h"
#include "concepts/planning/AssetPlanView.h"
#include "concepts/planning/TP_CG_View.h"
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

// Passed to the document template in OpenNew as its naming function. Every index other than 34 and
// 36 falls through to "Capital Gains", so a further concept needs its own branch here.
const char* Name(int index) { return index == 34 ? "Estate Asset Plan" : index == 36 ? "Estate Planning Analysis" : "Capital Gains"; }

// The index is the key that the naming function, the template and the unregistering in TearDown
// share. The strings go into the CONCEPT_ENTRY that OpenNew builds, where the view name fills two
// places.
struct Concept {
  int index;
  const char* view;
  const char* icon;
  const char* dialog;
};
const Concept kAp{34, "TP_AP_View", "IDI_TP_AP", "IDD_TP_AP"};
const Concept kPe{36, "WN_PE_View", "IDI_WN_PE", "IDD_WN_PE"};
const Concept kCg{3, "TP_CG_View", "IDI_TP_CG", "IDD_TP_CG"};

// The bool parameter is true for French. SetUp builds the whole application around one empty main
// window, and a test then calls OpenNew once before it uses any of the helpers that look inside
// the window.
class AssetFormsTest : public ::testing::TestWithParam<bool> {
 protected:
  static void SetUpTestSuite() {
    if (QApplication::instance() == nullptr) {
      // QApplication keeps a reference to argc and the argv pointer for its whole life, so these
      // are static. The application object is made once and left alive for later suites in the
      // same process.
      static int argc = 1;
      static char name[] = "asset_ui_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
  }
  void SetUp() override {
    ASSERT_TRUE(InitialiseWidgeLibrary());
    RegisterStandardWindowClasses();
    // The language answer and the library loaded below must agree, since the label checks choose
    // their expected text by the same parameter.
    languages.french = GetParam();
    installation = std::make_unique<BinderInstallation>(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data");
    library = LoadLibraryA(French() ? "French" : "English");
    ASSERT_NE(library, nullptr);
    resourceHandle.emplace(library);
    RegisterPlanningConcepts();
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
    // Years 0 to 9 carry 6000 and years 10 to 99 carry 0, which matches the ten premium years set
    // above.
    for (int y = 0; y < 100; ++y) caseData->SetScheduleValue(0, y, y < 10 ? 6000.0 : 0.0);
    bridge.emplace(caseData.get());
    frame = std::make_unique<CMainFrame>();
    frame->resize(800, 700);
    frame->show();
    SetConceptDocHost(&host);
    // The factory reads the frame member when a document opens, not when it is installed. The
    // frame must therefore exist by then, and TearDown removes the factory before it destroys the
    // frame.
    CConceptDocTemplate::SetFrameFactory([this](CConceptDoc& doc, CConceptDocTemplate& tmpl) -> IDocFrame* {
      return CChildFrame::Create(doc, tmpl, frame->MdiArea());
    });
  }
  // The order matters: documents close while the main frame, the host and the language library
  // still exist, and the events they leave behind run before the manager goes. The manager is null
  // if SetUp stopped early or the test opened nothing.
  void TearDown() override {
    if (manager) manager->CloseAllDocuments();
    QApplication::processEvents();
    manager.reset();
    CConceptDocTemplate::SetFrameFactory(nullptr);
    SetConceptDocHost(nullptr);
    frame.reset();
    bridge.reset();
    // SetUp registers the concepts anew for each test, so the indexes used here are taken out
    // again. A concept added to these tests needs its index in this list.
    for (int i : {3, 34, 36}) {
      UnregisterConceptView(i);
      UnregisterConceptRecord(i);
    }
    resourceHandle.reset();
    if (library != nullptr) FreeLibrary(library);
    installation.reset();
  }

  bool French() const { return GetParam(); }
  void OpenNew(const Concept& c) {
    // The template is given the address of this row, so it is a member rather than a local and has
    // to outlive the manager.
    row = CONCEPT_ENTRY{c.index, c.view, 0, c.icon, c.dialog, c.view};
    manager = std::make_unique<CConceptDocManager>(&shell);
    manager->AddDocTemplate(
        std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame", c.view, c.index, &row, Name));
    manager->OnFileNew();  // one template: no chooser
    QApplication::processEvents();
  }
  // Gives the last visible subwindow in the list, or null when none is visible. The helpers below
  // use the result unchecked, so tests assert it once after OpenNew.
  CChildFrame* Window() const {
    CChildFrame* shown = nullptr;
    for (QMdiSubWindow* w : frame->MdiArea()->subWindowList())
      if (w->isVisible()) shown = dynamic_cast<CChildFrame*>(w);
    return shown;
  }
  QWidget* Item(int id) const { return WidgetFromHandle(GetDlgItem(Window()->FormWindow(), id)); }
  QAbstractSpinBox* Spin(int id) const { return dynamic_cast<QAbstractSpinBox*>(Item(id)); }
  // A control that is absent or not a label gives an empty string, so the comparison in the test
  // fails with a readable message instead of crashing.
  QString Label(int id) const {
    auto* label = dynamic_cast<QLabel*>(Item(id));
    return label != nullptr ? label->text() : QString();
  }
  static void Type(QWidget* w, const QString& text) { concept_form_test::TypeInto(w, text); }
  // Without a widget the form itself is pictured. The language suffix keeps the two runs apart:
  // "tp-ap-form" becomes tp-ap-form-fr.png in French and tp-ap-form-en.png in English.
  void Save(const char* name, QWidget* what = nullptr) {
    QApplication::processEvents();
    const QString dir = QString(std::getenv("FINOVAR_BUILD_DIR")) + "/test-artifacts/asset";
    QDir().mkpath(dir);
    if (what == nullptr) what = WidgetFromHandle(Window()->FormWindow());
    ASSERT_NE(what, nullptr);
    EXPECT_TRUE(what->grab().save(dir + "/" + name + (French() ? "-fr" : "-en") + ".png"));
  }
  // The estate plans' form: the defaults a new plan starts from, the disabled fields, a
  // typed exemption clamped, then both asset tables and the chart shown in their tabs.
  // The grid of table tab n, its cell (row, column) clicked and the text typed into it.
  void TypeCell(int n, int row, int column, const char* text) {
    CChildFrame* w = Window();
    CConceptTabPage* page = nullptr;
    // Chart tabs are skipped because the index alone does not tell a chart tab from a table tab.
    for (const CChildFrame::Tab& tab : w->Tabs())
      if (!tab.chart && tab.index == n) page = tab.page;
    ASSERT_NE(page, nullptr);
    auto* grid = page->findChild<CTableGridView*>();
    ASSERT_NE(grid, nullptr);
    // The cell has to be scrolled into view first, or its rectangle would lie outside the viewport
    // and the click would miss it.
    grid->scrollTo(grid->model()->index(row, column));
    QApplication::processEvents();
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QApplication::processEvents();
    for (const char* p = text; *p != '\0'; ++p) {
      // The focus widget is looked up again for every character, because the first key can open a
      // cell editor that takes the focus from the grid.
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      QTest::keyClick(QApplication::focusWidget(), *p);
      QApplication::processEvents();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    // Scrolling back to the first cell makes later pictures show the table from its start.
    grid->scrollTo(grid->model()->index(0, 0));
  }
  void CheckPlan(const Concept& c, const char* picture) {
    OpenNew(c);
    ASSERT_NE(Window(), nullptr);
    auto* view = dynamic_cast<CAssetPlanView*>(Window()->FormView());
    ASSERT_NE(view, nullptr);
    AssetPlanFields* f = view->GetPlanFields();
    EXPECT_EQ(Label(1319), French() ? "Taux des primes" : "Premium rate");
    EXPECT_EQ(Label(1318), French() ? "Durée du prêt" : "Loan years");
    // A new plan passes its own checks: the premium rate and the loan years start in range.
    EXPECT_DOUBLE_EQ(f->m_dPremiumRate, 0.05);
    EXPECT_EQ(f->m_nLoanYears, 10);
    EXPECT_DOUBLE_EQ(f->m_dLoanRate, 0.07);
    EXPECT_FALSE(Item(1208)->isEnabled());
    EXPECT_FALSE(Item(1209)->isEnabled());
    EXPECT_TRUE(view->ValidateAll(FALSE));
    EXPECT_TRUE(boxes.boxes.empty());
    // An exemption past 500000 is refused with its message and never reaches the record.
    Type(Spin(1212), "600000");
    EXPECT_LE(f->m_mExemption.GetValue(), 500000.0);
    // This one message is the baseline: the same count at the end shows that nothing typed into
    // the tables raised another.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    Type(Spin(1212), "250000");
    EXPECT_DOUBLE_EQ(f->m_mExemption.GetValue(), 250000.0);
    Save(picture);
    // Two table tabs, non-registered first; an empty plan opens the first when printed.
    CChildFrame* w = Window();
    ASSERT_EQ(w->TableCount(), 2);
    CL_TABLE* nonRegistered = view->GetConceptRecord()->GetTable(0);
    CL_TABLE* registered = view->GetConceptRecord()->GetTable(1);
    // The two plans lay out their non-registered table differently. The cost is in column 3 for
    // both, but the market value is in column 4 for TP_AP and column 2 for WN_PE, and the last
    // value typed is in column 6 or 4.
    const bool plan = c.index == kAp.index;
    // Typed in the grids as the user types them: each value into the entry row's cells.
    ASSERT_TRUE(w->ActivateTab(w->TableTab(0)));
    TypeCell(0, 0, 0, "Cottage");
    if (plan) TypeCell(0, 0, 2, "2008");       // the purchase year
    TypeCell(0, 0, 3, "150000");               // the cost
    TypeCell(0, 0, plan ? 4 : 2, "450000");    // the market value
    TypeCell(0, 0, plan ? 6 : 4, "5");
    // All the values went to row 0, so they must make one asset and not one row each.
    EXPECT_EQ(nonRegistered->GetRowCount(), 1);
    if (plan) {
      // The historical rate and the taxable gain follow the typed year, cost and value.
      const auto* t = static_cast<TP_AP_NonRegisteredAssetTableRecord*>(nonRegistered);
      EXPECT_EQ(t->GetRow(0).m_nPurchaseYear, 2008);
      EXPECT_GT(t->GetRow(0).m_dHistoricalRate, 0.0);
      // The gain is 450000 - 150000 = 300000, and half of it is taxable, giving 150000.
      EXPECT_DOUBLE_EQ(t->GetRow(0).m_mTaxableGain.GetValue(), 0.5 * 300000.0);
    }
    ASSERT_TRUE(w->ActivateTab(w->TableTab(1)));
    TypeCell(1, 0, 0, "RRSP");
    TypeCell(1, 0, 1, "250000");
    TypeCell(1, 0, 2, "5");
    EXPECT_EQ(registered->GetRowCount(), 1);
    // The first table is pictured only now, after both have been filled, so the picture also shows
    // that its row survived the change of tab.
    ASSERT_TRUE(w->ActivateTab(w->TableTab(0)));
    Save((std::string(picture) + "-non-registered").c_str(), w);
    ASSERT_TRUE(w->ActivateTab(w->TableTab(1)));
    Save((std::string(picture) + "-registered").c_str(), w);
    ASSERT_GE(w->ChartCount(), 1);
    ASSERT_TRUE(w->ActivateTab(w->ChartTab(0)));
    Save((std::string(picture) + "-chart").c_str(), w);
    EXPECT_EQ(boxes.boxes.size(), 1u);
  }

  Languages languages;
  // Takes the address of the member above, so the two must stay in this order. The view host pair
  // below follows the same rule.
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
  // Declared last so that it is destroyed first, ahead of the shell and the row it was given
  // pointers to.
  std::unique_ptr<CConceptDocManager> manager;
};

TEST_P(AssetFormsTest, ApStartsInsideItsRangesAndShowsItsTablesAndChart) { CheckPlan(kAp, "tp-ap-form"); }

TEST_P(AssetFormsTest, PeStartsInsideItsRangesAndShowsItsTablesAndChart) { CheckPlan(kPe, "wn-pe-form"); }

TEST_P(AssetFormsTest, CgShowsItsExemptionAndItsAssetTable) {
  OpenNew(kCg);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Label(1312), French() ? "Exonération des gains en capital" : "Capital gains exemption");
  Save("tp-cg-form");
  CChildFrame* w = Window();
  ASSERT_EQ(w->TableCount(), 1);
  CL_TABLE* assets = w->FormView()->GetConceptRecord()->GetTable(0);
  ASSERT_TRUE(w->ActivateTab(w->TableTab(0)));
  TypeCell(0, 0, 0, "Cottage");
  // The figures sit one column further left than in the TP_AP table: 150000 in column 2 and 450000
  // in column 3.
  TypeCell(0, 0, 2, "150000");
  TypeCell(0, 0, 3, "450000");
  TypeCell(0, 0, 4, "4");
  EXPECT_EQ(assets->GetRowCount(), 1);
  Save("tp-cg-table", w);
  EXPECT_TRUE(boxes.boxes.empty());
}

// Each of the three tests runs twice, and the generator ends its name in English or French instead
// of a number.
INSTANTIATE_TEST_SUITE_P(BothLanguages, AssetFormsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "French" : "English"; });

}  // namespace
