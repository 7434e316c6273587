// The corporate concepts without a window, as the ledger runner makes them: a document and
// its view on the installed layouts and texts, the record filled from a case, checked field
// by field and as a whole, and the ledgers calculated against figures worked by hand from
// the concepts' rules.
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
#include "concepts/capital/CI_CAB_View.h"
#include "concepts/capital/CI_CD_View.h"
#include "concepts/capital/CapitalRecords.h"
#include "concepts/capital/RegisterCapitalConcepts.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/framework/ConceptViews.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/CRecordFormatException.h"
#include "forms/stores/CLayoutTable.h"
#include "forms/stores/CReportLayout.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/DynamicLibrary.h"
#include "platform/MessageBox.h"
#include "platform/win/Resources.h"
#include "tests/app/casedata/CaseDataFixture.h"
#include "tests/forms/binders/BinderInstallation.h"

namespace {

const char* Name(int) { return "Corporate"; }

// The case runs for 20 years but pays premiums in the first 10, so the ledgers have years with and
// without a deposit.
constexpr int kYears = 20;
constexpr double kPremium = 5000.0;

// The shared case, the opening of a view and the readers of its results. A test that needs another
// case changes caseData before it opens the view, since the new record is filled from the case at
// that moment.
class CorporateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installation = std::make_unique<BinderInstallation>(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data");
    RegisterCapitalConcepts();
    caseData = std::make_unique<CInternalBridgeInfo>();
    caseData->m_strProductName = "Universal Life 98";
    caseData->m_strClientName = "Northway Ltd.";
    caseData->m_nGender = 1;
    caseData->m_nAge = 50;
    caseData->m_dFaceAmount = 200000.0;
    caseData->m_dTaxRate = 0.45;
    caseData->m_nYears = kYears;
    caseData->m_nPremiumYears = 10;
    caseData->m_nInsuredCount = 1;
    caseData->m_nBandCount = 1;
    caseData->m_Bands[0].m_dRate = 0.05;
    caseData->m_Bands[0].m_nFromYear = 0;
    // A new record takes its SPDA rate from this one, and the rate and the amount together decide
    // its lump-sum mode.
    caseData->m_dCaseRate = 0.04;
    caseData->m_dCaseAmount = 0.0;
    // The case supplies its ACB and NCPI, so the yearly-cost routine leaves them.
    caseData->m_dwColumnMask = CBridgeCaseData::kRequiredColumns;
    // With y counted from 0, year 1 has a death benefit of 200,000, an ACB of 4,000 and an NCPI of
    // 300. These are the figures the worked results below start from.
    for (int y = 0; y < 100; ++y) {
      caseData->SetScheduleValue(0, y, y < 10 ? kPremium : 0.0);  // premium
      caseData->SetScheduleValue(3, y, 200000.0 + 1000.0 * y);     // death benefit
      caseData->SetScheduleValue(5, y, 4000.0 * (y + 1));          // ACB
      caseData->SetScheduleValue(6, y, 300.0 + 50.0 * y);          // NCPI
    }
    bridge.emplace(caseData.get());
  }
  void TearDown() override {
    view.reset();
    doc.reset();
    bridge.reset();
    // The indexes of the six corporate concepts tested here, the same six as in the sample table
    // of the last test.
    for (int index : {9, 10, 12, 13, 14, 15}) {
      UnregisterConceptView(index);
      UnregisterConceptRecord(index);
    }
    installation.reset();
  }

  // Closes the previous view and document before the strings, row and template they depend on are
  // replaced. References from an earlier Open, and record pointers taken through them, are
  // therefore no longer valid. View has to match index, because the cast is not checked.
  template <typename View>
  View& Open(int index, const char* viewName, const char* code) {
    view.reset();
    doc.reset();
    // Members and not locals, because row keeps pointers into these two strings.
    icon = std::string("IDI_") + code;
    dialog = std::string("IDD_") + code;
    row = CONCEPT_ENTRY{index, viewName, 0, icon.c_str(), dialog.c_str(), viewName};
    tmpl = std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame", viewName, index, &row, Name);
    doc = std::make_unique<CConceptDoc>();
    doc->SetDocTemplate(tmpl.get());
    // An ASSERT would not compile in a function that returns a reference, so a failure is recorded
    // and the opening goes on.
    EXPECT_TRUE(doc->OnNewDocument());
    view = CreateConceptView(*doc, View::kDialog);
    view->OnInitialUpdate();
    return *dynamic_cast<View*>(view.get());
  }
  CI_BO_View& OpenBo() { return Open<CI_BO_View>(12, "CI_BO_View", "CI_BO"); }
  CI_KP_View& OpenKp() { return Open<CI_KP_View>(15, "CI_KP_View", "CI_KP"); }
  CI_CD_View& OpenCd() { return Open<CI_CD_View>(9, "CI_CD_View", "CI_CD"); }
  CI_NC_View& OpenNc() { return Open<CI_NC_View>(10, "CI_NC_View", "CI_NC"); }

  // A CI_CAB record the whole check accepts: 1 % over the case's rates, a corporate rate of
  // 20 % and a mixed investment.
  template <typename View>
  View& Filled(View& v) {
    auto* r = v.GetRecord();
    // Added to the band rate of 5 %, this makes the 6 % that the worked ledgers earn.
    r->m_dRateAdjustment = 0.01;
    r->m_dCorporateTaxRate = 0.2;
    // The four weights total 1, as the whole check requires. The other three add up to 0.5, so a
    // test can set any total through the interest weight alone.
    r->m_dInterestWeight = 0.5;
    r->m_dDividendWeight = 0.2;
    r->m_dCapitalGainsWeight = 0.1;
    r->m_dDeferredGainsWeight = 0.2;
    return v;
  }

