// PM_IR and PM_RM without a window, as the ledger runner makes them: a document and its
// view on the installed layouts and texts, the record filled from a case, checked field by
// field and as a whole, and the schedules calculated against the figures of the concepts'
// own examples.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "app/core/CConceptDocTemplate.h"
#include "app/core/ConceptRecords.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/framework/ConceptViews.h"
#include "concepts/planning/PM_IR_View.h"
#include "concepts/planning/PM_RM_View.h"
#include "concepts/planning/RegisterPlanningConcepts.h"
#include "concepts/planning/RrifMinimum.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/CRecordFormatException.h"
#include "platform/CArchive.h"
#include "platform/DynamicLibrary.h"
#include "platform/MessageBox.h"
#include "platform/win/Resources.h"
#include "tests/app/casedata/CaseDataFixture.h"
#include "tests/forms/binders/BinderInstallation.h"

namespace {

const char* Name(int) { return "RRIF"; }

// A test changes caseData before it opens a view when the new record should start from the change,
// and after it when only a later check or calculation should see it. Assertions then read the
// record, the output columns and the recorded message boxes.
class RrifTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installation = std::make_unique<BinderInstallation>(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data");
    RegisterPlanningConcepts();
    caseData = std::make_unique<CInternalBridgeInfo>();
    caseData->m_strProductName = "Universal Life 98";
    caseData->m_strClientName = "J. Smith";
    caseData->m_nGender = 1;
    caseData->m_nAge = 65;
    caseData->m_dFaceAmount = 250000.0;
    caseData->m_dTaxRate = 0.4;
    caseData->m_nYears = 35;
    caseData->m_nPremiumYears = 10;
    caseData->m_nInsuredCount = 1;
    caseData->m_Insureds[0].m_nAge = 65;
    caseData->m_Insureds[0].m_strName = "John Smith";
    caseData->m_Insureds[1].m_nAge = 75;
    caseData->m_Insureds[1].m_strName = "Mary Smith";
    caseData->m_nBandCount = 1;
    caseData->m_Bands[0].m_dRate = 0.05;
    caseData->m_Bands[0].m_nFromYear = 0;
    caseData->m_nProductType = 0;
    caseData->m_nDBType = 1;  // no lifetime level premium unless a test makes one
    // The last three schedules hold a different amount in each year, so a value taken from the
    // wrong year shows: year index 12 has a death benefit of 300012 and year index 3 an insurance
    // cost of 503.
    for (int y = 0; y < 100; ++y) {
      caseData->SetScheduleValue(0, y, y < 10 ? 6000.0 : 0.0);  // premium
      caseData->SetScheduleValue(2, y, 1000.0 * y);             // fund value
      caseData->SetScheduleValue(3, y, 300000.0 + y);           // death benefit
      caseData->SetScheduleValue(4, y, 500.0 + y);              // insurance cost
    }
    bridge.emplace(caseData.get());
  }
  void TearDown() override {
    // The view goes before its document, and both before the case and the registrations they were
    // made from. The installation with the layouts and texts goes last.
    view.reset();
    doc.reset();
    bridge.reset();
    UnregisterConceptView(19);
    UnregisterConceptView(20);
    UnregisterConceptRecord(19);
    UnregisterConceptRecord(20);
    installation.reset();
  }

  template <typename View>
  View& Open(int index, const char* viewName, const char* icon, const char* dialog) {
    // A test may call this more than once. The former view and document are destroyed first,
    // because the next lines replace the row and the template they were built on; references from
    // an earlier call are dead from here on.
    view.reset();
    doc.reset();
    row = CONCEPT_ENTRY{index, viewName, 0, icon, dialog, viewName};
    tmpl = std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame", viewName, index, &row, Name);
    doc = std::make_unique<CConceptDoc>();
    doc->SetDocTemplate(tmpl.get());
    // An ASSERT cannot be used in a function that returns a value, so a failure here is recorded
    // and the run goes on.
    EXPECT_TRUE(doc->OnNewDocument());
    view = CreateConceptView(*doc, View::kDialog);
    // This step fills the new record from the case and sets the state of the controls, so a test
    // can read both as soon as Open returns.
    view->OnInitialUpdate();
    return *dynamic_cast<View*>(view.get());
  }
  PM_IR_View& OpenIr() { return Open<PM_IR_View>(20, "PM_IR_View", "IDI_PM_IR", "IDD_PM_IR"); }
  PM_RM_View& OpenRm() { return Open<PM_RM_View>(19, "PM_RM_View", "IDI_PM_RM", "IDD_PM_RM"); }

