// The forms of CI_IA and CI_LC in a concept window offscreen, on the installed layouts,
// texts and factors and the language libraries: the fields the user types, the tax table
// typed in the table tab, the calculated column greyed and filled when the form asks for it,
// and the printed illustration, in English and in French. The forms, the grids and the pages
// are kept under test-artifacts/corporate.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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
#include "concepts/capital/CI_IA_View.h"
#include "concepts/capital/CI_LC_View.h"
#include "concepts/capital/RegisterCapitalConcepts.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/framework/IllustrationHost.h"
#include "concepts/framework/ConceptViews.h"
#include "concepts/framework/ui/CTableGridView.h"
#include "concepts/framework/ui/IllustrationPdf.h"
#include "forms/binders/WidgeLibrary.h"
#include "forms/output/CDocTextFile.h"
#include "forms/stores/AppDirectories.h"
#include "platform/Cp1252.h"
#include "platform/DynamicLibrary.h"
#include "platform/LanguageQuestions.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtWindows.h"
#include "platform/win/Resources.h"
#include "tests/app/casedata/CaseDataFixture.h"
#include "tests/forms/binders/BinderInstallation.h"
#include "tests/support/ConceptFormStandIns.h"
#include "tests/support/TempDir.h"

namespace {

using concept_form_test::Shell;

using concept_form_test::Host;

// The printed pages go to a work folder of the test's own: tests run side by side.
class PrintHost : public IIllustrationHost {
 public:
  // Everything but the two folders answers with an empty default: default-constructed settings,
  // empty texts and a null status window, so printing here runs without a progress window.
  explicit PrintHost(std::string work) : m_work(std::move(work)) {}
  std::string GetWorkDirectory() const override { return m_work; }
  std::string GetDataDirectory() const override { return "D:\\"; }
  CIllustrationSettings GetSettings() const override { return {}; }
  std::string GetText(const char*, int) const override { return {}; }
  std::unique_ptr<IIllustrationStatusWindow> CreateStatusWindow() override { return nullptr; }