  // All three arguments count from 0. Year 9 is the tenth year, the last with a premium.
  double Result(int group, int column, int year) const {
    return doc->m_pOutputDef->GetGroup(group)->GetColumn(column)->GetAt(year);
  }
  int Columns(int group) const { return doc->m_pOutputDef->GetGroup(group)->GetColumnCount(); }
  // Binder numbers match the last two digits of the control ids: 15 is the lump-sum mode (1215),
  // 16 the SPDA rate (1216) and 17 the lump sum (1217).
  bool Enabled(int binder) const { return !view->GetBinder(binder)->TestState(UI_CONTROL::kDisabled); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& b : boxes.boxes) texts.push_back(b.text);
    return texts;
  }
  // The annuity sum of the premium years at the SPDA rate after corporate tax.
  static double AnnuitySum(double ra, double tc) {
    double s = 0.0;
    // Starts at i = 0, so the first premium is not discounted. At 4 % and a tax rate of 25 % the
    // net growth is 3 %, the sum about 8.7861 and the lump sum for premiums of 5,000 about
    // 43,930.54.
    for (int i = 0; i < 10; ++i) s += 1.0 / std::pow(1.0 + (1.0 - tc) * ra, i);
    return s;
  }

  std::string icon, dialog;
  CONCEPT_ENTRY row{};
  std::unique_ptr<CConceptDocTemplate> tmpl;
  MessageBoxRecorder boxes;
  NcpiProgramDirectory ncpi;
  IConceptViewHost host;  // capital-gains inclusion rate 0.5
  // Given the address of host, so it is declared after it. Likewise bridge follows the case it
  // points to.
  ScopedConceptViewHost installedHost{&host};
  std::unique_ptr<BinderInstallation> installation;
  std::unique_ptr<CInternalBridgeInfo> caseData;
  std::optional<ScopedBridgeInfo> bridge;
  std::unique_ptr<CConceptDoc> doc;
  std::unique_ptr<CConceptView> view;
  ScopedProjectionYears projection{100};
};

// ---------------------------------------------------------------------------------------
// The CI_CAB record.

