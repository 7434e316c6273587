// The corporate forms in a concept window offscreen, on the installed layouts and texts and
// the language libraries: what the user sees and can type, in English and in French. Each
// form is saved as a picture under test-artifacts/corporate.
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
#include <array>
#include <cstdio>
#include <filesystem>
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
#include "concepts/framework/IllustrationHost.h"
#include "concepts/framework/ui/IllustrationPdf.h"
#include "forms/output/CDocTextFile.h"
#include "platform/DosPath.h"
#include "concepts/capital/CI_CAB_View.h"
#include "concepts/capital/CI_CD_View.h"
#include "concepts/capital/RegisterCapitalConcepts.h"
#include "forms/binders/WidgeLibrary.h"
#include "platform/DynamicLibrary.h"
#include "platform/LanguageQuestions.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtWindows.h"
#include "platform/win/Resources.h"
#include "tests/app/casedata/CaseDataFixture.h"
#include "tests/concepts/framework/ComposerTestSupport.h"
#include "tests/forms/binders/BinderInstallation.h"
#include "tests/support/ConceptFormStandIns.h"
#include "tests/support/TempDir.h"

namespace {

using concept_form_test::Shell;

using concept_form_test::Host;

using concept_form_test::Languages;

// Passed to CConceptDocTemplate as its naming callback. The index is ignored, so every form opened
// here gets the same name.
const char* Name(int) { return "Corporate"; }

// The part of a CONCEPT_ENTRY that differs from form to form. OpenNew builds the full row from it
// and uses the view name for two of the fields.
struct Concept {
  int index;
  const char* view;
  const char* icon;
  const char* dialog;
};
// The indexes used here are the ones TearDown unregisters one by one. A form added with a new
// index needs that index in the TearDown list too.
const Concept kBo{12, "CI_BO_View", "IDI_CI_BO", "IDD_CI_BO"};
const Concept kCr{13, "CI_CR_View", "IDI_CI_CR", "IDD_CI_CR"};
const Concept kEs{14, "CI_ES_View", "IDI_CI_ES", "IDD_CI_ES"};
const Concept kKp{15, "CI_KP_View", "IDI_CI_KP", "IDD_CI_KP"};
const Concept kCd{9, "CI_CD_View", "IDI_CI_CD", "IDD_CI_CD"};
const Concept kNc{10, "CI_NC_View", "IDI_CI_NC", "IDD_CI_NC"};

// The test parameter chooses the language: true is French, false is English. SetUp builds the
// case, the main frame and the registrations, but no document. A test opens its form with OpenNew,
// then reaches the controls through Window and Item.
class CorporateFormsTest : public ::testing::TestWithParam<bool> {
 protected:
  static void SetUpTestSuite() {
    // A process can hold only one QApplication, so an existing one is kept. It stores references
    // to argc and argv, which is why these are static and outlive this function.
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
    library = LoadLibraryA(French() ? "French" : "English");
    // A failed ASSERT leaves SetUp at once and the test body is skipped, but TearDown still runs.
    // That is why TearDown checks manager and library before using them.
    ASSERT_NE(library, nullptr);
    resourceHandle.emplace(library);
    RegisterCapitalConcepts();
    caseData = std::make_unique<CInternalBridgeInfo>();
    caseData->m_strClientName = "Northway Holdings Ltd.";
    caseData->m_nAge = 50;
    caseData->m_nGender = 1;
    caseData->m_dFaceAmount = 500000.0;
    caseData->m_dTaxRate = 0.45;
    caseData->m_nYears = 30;
    caseData->m_nPremiumYears = 10;
    caseData->m_nInsuredCount = 1;
    caseData->m_nBandCount = 1;
    caseData->m_Bands[0].m_dRate = 0.05;
    // Differs from the band rate of 0.05 on purpose of the check: the first test expects an SPDA
    // rate of 0.04, so picking up the band rate instead would show.
    caseData->m_dCaseRate = 0.04;
    // Zero stands for no amount in the case. The first test depends on it when it expects field
    // 1217 to stay disabled after funding is switched on.
    caseData->m_dCaseAmount = 0.0;
    caseData->m_dwColumnMask = CBridgeCaseData::kRequiredColumns;
    // Column 0 pays 6000 in years 0 to 9, in step with m_nPremiumYears, and nothing afterwards.
    // Column 3 stays at the face amount. Column 5 grows by 5000 a year, from 5000 at y = 0 to
    // 500000 at y = 99.
    for (int y = 0; y < 100; ++y) {
      caseData->SetScheduleValue(0, y, y < 10 ? 6000.0 : 0.0);
      caseData->SetScheduleValue(3, y, 500000.0);
      caseData->SetScheduleValue(5, y, 5000.0 * (y + 1));
    }
    // Receives a plain pointer; caseData keeps ownership. Tests can therefore still change the
    // case through caseData after this point.
    bridge.emplace(caseData.get());
    frame = std::make_unique<CMainFrame>();
    frame->resize(800, 700);
    frame->show();
    SetConceptDocHost(&host);
    // The lambda captures the fixture and reads frame on each call, so the factory must be cleared
    // before frame is destroyed. TearDown does so in that order.
    CConceptDocTemplate::SetFrameFactory([this](CConceptDoc& doc, CConceptDocTemplate& tmpl) -> IDocFrame* {
      return CChildFrame::Create(doc, tmpl, frame->MdiArea());
    });
  }
  void TearDown() override {
    // Documents close while the main frame, the host and the factory are still in place, and
    // pending events are delivered before the manager goes. The manager is null if no form was
    // opened.
    if (manager) manager->CloseAllDocuments();
    QApplication::processEvents();
    manager.reset();
    CConceptDocTemplate::SetFrameFactory(nullptr);
    SetConceptDocHost(nullptr);
    frame.reset();
    bridge.reset();
    for (int i : {9, 10, 12, 13, 14, 15}) {
      UnregisterConceptView(i);
      UnregisterConceptRecord(i);
    }
    // The wrapper around the library handle goes first, then the library itself, then the
    // installation: the reverse of SetUp.
    resourceHandle.reset();
    if (library != nullptr) FreeLibrary(library);
    installation.reset();
  }

