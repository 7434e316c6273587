// The concept view base without a window, on the test concept (tests/data/concept): a
// document and its view are made as the ledger runner makes them, the record filled from
// the case, checked field by field and as a whole, the controls' rules applied by
// language, hidden mode and edition, and the results calculated, or left out of date when
// the calculation cannot run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/casedata/InsurerEdition.h"
#include "app/core/CConceptDoc.h"
#include "app/core/CConceptDocTemplate.h"
#include "concepts/framework/CConceptView.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/framework/ConceptViews.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/binders/UI_FORMSET.h"
#include "forms/stores/InstalledData.h"
#include "platform/DynamicLibrary.h"
#include "platform/MessageBox.h"
#include "platform/win/Resources.h"
#include "tests/app/casedata/CaseDataFixture.h"
#include "tests/forms/binders/BinderInstallation.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestConceptView.h"

namespace {

// Drives the concept view base through the document, record, binders and message recorder, in
// place of a user at a form. A test sets the case data, the edition or the host's answers, calls
// Open, and then looks at the record, the binders' states and the boxes shown. Those settings
// belong before Open, because the record's defaults and the controls' states are settled while the
// document and view are made. Changes made after Open reach later checks and calculations, and
// several tests use this to make one step fail by itself.
constexpr int kConcept = 32;

const char* Name(int) { return "Test concept"; }

class Host : public IConceptViewHost {
 public:
  BOOL IsHiddenMode() const override { return hidden; }
  BOOL GetCommandLineLanguage(int& language) const override {
    // The number is handed over even when none was given, as -1; the return value tells whether it
    // counts.
    language = commandLineLanguage;
    return commandLineLanguage >= 0;
  }
  BOOL HasCurrentMenu() const override { return TRUE; }
  void AppendMenuEntry(UINT menuId, int submenu, const char* text, UINT command) override {
    // Menu, submenu, text and command in one string, for example "150/1 Chart: Growth", a tab,
    // "Alt+1 #33100", so a whole menu can be compared at once.
    entries.push_back(std::to_string(menuId) + "/" + std::to_string(submenu) + " " + text + " #" +
                      std::to_string(command));
  }
  BOOL hidden = FALSE;
  int commandLineLanguage = -1;
  std::vector<std::string> entries;
};

// LIFEEXP: row r is age 16 + r; the raw cell is the expectancy in whole years,
// 60 - r / 2 + column (columns: male non-smoker, male smoker, female non-smoker, female smoker).
std::string LifeExpectancyTable() {
  std::vector<BYTE> bytes;
  // 84 rows cover the ages 16 to 99.
  for (int r = 0; r < 84; ++r)
    for (int c = 0; c < 4; ++c) {
      // The halving is whole-number division, so two neighbouring ages share a value. Row 24,
      // column 3 is 60 - 12 + 3 = 51.
      const int cell = 60 - r / 2 + c;
      // Two bytes to a cell, the low one first; 51 becomes 51 and 0.
      bytes.push_back(static_cast<BYTE>(cell & 0xFF));
      bytes.push_back(static_cast<BYTE>(cell >> 8));
    }
  return AsText(bytes);
}

class ConceptViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installation = std::make_unique<BinderInstallation>(std::string(std::getenv("FINOVAR_BUILD_DIR")) +
                                                        "/tests/forms/binders/test-concept");
    RegisterTestConceptView(kConcept);
    caseData = std::make_unique<CInternalBridgeInfo>();
    caseData->m_strWithdrawalLibPath = "";
    caseData->m_strProductName = "Universal Life 98";
    caseData->m_strClientName = "J. Smith";
    caseData->m_strAgentName = "Ms. Broker";
    caseData->m_nGender = 1;
    caseData->m_nAge = 40;
    caseData->m_nClass = 0;
    caseData->m_dFaceAmount = 250000.0;
    caseData->m_dTaxRate = 0.45;
    // Together with the age of 40 this gives the last age of 85 that the tests expect.
    caseData->m_nYears = 45;
    caseData->m_nPremiumYears = 10;
    bridge.emplace(caseData.get());
    lifeExp.Write("LIFEEXP.FIL", LifeExpectancyTable());
  }
  void TearDown() override {
    // The view goes before its document, and the bridge before the case data it points to, which
    // lives on until the fixture is destroyed.
    view.reset();
    doc.reset();
    bridge.reset();
    UnregisterTestConceptView(kConcept);
    installation.reset();
  }

  // A new document of the test concept and its view, without a window.
  void Open() {
    // The old view is dropped before its document, so Open can be called again for each case of a
    // test.
    view.reset();
    doc.reset();
    doc = std::make_unique<CConceptDoc>();
    doc->SetDocTemplate(&tmpl);
    // On failure this returns from Open alone; the calling test goes on without a view.
    ASSERT_TRUE(doc->OnNewDocument());
    // The view reads LIFEEXP from the data directory as it is made.
    const CFileSpec stores = g_dataDir;
    // Starts from an empty specification, so that nothing but the new directory is left in it.
    g_dataDir = CFileSpec();
    g_dataDir.SetDirectory((DosOf(lifeExp) + "\\").c_str());
    std::unique_ptr<CConceptView> made = CreateConceptView(*doc, TEST_CONCEPT_View::kDialog);
    // Put back before the initial update, so that only the making of the view sees the temporary
    // directory.
    g_dataDir = stores;
    // The cast is unchecked and holds because the view registered for this concept is a
    // TEST_CONCEPT_View.
    view.reset(static_cast<TEST_CONCEPT_View*>(made.release()));
    view->OnInitialUpdate();
  }
  // Usable only after Open has made a document; the reference ends with that document, so it is
  // fetched anew each time.
  TEST_CONCEPT_Record& Record() const { return static_cast<TEST_CONCEPT_Record&>(*doc->m_pRecord); }
  bool Enabled(int binder) const { return !view->GetBinder(binder)->TestState(UI_CONTROL::kDisabled); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& b : boxes.boxes) texts.push_back(b.text);
    return texts;
  }

  CONCEPT_ENTRY row{kConcept, "TEST_CONCEPT_View", 0, "IDI_TEST_CONCEPT", "IDD_TEST_CONCEPT", nullptr};
  CConceptDocTemplate tmpl{150, "CConceptDoc", "CChildFrame", "TEST_CONCEPT_View", kConcept, &row, Name};
  MessageBoxRecorder boxes;
  NcpiProgramDirectory ncpi;
  TempDir lifeExp;
  Host host;
  // Stands after host, so the installed pointer is withdrawn before the host is destroyed.
  ScopedConceptViewHost installedHost{&host};
  std::unique_ptr<BinderInstallation> installation;
  std::unique_ptr<CInternalBridgeInfo> caseData;
  std::optional<ScopedBridgeInfo> bridge;
  std::unique_ptr<CConceptDoc> doc;
  std::unique_ptr<TEST_CONCEPT_View> view;
};