TEST_F(CorporateTest, CabRecordsTravelWholeAndABadFlagIsRefused) {
  // The fields of the record's own part are given values that a load has to bring back, and the
  // mode is 2 to show that a stored value no control offers is still accepted.
  CI_CAB_Record a;
  a.m_dRateAdjustment = -0.01;
  a.m_dCorporateTaxRate = 0.2;
  a.m_bSpdaFunding = 1;
  a.m_nLumpSumMode = 2;
  a.m_dSpdaRate = 0.06;
  a.m_mLumpSum = 50000.0;
  a.m_dInterestWeight = 0.25;
  a.m_dDividendWeight = 0.25;
  a.m_dCapitalGainsWeight = 0.3;
  a.m_dDeferredGainsWeight = 0.2;
  CMemFile file;
  {
    // The inner block destroys the archive before the file's bytes are taken.
    CArchive ar(&file, CArchive::store);
    a.Serialize(ar);
  }
  const std::vector<BYTE> bytes = file.Data();
  CI_CAB_Record b;
  {
    CMemFile in(bytes);
    CArchive ar(&in, CArchive::load);
    b.Serialize(ar);
  }
  // The stored mode 2 (no control sets it) is kept.
  EXPECT_EQ(b.m_nLumpSumMode, 2);
  EXPECT_EQ(b.m_bSpdaFunding, 1);
  EXPECT_DOUBLE_EQ(b.m_mLumpSum.GetValue(), 50000.0);
  EXPECT_DOUBLE_EQ(b.m_dCapitalGainsWeight, 0.3);
  EXPECT_DOUBLE_EQ(b.m_dDeferredGainsWeight, 0.2);
  // The ten fields after the common ones, in the file's order, as 8-byte doubles and bytes.
  CConceptRecord common;
  CMemFile commonFile;
  {
    CArchive ar(&commonFile, CArchive::store);
    common.Serialize(ar);
  }
  const std::size_t own = bytes.size() - commonFile.Data().size();
  // Eight doubles (two rates, the SPDA rate, the lump sum and four weights) and two single bytes
  // (SPDA funding and mode) make 66 bytes.
  EXPECT_EQ(own, 8u * 8u + 2u);
  RecordFieldList fields;
  b.DescribeFields(fields);
  // 12 common fields come first, then the 10 of CI_CAB, hence the offset of 12 in the loop. The
  // order of the names is part of what is checked.
  ASSERT_EQ(fields.size(), 22u);
  const char* names[] = {"rate adjustment", "corporate tax rate", "SPDA funding", "lump-sum mode", "SPDA rate",
                         "lump sum", "interest weight", "dividend weight", "capital-gains weight",
                         "deferred-gains weight"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(fields[12 + i].name, names[i]);

  struct Bad { std::size_t offset; BYTE value; };
  // The SPDA flag sits after two doubles, the mode after it.
  const std::size_t spda = bytes.size() - own + 16;
  // A flag of 2 and a mode of 3 are refused, while the mode of 2 loaded above. The bytes are
  // copied for each round, so one bad byte is tested at a time.
  for (const Bad& bad : {Bad{spda, 2}, Bad{spda + 1, 3}}) {
    std::vector<BYTE> patched = bytes;
    patched[bad.offset] = bad.value;
    CI_CAB_Record c;
    CMemFile in(patched);
    CArchive ar(&in, CArchive::load);
    EXPECT_THROW(c.Serialize(ar), CRecordFormatException) << bad.offset;
    // A refused load leaves the record at its defaults. In the second round the flag byte holds a
    // valid 1 and comes before the bad mode, yet the field still reads 0, so a failing file does
    // not half fill the record.
    EXPECT_EQ(c.m_bSpdaFunding, 0);
    EXPECT_DOUBLE_EQ(c.m_mLumpSum.GetValue(), 0.0);
  }
}

// ---------------------------------------------------------------------------------------
// CI_CAB: the form.

TEST_F(CorporateTest, CabANewRecordFromACaseWithoutAnAmountCalculatesItsLumpSum) {
  CI_BO_View& v = OpenBo();
  auto* r = v.GetRecord();
  // The case rate has become the SPDA rate, and the missing case amount gives mode 1, in which the
  // concept works out the lump sum.
  EXPECT_DOUBLE_EQ(r->m_dSpdaRate, 0.04);
  EXPECT_EQ(r->m_nLumpSumMode, 1);
  // Without SPDA funding its three fields are closed.
  for (int b : {15, 16, 17}) EXPECT_FALSE(Enabled(b)) << b;
  r->m_dCorporateTaxRate = 0.25;
  BYTE on = 1;
  // Validate takes a control id and a pointer to the new value, whose type must fit the field, and
  // returns 0 when it accepts. Here it also opens the SPDA fields and works out the lump sum,
  // although the flag in the record has not been changed yet.
  EXPECT_EQ(v.Validate(1214, &on), 0);
  EXPECT_DOUBLE_EQ(r->m_dSpdaRate, 0.04);
  // 5,000 for each of 10 years, discounted at 1 + 0.75 x 4 % = 1.03, comes to about 43,930.54.
  EXPECT_NEAR(r->m_mLumpSum.GetValue(), kPremium * AnnuitySum(0.04, 0.25), 1e-9);
  EXPECT_TRUE(Enabled(15));
  EXPECT_TRUE(Enabled(16));
  // The lump sum stays closed because the mode is 1.
  EXPECT_FALSE(Enabled(17));
  BYTE off = 0;
  EXPECT_EQ(v.Validate(1214, &off), 0);
  for (int b : {15, 16, 17}) EXPECT_FALSE(Enabled(b)) << b;
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(CorporateTest, CabTheLumpSumModeComesFromTheCasesRateAndAmountNearZero) {
  struct Case { double rate; double amount; int mode; };
  // Mode 0 needs both a rate and an amount that differ from zero, judged by absolute value.
  // 0.0000009 still counts as zero, but 0.000001 does not, and neither does an amount of
  // -0.000001.
  const Case cases[] = {{0.04, 0.0, 1}, {0.04, 100000.0, 0}, {0.0, 100000.0, 1}, {0.0000009, 100000.0, 1},
                        {-0.0000009, 100000.0, 1}, {0.04, 0.0000005, 1}, {0.000001, 100000.0, 0},
                        {0.04, -0.000001, 0}};
  for (const Case& c : cases) {
    caseData->m_dCaseRate = c.rate;
    caseData->m_dCaseAmount = c.amount;
    // Opened again in each round, because the mode is set when a new record is filled from the
    // case.
    CI_BO_View& v = OpenBo();
    EXPECT_EQ(v.GetRecord()->m_nLumpSumMode, c.mode) << c.rate << " " << c.amount;
  }
}

TEST_F(CorporateTest, CabTypedFieldsStoreBeforeTheLumpSumIsRecomputed) {
  CI_BO_View& v = Filled(OpenBo());
  auto* r = v.GetRecord();
  BYTE on = 1;
  ASSERT_EQ(v.Validate(1214, &on), 0);
  r->m_bSpdaFunding = 1;  // what the binder stores after the check
  double tc = 0.3;
  // The lump sum depends on this rate, so the check itself puts the new rate into the record
  // before it recomputes. At 30 % tax the SPDA grows by 1.028 a year and the sum becomes about
  // 44,296. With the old rate still in the record the result would lag one entry behind.
  EXPECT_EQ(v.Validate(1213, &tc), 0);
  EXPECT_DOUBLE_EQ(r->m_dCorporateTaxRate, 0.3);
  EXPECT_NEAR(r->m_mLumpSum.GetValue(), kPremium * AnnuitySum(0.04, 0.3), 1e-9);
  double ra = 0.06;
  EXPECT_EQ(v.Validate(1216, &ra), 0);
  EXPECT_NEAR(r->m_mLumpSum.GetValue(), kPremium * AnnuitySum(0.06, 0.3), 1e-9);
  // The user takes the lump sum over: its field opens and keeps what is typed.
  BYTE entered = 0;
  // Mode 0 hands the amount to the user. The typed 75,000 below is stored as it stands and not
  // replaced by a calculated sum.
  EXPECT_EQ(v.Validate(1215, &entered), 0);
  EXPECT_TRUE(Enabled(17));
  CMoney typed(75000.0);
  EXPECT_EQ(v.Validate(1217, &typed), 0);
  EXPECT_DOUBLE_EQ(r->m_mLumpSum.GetValue(), 75000.0);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(CorporateTest, CabAnSpdaRateOf0LocksTheModeAtEntered) {
  caseData->m_dCaseRate = 0.0;
  caseData->m_dCaseAmount = 80000.0;
  CI_BO_View& v = OpenBo();
  auto* r = v.GetRecord();
  r->m_bSpdaFunding = 1;
  // Mode 1 is forced on a record whose SPDA rate is 0, the state that UpdateControls must correct.
  r->m_nLumpSumMode = 1;
  v.UpdateControls();
  // UpdateControls puts the mode back to 0 and closes its field, while the rate and lump-sum
  // fields are open. The lump sum is the case amount, untouched by a calculation.
  EXPECT_EQ(r->m_nLumpSumMode, 0);
  EXPECT_FALSE(Enabled(15));
  EXPECT_TRUE(Enabled(16));
  EXPECT_TRUE(Enabled(17));
  EXPECT_DOUBLE_EQ(r->m_mLumpSum.GetValue(), 80000.0);
}

TEST_F(CorporateTest, CabEachFieldCheckClampsAndNamesItsBounds) {
  struct Case { UINT id; double value; double clamped; std::string text; };
  // Each row gives a control id, a value outside its bounds, the bound it must be set to and the
  // message. The messages name the upper bound first. Ids 1218 and 1221 are weights, held as
  // shares from 0 to 1.
  const Case cases[] = {
      {1212, 0.06, 0.05, "The value must lie between 5.00% and -5.00%."},
      {1212, -0.07, -0.05, "The value must lie between 5.00% and -5.00%."},
      {1216, 0.005, 0.01, "The rate must lie between 30.00% and 1.00%."},
      {1216, 0.31, 0.3, "The rate must lie between 30.00% and 1.00%."},
      {1218, 1.2, 1.0, "The value must lie between 100.00% and 0.00%."},
      {1221, -0.1, 0.0, "The value must lie between 100.00% and 0.00%."},
  };
  CI_BO_View& v = OpenBo();
  for (const Case& c : cases) {
    boxes.boxes.clear();
    double value = c.value;
    // 1 means refused. The nearest bound is written back through the pointer, so 0.06 becomes 0.05
    // in the caller's variable.
    EXPECT_EQ(v.Validate(c.id, &value), 1) << c.id;
    EXPECT_DOUBLE_EQ(value, c.clamped) << c.id;
    EXPECT_EQ(Texts(), std::vector<std::string>{c.text}) << c.id;
  }
  boxes.boxes.clear();
  double tc = 1.5;
  EXPECT_EQ(v.Validate(1213, &tc), 1);
  EXPECT_DOUBLE_EQ(tc, 1.0);
  CMoney lumpSum(0.5);
  EXPECT_EQ(v.Validate(1217, &lumpSum), 1);
  EXPECT_DOUBLE_EQ(lumpSum.GetValue(), 1.0);
  // One box from the tax rate and one from the lump sum, in that order. The text of the first is
  // checked in the next test.
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[1].text, "The lump sum must be at least $1.");
}

TEST_F(CorporateTest, CabTheWholeCheckRunsItsChainThenTheWeights) {
  // One record to be checked and the messages it must give, in order.
  struct Case { double adjustment; double tc; BYTE spda; double ra; double lumpSum; double weights;
                std::vector<std::string> texts; };
  const std::string rate = "The rate must lie between 30.00% and 1.00%.";
  const std::string value = "The value must lie between 5.00% and -5.00%.";
  const std::string lump = "The lump sum must be at least $1.";
  const std::string shares = "The shares must total 100% (they now total 90.00%).";
  // The field checks stop at the first failure, but the weights are checked in any case. In the
  // first row the adjustment and the SPDA rate are both out of range, yet just the adjustment is
  // reported, followed by the shares. In the second the rate hides the lump sum of 0.
  const Case cases[] = {
      {0.06, 0.2, 1, 0.005, 0.0, 0.9, {value, shares}},
      {0.0, 0.2, 1, 0.005, 0.0, 1.0, {rate}},
      {0.0, 0.2, 1, 0.05, 0.0, 1.0, {lump}},
      // Without SPDA funding its rate and lump sum are not checked.
      {0.0, 0.2, 0, 0.005, 0.0, 0.9, {shares}},
      {0.0, 0.2, 0, 0.005, 0.0, 1.0, {}},
  };
  for (const Case& c : cases) {
    // A fresh record in each round, because a failing check changes the record: the corporate rate
    // below comes back as 1.0.
    CI_BO_View& v = Filled(OpenBo());
    auto* r = v.GetRecord();
    r->m_dRateAdjustment = c.adjustment;
    r->m_dCorporateTaxRate = c.tc;
    r->m_bSpdaFunding = c.spda;
    r->m_dSpdaRate = c.ra;
    r->m_mLumpSum = c.lumpSum;
    // The other weights total 0.5, so a wanted total of 0.9 means an interest weight of 0.4.
    r->m_dInterestWeight = c.weights - 0.5;
    boxes.boxes.clear();
    EXPECT_EQ(v.ValidateAll(TRUE), c.texts.empty() ? TRUE : FALSE);
    EXPECT_EQ(Texts(), c.texts);
  }
  // The message text of the corporate rate (message 8).
  CI_BO_View& v = Filled(OpenBo());
  v.GetRecord()->m_dCorporateTaxRate = 1.2;
  boxes.boxes.clear();
  EXPECT_FALSE(v.ValidateAll(TRUE));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "The corporate tax rate is outside its allowed range (at most 100 percent).");
  // The whole check clamps the record itself: 1.2 becomes 1.0, even though the answer is FALSE.
  EXPECT_DOUBLE_EQ(v.GetRecord()->m_dCorporateTaxRate, 1.0);
}

TEST_F(CorporateTest, CabThePremiumMessageNamesTheLumpSumThePremiumAndTheYears) {
  // The premium message is read from the language resources, which this fixture does not load in
  // SetUp, so the test brings in the English library itself.
  HMODULE english = LoadLibraryA("English");
  ASSERT_NE(english, nullptr);
  {
    ScopedResourceHandle resources(english);
    CI_BO_View& v = Filled(OpenBo());
    auto* r = v.GetRecord();
    r->m_mLumpSum = 100000.0;
    r->m_dSpdaRate = 0.05;
    // The reverse of the lump-sum calculation. 5 % taxed at 20 % grows by 1.04 a year, the annuity
    // sum is about 8.4353, and 100,000 divided by it is about 11,854.90 a year.
    const double premium = 100000.0 / AnnuitySum(0.05, 0.2);
    EXPECT_NEAR(v.GetPremium(), premium, 1e-9);
    char text[40];
    CMoney(premium).Format(FALSE, text, 0, TRUE, TRUE);
    EXPECT_EQ(std::string(v.PremiumMessage().GetString()),
              std::string("In order to use up a lump sum investment of $100,000, you will require an annual premium of ") +
                  text + " paid over 10 years.  You will need to exit FINOVAR and run an illustration using the "
                         "aforementioned premium stream, and then re-run this concept using the specified Lump Sum "
                         "Investment.");
    // A rate of 0 gives a premium of 0, and so does a lump sum of 0 just below.
    r->m_dSpdaRate = 0.0;
    EXPECT_DOUBLE_EQ(v.GetPremium(), 0.0);
    r->m_dSpdaRate = 0.05;
    r->m_mLumpSum = 0.0;
    EXPECT_DOUBLE_EQ(v.GetPremium(), 0.0);
    // The button shows its message even when the premium is 0, as the text checked below confirms.
    v.OnCalcPremium();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].caption, "");
    EXPECT_EQ(boxes.boxes[0].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
    EXPECT_NE(boxes.boxes[0].text.find("an annual premium of $0.00 paid over 10 years"), std::string::npos);
    // The view goes while the English resources are still in place. The block then ends the
    // resource handle, and the library is freed last.
    view.reset();
  }
  FreeLibrary(english);
}