  bool French() const { return GetParam(); }
  // The template receives the address of row, so row is a fixture member rather than a local.
  // Calling this again overwrites that row and replaces the manager, so tests that open several
  // forms close the earlier documents first.
  void OpenNew(const Concept& c) {
    row = CONCEPT_ENTRY{c.index, c.view, 0, c.icon, c.dialog, c.view};
    manager = std::make_unique<CConceptDocManager>(&shell);
    manager->AddDocTemplate(
        std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame", c.view, c.index, &row, Name));
    manager->OnFileNew();  // one template: no chooser
    QApplication::processEvents();
  }
  // Skips hidden subwindows and returns the last visible one, or null if there is none or it is
  // not a CChildFrame. Item dereferences the result, so tests assert on Window before they look up
  // controls.
  CChildFrame* Window() const {
    CChildFrame* shown = nullptr;
    for (QMdiSubWindow* w : frame->MdiArea()->subWindowList())
      if (w->isVisible()) shown = dynamic_cast<CChildFrame*>(w);
    return shown;
  }
  QWidget* Item(int id) const { return WidgetFromHandle(GetDlgItem(Window()->FormWindow(), id)); }
  QAbstractSpinBox* Spin(int id) const { return dynamic_cast<QAbstractSpinBox*>(Item(id)); }
  // A missing control or one that is not a label yields an empty string, so a comparison fails
  // with a message instead of crashing.
  QString Label(int id) const {
    auto* label = dynamic_cast<QLabel*>(Item(id));
    return label != nullptr ? label->text() : QString();
  }
  static void Type(QWidget* w, const QString& text) { concept_form_test::TypeInto(w, text); }
  // The language suffix keeps the two runs from overwriting each other's pictures. A failed ASSERT
  // in here returns from Save only; the calling test carries on.
  void Save(const char* name) {
    QApplication::processEvents();
    const QString dir = QString(std::getenv("FINOVAR_BUILD_DIR")) + "/test-artifacts/corporate";
    QDir().mkpath(dir);
    QWidget* form = WidgetFromHandle(Window()->FormWindow());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->grab().save(dir + "/" + name + (French() ? "-fr" : "-en") + ".png"));
  }