TEST_F(ConceptViewTest, ANewRecordIsFilledFromTheCaseCheckedAndCalculatedWithoutAWindow) {
  Open();
  EXPECT_EQ(view->GetSafeHwnd(), nullptr);
  EXPECT_TRUE(view->m_bInitialised);
  EXPECT_STREQ(Record().m_strProductName, "Universal Life 98");
  EXPECT_STREQ(Record().m_strClientName, "J. Smith");
  EXPECT_STREQ(Record().m_strAgentName, "Ms. Broker");
  EXPECT_EQ(Record().m_nGender, 1);
  EXPECT_EQ(Record().m_nAge, 40);
  EXPECT_DOUBLE_EQ(Record().m_mAmount.GetValue(), 250000.0);
  EXPECT_DOUBLE_EQ(Record().m_dTaxRate, 0.45);
  EXPECT_EQ(Record().m_nLastAge, 85);  // age + case years
  // A new document starts out of date, and it is this flag that makes the first EnsureCalculated
  // do its work.
  EXPECT_TRUE(doc->m_bRecalc);
  EXPECT_TRUE(doc->m_bRepaginate);

  // The runner fills the concept's own fields: without controls there are no layout defaults.
  Record().m_nDeposits = 10;
  Record().m_dGrowth = 2.5;
  EXPECT_TRUE(view->ValidateAll(TRUE));
  ASSERT_TRUE(view->EnsureCalculated());
  // The counter tells a real calculation from an answer out of results at hand; the second request
  // below must leave it at 1.
  EXPECT_EQ(view->calculations, 1);
  EXPECT_FALSE(doc->m_bRecalc);
  view->m_nYear = 2;
  // Year 2 holds two years of growth at 2.5 percent: 250000 * 1.050625 = 262656.25.
  EXPECT_NEAR(view->GetChartValue(0, 0), 250000.0 * 1.025 * 1.025, 1e-6);
  // Up to date: asking again does not calculate again.
  EXPECT_TRUE(view->EnsureCalculated());
  EXPECT_EQ(view->calculations, 1);
  EXPECT_EQ(view->GetChartFirstYear(0, 0), 1);
  EXPECT_EQ(view->GetChartEndYear(0, 0), 45);
  // Checked at the end, so it covers the whole path from Open to the chart values.
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ConceptViewTest, AnEngineThatCannotBeLoadedLeavesTheResultsOutOfDate) {
  Open();
  // Changed after Open, so the document and view are made normally and the calculation is the step
  // that fails.
  caseData->m_strWithdrawalLibPath = "NOWHERE.DLL";
  EXPECT_FALSE(view->EnsureCalculated());
  EXPECT_TRUE(doc->m_bRecalc) << "stale results must never pass for fresh ones";
  ASSERT_FALSE(boxes.boxes.empty());
  EXPECT_NE(boxes.boxes[0].text.find("Could not find Withdrawal Calculation DLL"), std::string::npos);
  view->m_nYear = 2;
  // After a failed calculation the chart gets 0 rather than a figure from earlier results.
  EXPECT_EQ(view->GetChartValue(0, 0), 0.0);
  // Print and preview stop too, and the next try calculates again.
  boxes.boxes.clear();
  EXPECT_FALSE(view->OnFilePrint());
  EXPECT_FALSE(view->OnFilePrintPreview());
  EXPECT_TRUE(doc->m_bRecalc);
  // The counter also takes failed attempts: one from EnsureCalculated, one from print and one from
  // preview. A failure that cleared the flag would have left it at 1.
  EXPECT_EQ(view->calculations, 3);
  caseData->m_strWithdrawalLibPath = "";
  // With the path as SetUp had it, printing calculates by itself and clears the flag without a
  // separate EnsureCalculated.
  EXPECT_TRUE(view->OnFilePrint());
  EXPECT_FALSE(doc->m_bRecalc);
}