// ---------------------------------------------------------------------------------------
// CI_CAB: the calculation.

TEST_F(CorporateTest, CabYearlyFundingComparesThePolicyWithTheNetInvestment) {
  CI_BO_View& v = Filled(OpenBo());
  ASSERT_TRUE(v.ValidateAll(TRUE));
  ASSERT_TRUE(v.Calculate());
  // Year 1 by hand: B = 5000 earns 6 %; tax 300 x (0.5 x 0.2667 + 0.2 x 0.3333 + 0.1 x 0.5
  // x 0.2667); deferred gains 60, taxed 0.2667 x 30; the refund min(300 x 0.2667, C4 / 3)
  // on interest and dividends, min(300 x 0.5 x 0.2667, C4 / 3) on gains; dividend tax
  // (0.45 - 0.2) x 1.25 = 0.3125.
  EXPECT_DOUBLE_EQ(Result(0, 0, 0), 5000.0);
  EXPECT_NEAR(Result(0, 1, 0), 300.0, 1e-9);
  EXPECT_NEAR(Result(0, 2, 0), 64.0035, 1e-9);
  // The tax on deferred gains lowers the value in column 4 but is not taken out of the balance
  // carried forward: year 2 starts from 5,000 + 300 - 64.0035 = 5,235.9965, without the 8.001.
  EXPECT_NEAR(Result(0, 3, 0), 8.001, 1e-9);
  EXPECT_NEAR(Result(0, 4, 0), 5227.9955, 1e-9);
  // Interest and dividends have a weight of 0.7 and gains, taken and deferred, 0.3: 0.7 x 80.01 +
  // 0.3 x 40.005 = 56.007 + 12.0015. The limit of a third of column 4 is far higher and does not
  // bite.
  EXPECT_NEAR(Result(0, 5, 0), 68.0085, 1e-9);
  EXPECT_NEAR(Result(0, 6, 0), 5296.004, 1e-9);
  // 0.3125 x 5,296.004. What remains in column 8 is the comparison value that the policy table and
  // the chart use.
  EXPECT_NEAR(Result(0, 7, 0), 1655.00125, 1e-9);
  EXPECT_NEAR(Result(0, 8, 0), 3641.00275, 1e-9);
  // The policy: death benefit 200000, ACB 4000.
  EXPECT_DOUBLE_EQ(Result(1, 0, 0), 5000.0);
  EXPECT_DOUBLE_EQ(Result(1, 1, 0), 200000.0);
  EXPECT_DOUBLE_EQ(Result(1, 2, 0), 196000.0);
  EXPECT_DOUBLE_EQ(Result(1, 3, 0), 4000.0);
  // The part of the proceeds equal to the cost is taxed as a dividend: 200,000 - 0.3125 x 4,000.
  EXPECT_DOUBLE_EQ(Result(1, 4, 0), 198750.0);
  EXPECT_NEAR(Result(1, 5, 0), 198750.0 - 3641.00275, 1e-9);
  // The gain of the policy over the investment in percent, about 5,358.66 here.
  EXPECT_NEAR(Result(1, 6, 0), 198750.0 * 100.0 / 3641.00275 - 100.0, 1e-9);
  // The second year adds the deposit to the grown balance.
  EXPECT_NEAR(Result(0, 1, 1), 0.06 * (5235.9965 + 5000.0), 1e-9);
  // After the premium years nothing more is deposited.
  EXPECT_DOUBLE_EQ(Result(0, 0, 10), 0.0);
  // The SPDA pair carries no columns.
  EXPECT_EQ(Columns(2), 0);
  EXPECT_EQ(Columns(3), 0);
  // Chart values are read for the year in m_nYear, so it is set first. Series 0 is the investment
  // and series 1 the policy.
  v.m_nYear = 0;
  EXPECT_NEAR(v.GetChartValue(0, 0), 3641.00275, 1e-9);
  EXPECT_DOUBLE_EQ(v.GetChartValue(0, 1), 198750.0);
}

