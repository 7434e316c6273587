// RP_TS, RP_RC and RP_SD as the ledger runner drives them: a document and its view without
// a window on the installed form and report layouts, the record filled from a case, checked
// field by field and as a whole, then calculated through the real withdrawal engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/casedata/InsurerEdition.h"
#include "app/core/CConceptDoc.h"
#include "app/core/CConceptDocTemplate.h"
#include "app/core/ConceptRecords.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/framework/ConceptViews.h"
#include "concepts/retirement/RP_TS_View.h"
#include "concepts/retirement/RetirementPoolView.h"
#include "concepts/retirement/RegisterRetirementConcepts.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/stores/AppDirectories.h"
#include "forms/stores/CLayoutTable.h"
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

class Host : public IConceptViewHost {
 public:
  double GetCapGainsIncRate() const override { return 0.5; }
};

std::string ErrorText(int n) { return GetConceptViewHost().GetText("IDST_ERROR", n).ToStdString(); }
std::string Message(int n, std::vector<MessageArgument> a) { return FormatCheckedMessage(ErrorText(n).c_str(), a); }

struct ConceptRow {
  int index;
  const char* view;
  const char* report;
  const char* form;
  UINT templateId;
};
const ConceptRow kRP_TS{kConceptRP_TS, "RP_TS_View", "IDI_RP_TS", "IDD_RP_TS", 109};
const ConceptRow kRP_RC{kConceptRP_RC, "RP_RC_View", "IDI_RP_RC", "IDD_RP_RC", 108};
const ConceptRow kRP_SD{kConceptRP_SD, "RP_SD_View", "IDI_RP_SD", "IDD_RP_SD", 238};

class RetirementIncomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installation = std::make_unique<BinderInstallation>(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data");
    RegisterRetirementConcepts();
    caseData = std::make_unique<CInternalBridgeInfo>();
    AppDirectories::SetProgram(MapHostToDos(GetProgramDirectory()).c_str());
    english = LoadLibraryA("English");
    ASSERT_NE(english, nullptr);
    resources.emplace(english);
    MakeCase(60, 20, 45);
    bridge.emplace(caseData.get());
  }
  void TearDown() override {
    view.reset();
    doc.reset();
    bridge.reset();
    for (int index : {kConceptRP_TS, kConceptRP_RC, kConceptRP_SD}) {
      UnregisterConceptView(index);
      UnregisterConceptRecord(index);
    }
    installation.reset();
    resources.reset();
    if (english != nullptr) FreeLibrary(english);
  }

  // A universal-life case of a man who does not smoke: a level premium of 5000 for P
  // years, 5 % then 4.5 % from year 11, the fund earning it with a cost of 600 a year,
  // surrender value the fund less a charge that runs out, death benefit face + fund.
  void MakeCase(int years, int premiumYears, int age, double premium = 5000.0) {
    CInternalBridgeInfo& c = *caseData;
    c.m_strWithdrawalLibPath = "";
    c.m_strProductName = "Flexible Universal Life";
    c.m_strClientName = "Daniel Sample";
    c.m_nGender = 1;
    c.m_nAge = static_cast<BYTE>(age);
    c.m_nClass = 0;
    c.m_dFaceAmount = 250000.0;
    c.m_dTaxRate = 0.45;
    c.m_nPolicyType = 0;
    c.m_nInsuredCount = 1;
    c.m_Insureds[0].m_nAge = static_cast<BYTE>(age);
    c.m_Insureds[0].m_dFace = 250000.0;
    c.m_Insureds[0].m_strName = "Daniel Sample";
    c.m_nYears = static_cast<BYTE>(years);
    c.m_nPremiumYears = static_cast<BYTE>(premiumYears);
    c.m_nBandCount = 2;
    c.m_Bands[0] = {0.05, 0};
    c.m_Bands[1] = {0.045, 10};
    c.m_dwColumnMask = CBridgeCaseData::kRequiredColumns;
    double fund = 0.0, paid = 0.0;
    for (int y = 0; y < 100; ++y) {
      const double p = y < premiumYears && y < years ? premium : 0.0;
      if (y < years) fund = (fund + p - 600.0) * (1.0 + c.GetBandRate(y));
      else fund = 0.0;
      paid += p;
      c.SetScheduleValue(0, y, p);
      c.SetScheduleValue(1, y, std::max(0.0, fund - std::max(0, 10 - y) * 250.0));
      c.SetScheduleValue(2, y, fund);
      c.SetScheduleValue(3, y, y < years ? 250000.0 + fund : 0.0);
      c.SetScheduleValue(4, y, y < years ? 600.0 : 0.0);
      c.SetScheduleValue(5, y, std::max(0.0, paid - 600.0 * (y + 1)));
      c.SetScheduleValue(6, y, 600.0);
    }
  }

  // A new document of the concept and its view, without a window.
  template <class View>
  View& Open(const ConceptRow& c) {
    view.reset();
    doc.reset();
    row.emplace(CONCEPT_ENTRY{c.index, c.view, 0, c.report, c.form, nullptr});
    tmpl.emplace(150, "CConceptDoc", "CChildFrame", row->m_lpszValidationClass, c.index, &*row,
                 [](int) { return "Retirement income"; });
    doc = std::make_unique<CConceptDoc>();
    doc->SetDocTemplate(&*tmpl);
    EXPECT_TRUE(doc->OnNewDocument());
    view = CreateConceptView(*doc, c.templateId);
    EXPECT_NE(dynamic_cast<View*>(view.get()), nullptr);
    view->OnInitialUpdate();
    return dynamic_cast<View&>(*view);
  }
  double At(int group, int column, int y) const { return doc->m_pOutputDef->GetGroup(group)->GetColumn(column)->GetAt(y); }
  void Set(int group, int column, int y, double v) { doc->m_pOutputDef->GetGroup(group)->GetColumn(column)->SetAt(y, v); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& b : boxes.boxes) texts.push_back(b.text);
    return texts;
  }

  TempDir hives;
  ScopedRegistryDirectory registry{hives.Path()};
  MessageBoxRecorder boxes;
  NcpiProgramDirectory ncpi;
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
  std::unique_ptr<CConceptView> view;
};