  Languages languages;
  // Keeps the address of languages, so it must be declared after it: members are destroyed in
  // reverse order. The same holds for installedViewHost and viewHost below.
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
  // Declared after shell, whose address it is given, so that it is destroyed first.
  std::unique_ptr<CConceptDocManager> manager;
};

TEST_P(CorporateFormsTest, CabSpdaFundingOpensItsFieldsWithTheLumpSumThatPaysThePremiums) {
  OpenNew(kBo);
  ASSERT_NE(Window(), nullptr);
  auto* button = dynamic_cast<QAbstractButton*>(Item(1222));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text().toStdString(),
            French() ? "&Calculer la prime d'assurance" : "&Calculate Insurance Premium");
  EXPECT_EQ(Label(1312), French() ? "Rajustement du taux" : "Rate adjustment");
  EXPECT_EQ(Label(1317), French() ? "Somme forfaitaire" : "Lump sum");
  for (int id : {1215, 1216, 1217}) EXPECT_FALSE(Item(id)->isEnabled()) << id;
  Type(Spin(1213), "20");
  Spin(1214)->setFocus();
  QApplication::processEvents();
  QTest::keyClick(Spin(1214), Qt::Key_Up);  // SPDA funding on
  QApplication::processEvents();
  EXPECT_TRUE(Item(1215)->isEnabled());
  EXPECT_TRUE(Item(1216)->isEnabled());
  EXPECT_FALSE(Item(1217)->isEnabled());  // calculated: the case names no amount
  auto* view = dynamic_cast<CI_CAB_View*>(Window()->FormView());
  ASSERT_NE(view, nullptr);
  EXPECT_DOUBLE_EQ(view->GetRecord()->m_dSpdaRate, 0.04);
  EXPECT_NEAR(view->GetRecord()->m_mLumpSum.GetValue(), view->PremiumsPresentValue(), 1e-9);
  // Ten premiums of 6000 add up to 60000. Discounted at 4 %, they are worth about 50612 when paid
  // at the start of each year and about 48665 at the end, so the bound of 50000 tells the two
  // apart.
  EXPECT_GT(view->GetRecord()->m_mLumpSum.GetValue(), 50000.0);
  // An SPDA rate under 1 % is refused and becomes 1 %.
  Type(Spin(1216), "0.5");
  // ASSERT rather than EXPECT, because the next check indexes the first box.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, French() ? "Le taux doit se situer entre 30.00 % et 1.00 %."
                                          : "The rate must lie between 30.00% and 1.00%.");
  EXPECT_EQ(Spin(1216)->text().toStdString(), "1.00%");  // the bound it crossed
  Type(Spin(1218), "50");
  Type(Spin(1219), "50");
  button->click();
  QApplication::processEvents();
  // The count includes the earlier rate message, so it also shows that typing into 1218 and 1219
  // raised no box of its own.
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_NE(boxes.boxes[1].text.find(French() ? "10 ans" : "10 years"), std::string::npos) << boxes.boxes[1].text;
  Save("ci-bo-form");
}

TEST_P(CorporateFormsTest, EveryCorporateFormOpensWithItsOwnLabels) {
  struct Case { Concept c; int label; const char* en; const char* fr; const char* picture; };
  const Case cases[] = {{kCr, 1313, "Corporate tax rate", "Taux d'imposition société", "ci-cr-form"},
                        {kEs, 1314, "SPDA funding", "Financement par RDPU", "ci-es-form"},
                        {kKp, 1321, "Deferred gains", "Gains reportés", "ci-kp-form"},
                        {kCd, 1307, "Personal tax rate", "Taux d'imposition personnel", "ci-cd-form"},
                        {kNc, 1300, "Product", "Produit", "ci-nc-form"}};
  for (const Case& c : cases) {
    if (manager) manager->CloseAllDocuments();
    QApplication::processEvents();
    OpenNew(c.c);
    ASSERT_NE(Window(), nullptr) << c.picture;
    EXPECT_EQ(Label(c.label).toStdString(), French() ? c.fr : c.en) << c.picture;
    Save(c.picture);
  }
  EXPECT_TRUE(boxes.boxes.empty());
}