TEST_F(CorporateTest, CabSpdaFundingMovesTheLedgerAndEmptiesTheAnnuityBeforeThePremiumsStop) {
  CI_BO_View& v = Filled(OpenBo());
  auto* r = v.GetRecord();
  // Calculated once with yearly funding, so the steps that follow test the switch from filled
  // tables and not just a first calculation.
  ASSERT_TRUE(v.Calculate());
  EXPECT_EQ(Columns(0), 9);
  r->m_bSpdaFunding = 1;
  r->m_dSpdaRate = 0.05;
  r->m_mLumpSum = 60000.0;
  ASSERT_TRUE(v.ValidateAll(TRUE));
  ASSERT_TRUE(v.Calculate());
  const CReportLayout* layout = doc->m_pOutputDef->GetLayout();
  EXPECT_TRUE(layout->GetTable(0)->TestFlag(CLayoutTable::kNoResults));
  EXPECT_TRUE(layout->GetTable(1)->TestFlag(CLayoutTable::kNoResults));
  EXPECT_FALSE(layout->GetTable(2)->TestFlag(CLayoutTable::kNoResults));
  EXPECT_EQ(Columns(0), 0);
  EXPECT_EQ(Columns(1), 0);
  // Tables 2 and 3 take the place of 0 and 1. The policy table has one column more than in the
  // yearly pair, the SPDA balance in column 5, which moves the difference to column 6 and the
  // percentage to 7.
  EXPECT_EQ(Columns(2), 9);
  EXPECT_EQ(Columns(3), 8);
  // The lump sum is invested in year 1 only; the SPDA pays each premium and grows at
  // 1 + 0.8 x 5 %.
  EXPECT_DOUBLE_EQ(Result(2, 0, 0), 60000.0);
  EXPECT_DOUBLE_EQ(Result(2, 0, 1), 0.0);
  EXPECT_DOUBLE_EQ(Result(3, 0, 0), 60000.0);
  EXPECT_NEAR(Result(2, 1, 0), 0.06 * 60000.0, 1e-9);
  double E = 60000.0;
  for (int i = 0; i < 9; ++i) {
    // The premium leaves the SPDA before the year's growth: (60,000 - 5,000) x 1.04 = 57,200 at
    // the end of year 1.
    E = (E - kPremium) * 1.04;
    EXPECT_NEAR(Result(3, 5, i), E, 1e-6) << i;
  }
  // Year 10 is the last with a premium: the SPDA is 0 from there.
  EXPECT_DOUBLE_EQ(Result(3, 5, 9), 0.0);
  EXPECT_DOUBLE_EQ(Result(3, 5, 15), 0.0);
  // The table counts the SPDA balance after dividend tax of 0.3125, that is 68.75 % of it, on top
  // of the net proceeds.
  const double V = Result(3, 4, 3) + (1.0 - 0.3125) * Result(3, 5, 3);
  EXPECT_NEAR(Result(3, 6, 3), V - Result(2, 8, 3), 1e-9);
  EXPECT_NEAR(Result(3, 7, 3), V * 100.0 / Result(2, 8, 3) - 100.0, 1e-9);
  v.m_nYear = 3;
  // The chart adds the full SPDA balance, unlike the table's difference above, which takes it
  // after tax.
  EXPECT_DOUBLE_EQ(v.GetChartValue(0, 1), Result(3, 4, 3) + Result(3, 5, 3));
  EXPECT_DOUBLE_EQ(v.GetChartValue(0, 0), Result(2, 8, 3));
  // And back: the yearly pair has its columns again.
  r->m_bSpdaFunding = 0;
  ASSERT_TRUE(v.Calculate());
  EXPECT_EQ(Columns(0), 9);
  EXPECT_EQ(Columns(2), 0);
  EXPECT_TRUE(layout->GetTable(2)->TestFlag(CLayoutTable::kNoResults));
  EXPECT_FALSE(layout->GetTable(0)->TestFlag(CLayoutTable::kNoResults));
}