// Serialises a record and gives back the bytes after its common part.
template <class Record>
std::vector<BYTE> OwnBytes(Record& record) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    record.Serialize(ar);
  }
  CConceptRecord common;
  CMemFile commonFile;
  {
    CArchive ar(&commonFile, CArchive::store);
    common.Serialize(ar);
  }
  return std::vector<BYTE>(file.Data().begin() + static_cast<long>(commonFile.Data().size()), file.Data().end());
}

template <class Record>
void ExpectFieldNames(const std::vector<std::string>& own) {
  Record record;
  EXPECT_EQ(record.GetRuntimeClass()->m_wSchema, 4u);
  RecordFieldList fields;
  record.DescribeFields(fields);
  ASSERT_EQ(fields.size(), CConceptView::kCommonFields + own.size());
  for (std::size_t k = 0; k < own.size(); ++k) EXPECT_EQ(fields[CConceptView::kCommonFields + k].name, own[k]);
}

// ---------------------------------------------------------------------------------------
// RP_TS.

TEST_F(RetirementIncomeTest, TheTaxShelteredRecordIsSavedInItsFieldOrderAndNamesItsFields) {
  ExpectFieldNames<RP_TS_Record>({"index rate", "first year", "last year", "spread", "interest share",
                                  "dividend share", "realised-gains share"});
  RP_TS_Record record;
  EXPECT_STREQ(record.GetRuntimeClass()->m_lpszClassName, "RP_TS_Record");
  record.m_dIndexRate = 0.03;
  record.m_nFirstYear = 21;
  record.m_nLastYear = 31;
  record.m_dSpread = 0.005;
  record.m_dInterestShare = 0.5;
  record.m_dDividendShare = 0.3;
  record.m_dRealisedShare = 0.2;
  std::vector<BYTE> own = OwnBytes(record);
  ASSERT_EQ(own.size(), 8u + 2 + 2 + 4 * 8);
  CMemFile tail(own);
  CArchive in(&tail, CArchive::load);
  double index, spread, interest, dividend, realised;
  short first, last;
  in >> index >> first >> last >> spread >> interest >> dividend >> realised;
  EXPECT_EQ(index, 0.03);
  EXPECT_EQ(first, 21);
  EXPECT_EQ(last, 31);
  EXPECT_EQ(spread, 0.005);
  EXPECT_EQ(interest, 0.5);
  EXPECT_EQ(dividend, 0.3);
  EXPECT_EQ(realised, 0.2);
}

TEST_F(RetirementIncomeTest, TheTaxShelteredWindowIsTheYearsTheInsuredIsSixtyFiveAndSeventyFive) {
  const struct { int age; short first, last; } cases[] = {{45, 21, 31}, {64, 2, 12}, {65, 0, 11}, {76, 0, 0}, {77, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.age);
    MakeCase(60, 20, c.age);
    auto& v = Open<RP_TS_View>(kRP_TS);
    EXPECT_EQ(v.GetRecord()->m_nFirstYear, c.first);
    EXPECT_EQ(v.GetRecord()->m_nLastYear, c.last);
  }
}