 private:
  std::string m_work;
};

using concept_form_test::Languages;

// Handed to the document template as its naming callback. Any index other than 17 gets the tax
// table's name, which is enough because the tests open only 16 and 17.
const char* Name(int index) { return index == 17 ? "Corporate Insured Annuity" : "Corporate Tax Table"; }

// What OpenNew needs to build a CONCEPT_ENTRY for one concept; the index must be one that Name and
// the clean-up loop in TearDown also know.
struct Concept {
  int index;
  const char* view;
  const char* icon;
  const char* dialog;
};
const Concept kIa{17, "CI_IA_View", "IDI_CI_IA", "IDD_CI_IA"};
const Concept kLc{16, "CI_LC_View", "IDI_CI_LC", "IDD_CI_LC"};

// Fixture for both forms; the bool parameter is true for French. SetUp builds a case, a main frame
// and the global hooks, a test calls OpenNew once, and the helpers then act on the visible child
// window through real key and mouse events. Several globals hold raw pointers into this object, so
// TearDown has to withdraw them before their targets go.
class CorporateFormsTest : public ::testing::TestWithParam<bool> {
 protected:
  // One QApplication serves the whole process and is never deleted. It keeps references to argc
  // and argv, so these are static and outlive this function.
  static void SetUpTestSuite() {
    if (QApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "capital_ui_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
  }
  void SetUp() override {
    // A fatal failure here skips the test body but not TearDown, which is why TearDown tests
    // manager and library before using them.
    ASSERT_TRUE(InitialiseWidgeLibrary());
    RegisterStandardWindowClasses();
    languages.french = GetParam();
    installation = std::make_unique<BinderInstallation>(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data");
    AppDirectories::SetProgram("D:\\");  // the factors and the NCPI table
    docText = std::make_unique<CDocTextFile>("FREEFORM", CDocTextFile::kReportLanguage);
    // The global is a plain pointer to the object docText owns; TearDown clears it before the
    // object is released.
    g_pDocTextFile = docText.get();
    library = LoadLibraryA(French() ? "French" : "English");
    ASSERT_NE(library, nullptr);
    resourceHandle.emplace(library);
    RegisterCapitalConcepts();
    caseData = std::make_unique<CInternalBridgeInfo>();
    caseData->m_strProductName = "Term 100";
    caseData->m_strClientName = "John Smith";
    caseData->m_strAgentName = "Claire Advisor";
    // The age anchors the last-age figures in the tests: five table rows after age 60 reach 65,
    // three reach 63.
    caseData->m_nAge = 60;
    caseData->m_nGender = 1;
    caseData->m_dFaceAmount = 250000.0;
    caseData->m_dTaxRate = 0.46;
    caseData->m_nYears = 40;
    caseData->m_nPremiumYears = 40;
    caseData->m_nProductType = 1;
    caseData->m_nPolicyType = 0;
    caseData->m_nInsuredCount = 1;
    caseData->m_Insureds[0].m_nAge = 60;
    caseData->m_Insureds[0].m_strName = "John Smith";
    caseData->m_nBandCount = 1;
    caseData->m_Bands[0].m_dRate = 0.05;
    caseData->m_bExempt = 1;
    caseData->m_dwColumnMask |= CBridgeCaseData::kACB | CBridgeCaseData::kNCPI;
    // Fills 100 years, well past the 40 the case runs. Schedule 0 is level at 4,200, the premium
    // the annuity test expects to find in its record. Schedule 5 grows by 2,100 a year (2,100 in
    // the first, 84,000 in the fortieth) and schedule 6 by 40 (900, then 2,460).
    for (int y = 0; y < 100; ++y) {
      caseData->SetScheduleValue(0, y, 4200.0);
      caseData->SetScheduleValue(3, y, 250000.0);
      caseData->SetScheduleValue(5, y, 2100.0 * (y + 1));
      caseData->SetScheduleValue(6, y, 900.0 + 40.0 * y);
    }
    bridge.emplace(caseData.get());
    frame = std::make_unique<CMainFrame>();
    frame->resize(900, 760);
    frame->show();
    SetConceptDocHost(&host);
    // The lambda captures this and reads frame when a document window is made, so it must be taken
    // out again before the frame is destroyed.
    CConceptDocTemplate::SetFrameFactory([this](CConceptDoc& doc, CConceptDocTemplate& tmpl) -> IDocFrame* {
      return CChildFrame::Create(doc, tmpl, frame->MdiArea());
    });
  }
  // Undoes SetUp from the users down to what they use: documents first, then their manager, the
  // factory and host hooks, the main frame, and only then the case, the texts and the library.
  void TearDown() override {
    // The manager exists only once a test has called OpenNew.
    if (manager) manager->CloseAllDocuments();
    // Events posted by the closing windows are handled while the manager and the frame are still
    // there.
    QApplication::processEvents();
    manager.reset();
    CConceptDocTemplate::SetFrameFactory(nullptr);
    SetConceptDocHost(nullptr);
    frame.reset();
    bridge.reset();
    // Both concepts are withdrawn whichever one was opened, because SetUp registers them afresh
    // for each test.
    for (int i : {16, 17}) {
      UnregisterConceptView(i);
      UnregisterConceptRecord(i);
    }
    g_pDocTextFile = nullptr;
    docText.reset();
    // The resource handle refers to the loaded library, so it has to go before FreeLibrary.
    resourceHandle.reset();
    if (library != nullptr) FreeLibrary(library);
    installation.reset();
  }

  bool French() const { return GetParam(); }
  // Opens an untitled document of the concept, as File New does. The template is given the address
  // of row, so row is a member rather than a local and must outlive the manager.
  void OpenNew(const Concept& c) {
    row = CONCEPT_ENTRY{c.index, c.view, 0, c.icon, c.dialog, c.view};
    manager = std::make_unique<CConceptDocManager>(&shell);
    manager->AddDocTemplate(
        std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame", c.view, c.index, &row, Name));
    manager->OnFileNew();
    QApplication::processEvents();
  }
  // Gives the last visible subwindow in the list, or null if there is none or it is not a
  // CChildFrame. The helpers below use the result unchecked, so each test asserts it once after
  // OpenNew.
  CChildFrame* Window() const {
    CChildFrame* shown = nullptr;
    for (QMdiSubWindow* w : frame->MdiArea()->subWindowList())
      if (w->isVisible()) shown = dynamic_cast<CChildFrame*>(w);
    return shown;
  }
  QWidget* Item(int id) const { return WidgetFromHandle(GetDlgItem(Window()->FormWindow(), id)); }
  // Null when the control is missing or is not a spin box.
  QAbstractSpinBox* Spin(int id) const { return dynamic_cast<QAbstractSpinBox*>(Item(id)); }
  // A control that is not a label gives an empty string, so a wrong id shows up as a failed
  // comparison instead of a crash.
  QString Label(int id) const {
    auto* label = dynamic_cast<QLabel*>(Item(id));
    return label != nullptr ? label->text() : QString();
  }
  static QWidget* Focus() { return QApplication::focusWidget(); }
  // The focus is looked up again for each character: if the first one opens a cell editor that
  // takes the focus, the rest go to that editor.
  static void Keys(const std::string& text) {
    for (char c : text) {
      QTest::keyClick(Focus(), c);
      QApplication::processEvents();
    }
  }
  static void Key(Qt::Key key) {
    QTest::keyClick(Focus(), key);
    QApplication::processEvents();
  }
  static void Type(QWidget* w, const QString& text) { concept_form_test::TypeInto(w, text); }
  // Brings the table tab forward before asking for its grid. A failed switch is recorded but does
  // not stop the test, so callers check the pointer themselves.
  CTableGridView* ShowTable() {
    EXPECT_TRUE(Window()->ActivateTab(2));
    QApplication::processEvents();
    return CTableGridView::FromDocument(Window()->GetDocument(), 0);
  }
  // visualRect is in viewport coordinates, so the click goes to the viewport and not to the grid.
  // The row parameter hides the fixture's row member.
  void Click(CTableGridView* grid, int row, int column) {
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QApplication::processEvents();
  }
  static std::string Shown(CTableGridView* grid, int row, int column) {
    return grid->model()->index(row, column).data(Qt::DisplayRole).toString().toStdString();
  }
  // mkpath also succeeds when the folder is already there, so this can be called for every file
  // written.
  static QString Dir() {
    const QString dir = QString(std::getenv("FINOVAR_BUILD_DIR")) + "/test-artifacts/corporate";
    QDir().mkpath(dir);
    return dir;
  }
  // Keeps the English and French runs from overwriting each other's files.
  QString Suffix() const { return French() ? "-fr" : "-en"; }
  // Pending events are handled first so that the picture shows the settled state. The assertion
  // for a null widget leaves only this helper; the test itself carries on.
  void Save(QWidget* widget, const char* name) {
    QApplication::processEvents();
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->grab().save(Dir() + "/" + name + Suffix() + ".png"));
  }

  // Member order matters from here on. Members are destroyed in reverse, so each Scoped object
  // stands after the object it installs and is gone before it.
  Languages languages;
  ScopedLanguageQuestions installedLanguages{&languages};
  CONCEPT_ENTRY row{};
  MessageBoxRecorder boxes;
  IConceptViewHost viewHost;
  ScopedConceptViewHost installedViewHost{&viewHost};
  TempDir work;
  PrintHost printHost{DosOf(work)};
  ScopedIllustrationHost installedPrintHost{&printHost};
  std::unique_ptr<BinderInstallation> installation;
  std::unique_ptr<CDocTextFile> docText;
  HINSTANCE library = nullptr;
  std::optional<ScopedResourceHandle> resourceHandle;
  std::unique_ptr<CInternalBridgeInfo> caseData;
  std::optional<ScopedBridgeInfo> bridge;
  std::unique_ptr<CMainFrame> frame;
  Host host;
  Shell shell;
  // Declared last so that it would be destroyed before the row, shell and frame it works with,
  // even without TearDown.
  std::unique_ptr<CConceptDocManager> manager;
};

// Follows one record through the whole form: typed fields, a table typed by hand, the same table
// calculated, and the print. The later steps depend on the earlier ones, above all on the five
// rows typed at age 60.
TEST_P(CorporateFormsTest, IaTakesItsTableInTheGridCalculatesItsColumnAndPrints) {
  OpenNew(kIa);
  ASSERT_NE(Window(), nullptr);
  auto* view = dynamic_cast<CI_IA_View*>(Window()->FormView());
  ASSERT_NE(view, nullptr);
  // A reference into the view's own record, so the later checks read what the typing has just
  // changed.
  CI_IA_Record& r = *view->GetRecord();
  EXPECT_EQ(Label(1312), French() ? "Taux de la rente" : "Annuity rate");
  EXPECT_EQ(Label(1316), French() ? "Calculer le tableau" : "Calculate table values");
  EXPECT_FALSE(Item(1217)->isEnabled());  // the valuation rate waits for the flag
  // Rates are typed in percent and stored as fractions: 8 becomes 0.08, as checked below.
  Type(Spin(1212), "8");
  Type(Spin(1213), "12000");
  Type(Spin(1214), "20");
  Type(Spin(1215), "2");
  // These three entries add up to 100 (50 + 30 + 20), and no message is expected after them.
  Type(Spin(1219), "50");
  Type(Spin(1220), "30");
  Type(Spin(1221), "20");
  // The text after the stream operator is evaluated only on failure, when the list is not empty,
  // so front() has an element to return.
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;
  EXPECT_DOUBLE_EQ(r.m_dAnnuityRate, 0.08);
  EXPECT_DOUBLE_EQ(r.m_mInsurancePremium.GetValue(), 4200.0);  // the case's premium

  // Five rows typed in the table tab.
  CTableGridView* grid = ShowTable();
  ASSERT_NE(grid, nullptr);
  // The click makes the first cell current and gives the grid the focus that Keys relies on.
  Click(grid, 0, 0);
  // Each Tab commits a cell and moves on; after the second column it goes to the first column of
  // the next row. The amounts run 9,000, 8,800, 8,600, 8,400, 8,200. The last Tab leaves the typed
  // rows, and the count of 5 below shows that this adds no row.
  for (int i = 0; i < 5; ++i) {
    Keys(std::to_string(9000 - 200 * i));
    Key(Qt::Key_Tab);
    Keys("150000");
    Key(Qt::Key_Tab);
  }
  ASSERT_EQ(r.m_table.GetRowCount(), 5);
  EXPECT_EQ(r.m_table.GetRow(4).first, 8200.0);
  EXPECT_EQ(r.m_table.GetRow(4).second, 150000.0);
  // With the flag still off the second column can be edited; the same test is made the other way
  // round once the column is calculated.
  EXPECT_TRUE(grid->model()->flags(grid->model()->index(0, 1)) & Qt::ItemIsEditable);
  Save(grid, "ci-ia-table-entered");

  // The flag on: the valuation rate opens, the column is calculated and greyed.
  ASSERT_TRUE(Window()->ActivateTab(CChildFrame::kFormTab));
  Spin(1216)->setFocus();
  QApplication::processEvents();
  // One step up takes the flag from 0 to 1 through the control itself, so the form's reaction is
  // exercised and not just the record.
  QTest::keyClick(Spin(1216), Qt::Key_Up);
  QApplication::processEvents();
  EXPECT_EQ(r.m_bCalculateTable, 1);
  EXPECT_TRUE(Item(1217)->isEnabled());
  // A last age past the five rows is cut back to them.
  Type(Spin(1208), "70");
  // Must be fatal, since the next check reads the first box. The limit is 60 + 5 rows = 65, so the
  // typed 70 is cut to 65.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  // The box holds Windows-1252 text and the literals here are UTF-8, so the accents match only
  // after conversion.
  EXPECT_EQ(Cp1252ToUtf8(boxes.boxes[0].text), French() ? "Le dernier âge a été ramené à la dernière année que couvre le tableau."
                                          : "The last age has been reduced to the last year that the table covers.");
  EXPECT_EQ(Spin(1208)->text().toStdString(), "65");
  // Emptied so that the next check sees only messages raised by the valuation rate.
  boxes.boxes.clear();
  Type(Spin(1217), "5");
  EXPECT_DOUBLE_EQ(r.m_dValuationRate, 0.05);
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;
  // 12,000 for life from age 61 at 5 %: 12 x 12,595.2072 (the value of 1,000, worked by hand).
  EXPECT_NEAR(r.m_table.GetRow(0).second, 12.0 * 12595.2072, 0.01);
  // Row 0 now holds about 151,142.49. All five rows were typed with the same 150,000, so a value
  // that falls with age can only come from the calculation.
  EXPECT_GT(r.m_table.GetRow(0).second, r.m_table.GetRow(4).second);
  Save(WidgetFromHandle(Window()->FormWindow()), "ci-ia-form");
  // The grid is fetched again instead of trusting the pointer from before the tab changes.
  grid = ShowTable();
  ASSERT_NE(grid, nullptr);
  EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, 1)) & Qt::ItemIsEditable);
  // A background value marks the greyed column; the typed first column must stay without one.
  EXPECT_TRUE(grid->model()->index(0, 1).data(Qt::BackgroundRole).isValid());
  EXPECT_FALSE(grid->model()->index(0, 0).data(Qt::BackgroundRole).isValid());
  Save(grid, "ci-ia-table-calculated");