TEST_F(CorporateTest, CabAComparisonBelow1DividesBy1AndASegregatedFundAddsToTheCost) {
  // A single premium of 0.5 keeps the after-tax investment between 0 and 1, the range in which the
  // percentage divides by 1.
  for (int y = 0; y < 100; ++y) caseData->SetScheduleValue(0, y, y == 0 ? 0.5 : 0.0);
  // Marks the segregated-fund column as supplied. Its 1,000 in column 9 then joins the ACB of
  // 4,000, which makes the cost 5,000.
  caseData->m_dwColumnMask |= CBridgeCaseData::kSegFund1;
  for (int y = 0; y < 100; ++y) caseData->SetScheduleValue(9, y, 1000.0);
  CI_BO_View& v = Filled(OpenBo());
  ASSERT_TRUE(v.Calculate());
  ASSERT_LT(Result(0, 8, 0), 1.0);
  ASSERT_GT(Result(0, 8, 0), 0.0);
  EXPECT_DOUBLE_EQ(Result(1, 2, 0), 200000.0 - 5000.0);
  EXPECT_DOUBLE_EQ(Result(1, 4, 0), 200000.0 - 5000.0 * 0.3125);
  // Divided by 1, the percentage is the net proceeds x 100 - 100. Dividing by the real value below
  // 1 would give a still larger figure.
  EXPECT_NEAR(Result(1, 6, 0), Result(1, 4, 0) * 100.0 - 100.0, 1e-9);
}