TEST_F(RetirementIncomeTest, TheTaxShelteredChecksClampWithTheirMessagesInTheirOrder) {
  // 40 premium years of 60: the first year may be 41 to 60.
  MakeCase(60, 40, 20);
  auto& v = Open<RP_TS_View>(kRP_TS);
  RP_TS_Record& r = *v.GetRecord();
  auto valid = [&r] {
    r.m_dIndexRate = 0.0;
    r.m_nFirstYear = 45;
    r.m_nLastYear = 55;
    r.m_dSpread = 0.01;
    r.m_dInterestShare = 0.6;
    r.m_dDividendShare = 0.2;
    r.m_dRealisedShare = 0.2;
  };
  struct Case {
    const char* what;
    std::function<void()> spoil;
    std::string message;
    std::function<double()> clamped;
    double expected;
  };
  const Case cases[] = {
      {"index rate first", [&] { r.m_dIndexRate = 0.15; r.m_nFirstYear = 3; }, Message(15, {14.0, 0.0}),
       [&] { return r.m_dIndexRate; }, 0.14},
      {"first year before the last", [&] { r.m_nFirstYear = 30; r.m_nLastYear = 70; }, Message(16, {60, 41}),
       [&] { return static_cast<double>(r.m_nFirstYear); }, 41},
      {"last year beyond the case", [&] { r.m_nLastYear = 61; r.m_dSpread = 0.5; }, Message(17, {60, 45}),
       [&] { return static_cast<double>(r.m_nLastYear); }, 60},
      {"last year before the first", [&] { r.m_nLastYear = 44; }, Message(17, {60, 45}),
       [&] { return static_cast<double>(r.m_nLastYear); }, 45},
      {"spread before the shares", [&] { r.m_dSpread = -0.06; r.m_dInterestShare = 0.0; }, Message(13, {5.0, -5.0}),
       [&] { return r.m_dSpread; }, -0.05},
      {"shares summing to 1.01", [&] { r.m_dInterestShare = 0.61; }, Message(53, {101.0}),
       [&] { return r.m_dInterestShare; }, 0.61},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    valid();
    c.spoil();
    boxes.boxes.clear();
    EXPECT_FALSE(v.ValidateAll(TRUE));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, c.message);
    EXPECT_DOUBLE_EQ(c.clamped(), c.expected);
  }
  // One share out of its range, checked as it is typed.
  valid();
  boxes.boxes.clear();
  r.m_dDividendShare = 1.5;
  EXPECT_EQ(v.ValidateField(1217, &r.m_dDividendShare), 1);
  EXPECT_EQ(r.m_dDividendShare, 1.0);
  EXPECT_EQ(Texts(), std::vector<std::string>{Message(13, {100.0, 0.0})});
  valid();
  boxes.boxes.clear();
  EXPECT_TRUE(v.ValidateAll(TRUE));
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(RetirementIncomeTest, TheFirstGuessIsTheFundLessTheInsuranceCostsOverTheAnnuitySum) {
  auto& v = Open<RP_TS_View>(kRP_TS);
  RP_TS_Record& r = *v.GetRecord();
  r.m_nFirstYear = 21;
  r.m_nLastYear = 30;
  r.m_nLastAge = 105;  // beyond 100: the costs are counted to age 100 only
  r.m_dIndexRate = 0.0;
  // 600 a year is 50 a month from year index 21 over 12 x (100 - 45 - 21) = 408 months,
  // discounted monthly at 5 % a year; the annuity sum is ten years at 1 / 1.05 plus 0.0035.
  const double m = std::pow(1.05, 1.0 / 12.0);
  const double K = 50.0 * (1.0 - std::pow(m, -408)) / (1.0 - 1.0 / m);
  const double S = (1.0 - std::pow(1.0 / 1.05, 10)) / (1.0 - 1.0 / 1.05) + 0.0035;
  EXPECT_NEAR(v.InsuranceCostPresentValue(), K, 1e-6);
  EXPECT_NEAR(v.GrowthAnnuitySum(), S, 1e-12);
  EXPECT_NEAR(v.EstimateLevelWithdrawal(), (caseData->GetScheduleValue(2, 20) - K) / S, 1e-6);
  // An index rate equal to the first band rate makes every term 1.
  r.m_dIndexRate = 0.05;
  EXPECT_NEAR(v.GrowthAnnuitySum(), 10.0035, 1e-12);
}

