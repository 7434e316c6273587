// The capital concepts without a window, as the ledger runner makes them: a document and
// its view on the installed layouts and texts, the record filled from a case, checked field
// by field and as a whole, and calculated against the figures the concepts are defined by.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "app/core/CConceptDocTemplate.h"
#include "app/core/ConceptRecords.h"
#include "concepts/capital/AnnuityViews.h"
#include "concepts/capital/CapitalArithmetic.h"
#include "concepts/capital/InvestmentMixViews.h"
#include "concepts/capital/RegisterCapitalConcepts.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/framework/ConceptViews.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/CGXStyle.h"
#include "platform/CArchive.h"
#include "platform/MessageBox.h"
#include "tests/app/casedata/CaseDataFixture.h"
#include "tests/forms/binders/BinderInstallation.h"

namespace {

// The document template asks for a concept's title through this callback; the argument is ignored,
// so each concept opened here gets the same title.
const char* Name(int) { return "Capital"; }

// Fixture for the view tests: SetUp fills one case and installs it, Open makes a document and view
// on it, and Result, Results, Enabled and Texts read back what the view did. Tests steer it by
// changing caseData: before Open for values that are copied into the record, or before Calculate
// for schedule values.
class CapitalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // FINOVAR_BUILD_DIR must be set for the run, since std::string cannot be built from the null
    // that getenv returns for an unset variable.
    installation = std::make_unique<BinderInstallation>(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data");
    // Must come before the first Open, which has the view made by concept index; TearDown takes
    // the registrations out again.
    RegisterCapitalConcepts();
    caseData = std::make_unique<CInternalBridgeInfo>();
    caseData->m_strProductName = "Universal Life 98";
    caseData->m_strClientName = "J. Smith";
    caseData->m_nGender = 1;
    caseData->m_nAge = 65;
    caseData->m_dFaceAmount = 250000.0;
    caseData->m_dTaxRate = 0.4;
    caseData->m_nYears = 3;
    caseData->m_nPremiumYears = 3;
    caseData->m_nInsuredCount = 1;
    caseData->m_Insureds[0].m_nAge = 65;
    caseData->m_Insureds[0].m_strName = "John Smith";
    caseData->m_nBandCount = 2;
    // Two bands over the three years: indexes 0 and 1 earn 5 %, index 2 earns 7 %. The step lets a
    // test see that the rate is looked up year by year.
    caseData->m_Bands[0].m_dRate = 0.05;
    caseData->m_Bands[0].m_nFromYear = 0;
    caseData->m_Bands[1].m_dRate = 0.07;
    caseData->m_Bands[1].m_nFromYear = 1;  // from the third year (index 2) on
    caseData->m_nProductType = 1;  // T100
    // Each schedule follows its own formula, so a column read from the wrong one shows. For index
    // 2 they give 3,000, 1,000, 300,002 and 702.
    for (int y = 0; y < 100; ++y) {
      caseData->SetScheduleValue(0, y, 1000.0 * (y + 1));  // premium
      caseData->SetScheduleValue(1, y, 500.0 * y);         // surrender value
      caseData->SetScheduleValue(3, y, 300000.0 + y);      // death benefit
      caseData->SetScheduleValue(4, y, 700.0 + y);         // insurance cost
    }
    // The bridge is given the raw pointer, so caseData has to outlive it, and what a test changes
    // in the case later is what the next calculation reads.
    bridge.emplace(caseData.get());
  }
  // Takes things down against the order they were made: the view before the document it was
  // created on, both before the bridge, and the installation last.
  void TearDown() override {
    view.reset();
    doc.reset();
    bridge.reset();
    // These are the indexes of the five concepts under test. A concept added to the registration
    // needs its index here too, or it stays registered into the next test.
    for (int index : {1, 2, 21, 22, 23}) {
      UnregisterConceptView(index);
      UnregisterConceptRecord(index);
    }
    installation.reset();
  }

  // Builds a document and view of the given type, which must supply kConceptIndex and kDialog. The
  // reference it returns is good only until the next Open or TearDown, because both destroy the
  // view.
  template <typename View>
  View& Open(const char* viewName, const char* icon, const char* dialog) {
    // The old pair goes before row and tmpl are replaced: the document was handed the template's
    // raw pointer, and the template the address of row.
    view.reset();
    doc.reset();
    row = CONCEPT_ENTRY{View::kConceptIndex, viewName, 0, icon, dialog, viewName};
    tmpl = std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame", viewName, View::kConceptIndex,
                                                 &row, Name);
    doc = std::make_unique<CConceptDoc>();
    doc->SetDocTemplate(tmpl.get());
    // An EXPECT and not an ASSERT, because the fatal form returns without a value and so cannot be
    // used in a function that returns a reference.
    EXPECT_TRUE(doc->OnNewDocument());
    view = CreateConceptView(*doc, View::kDialog);
    // No window exists to send the first update, so it is called by hand before a test reads the
    // record or the controls.
    view->OnInitialUpdate();
    // The view registered for this index must be a View, since the result of the cast is
    // dereferenced at once.
    return *dynamic_cast<View*>(view.get());
  }
  CG_CI_View& OpenCi() { return Open<CG_CI_View>("CG_CI_View", "IDI_CG_CI", "IDD_CG_CI"); }
  EP_IS_View& OpenIs() { return Open<EP_IS_View>("EP_IS_View", "IDI_EP_IS", "IDD_EP_IS"); }
  CG_CA_View& OpenCa() { return Open<CG_CA_View>("CG_CA_View", "IDI_CG_CA", "IDD_CG_CA"); }
  EP_IA_View& OpenIa() { return Open<EP_IA_View>("EP_IA_View", "IDI_EP_IA", "IDD_EP_IA"); }
  CG_IA_View& OpenGia() { return Open<CG_IA_View>("CG_IA_View", "IDI_CG_IA", "IDD_CG_IA"); }
  // Collects the view's results by name. A result the view leaves out is absent from the map, but
  // reading it with [] would insert a 0, so absence has to be tested with count.
  std::map<std::string, double> Results() const {
    ConceptResultList list;
    view->DescribeResults(list);
    std::map<std::string, double> out;
    for (const ConceptResult& r : list) out[r.name] = r.value;
    return out;
  }

  // Reads the first output group; year is a zero-based index. The meaning of a column depends on
  // the concept: column 5 is the donation credit in CG_CI but a case value in EP_IS.
  double Result(int column, int year) const { return doc->m_pOutputDef->GetGroup(0)->GetColumn(column)->GetAt(year); }
  // Takes the binder's index in the view, not the control id that Validate is given.
  bool Enabled(int binder) const { return !view->GetBinder(binder)->TestState(UI_CONTROL::kDisabled); }
  // The messages recorded since boxes.boxes was last cleared, in the order they were shown.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& b : boxes.boxes) texts.push_back(b.text);
    return texts;
  }

  // Members are destroyed in reverse order, so the order here matters: row and tmpl outlive the
  // document that points at them, and host outlives installedHost, which holds its address.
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
  // Matches the hundred years that SetUp writes into each schedule.
  ScopedProjectionYears projection{100};
};

