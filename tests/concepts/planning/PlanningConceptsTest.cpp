// PM_AM, WN_CI, MI_IR and WN_SD without a window, as the ledger runner makes them: a
// document and its view on the installed layouts and texts, the record checked field by field
// and as a whole, and the ledgers calculated against the figures of the concepts' own
// examples.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "app/core/CConceptDocTemplate.h"
#include "app/core/ConceptRecords.h"
#include "concepts/framework/CIllustrationWriter.h"
#include "concepts/framework/IllustrationHost.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/framework/ConceptViews.h"
#include "concepts/planning/MI_IR_View.h"
#include "concepts/planning/PM_AM_View.h"
#include "concepts/planning/RegisterPlanningConcepts.h"
#include "concepts/planning/WN_CI_View.h"
#include "concepts/planning/WN_SD_View.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/CDocTextFile.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/CRecordFormatException.h"
#include "platform/CArchive.h"
#include "platform/DosPath.h"
#include "platform/MessageBox.h"
#include "tests/app/casedata/CaseDataFixture.h"
#include "tests/forms/binders/BinderInstallation.h"
#include "tests/support/TempDir.h"

namespace {

// Opens four planning concepts as document and view pairs, without a window, and checks their
// validation, ledgers, stored bytes and printed rows. A test shapes the shared case data, opens a
// view through the fixture, fills its record, calls Calculate and reads the figures back from the
// document's output columns. Messages go to a recorder and are compared as text. Case data that a
// view takes in when it opens has to be set before that, so tests with several cases open a new
// view for each. The last part prints one concept through a recording view to see which years
// reach the ledgers.
const char* Name(int) { return "Planning"; }

class PlanningTest : public ::testing::Test {
 protected:
  // FINOVAR_BUILD_DIR must be set in the environment: getenv gives null without it, and a
  // std::string cannot be built from null. The layouts are installed and the concepts registered
  // before a test can open a view.
  void SetUp() override {
    installation = std::make_unique<BinderInstallation>(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data");
    RegisterPlanningConcepts();
    caseData = std::make_unique<CInternalBridgeInfo>();
    caseData->m_strProductName = "Universal Life 98";
    caseData->m_strClientName = "J. Smith";
    caseData->m_nGender = 1;
    caseData->m_nAge = 45;
    caseData->m_dFaceAmount = 250000.0;
    caseData->m_dTaxRate = 0.4;
    caseData->m_nYears = 20;
    caseData->m_nPremiumYears = 10;
    caseData->m_nInsuredCount = 1;
    caseData->m_Insureds[0].m_nAge = 45;
    caseData->m_Insureds[0].m_strName = "John Smith";
    caseData->m_nBandCount = 1;
    caseData->m_Bands[0].m_dRate = 0.05;
    caseData->m_Bands[0].m_nFromYear = 0;
    caseData->m_nProductType = 0;
    caseData->m_nDBType = 1;
    // The schedules are filled for 100 years though the case runs for 20, so a test can lengthen
    // the case and still find values. At y = 0 the surrender value is 1,100 and the fund value
    // 1,200, and both grow by the same step each year.
    for (int y = 0; y < 100; ++y) {
      caseData->SetScheduleValue(0, y, y < 10 ? 1000.0 : 0.0);  // premium
      caseData->SetScheduleValue(1, y, 1100.0 * (y + 1));       // surrender value
      caseData->SetScheduleValue(2, y, 1200.0 * (y + 1));       // fund value
      caseData->SetScheduleValue(3, y, 250000.0 + y);           // death benefit
    }
    // The bridge is given a plain pointer to the case, so the case must outlive it. TearDown
    // resets the bridge while caseData still exists.
    bridge.emplace(caseData.get());
  }
  // Releases in the reverse order of use: the view before the document it was created on, then the
  // bridge, then the registrations, and the installation last.
  void TearDown() override {
    view.reset();
    doc.reset();
    bridge.reset();
    // The indexes are those of PM_AM, MI_IR, WN_SD and WN_CI. Removing them here also drops a view
    // class that a test registered in place of the usual one.
    for (int index : {18, 24, 35, 37}) {
      UnregisterConceptView(index);
      UnregisterConceptRecord(index);
    }
    installation.reset();
  }

  template <typename View>
  View& Open(int index, const char* viewName, const char* icon, const char* dialog) {
    // The earlier view and document go first, since the code below replaces the row and the
    // template they were made with. A reference returned by an earlier Open is therefore invalid
    // from here on, and so are its record and columns.
    view.reset();
    doc.reset();
    row = CONCEPT_ENTRY{index, viewName, 0, icon, dialog, viewName};
    tmpl = std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame", viewName, index, &row, Name);
    doc = std::make_unique<CConceptDoc>();
    doc->SetDocTemplate(tmpl.get());
    EXPECT_TRUE(doc->OnNewDocument());
    view = CreateConceptView(*doc, View::kDialog);
    view->OnInitialUpdate();
    // The cast holds if the class registered for this dialog is View or derives from it, which
    // lets a test register a derived view. Any other class would give a null pointer here.
    return *dynamic_cast<View*>(view.get());
  }
  PM_AM_View& OpenAm() { return Open<PM_AM_View>(18, "PM_AM_View", "IDI_PM_AM", "IDD_PM_AM"); }
  MI_IR_View& OpenIr() { return Open<MI_IR_View>(24, "MI_IR_View", "IDI_MI_IR", "IDD_MI_IR"); }
  // Deposits (case column 0) and the two value series (case columns 1 and 3) of the yields.
  void SetYieldCase(std::vector<double> deposits, std::vector<double> surrender, std::vector<double> death) {
    // The number of deposits sets the length of the case, so the yield tests pass a value for
    // every year they want.
    caseData->m_nYears = static_cast<BYTE>(deposits.size());
    for (int y = 0; y < 100; ++y) {
      // Years past the end of a vector get 0, which clears what SetUp or an earlier case left
      // there. Column 4, the cost of insurance, is cleared too, so the whole deposit counts unless
      // a test sets it.
      const auto at = [y](const std::vector<double>& v) { return y < static_cast<int>(v.size()) ? v[y] : 0.0; };
      caseData->SetScheduleValue(0, y, at(deposits));
      caseData->SetScheduleValue(1, y, at(surrender));
      caseData->SetScheduleValue(3, y, at(death));
      caseData->SetScheduleValue(4, y, 0.0);
    }
  }
  WN_SD_View& OpenSd() { return Open<WN_SD_View>(35, "WN_SD_View", "IDI_WN_SD", "IDD_WN_SD"); }
  WN_CI_View& OpenCi() { return Open<WN_CI_View>(37, "WN_CI_View", "IDI_WN_CI", "IDD_WN_CI"); }

  // The year counts from 0, so Result(0, 3, 0) is the first policy year. A cell without a value
  // comes back as NaN, which has to be tested with isnan because it equals nothing.
  double Result(int group, int column, int year) const {
    return doc->m_pOutputDef->GetGroup(group)->GetColumn(column)->GetAt(year);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& b : boxes.boxes) texts.push_back(b.text);
    return texts;
  }
  // Everything is a fraction: 0.01 is one percentage point on the rate and 1.0 a share of 100 %.
  // The shares follow the order interest, dividends, capital gains, deferred gains.
  static void SetMix(InvestmentMix& m, double a, double wi, double wd, double wc, double wf) {
    m.m_dRateAdjustment = a;
    m.m_dInterestWeight = wi;
    m.m_dDividendWeight = wd;
    m.m_dCapitalGainsWeight = wc;
    m.m_dDeferredGainsWeight = wf;
  }