TEST_F(RetirementIncomeTest, TheSearchBracketsFromTheGuessAndTheLedgerShowsTheSolvedAmount) {
  auto& v = Open<RP_TS_View>(kRP_TS);
  RP_TS_Record& r = *v.GetRecord();
  r.m_dSpread = 0.01;
  r.m_dInterestShare = 1.0;
  // Stale values of the year before the window are cleared.
  Set(0, 6, r.m_nFirstYear - 2, 777.0);
  Set(0, 7, r.m_nFirstYear - 2, 777.0);
  ASSERT_TRUE(v.ValidateAll(TRUE));
  ASSERT_TRUE(v.Calculate());
  const std::vector<double>& trials = v.m_trialAmounts;
  ASSERT_GE(trials.size(), 2u);
  EXPECT_LE(trials.size(), 30u);
  EXPECT_EQ(trials[0], v.EstimateLevelWithdrawal());
  // A passing guess is tried next at one and a half times, a failing one at three quarters.
  EXPECT_TRUE(trials[1] == 1.5 * trials[0] || trials[1] == 0.75 * trials[0]) << trials[0] << " " << trials[1];
  const double solved = v.m_dSolvedWithdrawal;
  EXPECT_EQ(v.m_nPolicyDepletionYear, 999);
  // The ledger is the projection of the solved amount: its first gross withdrawal is it,
  // and the death benefit lasts to the last age; a dollar more would not.
  EXPECT_DOUBLE_EQ(At(0, 6, r.m_nFirstYear - 1), solved);
  EXPECT_EQ(At(0, 6, r.m_nFirstYear - 2), 0.0);
  EXPECT_EQ(At(0, 7, r.m_nFirstYear - 2), 0.0);
  // The death benefit lasts to the last age (100, year 56); one dollar more would not.
  auto depletion = [&](double amount) {
    double A[100] = {}, B[100] = {}, C[100] = {}, D[100] = {};
    WithdrawalArrays arrays;
    arrays.pFundValue = A;
    arrays.pDeathBenefit = B;
    arrays.pGrossWithdrawal = C;
    arrays.pNetWithdrawal = D;
    WithdrawalCallRecords call = MakeWithdrawalCallRecords(*caseData, r, amount, r.m_nFirstYear, r.m_nLastYear,
                                                           r.m_dIndexRate, 1, arrays);
    WithdrawalDepletion out;
    EXPECT_TRUE(CallWithdrawalEngine(*caseData, call.input, call.output, out));
    return out.m_nDepletionYear;
  };
  EXPECT_GE(depletion(solved), 56);
  EXPECT_LT(depletion(solved + 1.0), 56);
  EXPECT_GT(At(0, 5, 54), 1.0);
}

TEST_F(RetirementIncomeTest, APolicyThatCannotCarryAnyWithdrawalShowsTheAmountItStatesNotTheLastTrial) {
  // A charge in the year the withdrawals start takes more than the fund holds; the guess
  // counts the costs from the year after, so it is a positive amount that fails.
  caseData->SetScheduleValue(4, 20, 1e6);
  auto& v = Open<RP_TS_View>(kRP_TS);
  v.GetRecord()->m_dInterestShare = 1.0;
  ASSERT_TRUE(v.Calculate());
  ASSERT_EQ(v.m_trialAmounts.size(), 30u);
  // Every pass failed: each next trial is three quarters of the one before; the stated
  // amount is the midpoint the next pass would have tried.
  for (std::size_t k = 1; k < 30; ++k) EXPECT_DOUBLE_EQ(v.m_trialAmounts[k], 0.75 * v.m_trialAmounts[k - 1]) << k;
  EXPECT_DOUBLE_EQ(v.m_dSolvedWithdrawal, 0.75 * v.m_trialAmounts.back());
  // Its projection is the one shown, and it says that the death benefit runs out in the
  // first withdrawal year, instead of a ledger that states no depletion.
  EXPECT_EQ(v.m_nPolicyDepletionYear, 21);
  EXPECT_EQ(At(0, 6, 20), 0.0);
}