TEST_F(CorporateTest, KpComparesAgainstTheAfterTaxInvestmentOfItsFiveColumnTable) {
  CI_KP_View& v = Filled(OpenKp());
  ASSERT_TRUE(v.Calculate());
  EXPECT_EQ(Columns(0), 5);
  // CI_KP stops at the after-tax investment, column 4, with no refund or dividend columns after
  // it. Its difference and chart therefore use 5,227.9955 where CI_BO uses 3,641.00275.
  EXPECT_EQ(v.ComparisonColumn(), 4);
  EXPECT_NEAR(Result(0, 4, 0), 5227.9955, 1e-9);
  // CI_KP's cost is column 2 and the proceeds above it column 3.
  EXPECT_DOUBLE_EQ(Result(1, 2, 0), 4000.0);
  EXPECT_DOUBLE_EQ(Result(1, 3, 0), 196000.0);
  EXPECT_DOUBLE_EQ(Result(1, 4, 0), 198750.0);
  EXPECT_NEAR(Result(1, 5, 0), 198750.0 - 5227.9955, 1e-9);
  v.m_nYear = 0;
  EXPECT_NEAR(v.GetChartValue(0, 0), 5227.9955, 1e-9);
  EXPECT_DOUBLE_EQ(v.PersonalDividendTaxRate(), 0.0);
  auto* r = v.GetRecord();
  r->m_dTaxRate = 0.5;
  // OpenBo makes a new document whose record takes the case's 45 %, not the 0.5 just written, so
  // the rate is 0.3125. v and r belong to the closed view and must not be used after this.
  EXPECT_DOUBLE_EQ(static_cast<CI_CAB_View&>(Filled(OpenBo())).PersonalDividendTaxRate(), 1.25 * 0.45 - 0.25);
}

TEST_F(CorporateTest, CabTheChartNoteFollowsTheFunding) {
  CI_BO_View& v = Filled(OpenBo());
  auto* r = v.GetRecord();
  CString yearly;
  v.GetChartNote(0, yearly);
  EXPECT_EQ(std::string(yearly.GetString()), "Premiums paid each year; corporate investment at the case's rates plus 1.00%.");
  r->m_bSpdaFunding = 1;
  r->m_mLumpSum = 45000.0;
  // The note is appended to what the string already holds, so the caller's opening words stay in
  // front.
  CString spda("Note: ");
  v.GetChartNote(0, spda);
  EXPECT_EQ(std::string(spda.GetString()),
            "Note: Lump sum of $45,000 placed in an SPDA; corporate investment at the case's rates plus 1.00%.");
}

// ---------------------------------------------------------------------------------------
// CI_CD and CI_NC.

TEST_F(CorporateTest, CdFollowsTheAcbAndLeavesThePercentageOfNoProceedsBlank) {
  caseData->SetScheduleValue(3, 4, 0.0);  // a year without a death benefit
  // Adds 500 a year to the ACB, so the cost in year 1 is 4,000 + 500 = 4,500 and the percentage
  // 97.75.
  caseData->m_dwColumnMask |= CBridgeCaseData::kSegFund1;
  for (int y = 0; y < 100; ++y) caseData->SetScheduleValue(9, y, 500.0);
  CI_CD_View& v = OpenCd();
  ASSERT_TRUE(v.ValidateAll(TRUE));
  ASSERT_TRUE(v.Calculate());
  EXPECT_DOUBLE_EQ(Result(0, 1, 0), 200000.0);
  EXPECT_DOUBLE_EQ(Result(0, 3, 0), 4500.0);
  EXPECT_DOUBLE_EQ(Result(0, 2, 0), 195500.0);
  EXPECT_DOUBLE_EQ(Result(0, 4, 0), 100.0 - 4500.0 * 100.0 / 200000.0);
  // No proceeds: no percentage, and no division by them.
  EXPECT_DOUBLE_EQ(Result(0, 2, 4), -20500.0);
  EXPECT_DOUBLE_EQ(Result(0, 4, 4), 0.0);
  v.m_nYear = 4;
  // Whether a cell is blank depends on m_nYear. Just the percentage is blank, and just in the year
  // without proceeds: year index 3 shows it again.
  EXPECT_TRUE(v.IsLedgerCellEmpty(0, 4));
  EXPECT_FALSE(v.IsLedgerCellEmpty(0, 2));
  v.m_nYear = 3;
  EXPECT_FALSE(v.IsLedgerCellEmpty(0, 4));
  // The chart: premiums paid so far, and the tax on the proceeds were they taxable.
  EXPECT_DOUBLE_EQ(v.GetChartValue(0, 0), 4.0 * kPremium);
  // The death benefit of year index 3, 203,000, at the case's tax rate of 45 %.
  EXPECT_DOUBLE_EQ(v.GetChartValue(0, 1), 203000.0 * 0.45);
  v.m_nYear = 15;
  // Sixteen years have passed at index 15, but premiums stopped after ten, so the total stays at
  // 50,000.
  EXPECT_DOUBLE_EQ(v.GetChartValue(0, 0), 10.0 * kPremium);
}