TEST_F(ConceptViewTest, TheCommonFieldsAreCheckedAtBothEndsOfTheirRanges) {
  Open();
  struct Case {
    UINT id;
    double value;    // the new value the control offers
    bool refused;
    double shown;    // what the value is after the check
    std::string message;
  };
  const std::string age = "The age must lie between 0 and 99.";
  const std::string amount = "The amount must be at least $1.";
  const std::string tax = "The tax rate must lie between 0 and 100 percent.";
  // The upper limit stands first in this text. With an age of 40 and 45 case years the range is 41
  // to 85.
  const std::string lastAge = "The last age must lie between 85 and 41.";
  // Each range is tried on a limit and just outside it. A refused value comes back as the nearest
  // allowed one: -1 becomes 0, 100 becomes 99, and a tax rate of 1.01 becomes 1.0, since the rate
  // is held as a fraction.
  const Case cases[] = {
      {1203, -1, true, 0, age},      {1203, 0, false, 0, ""},       {1203, 99, false, 99, ""},
      {1203, 100, true, 99, age},    {1206, 0.5, true, 1.0, amount}, {1206, 1.0, false, 1.0, ""},
      {1206, 1e7, false, 1e7, ""},   {1207, -0.01, true, 0.0, tax},  {1207, 0.0, false, 0.0, ""},
      {1207, 1.0, false, 1.0, ""},   {1207, 1.01, true, 1.0, tax},   {1208, 40, true, 41, lastAge},
      {1208, 41, false, 41, ""},     {1208, 85, false, 85, ""},      {1208, 86, true, 85, lastAge},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so that the count of one box, or none, belongs to this value alone.
    boxes.boxes.clear();
    int refused = 0;
    double shown = 0;
    // The value goes in by address and is corrected in place, so the variable must have the type
    // its field uses: short for the two ages, CMoney for the amount, double for the tax rate.
    if (c.id == 1203 || c.id == 1208) {
      short v = static_cast<short>(c.value);
      refused = view->ValidateCommon(c.id, &v);
      shown = v;
    } else if (c.id == 1206) {
      CMoney v(c.value);
      refused = view->ValidateCommon(c.id, &v);
      shown = v.GetValue();
    } else {
      double v = c.value;
      refused = view->ValidateCommon(c.id, &v);
      shown = v;
    }
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.value));
    EXPECT_EQ(refused != 0, c.refused);
    EXPECT_DOUBLE_EQ(shown, c.shown);
    if (c.refused) {
      // ASSERT rather than EXPECT, because the lines below read the first box and need it to
      // exist.
      ASSERT_EQ(boxes.boxes.size(), 1u);
      EXPECT_EQ(boxes.boxes[0].text, c.message);
      EXPECT_EQ(boxes.boxes[0].caption, "FINOVAR - Error");
      EXPECT_EQ(boxes.boxes[0].type, UINT{MB_OK | MB_ICONSTOP});
    } else {
      EXPECT_TRUE(boxes.boxes.empty());
    }
  }
  Record().m_nAge = 40;  // the 1203 cases checked values, they did not store them
  // A new age moves the last age with it, never past 100.
  short forty = 40;
  EXPECT_EQ(view->ValidateCommon(1203, &forty), 0);
  EXPECT_EQ(Record().m_nLastAge, 85);
  // 40 + 70 would be 110, so the expected 100 shows the upper bound at work and not the plain sum.
  caseData->m_nYears = 70;
  EXPECT_EQ(view->ValidateCommon(1203, &forty), 0);
  EXPECT_EQ(Record().m_nLastAge, 100);
  // Until the form has been set up every value passes.
  view->m_bInitialised = FALSE;
  short wild = 300;
  EXPECT_EQ(view->ValidateCommon(1203, &wild), 0);
  EXPECT_EQ(wild, 300);
}