TEST_F(RetirementIncomeTest, TheSideAccountTakesTheDepositsAndPaysItsInterestAfterTaxInTheWindow) {
  auto& v = Open<RP_TS_View>(kRP_TS);
  RP_TS_Record& r = *v.GetRecord();
  r.m_dSpread = 0.01;
  r.m_dInterestShare = 1.0;  // all taxed as interest at the record's rate
  r.m_dTaxRate = 0.4;
  ASSERT_TRUE(v.Calculate());
  // Year 0: 5000 deposited, 6 % of it earned, 40 % of that taxed, the rest kept.
  EXPECT_DOUBLE_EQ(At(0, 0, 0), 5000.0);
  EXPECT_DOUBLE_EQ(At(0, 1, 0), 300.0);
  EXPECT_DOUBLE_EQ(At(0, 2, 0), 120.0);
  EXPECT_EQ(At(0, 3, 0), 0.0);
  EXPECT_DOUBLE_EQ(At(0, 4, 0), 5180.0);
  // In the window the interest after tax is the income and the balance stays.
  const int y = r.m_nFirstYear - 1;
  EXPECT_DOUBLE_EQ(At(0, 1, y), At(0, 4, y - 1) * 0.055);
  EXPECT_DOUBLE_EQ(At(0, 3, y), At(0, 1, y) - At(0, 2, y));
  EXPECT_DOUBLE_EQ(At(0, 4, y), At(0, 4, y - 1));
  EXPECT_EQ(At(0, 3, r.m_nLastYear), 0.0);
  EXPECT_EQ(v.m_nAccountDepletionYear, 999);
}

TEST_F(RetirementIncomeTest, ASideAccountWithoutDepositsIsUsedUpInItsFirstYear) {
  MakeCase(60, 0, 45);
  auto& v = Open<RP_TS_View>(kRP_TS);
  v.GetRecord()->m_dInterestShare = 1.0;
  ASSERT_TRUE(v.Calculate());
  EXPECT_EQ(v.m_nAccountDepletionYear, 1);
}

// ---------------------------------------------------------------------------------------
// RP_RC and RP_SD.

// A record every check accepts: 20,000 a year from year 21 to 31.
void ValidPool(CRetirementPoolRecord& r) {
  r.m_mWithdrawal.SetValue(20000.0);
  r.m_nFirstYear = 21;
  r.m_nLastYear = 31;
  r.m_dSpread = 0.01;
  r.m_dInterestShare = 0.4;
  r.m_dDividendShare = 0.2;
  r.m_dRealisedShare = 0.2;
  r.m_dDeferredShare = 0.2;
  r.m_dTaxRate = 0.45;
}

bool AllFinite(const CL_VALUES& column) {
  for (int y = 0; y < CL_VALUES::kYears; ++y)
    if (!std::isfinite(column.GetAt(y))) return false;
  return true;
}

TEST_F(RetirementIncomeTest, ThePoolRecordsAreSavedInTheirFieldOrderAndNameTheirFields) {
  const std::vector<std::string> pool = {"withdrawal amount", "first year", "last year", "spread", "interest share",
                                         "dividend share", "realised-gains share", "deferred-gains share"};
  ExpectFieldNames<RP_RC_Record>(pool);
  std::vector<std::string> shared = pool;
  shared.insert(shared.end(), {"employee side", "split basis", "gross-up rate"});
  ExpectFieldNames<RP_SD_Record>(shared);
  RP_SD_Record record;
  EXPECT_STREQ(record.GetRuntimeClass()->m_lpszClassName, "RP_SD_Record");
  ValidPool(record);
  record.m_bEmployeeSide = 1;
  record.m_nSplitBasis = 2;
  record.m_dGrossUpRate = 0.3;
  std::vector<BYTE> own = OwnBytes(record);
  ASSERT_EQ(own.size(), 8u + 2 + 2 + 5 * 8 + 1 + 1 + 8);
  CMemFile tail(own);
  CArchive in(&tail, CArchive::load);
  double amount, spread, wi, wd, wc, wu, grossUp;
  short first, last;
  BYTE employee, basis;
  in >> amount >> first >> last >> spread >> wi >> wd >> wc >> wu >> employee >> basis >> grossUp;
  EXPECT_EQ(amount, 20000.0);
  EXPECT_EQ(first, 21);
  EXPECT_EQ(last, 31);
  EXPECT_EQ(wu, 0.2);
  EXPECT_EQ(employee, 1);
  EXPECT_EQ(basis, 2);
  EXPECT_EQ(grossUp, 0.3);
  // A stored basis beyond the list reads as its last entry.
  record.m_nSplitBasis = 7;
  EXPECT_EQ(record.GetSplitBasis(), RP_SD_Record::kPremiumLessNcpiBasis);
}