// The printed illustration of CI_ES on the installed paragraphs: the SPDA paragraphs follow
// the funding and the lump-sum mode (mode 2, which no control sets, comes from a file), and
// a case without its ACB and NCPI gets the estimate's disclaimer. The pages are kept as PDF.
TEST_P(CorporateFormsTest, ThePrintedParagraphsFollowTheFundingAndTheLumpSumMode) {
  CDocTextFile docText("FREEFORM", CDocTextFile::kReportLanguage);
  g_pDocTextFile = &docText;
  TempDir work;
  ScopedDriveMappings drives;
  SetDriveMapping('W', work.Path());
  composer_test::TestHost printHost;
  printHost.dataDirectory = "D:\\";
  ScopedIllustrationHost installedPrintHost(&printHost);
  const std::string spda = French() ? "Primes payées par une rente différée" : "Premiums paid from a single premium";
  const std::string inv = French() ? "La somme forfaitaire indiquée est la valeur" : "The lump sum shown is the present value";
  const std::string prem = French() ? "Les primes illustrées ont été calculées" : "The premiums illustrated were calculated";
  const std::string acb = French() ? "Le prix de base rajusté (PBR) et le coût net" : "The adjusted cost base (ACB) and the net cost";
  // The flags say which paragraphs must appear. Modes 1 and 2 each add their own paragraph and
  // mode 0 adds none. The last row has mode 1 with funding off and expects no lump-sum paragraph,
  // so the mode counts only when funding is on.
  struct Case { BYTE spda; BYTE mode; DWORD mask; bool hasSpda, hasInv, hasPrem, hasAcb; const char* name; };
  const Case cases[] = {{1, 1, CBridgeCaseData::kRequiredColumns, true, true, false, false, "spda-calculated"},
                        {1, 2, CBridgeCaseData::kRequiredColumns, true, false, true, false, "spda-premium"},
                        {1, 0, CBridgeCaseData::kRequiredColumns, true, false, false, false, "spda-entered"},
                        {0, 1, CBridgeCaseData::kRequiredColumns & ~(CBridgeCaseData::kACB | CBridgeCaseData::kNCPI),
                         false, false, false, true, "yearly"}};
  const std::filesystem::path dir = std::filesystem::path(std::getenv("FINOVAR_BUILD_DIR")) / "test-artifacts/corporate";
  std::filesystem::create_directories(dir);
  for (const Case& c : cases) {
    // Set before the form opens, so that opening and printing both see this row's columns.
    caseData->m_dwColumnMask = c.mask;
    // These changes to the shared case are not undone, so a row placed after this one would run
    // with them as well.
    if (c.hasAcb) {
      // The NCPI is estimated from the tests' two-row table: a girl aged 0, for 15 years.
      caseData->m_nAge = 0;
      caseData->m_nGender = 0;
      caseData->m_nYears = 15;
    }
    if (manager) manager->CloseAllDocuments();
    QApplication::processEvents();
    OpenNew(kEs);
    ASSERT_NE(Window(), nullptr);
    auto* view = dynamic_cast<CI_CAB_View*>(Window()->FormView());
    ASSERT_NE(view, nullptr);
    auto* r = view->GetRecord();
    // Values go straight into the record, past the controls. The output language must match the
    // test parameter, since the expected phrases are chosen by it.
    r->m_nOutputLanguage = French() ? 1 : 0;
    r->m_dCorporateTaxRate = 0.2;
    r->m_dInterestWeight = 1.0;
    r->m_bSpdaFunding = c.spda;
    r->m_nLumpSumMode = c.mode;
    r->m_dSpdaRate = 0.05;
    r->m_mLumpSum = 40000.0;
    const std::filesystem::path pdf = dir / (std::string("ci-es-") + c.name + (French() ? "-fr" : "-en") + ".pdf");
    CString error;
    ASSERT_TRUE(PrintIllustrationToPdf(*view, pdf.string().c_str(), &error)) << error.GetString();
    std::string text;
    // The trailing dash sends the text to standard output. Error output is dropped, so a missing
    // tool shows up only as empty text, which the assertion after the loop reports.
    if (FILE* in = popen(("pdftotext '" + pdf.string() + "' - 2>/dev/null").c_str(), "r")) {
      std::array<char, 4096> buffer;
      for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0;) text.append(buffer.data(), n);
      pclose(in);
    }
    ASSERT_FALSE(text.empty()) << "pdftotext (Debian's poppler-utils) is needed";
    // Comparing with the flag checks both directions: a paragraph that should be absent fails the
    // test just as a missing one does.
    EXPECT_EQ(text.find(spda) != std::string::npos, c.hasSpda) << c.name;
    EXPECT_EQ(text.find(inv) != std::string::npos, c.hasInv) << c.name;
    EXPECT_EQ(text.find(prem) != std::string::npos, c.hasPrem) << c.name;
    EXPECT_EQ(text.find(acb) != std::string::npos, c.hasAcb) << c.name;
    // Expected in every row, which shows that the extracted text is readable and that an absent
    // paragraph is not just a failed extraction.
    EXPECT_NE(text.find(French() ? "Financement successoral" : "Estate Funding"), std::string::npos) << c.name;
  }
  if (manager) manager->CloseAllDocuments();
  QApplication::processEvents();
  g_pDocTextFile = nullptr;
  // The streamed part is evaluated only on failure, so front is never called on an empty list.
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CorporateFormsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "French" : "English"; });

}  // namespace
