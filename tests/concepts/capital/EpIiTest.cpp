// EP_II without a window: the lump sum from the case, its mode and its following of the
// premiums, the field checks and the whole-form checks in their order, the investment and
// the two fundings year by year, the move of the policy ledger between its two tables, the
// premium button's message, and the report's paragraphs and chart values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "concepts/capital/CI_SD_View.h"
#include "concepts/capital/EP_II_View.h"
#include "forms/records/CRecordFormatException.h"
#include "forms/stores/CLayoutTable.h"
#include "forms/stores/CReportLayout.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/win/Resources.h"
#include "tests/concepts/capital/CapitalTestFixture.h"

namespace {

using capital_test::CapitalTest;

// F(x) over the ten premium years.
double F(double x) {
  double sum = 0.0;
  for (int i = 0; i < 10; ++i) sum += 1.0 / std::pow(x, i);
  return sum;
}

class EpIiTest : public CapitalTest {
 protected:
  EP_II_View& OpenIi() { return Open<EP_II_View>(0, "EP_II_View", "IDI_EP_II", "IDD_EP_II"); }
  // A lump sum of 40,000 the user enters, at 6 %, taxed wholly as interest.
  EP_II_View& OpenFilled(BYTE spda) {
    caseData->m_dCaseAmount = 40000.0;
    EP_II_View& v = OpenIi();
    auto* r = v.GetRecord();
    r->m_bSpdaFunding = spda;
    r->m_dInterestWeight = 1.0;
    return v;
  }
};

TEST_F(EpIiTest, ANewRecordFromACaseWithoutAnAmountFollowsThePremiums) {
  // Annuity funding: h P0 / (1 - t + h t / N), h = F(1.06) = 7.80169..., gives 42,769.26.
  EP_II_View& v = OpenIi();
  auto* r = v.GetRecord();
  EXPECT_DOUBLE_EQ(r->m_dFundingRate, 0.06);
  EXPECT_EQ(r->m_nLumpSumMode, 1);
  const double h = F(1.06);
  EXPECT_NEAR(r->m_mLumpSum.GetValue(), h * 5000.0 / (1.0 - 0.4 + h * 0.4 / 10), 1e-9);
  EXPECT_NEAR(r->m_mLumpSum.GetValue(), 42769.26, 0.005);
  EXPECT_FALSE(Enabled(16));
  EXPECT_TRUE(Enabled(14));
  // SPDA funding: P0 x F(1 + 0.6 x 0.06) = 42,863.69.
  BYTE spda = 1;
  EXPECT_EQ(v.Validate(1212, &spda), 0);
  EXPECT_NEAR(r->m_mLumpSum.GetValue(), 5000.0 * F(1.036), 1e-9);
  EXPECT_NEAR(r->m_mLumpSum.GetValue(), 42863.69, 0.005);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(EpIiTest, TheModeComesFromTheCaseRateAndAmount) {
  struct Case {
    double rate, amount;
    int mode;
    bool modeEnabled, lumpEnabled;
  };
  const Case cases[] = {
      {0.06, 50000.0, 0, true, true},
      {0.06, 0.0000009, 1, true, false},    // within 0.000001 of 0
      {0.06, -0.0000009, 1, true, false},
      {0.06, 0.000001, 0, true, true},      // on the bound: not nil
      {0.0, 50000.0, 0, false, true},       // a rate of 0 forces mode 0 and locks it
  };
  for (const Case& c : cases) {
    caseData->m_dCaseRate = c.rate;
    caseData->m_dCaseAmount = c.amount;
    EP_II_View& v = OpenIi();
    EXPECT_EQ(v.GetRecord()->m_nLumpSumMode, c.mode) << c.rate << " " << c.amount;
    EXPECT_EQ(Enabled(14), c.modeEnabled) << c.rate << " " << c.amount;
    EXPECT_EQ(Enabled(16), c.lumpEnabled) << c.rate << " " << c.amount;
    // Only a case amount of exactly 0 lets the premiums set the lump sum.
    EXPECT_DOUBLE_EQ(v.GetRecord()->m_mLumpSum.GetValue(), c.amount) << c.rate << " " << c.amount;
  }
}

TEST_F(EpIiTest, TheLumpSumFollowsEveryInputItDependsOnWhileTheModeIsSet) {
  EP_II_View& v = OpenIi();
  auto* r = v.GetRecord();
  const double h = F(1.06);
  double tax = 0.5;  // the record's tax rate
  EXPECT_EQ(v.Validate(1207, &tax), 0);
  EXPECT_NEAR(r->m_mLumpSum.GetValue(), h * 5000.0 / (1.0 - 0.5 + h * 0.5 / 10), 1e-9);
  double rate = 0.08;
  EXPECT_EQ(v.Validate(1215, &rate), 0);
  const double h8 = F(1.08);
  EXPECT_NEAR(r->m_mLumpSum.GetValue(), h8 * 5000.0 / (1.0 - 0.5 + h8 * 0.5 / 10), 1e-9);
  // A lump sum typed in this state is replaced.
  CMoney typed(12345.0);
  EXPECT_EQ(v.Validate(1216, &typed), 0);
  EXPECT_NEAR(r->m_mLumpSum.GetValue(), h8 * 5000.0 / (1.0 - 0.5 + h8 * 0.5 / 10), 1e-9);
  // Mode 0 gives the field back, and a typed amount stays.
  BYTE off = 0;
  EXPECT_EQ(v.Validate(1214, &off), 0);
  EXPECT_TRUE(Enabled(16));
  EXPECT_EQ(v.Validate(1216, &typed), 0);
  EXPECT_DOUBLE_EQ(r->m_mLumpSum.GetValue(), 12345.0);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(EpIiTest, EachFieldCheckRefusesClampsAndNamesItsBounds) {
  struct Case {
    UINT id;
    double typed, clamped;
    int message;
    const char* text;
  };
  const Case cases[] = {
      {1213, 0.06, 0.05, 13, "The value must lie between 5.00% and -5.00%."},
      {1213, -0.07, -0.05, 13, "The value must lie between 5.00% and -5.00%."},
      {1215, 0.005, 0.01, 12, "The rate must lie between 30.00% and 1.00%."},
      {1215, 0.31, 0.3, 12, "The rate must lie between 30.00% and 1.00%."},
      {1216, 0.5, 1.0, 11, "The lump sum must be at least $1."},
      {1217, 1.2, 1.0, 13, "The value must lie between 100.00% and 0.00%."},
      {1220, -0.1, 0.0, 13, "The value must lie between 100.00% and 0.00%."},
  };
  for (const Case& c : cases) {
    caseData->m_dCaseRate = 0.0;  // mode 0 and control 1214 disabled to begin with
    caseData->m_dCaseAmount = 40000.0;
    EP_II_View& v = OpenIi();
    boxes.boxes.clear();
    ScopedShownErrorMessages shown;
    double d = c.typed;
    CMoney m(c.typed);
    void* value = c.id == 1216 ? static_cast<void*>(&m) : static_cast<void*>(&d);
    EXPECT_EQ(v.Validate(c.id, value), 1) << c.id;
    EXPECT_DOUBLE_EQ(c.id == 1216 ? m.GetValue() : d, c.clamped) << c.id;
    EXPECT_EQ(shown.numbers, std::vector<int>{c.message}) << c.id;
    EXPECT_EQ(Texts(), std::vector<std::string>{c.text}) << c.id;
    // A funding rate, even the bound a refusal leaves, offers the mode again.
    EXPECT_EQ(Enabled(14), c.id == 1215) << c.id;
  }
}

TEST_F(EpIiTest, TheWholeFormIsCheckedInOrderAndTheWeightsAlways) {
  struct Case {
    const char* what;
    double adjustment, rate, lump, weights;
    std::vector<int> messages;
    bool ok;
  };
  const Case cases[] = {
      {"all good", 0.01, 0.06, 40000.0, 1.0, {}, true},
      {"the adjustment stops the chain, the weights still count", 0.06, 0.005, 0.0, 0.5, {13, 53}, false},
      {"then the rate", 0.0, 0.005, 0.0, 1.0, {12}, false},
      {"then the lump sum", 0.0, 0.06, 0.5, 1.0, {11}, false},
      {"weights on the lower bound", 0.0, 0.06, 40000.0, 0.999999, {53}, false},
      {"weights on the upper bound", 0.0, 0.06, 40000.0, 1.000001, {53}, false},
      {"weights just inside", 0.0, 0.06, 40000.0, 1.0000009, {}, true},
  };
  for (const Case& c : cases) {
    EP_II_View& v = OpenFilled(0);
    auto* r = v.GetRecord();
    r->m_nLumpSumMode = 0;
    r->m_dRateAdjustment = c.adjustment;
    r->m_dFundingRate = c.rate;
    r->m_mLumpSum = c.lump;
    r->m_dInterestWeight = c.weights;
    boxes.boxes.clear();
    ScopedShownErrorMessages shown;
    EXPECT_EQ(v.ValidateAll(TRUE) != FALSE, c.ok) << c.what;
    EXPECT_EQ(shown.numbers, c.messages) << c.what;
  }
  // The sum goes into message 53 as a percentage.
  EP_II_View& v = OpenFilled(0);
  v.GetRecord()->m_dInterestWeight = 0.5;
  v.GetRecord()->m_dDividendWeight = 0.25;
  boxes.boxes.clear();
  EXPECT_FALSE(v.ValidateAll(TRUE));
  EXPECT_EQ(Texts(), std::vector<std::string>{"The shares must total 100% (they now total 75.00%)."});
}

TEST_F(EpIiTest, SpdaFundingPaysThePremiumsFromTheBalanceUntilTheLastPremiumYear) {
  EP_II_View& v = OpenFilled(1);
  ASSERT_TRUE(v.ValidateAll(TRUE));
  ASSERT_TRUE(v.Calculate());
  // The investment: 5 % of 40,000 taxed at 40 % as interest.
  EXPECT_DOUBLE_EQ(Result(0, 0, 0), 2000.0);
  EXPECT_DOUBLE_EQ(Result(0, 1, 0), 800.0);
  EXPECT_DOUBLE_EQ(Result(0, 2, 0), 41200.0);
  EXPECT_DOUBLE_EQ(Result(0, 3, 0), 0.0);
  EXPECT_DOUBLE_EQ(Result(0, 4, 0), 41200.0);
  EXPECT_DOUBLE_EQ(Result(0, 0, 1), 0.05 * 41200.0);
  // The SPDA: (40,000 - 5,000) x (1 + 0.6 x 0.06) = 36,260, then 32,385.36.
  EXPECT_DOUBLE_EQ(Result(2, 0, 0), 5000.0);
  EXPECT_DOUBLE_EQ(Result(2, 2, 0), 36260.0);
  EXPECT_NEAR(Result(2, 2, 1), 32385.36, 1e-9);
  EXPECT_DOUBLE_EQ(Result(2, 3, 0), 250000.0 + 36260.0);
  EXPECT_DOUBLE_EQ(Result(2, 4, 0), 4000.0 + 36260.0);
  EXPECT_DOUBLE_EQ(Result(2, 5, 0), 286260.0 - 41200.0);
  EXPECT_DOUBLE_EQ(Result(2, 6, 0), 286260.0 * 100.0 / 41200.0 - 100.0);
  // Year 10 is the last with a premium: the balance is spent in it.
  EXPECT_GT(Result(2, 2, 8), 0.0);
  EXPECT_DOUBLE_EQ(Result(2, 2, 9), 0.0);
  EXPECT_DOUBLE_EQ(Result(2, 2, 11), 0.0);
  EXPECT_DOUBLE_EQ(Result(2, 3, 9), 250000.0);
  // Column 1 is the case's surrender value, shared through the layout.
  EXPECT_DOUBLE_EQ(Result(2, 1, 3), 9000.0);
  // The annuity's table carries nothing.
  EXPECT_FALSE(Group(1)->HasColumns());
  EXPECT_TRUE(doc->m_pOutputDef->GetLayout()->GetTable(1)->TestFlag(CLayoutTable::kNoResults));
}

TEST_F(EpIiTest, TheInvestmentTaxesItsMixAndDefersTheUnrealisedGains) {
  EP_II_View& v = OpenFilled(1);
  auto* r = v.GetRecord();
  r->m_dRateAdjustment = 0.01;
  r->m_dInterestWeight = 0.25;
  r->m_dDividendWeight = 0.25;
  r->m_dCapitalGainsWeight = 0.25;
  r->m_dDeferredGainsWeight = 0.25;
  ASSERT_TRUE(v.Calculate());
  // 6 % of 40,000 = 2,400, taxed at 0.4 x 0.25 + 0.25 x 0.25 + 0.4 x 0.25 x 0.5 = 0.2125.
  EXPECT_DOUBLE_EQ(Result(0, 0, 0), 2400.0);
  EXPECT_DOUBLE_EQ(Result(0, 1, 0), 2400.0 * 0.2125);
  EXPECT_DOUBLE_EQ(Result(0, 2, 0), 40000.0 + 2400.0 * 0.7875);
  // A quarter of the return is an unrealised gain, taxed at 0.4 x 0.5 when it is realised.
  EXPECT_DOUBLE_EQ(Result(0, 3, 0), 600.0 * 0.4 * 0.5);
  EXPECT_DOUBLE_EQ(Result(0, 4, 0), Result(0, 2, 0) - 120.0);
  EXPECT_DOUBLE_EQ(Result(0, 3, 1), (600.0 + 0.06 * Result(0, 2, 0) * 0.25) * 0.2);
}

TEST_F(EpIiTest, AnnuityFundingAddsTheRoundedValueOfThePaymentsStillToCome) {
  EP_II_View& v = OpenFilled(0);
  ASSERT_TRUE(v.Calculate());
  // c = 4,000; each term 4,000 + (5,000 - 4,000) / 0.4 = 6,500, rounded after discounting
  // at the first band's 5 %: nine terms from year 2 on give 48,510.
  EXPECT_EQ(v.AnnuityValue(1, 0.05), 48510);
  EXPECT_DOUBLE_EQ(Result(1, 0, 0), 5000.0);
  EXPECT_DOUBLE_EQ(Result(1, 2, 0), 48510.0);
  EXPECT_DOUBLE_EQ(Result(1, 3, 0), 250000.0 + 48510.0);
  EXPECT_DOUBLE_EQ(Result(1, 4, 0), 4000.0 + 48510.0);
  EXPECT_DOUBLE_EQ(Result(1, 2, 8), 6500.0);
  // From year N - 1 on nothing is left: the death benefit and the fund value alone.
  for (int y = 9; y < 12; ++y) {
    EXPECT_DOUBLE_EQ(Result(1, 2, y), 0.0) << y;
    EXPECT_DOUBLE_EQ(Result(1, 3, y), 250000.0) << y;
    EXPECT_DOUBLE_EQ(Result(1, 4, y), 4000.0 * (y + 1)) << y;
  }
  EXPECT_FALSE(Group(2)->HasColumns());
}

TEST_F(EpIiTest, AtATaxRateOf0TheAnnuityTermIsThePaymentAlone) {
  EP_II_View& v = OpenFilled(0);
  v.GetRecord()->m_dTaxRate = 0.0;
  ASSERT_TRUE(v.Calculate());
  // Nine terms of 4,000 discounted at 5 %, each rounded: 29,853.
  EXPECT_EQ(v.AnnuityValue(1, 0.05), 29853);
  EXPECT_DOUBLE_EQ(Result(1, 2, 0), 29853.0);
  for (int y = 0; y < 12; ++y) EXPECT_TRUE(std::isfinite(Result(1, 6, y))) << y;
}

TEST_F(EpIiTest, AnInvestmentWorthNothingHoldsThePercentagesDivisorAt1) {
  EP_II_View& v = OpenFilled(1);
  v.GetRecord()->m_mLumpSum = 0.0;  // only a file or a run without the form's checks holds it
  ASSERT_TRUE(v.Calculate());
  EXPECT_DOUBLE_EQ(Result(0, 4, 0), 0.0);
  EXPECT_DOUBLE_EQ(Result(2, 6, 0), 250000.0 * 100.0 - 100.0);
}

TEST_F(EpIiTest, SwitchingTheFundingMovesThePolicyLedgerOnTheNextCalculation) {
  EP_II_View& v = OpenFilled(0);
  ASSERT_TRUE(v.Calculate());
  const CReportLayout* layout = doc->m_pOutputDef->GetLayout();
  EXPECT_TRUE(Group(1)->HasColumns());
  EXPECT_TRUE(layout->GetTable(2)->TestFlag(CLayoutTable::kNoResults));
  v.GetRecord()->m_bSpdaFunding = 1;
  ASSERT_TRUE(v.Calculate());
  EXPECT_FALSE(Group(1)->HasColumns());
  EXPECT_TRUE(Group(2)->HasColumns());
  EXPECT_TRUE(layout->GetTable(1)->TestFlag(CLayoutTable::kNoResults));
  EXPECT_FALSE(layout->GetTable(2)->TestFlag(CLayoutTable::kNoResults));
  EXPECT_DOUBLE_EQ(Result(2, 2, 0), 36260.0);
  v.GetRecord()->m_bSpdaFunding = 0;
  ASSERT_TRUE(v.Calculate());
  EXPECT_TRUE(Group(1)->HasColumns());
  EXPECT_FALSE(Group(2)->HasColumns());
  EXPECT_DOUBLE_EQ(Result(1, 2, 0), 48510.0);
}

TEST_F(EpIiTest, TheButtonTellsThePremiumTheLumpSumPays) {
  HMODULE english = LoadLibraryA("English");
  ASSERT_NE(english, nullptr);
  {
    ScopedResourceHandle resources(english);
    EP_II_View& v = OpenFilled(1);
    // SPDA: 40,000 / F(1.036) = 4,665.95.
    EXPECT_NEAR(v.GetPremium(), 40000.0 / F(1.036), 1e-9);
    v.OnCalcPremium();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text,
              "In order to use up a lump sum investment of $40,000, you will require an annual premium of $4,665.95 "
              "paid over 10 years.  You will need to exit FINOVAR and run an illustration using the aforementioned "
              "premium stream, and then re-run this concept using the specified Lump Sum Investment.");
    EXPECT_EQ(boxes.boxes[0].caption, "");
    // Annuity funding: the rounded form, floor(P - (N P - L) t / N + 0.5) with P = L / F(1.06).
    v.GetRecord()->m_bSpdaFunding = 0;
    EXPECT_DOUBLE_EQ(v.GetPremium(), 4676.0);
    // Nothing to pay without a rate or a lump sum.
    v.GetRecord()->m_dFundingRate = 0.0;
    EXPECT_DOUBLE_EQ(v.GetPremium(), 0.0);
    v.GetRecord()->m_dFundingRate = 0.06;
    v.GetRecord()->m_mLumpSum = 0.0;
    EXPECT_DOUBLE_EQ(v.GetPremium(), 0.0);
    view.reset();
  }
  FreeLibrary(english);
}

TEST_F(EpIiTest, TheReportPrintsTheModesAndTheFundingsParagraphs) {
  struct Case {
    BYTE spda, mode;
    DWORD mask;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {0, 0, 0x7F, {"FF_EP_II", "FF_EP_II_ANNUITY", "FF_GEN_FVWARNING", "FF_GEN_DISCLAIMER"}},
      {1, 1, 0x7F, {"FF_EP_II", "FF_EP_II_CALC_INV", "FF_EP_II_SPDA", "FF_GEN_FVWARNING", "FF_GEN_DISCLAIMER"}},
      {0, 2, 0x7F | 512,
       {"FF_EP_II", "FF_EP_II_CALC_PREM", "FF_EP_II_ANNUITY", "FF_GEN_FVWARNING", "FF_GEN_SEGFUND_DISCLAIMER",
        "FF_GEN_DISCLAIMER"}},
  };
  for (const Case& c : cases) {
    caseData->m_dwColumnMask = c.mask;
    EP_II_View& v = OpenFilled(c.spda);
    v.GetRecord()->m_nLumpSumMode = c.mode;
    EXPECT_EQ(v.ConceptTextKeys(), c.keys) << int(c.spda) << int(c.mode);
  }
}

TEST_F(EpIiTest, TheChartsShowThePolicyWithItsFundingAndTheInsuranceCost) {
  EP_II_View& v = OpenFilled(1);
  v.GetRecord()->m_dRateAdjustment = 0.01;
  ASSERT_TRUE(v.Calculate());
  doc->m_bRecalc = FALSE;
  v.m_nYear = 2;
  EXPECT_DOUBLE_EQ(v.GetChartValue(0, 0), Result(0, 4, 2));
  EXPECT_DOUBLE_EQ(v.GetChartValue(0, 1), Result(2, 4, 2));
  EXPECT_DOUBLE_EQ(v.GetChartValue(0, 2), Result(2, 3, 2));
  EXPECT_DOUBLE_EQ(v.GetChartValue(1, 0), 602.0);
  EXPECT_DOUBLE_EQ(v.GetChartValue(1, 1), Result(0, 1, 2));
  CString note;
  v.GetChartNote(0, note);
  EXPECT_STREQ(note.GetString(),
               "Lump sum of $40,000; SPDA rate of 6.00%; investment at the illustration's rates plus 1.00%.");
  ConceptResultList results;
  v.DescribeResults(results);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].name, "premium");
}