// ---------------------------------------------------------------------------------------
// The shared sums.

TEST(CapitalArithmeticTest, TheDonationCreditIs25AndAHalfPercentUpTo200ThenTheMarginalRate) {
  // Up to 200 the credit is amount x 0.255 and the tax rate plays no part: 200 gives 51. Above it
  // the rest is credited at the tax rate: 51 + (1,200 - 200) x 0.45 = 501.
  EXPECT_DOUBLE_EQ(CapitalArithmetic::DonationCredit(200.0, 0.45), 51.0);
  EXPECT_DOUBLE_EQ(CapitalArithmetic::DonationCredit(1200.0, 0.45), 501.0);
  EXPECT_DOUBLE_EQ(CapitalArithmetic::DonationCredit(150.0, 0.45), 38.25);
  EXPECT_DOUBLE_EQ(CapitalArithmetic::DonationCredit(0.0, 0.45), 0.0);
}

TEST(CapitalArithmeticTest, TheMonthlyRateCompoundsToTheYearlyOne) {
  // The monthly rate is 1.06 to the power 1/12, less 1. A plain twelfth would be 0.005, which the
  // tolerance of 1e-7 rejects.
  EXPECT_NEAR(CapitalArithmetic::MonthlyRate(0.06), 0.0048676, 1e-7);
  EXPECT_NEAR(std::pow(1.0 + CapitalArithmetic::MonthlyRate(0.06), 12.0), 1.06, 1e-12);
}