TEST_F(ConceptViewTest, ValidateAllStopsAtTheFirstFailingFieldAndSkipsHiddenOnes) {
  Open();
  struct Case {
    int age;
    double amount, taxRate;
    int lastAge;
    bool hideAmountAndLastAge;
    std::vector<std::string> messages;
  };
  // The order checked is age, amount, tax rate, last age. The second case has all four wrong and
  // reports the age alone; each later message needs the fields before it to be right or hidden.
  const Case cases[] = {
      {40, 250000, 0.45, 85, false, {}},
      {120, 0.5, 2.0, 40, false, {"The age must lie between 0 and 99."}},
      {40, 0.5, 2.0, 40, false, {"The amount must be at least $1."}},
      {40, 0.5, 2.0, 40, true, {"The tax rate must lie between 0 and 100 percent."}},
      {40, 1, 1.0, 40, false, {"The last age must lie between 85 and 41."}},
      {40, 0.5, 1.0, 40, true, {}},
  };
  for (const Case& c : cases) {
    // A new document for each case, so that fields deactivated in one do not stay hidden in the
    // next.
    Open();
    boxes.boxes.clear();
    if (c.hideAmountAndLastAge) {
      // Fields 6 and 8 are the amount and the last age. Once inactive they are passed over, which
      // is why the last case succeeds with an amount of 0.5 and a last age of 40.
      doc->m_pFormSet->DeactivateField(6);
      doc->m_pFormSet->DeactivateField(8);
    }
    Record().m_nAge = static_cast<WORD>(c.age);
    // Written straight into the record, past the checks a control would make, so that ValidateAll
    // meets the bad values.
    Record().m_mAmount = c.amount;
    Record().m_dTaxRate = c.taxRate;
    Record().m_nLastAge = static_cast<WORD>(c.lastAge);
    SCOPED_TRACE(c.age);
    EXPECT_EQ(view->ValidateAll(TRUE) != FALSE, c.messages.empty());
    EXPECT_EQ(Texts(), c.messages);
  }
}

