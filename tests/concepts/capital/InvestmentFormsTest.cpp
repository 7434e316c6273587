// The forms of the capital concepts in a concept window offscreen, on the installed layouts
// and texts and the language libraries: what the user sees and can type, in English and in
// French. Each form is saved as a picture under test-artifacts/capital.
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
#include "concepts/framework/ui/CConceptTabPage.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/framework/ConceptViews.h"
#include "concepts/capital/AnnuityViews.h"
#include "concepts/capital/InvestmentMixViews.h"
#include "concepts/capital/RegisterCapitalConcepts.h"
#include "forms/binders/WidgeLibrary.h"
#include "platform/Cp1252.h"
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

// Opens the capital forms in real child windows of a main frame and checks their labels, field
// texts, messages and focus, with the whole suite run once per language. SetUp builds the
// installation, the language library, the case and the frame, and hooks the frame factory to the
// templates. A test then calls OpenNew with one of the Concept rows, which opens a document
// through the manager. Controls are reached by dialog id through Window(), and messages collect in
// the shared recorder, so a test clears it before counting the boxes of a later step.
const char* Name(int) { return "Capital"; }

// TearDown unregisters views and records by a fixed list of these indexes, so a row with a new
// index must be added there too.
struct Concept {
  int index;
  const char* view;
  const char* icon;
  const char* dialog;
};
const Concept kCa{21, "CG_CA_View", "IDI_CG_CA", "IDD_CG_CA"};
const Concept kIa{2, "EP_IA_View", "IDI_EP_IA", "IDD_EP_IA"};
const Concept kGia{23, "CG_IA_View", "IDI_CG_IA", "IDD_CG_IA"};
const Concept kCi{22, "CG_CI_View", "IDI_CG_CI", "IDD_CG_CI"};
const Concept kIs{1, "EP_IS_View", "IDI_EP_IS", "IDD_EP_IS"};