  // The year is an index from 0, so the first policy year is 0 and the last of 35 is 34.
  double Result(int group, int column, int year) const {
    return doc->m_pOutputDef->GetGroup(group)->GetColumn(column)->GetAt(year);
  }
  // Binders are counted from 0 while Validate takes the control's id. The two run in parallel in
  // these tests: binder 12 goes with 1212, 15 with 1215 and 17 with 1217.
  bool Enabled(int binder) const { return !view->GetBinder(binder)->TestState(UI_CONTROL::kDisabled); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& b : boxes.boxes) texts.push_back(b.text);
    return texts;
  }

  // The template keeps to this row, and the document to the template, so both are declared ahead
  // of doc and are destroyed after it.
  CONCEPT_ENTRY row{};
  std::unique_ptr<CConceptDocTemplate> tmpl;
  MessageBoxRecorder boxes;
  NcpiProgramDirectory ncpi;
  IConceptViewHost host;
  ScopedConceptViewHost installedHost{&host};
  std::unique_ptr<BinderInstallation> installation;
  std::unique_ptr<CInternalBridgeInfo> caseData;
  std::optional<ScopedBridgeInfo> bridge;
  std::unique_ptr<CConceptDoc> doc;
  std::unique_ptr<CConceptView> view;
  // Opening a PM_IR view changes the projection years, to 35 in the first test, so each test sets
  // out from 100 again.
  ScopedProjectionYears projection{100};
};

// ---------------------------------------------------------------------------------------
// The minimum.