TEST_F(RetirementIncomeTest, ThePoolChecksRunInTheirOrderAndTheCasesWithdrawalsFixTheIncome) {
  auto& v = Open<RP_RC_View>(kRP_RC);  // N 60, P 20
  RP_RC_Record& r = *v.GetRecord();
  EXPECT_EQ(r.m_nFirstYear, 21);
  EXPECT_EQ(r.m_nLastYear, 31);
  EXPECT_EQ(r.m_dSpread, 0.0);
  struct Case {
    const char* what;
    std::function<void()> spoil;
    std::string message;
  };
  const Case cases[] = {
      {"amount first", [&] { r.m_mWithdrawal.SetValue(0.0); r.m_nFirstYear = 3; }, ErrorText(14)},
      {"first year", [&] { r.m_nFirstYear = 3; r.m_dSpread = 1.0; }, Message(16, {60, 21})},
      {"last year", [&] { r.m_nLastYear = 70; r.m_dSpread = 1.0; }, Message(17, {60, 21})},
      {"spread", [&] { r.m_dSpread = 1.0; r.m_dInterestShare = 0.0; }, Message(13, {5.0, -5.0})},
      {"shares summing to 0.99", [&] { r.m_dInterestShare = 0.39; }, Message(53, {99.0})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ValidPool(r);
    c.spoil();
    boxes.boxes.clear();
    EXPECT_FALSE(v.ValidateAll(TRUE));
    EXPECT_EQ(Texts(), std::vector<std::string>{c.message});
  }
  ValidPool(r);
  r.m_dDeferredShare = 1.5;
  boxes.boxes.clear();
  EXPECT_EQ(v.ValidateField(1219, &r.m_dDeferredShare), 1);
  EXPECT_EQ(r.m_dDeferredShare, 1.0);
  EXPECT_EQ(Texts(), std::vector<std::string>{Message(13, {100.0, 0.0})});

  // With the case's own withdrawals the amount and years are its own and not checked.
  caseData->m_dwColumnMask |= CBridgeCaseData::kWithdrawal;
  caseData->m_nFirstWithdrawalYear = 25;
  caseData->m_nLastWithdrawalYear = 35;
  auto& fixed = Open<RP_RC_View>(kRP_RC);
  EXPECT_EQ(fixed.GetRecord()->m_nFirstYear, 25);
  EXPECT_EQ(fixed.GetRecord()->m_nLastYear, 35);
  ValidPool(*fixed.GetRecord());
  fixed.GetRecord()->m_mWithdrawal.SetValue(0.0);
  fixed.GetRecord()->m_nFirstYear = 3;
  boxes.boxes.clear();
  EXPECT_TRUE(fixed.ValidateAll(TRUE)) << Texts().front();
}

TEST_F(RetirementIncomeTest, AnIncomeBeyondTheComparisonFundAndPoolTakesThemBothToNothingAndNothingBecomesNotANumber) {
  auto& v = Open<RP_RC_View>(kRP_RC);
  RP_RC_Record& r = *v.GetRecord();
  ValidPool(r);
  r.m_mWithdrawal.SetValue(999999.0);
  ASSERT_TRUE(v.Calculate());
  // The first withdrawal year: the income is cut to the fund and the pool together, and
  // both comparison depletion years are set in that year.
  const int y = r.m_nFirstYear - 1;
  EXPECT_NEAR(At(0, 6, y), (At(0, 3, y - 1) + At(0, 4, y - 1) + At(0, 2, y)) * (1.0 - 0.45), 1e-6);
  EXPECT_NEAR(At(0, 3, y), 0.0, 1e-6);
  EXPECT_NEAR(At(0, 4, y), 0.0, 1e-6);
  EXPECT_EQ(v.m_nAccountDepletionYear, y + 1);
  EXPECT_EQ(v.m_nAccountPoolDepletionYear, y + 1);
  // The years after, with the fund at 0, have no gains share to divide out.
  for (int k = 0; k <= 6; ++k) EXPECT_TRUE(AllFinite(*doc->m_pOutputDef->GetGroup(0)->GetColumn(k))) << k;
  EXPECT_EQ(At(0, 6, y + 1), 0.0);
  // The share that is unrealised gain, the year after the fund is drawn to 0 and beyond.
  const struct { double U, F, q; } shares[] = {{500.0, 1000.0, 0.5}, {0.0, 0.0, 0.0}, {250.0, 0.0, 0.0}, {250.0, -3.0, 0.0}};
  for (const auto& c : shares) EXPECT_EQ(CRetirementPoolView::GainShare(c.U, c.F), c.q) << c.U << " " << c.F;
}

TEST_F(RetirementIncomeTest, InTheYBEditionTheFirstWithdrawalYearDrawsNothingFromThePool) {
  ScopedInsurerEdition yb(InsurerEdition::YB);
  auto& v = Open<RP_RC_View>(kRP_RC);
  ValidPool(*v.GetRecord());
  ASSERT_TRUE(v.Calculate());
  const int y = v.GetRecord()->m_nFirstYear - 1;  // after the premium years
  // The carried draw starts at 0: the pool keeps what it had and column 5 shows that 0.
  EXPECT_DOUBLE_EQ(At(0, 3, y), At(0, 3, y - 1));
  EXPECT_EQ(At(0, 5, y), 0.0);
  // The next year shows the draw carried from the first: half the income less V.
  const double V = 0.0 + 0.5 * At(0, 2, y);
  EXPECT_DOUBLE_EQ(At(0, 5, y + 1), 0.5 * 20000.0 - V);
  EXPECT_EQ(At(0, 6, y), 20000.0);
}

TEST_F(RetirementIncomeTest, ARepeatedPoolCalculationWithTheCasesWithdrawalsGivesTheFirstOnesColumns) {
  // The case's own withdrawals: the engine reads the policy columns of the window before
  // it writes them.
  caseData->m_dwColumnMask |= CBridgeCaseData::kWithdrawal;
  caseData->m_nFirstWithdrawalYear = 21;
  caseData->m_nLastWithdrawalYear = 31;
  for (int y = 20; y < 31; ++y) {
    caseData->SetScheduleValue(7, y, 15000.0);
    caseData->SetScheduleValue(8, y, 5000.0);
  }
  for (const ConceptRow* entry : {&kRP_RC, &kRP_SD}) {
    SCOPED_TRACE(entry->view);
    auto& v = Open<CRetirementPoolView>(*entry);
    ValidPool(*v.GetPoolRecord());
    ASSERT_TRUE(v.Calculate());
    std::vector<std::vector<double>> first;
    for (int k : {1, 3, 5, 6, 7}) {
      first.emplace_back();
      for (int y = 0; y < 60; ++y) first.back().push_back(At(1, k, y));
    }
    // What a calculation before might have left in the window.
    for (int y = 20; y < 100; ++y) {
      Set(1, 3, y, 123456.0);
      Set(1, 7, y, 654321.0);
    }
    ASSERT_TRUE(v.Calculate());
    int n = 0;
    for (int k : {1, 3, 5, 6, 7}) {
      for (int y = 0; y < 60; ++y) EXPECT_EQ(At(1, k, y), first[n][y]) << k << " " << y;
      ++n;
    }
    // The comparison income is twice the case's withdrawal less its taxable part.
    EXPECT_DOUBLE_EQ(At(0, 6, 22), (2 * 15000.0 - 5000.0) * (1.0 - 0.45));
  }
}

TEST_F(RetirementIncomeTest, TheShareOfEachPremiumFollowsTheSplitBasis) {
  MakeCase(60, 20, 45);
  // Year 1 (index 1): a premium of 5000, the fund up by 3000; year 2 down by 1000; the
  // NCPI of year 3 above the premium.
  caseData->SetScheduleValue(2, 0, 4000.0);
  caseData->SetScheduleValue(2, 1, 7000.0);
  caseData->SetScheduleValue(2, 2, 6000.0);
  caseData->SetScheduleValue(1, 1, 6500.0);
  caseData->SetScheduleValue(1, 0, 4100.0);
  caseData->SetScheduleValue(6, 3, 6000.0);
  const struct {
    BYTE basis;
    int year;
    double share;
  } cases[] = {
      {RP_SD_Record::kFundValueBasis, 0, 4000.0},   // the fund value itself in year 0
      {RP_SD_Record::kFundValueBasis, 1, 3000.0},   // the increase
      {RP_SD_Record::kFundValueBasis, 2, 0.0},      // a decrease shares nothing
      {RP_SD_Record::kSurrenderValueBasis, 1, 2400.0},
      {RP_SD_Record::kPremiumLessNcpiBasis, 1, 4400.0},
      {RP_SD_Record::kPremiumLessNcpiBasis, 3, 0.0},  // an NCPI above the premium
      {9, 3, 0.0},                                    // a stored basis beyond the list: the last one
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.basis) + " " + std::to_string(c.year));
    auto& v = Open<RP_SD_View>(kRP_SD);
    ValidPool(*v.GetRecord());
    v.GetRecord()->m_nSplitBasis = c.basis;
    ASSERT_TRUE(v.Calculate());
    EXPECT_DOUBLE_EQ(At(1, 2, c.year), c.share);
    EXPECT_DOUBLE_EQ(At(1, 0, c.year), 2.0 * c.share);
    EXPECT_DOUBLE_EQ(At(2, 1, c.year), 5000.0 - c.share) << "the other party's part";
    EXPECT_DOUBLE_EQ(At(2, 2, c.year), 5000.0 - c.share);
    EXPECT_DOUBLE_EQ(At(0, 1, c.year), c.share) << "the comparison takes the share";
  }
}