  // The template is given the address of this row, so the row lives in the fixture and not in
  // Open.
  CONCEPT_ENTRY row{};
  std::unique_ptr<CConceptDocTemplate> tmpl;
  MessageBoxRecorder boxes;
  NcpiProgramDirectory ncpi;
  IConceptViewHost host;  // the capital-gains inclusion rate 0.5
  // Declared after host, so it is destroyed first and the host is still there when it is
  // uninstalled.
  ScopedConceptViewHost installedHost{&host};
  std::unique_ptr<BinderInstallation> installation;
  std::unique_ptr<CInternalBridgeInfo> caseData;
  std::optional<ScopedBridgeInfo> bridge;
  std::unique_ptr<CConceptDoc> doc;
  std::unique_ptr<CConceptView> view;
  ScopedProjectionYears projection{100};
};

const char kMessage13Rate[] = "The value must lie between 5.00% and -5.00%.";
const char kMessage13Weight[] = "The value must lie between 100.00% and 0.00%.";

// ---------------------------------------------------------------------------------------
// PM_AM.

TEST_F(PlanningTest, AmGrowsThePremiumsAsATaxedInvestmentAgainstTheSurrenderValue) {
  PM_AM_View& v = OpenAm();
  SetMix(v.GetRecord()->m_mix, 0.01, 1.0, 0.0, 0.0, 0.0);
  ASSERT_TRUE(v.ValidateAll(TRUE));
  ASSERT_TRUE(v.Calculate());
  // Year 1: 1,000 earns 6 % (5 % plus the adjustment), taxed as interest at 40 %.
  EXPECT_NEAR(Result(0, 1, 0), 60.0, 1e-9);
  EXPECT_NEAR(Result(0, 2, 0), 24.0, 1e-9);
  EXPECT_NEAR(Result(0, 3, 0), 1036.0, 1e-9);
  // The policy's surrender value less the investment: 1,100 - 1,036 = 64. The next column gives
  // the same lead as a percentage of the investment, about 6.18.
  EXPECT_NEAR(Result(0, 6, 0), 1100.0 - 1036.0, 1e-9);
  EXPECT_NEAR(Result(0, 7, 0), 1100.0 * 100.0 / 1036.0 - 100.0, 1e-9);
  // Year 2: (1,036 + 1,000) x 1.036.
  EXPECT_NEAR(Result(0, 3, 1), 2036.0 * 1.036, 1e-9);
}

TEST_F(PlanningTest, AmDeferredGainsPayNoTaxUntilTheCashOutValue) {
  PM_AM_View& v = OpenAm();
  SetMix(v.GetRecord()->m_mix, 0.0, 0.0, 0.0, 0.0, 1.0);
  ASSERT_TRUE(v.Calculate());
  // B is the untaxed balance and returns the sum of its yearly gains. The return is taken before B
  // grows; the other way round it would be counted on the grown balance.
  double B = 0.0, returns = 0.0;
  for (int y = 0; y < 20; ++y) {
    B += y < 10 ? 1000.0 : 0.0;
    returns += 0.05 * B;
    B *= 1.05;
    EXPECT_EQ(Result(0, 2, y), 0.0) << y;
    // The tax on cashing out falls on half of the gains and does not reduce the balance carried
    // forward. For year 1 the balance is 1,050, the gain 50 and the tax 0.4 x 0.5 x 50 = 10, so
    // the column shows 1,040.
    EXPECT_NEAR(Result(0, 3, y), B - 0.4 * 0.5 * returns, 1e-7) << y;
  }
}

TEST_F(PlanningTest, AmAYearWithoutAnAfterTaxValueHasNoPercentage) {
  // Without premiums the investment stays at 0, and a percentage of it would divide by 0. The
  // surrender values are left in place, so the difference column shows them whole.
  for (int y = 0; y < 3; ++y) caseData->SetScheduleValue(0, y, 0.0);
  PM_AM_View& v = OpenAm();
  SetMix(v.GetRecord()->m_mix, 0.0, 1.0, 0.0, 0.0, 0.0);
  ASSERT_TRUE(v.Calculate());
  for (int y = 0; y < 3; ++y) {
    EXPECT_EQ(Result(0, 3, y), 0.0);
    EXPECT_TRUE(std::isnan(Result(0, 7, y))) << y;  // printed as an empty cell
    EXPECT_DOUBLE_EQ(Result(0, 6, y), 1100.0 * (y + 1));
  }
  // The fourth year has the first premium, so the percentage must return there: the NaN of one
  // year may not spread to the next.
  EXPECT_TRUE(std::isfinite(Result(0, 7, 3)));
}

TEST_F(PlanningTest, AmFullValidationShowsTheRateThenTheSumAndNotTheWeightsOneByOne) {
  struct Case {
    double adjustment, wi, wd, wc, wf;
    bool ok;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {0.0, 0.25, 0.25, 0.25, 0.25, true, {}},
      {0.0, 0.25, 0.25, 0.25, 0.24, false, {"The shares must total 100% (they now total 99.00%)."}},
      {0.0, 0.25, 0.25, 0.25, 0.26, false, {"The shares must total 100% (they now total 101.00%)."}},
      {0.06, 0.3, 0.2, 0.2, 0.2, false, {kMessage13Rate, "The shares must total 100% (they now total 90.00%)."}},
      {-0.06, 0.25, 0.25, 0.25, 0.25, false, {kMessage13Rate}},
      // A weight above 100 % passes while the sum is 100 %: only the field check tests it.
      {0.0, 1.5, -0.5, 0.0, 0.0, true, {}},
  };
  // Every case opens a new view, and the recorder is cleared after opening, so the texts compared
  // come from this validation alone. The row with 0.06 and shares of 0.9 expects two messages,
  // which shows that a refused rate does not stop the test of the sum.
  for (const Case& c : cases) {
    PM_AM_View& v = OpenAm();
    boxes.boxes.clear();
    SetMix(v.GetRecord()->m_mix, c.adjustment, c.wi, c.wd, c.wc, c.wf);
    EXPECT_EQ(v.ValidateAll(TRUE) != FALSE, c.ok) << c.adjustment << " " << c.wf;
    EXPECT_EQ(Texts(), c.messages) << c.adjustment << " " << c.wf;
  }
}

TEST_F(PlanningTest, AmFieldChecksClampAndRefuseWithMessage13) {
  PM_AM_View& v = OpenAm();
  struct Case { UINT id; double value; double clamped; const char* message; };
  const Case cases[] = {{1212, 0.06, 0.05, kMessage13Rate}, {1212, -0.07, -0.05, kMessage13Rate},
                        {1212, 0.05, 0.05, nullptr},        {1213, 1.2, 1.0, kMessage13Weight},
                        {1216, -0.1, 0.0, kMessage13Weight}, {1215, 0.5, 0.5, nullptr}};
  // Control 1212 is the rate and 1213 to 1216 are the weights. A value equal to a bound passes, as
  // 0.05 does.
  for (const Case& c : cases) {
    boxes.boxes.clear();
    double value = c.value;
    // True means refused. The mix is asked just when the common check has let the control through,
    // because of the short circuit. The value is passed by address and comes back moved to the
    // nearest bound, 0.06 as 0.05, and an accepted value comes back unchanged.
    EXPECT_EQ(v.ValidateCommon(c.id, &value) || InvestmentMix::ValidateField(c.id, &value), c.message != nullptr)
        << c.id << " " << c.value;
    EXPECT_DOUBLE_EQ(value, c.clamped);
    EXPECT_EQ(Texts(), c.message != nullptr ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  }
}

TEST_F(PlanningTest, AmDocumentKeepsTheMixInItsOrder) {
  PM_AM_View& v = OpenAm();
  // The four weights differ, so two of them stored in swapped places would show on loading.
  SetMix(v.GetRecord()->m_mix, -0.01, 0.1, 0.2, 0.3, 0.4);
  CMemFile file;
  {
    // The archive must be closed before file.Data() is read, hence the block around it.
    CArchive ar(&file, CArchive::store);
    v.GetRecord()->Serialize(ar);
  }
  std::vector<BYTE> bytes = file.Data();
  // The common part, then five doubles and nothing else.
  CMemFile common;
  {
    CArchive ar(&common, CArchive::store);
    // The qualified call writes just the base class's part. Measuring it here keeps the size check
    // valid if the common part grows.
    v.GetRecord()->CConceptRecord::Serialize(ar);
  }
  EXPECT_EQ(bytes.size(), common.Data().size() + 5 * 8);
  PM_AM_Record loaded;
  {
    CMemFile in(bytes);
    CArchive ar(&in, CArchive::load);
    loaded.Serialize(ar);
  }
  // Exact comparison is right here: the doubles are stored as their eight bytes and come back with
  // the same bits, even for values such as 0.1 that binary cannot hold exactly.
  EXPECT_EQ(loaded.m_mix.m_dRateAdjustment, -0.01);
  EXPECT_EQ(loaded.m_mix.m_dInterestWeight, 0.1);
  EXPECT_EQ(loaded.m_mix.m_dDeferredGainsWeight, 0.4);
  EXPECT_EQ(loaded.m_mix.m_dCapitalGainsWeight, 0.3);
}

// ---------------------------------------------------------------------------------------
// WN_CI.

TEST_F(PlanningTest, CiCreditsTheDonationOfEachPremiumAndOfTheInvestment) {
  // The credit has two steps: the first 200 of a gift counts at 0.17 and what lies above at the
  // tax rate, and the credit on the first 200 is raised by half. A first premium of exactly 200
  // fills the lower step and leaves the upper one empty.
  caseData->m_dTaxRate = 0.45;
  caseData->SetScheduleValue(0, 0, 200.0);
  caseData->SetScheduleValue(0, 1, 1200.0);
  caseData->SetScheduleValue(3, 1, 20000.0);  // the death benefit the layout shares
  WN_CI_View& v = OpenCi();
  SetMix(v.GetRecord()->m_mix, 0.0, 1.0, 0.0, 0.0, 0.0);
  ASSERT_TRUE(v.ValidateAll(TRUE));
  ASSERT_TRUE(v.Calculate());
  EXPECT_DOUBLE_EQ(Result(0, 1, 0), 51.0);   // 200 x 0.17 x 1.5
  EXPECT_DOUBLE_EQ(Result(0, 1, 1), 501.0);  // (1,200 - 200) x 0.45 + 51
  // The premiums given so far: 200 + 1,200.
  EXPECT_DOUBLE_EQ(Result(0, 2, 1), 1400.0);
  // Year 1: 200 earns 10 at 5 %, taxed 4.50 as interest.
  EXPECT_NEAR(Result(1, 1, 0), 10.0, 1e-9);
  EXPECT_NEAR(Result(1, 2, 0), 4.5, 1e-9);
  EXPECT_NEAR(Result(1, 4, 0), 205.5, 1e-9);
  // Giving the investment instead is credited by the same two steps on its after-tax value: 5.50 x
  // 0.45 + 51 = 53.475.
  EXPECT_NEAR(Result(1, 5, 0), (205.5 - 200.0) * 0.45 + 51.0, 1e-9);
  EXPECT_DOUBLE_EQ(Result(2, 1, 1), 501.0);
  // The second year's value is read back and not worked out here; the checks below test that the
  // later tables carry the same figure and derive the gain from it.
  const double value = Result(1, 4, 1);
  EXPECT_DOUBLE_EQ(Result(2, 2, 1), value);
  EXPECT_NEAR(Result(2, 4, 1), (20000.0 / value - 1.0) * 100.0, 1e-9);
  EXPECT_DOUBLE_EQ(Result(3, 1, 1), value);
  EXPECT_DOUBLE_EQ(Result(3, 3, 1), Result(2, 4, 1));
  // The credit if the death benefit is given: 19,800 x 0.45 + 51 = 8,961.
  EXPECT_NEAR(Result(3, 5, 1), (20000.0 - 200.0) * 0.45 + 51.0, 1e-9);
}

TEST_F(PlanningTest, CiAYearWithoutAnAfterTaxValueHasNoGain) {
  // With no first premium the investment is worth 0 after a year, and the gain of the death
  // benefit over it has no base. The second premium gives the base back, so the gain is a number
  // again from the next year.
  caseData->SetScheduleValue(0, 0, 0.0);
  WN_CI_View& v = OpenCi();
  SetMix(v.GetRecord()->m_mix, 0.0, 1.0, 0.0, 0.0, 0.0);
  ASSERT_TRUE(v.Calculate());
  EXPECT_EQ(Result(1, 4, 0), 0.0);
  EXPECT_TRUE(std::isnan(Result(2, 4, 0)));
  EXPECT_TRUE(std::isnan(Result(3, 3, 0)));
  EXPECT_TRUE(std::isfinite(Result(2, 4, 1)));
}

TEST_F(PlanningTest, CiOptionsAreReadAtTheOptionAgeAndDiscountedToToday) {
  WN_CI_View& v = OpenCi();
  SetMix(v.GetRecord()->m_mix, 0.0, 1.0, 0.0, 0.0, 0.0);
  // The client is 45, so an option age of 55 is 10 years away and reads index 9, the end of the
  // tenth year. The discount factor is 1.04 to the tenth power, about 1.48.
  WN_CI_Record* r = v.GetRecord();
  r->m_nOptionAge = 55;
  r->m_dDiscountRate = 0.04;
  ASSERT_TRUE(v.Calculate());
  EXPECT_EQ(v.YearsToOptionAge(), 10);
  EXPECT_DOUBLE_EQ(v.OptionValue(1), 10000.0);  // ten premiums given by age 55
  EXPECT_DOUBLE_EQ(v.OptionValue(2), Result(1, 4, 9));
  EXPECT_DOUBLE_EQ(v.OptionValue(3), Result(2, 3, 9));
  EXPECT_DOUBLE_EQ(v.OptionValue(4), v.OptionValue(3));
  EXPECT_DOUBLE_EQ(v.DiscountFactor(), std::pow(1.04, 10));
  // At the client's own age the options read year -1, which is year 0, undiscounted.
  r->m_nOptionAge = static_cast<short>(r->m_nAge);
  EXPECT_DOUBLE_EQ(v.OptionValue(1), 1000.0);
  EXPECT_DOUBLE_EQ(v.DiscountFactor(), 1.0);
}

TEST_F(PlanningTest, CiDocumentKeepsTheOptionAgeAndRateAfterTheMix) {
  WN_CI_View& v = OpenCi();
  SetMix(v.GetRecord()->m_mix, 0.01, 0.25, 0.25, 0.25, 0.25);
  v.GetRecord()->m_nOptionAge = 80;
  v.GetRecord()->m_dDiscountRate = 0.035;
  CMemFile file, common;
  {
    CArchive ar(&file, CArchive::store);
    v.GetRecord()->Serialize(ar);
  }
  {
    CArchive ar(&common, CArchive::store);
    v.GetRecord()->CConceptRecord::Serialize(ar);
  }
  std::vector<BYTE> bytes = file.Data();
  // After the common part come the five doubles of the mix, the age as a 16-bit number and the
  // rate as a double, 50 bytes together.
  ASSERT_EQ(bytes.size(), common.Data().size() + 5 * 8 + 2 + 8);
  WN_CI_Record loaded;
  {
    CMemFile in(bytes);
    CArchive ar(&in, CArchive::load);
    loaded.Serialize(ar);
  }
  EXPECT_EQ(loaded.m_nOptionAge, 80);
  EXPECT_EQ(loaded.m_dDiscountRate, 0.035);
  EXPECT_EQ(loaded.m_mix.m_dRateAdjustment, 0.01);
  RecordFieldList fields;
  loaded.DescribeFields(fields);
  // Twelve common fields take 0 to 11 and the mix 12 to 16, so the option age and the rate are the
  // last two. The order matches that of the stored bytes.
  ASSERT_EQ(fields.size(), 19u);
  EXPECT_EQ(fields[12].name, "rate adjustment");
  EXPECT_EQ(fields[17].name, "m_nOptionAge");
  EXPECT_EQ(fields[18].name, "m_dDiscountRate");
}

// ---------------------------------------------------------------------------------------
// MI_IR.

TEST_F(PlanningTest, IrTheFirstYearsYieldIsTheValueOverTheDepositWithoutASearch) {
  struct Case { double deposit, value, yield; };
  // Deposits below 1 count as 1.
  const Case cases[] = {{1000.0, 1100.0, 10.0}, {1000.0, 900.0, -10.0}, {0.5, 2.0, 100.0}, {0.0, 3.0, 200.0}};
  // The yield is the value over the deposit, less 1, with the deposit raised to at least 1: a
  // deposit of 0.5 and a value of 2 give 2 / 1 - 1, or 100 %. The surrender and death series are
  // the same, so columns 4 and 6 must agree.
  for (const Case& c : cases) {
    SetYieldCase({c.deposit, 0.0}, {c.value, 0.0}, {c.value, 0.0});
    MI_IR_View& v = OpenIr();
    // With this choice on, column 4 holds the solved yield; with it off, it would show the band
    // rate.
    v.GetRecord()->m_bSolvedRate = 1;
    ASSERT_TRUE(v.Calculate());
    EXPECT_NEAR(Result(0, 4, 0), c.yield, 1e-9) << c.deposit << " " << c.value;
    EXPECT_NEAR(Result(0, 6, 0), c.yield, 1e-9);
  }
}

TEST_F(PlanningTest, IrTheSecondYearIsSolvedFromTheFirstToWithinTheStopRule) {
  // 1,000 x 1.05 x 1.05 + 1,000 x 1.05 = 2,152.50.
  SetYieldCase({1000.0, 1000.0}, {1050.0, 2152.5}, {1050.0, 2152.5});
  MI_IR_View& v = OpenIr();
  v.GetRecord()->m_bSolvedRate = 1;
  ASSERT_TRUE(v.Calculate());
  EXPECT_NEAR(Result(0, 4, 0), 5.0, 1e-9);
  // The search stops when its step is small enough, not when it meets the exact 5 %, so the figure
  // ends about 0.0006 points short. The narrow tolerance pins the stop rule: another step size or
  // start would move the result.
  EXPECT_NEAR(Result(0, 4, 1), 4.99939, 5e-6);
  EXPECT_LT(Result(0, 4, 1), 5.0);  // the start reaches the target, so the search ran below it
  EXPECT_DOUBLE_EQ(Result(0, 6, 1), Result(0, 4, 1));
  EXPECT_LE(v.m_nHalvings, MI_IR_View::kMaxHalvings);
  EXPECT_LT(v.m_dRateChange, 1e-5);
}

TEST_F(PlanningTest, IrWithoutTheSolvedRateTheFirstColumnIsTheBandRate) {
  caseData->m_nBandCount = 2;
  caseData->m_Bands[1].m_dRate = 0.04;
  // A from-year of 2 leaves indexes 0 to 2 on the first band and puts index 3 on the second.
  caseData->m_Bands[1].m_nFromYear = 2;
  SetYieldCase({1000.0, 1000.0, 1000.0, 1000.0}, {1100.0, 2200.0, 3300.0, 4400.0}, {1100.0, 2200.0, 3300.0, 4400.0});
  MI_IR_View& v = OpenIr();
  ASSERT_TRUE(v.Calculate());
  const double bands[] = {5.0, 5.0, 5.0, 4.0};  // a band covers the years after its from-year
  for (int y = 0; y < 4; ++y) {
    EXPECT_DOUBLE_EQ(Result(0, 4, y), bands[y]) << y;
    // Column 6 is solved even when column 4 shows the band rate.
    EXPECT_GT(Result(0, 6, y), 0.0) << y;
  }
  // The deposit less the cost of insurance, never below 0.
  caseData->SetScheduleValue(4, 1, 1500.0);
  // With deposits of 1,000, a cost of 1,500 would leave -500 and is held at 0, while 400 leaves
  // 600. The case is changed before the view is opened again, and Result then reads the new
  // document.
  caseData->SetScheduleValue(4, 2, 400.0);
  ASSERT_TRUE(OpenIr().Calculate());
  EXPECT_EQ(Result(0, 1, 1), 0.0);
  EXPECT_EQ(Result(0, 1, 2), 600.0);
}

TEST_F(PlanningTest, IrAParticipatingPolicyAlwaysSolvesTheFirstYield) {
  // Product type 3 forces the choice to 1 and disables its control, so the user cannot turn it
  // off. Type 0 must leave a new record at 0 and the control enabled.
  caseData->m_nProductType = 3;
  MI_IR_View& v = OpenIr();
  v.UpdateControls();
  EXPECT_EQ(v.GetRecord()->m_bSolvedRate, 1);
  EXPECT_TRUE(v.GetBinder(12)->TestState(UI_CONTROL::kDisabled));
  caseData->m_nProductType = 0;
  MI_IR_View& other = OpenIr();
  other.UpdateControls();
  EXPECT_EQ(other.GetRecord()->m_bSolvedRate, 0);
  EXPECT_FALSE(other.GetBinder(12)->TestState(UI_CONTROL::kDisabled));
}

TEST_F(PlanningTest, IrAFirstValueNotAboveZeroHasNoYieldAndTheSearchGoesOnFromZero) {
  // A surrender value under its charges in year 1, then values below and above the deposits.
  for (double first : {0.0, -250.0}) {
    // Deposits reach 2,000 by year 2 and 3,000 by year 3. The surrender value of 1,500 lies below
    // them and has a yield of 0, and 3,500 lies above and has a positive one.
    SetYieldCase({1000.0, 1000.0, 1000.0}, {first, 1500.0, 3500.0}, {1100.0, 2300.0, 3500.0});
    MI_IR_View& v = OpenIr();
    v.GetRecord()->m_bSolvedRate = 1;
    ASSERT_TRUE(v.Calculate());
    // The year is marked NaN, yet the next year's search may not start from it, as a NaN start
    // would make every later yield NaN.
    EXPECT_TRUE(std::isnan(Result(0, 4, 0))) << first;
    EXPECT_EQ(Result(0, 4, 1), 0.0);  // below the deposits: searched down to 0
    EXPECT_GT(Result(0, 4, 2), 0.0);
    // Both series are 3,500 in year 3 but arrive from different earlier yields. The searches start
    // apart and still have to meet, within the stop rule.
    EXPECT_NEAR(Result(0, 4, 2), Result(0, 6, 2), 1e-3);
    // The death series begins at 1,100, so its first yield exists although the surrender series
    // has none.
    EXPECT_TRUE(std::isfinite(Result(0, 6, 0)));
  }
  EXPECT_TRUE(std::isnan(MI_IR_View::FirstEstimate(0, 0.0, 1000.0)));
}

TEST_F(PlanningTest, IrTheBisectionStopsWithinThirtyHalvingsOnAnyInput) {
  struct Case { double start, target; };
  // The inputs include targets that no sensible rate can reach, a negative and an infinite one
  // among them, and a start that is not a number. A loop that waits for the target to be met would
  // not end on these, so the count of halvings has to stop it.
  const Case cases[] = {{0.05, 1e12}, {0.0, 1e-9}, {-0.9, 5000.0}, {50.0, 2100.0}, {0.05, -1e6},
                        {0.05, std::numeric_limits<double>::infinity()}, {std::nan(""), 2000.0}};
  SetYieldCase({1000.0, 1000.0}, {1000.0, 2000.0}, {1000.0, 2000.0});
  MI_IR_View& v = OpenIr();
  CL_VALUES deposits;
  deposits.SetAt(0, 1000.0);
  deposits.SetAt(1, 1000.0);
  for (const Case& c : cases) {
    // Bisect works on the view's own fields, which are filled by hand here. The deposits and the
    // target year are set before AccumulatedValue is called, as it is passed just the rate.
    v.m_pDepositColumn = &deposits;
    v.m_nTargetYear = 1;
    v.m_dTolerance = 1e-5;
    v.m_dTrialRate = c.start;
    v.m_dTrialValue = v.AccumulatedValue(c.start);
    v.m_dTargetValue = c.target;
    v.Bisect();
    // What is checked is that the search ends in time, not the rate it ends on, since several of
    // these targets have no answer.
    EXPECT_LE(v.m_nHalvings, MI_IR_View::kMaxHalvings) << c.start << " " << c.target;
    EXPECT_GE(v.m_nHalvings, 1);
  }
}

TEST_F(PlanningTest, IrADocumentWithAChoiceOtherThanYesOrNoIsRefused) {
  MI_IR_View& v = OpenIr();
  v.GetRecord()->m_bSolvedRate = 1;
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    v.GetRecord()->Serialize(ar);
  }
  std::vector<BYTE> bytes = file.Data();
  // The bytes are first loaded unchanged, so the refusal below can come from nothing but the
  // altered byte.
  MI_IR_Record loaded;
  {
    CMemFile in(bytes);
    CArchive ar(&in, CArchive::load);
    loaded.Serialize(ar);
  }
  EXPECT_EQ(loaded.m_bSolvedRate, 1);
  // The choice is stored at the end of the record, so the last byte belongs to it.
  bytes.back() = 2;
  MI_IR_Record refused;
  CMemFile in(bytes);
  CArchive ar(&in, CArchive::load);
  EXPECT_THROW(refused.Serialize(ar), CRecordFormatException);
  // The refused choice must not stay in the record, which keeps its starting value of 0.
  EXPECT_EQ(refused.m_bSolvedRate, 0);
}

// ---------------------------------------------------------------------------------------
// WN_SD.

TEST_F(PlanningTest, SdTheSplitAmountBecomesALevelDepositOverThePremiumYearsAt4Percent) {
  struct Case { int age, toAge, premiumYears; double amount, deposit; };
  const Case cases[] = {
      {40, 50, 10, 1000.0, 1000.0},   // as many years to the age as premium years
      {40, 50, 20, 1000.0, 596.81},   // the ratio of the two 4 % annuities-due
      {45, 45, 10, 1000.0, 0.0},      // no years to the age
      {50, 45, 10, 1000.0, 0.0},
      {40, 50, 0, 1000.0, 0.0},       // no premium years: nothing to spread over
  };
  for (const Case& c : cases) {
    // The premium years come from the case and are set before the view is opened, while the ages
    // and the amount go into the record.
    caseData->m_nPremiumYears = static_cast<BYTE>(c.premiumYears);
    WN_SD_View& v = OpenSd();
    WN_SD_Record* r = v.GetRecord();
    r->m_nAge = static_cast<WORD>(c.age);
    r->m_nAmountToAge = static_cast<short>(c.toAge);
    r->m_mSplitAmount.SetValue(c.amount);
    // The deposit is the amount times the annuity-due for the years to the age, over the one for
    // the premium years. For 10 and 20 years at 4 % that is 8.435 / 14.134, or 0.59681 of 1,000.
    // Years to the age of 0 or less give 0.
    EXPECT_NEAR(v.LevelDeposit(), c.deposit, 0.005) << c.age << " " << c.toAge << " " << c.premiumYears;
    EXPECT_TRUE(std::isfinite(v.LevelDeposit()));
  }
}

TEST_F(PlanningTest, SdTheDeathBenefitIsSplitByTheFaceUntilTheTransfer) {
  caseData->m_nYears = 30;
  for (int y = 0; y < 100; ++y) caseData->SetScheduleValue(3, y, 300000.0 + 1000.0 * y);
  struct Case { LONG transfer; short age, year; int lastFaceYear; };
  // The transfer is chosen by age (1), by policy year (2) or not at all (0). From age 45 to 65 is
  // 20 years, so policy year 20, index 19, is the first without the face and index 18 the last
  // with it. Policy year 10 likewise ends the face at index 8.
  const Case cases[] = {{1, 65, 0, 18}, {2, 0, 10, 8}, {0, 0, 0, 29}};
  for (const Case& c : cases) {
    WN_SD_View& v = OpenSd();
    WN_SD_Record* r = v.GetRecord();
    r->m_nAge = 45;
    r->m_mAmount.SetValue(250000.0);
    r->m_nTransfer = c.transfer;
    r->m_nTransferAge = c.age;
    r->m_nTransferYear = c.year;
    r->m_nAmountToAge = 55;
    r->m_mSplitAmount.SetValue(1000.0);
    ASSERT_TRUE(v.Calculate());
    for (int y = 0; y < 30; ++y) {
      const double face = y <= c.lastFaceYear ? 250000.0 : 0.0;
      EXPECT_EQ(Result(0, 5, y), face) << c.transfer << " year " << y;
      // The other party receives what the face leaves, so columns 5 and 6 add up to the whole
      // death benefit before and after the transfer.
      EXPECT_EQ(Result(0, 6, y), 300000.0 + 1000.0 * y - face);
      EXPECT_NEAR(Result(0, 1, y), y < 10 ? 1000.0 : 0.0, 1e-9);  // 10 years to age 55 over 10 premium years
      // Column 2 is the rest of the premium. Here the split deposit takes all 1,000 of it, so 0 is
      // left.
      EXPECT_DOUBLE_EQ(Result(0, 2, y), (y < 10 ? 1000.0 : 0.0) - Result(0, 1, y));
    }
  }
  // A transfer choice outside the three leaves column 5 as it was.
  WN_SD_View& v = OpenSd();
  v.GetRecord()->m_nTransfer = 3;
  // The mark is written before calculating, to show that the column is passed over. Column 6 is
  // still worked out from whatever column 5 holds: 304,000 - 123 = 303,877.
  doc->m_pOutputDef->GetGroup(0)->GetColumn(5)->SetAt(4, 123.0);
  ASSERT_TRUE(v.Calculate());
  EXPECT_EQ(Result(0, 5, 4), 123.0);
  EXPECT_EQ(Result(0, 6, 4), 304000.0 - 123.0);
}

TEST_F(PlanningTest, SdTheFullValidationOnlyTakesTheFormIntoTheRecord) {
  WN_SD_View& v = OpenSd();
  // Each of these settings would be a reason to object if the full validation checked values, so
  // accepting them without a message shows that it does not.
  v.GetRecord()->m_dTaxRate = 2.0;  // refused by the common checks while typing, not here
  v.GetRecord()->m_mAmount.SetValue(0.0);
  v.GetRecord()->m_nEmployerOwns = 0;
  EXPECT_TRUE(v.ValidateAll(TRUE));
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(v.GetRecord()->m_nEmployerOwns, 0);  // without a window the record keeps its choice
}

TEST_F(PlanningTest, SdDocumentKeepsItsFieldsInTheFilesOrderAndRefusesAnUnknownChoice) {
  WN_SD_View& v = OpenSd();
  WN_SD_Record* r = v.GetRecord();
  EXPECT_EQ(r->m_nEmployerOwns, 1);  // a new record: the employer owns the death benefit
  EXPECT_EQ(r->m_nTransfer, 0);
  r->m_strSplitBasis = "Term cost";
  r->m_strSplitBasis2 = "by the employer";
  r->m_mSplitAmount.SetValue(2500.0);
  r->m_strEmployerName = "Northway";
  r->m_nEmployerOwns = 0;
  r->m_nTransfer = 2;
  r->m_nTransferAge = 70;
  r->m_nTransferYear = 15;
  r->m_nAmountToAge = 65;
  CMemFile file, common;
  {
    CArchive ar(&file, CArchive::store);
    r->Serialize(ar);
  }
  {
    CArchive ar(&common, CArchive::store);
    r->CConceptRecord::Serialize(ar);
  }
  std::vector<BYTE> bytes = file.Data();
  // The length of the common part is where this concept's own fields begin.
  const std::size_t at = common.Data().size();
  // The texts, then the amount, the ownership (4 bytes), the employer, the transfer (4 bytes)
  // and three 16-bit numbers: the transfer's age and year, the amount's age.
  ASSERT_EQ(bytes.size(), at + (1 + 9) + (1 + 15) + 8 + 4 + (1 + 8) + 4 + 2 + 2 + 2);
  EXPECT_EQ(bytes[bytes.size() - 2], 65);
  EXPECT_EQ(bytes[bytes.size() - 4], 15);
  EXPECT_EQ(bytes[bytes.size() - 6], 70);
  // Numbers are stored low byte first, so a small value is seen in the first byte of its field.
  // Counting from the end, three 16-bit numbers take 6 bytes and the transfer the 4 before them,
  // which puts its low byte at 10.
  EXPECT_EQ(bytes[bytes.size() - 10], 2);
  WN_SD_Record loaded;
  {
    CMemFile in(bytes);
    CArchive ar(&in, CArchive::load);
    loaded.Serialize(ar);
  }
  EXPECT_EQ(std::string(loaded.m_strEmployerName.GetString()), "Northway");
  EXPECT_EQ(loaded.m_nTransfer, 2);
  EXPECT_EQ(loaded.m_nAmountToAge, 65);
  // Turns the transfer 2 into 3, one past the last known choice.
  bytes[bytes.size() - 10] = 3;
  WN_SD_Record refused;
  CMemFile in(bytes);
  CArchive ar(&in, CArchive::load);
  EXPECT_THROW(refused.Serialize(ar), CRecordFormatException);
  EXPECT_EQ(refused.m_nTransfer, 0);
  // The employer's name stands before the transfer in the file and could already have been read.
  // It must still be empty, so a refused document leaves nothing half loaded in the record.
  EXPECT_TRUE(refused.m_strEmployerName.IsEmpty());
}

// WN_CI's ledgers as they are composed: table 0 shows the premium years and no more.
class RecordingCiView : public WN_CI_View {
 public:
  std::vector<std::pair<int, int>> rows;  // (table, policy year) of each printed row
  // The cells are composed in a counting pass as well as in the printing one, and noting both
  // would list the years twice. The base class still does the printing. m_nYear counts from 0,
  // hence the 1 added.
  int PrintLedgerCells(int table) override {
    if (g_pIllustrationWriter != nullptr && !g_pIllustrationWriter->IsCounting()) rows.emplace_back(table, m_nYear + 1);
    return WN_CI_View::PrintLedgerCells(table);
  }
};

// The least a print run needs: default settings, empty texts and no status window. The W: drive
// exists through the mapping that the test sets up.
class PrintHost : public IIllustrationHost {
 public:
  std::string GetWorkDirectory() const override { return "W:\\"; }
  std::string GetDataDirectory() const override { return "W:\\"; }
  CIllustrationSettings GetSettings() const override { return {}; }
  std::string GetText(const char*, int) const override { return ""; }
  std::unique_ptr<IIllustrationStatusWindow> CreateStatusWindow() override { return nullptr; }
};

TEST_F(PlanningTest, CiTheFirstLedgerPrintsExactlyThePremiumYears) {
  // 25 premium years lie past the 20 that the condensing rule prints in full, and 30 case years
  // leave five without a premium, so the table could print too few rows or too many.
  caseData->m_nYears = 30;
  caseData->m_nPremiumYears = 25;
  TempDir work;
  ScopedDriveMappings drives;
  SetDriveMapping('W', work.Path());
  PrintHost printHost;
  ScopedIllustrationHost installedPrintHost(&printHost);
  CDocTextFile paragraphs("FREEFORM", CDocTextFile::kReportLanguage);
  // The global points at a local object, so it is set before printing and cleared again before the
  // test ends.
  g_pDocTextFile = &paragraphs;
  // Takes the place of the usual view for index 37 and must come before OpenCi, which creates
  // whatever class is registered at that moment.
  RegisterConceptView(37, [] { return std::make_unique<RecordingCiView>(); });
  auto& v = static_cast<RecordingCiView&>(static_cast<CConceptView&>(OpenCi()));
  WN_CI_Record* r = v.GetRecord();
  SetMix(r->m_mix, 0.0, 1.0, 0.0, 0.0, 0.0);
  r->m_nLastAge = 75;
  r->m_nOptionAge = 65;
  ASSERT_TRUE(v.Calculate());
  ASSERT_TRUE(v.OnPreparePrinting());
  g_pDocTextFile = nullptr;
  std::vector<int> first, second;
  // Rows of other tables are noted too and are passed over here.
  for (const auto& [table, year] : v.rows) {
    if (table == 0) first.push_back(year);
    if (table == 1) second.push_back(year);
  }
  // Every premium year, past the twentieth too, and none after them.
  std::vector<int> premiumYears;
  for (int y = 1; y <= 25; ++y) premiumYears.push_back(y);
  EXPECT_EQ(first, premiumYears);
  // The other ledgers keep the condensing rule: 20 years, then the milestone ages 70 and 75.
  std::vector<int> condensed;
  for (int y = 1; y <= 20; ++y) condensed.push_back(y);
  // From age 45, the milestone ages 70 and 75 fall in policy years 25 and 30.
  condensed.push_back(25);
  condensed.push_back(30);
  EXPECT_EQ(second, condensed);
  EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