TEST_F(CorporateTest, NcDeductsTheSmallerOfPremiumAndNcpiAndDividesASmallPremiumBy1) {
  // Changed before OpenNc, like the line below. The two years then have premiums smaller than
  // their NCPI of 350 and 400.
  caseData->SetScheduleValue(0, 1, 0.5);    // a premium below 1
  caseData->SetScheduleValue(0, 2, 200.0);  // below the NCPI of 400
  CI_NC_View& v = OpenNc();
  ASSERT_TRUE(v.ValidateAll(TRUE));
  ASSERT_TRUE(v.Calculate());
  // Year 1: the NCPI 300 is deducted at 45 %.
  EXPECT_DOUBLE_EQ(Result(0, 3, 0), 5000.0 - 135.0);
  // 135 saved on a premium of 5,000 is 2.7 %.
  EXPECT_DOUBLE_EQ(Result(0, 4, 0), 135.0 * 100.0 / 5000.0);
  // The saving is 0.45 x 0.5 = 0.225. Divided by 1 instead of by the premium of 0.5, it gives 22.5
  // % and not 45 %.
  EXPECT_DOUBLE_EQ(Result(0, 4, 1), 0.5 * 0.45 * 100.0);
  // The premium of 200 is smaller than the NCPI of 400, so it is deducted in full and 90 of tax is
  // saved.
  EXPECT_DOUBLE_EQ(Result(0, 3, 2), 200.0 - 90.0);
  EXPECT_DOUBLE_EQ(Result(0, 4, 2), 45.0);
  // After the premium years nothing is deducted and nothing divides by 0.
  EXPECT_DOUBLE_EQ(Result(0, 4, 12), 0.0);
  v.m_nYear = 2;
  EXPECT_DOUBLE_EQ(v.GetChartValue(0, 0), 90.0);
}

// ---------------------------------------------------------------------------------------
// The sample documents of the chooser's Sample button.

TEST_F(CorporateTest, EverySampleDocumentOpensChecksAndCalculates) {
  struct Case { int index; const char* viewName; const char* code; UINT dialog; const char* file; };
  // The four concepts with a CI_CAB record share dialog 237, while CI_CD and CI_NC have their own.
  const Case cases[] = {{9, "CI_CD_View", "CI_CD", 110, "D:\\Sample.ccd"},
                        {10, "CI_NC_View", "CI_NC", 111, "D:\\Sample.cnc"},
                        {12, "CI_BO_View", "CI_BO", 237, "D:\\Sample.cbo"},
                        {13, "CI_CR_View", "CI_CR", 237, "D:\\Sample.ccr"},
                        {14, "CI_ES_View", "CI_ES", 237, "D:\\Sample.ces"},
                        {15, "CI_KP_View", "CI_KP", 237, "D:\\Sample.ckp"}};
  for (const Case& c : cases) {
    // The same steps as Open, but with OnOpenDocument in place of OnNewDocument, so the record
    // comes from the sample file and not from the fixture's case.
    view.reset();
    doc.reset();
    icon = std::string("IDI_") + c.code;
    dialog = std::string("IDD_") + c.code;
    row = CONCEPT_ENTRY{c.index, c.viewName, 0, icon.c_str(), dialog.c_str(), c.viewName};
    tmpl = std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame", c.viewName, c.index, &row, Name);
    doc = std::make_unique<CConceptDoc>();
    doc->SetDocTemplate(tmpl.get());
    ASSERT_TRUE(doc->OnOpenDocument(c.file)) << c.file;
    view = CreateConceptView(*doc, c.dialog);
    view->OnInitialUpdate();
    ASSERT_TRUE(view->ValidateAll(TRUE)) << c.file;
    ASSERT_TRUE(view->Calculate()) << c.file;
    // The death benefit, in the policy table of the sample's funding.
    const auto* cab = dynamic_cast<CI_CAB_View*>(view.get());
    // For a CI_CAB view the policy table follows the investment table, so it is 1 with yearly
    // funding and 3 with an SPDA. The other two concepts have their figures in table 0.
    EXPECT_GT(Result(cab != nullptr ? cab->InvestmentTable() + 1 : 0, 1, 0), 0.0) << c.file;
  }
  // Checked once after the loop, so a message raised by any of the six samples fails the test.
  EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