TEST(RrifMinimumTest, TheShareOfTheBalanceFollowsTheAgeReached) {
  struct Case { int age; double factor; };
  // The cases up to age 70 follow 1 / (90 - age): 1/25 at 65 and 1/20 at 70. From 71 the factors
  // jump to set values, and from 94 on the share stays at 0.2. The pairs 70 and 71, and 93 and 94,
  // pin both changes.
  const Case cases[] = {{0, 1.0 / 90}, {65, 1.0 / 25}, {70, 1.0 / 20}, {71, 0.0738}, {80, 0.0875},
                        {87, 0.1133}, {93, 0.1792}, {94, 0.2}, {99, 0.2}, {105, 0.2}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(RrifMinimum::Factor(c.age), c.factor) << "age " << c.age;
  // 100000 / 25 = 4000, the figure the first year of both concepts starts with below.
  EXPECT_DOUBLE_EQ(RrifMinimum::Withdrawal(65, 100000.0), 4000.0);
}

// ---------------------------------------------------------------------------------------
// PM_IR.

TEST_F(RrifTest, IrANewFundRunsToTheInsuredsAge100AndTheCaseFollows) {
  PM_IR_View& v = OpenIr();
  auto* r = v.GetRecord();
  // 100 - 65 = 35. Opening the view passes the same count to the case and to the projection years.
  EXPECT_EQ(r->m_nYears, 35);
  EXPECT_EQ(caseData->m_nYears, 35);
  EXPECT_EQ(CL_VALUES::GetProjectionYears(), 35);
  // The premium is the case's of year 1 and cannot be typed; the case's own fields neither.
  EXPECT_DOUBLE_EQ(r->m_mPremium.GetValue(), 6000.0);
  EXPECT_FALSE(Enabled(12));
  // Binder 17, the choice of the insured, is locked here because the case has one insured; with
  // two it is free.
  for (int b : {0, 2, 3, 4, 5, 6, 17}) EXPECT_FALSE(Enabled(b)) << "binder " << b;
  EXPECT_TRUE(Enabled(13));
}

TEST_F(RrifTest, IrTheMinimumScheduleWithdrawsByAgeAndTheLastYearTakesEverything) {
  PM_IR_View& v = OpenIr();
  auto* r = v.GetRecord();
  r->m_mStartingBalance = 100000.0;
  r->m_dGrowthRate = 0.05;
  r->m_bMinimumWithdrawals = 1;
  // Without a lifetime level premium this amount serves as the death benefit, and the 300000 in
  // the case's schedule is not used.
  r->m_mAmount = 250000.0;
  ASSERT_TRUE(v.ValidateAll(TRUE));
  ASSERT_TRUE(v.Calculate());
  EXPECT_EQ(r->m_nYears, 35);
  // Year 1 in numbers: 4000 is withdrawn, and the remaining 96000 grows by 5% to 100800. Tax at
  // 40% leaves 2400 of the withdrawal and 60480 of the balance. The premium of 6000 makes the net
  // flow -3600, and the estate is 60480 + 250000 = 310480.
  EXPECT_DOUBLE_EQ(Result(0, 0, 0), 4000.0);
  EXPECT_DOUBLE_EQ(Result(0, 1, 0), 100800.0);
  EXPECT_DOUBLE_EQ(Result(0, 2, 0), 100800.0 * 0.4);
  EXPECT_DOUBLE_EQ(Result(0, 3, 0), 2400.0);
  EXPECT_DOUBLE_EQ(Result(0, 4, 0), 60480.0);
  EXPECT_DOUBLE_EQ(Result(0, 5, 0), 6000.0);
  EXPECT_DOUBLE_EQ(Result(0, 6, 0), 2400.0 - 6000.0);
  EXPECT_DOUBLE_EQ(Result(0, 7, 0), 60480.0 + 250000.0);
  // Year index 6 is age 71: the factor 0.0738 on the balance the year opens with.
  EXPECT_NEAR(Result(0, 0, 6), Result(0, 1, 5) * 0.0738, 1e-6);
  // The last year pays the whole opening balance and leaves nothing.
  EXPECT_DOUBLE_EQ(Result(0, 0, 34), Result(0, 1, 33));
  EXPECT_DOUBLE_EQ(Result(0, 1, 34), 0.0);
  // Rows and chart stop with the schedule.
  v.m_nYear = 34;
  // Of 35 years the last index is 34, so that row still counts and index 35 is the first empty
  // one.
  EXPECT_FALSE(v.IsLedgerRowEmpty(0));
  v.m_nYear = 35;
  EXPECT_TRUE(v.IsLedgerRowEmpty(0));
  EXPECT_EQ(v.GetChartEndYear(0, 0), 34);
  EXPECT_DOUBLE_EQ(v.GetChartValue(0, 1), 250000.0);
}

TEST_F(RrifTest, IrABalanceThatWouldFallBelow100IsPaidOutAndTheYearsShrink) {
  caseData->m_Insureds[0].m_nAge = 94;
  PM_IR_View& v = OpenIr();
  auto* r = v.GetRecord();
  // 100 - 94 = 6 years before the calculation, which cuts the count down in the record itself.
  ASSERT_EQ(r->m_nYears, 6);
  r->m_mStartingBalance = 150.0;
  r->m_dGrowthRate = 0.05;
  r->m_bMinimumWithdrawals = 1;
  ASSERT_TRUE(v.Calculate());
  // 150 -> 126 -> 105.84 -> 88.9056, which after one more year's growth is below 100.
  EXPECT_EQ(r->m_nYears, 3);
  const double b2 = 105.84;
  // The payout is the minimum of 21.168 plus the other 84.672 grown by 5% to 88.9056, together
  // 110.0736. The growth of that year is paid out too, unlike in the planned last year, which pays
  // just its opening balance.
  EXPECT_NEAR(Result(0, 0, 2), b2 * 0.2 + b2 * 0.8 * 1.05, 1e-9);
  EXPECT_DOUBLE_EQ(Result(0, 1, 2), 0.0);
}

TEST_F(RrifTest, IrTheLevelWithdrawalIsRaisedToEveryYearsMinimumAndThenHeld) {
  struct Case { int age; double balance; double growth; int years; };
  // The years are 100 less the age in each case. The set mixes small and large balances with
  // growth from 0 to 30%, so the level has to be raised by different amounts to reach the minimum
  // of later years.
  const Case cases[] = {{65, 100000.0, 0.05, 35}, {71, 250000.0, 0.1, 29}, {80, 50000.0, 0.3, 20},
                        {89, 1000.0, 0.0, 11}, {60, 1e7, 0.2, 40}, {93, 5e6, 0.12, 7}};
  for (const Case& c : cases) {
    // The age must be in the case before the view opens, and each round opens a fresh view and
    // record.
    caseData->m_Insureds[0].m_nAge = static_cast<BYTE>(c.age);
    PM_IR_View& v = OpenIr();
    auto* r = v.GetRecord();
    r->m_mStartingBalance = c.balance;
    r->m_dGrowthRate = c.growth;
    r->m_nYears = static_cast<short>(c.years);
    r->m_bMinimumWithdrawals = 0;
    ASSERT_TRUE(v.Calculate()) << "age " << c.age;
    const double L = v.m_dLevelWithdrawal;
    EXPECT_GT(L, 0.0);
    double b = c.balance;
    // The loop runs on the record's years and not on c.years, since Calculate may have shortened
    // them.
    for (int y = 0; y < r->m_nYears; ++y) {
      // The level may be raised to exactly a year's minimum, so a tiny allowance keeps rounding
      // from failing the comparison.
      EXPECT_GE(Result(0, 0, y) + 1e-9, RrifMinimum::Withdrawal(c.age + y, b)) << "age " << c.age << " year " << y;
      // The last year is left out, as it pays whatever balance remains and not the level.
      if (y + 1 < r->m_nYears) {
        EXPECT_DOUBLE_EQ(Result(0, 0, y), L) << "age " << c.age << " year " << y;
      }
      // The closing balance of a year is the opening balance from which the next minimum is worked
      // out.
      b = Result(0, 1, y);
    }
  }
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(RrifTest, IrTheFirstLevelTrialDividesByNPlusOneDiscountedTerms) {
  PM_IR_View& v = OpenIr();
  auto* r = v.GetRecord();
  r->m_mStartingBalance = 100000.0;
  // With no growth every discount factor is 1, so the divisor is simply the number of terms: nine
  // years give ten.
  r->m_dGrowthRate = 0.0;
  r->m_nYears = 9;
  EXPECT_DOUBLE_EQ(v.InitialLevelWithdrawal(), 10000.0);  // 100000 / 10
}

TEST_F(RrifTest, IrNoYearsOrNoBalanceLeaveTheColumnsEmptyAndNeverHold) {
  PM_IR_View& v = OpenIr();
  auto* r = v.GetRecord();
  r->m_mStartingBalance = 100000.0;
  r->m_dGrowthRate = 0.05;
  r->m_bMinimumWithdrawals = 0;
  r->m_nYears = 0;  // a trial of no years reaches no year: it must not be tried for ever
  EXPECT_TRUE(v.Calculate());
  EXPECT_DOUBLE_EQ(Result(0, 0, 0), 0.0);
  // The years are valid again, so this second run tests the empty balance by itself.
  r->m_nYears = 10;
  r->m_mStartingBalance = 0.0;
  EXPECT_TRUE(v.Calculate());
  EXPECT_DOUBLE_EQ(Result(0, 0, 0), 0.0);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(RrifTest, IrTheYearsAreAtMost100EvenAtAge0) {
  // Both ages are set to 0: the limit on the years follows the age of the case, as the change
  // further down shows, and the schedule the age of the insured.
  caseData->m_nAge = 0;
  caseData->m_Insureds[0].m_nAge = 0;
  PM_IR_View& v = OpenIr();
  auto* r = v.GetRecord();
  EXPECT_EQ(r->m_nYears, 100);
  short years = 101;
  // A result of 1 means the value was refused. It is also brought back to the bound through the
  // pointer: 101 - 0 would allow 101, but the limit stops at 100.
  EXPECT_EQ(v.Validate(1216, &years), 1);
  EXPECT_EQ(years, 100);
  r->m_mStartingBalance = 100000.0;
  // Writing to the record passes by the field check, so the full check has to catch the same
  // value. That gives the second of the two messages.
  r->m_nYears = 101;
  EXPECT_FALSE(v.ValidateAll(TRUE));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"The number of years must lie between 100 and 1.",
                                               "The number of years must lie between 100 and 1."}));
  caseData->m_nAge = 65;
  years = 37;
  EXPECT_EQ(v.Validate(1216, &years), 1);
  EXPECT_EQ(years, 36);  // 101 - age
}