class InvestmentFormsTest : public ::testing::TestWithParam<bool> {
 protected:
  // One QApplication serves every test and is never deleted here. Its argc and argv are static
  // because Qt keeps referring to them for as long as the application lives.
  static void SetUpTestSuite() {
    if (QApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "capital_ui_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
  }
  void SetUp() override {
    ASSERT_TRUE(InitialiseWidgeLibrary());
    RegisterStandardWindowClasses();
    languages.french = GetParam();
    installation = std::make_unique<BinderInstallation>(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data");
    // The library follows the same parameter as languages.french, so the resources and the
    // language questions agree on one language.
    library = LoadLibraryA(French() ? "French" : "English");
    ASSERT_NE(library, nullptr);
    resourceHandle.emplace(library);
    RegisterCapitalConcepts();
    caseData = std::make_unique<CInternalBridgeInfo>();
    caseData->m_strClientName = "John and Mary Smith";
    caseData->m_nAge = 65;
    caseData->m_nGender = 1;
    caseData->m_dFaceAmount = 250000.0;
    caseData->m_dTaxRate = 0.4;
    caseData->m_nYears = 35;
    caseData->m_nPremiumYears = 10;
    caseData->m_nPolicyType = 0;
    caseData->m_nProductType = 1;  // T100
    caseData->m_nInsuredCount = 1;
    caseData->m_Insureds[0].m_nAge = 65;
    caseData->m_Insureds[0].m_strName = "John Smith";
    caseData->m_Insureds[1].m_nAge = 75;
    caseData->m_Insureds[1].m_strName = "Mary Smith";
    caseData->m_nBandCount = 1;
    caseData->m_Bands[0].m_dRate = 0.05;
    // Schedule 0 holds 6,000 for year indexes 0 to 9 and nothing after, in step with the ten
    // premium years above. The annuity test expects this 6,000 as its insurance premium.
    for (int y = 0; y < 100; ++y) caseData->SetScheduleValue(0, y, y < 10 ? 6000.0 : 0.0);
    bridge.emplace(caseData.get());
    frame = std::make_unique<CMainFrame>();
    frame->resize(800, 700);
    frame->show();
    SetConceptDocHost(&host);
    // The factory captures this fixture and reads the frame on each call, so TearDown removes it
    // before the frame is destroyed.
    CConceptDocTemplate::SetFrameFactory([this](CConceptDoc& doc, CConceptDocTemplate& tmpl) -> IDocFrame* {
      return CChildFrame::Create(doc, tmpl, frame->MdiArea());
    });
  }
  // Documents close while the frame, host and factory still exist, and pending events run before
  // the manager goes. GoogleTest calls this even after a failed assertion in SetUp, hence the null
  // checks on the manager and the library.
  void TearDown() override {
    if (manager) manager->CloseAllDocuments();
    QApplication::processEvents();
    manager.reset();
    CConceptDocTemplate::SetFrameFactory(nullptr);
    SetConceptDocHost(nullptr);
    frame.reset();
    bridge.reset();
    for (int i : {1, 2, 21, 22, 23}) {
      UnregisterConceptView(i);
      UnregisterConceptRecord(i);
    }
    // The scoped handle was made from the library, so it is released before the library is freed.
    resourceHandle.reset();
    if (library != nullptr) FreeLibrary(library);
    installation.reset();
  }

  bool French() const { return GetParam(); }
  // The template receives the address of row, which is why row is a member and not a local. A
  // second call overwrites row while the earlier manager still exists, so close its documents
  // first.
  void OpenNew(const Concept& c) {
    row = CONCEPT_ENTRY{c.index, c.view, 0, c.icon, c.dialog, c.view};
    manager = std::make_unique<CConceptDocManager>(&shell);
    manager->AddDocTemplate(
        std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame", c.view, c.index, &row, Name));
    manager->OnFileNew();  // one template: no chooser
    QApplication::processEvents();
  }
  // Gives the last visible subwindow in the list, or null when none is visible or that one is not
  // a CChildFrame. Item and Save use the result unchecked, so tests assert it first.
  CChildFrame* Window() const {
    CChildFrame* shown = nullptr;
    for (QMdiSubWindow* w : frame->MdiArea()->subWindowList())
      if (w->isVisible()) shown = dynamic_cast<CChildFrame*>(w);
    return shown;
  }
  QWidget* Item(int id) const { return WidgetFromHandle(GetDlgItem(Window()->FormWindow(), id)); }
  QAbstractSpinBox* Spin(int id) const { return dynamic_cast<QAbstractSpinBox*>(Item(id)); }
  // A control that is not a label yields an empty string, so a wrong id fails the comparison
  // instead of dereferencing null, which Spin's callers would do.
  QString Label(int id) const {
    auto* label = dynamic_cast<QLabel*>(Item(id));
    return label != nullptr ? label->text() : QString();
  }
  static void Type(QWidget* w, const QString& text) { concept_form_test::TypeInto(w, text); }
  // The language suffix keeps the French run from overwriting the English pictures. Events run
  // first so that the grab shows the latest state of the form.
  void Save(const char* name) {
    QApplication::processEvents();
    const QString dir = QString(std::getenv("FINOVAR_BUILD_DIR")) + "/test-artifacts/capital";
    QDir().mkpath(dir);
    QWidget* form = WidgetFromHandle(Window()->FormWindow());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->grab().save(dir + "/" + name + (French() ? "-fr" : "-en") + ".png"));
  }

  Languages languages;
  // Takes the address of languages, so that member must stay declared before this one; viewHost
  // and installedViewHost depend on the same order.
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

TEST_P(InvestmentFormsTest, CaShowsItsOwnFieldsAndANewDocumentNamesItsAnnuityTest) {
  OpenNew(kCa);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Label(1313), "Capital");
  EXPECT_EQ(Label(1317), French() ? "Émetteur de la rente" : "Annuity issuer");
  auto* description = dynamic_cast<QLineEdit*>(Item(1217));
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(description->text().toStdString(), "Test");
  EXPECT_TRUE(Item(1201)->isEnabled());
  EXPECT_EQ(Spin(1212)->text().toStdString(), French() ? "Annuels" : "Yearly");
  // 0.5 lies under the minimum of 1. The message comes from the entry itself, since nothing here
  // calls ValidateAll.
  Type(Spin(1213), "0.5");
  ASSERT_EQ(boxes.boxes.size(), 1u);
  // Recorded texts are Windows-1252, so a French literal with accents is converted before it is
  // compared.
  EXPECT_EQ(boxes.boxes[0].text,
            French() ? Utf8ToCp1252("La somme forfaitaire doit être d'au moins 1 $.") : "The lump sum must be at least $1.");
  boxes.boxes.clear();
  Type(Spin(1213), "100000");
  Type(Spin(1214), "8000");
  Type(Spin(1215), "2000");
  Type(Spin(1216), "6");
  EXPECT_TRUE(boxes.boxes.empty());
  Save("cg-ca-form");
}

TEST_P(InvestmentFormsTest, IaTakesTheCasesPremiumAndAFailedCheckLeavesTheFocusOnTheField) {
  OpenNew(kIa);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Label(1316), French() ? "Prime d'assurance" : "Insurance premium");
  EXPECT_EQ(Spin(1216)->text().toStdString(), French() ? "6 000$" : "$6,000");
  EXPECT_FALSE(Item(1206)->isEnabled());
  auto* view = dynamic_cast<EP_IA_View*>(Window()->FormView());
  ASSERT_NE(view, nullptr);
  // The rate goes straight into the record so that the capital, which this test never enters, is
  // the one check left to fail.
  view->GetRecord()->m_dComparisonRate = 0.05;
  EXPECT_FALSE(view->ValidateAll(TRUE));  // the capital, reported as an amount
  QApplication::processEvents();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text,
            French() ? Utf8ToCp1252("Le montant doit être d'au moins 1 $.") : "The amount must be at least $1.");
  EXPECT_EQ(QApplication::focusWidget(), Item(1213));
  Save("ep-ia-form");
}