TEST(CapitalArithmeticTest, TheLifeTableReadsBySexAndAgeAndNeverOutsideItself) {
  struct Case { int sex, age; double years; };
  // Sex 1 is male, and the table starts at age 10. The rows inside the table fix the figures that
  // the clamped ages must repeat: a male aged 5 reads the 69.2 of age 10.
  const Case cases[] = {
      {1, 65, 18.6}, {0, 65, 22.0}, {1, 10, 69.2}, {0, 10, 74.4}, {1, 107, 1.4}, {0, 109, 0.0},
      // Below the table's first age: its first row, not the place before the table.
      {1, 5, 69.2}, {0, 0, 74.4},
      // Past its last: the last row of the same sex.
      {1, 120, 0.0}, {0, 115, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(CapitalArithmetic::LifeExpectancy(c.sex, c.age), c.years) << c.sex << " " << c.age;
}

// ---------------------------------------------------------------------------------------
// CG_CI and EP_IS.

TEST_F(CapitalTest, MixFieldChecksClampAndNameTheirBoundsInPercent) {
  // Validate gets the value by pointer and writes the nearest bound back into it, returning 1 when
  // it refused. The adjustment (1212) runs from -0.05 to 0.05, the weights from 0 to 1.
  CG_CI_View& v = OpenCi();
  struct Case { UINT id; double typed, kept; int refused; const char* text; };
  const Case cases[] = {
      {1212, 0.06, 0.05, 1, "The value must lie between 5.00% and -5.00%."},
      {1212, -0.07, -0.05, 1, "The value must lie between 5.00% and -5.00%."},
      {1212, 0.05, 0.05, 0, nullptr},
      {1213, 1.2, 1.0, 1, "The value must lie between 100.00% and 0.00%."},
      {1216, -0.1, 0.0, 1, "The value must lie between 100.00% and 0.00%."},
      {1215, 0.4, 0.4, 0, nullptr},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that Texts holds only what this one call showed.
    boxes.boxes.clear();
    double value = c.typed;
    EXPECT_EQ(v.Validate(c.id, &value), c.refused) << c.id << " " << c.typed;
    EXPECT_DOUBLE_EQ(value, c.kept) << c.id << " " << c.typed;
    EXPECT_EQ(Texts(), c.text != nullptr ? std::vector<std::string>{c.text} : std::vector<std::string>{});
  }
}

// Error 13 is the range of the adjustment, 53 the total of the weights. The last case breaks both
// (1.0 + 0.5 = 150 %) and must report both in that order, so this check does not stop at its first
// error as the annuity one does.
TEST_F(CapitalTest, MixFullCheckWantsTheWeightsToTotalOneAndStillChecksThemAfterABadAdjustment) {
  struct Case { double a, wi, wd, wc, wf; bool ok; std::vector<int> numbers; std::vector<std::string> texts; };
  const Case cases[] = {
      {0.0, 0.25, 0.25, 0.25, 0.25, true, {}, {}},
      {0.0, 0.25, 0.25, 0.25, 0.24, false, {53}, {"The shares must total 100% (they now total 99.00%)."}},
      {0.0, 0.25, 0.25, 0.25, 0.26, false, {53}, {"The shares must total 100% (they now total 101.00%)."}},
      {0.06, 0.25, 0.25, 0.25, 0.25, false, {13}, {"The value must lie between 5.00% and -5.00%."}},
      {-0.06, 1.0, 0.0, 0.0, 0.5, false, {13, 53},
       {"The value must lie between 5.00% and -5.00%.", "The shares must total 100% (they now total 150.00%)."}},
  };
  for (const Case& c : cases) {
    EP_IS_View& v = OpenIs();
    InvestmentMixRecord* r = v.GetRecord();
    r->m_dRateAdjustment = c.a;
    r->m_dInterestWeight = c.wi;
    r->m_dDividendWeight = c.wd;
    r->m_dCapitalGainsWeight = c.wc;
    r->m_dDeferredGainsWeight = c.wf;
    boxes.boxes.clear();
    // Lives for one pass of the loop, so the numbers it gathers start empty for each case.
    ScopedShownErrorMessages shown;
    EXPECT_EQ(v.ValidateAll(TRUE) != FALSE, c.ok) << c.a << " " << c.wf;
    EXPECT_EQ(shown.numbers, c.numbers);
    EXPECT_EQ(Texts(), c.texts);
    // The adjustment is left at the bound it crossed.
    EXPECT_LE(std::fabs(r->m_dRateAdjustment), 0.05);
  }
}

// Repeats the calculation by hand, year by year, next to the columns the view wrote. B is the
// running balance and F the sum of the returns whose tax is deferred.
TEST_F(CapitalTest, CiGrowsTheDepositsTaxesTheMixAndCreditsEachPremium) {
  CG_CI_View& v = OpenCi();
  InvestmentMixRecord* r = v.GetRecord();
  r->m_dTaxRate = 0.45;
  r->m_dRateAdjustment = 0.01;
  r->m_dInterestWeight = 0.4;
  r->m_dDividendWeight = 0.2;
  r->m_dCapitalGainsWeight = 0.1;
  r->m_dDeferredGainsWeight = 0.3;
  ASSERT_TRUE(v.Calculate());
  const double t = 0.45, g = 0.5;
  // The tax on one dollar of yearly return: interest at the full rate, dividends at (t - 0.2) x
  // 1.25, and capital gains on the half that is taxable. The deferred share of 0.3 is missing on
  // purpose, as it bears no yearly tax.
  const double blend = t * 0.4 + 0.2 * (t - 0.2) * 1.25 + t * 0.1 * g;
  double B = 0.0, F = 0.0;
  const double rates[] = {0.06, 0.06, 0.08};  // the band rate plus 1 %
  for (int i = 0; i < 3; ++i) {
    // The deposit goes in before the return is worked out, so it earns for the whole of its first
    // year.
    B += 1000.0 * (i + 1);
    EXPECT_DOUBLE_EQ(Result(0, i), 1000.0 * (i + 1)) << "the deposit comes from the case";
    const double ret = rates[i] * B;
    F += ret * 0.3;
    EXPECT_NEAR(Result(1, i), ret, 1e-9) << i;
    EXPECT_NEAR(Result(2, i), ret * blend, 1e-9) << i;
    // Only the yearly tax leaves the balance. The tax on the deferred gains is taken off the
    // reported cash-out value but not off B, so it never compounds. Year 0: B = 1,000 + 60 - 15.9
    // = 1,044.10, F = 18, and column 3 shows 1,044.10 - 18 x 0.45 x 0.5 = 1,040.05.
    B += ret - ret * blend;
    EXPECT_NEAR(Result(3, i), B - F * t * g, 1e-9) << i;
    // The credit stands in its own column and is not added to the balance.
    EXPECT_DOUBLE_EQ(Result(5, i), CapitalArithmetic::DonationCredit(1000.0 * (i + 1), t)) << i;
  }
  // Year 1: 1,000 deposited earns 60, taxed at 0.45 x 0.4 + 0.2 x 0.3125 + 0.45 x 0.1 x 0.5 = 26.5 %.
  EXPECT_NEAR(Result(1, 0), 60.0, 1e-9);
  EXPECT_NEAR(Result(2, 0), 15.9, 1e-9);
  EXPECT_DOUBLE_EQ(Result(5, 0), 411.0);  // (1,000 - 200) x 0.45 + 51
  EXPECT_EQ(v.m_nYear, 3);
}

TEST_F(CapitalTest, MixANegativeBalanceEarnsNothingAndDeferredGainsAreTaxedOnlyOnCashOut) {
  // One large negative deposit keeps the balance below zero in all three years: -5,000, -4,000,
  // -3,000. With no return there is nothing to tax either.
  for (int y = 0; y < 3; ++y) caseData->SetScheduleValue(0, y, y == 0 ? -5000.0 : 1000.0);
  CG_CI_View& v = OpenCi();
  InvestmentMixRecord* r = v.GetRecord();
  r->m_dTaxRate = 0.4;
  // With the whole return deferred the yearly tax column must be 0, and the tax appears only in
  // column 3.
  r->m_dDeferredGainsWeight = 1.0;
  ASSERT_TRUE(v.Calculate());
  EXPECT_DOUBLE_EQ(Result(1, 0), 0.0);  // -5,000
  EXPECT_DOUBLE_EQ(Result(1, 1), 0.0);  // -4,000
  EXPECT_DOUBLE_EQ(Result(2, 1), 0.0);
  // Only the case changes here, not the record. The second Calculate on the same view has to read
  // the schedule again for the checks below to hold.
  caseData->SetScheduleValue(0, 0, 1000.0);
  ASSERT_TRUE(v.Calculate());
  double returns = 0.0;
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(Result(2, i), 0.0) << i;
    returns += Result(1, i);
  }
  // Nothing was taxed on the way, so the balance is simply the three deposits plus all returns.
  // The cash-out then taxes half of those returns at 0.4, once.
  const double balance = 3000.0 + returns;
  EXPECT_NEAR(Result(3, 2), balance - 0.4 * 0.5 * returns, 1e-9);
}

TEST_F(CapitalTest, IsComparesTheCaseColumnWithTheInvestmentAndLeavesNoGainWithoutAValue) {
  EP_IS_View& v = OpenIs();
  InvestmentMixRecord* r = v.GetRecord();
  r->m_dInterestWeight = 1.0;
  // Puts a marker in column 5 before the calculation. The check further down compares the column
  // with the case's own schedule, read back at that moment, and not with a fixed figure.
  for (int i = 0; i < 3; ++i) doc->m_pOutputDef->GetGroup(0)->GetColumn(5)->SetAt(i, -1.0);
  ASSERT_TRUE(v.Calculate());
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(Result(4, i), 300000.0 + i) << "the compared value comes from the case";
    // Column 6 is the gain in dollars over the cash-out value, column 7 the same gain in percent:
    // a compared value twice the cash-out value gives 200 - 100 = 100.
    EXPECT_DOUBLE_EQ(Result(6, i), Result(4, i) - Result(3, i)) << i;
    EXPECT_DOUBLE_EQ(Result(7, i), Result(4, i) * 100.0 / Result(3, i) - 100.0) << i;
  }
  EXPECT_DOUBLE_EQ(Result(5, 0), caseData->GetScheduleValue(1, 0)) << "column 5 is the case's, never written";
  // No deposits: no cash-out value, and the gain over it has no figure.
  for (int y = 0; y < 3; ++y) caseData->SetScheduleValue(0, y, 0.0);
  // A cash-out value of 0 still allows a difference, 300,000 - 0, but would be the divisor of the
  // percentage, which is therefore marked as NaN.
  ASSERT_TRUE(v.Calculate());
  EXPECT_DOUBLE_EQ(Result(3, 0), 0.0);
  EXPECT_DOUBLE_EQ(Result(6, 0), 300000.0);
  // isnan is needed because NaN compares unequal even to itself.
  EXPECT_TRUE(std::isnan(Result(7, 0)));
}

