// RP_ER and RP_SR as the ledger runner drives them: a document and its view without a
// window on the installed form and report layouts, the record filled from a case, checked
// field by field and as a whole, then calculated through the real withdrawal engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/casedata/InsurerEdition.h"
#include "app/core/CConceptDoc.h"
#include "app/core/CConceptDocTemplate.h"
#include "app/core/ConceptRecords.h"
#include "concepts/framework/CIllustrationWriter.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/framework/ConceptViews.h"
#include "concepts/retirement/RegisterRetirementConcepts.h"
#include "concepts/retirement/RetirementFundingRecord.h"
#include "concepts/retirement/RetirementFundingView.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/stores/AppDirectories.h"
#include "forms/stores/InstalledData.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/DosPath.h"
#include "platform/DynamicLibrary.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "platform/win/Resources.h"
#include "tests/app/casedata/CaseDataFixture.h"
#include "tests/concepts/framework/ComposerTestSupport.h"
#include "tests/forms/binders/BinderInstallation.h"
#include "tests/support/TempDir.h"

namespace {

const char* Name(int index) { return index == kConceptRP_ER ? "Retirement Funding - Employee" : "Retirement Funding - Shareholder"; }

class Host : public IConceptViewHost {
 public:
  double GetCapGainsIncRate() const override { return capGains; }
  // Left writable so that a test can change the inclusion rate before it calculates, as the one
  // with 2.0 does.
  double capGains = 0.5;
};

// LIFEEXP: row r is age 16 + r, four columns (male non-smoker, male smoker, female
// non-smoker, female smoker); the raw cell is a number of years.
using LifeCells = std::function<int(int row, int column)>;
// Writes 84 rows of four cells, low byte first, which is 672 bytes for the ages 16 to 99. A cell
// of 33 becomes the bytes 0x21 0x00.
std::string LifeExpectancyTable(const LifeCells& cells) {
  std::vector<BYTE> bytes;
  for (int r = 0; r < 84; ++r)
    for (int c = 0; c < 4; ++c) {
      const int cell = cells(r, c);
      bytes.push_back(static_cast<BYTE>(cell & 0xFF));
      bytes.push_back(static_cast<BYTE>(cell >> 8));
    }
  return AsText(bytes);
}
// 33 years for a man of 45 who does not smoke and 25 for one of 60; every other cell says
// which one it is.
int PlainCells(int r, int c) {
  if (c == 0 && r == 45 - 16) return 33;
  if (c == 0 && r == 60 - 16) return 25;
  // A step of one row or one column changes the number by one, so a lookup that is off by one
  // shows in the horizon.
  return 62 - r + c;
}

// Expected messages are taken from the installed text store through the view host, so the tests
// pin which message appears and with what arguments, not its wording. It needs the installation of
// SetUp.
std::string ErrorText(int n) { return GetConceptViewHost().GetText("IDST_ERROR", n).ToStdString(); }

class RetirementFundingTest : public ::testing::Test {
 protected:
  // The order matters: the installation supplies the stores, the case reads its NCPI table while
  // it is constructed, and only then does the program directory move to the engine. The resource
  // library is loaded before any view is made.
  void SetUp() override {
    installation = std::make_unique<BinderInstallation>(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data");
    RegisterRetirementConcepts();
    caseData = std::make_unique<CInternalBridgeInfo>();
    // The case opened its NCPI table; the engine comes from the build's program folder.
    AppDirectories::SetProgram(MapHostToDos(GetProgramDirectory()).c_str());
    english = LoadLibraryA("English");
    // A fatal failure here skips the test body but still runs TearDown, which therefore has to
    // cope with members that were never set.
    ASSERT_NE(english, nullptr);
    resources.emplace(english);
    // The base case of nearly all tests: N = 60 years, P = 20 premium years, age A0 = 45.
    MakeCase(60, 20, 45);
    // The bridge points at this one object, so tests change the case in place, or call MakeCase
    // again, and never replace it.
    bridge.emplace(caseData.get());
    SetLifeTable(PlainCells);
  }
  void TearDown() override {
    // View before document, document before the case it may refer to. The registrations are
    // removed as well, so a test that registers its own view class does not leave it to the next
    // one.
    view.reset();
    doc.reset();
    bridge.reset();
    UnregisterConceptView(kConceptRP_ER);
    UnregisterConceptView(kConceptRP_SR);
    UnregisterConceptRecord(kConceptRP_ER);
    UnregisterConceptRecord(kConceptRP_SR);
    installation.reset();
    // The scoped handle is given up before the library behind it is freed.
    resources.reset();
    if (english != nullptr) FreeLibrary(english);
  }

  // A universal-life case of a man who does not smoke: a level premium of 5000 for P
  // years, 5 % then 4.5 % from year 11, the fund earning it with a cost of 600 a year,
  // surrender value the fund less a charge that runs out, death benefit face + fund.
  void MakeCase(int years, int premiumYears, int age) {
    CInternalBridgeInfo& c = *caseData;
    c.m_strWithdrawalLibPath = "";
    c.m_strProductName = "Flexible Universal Life";
    c.m_strClientName = "Daniel Sample";
    c.m_nGender = 1;
    c.m_nAge = static_cast<BYTE>(age);
    c.m_nClass = 0;
    c.m_dFaceAmount = 250000.0;
    c.m_dTaxRate = 0.45;
    // Policy type and insured count are put back to a single life on every call, so a loop can go
    // from a joint case to a single one.
    c.m_nPolicyType = 0;
    c.m_nInsuredCount = 1;
    c.m_Insureds[0].m_nAge = static_cast<BYTE>(age);
    c.m_Insureds[0].m_nClass = 0;
    c.m_Insureds[0].m_nGender = 1;
    c.m_Insureds[0].m_dFace = 250000.0;
    c.m_Insureds[0].m_strName = "Daniel Sample";
    c.m_nYears = static_cast<BYTE>(years);
    c.m_nPremiumYears = static_cast<BYTE>(premiumYears);
    c.m_nBandCount = 2;
    c.m_Bands[0] = {0.05, 0};
    c.m_Bands[1] = {0.045, 10};
    c.m_dwColumnMask = CBridgeCaseData::kRequiredColumns;
    double fund = 0.0, paid = 0.0;
    // All 100 rows are written whatever the length of the case, so a shorter case leaves no values
    // of a longer one behind.
    for (int y = 0; y < 100; ++y) {
      const double premium = y < premiumYears && y < years ? 5000.0 : 0.0;
      // The bands must be set before this, as GetBandRate reads them. Year 1 ends at (0 + 5000 -
      // 600) * 1.05 = 4620 and year 2 at (4620 + 4400) * 1.05 = 9471.
      if (y < years) fund = (fund + premium - 600.0) * (1.0 + c.GetBandRate(y));
      else fund = 0.0;
      paid += premium;
      c.SetScheduleValue(0, y, premium);
      // The charge starts at 10 * 250 = 2500 and is gone from index 10 on; year 1 shows 4620 -
      // 2500 = 2120. The floor keeps a small fund from giving a negative value.
      c.SetScheduleValue(1, y, std::max(0.0, fund - std::max(0, 10 - y) * 250.0));
      c.SetScheduleValue(2, y, fund);
      c.SetScheduleValue(3, y, y < years ? 250000.0 + fund : 0.0);
      c.SetScheduleValue(4, y, y < years ? 600.0 : 0.0);
      // Premiums paid so far less 600 for each year elapsed, not below 0: 4400 after year 1 and
      // 100000 - 12000 = 88000 after year 20. The loan test uses this column as the cost base.
      c.SetScheduleValue(5, y, std::max(0.0, paid - 600.0 * (y + 1)));
      c.SetScheduleValue(6, y, 600.0);
    }
  }

  // Takes effect with the next Open, because a view that already exists has read its table.
  void SetLifeTable(const LifeCells& cells) { lifeExp.Write("LIFEEXP.FIL", LifeExpectancyTable(cells)); }

  // A new document of the concept and its view, without a window.
  void Open(int index = kConceptRP_ER, const char* path = nullptr) {
    // The old view and document go before row and tmpl are replaced below, since the document
    // points at the template and the template at the row.
    view.reset();
    doc.reset();
    const bool er = index == kConceptRP_ER;
    row.emplace(CONCEPT_ENTRY{index, er ? "RP_ER_View" : "RP_SR_View", 0, er ? "IDI_RP_ER" : "IDI_RP_SR",
                              er ? "IDD_RP_ER" : "IDD_RP_SR", nullptr});
    tmpl.emplace(150, "CConceptDoc", "CChildFrame", row->m_lpszValidationClass, index, &*row, Name);
    doc = std::make_unique<CConceptDoc>();
    doc->SetDocTemplate(&*tmpl);
    // An ASSERT in a helper returns from the helper only, so the calling test goes on; the last
    // recorded box is added to explain a document that would not open.
    if (path != nullptr) ASSERT_TRUE(doc->OnOpenDocument(path)) << (boxes.boxes.empty() ? "" : boxes.boxes.back().text);
    else ASSERT_TRUE(doc->OnNewDocument());
    // The view reads LIFEEXP from the data directory as it is made.
    const CFileSpec stores = g_dataDir;
    // The data directory is swapped for the temporary folder just while the view is constructed,
    // and put back before OnInitialUpdate runs.
    g_dataDir = CFileSpec();
    g_dataDir.SetDirectory((DosOf(lifeExp) + "\\").c_str());
    std::unique_ptr<CConceptView> made = CreateConceptView(*doc, er ? 127 : 239);
    g_dataDir = stores;
    view.reset(dynamic_cast<CRetirementFundingView*>(made.release()));
    ASSERT_NE(view, nullptr);
    view->OnInitialUpdate();
  }
  // A saved document: its case reads the NCPI table from the program folder, then the
  // engine comes from the build's again.
  void OpenFile(int index, const std::string& path) {
    // Opened in binary mode so that the table's bytes are copied unchanged into the folder that
    // already holds LIFEEXP.FIL.
    std::ifstream ncpiTable(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data/NCPI.FIL", std::ios::binary);
    lifeExp.Write("NCPI.FIL", std::string(std::istreambuf_iterator<char>(ncpiTable), {}));
    AppDirectories::SetProgram(DosOf(lifeExp).c_str());
    Open(index, path.c_str());
    // Has to be back before a test calls Calculate, which looks for the engine in the program
    // directory.
    AppDirectories::SetProgram(MapHostToDos(GetProgramDirectory()).c_str());
  }
  // The cast is unchecked and relies on Open having made a document of one of the two retirement
  // concepts. The reference is dead after the next Open, so it must be fetched again.
  CRetirementFundingRecord& Record() const { return static_cast<CRetirementFundingRecord&>(*doc->m_pRecord); }
  // Group 0 is the deposit table, 1 the withdrawals and 2 the loan. The row counts from 0, so
  // policy year 25 is row 24.
  double At(int group, int column, int y) const { return doc->m_pOutputDef->GetGroup(group)->GetColumn(column)->GetAt(y); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& b : boxes.boxes) texts.push_back(b.text);
    return texts;
  }
  // A record every check accepts.
  void Valid() {
    // Sets the amount, the rates and the four shares, which sum to 1. The years, the horizon, the
    // solve flag, the loan-to-value choice and the tax rate stay as they are, so a loop that
    // spoils one of those must restore it itself.
    CRetirementFundingRecord& r = Record();
    r.m_mWithdrawal.SetValue(20000.0);
    r.m_dIndexRate = 0.0;
    r.m_dSpread = 0.01;
    r.m_dLoanSpread = 0.02;
    r.m_dInterestShare = 0.4;
    r.m_dDividendShare = 0.2;
    r.m_dRealisedShare = 0.2;
    r.m_dDeferredShare = 0.2;
  }

  // Members are destroyed in reverse order, so each temporary folder and the host outlive the
  // scoped objects declared after them that use them.
  TempDir hives;
  ScopedRegistryDirectory registry{hives.Path()};
  MessageBoxRecorder boxes;
  NcpiProgramDirectory ncpi;
  TempDir lifeExp;
  Host host;
  ScopedConceptViewHost installedHost{&host};
  std::unique_ptr<BinderInstallation> installation;
  HMODULE english = nullptr;
  std::optional<ScopedResourceHandle> resources;
  std::unique_ptr<CInternalBridgeInfo> caseData;
  std::optional<ScopedBridgeInfo> bridge;
  std::optional<CONCEPT_ENTRY> row;
  std::optional<CConceptDocTemplate> tmpl;
  std::unique_ptr<CConceptDoc> doc;
  std::unique_ptr<CRetirementFundingView> view;
};

// ---------------------------------------------------------------------------------------
// A new record: the horizon, the years and the message.

TEST_F(RetirementFundingTest, ANewRecordTakesItsHorizonFromLifeExpectancyAndItsYearsFromTheCase) {
  struct Case {
    const char* what;
    int years, premiumYears, age;
    LONG policyType;
    int secondAge;
    int horizon, first, last;
    bool raised;
  };
  const Case cases[] = {
      // 45 + 33; first N - 35 = 25, last H - A0 = 33 below first + 10.
      {"single life, 45, male non-smoker, table 33", 60, 20, 45, 0, 0, 78, 25, 33, false},
      // The younger second insured (40, female smoker: row 24, column 3, 62 - 24 + 3 = 41)
      // gives the years, added to the record's own age of 45.
      {"joint last-to-die, second insured younger", 60, 20, 45, 2, 40, 86, 25, 35, false},
      // Joint first-to-die reads the record's insured as a single life.
      {"joint first-to-die", 60, 20, 45, 1, 40, 78, 25, 33, false},
      // 30 premium years for a life of 60 whose table gives 25: H = 60 + 30 + 1; first
      // year P + 1, last year H - A0.
      {"deposits beyond life expectancy", 40, 30, 60, 0, 0, 91, 31, 31, true},
      {"under the table's first age", 80, 20, 10, 0, 0, 100, 45, 55, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeCase(c.years, c.premiumYears, c.age);
    caseData->m_nPolicyType = c.policyType;
    // The second life is given another class and gender than the first, so it reads column 3 where
    // the first reads column 0; a lookup for the wrong insured cannot give the expected horizon.
    if (c.policyType != 0) {
      caseData->m_nInsuredCount = 2;
      caseData->m_Insureds[1].m_nAge = static_cast<BYTE>(c.secondAge);
      caseData->m_Insureds[1].m_nClass = 1;
      caseData->m_Insureds[1].m_nGender = 0;
    }
    // Boxes of the row before would otherwise be counted against this one.
    boxes.boxes.clear();
    Open();
    EXPECT_EQ(Record().m_nHorizonAge, c.horizon);
    // In these rows the first year is the later of P + 1 and N - 35. For 60 and 20 that is max(21,
    // 25) = 25, for 40 and 30 it is max(31, 5) = 31, and for 80 and 20 it is max(21, 45) = 45.
    EXPECT_EQ(Record().m_nFirstYear, c.first);
    // The last year is the earlier of H - A0 and first + 10: min(33, 35) = 33 for the single life,
    // min(41, 35) = 35 for last-to-die, and min(90, 55) = 55 for the life of 10.
    EXPECT_EQ(Record().m_nLastYear, c.last);
    // The age at the end of the case stops at 100: 45 + 60 = 105 gives 100, while 10 + 80 gives
    // 90.
    EXPECT_EQ(Record().m_nLastAge, std::min(100, c.age + c.years));
    EXPECT_DOUBLE_EQ(Record().m_dLoanSpread, 0.02);
    if (c.raised) {
      ASSERT_EQ(boxes.boxes.size(), 1u);
      CString text;
      // Read from the string resources, which is why SetUp has to load the language library first.
      ASSERT_TRUE(LoadString(text, CRetirementFundingView::kMessageDepositsBeyondLife));
      EXPECT_EQ(boxes.boxes[0].text, text.ToStdString());
      EXPECT_EQ(boxes.boxes[0].type, UINT{MB_OK | MB_ICONSTOP});
      EXPECT_EQ(boxes.boxes[0].caption, GetConceptViewHost().GetText("IDST_APP", 12).ToStdString());
    } else {
      EXPECT_TRUE(boxes.boxes.empty()) << Texts().front();
    }
  }
}

TEST_F(RetirementFundingTest, TheWorkedYearsOfASixtyYearCaseWithTwentyPremiumYears) {
  // A table giving 40 years: H - A0 = 40 exceeds 35, so the last year is first + 10.
  SetLifeTable([](int, int) { return 40; });
  Open();
  // The cap touches the last year alone; the horizon keeps the full 45 + 40 = 85.
  EXPECT_EQ(Record().m_nHorizonAge, 85);
  EXPECT_EQ(Record().m_nFirstYear, 25);
  EXPECT_EQ(Record().m_nLastYear, 35);
}

TEST_F(RetirementFundingTest, AnOpenedIllustrationKeepsItsSavedHorizonAndYears) {
  Open();
  Valid();
  // None of 80, 28 and 32 is what a new record gets from this case (78, 25 and 33), so a
  // recomputation on opening would show.
  Record().m_nHorizonAge = 80;
  Record().m_nFirstYear = 28;
  Record().m_nLastYear = 32;
  const std::string path = lifeExp.File("SMITH.RER");
  ASSERT_TRUE(doc->OnSaveDocument(path.c_str()));
  // Meanwhile the table would propose other years.
  SetLifeTable([](int, int) { return 20; });
  boxes.boxes.clear();
  OpenFile(kConceptRP_ER, path);
  // Confirms that the record came through the loading path, the one that must leave the saved
  // horizon and years alone.
  EXPECT_TRUE(Record().IsCreatedForLoading());
  EXPECT_EQ(Record().m_nHorizonAge, 80);
  EXPECT_EQ(Record().m_nFirstYear, 28);
  EXPECT_EQ(Record().m_nLastYear, 32);
  EXPECT_DOUBLE_EQ(Record().m_mWithdrawal.GetValue(), 20000.0);
  EXPECT_TRUE(boxes.boxes.empty()) << "no message about the horizon of a saved record";
}

// ---------------------------------------------------------------------------------------
// The record.

TEST_F(RetirementFundingTest, TheRecordIsSavedInItsFieldOrderAndNamesItsFields) {
  RP_SR_Record record;
  EXPECT_STREQ(record.GetRuntimeClass()->m_lpszClassName, "RP_SR_Record");
  EXPECT_EQ(record.GetRuntimeClass()->m_wSchema, 4u);
  RecordFieldList fields;
  record.DescribeFields(fields);
  const std::vector<std::string> own = {"withdrawal amount", "index rate", "first year", "last year", "spread",
                                        "loan spread", "interest share", "dividend share", "realised-gains share",
                                        "deferred-gains share", "solve maximum", "loan-to-value choice", "horizon age"};
  // The record's own fields follow the common ones, so field k of the list above sits at
  // kCommonFields + k.
  ASSERT_EQ(fields.size(), CConceptView::kCommonFields + own.size());
  EXPECT_EQ(fields[3].name, "m_nAge");
  for (std::size_t k = 0; k < own.size(); ++k) EXPECT_EQ(fields[CConceptView::kCommonFields + k].name, own[k]);
  // Each name reaches its member.
  *static_cast<short*>(fields.back().member) = 81;
  *static_cast<double*>(fields[CConceptView::kCommonFields + 1].member) = 0.03;
  *static_cast<CMoney*>(fields[CConceptView::kCommonFields].member) = CMoney(15000.0);
  // Every field gets a value of its own, so two fields written in the wrong order cannot pass for
  // each other.
  record.m_nFirstYear = 21;
  record.m_nLastYear = 31;
  record.m_dSpread = 0.005;
  record.m_dLoanSpread = 0.025;
  record.m_dInterestShare = 0.1;
  record.m_dDividendShare = 0.2;
  record.m_dRealisedShare = 0.3;
  record.m_dDeferredShare = 0.4;
  record.m_bSolveMaximum = 1;
  record.m_nLoanToValue = 2;

  CMemFile file;
  {
    // The inner scope ends the archive before the bytes are looked at, so nothing is still waiting
    // in its buffer.
    CArchive ar(&file, CArchive::store);
    record.Serialize(ar);
  }
  // A plain record is saved only to learn how many bytes the common part takes. The common fields
  // of both records are untouched, so the lengths agree and the rest of the file is the concept's
  // own.
  CConceptRecord common;
  CMemFile commonFile;
  {
    CArchive ar(&commonFile, CArchive::store);
    common.Serialize(ar);
  }
  // After the common part: 8 + 8 + 2 + 2 + 6 x 8 + 1 + 1 + 2 bytes, in the table's order.
  CMemFile tail(std::vector<BYTE>(file.Data().begin() + static_cast<long>(commonFile.Data().size()), file.Data().end()));
  ASSERT_EQ(tail.GetLength(), 72);
  // Reading into plain variables of the expected types, instead of through Serialize, pins the
  // width and order of each field in the file; an error made alike in saving and loading would not
  // be noticed otherwise.
  CArchive in(&tail, CArchive::load);
  double withdrawal, index, spread, loanSpread, interest, dividend, realised, deferred;
  short first, last, horizon;
  BYTE solve, loanToValue;
  in >> withdrawal >> index >> first >> last >> spread >> loanSpread >> interest >> dividend >> realised >> deferred >>
      solve >> loanToValue >> horizon;
  // Exact comparison is right here: a stored double comes back bit for bit.
  EXPECT_EQ(withdrawal, 15000.0);
  EXPECT_EQ(index, 0.03);
  EXPECT_EQ(first, 21);
  EXPECT_EQ(last, 31);
  EXPECT_EQ(spread, 0.005);
  EXPECT_EQ(loanSpread, 0.025);
  EXPECT_EQ(interest, 0.1);
  EXPECT_EQ(dividend, 0.2);
  EXPECT_EQ(realised, 0.3);
  EXPECT_EQ(deferred, 0.4);
  EXPECT_EQ(solve, 1);
  EXPECT_EQ(loanToValue, 2);
  // The 81, like 15000 and 0.03 above, was set through the pointers of DescribeFields, so finding
  // it here ties the described names to the saved order.
  EXPECT_EQ(horizon, 81);

  // The whole file, common part included, is now read by the record itself to check the loading
  // side.
  RP_SR_Record back;
  CMemFile again(file.Data());
  CArchive load(&again, CArchive::load);
  back.Serialize(load);
  EXPECT_EQ(back.m_nHorizonAge, 81);
  EXPECT_EQ(back.m_dDeferredShare, 0.4);
  EXPECT_EQ(back.m_mWithdrawal.GetValue(), 15000.0);
}

TEST_F(RetirementFundingTest, ALoanToValueChoiceOutsideTheListReadsAsTheNearestEntry) {
  RP_ER_Record record;
  // The choice is an unsigned byte, so it can only be too large: 3 and 255 both fall back to entry
  // 2, which is 0.9.
  const struct { BYTE choice; double fraction; } cases[] = {{0, 0.5}, {1, 0.75}, {2, 0.9}, {3, 0.9}, {255, 0.9}};
  for (const auto& c : cases) {
    record.m_nLoanToValue = c.choice;
    EXPECT_DOUBLE_EQ(record.GetLoanToValue(), c.fraction) << int{c.choice};
  }
}

// ---------------------------------------------------------------------------------------
// Checks.

TEST_F(RetirementFundingTest, EachFieldIsClampedToTheBoundItBrokeWithItsMessage) {
  Open();
  Valid();
  CRetirementFundingRecord& r = Record();  // H 78, A0 45, P 20, N 60, first 25, last 33
  // ValidateField takes an untyped pointer, so set breaks one field and returns its address; get
  // reads the same field back as a double for the comparison.
  struct Case {
    UINT id;
    std::function<void*()> set;
    std::function<double()> get;
    double clamped;
    std::string message;
  };
  auto text = [](int n, std::vector<MessageArgument> a) { return FormatCheckedMessage(ErrorText(n).c_str(), a); };
  // The bounds go into the messages upper one first, and rates as percentages: a loan spread
  // allowed from 0.02 to 0.20 gives 20.0 and 2.0. The horizon is the exception, lower bound first:
  // 45 + 33 = 78, then 45 + 60 = 105. The first year may run from P + 1 = 21 to the last year, 33,
  // so 10 becomes 21.
  const Case cases[] = {
      {1212, [&] { r.m_mWithdrawal.SetValue(1e6); return &r.m_mWithdrawal; }, [&] { return r.m_mWithdrawal.GetValue(); },
       999999.0, ErrorText(14)},
      {1213, [&] { r.m_dIndexRate = 0.2; return &r.m_dIndexRate; }, [&] { return r.m_dIndexRate; }, 0.14,
       text(15, {14.0, 0.0})},
      {1214, [&] { r.m_nFirstYear = 10; return &r.m_nFirstYear; }, [&] { return static_cast<double>(r.m_nFirstYear); }, 21,
       text(16, {33, 21})},
      {1215, [&] { r.m_nLastYear = 40; return &r.m_nLastYear; }, [&] { return static_cast<double>(r.m_nLastYear); }, 33,
       text(17, {33, 25})},
      {1216, [&] { r.m_dSpread = -0.06; return &r.m_dSpread; }, [&] { return r.m_dSpread; }, -0.05,
       text(13, {5.0, -5.0})},
      {1217, [&] { r.m_dLoanSpread = 0.01; return &r.m_dLoanSpread; }, [&] { return r.m_dLoanSpread; }, 0.02,
       text(20, {20.0, 2.0})},
      {1220, [&] { r.m_dRealisedShare = 1.5; return &r.m_dRealisedShare; }, [&] { return r.m_dRealisedShare; }, 1.0,
       text(13, {100.0, 0.0})},
      {1224, [&] { r.m_nHorizonAge = 110; return &r.m_nHorizonAge; }, [&] { return static_cast<double>(r.m_nHorizonAge); }, 105,
       text(19, {45 + 33, 105})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // These three bound one another and an earlier row may have clamped one. If the first year
    // stayed at 21, the lower bound in the last year's message would be 21 instead of 25.
    r.m_nFirstYear = 25;
    r.m_nLastYear = 33;
    r.m_nHorizonAge = 78;
    boxes.boxes.clear();
    void* value = c.set();
    // The answer is 1 when the value was refused and replaced, 0 when it was accepted.
    EXPECT_EQ(view->ValidateField(c.id, value), 1);
    EXPECT_DOUBLE_EQ(c.get(), c.clamped);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, c.message);
    EXPECT_EQ(boxes.boxes[0].type, UINT{MB_OK | MB_ICONSTOP});
    // The clamped value passes.
    boxes.boxes.clear();
    EXPECT_EQ(view->ValidateField(c.id, value), 0);
    EXPECT_TRUE(boxes.boxes.empty());
  }
  // The two choices have no check.
  r.m_nLoanToValue = 9;
  // A choice of 9 may pass because GetLoanToValue reads anything past the list as its last entry.
  EXPECT_EQ(view->ValidateField(1223, &r.m_nLoanToValue), 0);
}

TEST_F(RetirementFundingTest, TheWholeFormIsCheckedInItsOrderAndStopsAtTheFirstFailure) {
  Open();
  struct Case {
    const char* what;
    // Most rows break two fields at once; the one message that appears then tells which of the two
    // is checked first.
    std::function<void(CRetirementFundingRecord&)> spoil;
    std::string message;
  };
  auto text = [](int n, std::vector<MessageArgument> a) { return FormatCheckedMessage(ErrorText(n).c_str(), a); };
  // Bounds come from the record as it stands, broken or not. With a last year of 50 the first
  // year's message says 50 and 21, and a horizon of 70 allows a last year of 70 - 45 = 25, hence
  // 25 and 25. The share row adds up to 0.39 + 3 * 0.2 = 0.99, shown as 99.0.
  const Case cases[] = {
      {"amount before everything", [](auto& r) { r.m_mWithdrawal.SetValue(0.0); r.m_dLoanSpread = 0.5; }, ErrorText(14)},
      {"index rate before first year", [](auto& r) { r.m_dIndexRate = -0.01; r.m_nFirstYear = 5; }, text(15, {14.0, 0.0})},
      {"first year before last year", [](auto& r) { r.m_nFirstYear = 5; r.m_nLastYear = 50; }, text(16, {50, 21})},
      {"last year before spread", [](auto& r) { r.m_nLastYear = 50; r.m_dSpread = 1.0; }, text(17, {33, 25})},
      {"spread before the shares", [](auto& r) { r.m_dSpread = 1.0; r.m_dInterestShare = 0.0; }, text(13, {5.0, -5.0})},
      {"shares summing to 0.99", [](auto& r) { r.m_dInterestShare = 0.39; r.m_nHorizonAge = 200; }, text(53, {99.0})},
      // A horizon too early for the last year is the last year's message; one past the
      // projection is its own.
      {"horizon too early", [](auto& r) { r.m_nHorizonAge = 70; }, text(17, {25, 25})},
      {"horizon before loan spread", [](auto& r) { r.m_nHorizonAge = 110; r.m_dLoanSpread = 0.5; }, text(19, {78, 105})},
      {"loan spread last", [](auto& r) { r.m_dLoanSpread = 0.5; }, text(20, {20.0, 2.0})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Valid();
    // Valid leaves the years and the horizon alone, so they are restored by hand after the row
    // before.
    Record().m_nFirstYear = 25;
    Record().m_nLastYear = 33;
    Record().m_nHorizonAge = 78;
    c.spoil(Record());
    boxes.boxes.clear();
    EXPECT_FALSE(view->ValidateAll(TRUE));
    // Exactly one box shows that the checks stopped, even where a second field is wrong as well.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, c.message);
  }
  // The counterpart: the same record with nothing spoiled passes without a message, so the
  // failures above come from the spoiled fields.
  Valid();
  Record().m_nFirstYear = 25;
  Record().m_nLastYear = 33;
  Record().m_nHorizonAge = 78;
  boxes.boxes.clear();
  EXPECT_TRUE(view->ValidateAll(TRUE));
  EXPECT_TRUE(boxes.boxes.empty());
}

// ---------------------------------------------------------------------------------------
// The solve.

TEST_F(RetirementFundingTest, TheSolvesSumOfAdvances) {
  // Index rate 0, a = 1.08 over 10 years: 1.08 (1 - 1.08^10) / (1 - 1.08) = 15.6455.
  EXPECT_NEAR(CRetirementFundingView::AdvanceSum(1.08, 1.0, 10, false), 15.6455, 5e-5);
  // Indexed at 3 %: the sum of its terms, 1.08^10 + 1.08^9 1.03 + ... + 1.08 1.03^9.
  double terms = 0.0;
  // Advance j has been indexed j times and then earns interest for the remaining 10 - j years, its
  // own year included, as it is paid at the start of that year.
  for (int j = 0; j < 10; ++j) terms += std::pow(1.08, 10 - j) * std::pow(1.03, j);
  EXPECT_NEAR(CRetirementFundingView::AdvanceSum(1.08, 1.03, 10, true), terms, 1e-9);
  // Without interest and without index each of the n advances counts once.
  EXPECT_EQ(CRetirementFundingView::AdvanceSum(1.0, 1.0, 10, false), 10.0);
  // The closed form divides by 1 - a, which is 0 here, so this case needs a path of its own.
  EXPECT_TRUE(std::isfinite(CRetirementFundingView::AdvanceSum(1.0, 1.0, 10, false)));
}

TEST_F(RetirementFundingTest, TheSolvedAdvanceBringsTheLoanToTheLoanToValueOfTheFundInTheBindingYear) {
  // Three loan-to-value choices with and without indexing make six solves, each on a newly opened
  // document.
  for (BYTE choice : {BYTE{0}, BYTE{1}, BYTE{2}})
    for (double index : {0.0, 0.02}) {
      SCOPED_TRACE(std::to_string(choice) + " " + std::to_string(index));
      Open();
      Valid();
      // With the flag set, the solved amount takes the place of the 20000 that Valid entered.
      Record().m_bSolveMaximum = 1;
      Record().m_nLoanToValue = choice;
      Record().m_dIndexRate = index;
      ASSERT_TRUE(view->ValidateAll(TRUE));
      ASSERT_TRUE(view->Calculate());
      const double M = view->m_dSolvedWithdrawal;
      ASSERT_GT(M, 0.0);
      EXPECT_DOUBLE_EQ(At(2, 0, 24), M) << "the first year's advance";
      EXPECT_NEAR(At(2, 0, 25), M * (1.0 + index), 1e-6);
      // Row 33 is year 34, the first one after the last withdrawal year, 33.
      EXPECT_EQ(At(2, 0, 33), 0.0) << "no advance from the last year on";
      // The three years before the horizon (indexes 32, 31, 30): the loan never passes the
      // loan-to-value of the fund, and meets it in one of them.
      double most = 0.0;
      // Each ratio is the loan over the amount that may be lent on the fund in that year. The
      // largest of the three has to be 1: above it a limit would be broken, below it more could
      // have been advanced. Any of the three years may be the binding one.
      for (int k = 30; k <= 32; ++k) most = std::max(most, At(2, 1, k) / (Record().GetLoanToValue() * At(2, 4, k)));
      EXPECT_NEAR(most, 1.0, 1e-9);
    }
}

TEST_F(RetirementFundingTest, AHorizonWithNoYearToSolveOnGivesNoAdvance) {
  Open();
  Valid();
  Record().m_bSolveMaximum = 1;
  for (int past : {0, 1, 2, 3}) {
    SCOPED_TRACE(past);
    // Calculated as the runner may hand a record over, without the form's checks.
    Record().m_nHorizonAge = static_cast<short>(45 + past);
    // ValidateAll is left out on purpose, because it would refuse these horizons before the solve
    // could meet them.
    ASSERT_TRUE(view->Calculate());
    if (past == 0) {
      // A horizon equal to the present age leaves no year before it, so the result has to be 0 and
      // not the starting bound of the search.
      EXPECT_EQ(view->m_dSolvedWithdrawal, 0.0);
      EXPECT_EQ(At(2, 0, 24), 0.0);
      EXPECT_EQ(At(2, 1, 40), 0.0);
    } else {
      // From one year on something limits the advance, so the result must lie below
      // kUnboundedAdvance.
      EXPECT_LT(view->m_dSolvedWithdrawal, CRetirementFundingView::kUnboundedAdvance);
      EXPECT_TRUE(std::isfinite(view->m_dSolvedWithdrawal));
    }
  }
}

// ---------------------------------------------------------------------------------------
// The side account and the loan.

TEST_F(RetirementFundingTest, TheGrossUpIsCappedAtTheWholeAccountAndNeverDividesByNothing) {
  // The payment is divided by 1 - g * c * T, where g is the gain U over the balance F, at most 1.
  // For the first row that is 10000 / (1 - 0.25 * 0.5 * 0.4) = 10526.32. In the last two rows the
  // divisor would be 0 and -1, and the net payment comes back unchanged.
  const struct {
    const char* what;
    double U, F, c, T, gross;
  } cases[] = {
      {"a quarter unrealised", 25000, 100000, 0.5, 0.4, 10000 / (1 - 0.25 * 0.5 * 0.4)},
      {"no gains", 0, 100000, 0.5, 0.4, 10000},
      {"gains beyond the balance count as all of it", 150000, 100000, 0.5, 0.4, 10000 / (1 - 0.5 * 0.4)},
      {"a balance below 1 is taken as 1", 0.5, 0.25, 0.5, 0.4, 10000 / (1 - 0.5 * 0.5 * 0.4)},
      {"an empty account has no gains", 5000, 0, 0.5, 0.4, 10000},
      {"tax taking the whole payment is not grossed up", 100000, 100000, 1.0, 1.0, 10000},
      {"tax beyond the payment is not grossed up", 100000, 100000, 2.0, 1.0, 10000},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(CRetirementFundingView::GrossPayment(10000, c.U, c.F, c.c, c.T), c.gross) << c.what;
}

TEST_F(RetirementFundingTest, ASideAccountThatRunsOutStopsShowingInTheLedger) {
  Open();
  Valid();
  // No deferred gains, so column 2 of the withdrawal table is the account itself.
  Record().m_dRealisedShare = 0.4;
  // Moving the deferred share into the realised one keeps the sum at 1: 0.4 + 0.2 + 0.4 + 0.
  Record().m_dDeferredShare = 0.0;
  // Three times the usual withdrawal, so that the account is used up within the case.
  Record().m_mWithdrawal.SetValue(60000.0);
  ASSERT_TRUE(view->ValidateAll(TRUE));
  ASSERT_TRUE(view->Calculate());
  // Depletion years count from 1: year d is row d - 1 of the tables.
  const int depleted = view->m_nAccountDepletionYear;
  ASSERT_LT(depleted, CRetirementFundingView::kNever);
  ASSERT_GT(depleted, 25);
  // The first year that ends with the account at 1.0 or less.
  for (int y = 20; y < depleted - 1; ++y) EXPECT_GT(At(1, 2, y), 1.0) << y;
  EXPECT_LE(At(1, 2, depleted - 1), 1.0);
  for (int y = depleted; y < 60; ++y) EXPECT_EQ(At(1, 2, y), 0.0) << y;
  // The policy pays until its death benefit is used up, as the engine said.
  EXPECT_EQ(view->m_nPolicyDepletionYear, [&] {
    // Finds the year again from the death benefit column of the withdrawal table, independently of
    // the number the engine reported: the first year that ends at 1.0 or less.
    for (int y = 0; y < 60; ++y)
      if (At(1, 5, y) <= 1.0) return y + 1;
    return 999;
  }());
  // Ledger table 1 shows a year while either still stands.
  const int both = std::max(depleted, view->m_nPolicyDepletionYear);
  // The rows probed are the account's last year, the last year in which either stands, the first
  // with neither, and the end of the case.
  for (int y : {depleted - 1, both - 1, both, 59}) {
    // IsLedgerRowEmpty takes the year from m_nYear, so that has to be set before each question.
    view->m_nYear = y;
    EXPECT_EQ(view->IsLedgerRowEmpty(1), y >= both ? TRUE : FALSE) << y;
    EXPECT_FALSE(view->IsLedgerRowEmpty(2));
  }
}

TEST_F(RetirementFundingTest, TheLoanYearByYearAndAYearWithoutCollateral) {
  Open();
  Valid();
  Record().m_nLoanToValue = 1;
  // No fund value in year 40: the loan is no share of nothing.
  caseData->SetScheduleValue(2, 39, 0.0);
  ASSERT_TRUE(view->ValidateAll(TRUE));
  ASSERT_TRUE(view->Calculate());
  // The loan runs at 5 % plus the 2 % spread in every year, although the case's own rate falls to
  // 4.5 % from year 11.
  const double a = 1.0 + 0.05 + 0.02;
  // Advances of 20000 from year 25 (index 24) to 33, then interest only.
  double L = 0.0;
  for (int y = 24; y < 60; ++y) {
    SCOPED_TRACE(y);
    const double advance = y < 33 ? 20000.0 : 0.0;
    // The advance is added before the interest, so it earns a full year: 20000 * 1.07 = 21400
    // after the first year, then (21400 + 20000) * 1.07 = 44298.
    L = (L + advance) * a;
    EXPECT_EQ(At(2, 0, y), advance);
    EXPECT_NEAR(At(2, 1, y), L, 1e-6 * L);
    const double fund = caseData->GetScheduleValue(2, y);
    // The loan as a percentage of the fund value, and 0 where there is no fund to divide by, as in
    // row 39.
    EXPECT_NEAR(At(2, 2, y), fund != 0.0 ? 100.0 * L / fund : 0.0, 1e-9 * L);
    // The further collateral needed at a loan-to-value of 0.75, never negative. A loan of 21400
    // calls for 28533.33; in row 39, without a fund, the whole of L / 0.75 is missing.
    EXPECT_NEAR(At(2, 3, y), std::max(0.0, L / 0.75 - fund), 1e-6 * L);
    // The death benefit less the loan, with no floor at 0.
    EXPECT_NEAR(At(2, 7, y), caseData->GetScheduleValue(3, y) - L, 1e-6 * L);
  }
  EXPECT_EQ(At(2, 2, 39), 0.0);
  // Before the withdrawals the loan columns show the policy's own values.
  const double sv = caseData->GetScheduleValue(1, 22), acb = caseData->GetScheduleValue(5, 22);
  EXPECT_DOUBLE_EQ(At(2, 5, 22), sv - (sv - acb) * Record().m_dTaxRate);
  EXPECT_DOUBLE_EQ(At(2, 6, 22), At(2, 5, 22));
  EXPECT_EQ(At(2, 0, 22), 0.0);
}

TEST_F(RetirementFundingTest, AnInclusionRateThatTaxesMoreThanTheGainLeavesNoInfiniteValue) {
  // Together with the tax rate of 1.0 below, the tax on a gain is twice the gain, so the divisor
  // of the gross-up can reach 0 or fall below it.
  host.capGains = 2.0;
  Open();
  Valid();
  Record().m_dTaxRate = 1.0;
  // Interest and dividends are taken out so that the whole return is gains, the part this rate
  // applies to.
  Record().m_dInterestShare = 0.0;
  Record().m_dDividendShare = 0.0;
  Record().m_dRealisedShare = 0.5;
  Record().m_dDeferredShare = 0.5;
  ASSERT_TRUE(view->ValidateAll(TRUE));
  ASSERT_TRUE(view->Calculate());
  for (int y = 0; y < 60; ++y)
    for (int k : {1, 2}) EXPECT_TRUE(std::isfinite(At(1, k, y))) << y;
}

TEST_F(RetirementFundingTest, TheTwoConceptsFundTheSideAccountDifferently) {
  for (int index : {kConceptRP_ER, kConceptRP_SR}) {
    SCOPED_TRACE(index);
    Open(index);
    Valid();
    // Without a deferred share the whole return is taxed in the year it is earned, so the account
    // can be worked out by hand in one line.
    Record().m_dDeferredShare = 0.0;
    Record().m_dRealisedShare = 0.4;
    ASSERT_TRUE(view->ValidateAll(TRUE));
    ASSERT_TRUE(view->Calculate());
    // Year 1 earns on the first deposit: employee the premium less the cost of insurance,
    // shareholder the premium itself.
    const double deposit = index == kConceptRP_ER ? 5000.0 - 600.0 : 5000.0;
    const double interest = (0.05 + 0.01) * deposit;
    // Interest is taxed in full, dividends at (T - 0.2) * 1.25 and not below 0, realised gains at
    // the host's inclusion rate of 0.5. With T = 0.45 this is 0.18 + 0.0625 + 0.09 = 0.3325. The
    // employee's 4400 then earns 264 and ends at 4576.22, the shareholder's 5000 earns 300 and
    // ends at 5200.25.
    const double taxRate = Record().m_dTaxRate * 0.4 + std::max(0.0, (Record().m_dTaxRate - 0.2) * 1.25) * 0.2 +
                           Record().m_dTaxRate * 0.4 * 0.5;
    const double account = deposit + interest * (1.0 - taxRate);
    // The two deposit tables have different columns: the employee's begins with the cost of
    // insurance and the record's amount, so its account stands in column 4 and the shareholder's
    // in column 3.
    if (index == kConceptRP_ER) {
      EXPECT_DOUBLE_EQ(At(0, 0, 0), 600.0);
      EXPECT_DOUBLE_EQ(At(0, 1, 0), Record().m_mAmount.GetValue());
      EXPECT_DOUBLE_EQ(At(0, 2, 0), deposit);
      EXPECT_NEAR(At(0, 3, 0), interest * taxRate, 1e-9);
      EXPECT_NEAR(At(0, 4, 0), account, 1e-9);
      EXPECT_DOUBLE_EQ(At(0, 5, 0), caseData->GetScheduleValue(3, 0) - Record().m_mAmount.GetValue());
    } else {
      EXPECT_DOUBLE_EQ(At(0, 0, 0), 5000.0);
      EXPECT_NEAR(At(0, 1, 0), interest, 1e-9);
      EXPECT_NEAR(At(0, 2, 0), interest * taxRate, 1e-9);
      EXPECT_NEAR(At(0, 3, 0), account, 1e-9);
    }
    // The chart of values: the deposit table's account in the premium years.
    view->m_nYear = 0;
    doc->m_bRecalc = FALSE;
    EXPECT_NEAR(view->GetChartValue(1, 0), account, 1e-9);
    // Row 30 lies past the premium years, where the chart changes over to the withdrawal table.
    view->m_nYear = 30;
    EXPECT_DOUBLE_EQ(view->GetChartValue(1, 0), std::max(0.0, At(1, 2, 30)));
    EXPECT_DOUBLE_EQ(view->GetChartValue(1, 1), At(1, 5, 30));
    // The income chart: the withdrawal while both pay, up to the year before the last.
    view->m_nYear = 25;
    EXPECT_EQ(view->GetChartValue(0, 0), 20000.0);
    // Row 32 is year 33, the last withdrawal year itself, and already shows no income.
    view->m_nYear = 32;
    EXPECT_EQ(view->GetChartValue(0, 1), 0.0);
    EXPECT_EQ(view->GetChartFirstYear(0, 0), 24);
    EXPECT_EQ(view->GetChartFirstYear(0, 1), 0);
    ConceptResultList results;
    view->DescribeResults(results);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].name, "m_nPolicyDepletionYear");
    EXPECT_EQ(results[0].value, view->m_nPolicyDepletionYear);
    EXPECT_EQ(results[1].name, "m_nAccountDepletionYear");
    EXPECT_EQ(results[2].name, "m_dSolvedWithdrawal");
    // The solve is off here, so the reported amount is simply the one entered.
    EXPECT_EQ(results[2].value, 20000.0);
  }
}

TEST_F(RetirementFundingTest, AMissingEngineStopsTheCalculationWithItsMessages) {
  Open();
  Valid();
  caseData->m_strWithdrawalLibPath = "NOSUCH.DLL";
  // Only what Calculate itself reports is to be counted.
  boxes.boxes.clear();
  EXPECT_FALSE(view->Calculate());
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_NE(boxes.boxes[0].text.find("Could not find Withdrawal Calculation DLL"), std::string::npos);
  // The depletion year reads kNever after a failed call, not a number that could pass for a
  // result.
  EXPECT_EQ(view->m_nAccountDepletionYear, CRetirementFundingView::kNever);
  EXPECT_EQ(At(2, 1, 30), 0.0) << "the loan was not calculated";
}

// Records the years each ledger prints, without a page to print them on.
class LedgerYears : public RP_ER_View {
 public:
  // Notes the year each line is printed for and then goes on to the base class, so the ledger's
  // own choice of years stays in force.
  int PrintLedgerLine(int table) override {
    years.push_back(m_nYear);
    return CConceptView::PrintLedgerLine(table);
  }
  std::vector<int> years;
};

TEST_F(RetirementFundingTest, EachLedgerCoversItsYearsAndDropsTrailingYearsWithNothingToShow) {
  // Replaces the view class registered by SetUp. It has to come before Open, which creates the
  // view from the registration; the cast to LedgerYears below depends on it.
  RegisterConceptView(kConceptRP_ER, [] { return std::make_unique<LedgerYears>(); });
  Open();
  Valid();
  ASSERT_TRUE(view->ValidateAll(TRUE));
  ASSERT_TRUE(view->Calculate());
  auto& ledger = static_cast<LedgerYears&>(*view);
  // Gives the first and last row printed, or -1 and -1 when nothing was. The list is cleared on
  // each call, so its size afterwards belongs to the latest table.
  auto printed = [&ledger](int table) {
    ledger.years.clear();
    ledger.PrintLedgerTable(table);
    return std::make_pair(ledger.years.empty() ? -1 : ledger.years.front(), ledger.years.empty() ? -1 : ledger.years.back());
  };
  // The deposit years, then the years after them to the last age (100 - 45 = 55 years).
  EXPECT_EQ(Record().m_nLastAge, 100);
  EXPECT_EQ(printed(0), std::make_pair(0, 19));
  // The case runs for 60 years, but the ledger stops at the last age: rows 20 to 54, which are 35
  // lines.
  EXPECT_EQ(printed(2), std::make_pair(20, 54));
  EXPECT_EQ(ledger.years.size(), 35u);
  // Table 1 ends with the later of the two depletions.
  const int both = std::max(view->m_nAccountDepletionYear, view->m_nPolicyDepletionYear);
  // Makes sure that the trimming is visible at all; a depletion past row 54 would leave the table
  // at full length.
  ASSERT_LT(both, 55);
  EXPECT_EQ(printed(1), std::make_pair(20, both - 1));
  // The depletion years are overwritten directly, so the trimming is tested apart from the engine.
  // The later one, year 45, is row 44.
  view->m_nAccountDepletionYear = 40;
  view->m_nPolicyDepletionYear = 45;
  EXPECT_EQ(printed(1), std::make_pair(20, 44));
  view->m_nAccountDepletionYear = view->m_nPolicyDepletionYear = CRetirementFundingView::kNever;
  EXPECT_EQ(printed(1), std::make_pair(20, 54));
  EXPECT_EQ(printed(2), std::make_pair(20, 54));
}

TEST_F(RetirementFundingTest, TheWithdrawalLedgerMarksTheYearTheSideAccountRunsOutAndTheTextSaysWhen) {
  Open();
  Valid();
  Record().m_mWithdrawal.SetValue(60000.0);
  ASSERT_TRUE(view->ValidateAll(TRUE));
  ASSERT_TRUE(view->Calculate());
  const int depleted = view->m_nAccountDepletionYear;
  // The account must run out within the 55 years the ledger covers, or no line could be marked.
  ASSERT_LT(depleted, 55);
  // The pages of the withdrawal ledger and the concept's text, composed on drive W:.
  TempDir pages;
  ScopedDriveMappings drive('W', pages.Path());
  composer_test::TestHost printHost;
  ScopedIllustrationHost installedPrintHost(&printHost);
  {
    // The writer lives only in this block, so it is finished before its page files are read back.
    CIllustrationWriter writer;
    ScopedIllustrationWriter current(&writer);
    writer.AttachView(view.get());
    writer.BeginDocument();
    writer.SetPageLayout(1);
    writer.SetFooterLines(2);
    writer.SetCurrentTable(1);
    writer.NewPage(CIllustrationWriter::NP_NOFOOTER | CIllustrationWriter::NP_SAMEMETAFILE);
    view->PrintLedgerTable(1);
    view->PrintConceptText();
    writer.NewPage(CIllustrationWriter::NP_NOHEADER);
    writer.EndDocument();
  }
  std::vector<std::string> texts;
  // Pages are numbered from 1 without gaps, so the first missing file ends the loop.
  for (int n = 1; std::filesystem::exists(std::filesystem::path(pages.Path()) / ("PAGE_" + std::to_string(n) + ".WMF")); ++n) {
    composer_test::PageLog log;
    CWmfPicture picture;
    ASSERT_TRUE(picture.LoadFile((std::filesystem::path(pages.Path()) / ("PAGE_" + std::to_string(n) + ".WMF")).c_str()));
    composer_test::LoggingDC dc(log);
    // Playing the page into a logging device context yields the strings it draws, which can be
    // compared without rendering anything.
    CWmfPlayer::Play(picture, dc, CWmfPlayer::Mode::Page);
    for (const auto& t : log.texts) texts.push_back(t.text);
    // Each ledger page carries the table's column headings once, below its own lines.
    const auto headings = std::count_if(log.texts.begin(), log.texts.end(), [](const auto& t) { return t.text == "Gross"; });
    // A ledger page is known by its income line; the concept's text pages carry no column headings
    // and are left out of the count.
    const bool ledger = std::any_of(log.texts.begin(), log.texts.end(),
                                    [](const auto& t) { return t.text == "After-tax income: $60,000.00"; });
    if (ledger) {
      EXPECT_EQ(headings, 1) << "page " << n;
    }
  }
  // Catches the case where no page was written, in which the loop above would have checked
  // nothing.
  ASSERT_FALSE(texts.empty());
  // Compares whole strings as they were drawn, so a sentence has to stand on one line to be found.
  auto has = [&texts](const std::string& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
  EXPECT_TRUE(has("Side account used up"));
  EXPECT_TRUE(has("The side account is used up in year " + std::to_string(depleted) + "."));
  EXPECT_TRUE(has("After-tax income: $60,000.00")) << ::testing::PrintToString(texts);
}

TEST_F(RetirementFundingTest, TheSampleDocumentsOpenPassEveryCheckAndCalculate) {
  for (int index : {kConceptRP_ER, kConceptRP_SR}) {
    const std::string path =
        std::string(std::getenv("FINOVAR_BUILD_DIR")) + (index == kConceptRP_ER ? "/data/SAMPLE.RER" : "/data/SAMPLE.RSR");
    SCOPED_TRACE(path);
    boxes.boxes.clear();
    OpenFile(index, path);
    EXPECT_STREQ(Record().GetRuntimeClass()->m_lpszClassName, index == kConceptRP_ER ? "RP_ER_Record" : "RP_SR_Record");
    EXPECT_EQ(caseData->m_nPremiumYears, 20) << "the sample's own case is in force";
    // The horizon of 85 and the years 21 and 35 differ from the 78, 25 and 33 a new record gets
    // from the fixture's case, so they can only come from the saved file.
    EXPECT_EQ(Record().m_nHorizonAge, 85);
    EXPECT_EQ(Record().m_nFirstYear, 21);
    EXPECT_EQ(Record().m_nLastYear, 35);
    EXPECT_NE(doc->GetRemarks()->GetRemarksRtf().find("three ways"), std::string::npos);
    EXPECT_TRUE(view->ValidateAll(TRUE)) << (boxes.boxes.empty() ? "" : boxes.boxes.back().text);
    ASSERT_TRUE(view->Calculate());
    // Row 20 is year 21, the first withdrawal year of the sample. The gross amount has to exceed
    // the income because the tax comes out of it.
    EXPECT_GT(At(1, 0, 20), 20000.0) << "the policy's gross withdrawal pays the income after tax";
    EXPECT_GT(At(2, 1, 34), 0.0) << "the loan stands at the last withdrawal year";
    // Covers opening, checking and calculating together, as the boxes were last cleared before the
    // file was opened.
    EXPECT_TRUE(boxes.boxes.empty());
  }
}

TEST_F(RetirementFundingTest, InTheBelmoraEditionTheViewHoldsOneLifeTable) {
  // Set before Open, because the view gets its life table while it is being made.
  ScopedInsurerEdition edition(InsurerEdition::Belmora);
  // The base's table comes from the installed data directory; it stays the view's only one.
  Open();
  ASSERT_NE(view->GetLifeExpTable(), nullptr);
  // A table with rows was really read; a pointer alone would not show that.
  EXPECT_GT(view->GetLifeExpTable()->GetRowCount(), 0);
  // The first view is destroyed while the edition is still in force, then the other concept goes
  // through the same steps.
  view.reset();
  Open(kConceptRP_SR);
  EXPECT_NE(view->GetLifeExpTable(), nullptr);
}

}  // namespace