TEST_F(RetirementIncomeTest, EachSideKeepsItsOwnSplitTableAndGrossesUpByItsOwnRate) {
  auto& v = Open<RP_SD_View>(kRP_SD);
  RP_SD_Record& r = *v.GetRecord();
  ValidPool(r);
  r.m_dGrossUpRate = 0.3;
  UI_OUTPUTDEF& output = *doc->m_pOutputDef;
  // The installed layout starts on the employer's side: table 3 hidden.
  EXPECT_FALSE(output.GetGroup(2)->GetTable()->TestFlag(CLayoutTable::kNoResults));
  EXPECT_TRUE(output.GetGroup(3)->GetTable()->TestFlag(CLayoutTable::kNoResults));
  ASSERT_TRUE(v.Calculate());
  const double part = At(2, 1, 0);
  EXPECT_DOUBLE_EQ(At(2, 0, 0), part / 0.7);
  const double d = (0.45 - 0.2) * 1.25;
  EXPECT_DOUBLE_EQ(At(2, 5, 0), At(2, 3, 0) - At(2, 4, 0) * d);
  EXPECT_EQ(At(2, 0, 20), 0.0) << "nothing from the first withdrawal year on";

  r.m_bEmployeeSide = 1;
  ASSERT_TRUE(v.Calculate());
  EXPECT_FALSE(output.GetGroup(2)->HasColumns());
  EXPECT_TRUE(output.GetGroup(2)->GetTable()->TestFlag(CLayoutTable::kNoResults));
  EXPECT_FALSE(output.GetGroup(3)->GetTable()->TestFlag(CLayoutTable::kNoResults));
  EXPECT_DOUBLE_EQ(At(3, 0, 0), At(3, 1, 0) / (1.0 - 0.45));
  for (int y : {0, 10, 25}) EXPECT_EQ(At(3, 4, y), At(3, 3, y)) << y;

  // A divisor at or below 0 pays the part as it is.
  r.m_dTaxRate = 1.0;
  ASSERT_TRUE(v.Calculate());
  EXPECT_DOUBLE_EQ(At(3, 0, 0), At(3, 1, 0));
  r.m_bEmployeeSide = 0;
  r.m_dTaxRate = 0.45;
  r.m_dGrossUpRate = 1.2;
  ASSERT_TRUE(v.Calculate());
  EXPECT_TRUE(output.GetGroup(2)->HasColumns());
  EXPECT_DOUBLE_EQ(At(2, 0, 0), At(2, 1, 0));
  EXPECT_TRUE(AllFinite(*output.GetGroup(2)->GetColumn(0)));
}