TEST_F(CapitalTest, IsSecondChartsFirstSeriesIsTheCasesInsuranceCost) {
  EP_IS_View& v = OpenIs();
  v.GetRecord()->m_dInterestWeight = 1.0;
  // The chart values are compared with the output columns, so the calculation has to have run
  // first.
  ASSERT_TRUE(v.EnsureCalculated());
  // The charts show the year held in m_nYear, a zero-based index into the schedules: 700 + 2 =
  // 702. GetChartValue takes the chart first, then the series.
  v.m_nYear = 2;
  EXPECT_DOUBLE_EQ(v.GetChartValue(1, 0), 702.0);
  EXPECT_DOUBLE_EQ(v.GetChartValue(0, 0), Result(4, 2));
  EXPECT_DOUBLE_EQ(v.GetChartValue(1, 1), Result(2, 2));
  CString note;
  // Changed with no new calculation: the note takes the adjustment straight from the record and
  // prints it in percent with its sign and two decimals.
  v.GetRecord()->m_dRateAdjustment = -0.015;
  v.GetChartNote(0, note);
  EXPECT_STREQ(note.GetString(),
               "Outside investment at the illustration's interest rate plus -1.50%, taxed by the investment mix shown.");
}

TEST_F(CapitalTest, MixRecordsKeepTheFiveValuesAfterTheCommonFields) {
  CG_CI_Record out;
  // Five different values, so a field read back into its neighbour's place shows.
  out.m_dRateAdjustment = 0.01;
  out.m_dInterestWeight = 0.2;
  out.m_dDividendWeight = 0.3;
  out.m_dCapitalGainsWeight = 0.4;
  out.m_dDeferredGainsWeight = 0.1;
  CMemFile file;
  {
    // The block ends the archive before the bytes are taken from the file.
    CArchive ar(&file, CArchive::store);
    out.Serialize(ar);
  }
  const std::vector<BYTE> bytes = file.Data();
  CG_CI_Record in;
  {
    CMemFile source(bytes);
    CArchive ar(&source, CArchive::load);
    in.Serialize(ar);
  }
  EXPECT_EQ(in.m_dRateAdjustment, 0.01);
  EXPECT_EQ(in.m_dInterestWeight, 0.2);
  EXPECT_EQ(in.m_dDividendWeight, 0.3);
  EXPECT_EQ(in.m_dCapitalGainsWeight, 0.4);
  EXPECT_EQ(in.m_dDeferredGainsWeight, 0.1);
  // Nothing but the five doubles follows the common part.
  CConceptRecord common;
  // A common record written alone gives the length of the common part. That works because out left
  // its common fields as constructed; a longer text in one of them would upset the sum below.
  CMemFile plain;
  {
    CArchive ar(&plain, CArchive::store);
    common.Serialize(ar);
  }
  EXPECT_EQ(bytes.size(), plain.Data().size() + 5 * sizeof(double));
  RecordFieldList fields;
  in.DescribeFields(fields);
  ASSERT_GE(fields.size(), 5u);
  EXPECT_EQ(fields[fields.size() - 5].name, "rate adjustment");
  EXPECT_EQ(fields.back().name, "deferred-gains weight");
}

// ---------------------------------------------------------------------------------------
// The annuity comparisons.