  // The whole illustration, as Print makes it.
  ASSERT_TRUE(Window()->ActivateTab(CChildFrame::kFormTab));
  const QString pdf = Dir() + "/ci-ia" + Suffix() + ".pdf";
  CString why;
  EXPECT_TRUE(PrintIllustrationToPdf(*view, CString(pdf.toStdString().c_str()), &why)) << why.GetString();
  EXPECT_TRUE(std::filesystem::exists(pdf.toStdString()));
  // Printing must leave the cut-back last age as it was.
  EXPECT_EQ(r.m_nLastAge, 65);
}

// This table has a single column, so one Tab per amount is enough to reach the next year.
TEST_P(CorporateFormsTest, LcTakesOneAmountAYearAndPrints) {
  OpenNew(kLc);
  ASSERT_NE(Window(), nullptr);
  auto* view = dynamic_cast<CI_LC_View*>(Window()->FormView());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Label(1312), French() ? "Montant annuel" : "Yearly amount");
  Type(Spin(1212), "5000");
  Type(Spin(1213), "5");
  Type(Spin(1214), "20");
  // The table tab is reached from the form with the table still empty.
  CTableGridView* grid = ShowTable();
  ASSERT_NE(grid, nullptr);
  Click(grid, 0, 0);
  // Eight amounts falling by 1,500: the last is 20,000 - 7 x 1,500 = 9,500, which is read back at
  // row index 7.
  for (int i = 0; i < 8; ++i) {
    Keys(std::to_string(20000 - 1500 * i));
    Key(Qt::Key_Tab);
  }
  CI_LC_Record& r = *view->GetRecord();
  ASSERT_EQ(r.m_table.GetRowCount(), 8);
  EXPECT_EQ(r.m_table.GetValue(7), 9500.0);
  Save(grid, "ci-lc-table");
  ASSERT_TRUE(Window()->ActivateTab(CChildFrame::kFormTab));
  Save(WidgetFromHandle(Window()->FormWindow()), "ci-lc-form");
  const QString pdf = Dir() + "/ci-lc" + Suffix() + ".pdf";
  CString why;
  EXPECT_TRUE(PrintIllustrationToPdf(*view, CString(pdf.toStdString().c_str()), &why)) << why.GetString();
  // Checked at the very end, so it covers the typing, the tab changes and the printing together.
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;
}