TEST_F(RetirementIncomeTest, ALayoutThatHidesBothSplitTablesStillGetsTheKeptOneItsColumns) {
  auto& v = Open<RP_SD_View>(kRP_SD);
  ValidPool(*v.GetRecord());
  UI_OUTPUTDEF& output = *doc->m_pOutputDef;
  output.GetGroup(2)->FreeColumns();
  output.GetGroup(2)->GetTable()->SetFlag(CLayoutTable::kNoResults);
  v.GetRecord()->m_bEmployeeSide = 1;
  ASSERT_TRUE(v.Calculate());
  EXPECT_TRUE(output.GetGroup(3)->HasColumns());
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(RetirementIncomeTest, ASharedPremiumCalculationDoesNotStopAtTheAccountDepletionOfTheOneBefore) {
  auto& v = Open<RP_SD_View>(kRP_SD);
  RP_SD_Record& r = *v.GetRecord();
  ValidPool(r);
  // First the comparison runs out early.
  r.m_mWithdrawal.SetValue(400000.0);
  r.m_dSpread = 0.0;
  ASSERT_TRUE(v.Calculate());
  ASSERT_LT(v.m_nAccountDepletionYear, 999);
  const int stale = v.m_nAccountDepletionYear;
  for (int y = 0; y < 100; ++y) Set(2, 3, y, 777.0);
  // Then another: the amount at risk is written for every year, not only up to the
  // account depletion of the calculation before.
  r.m_mWithdrawal.SetValue(40000.0);
  r.m_dSpread = 0.05;
  ASSERT_TRUE(v.Calculate());
  ASSERT_LT(std::max(v.m_nPolicyDepletionYear, v.m_nPoolDepletionYear), 60) << "the policy must run out";
  ASSERT_LT(stale, 59);
  for (int y = 20; y < 60; ++y) EXPECT_NE(At(2, 3, y), 777.0) << y;
}

}  // namespace