TEST(AnnuitySummaryTest, TheGiftsCreditFollowsItsThreeBands) {
  struct Case { double F, t, G; };
  // Amounts at or below 0 are multiplied by the tax rate alone, with no 25.5 % band: -1,000 x 0.45
  // = -450. Above 200 the rule is the donation credit's: 800 x 0.45 + 51 = 411.
  const Case cases[] = {{150.0, 0.45, 38.25}, {200.0, 0.45, 51.0}, {1000.0, 0.45, 411.0}, {-1000.0, 0.45, -450.0},
                        {0.0, 0.45, 0.0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(AnnuitySummary::GiftCredit(c.F, c.t), c.G) << c.F;
}

TEST(AnnuitySummaryTest, ANegativeCreditIsSpreadOverTheLifeExpectancyInPayments) {
  // A male aged 65: 18.6 years, or 223.2 monthly payments.
  const AnnuitySummary::GiftAnnuity yearly = AnnuitySummary::Gift(20600.0, 1000.0, 1, 65, false, 0.45);
  EXPECT_DOUBLE_EQ(yearly.lifeExpectancy, 18.6);
  EXPECT_NEAR(yearly.gift, -2000.0, 1e-9);
  EXPECT_TRUE(yearly.spread);
  EXPECT_NEAR(yearly.credit, -900.0 / 18.6, 1e-12);
  EXPECT_NEAR(yearly.income, 1000.0 - 900.0 / 18.6, 1e-12);
  // With monthly payments the life expectancy is counted in months: 500 x 223.2 - 100,000 =
  // 11,600. The gift is positive, so its credit of 5,181 stays one sum and is not spread.
  const AnnuitySummary::GiftAnnuity monthly = AnnuitySummary::Gift(100000.0, 500.0, 1, 65, true, 0.45);
  EXPECT_NEAR(monthly.lifeExpectancy, 223.2, 1e-12);
  EXPECT_NEAR(monthly.gift, 11600.0, 1e-9);
  EXPECT_FALSE(monthly.spread);
  EXPECT_NEAR(monthly.credit, (11600.0 - 200.0) * 0.45 + 51.0, 1e-9);
  EXPECT_DOUBLE_EQ(monthly.income, 500.0) << "a positive credit is shown, not added";
  // A client younger than the table's first age reads its first row.
  EXPECT_DOUBLE_EQ(AnnuitySummary::Gift(1.0, 1.0, 0, 4, false, 0.4).lifeExpectancy, 74.4);
}

TEST(AnnuitySummaryTest, TheComparisonIsAgainstAtLeastOneDollarAndCgCaTakesWholeDollars) {
  EXPECT_DOUBLE_EQ(AnnuitySummary::Advantage(150.0, 100.0, false), 0.5);
  // The divisor never falls below 1, so a comparison with 0 or a few cents still gives a finite
  // figure: 3 / 1 - 1 = 2.
  EXPECT_DOUBLE_EQ(AnnuitySummary::Advantage(3.0, 0.5, false), 2.0);   // B of 1 or less: against 1
  EXPECT_DOUBLE_EQ(AnnuitySummary::Advantage(3.0, 1.0, false), 2.0);
  // With whole dollars both amounts are cut before the division. Uncut, 150.9 / 100.7 - 1 would be
  // about 0.4985.
  EXPECT_DOUBLE_EQ(AnnuitySummary::Advantage(150.9, 100.7, true), 0.5);  // 150 / 100 - 1
  EXPECT_DOUBLE_EQ(AnnuitySummary::Advantage(3.9, 1.9, true), 2.0);      // floor(B) = 1: against 1
}

TEST(AnnuitySummaryTest, TheYieldHasNoFigureAtATaxRateOfOne) {
  // The income is grossed up for tax and taken as a percentage of the capital: 550 / 0.55 = 1,000,
  // which is 10 % of 10,000. A tax rate of 1 or a capital of 0 would divide by zero, so both give
  // an empty result.
  EXPECT_NEAR(*AnnuitySummary::Yield(550.0, 0.45, 10000.0), 10.0, 1e-12);
  EXPECT_FALSE(AnnuitySummary::Yield(550.0, 1.0, 10000.0).has_value());
  EXPECT_FALSE(AnnuitySummary::Yield(550.0, 0.45, 0.0).has_value());
}

TEST(AnnuitySummaryTest, MonthlyPaymentsTakeTheMonthlyRateBeforeTheInterest) {
  const AnnuitySummary::PlainInterest p = AnnuitySummary::Plain(100000.0, 0.06, true, 0.45);
  EXPECT_NEAR(p.rate, 0.0048676, 1e-7);
  char printed[32];
  std::snprintf(printed, sizeof printed, "%0.2lf%%", p.rate * 100.0);
  // A twelfth of 6 % would print as 0.50%, so the text alone tells the compounded rate from the
  // simple one.
  EXPECT_STREQ(printed, "0.49%");
  // One month on 100,000 gives about 486.76, and about 267.72 after tax at 45 %.
  EXPECT_NEAR(p.interest, 100000.0 * p.rate, 1e-9);
  EXPECT_NEAR(p.afterTax, p.interest * 0.55, 1e-9);
  EXPECT_DOUBLE_EQ(AnnuitySummary::Plain(100000.0, 0.06, false, 0.45).interest, 6000.0);
}

TEST_F(CapitalTest, AnnuityFieldChecksNameTheCapitalWith11AndTheOtherAmountsWith27) {
  struct Case { UINT id; bool money; double typed, kept; const char* text; };
  const char* k11 = "The lump sum must be at least $1.";
  const char* k27 = "The amount must be at least $1.";
  const char* k13 = "The value must lie between 30.00% and 0.00%.";
  // EP_IA: the premium is 1216, the rate 1217; CG_CA and CG_IA have the rate at 1216.
  const Case ia[] = {{1213, true, 0.0, 1.0, k11}, {1214, true, 0.5, 1.0, k27}, {1215, true, -3.0, 1.0, k27},
                     {1216, true, 0.0, 1.0, k27}, {1217, false, 0.31, 0.3, k13}, {1217, false, 0.05, 0.05, nullptr}};
  const Case ca[] = {{1213, true, 0.0, 1.0, k11}, {1214, true, 0.0, 1.0, k27}, {1216, false, 0.4, 0.3, k13},
                     {1216, false, -0.01, 0.0, k13}};
  // Works through the common base class, so one loop serves all three views.
  auto run = [&](AnnuityView& v, const Case* cases, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) {
      const Case& c = cases[k];
      boxes.boxes.clear();
      CMoney money(c.typed);
      double rate = c.typed;
      // Validate takes an untyped pointer, so the caller must pass the type the field expects: a
      // CMoney for amounts, a double for rates. The money flag in each case keeps the two apart.
      void* value = c.money ? static_cast<void*>(&money) : static_cast<void*>(&rate);
      EXPECT_EQ(v.Validate(c.id, value), c.text != nullptr ? 1 : 0) << c.id;
      EXPECT_DOUBLE_EQ(c.money ? money.GetValue() : rate, c.kept) << c.id;
      EXPECT_EQ(Texts(), c.text != nullptr ? std::vector<std::string>{c.text} : std::vector<std::string>{}) << c.id;
    }
  };
  // Each Open destroys the view before it, so one run has to end before the next view is made.
  run(OpenIa(), ia, std::size(ia));
  run(OpenCa(), ca, std::size(ca));
  run(OpenGia(), ca, std::size(ca));
}

TEST_F(CapitalTest, AnnuityFullCheckStopsAtTheFirstBadFieldInItsOrderAndNamesTheCapitalWith27) {
  EP_IA_View& v = OpenIa();
  EP_IA_Record* r = v.GetRecord();
  struct Step { const char* what; int number; };
  // Everything bad: the rate first, then capital, payment, taxable part and premium, each
  // clamped (and so good) once reported.
  r->m_dComparisonRate = 0.5;
  r->m_mCapital = 0.0;
  r->m_mAnnuityPayment = 0.0;
  r->m_mTaxablePart = 0.0;
  r->m_mInsurancePremium = 0.0;
  std::vector<int> numbers;
  // Five bad fields take five failing rounds, each clamping the field it reports, and the sixth
  // passes. The limit of six also ends the loop if a field is never mended.
  for (int k = 0; k < 6; ++k) {
    ScopedShownErrorMessages shown;
    const BOOL ok = v.ValidateAll(TRUE);
    numbers.insert(numbers.end(), shown.numbers.begin(), shown.numbers.end());
    if (ok) break;
  }
  // The rate reports 13 and the four amounts 27. The capital, too, gives 27 here, though its own
  // field check shows the lump-sum text.
  EXPECT_EQ(numbers, (std::vector<int>{13, 27, 27, 27, 27}));
  EXPECT_DOUBLE_EQ(r->m_dComparisonRate, 0.3);
  EXPECT_DOUBLE_EQ(r->m_mInsurancePremium.GetValue(), 1.0);
}

TEST_F(CapitalTest, CaSummaryFiguresForAMale65) {
  CG_CA_View& v = OpenCa();
  CG_CA_Record* r = v.GetRecord();
  EXPECT_STREQ(r->m_strDescription.GetString(), "Test");
  EXPECT_EQ(r->m_nAge, 65);
  r->m_dTaxRate = 0.45;
  r->m_mCapital = 100000.0;
  r->m_mAnnuityPayment = 8000.0;
  r->m_mTaxablePart = 2000.0;
  r->m_dComparisonRate = 0.06;
  ASSERT_TRUE(v.ValidateAll(TRUE));
  auto res = Results();
  EXPECT_DOUBLE_EQ(res["m_dInterest"], 6000.0);
  EXPECT_DOUBLE_EQ(res["m_dInterestAfterTax"], 3300.0);
  EXPECT_DOUBLE_EQ(res["m_dLifeExpectancy"], 18.6);
  // The taxable part of each payment times the life expectancy, less the capital: 37,200 - 100,000
  // = -62,800.
  EXPECT_NEAR(res["m_dGift"], 2000.0 * 18.6 - 100000.0, 1e-9);
  // F = -62,800: G = F t = -28,260 spread over 18.6 years.
  EXPECT_NEAR(res["m_dCredit"], -28260.0 / 18.6, 1e-9);
  const double H = 2000.0 - 28260.0 / 18.6;
  EXPECT_NEAR(res["m_dIncome"], H, 1e-9);
  // The advantage compares whole dollars, the difference does not. H is about 480.65, so the
  // advantage is 480 / 3,300 - 1, about -85.45 %, while the difference keeps the cents at about
  // -2,819.35.
  EXPECT_NEAR(res["m_dAdvantage"], (std::floor(H) / 3300.0 - 1.0) * 100.0, 1e-9);
  EXPECT_NEAR(res["m_dDifference"], H - 3300.0, 1e-9);
  // Only the record changes; the results are worked out afresh when they are asked for, without a
  // call to Calculate.
  r->m_bMonthly = 1;
  res = Results();
  EXPECT_NEAR(res["m_dLifeExpectancy"], 223.2, 1e-12);
  EXPECT_NEAR(res["m_dPeriodRate"], 0.0048676, 1e-7);
}

TEST_F(CapitalTest, CaEnablesTheClientFieldsAndKeepsASavedDescription) {
  CG_CA_View& v = OpenCa();
  // The case is T100 here as well, yet these fields stay open to the user, unlike those of EP_IA.
  for (int i = 0; i <= 5; ++i) EXPECT_TRUE(Enabled(i)) << i;
  EXPECT_FALSE(v.m_bGeneralDisclaimers);
  v.GetRecord()->m_strDescription = "Charity of St. Anne";
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    v.GetRecord()->Serialize(ar);
  }
  const std::vector<BYTE> bytes = file.Data();
  // A newly constructed record, so the text checked at the end can only have come from the
  // archive.
  CG_CA_Record loaded;
  CMemFile source(bytes);
  CArchive ar(&source, CArchive::load);
  loaded.Serialize(ar);
  EXPECT_STREQ(loaded.m_strDescription.GetString(), "Charity of St. Anne");
}