TEST_F(EpIiTest, RecordsTravelWholeAndABadFileIsRefused) {
  EP_II_Record a;
  a.m_bSpdaFunding = 1;
  a.m_dRateAdjustment = -0.01;
  a.m_nLumpSumMode = 2;
  a.m_dFundingRate = 0.06;
  a.m_mLumpSum = 40000.0;
  a.m_dInterestWeight = 0.4;
  a.m_dDividendWeight = 0.3;
  a.m_dCapitalGainsWeight = 0.2;
  a.m_dDeferredGainsWeight = 0.1;
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    a.Serialize(ar);
  }
  std::vector<BYTE> bytes = file.Data();
  EP_II_Record b;
  {
    CMemFile in(bytes);
    CArchive ar(&in, CArchive::load);
    b.Serialize(ar);
  }
  EXPECT_EQ(b.m_nLumpSumMode, 2);
  EXPECT_DOUBLE_EQ(b.m_mLumpSum.GetValue(), 40000.0);
  EXPECT_DOUBLE_EQ(b.m_dDeferredGainsWeight, 0.1);
  RecordFieldList fields;
  b.DescribeFields(fields);
  ASSERT_EQ(fields.size(), 21u);
  EXPECT_EQ(fields[12].name, "SPDA funding");
  EXPECT_EQ(fields[16].name, "lump sum");
  EXPECT_EQ(fields[20].name, "deferred-gains weight");
  // After the common part: the SPDA flag, a double, the mode, then six doubles (the rate, the
  // lump sum and the weights): 1 + 8 + 1 + 6 x 8 = 58 bytes.
  const std::size_t own = bytes.size() - 58;
  for (auto [offset, value] : {std::pair<std::size_t, BYTE>{own, 2}, {own + 9, 3}}) {
    std::vector<BYTE> bad = bytes;
    bad[offset] = value;
    EP_II_Record c;
    CMemFile in(bad);
    CArchive ar(&in, CArchive::load);
    EXPECT_THROW(c.Serialize(ar), CRecordFormatException) << offset;
    EXPECT_EQ(c.m_nLumpSumMode, 0);
    EXPECT_DOUBLE_EQ(c.m_mLumpSum.GetValue(), 0.0);
  }
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------------------
// The sample documents of the chooser's Sample button.