TEST_F(RrifTest, IrACaseWithoutAFirstPremiumLetsTheUserTypeOne) {
  // Emptying the first year is enough to free the field, although the case still has premiums in
  // the nine years after it.
  caseData->SetScheduleValue(0, 0, 0.0);
  PM_IR_View& v = OpenIr();
  auto* r = v.GetRecord();
  r->m_mStartingBalance = 100000.0;
  r->m_dGrowthRate = 0.05;
  EXPECT_TRUE(Enabled(12));
  // The premium is 0 at this point, so the free field is now subject to the lower bound of $1.
  EXPECT_FALSE(v.ValidateAll(TRUE));
  EXPECT_EQ(Texts(), std::vector<std::string>{"The amount must be at least $1."});
  CMoney typed = 1500.0;
  // A result of 0 means accepted. The test then puts the value into the record itself, as the
  // form's field would hold it.
  EXPECT_EQ(v.Validate(1212, &typed), 0);
  r->m_mPremium = typed;
  v.UpdateControls();  // a later update keeps what the user typed
  EXPECT_DOUBLE_EQ(r->m_mPremium.GetValue(), 1500.0);
  EXPECT_TRUE(v.ValidateAll(TRUE));
  ASSERT_TRUE(v.Calculate());
  EXPECT_DOUBLE_EQ(Result(0, 5, 0), 1500.0);
}

TEST_F(RrifTest, IrEachMessageOfTheChainStopsIt) {
  PM_IR_View& v = OpenIr();
  auto* r = v.GetRecord();
  // The checks run in the order balance, growth rate, years. Each round mends the former fault and
  // makes the next, and gets a single message, so a failure ends the check there.
  r->m_mStartingBalance = 0.5;
  EXPECT_FALSE(v.ValidateAll(TRUE));
  // The values that mend each fault, $1, 30% and 1 year, lie exactly on a bound, so the test also
  // shows that the bounds are allowed.
  r->m_mStartingBalance = 1.0;
  r->m_dGrowthRate = 0.31;
  EXPECT_FALSE(v.ValidateAll(TRUE));
  r->m_dGrowthRate = 0.3;
  r->m_nYears = 0;
  EXPECT_FALSE(v.ValidateAll(TRUE));
  r->m_nYears = 1;
  EXPECT_TRUE(v.ValidateAll(TRUE));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"The starting balance must be at least $1.",
                                               "The growth rate must lie between 30.00% and 0.00%.",
                                               "The number of years must lie between 36 and 1."}));
}

TEST_F(RrifTest, IrChoosingTheSecondInsuredShortensTheYearsAndNeverLengthensThem) {
  // Two insureds and this policy type together free the choice that is locked in the plain case.
  caseData->m_nInsuredCount = 2;
  caseData->m_nPolicyType = 1;
  PM_IR_View& v = OpenIr();
  auto* r = v.GetRecord();
  EXPECT_TRUE(Enabled(17));
  r->m_mStartingBalance = 100000.0;
  r->m_dGrowthRate = 0.05;
  r->m_bMinimumWithdrawals = 1;
  BYTE second = 1;
  // Accepting the choice acts at once, without a full check: the second insured is 75, so 100 - 75
  // = 25 years go into the record and the case.
  EXPECT_EQ(v.Validate(1217, &second), 0);
  EXPECT_EQ(r->m_nYears, 25);
  EXPECT_EQ(caseData->m_nYears, 25);
  EXPECT_EQ(r->m_nLastAge, 90);  // 65 + 25
  // The schedule was recomputed at once by the second insured's age 75.
  EXPECT_NEAR(v.m_withdrawal.GetAt(0), 100000.0 * 0.0785, 1e-9);
  // Going back to the first insured, aged 65, would allow 35 years, but the shorter count stays.
  BYTE first = 0;
  EXPECT_EQ(v.Validate(1217, &first), 0);
  EXPECT_EQ(r->m_nYears, 25);
}