TEST_F(ConceptViewTest, TheControlsFollowTheLanguageTheHiddenModeAndTheEdition) {
  struct Case {
    BOOL hidden;
    InsurerEdition edition;
    int policyType;
    int commandLineLanguage;  // -1: none
    bool product, client, agent, caseFields, language;
    int outputLanguage;
    int lastAge;
  };
  // Hidden mode opens all the fields listed. The policy types 1 and 3 open the client's name,
  // while type 0 leaves it shut. The Ornwell case shuts the language choice and keeps output
  // language 0, although the command line asks for 1.
  const Case cases[] = {
      {FALSE, InsurerEdition::Generic, 0, -1, false, false, false, false, true, 0, 85},
      {FALSE, InsurerEdition::Generic, 1, 1, false, true, false, false, true, 1, 85},
      {TRUE, InsurerEdition::Generic, 0, -1, true, true, true, true, true, 0, 85},
      {FALSE, InsurerEdition::Ornwell, 3, 1, false, true, false, false, false, 0, 85},
      // Belmora: the age of life expectancy, row 40 - 16 of the table.
      {FALSE, InsurerEdition::Belmora, 0, -1, false, false, false, false, true, 0, 40 + 60 - 12},
  };
  for (const Case& c : cases) {
    // Holds for one pass of the loop and has to be in place before Open, which applies the
    // edition's rules.
    ScopedInsurerEdition edition(c.edition);
    host.hidden = c.hidden;
    host.commandLineLanguage = c.commandLineLanguage;
    caseData->m_nPolicyType = c.policyType;
    Open();
    // The distance from the start of the array gives the case's index, to tell which one failed.
    SCOPED_TRACE(static_cast<int>(&c - cases));
    EXPECT_EQ(Enabled(0), c.product);
    EXPECT_EQ(Enabled(1), c.client);
    EXPECT_EQ(Enabled(5), c.agent);
    // These four follow the case together: shut normally, open in hidden mode.
    for (int i : {2, 3, 4, 6}) EXPECT_EQ(Enabled(i), c.caseFields) << i;
    EXPECT_EQ(Enabled(11), c.language);
    EXPECT_TRUE(Enabled(10)) << "the report has an introduction page";
    EXPECT_EQ(Record().m_nOutputLanguage, c.outputLanguage);
    EXPECT_EQ(Record().m_nLastAge, c.lastAge);
  }
}

// Belmora's last age is the current age plus the cell found by age, sex and smoking.
TEST_F(ConceptViewTest, TheLifeExpectancyRowIsTheAgeLessSixteenAndNeverBeforeTheFirst) {
  ScopedInsurerEdition edition(InsurerEdition::Belmora);
  struct Case {
    int age, sex, smoker, lastAge;
  };
  // Sex 0 is female and moves two columns on, smoking one more. So the 40-year-old female smoker
  // reads column 3 of row 24, which is 51, and ends at 91. Age 10 would give row -6 and is held at
  // row 0, but the 60 years found there are still added to 10, not to 16.
  const Case cases[] = {
      {16, 1, 0, 16 + 60},          // row 0, male non-smoker
      {10, 1, 0, 10 + 60},          // younger than the table: its first row
      {40, 0, 1, 40 + 60 - 12 + 3},  // row 24, female smoker
      {99, 1, 1, 100},              // row 83: 99 + 19 years, held at 100
  };
  for (const Case& c : cases) {
    caseData->m_nAge = static_cast<BYTE>(c.age);
    caseData->m_nGender = static_cast<BYTE>(c.sex);
    caseData->m_nClass = static_cast<BYTE>(c.smoker);
    Open();
    // Tells a table that failed to load from one that was read at the wrong row.
    ASSERT_NE(view->GetLifeExpTable(), nullptr);
    EXPECT_EQ(Record().m_nLastAge, c.lastAge) << c.age;
  }
}