TEST_F(CapitalTest, IaCopiesTheCaseAndItsPremiumOnlyForT100) {
  {
    EP_IA_View& v = OpenIa();
    EP_IA_Record* r = v.GetRecord();
    EXPECT_STREQ(r->m_strClientName.GetString(), "J. Smith");
    EXPECT_DOUBLE_EQ(r->m_mInsurancePremium.GetValue(), 1000.0) << "the case's premium of year 0";
    // Binder 1 is not in this list: the test makes no statement about it for a T100 case.
    for (int i : {0, 2, 3, 4, 5, 6}) EXPECT_FALSE(Enabled(i)) << i;
    EXPECT_TRUE(v.m_bGeneralDisclaimers);
  }
  // Has to change before the view is opened, because the client and premium are copied into the
  // record while it opens.
  caseData->m_nProductType = 0;
  EP_IA_View& v = OpenIa();
  EP_IA_Record* r = v.GetRecord();
  EXPECT_STREQ(r->m_strClientName.GetString(), "") << "nothing comes from a case that is not T100";
  EXPECT_DOUBLE_EQ(r->m_mInsurancePremium.GetValue(), 0.0);
  for (int i = 0; i <= 6; ++i) EXPECT_TRUE(Enabled(i)) << i;
  EXPECT_FALSE(v.m_bGeneralDisclaimers);
}