TEST_F(RrifTest, IrALifetimeLevelPremiumTakesTheCasesPremiumAndDeathBenefit) {
  caseData->m_nProductType = 1;  // T100
  PM_IR_View& v = OpenIr();
  auto* r = v.GetRecord();
  r->m_mStartingBalance = 100000.0;
  r->m_dGrowthRate = 0.05;
  r->m_bMinimumWithdrawals = 1;
  ASSERT_TRUE(v.Calculate());
  EXPECT_DOUBLE_EQ(Result(0, 5, 12), 0.0);  // the case pays no premium after year 10
  // The death benefit now comes from the case's schedule, 300000 + 12 for year index 12, and no
  // longer from an amount in the record. It is added to the balance after 40% tax.
  EXPECT_DOUBLE_EQ(Result(0, 7, 12), (1 - 0.4) * Result(0, 1, 12) + 300012.0);
  // The two low bits are kept, 0x200 is dropped and 0x40 is added. Product type 3 below adds 0x20
  // as well.
  EXPECT_EQ(v.AssumptionSections(0x203), 0x43u);
  caseData->m_nProductType = 3;
  EXPECT_EQ(v.AssumptionSections(0x203), 0x63u);
}

TEST_F(RrifTest, IrTheChartNoteNamesTheBalanceTheRateAndTheKindOfWithdrawals) {
  PM_IR_View& v = OpenIr();
  auto* r = v.GetRecord();
  r->m_mStartingBalance = 125000.0;
  r->m_dGrowthRate = 0.055;
  r->m_bMinimumWithdrawals = 1;
  CString note("first line\n");
  // The note is added to the text already in the string, which must survive. The money is written
  // without cents, the rate with two decimals, and the ending follows the flag for minimum
  // withdrawals.
  v.GetChartNote(0, note);
  EXPECT_STREQ(note, "first line\nRRIF starting balance of $125,000 growing at 5.50% a year, Minimum withdrawals.");
}

TEST_F(RrifTest, IrRecordsTravelWholeAndABadFileIsRefused) {
  PM_IR_Record a;
  a.m_mPremium = 6000.0;
  a.m_mStartingBalance = 100000.0;
  a.m_dGrowthRate = 0.05;
  a.m_bMinimumWithdrawals = 1;
  a.m_nYears = 35;
  a.m_nInsured = 1;
  CMemFile file;
  {
    // The archive lives in its own block, so it is finished with the file before the bytes are
    // taken out.
    CArchive ar(&file, CArchive::store);
    a.Serialize(ar);
  }
  std::vector<BYTE> bytes = file.Data();
  PM_IR_Record b;
  {
    CMemFile in(bytes);
    CArchive ar(&in, CArchive::load);
    b.Serialize(ar);
  }
  EXPECT_DOUBLE_EQ(b.m_mStartingBalance.GetValue(), 100000.0);
  EXPECT_EQ(b.m_nYears, 35);
  EXPECT_EQ(b.m_nInsured, 1);
  RecordFieldList fields;
  b.DescribeFields(fields);
  // The fields are looked up by position below, so adding or moving one in the record changes
  // these indexes as well as the count.
  ASSERT_EQ(fields.size(), 18u);
  EXPECT_EQ(fields[13].name, "starting balance");
  EXPECT_EQ(fields[16].name, "years");
  // Years 101 (the 16-bit field before the last byte) are refused and change nothing.
  bytes[bytes.size() - 3] = 101;
  // The byte changed above is the low one of the years. Its high byte is already 0, as 35 fits in
  // one byte, so the stored number becomes exactly 101, one past the limit.
  PM_IR_Record c;
  CMemFile in(bytes);
  CArchive ar(&in, CArchive::load);
  // A new record has 0 years, so finding 0 after the exception shows that the refused value was
  // not stored.
  EXPECT_THROW(c.Serialize(ar), CRecordFormatException);
  EXPECT_EQ(c.m_nYears, 0);
}

// ---------------------------------------------------------------------------------------
// PM_RM.

class RmTest : public RrifTest {
 protected:
  // Opens the form and fills in what the full check asks for: a balance of at least $1 and shares
  // that total 100%, here all interest. The final tax rate of 50% differs from the yearly 40%, so
  // the results show which of the two was used.
  PM_RM_View& OpenFilled() {
    PM_RM_View& v = OpenRm();
    auto* r = v.GetRecord();
    r->m_mRrifBalance = 100000.0;
    r->m_dGrowthRate = 0.05;
    r->m_dFinalTaxRate = 0.5;
    r->m_dInterestShare = 1.0;
    return v;
  }
};

TEST_F(RmTest, ANewRecordTakesTheFirstBandsRateAndIsRefusedForItsBalanceThenItsShares) {
  PM_RM_View& v = OpenRm();
  EXPECT_DOUBLE_EQ(v.GetRecord()->m_dGrowthRate, 0.05);
  // Two faults give two messages here, so this check goes on after the first one, unlike the chain
  // of PM_IR.
  EXPECT_FALSE(v.ValidateAll(TRUE));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"The starting balance must be at least $1.",
                                               "The shares must total 100% (they now total 0.00%)."}));
}