// Writes the extreme values straight into the record, prints, and reads the PDF back as text to
// see what reached the page.
TEST_P(CorporateFormsTest, IaPrintsNoFigureWhereADenominatorIsZero) {
  OpenNew(kIa);
  ASSERT_NE(Window(), nullptr);
  auto* view = dynamic_cast<CI_IA_View*>(Window()->FormView());
  ASSERT_NE(view, nullptr);
  CI_IA_Record& r = *view->GetRecord();
  // Nothing left after a corporate rate of 93.33 % plus the surtax, a personal rate of 100 %
  // and an annuity rate equal to the capital rate: every ratio divides by zero.
  r.m_dAnnuityRate = 0.03;
  // The same literal as the annuity rate, so their difference is exactly zero and not merely tiny.
  r.m_dCapitalRate = 0.03;
  r.m_dCorporateTaxRate = 0.9333;
  r.m_dTaxRate = 1.0;
  r.m_mYearlyPayment = 12000.0;
  r.m_dInterestWeight = 1.0;
  for (int i = 0; i < 3; ++i) r.m_table.Put(i, 5000.0, 100000.0);
  // Three rows from age 60 reach 63, so the last age stays within the table.
  r.m_nLastAge = 63;
  // The record was changed without the controls, so the document has to be told of it here.
  Window()->GetDocument()->SetModifiedFlag(TRUE);
  const std::string pdf = (Dir() + "/ci-ia-no-figure" + Suffix() + ".pdf").toStdString();
  CString why;
  ASSERT_TRUE(PrintIllustrationToPdf(*view, CString(pdf.c_str()), &why)) << why.GetString();
  const std::string text = (Dir() + "/ci-ia-no-figure" + Suffix() + ".txt").toStdString();
  // The layout option keeps a label and its figure on one line, which the check of the last line
  // depends on. Without pdftotext on the path the command returns non-zero and the message names
  // the tool.
  ASSERT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + text + "'").c_str()), 0) << "pdftotext (poppler-utils)";
  std::ifstream in(text);
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The search is case-sensitive, hence the two spellings of nan.
  for (const char* bad : {"nan", "inf", "NaN"}) EXPECT_EQ(printed.find(bad), std::string::npos) << bad;
  // The summary's last line keeps its label and its colon and shows no rate.
  const std::string label = French() ? "Taux équivalent avant impôt" : "Equivalent pre-tax rate";
  const std::size_t at = printed.find(label);
  ASSERT_NE(at, std::string::npos);
  // Takes the text from the label to the end of its line. If no line break follows, the count is
  // huge and substr stops at the end of the text.
  const std::string line = printed.substr(at, printed.find('\n', at) - at);
  EXPECT_NE(line.find(':'), std::string::npos) << line;
  EXPECT_EQ(line.find('%'), std::string::npos) << line;
}

// Runs every test of the fixture twice and ends the test names in English or French instead of an
// index.
INSTANTIATE_TEST_SUITE_P(BothLanguages, CorporateFormsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "French" : "English"; });

}  // namespace