TEST_F(CapitalTest, IaSummaryTakesThePremiumAndStatesTheYieldOnlyBelowATaxRateOf1) {
  EP_IA_View& v = OpenIa();
  EP_IA_Record* r = v.GetRecord();
  r->m_dTaxRate = 0.5;
  r->m_mCapital = 100000.0;
  r->m_mAnnuityPayment = 9000.0;
  r->m_mTaxablePart = 2000.0;
  r->m_mInsurancePremium = 3000.0;
  r->m_dComparisonRate = 0.05;
  auto res = Results();
  // 100,000 x 0.05 = 5,000 of interest, half of it lost to tax.
  EXPECT_DOUBLE_EQ(res["m_dInterestAfterTax"], 2500.0);
  EXPECT_DOUBLE_EQ(res["m_dAnnuityAfterTax"], 8000.0);  // 9,000 - 2,000 x 0.5
  // The premium comes off the annuity after tax: 8,000 - 3,000. Set against 2,500 of interest
  // after tax, that is twice as much, hence an advantage of 100 %.
  EXPECT_DOUBLE_EQ(res["m_dIncome"], 5000.0);
  EXPECT_DOUBLE_EQ(res["m_dYield"], 10.0);  // (5,000 / 0.5) x 100 / 100,000
  EXPECT_DOUBLE_EQ(res["m_dAdvantage"], 100.0);
  EXPECT_DOUBLE_EQ(res["m_dDifference"], 2500.0);
  r->m_dTaxRate = 1.0;
  res = Results();
  // The yield must be left out altogether, not reported as 0, which is why count is used.
  EXPECT_EQ(res.count("m_dYield"), 0u);
}

TEST_F(CapitalTest, GiaOutsideT100LeavesTheAmountToTheUserSoTheFormCanPass) {
  caseData->m_nProductType = 0;
  CG_IA_View& v = OpenGia();
  CG_IA_Record* r = v.GetRecord();
  EXPECT_DOUBLE_EQ(r->m_mAmount.GetValue(), 0.0);
  EXPECT_TRUE(Enabled(6));
  for (int i = 0; i <= 5; ++i) EXPECT_TRUE(Enabled(i)) << i;
  r->m_nAge = 60;
  r->m_nLastAge = 62;
  r->m_mAmount = 50000.0;
  r->m_mCapital = 100000.0;
  r->m_mAnnuityPayment = 8000.0;
  r->m_mTaxablePart = 2000.0;
  r->m_dComparisonRate = 0.05;
  // An empty beneficiary table would fail the full check with error 29, so one row is added.
  r->m_table.AddRow();
  ScopedShownErrorMessages shown;
  EXPECT_TRUE(v.ValidateAll(TRUE));
  EXPECT_TRUE(shown.numbers.empty());
}

TEST_F(CapitalTest, GiaAnEmptyTableStopsTheWholeCheckWith29OnlyWhenTablesAreChecked) {
  CG_IA_View& v = OpenGia();
  CG_IA_Record* r = v.GetRecord();
  r->m_mCapital = 100000.0;
  r->m_mAnnuityPayment = 8000.0;
  r->m_mTaxablePart = 2000.0;
  EXPECT_TRUE(v.IsDataTableEmpty());
  {
    ScopedShownErrorMessages shown;
    EXPECT_FALSE(v.ValidateAll(TRUE));
    EXPECT_EQ(shown.numbers, std::vector<int>{29});
  }
  // The argument switches the table check. The other fields are already good, so with FALSE the
  // same record passes.
  EXPECT_TRUE(v.ValidateAll(FALSE));
  // A row that exists is enough, even one with nothing filled in.
  r->m_table.AddRow();
  EXPECT_FALSE(v.IsDataTableEmpty());
  EXPECT_TRUE(v.ValidateAll(TRUE));
}