TEST_F(RmTest, ABadSpreadAndSharesOf90PercentGiveBothMessages) {
  PM_RM_View& v = OpenFilled();
  auto* r = v.GetRecord();
  // The spread is one point above its bound and the shares make 0.5 + 0.4 = 0.9. Both faults are
  // reported in one pass.
  r->m_dSpread = 0.06;
  r->m_dInterestShare = 0.5;
  r->m_dDividendShare = 0.4;
  EXPECT_FALSE(v.ValidateAll(TRUE));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"The value must lie between 5.00% and -5.00%.",
                                               "The shares must total 100% (they now total 90.00%)."}));
  // A spread of exactly 5% is allowed, and the shares now total 1.
  r->m_dSpread = 0.05;
  r->m_dDividendShare = 0.5;
  EXPECT_TRUE(v.ValidateAll(TRUE));
}

TEST_F(RmTest, ScheduleAWithdrawsTheMinimumAndSavesItAfterTax) {
  PM_RM_View& v = OpenFilled();
  // Groups 0 and 1 hold this schedule. The fund pays 100000 / 25 = 4000, the rest grows to 96000 *
  // 1.05 = 100800, and the final tax of 50% halves that to 50400, while the withdrawal is taxed at
  // the yearly 40%.
  ASSERT_TRUE(v.Calculate());
  EXPECT_DOUBLE_EQ(Result(0, 0, 0), 4000.0);
  EXPECT_DOUBLE_EQ(Result(0, 1, 0), 100800.0);
  EXPECT_DOUBLE_EQ(Result(0, 2, 0), 50400.0);
  EXPECT_DOUBLE_EQ(Result(0, 3, 0), 2400.0);
  EXPECT_DOUBLE_EQ(Result(0, 4, 0), 50400.0);
  // The side account: the deposit earns the band rate (5 %), taxed wholly as interest.
  EXPECT_DOUBLE_EQ(Result(1, 0, 0), 2400.0);
  EXPECT_DOUBLE_EQ(Result(1, 2, 0), 120.0);
  EXPECT_DOUBLE_EQ(Result(1, 3, 0), 48.0);
  // 2400 + 120 interest - 48 tax = 2472. The estate adds the fund after final tax: 2472 + 50400 =
  // 52872.
  EXPECT_DOUBLE_EQ(Result(1, 4, 0), 2472.0);
  EXPECT_DOUBLE_EQ(Result(1, 6, 0), 2472.0 + 50400.0);
  // Year 2 opens with the year-1 balance.
  EXPECT_NEAR(Result(0, 0, 1), 100800.0 / 24, 1e-9);
}

TEST_F(RmTest, ScheduleBPaysThePremiumAfterTaxOrTheMinimumAndNeverMoreThanTheBalance) {
  PM_RM_View& v = OpenFilled();
  // Groups 2 and 3 hold the second schedule, which is compared with the estate of the first in the
  // last two columns.
  ASSERT_TRUE(v.Calculate());
  // 6000 / (1 - 0.4) = 10000 is above the minimum of 4000.
  EXPECT_DOUBLE_EQ(Result(2, 0, 0), 10000.0);
  // (100000 - 10000) * 1.05 = 94500.
  EXPECT_DOUBLE_EQ(Result(2, 1, 0), 94500.0);
  EXPECT_DOUBLE_EQ(Result(3, 0, 0), 6000.0);
  EXPECT_DOUBLE_EQ(Result(3, 1, 0), 6000.0);  // the case's premium, shared
  // The 10000 leaves 6000 after tax, which pays the premium exactly, so nothing is left over.
  EXPECT_DOUBLE_EQ(Result(3, 2, 0), 0.0);
  EXPECT_DOUBLE_EQ(Result(3, 3, 0), 300000.0 + 0.5 * 94500.0);
  // The fund value of the case is 0 in year index 0, so this column is just the fund after final
  // tax, 47250.
  EXPECT_DOUBLE_EQ(Result(3, 4, 0), 0.0 + 0.5 * 94500.0);
  // 347250 - 52872 = 294378 is the gain over the first schedule; the next column gives it as a
  // percentage of that schedule's estate.
  EXPECT_DOUBLE_EQ(Result(3, 5, 0), Result(3, 3, 0) - Result(1, 6, 0));
  EXPECT_DOUBLE_EQ(Result(3, 6, 0), Result(3, 3, 0) * 100.0 / Result(1, 6, 0) - 100.0);
  // After the premium years only the minimum is withdrawn.
  EXPECT_NEAR(Result(2, 0, 10), RrifMinimum::Withdrawal(75, Result(2, 1, 9)), 1e-9);

  // At age 94 the minimum (20 %) is above the premium's 10000.
  caseData->m_Insureds[0].m_nAge = 94;
  // The age was changed with the view already open, and Calculate reads it from the case again.
  // The minimum is then 100000 * 0.2 = 20000.
  ASSERT_TRUE(v.Calculate());
  EXPECT_DOUBLE_EQ(Result(2, 0, 0), 20000.0);
  // A balance below the premium's withdrawal pays all it has.
  v.GetRecord()->m_mRrifBalance = 8000.0;
  ASSERT_TRUE(v.Calculate());
  EXPECT_DOUBLE_EQ(Result(2, 0, 0), 8000.0);
  // Depletion years count from 1, so a fund emptied in the first year, index 0, gives 1.
  EXPECT_EQ(v.m_nPremiumDepletionYear, 1);
}