TEST_F(CapitalTest, BothSampleDocumentsOpenCheckAndCalculate) {
  struct Case { int index; const char* viewName; const char* icon; const char* dialog; const char* file; UINT dlg; };
  const Case cases[] = {{11, "CI_SD_View", "IDI_CI_SD", "IDD_CI_SD", "D:\\Sample.csd", CI_SD_View::kDialog},
                        {0, "EP_II_View", "IDI_EP_II", "IDD_EP_II", "D:\\Sample.eii", EP_II_View::kDialog}};
  for (const Case& c : cases) {
    view.reset();
    doc.reset();
    row = CONCEPT_ENTRY{c.index, c.viewName, 0, c.icon, c.dialog, c.viewName};
    tmpl = std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame", c.viewName, c.index, &row,
                                                 capital_test::Name);
    doc = std::make_unique<CConceptDoc>();
    doc->SetDocTemplate(tmpl.get());
    ASSERT_TRUE(doc->OnOpenDocument(c.file)) << c.file;
    view = CreateConceptView(*doc, c.dlg);
    view->OnInitialUpdate();
    ASSERT_TRUE(view->ValidateAll(TRUE)) << c.file;
    ASSERT_TRUE(view->Calculate()) << c.file;
    EXPECT_GT(Result(0, 1, 0) + Result(0, 2, 0), 0.0) << c.file;  // a premium share, or the return's tax
  }
  // EP_II's copy of the case pays ten premiums, as the concept is made for.
  EXPECT_EQ(g_pBridgeInfo->m_nPremiumYears, 10);
  EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