TEST_F(ConceptViewTest, AMessageIsFormattedOnlyWithArgumentsOfItsConversions) {
  struct Case {
    const char* text;
    std::vector<MessageArgument> arguments;
    std::string shown;
  };
  // The arguments are matched by type and number before formatting: 1 and 12 are not turned into
  // doubles for %.2f, and an argument left over also rejects the text. %*d, %p and %n are refused
  // whatever is passed, as %n would write through its argument. 2.25 is exact in binary, so %.1f
  // rounds the tie to the even digit, 2.2, and the width of 5 puts two blanks before it.
  const Case cases[] = {
      {"The last age must lie between %d and %d.", {85, 41}, "The last age must lie between 85 and 41."},
      {"The rate must lie between %.2f%% and %.2f%%.", {1.5, 12.0}, "The rate must lie between 1.50% and 12.00%."},
      // Whole numbers for %f, a text for %d, too few or too many: the text as it is.
      {"The rate must lie between %.2f%% and %.2f%%.", {1, 12}, "The rate must lie between %.2f%% and %.2f%%."},
      {"Age %d", {std::string("forty")}, "Age %d"},
      {"From %d to %d", {85}, "From %d to %d"},
      {"No conversion", {85}, "No conversion"},
      {"File %s, %5.1f%%", {std::string("A.RER"), 2.25}, "File A.RER,   2.2%"},
      {"Width from an argument %*d", {3, 4}, "Width from an argument %*d"},
      {"Address %p %n", {0}, "Address %p %n"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatCheckedMessage(c.text, c.arguments), c.shown) << c.text;

  // Through the store: text 10 takes two whole numbers, text 12 two doubles.
  ShowErrorMessageF(10, {85, 41});
  // Whole numbers for a text that wants doubles: the box still appears, with its conversions
  // unfilled, so the user gets a message in any case.
  ShowErrorMessageF(12, {1, 2});
  ShowErrorMessageF(12, {0.5, 7.25});
  EXPECT_EQ(Texts(), (std::vector<std::string>{"The last age must lie between 85 and 41.",
                                               "The rate must lie between %.2f%% and %.2f%%.",
                                               "The rate must lie between 0.50% and 7.25%."}));
  // One beep for each call, also for the one whose text could not be filled in.
  EXPECT_EQ(boxes.beeps, (std::vector<UINT>{MB_ICONEXCLAMATION, MB_ICONEXCLAMATION, MB_ICONEXCLAMATION}));
}

TEST_F(ConceptViewTest, TheViewMenuTakesEachTableAndAtMostFourChartsOnce) {
  HMODULE english = LoadLibraryA("English");
  // Menu texts come from this library's resources, so the test cannot go on without it.
  ASSERT_NE(english, nullptr);
  ScopedResourceHandle resources(english);
  Open();
  // Menu 150 takes its entries in submenu 1 and menu 153 in submenu 2; the same view fills both.
  view->AddViewMenuEntries(150);
  view->AddViewMenuEntries(153);
  // Charts are numbered from command 33100 and tables from 33200, so the fourth chart has Alt+4
  // and 33103. Both menus use the same commands, and a fifth chart or a repeated title would make
  // this list longer.
  EXPECT_EQ(host.entries, (std::vector<std::string>{
                              "150/1 Table: Beneficiaries\tCtrl+1 #33200", "150/1 Chart: Growth\tAlt+1 #33100",
                              "150/1 Chart: Deposits\tAlt+2 #33101", "150/1 Chart: Balance\tAlt+3 #33102",
                              "150/1 Chart: Taxes\tAlt+4 #33103", "153/2 Table: Beneficiaries\tCtrl+1 #33200",
                              "153/2 Chart: Growth\tAlt+1 #33100", "153/2 Chart: Deposits\tAlt+2 #33101",
                              "153/2 Chart: Balance\tAlt+3 #33102", "153/2 Chart: Taxes\tAlt+4 #33103"}));
  view.reset();
  FreeLibrary(english);
}

}  // namespace