TEST_F(RmTest, TheRowsAfterADepletionYearAreLeftOutOfTheirScheduleOnly) {
  PM_RM_View& v = OpenFilled();
  v.GetRecord()->m_mRrifBalance = 30000.0;
  ASSERT_TRUE(v.Calculate());
  // The minimum is a share of the balance and shrinks with it, so the first schedule does not run
  // dry here and keeps the marker kNever.
  EXPECT_EQ(v.m_nMinimumDepletionYear, PM_RM_View::kNever);
  // 10000 a year from 30000 at 5 %: the third year's remainder would fall below 100.
  ASSERT_EQ(v.m_nPremiumDepletionYear, 4);
  // The closing balances run 30000 -> 21000 -> 11550 -> 1627.50. The fourth year cannot pay 10000
  // and takes all that is left, so index 3 ends at 0.
  EXPECT_DOUBLE_EQ(Result(2, 1, 3), 0.0);
  v.m_nYear = 3;
  // The depletion year 4 has index 3 and is still shown; index 4 is the first row left out.
  EXPECT_FALSE(v.IsLedgerRowEmpty(2));
  v.m_nYear = 4;
  EXPECT_TRUE(v.IsLedgerRowEmpty(2));
  // The other three groups still have a row in that year, the premium table beside the emptied
  // fund included.
  EXPECT_FALSE(v.IsLedgerRowEmpty(0));
  EXPECT_FALSE(v.IsLedgerRowEmpty(1));
  EXPECT_FALSE(v.IsLedgerRowEmpty(3));
  ConceptResultList results;
  v.DescribeResults(results);
  ASSERT_EQ(results.size(), 2u);
  // The depletion years are also given by name, the one of the premium schedule second and in the
  // same count from 1.
  EXPECT_EQ(results[1].name, "m_nPremiumDepletionYear");
  EXPECT_DOUBLE_EQ(results[1].value, 4.0);
}

TEST_F(RmTest, AtATaxRateOf100PercentTheFundPaysItsWholeBalanceAndEstateADividesBy1) {
  PM_RM_View& v = OpenFilled();
  auto* r = v.GetRecord();
  // At this rate 6000 / (1 - rate) has no value: no withdrawal could pay the premium after tax.
  // The fund pays its whole balance instead and is empty after the first year.
  r->m_dTaxRate = 1.0;
  r->m_dFinalTaxRate = 1.0;
  ASSERT_TRUE(v.Calculate());
  EXPECT_DOUBLE_EQ(Result(2, 0, 0), 100000.0);
  EXPECT_DOUBLE_EQ(Result(2, 1, 0), 0.0);
  EXPECT_EQ(v.m_nPremiumDepletionYear, 1);
  // Deposits and fund are both taxed away, so the first estate is 0. The percentage then divides
  // by 1 in its place: 300000 * 100 / 1 - 100.
  EXPECT_DOUBLE_EQ(Result(1, 6, 0), 0.0);
  EXPECT_DOUBLE_EQ(Result(3, 6, 0), 300000.0 * 100.0 - 100.0);
  // No year of the schedule may give an infinite or undefined percentage, not just the first.
  for (int y = 0; y < 35; ++y) EXPECT_TRUE(std::isfinite(Result(3, 6, y))) << y;
  EXPECT_DOUBLE_EQ(v.PremiumsPresentValue(), 0.0);
}

TEST_F(RmTest, TheBalanceFollowsThePremiumsWhileTheFlagIsSetAndStaysWhenItIsCleared) {
  PM_RM_View& v = OpenFilled();
  auto* r = v.GetRecord();
  BYTE on = 1;
  EXPECT_EQ(v.Validate(1215, &on), 0);
  double pv = 0.0;
  // Each premium is grossed up to 6000 / 0.6 = 10000 before tax and discounted from the start of
  // its year, so the first one counts in full. Ten of them at 5% come to about 81078.
  for (int i = 0; i < 10; ++i) pv += 6000.0 / 0.6 / std::pow(1.05, i);
  EXPECT_NEAR(r->m_mRrifBalance.GetValue(), pv, 1e-6);
  // While the flag is set the balance is worked out, so its field is locked.
  EXPECT_FALSE(Enabled(13));
  double tax = 0.5;  // the common tax rate changes it at once
  EXPECT_EQ(v.Validate(1207, &tax), 0);
  // The sum before tax goes with 1 / (1 - rate), so moving from 40% to 50% multiplies the balance
  // by 0.6 / 0.5 = 1.2, to about 97294.
  EXPECT_NEAR(r->m_mRrifBalance.GetValue(), pv * 0.6 / 0.5, 1e-6);
  BYTE off = 0;
  EXPECT_EQ(v.Validate(1215, &off), 0);
  EXPECT_TRUE(Enabled(13));
  // Clearing the flag frees the field but keeps the last worked-out balance as the starting point
  // for typing.
  EXPECT_NEAR(r->m_mRrifBalance.GetValue(), pv * 0.6 / 0.5, 1e-6);
}

TEST_F(RmTest, AGrowthRateOf0WhenTheFormOpensClearsTheFlagAndLocksIt) {
  // The growth rate of a new record comes from the first band, so the band is emptied before the
  // form opens.
  caseData->m_Bands[0].m_dRate = 0.0;
  PM_RM_View& v = OpenRm();
  EXPECT_EQ(v.GetRecord()->m_bPremiumFunded, 0);
  EXPECT_FALSE(Enabled(15));
}