TEST_P(InvestmentFormsTest, GiaNamesItsTableTabAndAnEmptyTableBringsItForward) {
  OpenNew(kGia);
  ASSERT_NE(Window(), nullptr);
  const auto& tabs = Window()->Tabs();
  // This list holds a single page, the table, while the tab bar shows it at position 2. That is
  // why tabs[0] and tab 2 are both used below.
  ASSERT_EQ(tabs.size(), 1u);
  EXPECT_EQ(Window()->TabBar()->tabText(2), French() ? QString("Bénéficiaires") : QString("Beneficiaries"));
  auto* view = dynamic_cast<CG_IA_View*>(Window()->FormView());
  ASSERT_NE(view, nullptr);
  Type(Spin(1213), "100000");
  Type(Spin(1214), "8000");
  Type(Spin(1215), "2000");
  Save("cg-ia-form");
  boxes.boxes.clear();
  // The three amounts are filled in and the table has no rows, so one message is expected, and the
  // failure must also switch to the table's tab.
  EXPECT_FALSE(view->ValidateAll(TRUE));
  QApplication::processEvents();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text,
            French() ? Utf8ToCp1252("Entrez au moins un bénéficiaire dans le tableau des bénéficiaires.")
                     : "Enter at least one beneficiary in the beneficiary table.");
  EXPECT_EQ(Window()->GetActiveTab(), 2);
  // The grid of the beneficiaries, with one row typed into it.
  auto* r = view->GetRecord();
  ASSERT_TRUE(r->m_table.AddRow());
  r->m_table.SetCellText(0, 0, "Red Cross Society of Canada", nullptr);
  r->m_table.SetCellText(0, 1, "10000", nullptr);
  r->m_table.SetCellText(0, 2, "100", nullptr);
  ASSERT_NE(tabs[0].page, nullptr);
  // The row was added to the record and not through the grid, so the page is activated again
  // before its picture is taken.
  tabs[0].page->OnActivated();
  QApplication::processEvents();
  // Save grabs the form, not a tab page, so this picture is written directly, into the folder that
  // the Save call above created.
  const QString dir = QString(std::getenv("FINOVAR_BUILD_DIR")) + "/test-artifacts/capital";
  EXPECT_TRUE(tabs[0].page->grab().save(dir + (French() ? "/cg-ia-table-fr.png" : "/cg-ia-table-en.png")));
  // The 27 characters entered are cut to the first 20, which end after "of".
  EXPECT_STREQ(r->m_table.m_rows[0].name, "Red Cross Society of");
}

TEST_P(InvestmentFormsTest, MixKeepsTheUserOnTheFirstWeightWhenTheWeightsDoNotTotalOne) {
  for (const Concept* c : {&kCi, &kIs}) {
    // On the second pass the first concept's window must be closed before OpenNew replaces the
    // manager and the row.
    if (manager) manager->CloseAllDocuments();
    QApplication::processEvents();
    boxes.boxes.clear();
    OpenNew(*c);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Label(1312), French() ? "Rajustement du taux" : "Rate adjustment");
    EXPECT_EQ(Label(1313), French() ? QString("Intérêts") : QString("Interest"));
    auto* view = dynamic_cast<InvestmentMixView*>(Window()->FormView());
    ASSERT_NE(view, nullptr);
    InvestmentMixRecord* r = view->GetRecord();
    // An adjustment of 0.06 draws the message naming 5.00. The weights 0.5 + 0.49 make 0.99, which
    // the second message names as 99.00.
    r->m_dRateAdjustment = 0.06;
    r->m_dInterestWeight = 0.5;
    r->m_dDividendWeight = 0.49;
    // Both messages, the adjustment's first; the focus stays on the first weight.
    EXPECT_FALSE(view->ValidateAll(TRUE));
    QApplication::processEvents();
    ASSERT_EQ(boxes.boxes.size(), 2u) << c->view;
    EXPECT_NE(boxes.boxes[0].text.find("5.00"), std::string::npos) << boxes.boxes[0].text;
    EXPECT_NE(boxes.boxes[1].text.find("99.00"), std::string::npos) << boxes.boxes[1].text;
    EXPECT_EQ(QApplication::focusWidget(), Item(1213));
    // 0.5 + 0.3 + 0.2 makes the weights total one for the picture.
    r->m_dDividendWeight = 0.3;
    r->m_dDeferredGainsWeight = 0.2;
    // The record was changed behind the controls, so their binders reload them. Control ids 1212
    // to 1216 belong to binders 12 to 16.
    for (int id = 1212; id <= 1216; ++id) view->GetBinder(id - 1200)->Refresh();
    Save(c->index == 22 ? "cg-ci-form" : "ep-is-form");
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, InvestmentFormsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "French" : "English"; });

}  // namespace