TEST_F(CapitalTest, GiaChargesEachPaymentAndCreditsOnlyTheCharities) {
  CG_IA_View& v = OpenGia();
  CG_IA_Record* r = v.GetRecord();
  r->m_dTaxRate = 0.45;
  r->m_bMonthly = 1;
  r->m_mCapital = 100000.0;
  r->m_mAnnuityPayment = 1000.0;
  r->m_mTaxablePart = 200.0;
  r->m_dComparisonRate = 0.06;
  auto& t = r->m_table;
  ASSERT_TRUE(t.AddRow());
  // The second argument is the column: 0 the name, 2 the payment, 3 the charity flag. A new row
  // counts as a charity, so the first row needs no flag and the second is set to 0 to lose its
  // credit.
  t.SetCellText(0, 0, "Red Cross", nullptr);
  t.SetCellText(0, 2, "100", nullptr);
  ASSERT_TRUE(t.AddRow());
  t.SetCellText(1, 0, "Nephew", nullptr);
  t.SetCellText(1, 2, "50", nullptr);
  t.SetCellText(1, 3, "0", nullptr);
  auto res = Results();
  // Monthly payments of 100 to a charity: ((1,200 - 200) x t + 51) / 12 a payment.
  const double credit = ((1200.0 - 200.0) * 0.45 + 51.0) / 12.0;
  EXPECT_NEAR(res["m_dCredits"], credit, 1e-12);
  EXPECT_NEAR(res["m_dAnnuityAfterTax"], 1000.0 - 200.0 * 0.45, 1e-12);
  // Both payments, 100 and 50, are charged against the annuity, but only the charity's earns a
  // credit: 1,000 - 90 - 150 + 41.75 = 801.75.
  EXPECT_NEAR(res["m_dIncome"], 1000.0 - 90.0 - 150.0 + credit, 1e-12);
}

TEST(BeneficiaryTableTest, FiveRowsNewRowsAreCharitiesTheEntryRowShowsZeroAndNamesKeep20Characters) {
  CG_IA_BeneficiaryTableRecord t;
  EXPECT_EQ(t.GetHelpId(), 151973u);
  CGXStyle entry;
  // The table is still empty, so row 0 is the entry row, which shows 0 although a row that is
  // really added starts with 1.
  t.GetCellValue(0, 3, entry);
  EXPECT_STREQ(entry.GetValue().GetString(), "0");
  for (int k = 0; k < 5; ++k) {
    EXPECT_TRUE(t.CanAddRow());
    ASSERT_TRUE(t.AddRow());
  }
  EXPECT_FALSE(t.CanAddRow());
  EXPECT_FALSE(t.AddRow());
  EXPECT_EQ(t.GetRowCount(), 5);
  CGXStyle charity;
  t.GetCellValue(4, 3, charity);
  EXPECT_STREQ(charity.GetValue().GetString(), "1");
  // A removed row added again starts as a constructed one.
  t.SetCellText(4, 3, "0", nullptr);
  t.RemoveRowsFrom(4);
  ASSERT_TRUE(t.AddRow());
  EXPECT_EQ(t.m_rows[4].charity, 1);
  // The name is cut to 20 characters, spaces included, and the cut may fall inside a word.
  t.SetCellText(0, 0, "The Very Long Name Of A Foundation", nullptr);
  EXPECT_STREQ(t.m_rows[0].name, "The Very Long Name O");
  t.SetCellText(0, 1, "2500.5", nullptr);
  CGXStyle amount;
  t.GetCellValue(0, 1, amount);
  EXPECT_STREQ(amount.GetValue().GetString(), "2500.5");
}

TEST(BeneficiaryTableTest, TheRecordWritesTheTableBeforeItsFieldsAndReadsThreeRowsBackInOrder) {
  CG_IA_Record out;
  out.m_mCapital = 123.0;
  out.m_dComparisonRate = 0.04;
  const char* names[] = {"Alpha", "Beta", "Gamma"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(out.m_table.AddRow());
    out.m_table.SetCellText(i, 0, names[i], nullptr);
    out.m_table.SetCellText(i, 2, std::to_string(10 * (i + 1)).c_str(), nullptr);
  }
  // Only the middle row loses its flag, so rows read back out of order or shifted by one would be
  // noticed.
  out.m_table.SetCellText(1, 3, "0", nullptr);
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    out.Serialize(ar);
  }
  const std::vector<BYTE> bytes = file.Data();
  // After the common part: the row count, then the first row's name.
  CConceptRecord common;
  CMemFile plain;
  {
    CArchive ar(&plain, CArchive::store);
    common.Serialize(ar);
  }
  // The length of the common part is the offset at which the concept's own data begins.
  const std::size_t at = plain.Data().size();
  ASSERT_GT(bytes.size(), at + 2);
  // The low byte of the row count. Were the record's fields written before the table, this byte
  // would belong to one of them.
  EXPECT_EQ(bytes[at], 3);
  CG_IA_Record in;
  {
    CMemFile source(bytes);
    CArchive ar(&source, CArchive::load);
    in.Serialize(ar);
  }
  ASSERT_EQ(in.m_table.GetRowCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_STREQ(in.m_table.m_rows[i].name, names[i]);
    EXPECT_DOUBLE_EQ(in.m_table.m_rows[i].payment.GetValue(), 10.0 * (i + 1));
    EXPECT_EQ(in.m_table.m_rows[i].charity, i == 1 ? 0 : 1);
  }
  EXPECT_DOUBLE_EQ(in.m_mCapital.GetValue(), 123.0);
  EXPECT_DOUBLE_EQ(in.m_dComparisonRate, 0.04);
  // The record hands out its own table and not a copy, so edits made through GetTable reach the
  // record.
  EXPECT_EQ(in.GetTable(0), &in.m_table);
}

}  // namespace