TEST_F(RmTest, ThePremiumMessageNamesTheBalanceThePremiumAndTheYears) {
  // The message is a text from the language library, which the base fixture does not load. The
  // block below ends the use of its resources before the library is freed.
  HMODULE english = LoadLibraryA("English");
  ASSERT_NE(english, nullptr);
  {
    ScopedResourceHandle resources(english);
    PM_RM_View& v = OpenFilled();
    auto* r = v.GetRecord();
    r->m_dTaxRate = 0.4;
    // The balance after 40% tax, 60000, is spread over ten payments made at the start of each
    // year. At 5% the factor is about 8.108, which gives a premium of about 7400.
    const double premium = 0.6 * 100000.0 / CBridgeCaseData::AnnuityDueFactor(10, 0.05, 0.0);
    EXPECT_DOUBLE_EQ(v.GetPremium(), premium);
    char text[40];
    // The expected text takes its amount from the same money formatting, so the test fixes the
    // wording and not the rounding.
    CMoney(premium).Format(FALSE, text, 0, TRUE, TRUE);
    EXPECT_EQ(std::string(v.PremiumMessage().GetString()),
              std::string("In order to use up a current RRIF Balance of $100,000, you will require an annual premium of ") +
                  text + " paid over 10 years.  You will need to exit FINOVAR and run an illustration using the "
                         "aforementioned premium stream, and then re-run the ZADO Dezido Zovedozad using the "
                         "specified RRIF Single Premium.");
    // No growth or no premium years: no premium, and no division by nothing.
    r->m_dGrowthRate = 0.0;
    EXPECT_DOUBLE_EQ(v.GetPremium(), 0.0);
    r->m_dGrowthRate = 0.05;
    // The growth rate is restored first, so this 0 comes from the missing premium years alone.
    caseData->m_nPremiumYears = 0;
    EXPECT_DOUBLE_EQ(v.GetPremium(), 0.0);
    // The box comes up even when the premium is 0, as information with an OK button and no caption
    // of its own.
    v.OnCalcPremium();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].caption, "");
    EXPECT_EQ(boxes.boxes[0].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
    // The view is closed while the library's resources are still in place, not later in TearDown,
    // when the library is gone.
    view.reset();
  }
  FreeLibrary(english);
}

TEST_F(RmTest, TheSecondChartShowsTheInsuranceCostAndTheSideAccountsTaxes) {
  PM_RM_View& v = OpenFilled();
  auto* r = v.GetRecord();
  // Half the earnings are interest and half deferred gains, so the side account has tax in two
  // columns, 3 and 5, and the chart has to add them.
  r->m_dInterestShare = 0.5;
  r->m_dDeferredGainsShare = 0.5;
  ASSERT_TRUE(v.Calculate());
  doc->m_bRecalc = FALSE;
  v.m_nYear = 3;
  // 500 + 3 = 503, the case's insurance cost at year index 3. It shows that the chart reads the
  // year set in m_nYear.
  EXPECT_DOUBLE_EQ(v.GetChartValue(1, 0), 503.0);
  EXPECT_DOUBLE_EQ(v.GetChartValue(1, 1), Result(1, 3, 3) + Result(1, 5, 3));
  // The first chart's first line is the estate of the first schedule, the fund after final tax
  // included.
  EXPECT_DOUBLE_EQ(v.GetChartValue(0, 0), Result(1, 6, 3));
}

// ---------------------------------------------------------------------------------------
// The sample documents of the chooser's Sample button.

TEST_F(RrifTest, BothSampleDocumentsOpenCheckAndCalculate) {
  struct Case { int index; const char* viewName; const char* icon; const char* dialog; const char* file; };
  const Case cases[] = {{20, "PM_IR_View", "IDI_PM_IR", "IDD_PM_IR", "D:\\Sample.pir"},
                        {19, "PM_RM_View", "IDI_PM_RM", "IDD_PM_RM", "D:\\Sample.prm"}};
  for (const Case& c : cases) {
    // These are the steps of Open, with the same order of destruction. They are written out
    // because the document is read from a file here and not made new.
    view.reset();
    doc.reset();
    row = CONCEPT_ENTRY{c.index, c.viewName, 0, c.icon, c.dialog, c.viewName};
    tmpl = std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame", c.viewName, c.index, &row, Name);
    doc = std::make_unique<CConceptDoc>();
    doc->SetDocTemplate(tmpl.get());
    // The record comes from the sample file, so it is loaded before the view is made and updated
    // on top of it.
    ASSERT_TRUE(doc->OnOpenDocument(c.file)) << c.file;
    view = CreateConceptView(*doc, c.index == 20 ? PM_IR_View::kDialog : PM_RM_View::kDialog);
    view->OnInitialUpdate();
    // The sample has to pass the full check as it stands, with nothing typed in or corrected by
    // the test.
    ASSERT_TRUE(view->ValidateAll(TRUE)) << c.file;
    ASSERT_TRUE(view->Calculate()) << c.file;
    EXPECT_GT(Result(0, 0, 0), 0.0) << c.file;  // the first year's withdrawal
    EXPECT_GT(Result(0, 1, 0), 0.0) << c.file;  // and the balance it leaves
  }
  // Neither sample may raise a box at any step, not while opening, checking or calculating.
  EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
