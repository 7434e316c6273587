// The asset tables and TP_CG without a window: the tables' cell rules and files, and the
// concept's checks and calculation against the figures of its own examples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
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
#include "concepts/planning/AssetPlanView.h"
#include "concepts/planning/AssetRecords.h"
#include "concepts/planning/RegisterPlanningConcepts.h"
#include "concepts/planning/TP_CG_View.h"
#include "forms/output/CDocTextFile.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/CGXStyle.h"
#include "forms/records/CRecordFormatException.h"
#include "forms/records/TableFile.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "forms/stores/AppDirectories.h"
#include "platform/DosPath.h"
#include "platform/gdi/CWmfPicture.h"
#include "platform/gdi/CWmfPlayer.h"
#include "platform/MessageBox.h"
#include "tests/app/casedata/CaseDataFixture.h"
#include "tests/concepts/framework/ComposerTestSupport.h"
#include "tests/forms/binders/BinderInstallation.h"
#include "tests/support/TempDir.h"

namespace {

const char* Name(int) { return "Assets"; }

// Tables that compute with the current year read one set here, so a test can pin it and expect
// fixed growth rates. The destructor runs even when an ASSERT leaves the test early. It sets 0
// rather than the year set before, so two of these must not be nested.
class ScopedCurrentYear {
 public:
  explicit ScopedCurrentYear(int year) { SetAssetTableCurrentYear(year); }
  ~ScopedCurrentYear() { SetAssetTableCurrentYear(0); }
};

// Each test runs against one case held in caseData, and most expected figures derive from it: a
// client of 60, insureds of 60 and 58, a tax rate of 40 %, 20 years, and premiums of 3000 in the
// first ten years. Changing a number here moves results all through the tests below.
class AssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installation = std::make_unique<BinderInstallation>(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data");
    RegisterPlanningConcepts();
    caseData = std::make_unique<CInternalBridgeInfo>();
    caseData->m_strClientName = "J. Smith";
    caseData->m_nGender = 1;
    caseData->m_nAge = 60;
    caseData->m_dFaceAmount = 250000.0;
    caseData->m_dTaxRate = 0.4;
    caseData->m_nYears = 20;
    caseData->m_nPremiumYears = 10;
    // There are two insureds although the policy type is 0; the second one's age counts only once
    // a test switches the type to 1.
    caseData->m_nInsuredCount = 2;
    caseData->m_nPolicyType = 0;
    caseData->m_Insureds[0].m_nAge = 60;
    caseData->m_Insureds[1].m_nAge = 58;
    caseData->m_nBandCount = 1;
    caseData->m_Bands[0].m_dRate = 0.05;
    caseData->m_nProductType = 0;
    caseData->m_nDBType = 1;
    // Schedule years count from 0, so the premiums fall in years 0 to 9 and are 0 from year 10 on.
    // All 100 years are filled, so a projection longer than the case's 20 years still finds
    // values.
    for (int y = 0; y < 100; ++y) {
      caseData->SetScheduleValue(0, y, y < 10 ? 3000.0 : 0.0);
      caseData->SetScheduleValue(3, y, 250000.0);
    }
    // The bridge gets a pointer to caseData, not a copy: tests go on changing the case after this
    // and the code under test sees it. The case must therefore outlive the bridge.
    bridge.emplace(caseData.get());
  }
  void TearDown() override {
    // The order matters: the view goes before the document it was created on, and both go before
    // the bridge to the case is taken away.
    view.reset();
    doc.reset();
    bridge.reset();
    // Undoes what RegisterPlanningConcepts registered in SetUp, both view and record for each
    // concept, so the next test starts its own registration from nothing.
    for (int index : {TP_CG_View::kConceptIndex, TP_AP_View::kConceptIndex, WN_PE_View::kConceptIndex}) {
      UnregisterConceptView(index);
      UnregisterConceptRecord(index);
    }
    installation.reset();
  }

  // Opens a fresh TP_CG document and closes the one before it, so a view or record reference from
  // an earlier call is dead once this is called again. The entry and the template are members
  // because the document is handed raw pointers to them.
  TP_CG_View& OpenCg() {
    view.reset();  // the view goes before the document it shows
    doc.reset();
    row = CONCEPT_ENTRY{TP_CG_View::kConceptIndex, "TP_CG_View", 0, "IDI_TP_CG", "IDD_TP_CG", "TP_CG_View"};
    // Replacing the template destroys the old one, which is possible here because the document
    // that used it has just been closed.
    tmpl = std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame", "TP_CG_View",
                                                 TP_CG_View::kConceptIndex, &row, Name);
    doc = std::make_unique<CConceptDoc>();
    doc->SetDocTemplate(tmpl.get());
    EXPECT_TRUE(doc->OnNewDocument());
    view = CreateConceptView(*doc, TP_CG_View::kDialog);
    view->OnInitialUpdate();
    return *dynamic_cast<TP_CG_View*>(view.get());
  }
  // A new document of an estate asset plan, its view bound as the program binds it.
  template <typename View>
  View& OpenPlan(const char* code, const char* path = nullptr) {
    view.reset();
    doc.reset();
    const std::string viewName = std::string(code) + "_View";
    // The entry below holds bare pointers into these strings, so they live in a member and not in
    // locals. For "TP_AP" they are "TP_AP_View", "IDI_TP_AP" and "IDD_TP_AP". Assigning them frees
    // the old strings, so the entry has to be filled again right after.
    names = {viewName, std::string("IDI_") + code, std::string("IDD_") + code};
    row = CONCEPT_ENTRY{View::kConceptIndex, names[0].c_str(), 0, names[1].c_str(), names[2].c_str(), names[0].c_str()};
    tmpl = std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame", names[0].c_str(),
                                                 View::kConceptIndex, &row, Name);
    doc = std::make_unique<CConceptDoc>();
    doc->SetDocTemplate(tmpl.get());
    // With a path a saved document is opened, otherwise a new one is made. When opening fails, the
    // text of the last message box is added to the test's output to show the reason.
    if (path != nullptr) EXPECT_TRUE(doc->OnOpenDocument(path)) << (boxes.boxes.empty() ? "" : boxes.boxes.back().text);
    else EXPECT_TRUE(doc->OnNewDocument());
    view = CreateConceptView(*doc, View::kDialog);
    view->OnInitialUpdate();
    return *dynamic_cast<View*>(view.get());
  }
  // Reads one figure of the ledger that Calculate left in the document's output definition, so
  // Calculate must have run on the current record. Years count from 0, the first projected year.
  double Result(int group, int column, int year) const {
    return doc->m_pOutputDef->GetGroup(group)->GetColumn(column)->GetAt(year);
  }
  double Result(int column, int year) const { return doc->m_pOutputDef->GetGroup(0)->GetColumn(column)->GetAt(year); }

  CONCEPT_ENTRY row{};
  std::vector<std::string> names;
  std::unique_ptr<CConceptDocTemplate> tmpl;
  MessageBoxRecorder boxes;
  NcpiProgramDirectory ncpi;
  IConceptViewHost host;
  // Takes the address of host, so host has to stay declared before it: members are built in order
  // and destroyed in reverse.
  ScopedConceptViewHost installedHost{&host};
  std::unique_ptr<BinderInstallation> installation;
  std::unique_ptr<CInternalBridgeInfo> caseData;
  std::optional<ScopedBridgeInfo> bridge;
  std::unique_ptr<CConceptDoc> doc;
  std::unique_ptr<CConceptView> view;
  ScopedProjectionYears projection{100};
};

// Enters text as the grid would, through SetCellText, so the computed cells of the row follow. A
// row equal to the row count is the entry row and is added first, so rows have to be filled in
// order without gaps. A failed ASSERT here leaves only this function; the calling test runs on.
void Type(CL_TABLE& t, int row, int column, const char* text) {
  if (row == t.GetRowCount()) {
    ASSERT_TRUE(t.AddRow());
  }
  t.SetCellText(row, column, CString(text), nullptr);
}

// ---------------------------------------------------------------------------------------
// The tables.

TEST_F(AssetTest, TheEntryRowOffers1998AndTheRowAddedThereKeepsIt) {
  TP_AP_NonRegisteredAssetTableRecord t;
  // With no rows in the table, row 0 is the entry row, and column 2 is its purchase year.
  CGXStyle shown;
  t.GetCellValue(0, 2, shown);
  EXPECT_EQ(shown.GetValue(), CString("1998"));
  ASSERT_TRUE(t.AddRow());
  EXPECT_EQ(t.GetRow(0).m_nPurchaseYear, 1998);
}

TEST_F(AssetTest, TheHistoricalRateAndTaxableGainFollowTheEditsAndABadCostLeavesThem) {
  // Pinned to 2008, so a purchase in 1998 is exactly ten years old whatever the clock says.
  ScopedCurrentYear year(2008);
  TP_AP_NonRegisteredAssetTableRecord t;
  Type(t, 0, 2, "1998");
  Type(t, 0, 3, "100000");
  Type(t, 0, 4, "200000");
  // The value is 200000 / 100000 = 2 times the cost, so the yearly rate is the tenth root of 2
  // less 1, about 7.18 %.
  const double rate = std::pow(2.0, 0.1) - 1.0;  // ten years to double
  EXPECT_DOUBLE_EQ(t.GetRow(0).m_dHistoricalRate, rate);
  // A projected rate of 0 takes over the historical one. Tests further down that want an asset to
  // stand still therefore set it back to 0 after typing the cost and value.
  EXPECT_DOUBLE_EQ(t.GetRow(0).m_dProjectedRate, rate);  // it was 0
  EXPECT_DOUBLE_EQ(t.GetRow(0).m_mTaxableGain.GetValue(), 50000.0);  // inclusion 50 %
  // A cost of 0, a negative cost, the current year and a future year leave both as they were.
  Type(t, 0, 3, "0");
  EXPECT_DOUBLE_EQ(t.GetRow(0).m_dHistoricalRate, rate);
  EXPECT_DOUBLE_EQ(t.GetRow(0).m_mTaxableGain.GetValue(), 50000.0);
  Type(t, 0, 3, "-5000");
  EXPECT_DOUBLE_EQ(t.GetRow(0).m_dHistoricalRate, rate);
  // The gain needs only a cost that is not 0: a negative one is still a gain.
  EXPECT_DOUBLE_EQ(t.GetRow(0).m_mTaxableGain.GetValue(), (200000.0 + 5000.0) * 0.5);
  // A usable cost is put back first, so that in the loop below only the year can be the reason for
  // the rate to stay.
  Type(t, 0, 3, "100000");
  // 2008 gives zero years of growth and 2020 gives minus twelve. Neither has a meaningful yearly
  // rate, so the last good one is kept.
  for (const char* when : {"2008", "2020"}) {
    Type(t, 0, 2, when);
    EXPECT_TRUE(std::isfinite(t.GetRow(0).m_dHistoricalRate)) << when;
    EXPECT_DOUBLE_EQ(t.GetRow(0).m_dHistoricalRate, rate) << when;
  }
  EXPECT_FALSE(t.IsColumnEditable(5));
  EXPECT_FALSE(t.IsColumnEditable(7));
  EXPECT_TRUE(t.IsColumnEditable(6));
}

TEST_F(AssetTest, ARegisteredRowsIncomeIsTheMinimumUnlessTheTypedIncomeIsLarger) {
  TP_AP_RegisteredAssetTableRecord t;
  Type(t, 0, 1, "100000");
  EXPECT_DOUBLE_EQ(t.GetRow(0).m_mStartValue.GetValue(), 100000.0);
  Type(t, 0, 2, "5");
  // Maturity 69 for a client of 60: nine years at 5 %, then / (90 - 69).
  const double matured = 100000.0 * std::pow(1.05, 9);
  // In numbers: 100000 grows to about 155132.82, and a twenty-first of that is about 7387.28.
  EXPECT_NEAR(t.GetRow(0).m_mIncome.GetValue(), matured / 21.0, 1e-6);
  // The maturity age at the owner's age: the value itself over 90 - 60.
  Type(t, 0, 5, "60");
  // With no years left to grow, the rate of 5 % plays no part: 100000 / 30 is about 3333.33.
  EXPECT_DOUBLE_EQ(t.GetRow(0).m_mIncome.GetValue(), 100000.0 / 30.0);
  Type(t, 0, 6, "9000");
  EXPECT_DOUBLE_EQ(t.GetRow(0).m_mIncome.GetValue(), 9000.0);
  Type(t, 0, 6, "10");  // below the minimum: the minimum
  EXPECT_DOUBLE_EQ(t.GetRow(0).m_mIncome.GetValue(), 100000.0 / 30.0);
  Type(t, 0, 6, "9000");
  Type(t, 0, 4, "0");  // any other column overwrites the typed income with the minimum
  EXPECT_DOUBLE_EQ(t.GetRow(0).m_mIncome.GetValue(), 100000.0 / 30.0);
  // A maturity age of 90 or more keeps the income a finite number.
  for (const char* age : {"90", "95"}) {
    // These ages make the divisor 90 - age zero and then negative, which would give an infinite or
    // a negative income if used as it is.
    Type(t, 0, 5, age);
    EXPECT_TRUE(std::isfinite(t.GetRow(0).m_mIncome.GetValue())) << age;
    EXPECT_GT(t.GetRow(0).m_mIncome.GetValue(), 0.0) << age;
  }
}

TEST_F(AssetTest, TheOwnersAgeIsTheInsuredsOnlyForJointCasesAndNeverPastTheInsureds) {
  struct Case { long policy; int owner; int age; };
  // Policy type 0 ignores the owner and gives the client's 60. With type 1, owner 1 is the second
  // insured, aged 58, while 4 and 200 lie past the two insureds and fall back to the client's age.
  const Case cases[] = {{0, 1, 60}, {1, 1, 58}, {1, 0, 60}, {1, 4, 60}, {1, 200, 60}};
  for (const Case& c : cases) {
    caseData->m_nPolicyType = c.policy;
    EXPECT_EQ(AssetOwnerAge(c.owner), c.age) << "policy " << c.policy << " owner " << c.owner;
  }
}

TEST_F(AssetTest, TenRowsRefuseAnEleventhAndAFileOfElevenIsRefusedWhole) {
  TP_CG_AssetTableRecord t;
  // Fills nine rows, so there is still room for exactly one; typing into row 9 below adds the
  // tenth.
  for (int i = 0; i < 9; ++i) Type(t, i, 0, "Asset");
  EXPECT_TRUE(t.CanAddRow());
  Type(t, 9, 0, "Last");
  EXPECT_FALSE(t.CanAddRow());
  EXPECT_FALSE(t.AddRow());

  // The same for a plan table's word count: 11 rows in the low byte.
  WN_PE_RegisteredAssetTableRecord plan;
  Type(plan, 0, 0, "RRSP");
  std::vector<BYTE> bytes = StoreTableBytes(plan);
  // Only the low byte of the count is changed. The high byte is 0, so the file now claims 11 rows
  // while it still holds the data of one.
  bytes[0] = 11;
  // LoadTableBytes returns the reason for a refusal and an empty string on success. A refused load
  // must leave the rows already in the table untouched, as the next two checks show.
  EXPECT_FALSE(LoadTableBytes(plan, bytes).empty());
  EXPECT_EQ(plan.GetRowCount(), 1);
  EXPECT_STREQ(plan.GetRow(0).m_szName, "RRSP");
}

TEST_F(AssetTest, TheWnPeFileHoldsTheCostBeforeTheValueAndReadsBackIntoTheRightColumns) {
  WN_PE_NonRegisteredAssetTableRecord t;
  Type(t, 0, 0, "Shares");
  Type(t, 0, 2, "300");  // market value
  Type(t, 0, 3, "100");  // cost
  Type(t, 0, 4, "5");
  EXPECT_DOUBLE_EQ(t.GetRow(0).m_mGain.GetValue(), 200.0);
  std::vector<BYTE> bytes = StoreTableBytes(t);
  // Word count, name (length byte and six characters), flag, then the cost.
  ASSERT_GE(bytes.size(), 2u + 7u + 1u + 16u);
  double first = 0.0;
  // The cost starts at 2 + 7 + 1 = 10. It is copied out because a double at that offset need not
  // be aligned, and the size checked above keeps the copy inside the bytes.
  std::memcpy(&first, &bytes[10], sizeof first);
  EXPECT_DOUBLE_EQ(first, 100.0);
  EXPECT_EQ(bytes[1], 0);  // the high byte of the count
  WN_PE_NonRegisteredAssetTableRecord back;
  ASSERT_EQ(LoadTableBytes(back, bytes), "");
  // Cost and value differ on purpose: if loading read them in column order, the cost would come
  // back as 300 and the gain as -200.
  EXPECT_DOUBLE_EQ(back.GetRow(0).m_mCost.GetValue(), 100.0);
  EXPECT_DOUBLE_EQ(back.GetRow(0).m_mMarketValue.GetValue(), 300.0);
  EXPECT_DOUBLE_EQ(back.GetRow(0).m_mGain.GetValue(), 200.0);
}

TEST_F(AssetTest, TheTablesStartWithTheirDefaultsAndCutLongNames) {
  TP_AP_RegisteredAssetTableRecord t;
  // The table has no rows in use yet, but all ten already carry the default maturity age, so a row
  // has it before it is added.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(t.GetRow(i).m_nMaturityAge, 69);
  Type(t, 0, 0, "A name far longer than sixteen");
  // Fifteen characters are kept and the rest is dropped.
  EXPECT_STREQ(t.GetRow(0).m_szName, "A name far long");
  // Text that is no number is stored as 0 rather than refused.
  Type(t, 0, 1, "not a number");
  EXPECT_DOUBLE_EQ(t.GetRow(0).m_mValue.GetValue(), 0.0);
}

// ---------------------------------------------------------------------------------------
// TP_CG.

TEST_F(AssetTest, CgTheExemptionIsUsedUpToTheEligibleGainAndALossGivesANegativeTax) {
  // G is the sum of both gains, and used is the smaller of the eligible gain and the exemption,
  // with a negative exemption counted as 0. A gain of 700000 uses 500000, so 0.2 x 200000 = 40000.
  // With an eligible loss of 50000 and another gain of 100000, G is 50000 and used is -50000, so
  // 0.2 x 100000 = 20000: the loss does not lower the tax.
  struct Case { const char* what; double eligibleGain; double otherGain; double exemption; double tax; };
  // Tax rate 40 %, inclusion 50 %: the tax is 0.2 x (G - used).
  const Case cases[] = {{"gain below the exemption", 300000.0, 0.0, 500000.0, 0.0},
                        {"gain above the exemption", 700000.0, 0.0, 500000.0, 40000.0},
                        {"other loss", 0.0, -100000.0, 0.0, -20000.0},
                        {"eligible loss adds back", -50000.0, 100000.0, 500000.0, 20000.0},
                        {"negative exemption is none", 100000.0, 0.0, -1000.0, 20000.0}};
  for (const Case& c : cases) {
    // Each case opens its own document, so the two assets are typed into an empty table.
    TP_CG_View& v = OpenCg();
    TP_CG_Record* r = v.GetRecord();
    r->m_dTaxRate = 0.4;
    r->m_mExemption = c.exemption;
    // Column 1 marks the asset as eligible for the exemption. Row 1 below is left unmarked, so its
    // gain is the other gain.
    Type(r->m_Assets, 0, 1, "1");
    Type(r->m_Assets, 0, 2, "1000000");
    // The market value is set on the row itself, after the cost was typed, so the gain is exactly
    // the case's figure.
    r->m_Assets.GetRow(0).m_mMarketValue = 1000000.0 + c.eligibleGain;
    Type(r->m_Assets, 1, 2, "1000000");
    r->m_Assets.GetRow(1).m_mMarketValue = 1000000.0 + c.otherGain;
    EXPECT_NEAR(v.Tax(0), c.tax, 1e-6) << c.what;
  }
}

TEST_F(AssetTest, CgTheLedgerGrowsEachAssetAndTheFirstYearFeedsTheAssumptions) {
  TP_CG_View& v = OpenCg();
  TP_CG_Record* r = v.GetRecord();
  r->m_dTaxRate = 0.4;
  Type(r->m_Assets, 0, 2, "100000");
  Type(r->m_Assets, 0, 3, "100000");
  Type(r->m_Assets, 0, 4, "10");
  ASSERT_TRUE(v.ValidateAll(TRUE));
  ASSERT_TRUE(v.Calculate());
  // Index 0 is the end of the first year: the asset has already grown once, from 100000 to 110000.
  // Index 9 below therefore holds ten years of growth.
  EXPECT_DOUBLE_EQ(Result(0, 0), 110000.0);
  EXPECT_NEAR(Result(1, 0), 0.2 * 10000.0, 1e-9);
  EXPECT_NEAR(Result(0, 9), 100000.0 * std::pow(1.1, 10), 1e-6);
  // The insurance of 250000 as a percentage of the assets, about 227.27.
  EXPECT_NEAR(Result(4, 0), 250000.0 * 100.0 / 110000.0, 1e-9);
  EXPECT_NEAR(v.m_mFirstYearTax.GetValue(), 2000.0, 1e-9);
  EXPECT_NEAR(v.m_dFirstYearGrowth, 0.1, 1e-12);
  // With every market value 0 the growth divides by 1.
  r->m_Assets.GetRow(0).m_mMarketValue = 0.0;
  EXPECT_DOUBLE_EQ(v.Growth(0), -100.0);
}

TEST_F(AssetTest, CgTheExemptionIsCheckedFirstThenTheEmptyTable) {
  TP_CG_View& v = OpenCg();
  TP_CG_Record* r = v.GetRecord();
  r->m_mExemption = 600000.0;
  {
    ScopedShownErrorMessages shown;
    EXPECT_FALSE(v.ValidateAll(TRUE));
    // The table is empty here too, yet only 25 is shown: the checks stop at the first one that
    // fails.
    EXPECT_EQ(shown.numbers, std::vector<int>{25});
  }
  r->m_mExemption = 500000.0;
  {
    ScopedShownErrorMessages shown;
    EXPECT_FALSE(v.ValidateAll(TRUE));
    // An exemption of exactly 500000 is within the limit, so the checks get as far as the empty
    // table.
    EXPECT_EQ(shown.numbers, std::vector<int>{31});
  }
  EXPECT_TRUE(v.ValidateAll(FALSE));
  // Typed in its control, 600000 becomes 500000 with message 25.
  CMoney typed = 600000.0;
  // Validate corrects the value through the pointer and returns 1 when it had to.
  EXPECT_EQ(v.Validate(1212, &typed), 1);
  EXPECT_DOUBLE_EQ(typed.GetValue(), 500000.0);
}

TEST_F(AssetTest, CgTheDocumentKeepsItsAssetsAndExemption) {
  TP_CG_View& v = OpenCg();
  TP_CG_Record* r = v.GetRecord();
  r->m_mExemption = 123456.0;
  Type(r->m_Assets, 0, 0, "Cottage");
  Type(r->m_Assets, 0, 4, "3.5");
  std::vector<BYTE> bytes;
  {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    r->Serialize(ar);
    // Closed before the bytes are taken, since an archive may hold written data in its buffer
    // until then.
    ar.Close();
    bytes = file.Data();
  }
  TP_CG_Record back;
  {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    back.Serialize(ar);
  }
  EXPECT_DOUBLE_EQ(back.m_mExemption.GetValue(), 123456.0);
  ASSERT_EQ(back.m_Assets.GetRowCount(), 1);
  EXPECT_STREQ(back.m_Assets.GetRow(0).m_szName, "Cottage");
  // The cell takes percent and the row keeps a fraction: 3.5 typed is 0.035 stored, and it comes
  // back unchanged.
  EXPECT_DOUBLE_EQ(back.m_Assets.GetRow(0).m_dProjectedRate, 0.035);
  EXPECT_EQ(back.m_Assets.GetHelpId(), 151634u);
}

// ---------------------------------------------------------------------------------------
// TP_AP.

template <typename Table>
void AddRow(Table& t, std::initializer_list<std::pair<int, const char*>> cells) {
  // Taken once before the loop: the first cell typed adds the row and raises the count, so asking
  // again for each cell would put each one on a row of its own. The cells are typed in the order
  // given, which matters because later edits recompute cells such as a registered plan's income.
  const int row = t.GetRowCount();
  for (auto [column, text] : cells) Type(t, row, column, text);
}

TEST_F(AssetTest, ApANewPlanPassesItsChecksAndAsksOnlyForAssets) {
  TP_AP_View& v = OpenPlan<TP_AP_View>("TP_AP");
  TP_AP_Record* r = v.GetRecord();
  EXPECT_DOUBLE_EQ(r->m_dLoanRate, 0.07);  // the first band's 5 % + 2 %
  // Without a window the form's defaults are not laid on the record (the form test sees
  // them); these are the ones it gives.
  r->m_dPremiumRate = 0.05;
  r->m_nLoanYears = 10;
  // The empty tables matter only to the check with TRUE; with FALSE the same plan passes.
  EXPECT_TRUE(v.ValidateAll(FALSE));
  ScopedShownErrorMessages shown;
  EXPECT_FALSE(v.ValidateAll(TRUE));
  EXPECT_EQ(shown.numbers, std::vector<int>{31});
}

TEST_F(AssetTest, ApTheChecksComeInOrderAndClampTypedValues) {
  TP_AP_View& v = OpenPlan<TP_AP_View>("TP_AP");
  TP_AP_Record* r = v.GetRecord();
  // One asset is enough to keep message 31 out of the cases below.
  AddRow(r->m_RegisteredAssets, {{0, "RRSP"}, {1, "1000"}});
  // The messages are those shown in one run of the checks. The first case breaks three rules at
  // once and still expects only 25, which fixes the order: exemption, premium rate, loan years.
  struct Case {
    const char* what;
    double exemption, premiumRate;
    short loanYears;
    std::vector<int> messages;
  };
  const Case cases[] = {
      {"exemption above 500000", 600000.0, 0.02, 0, {25}},
      {"premium rate below 3 %", 500000.0, 0.02, 0, {55}},
      {"premium rate above 10 %", 0.0, 0.11, 10, {55}},
      {"no loan years", 0.0, 0.05, 0, {58}},
      {"all in range", 0.0, 0.03, 15, {}},
  };
  for (const Case& c : cases) {
    r->m_mExemption = c.exemption;
    r->m_dPremiumRate = c.premiumRate;
    r->m_nLoanYears = c.loanYears;
    ScopedShownErrorMessages shown;
    EXPECT_EQ(v.ValidateAll(TRUE), c.messages.empty() ? TRUE : FALSE) << c.what;
    EXPECT_EQ(shown.numbers, c.messages) << c.what;
  }
  CMoney exemption = 600000.0;
  // Typed values are moved into range instead of being refused: 600000 becomes 500000, a rate of
  // 20 % becomes 10 %, and 0 loan years become 5.
  EXPECT_EQ(v.Validate(1212, &exemption), 1);
  EXPECT_DOUBLE_EQ(exemption.GetValue(), 500000.0);
  double rate = 0.2;
  EXPECT_EQ(v.Validate(1219, &rate), 1);
  EXPECT_DOUBLE_EQ(rate, 0.10);
  short years = 0;
  EXPECT_EQ(v.Validate(1218, &years), 1);
  EXPECT_EQ(years, 5);
}

TEST_F(AssetTest, ApTheTaxAtDeathTaxesPlansInFullAndGainsBeyondTheExemption) {
  TP_AP_View& v = OpenPlan<TP_AP_View>("TP_AP");
  TP_AP_Record* r = v.GetRecord();
  r->m_mExemption = 100000.0;
  // A maturity age of 80 lies twenty years ahead of the client's 60, so nothing is withdrawn in
  // the first year.
  AddRow(r->m_RegisteredAssets, {{0, "RRSP"}, {1, "50000"}, {5, "80"}});  // 0 %, contributions none
  AddRow(r->m_NonRegisteredAssets, {{0, "Cottage"}, {1, "1"}, {3, "100000"}, {4, "300000"}});
  AddRow(r->m_NonRegisteredAssets, {{0, "Shares"}, {3, "80000"}, {4, "60000"}});  // a loss of 20000
  // Typing a cost and a value fills the projected rate from the purchase year, and this test does
  // not pin the current year. Zero rates keep the first year's values equal to the typed ones.
  r->m_NonRegisteredAssets.GetRow(0).m_dProjectedRate = 0.0;
  r->m_NonRegisteredAssets.GetRow(1).m_dProjectedRate = 0.0;
  r->m_dPremiumRate = 0.05;
  ASSERT_TRUE(v.Calculate());
  // Taxable: 50000 + 0.5 x ((300000 - 100000 - 100000) + (60000 - 80000)) = 90000.
  EXPECT_DOUBLE_EQ(Result(0, 0, 0), 50000.0);
  EXPECT_DOUBLE_EQ(Result(0, 1, 0), 60000.0);
  EXPECT_DOUBLE_EQ(Result(0, 2, 0), 300000.0);
  EXPECT_DOUBLE_EQ(Result(0, 4, 0), 90000.0);
  // 40 % of the 90000 taxable; the next column is this tax as a percentage of all assets, 410000.
  EXPECT_DOUBLE_EQ(Result(0, 5, 0), 36000.0);
  EXPECT_DOUBLE_EQ(Result(0, 6, 0), 36000.0 * 100.0 / 410000.0);
  EXPECT_DOUBLE_EQ(Result(1, 0, 0), 410000.0);
  // Premiums of 3000 accumulate at the premium rate; changing it moves only them.
  EXPECT_DOUBLE_EQ(Result(1, 3, 1), (3000.0 * 1.05 + 3000.0) * 1.05);
  // Five columns: the plan, the two assets, the total... and nothing past the projection.
  ASSERT_EQ(v.m_assetColumns.size(), 4u);
  // The total follows the plan and the two assets: 50000 + 300000 + 60000.
  EXPECT_DOUBLE_EQ(v.m_assetColumns[3].GetAt(0), 410000.0);
}

TEST_F(AssetTest, ApAMaturedPlanPaysTheMinimumOfItsOwnersAgeAndNeverGoesBelowZero) {
  caseData->m_nPolicyType = 1;  // joint: the owner's age is the insured's
  caseData->m_Insureds[1].m_nAge = 70;
  TP_AP_View& v = OpenPlan<TP_AP_View>("TP_AP");
  TP_AP_Record* r = v.GetRecord();
  // Column 8 names the second insured as owner. He is 70 and the plan matured at 65, so
  // withdrawals begin in the first year.
  AddRow(r->m_RegisteredAssets, {{0, "RRIF"}, {1, "100000"}, {5, "65"}, {8, "1"}});
  // Typing the row set the income to its minimum. Cleared, it leaves the ledger to withdraw the
  // minimum for each age.
  r->m_RegisteredAssets.GetRow(0).m_mIncome = 0.0;
  AddRow(r->m_RegisteredAssets, {{0, "Annuity"}, {1, "1000"}, {5, "65"}, {8, "1"}});
  r->m_RegisteredAssets.GetRow(1).m_mIncome = 5000.0;  // more than the plan holds
  r->m_nLastAge = 100;
  ASSERT_TRUE(v.Calculate());
  const CL_VALUES& plan = v.m_assetColumns[0];
  EXPECT_DOUBLE_EQ(plan.GetAt(0), 100000.0 - 100000.0 / 20.0);                 // age 70: 1 / (90 - 70)
  EXPECT_DOUBLE_EQ(plan.GetAt(1), plan.GetAt(0) * (1.0 - 0.0738));             // age 71: the table
  double v93 = plan.GetAt(0);
  // Asked for a value of 1, MinimumWithdrawal gives the share to withdraw at that age, so the loop
  // compounds what remains through ages 71 to 93.
  for (int y = 1; y <= 23; ++y) v93 *= 1.0 - CAssetPlanView::MinimumWithdrawal(1.0, 70 + y);
  EXPECT_NEAR(plan.GetAt(23), v93, 1e-6);
  EXPECT_NEAR(plan.GetAt(24), plan.GetAt(23) * 0.8, 1e-6);                   // age 94: 20 %
  EXPECT_DOUBLE_EQ(v.m_assetColumns[1].GetAt(0), 0.0);
  // A last age of 100 from age 60 projects 40 years, never more than 100.
  EXPECT_EQ(v.ProjectionYears(), 40);
  r->m_nAge = 0;
  // With an age of 0, the span up to the last age of 100 is the full 100 years.
  EXPECT_EQ(v.ProjectionYears(), 100);
}

TEST_F(AssetTest, ApTheSolutionsHoldAtAZeroLoanRateAndASolutionAgePastTheProjection) {
  TP_AP_View& v = OpenPlan<TP_AP_View>("TP_AP");
  TP_AP_Record* r = v.GetRecord();
  // Maturity at 89 lies beyond the 20 years and no rate is typed, so the plan stays at 100000 and
  // each year has the same tax. The cases then differ only in age and loan rate.
  AddRow(r->m_RegisteredAssets, {{0, "RRSP"}, {1, "100000"}, {5, "89"}});  // no withdrawals yet
  r->m_nLoanYears = 10;
  r->m_dExtraCostRate = 0.1;
  // The payment is the level yearly amount that repays the tax over ten years. At 7 % that is
  // about 5695.10. At a rate of 0 the formula would be 0 / 0, so its limit is expected instead:
  // 40000 / 10 = 4000.
  struct Case {
    short solutionAge;
    double loanRate;
    int keptAge;
    double payment;
  };
  // The tax is 0.4 x 100000 = 40000 in every year.
  const Case cases[] = {
      {65, 0.0, 65, 4000.0},                                      // the limit: tax / years
      {65, 0.07, 65, 40000.0 * 0.07 / (1.0 - std::pow(1.07, -10))},
      {100, 0.05, 80, 40000.0 * 0.05 / (1.0 - std::pow(1.05, -10))},  // kept within the case's 20 years
      {30, 0.0, 60, 4000.0},                                      // before the client's age: the first year
  };
  for (const Case& c : cases) {
    r->m_nSolutionAge = c.solutionAge;
    r->m_dLoanRate = c.loanRate;
    ASSERT_TRUE(v.Calculate());
    const CAssetPlanView::Solutions s = v.ComputeSolutions();
    EXPECT_EQ(s.solutionAge, c.keptAge) << c.solutionAge;
    EXPECT_DOUBLE_EQ(s.tax, 40000.0);
    EXPECT_DOUBLE_EQ(s.extraCost, 4000.0);
    EXPECT_NEAR(s.payment, c.payment, 1e-9) << c.solutionAge;
    EXPECT_TRUE(std::isfinite(s.interest));
    // The interest is all that is paid beyond the tax itself: 0 at a zero rate, about 16951 at 7
    // %.
    EXPECT_NEAR(s.interest, 10 * c.payment - 40000.0, 1e-6);
  }
}

TEST_F(AssetTest, ApTheLastAgeTheFormCannotChangeStaysWithinTheCasesYears) {
  TP_AP_View& v = OpenPlan<TP_AP_View>("TP_AP");
  TP_AP_Record* r = v.GetRecord();
  // As a life-expectancy table would set it: past the case's 20 years.
  r->m_nLastAge = 95;
  // The premium rate and loan years are put in range, so the checks at the end can fail only on
  // the last age.
  r->m_dPremiumRate = 0.05;
  r->m_nLoanYears = 10;
  v.UpdateControls();
  // The client is 60 and the case has 20 years, so 95 is brought down to 80.
  EXPECT_EQ(r->m_nLastAge, 80);
  EXPECT_TRUE(v.ValidateAll(FALSE));
}

TEST_F(AssetTest, ApTheDocumentKeepsBothTablesAndTheEightFields) {
  TP_AP_View& v = OpenPlan<TP_AP_View>("TP_AP");
  TP_AP_Record* r = v.GetRecord();
  AddRow(r->m_NonRegisteredAssets, {{0, "Cottage"}, {3, "1000"}});
  AddRow(r->m_RegisteredAssets, {{0, "RRSP"}, {1, "2000"}});
  r->m_nSolutionAge = 77;
  r->m_dPremiumRate = 0.06;
  r->m_nLoanYears = 12;
  std::vector<BYTE> bytes;
  {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    r->Serialize(ar);
    ar.Close();
    bytes = file.Data();
  }
  TP_AP_Record back;
  {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    back.Serialize(ar);
  }
  EXPECT_EQ(back.m_nSolutionAge, 77);
  EXPECT_DOUBLE_EQ(back.m_dPremiumRate, 0.06);
  EXPECT_EQ(back.m_nLoanYears, 12);
  ASSERT_EQ(back.m_NonRegisteredAssets.GetRowCount(), 1);
  EXPECT_DOUBLE_EQ(back.m_NonRegisteredAssets.GetRow(0).m_mCost.GetValue(), 1000.0);
  ASSERT_EQ(back.m_RegisteredAssets.GetRowCount(), 1);
  EXPECT_DOUBLE_EQ(back.m_RegisteredAssets.GetRow(0).m_mStartValue.GetValue(), 2000.0);
}

// ---------------------------------------------------------------------------------------
// WN_PE.

TEST_F(AssetTest, PeTheLedgerShowsTheExemptionUsedAndPremiumsWithoutInterest) {
  WN_PE_View& v = OpenPlan<WN_PE_View>("WN_PE");
  WN_PE_Record* r = v.GetRecord();
  // Mind the columns: in this concept's table the market value is column 2 and the cost column 3,
  // while in TP_AP's the cost is column 3 and the value column 4.
  r->m_mExemption = 100000.0;
  AddRow(r->m_NonRegisteredAssets, {{0, "Land"}, {1, "1"}, {2, "80000"}, {3, "100000"}});     // a loss
  AddRow(r->m_NonRegisteredAssets, {{0, "Cottage"}, {1, "1"}, {2, "150000"}, {3, "100000"}});  // a gain
  AddRow(r->m_NonRegisteredAssets, {{0, "Shares"}, {2, "300000"}, {3, "100000"}});
  r->m_dPremiumRate = 0.05;
  ASSERT_TRUE(v.Calculate());
  // The eligible rows together gain 30000, below the exemption: that is what is used.
  EXPECT_DOUBLE_EQ(Result(0, 1, 0), 530000.0);
  // The land's loss is set against the cottage's gain before the exemption is applied: -20000 +
  // 50000.
  EXPECT_DOUBLE_EQ(Result(0, 2, 0), 30000.0);
  // The eligible gain is fully covered, so only the shares' gain of 200000 is taxed, at the 50 %
  // inclusion.
  EXPECT_DOUBLE_EQ(Result(0, 3, 0), 0.5 * 200000.0);
  EXPECT_DOUBLE_EQ(Result(0, 4, 0), 40000.0);
  EXPECT_DOUBLE_EQ(Result(0, 5, 0), 40000.0 * 100.0 / 530000.0);
  // Three premiums of 3000 simply added up; TP_AP would have let them earn the premium rate.
  EXPECT_DOUBLE_EQ(Result(1, 3, 2), 9000.0);
  const CAssetPlanView::Solutions before = v.ComputeSolutions();
  // The premium rate is kept and checked but moves nothing.
  r->m_dPremiumRate = 0.10;
  ASSERT_TRUE(v.Calculate());
  EXPECT_DOUBLE_EQ(Result(1, 3, 2), 9000.0);
  EXPECT_DOUBLE_EQ(v.ComputeSolutions().premiumCost, before.premiumCost);
  // Only the eligible loss left: the exemption used is negative.
  r->m_NonRegisteredAssets.SetRowCount(1);
  ASSERT_TRUE(v.Calculate());
  EXPECT_DOUBLE_EQ(Result(0, 2, 0), -20000.0);
}

TEST_F(AssetTest, PeTheSolutionAgeJoinsTheAgeRowsOnce) {
  WN_PE_View& v = OpenPlan<WN_PE_View>("WN_PE");
  WN_PE_Record* r = v.GetRecord();
  AddRow(r->m_RegisteredAssets, {{0, "RRSP"}, {1, "100000"}, {5, "89"}});
  // The standing ages are 65, 75, 85, 95 and 100. The solution age is put in its sorted place, 62
  // even ahead of the first, and 75 is not listed twice.
  struct Case {
    short solutionAge;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {70, {65, 70, 75, 85, 95, 100}},
      {75, {65, 75, 85, 95, 100}},
      {62, {62, 65, 75, 85, 95, 100}},
  };
  for (const Case& c : cases) {
    r->m_nSolutionAge = c.solutionAge;
    ASSERT_TRUE(v.Calculate());
    EXPECT_EQ(v.AgeRows(), c.rows) << c.solutionAge;
  }
}

TEST_F(AssetTest, PeAtTheClientsOwnAgeTheCostsAreNotDiscounted) {
  WN_PE_View& v = OpenPlan<WN_PE_View>("WN_PE");
  WN_PE_Record* r = v.GetRecord();
  AddRow(r->m_RegisteredAssets, {{0, "RRSP"}, {1, "100000"}, {5, "89"}});
  r->m_nLoanYears = 10;
  r->m_nSolutionAge = 60;
  ASSERT_TRUE(v.Calculate());
  CAssetPlanView::Solutions s = v.ComputeSolutions();
  // The solution age equals the client's age, so no year passes before the tax falls due and no
  // premium has been paid by then.
  EXPECT_EQ(s.years, 0);
  EXPECT_EQ(s.solutionAge, 60);
  EXPECT_DOUBLE_EQ(s.tax, 40000.0);
  EXPECT_EQ(s.premiumYears, 0);
  // The fourth solution: the first premium's present value over the case's ten payments.
  double f = 0.0;
  // The first payment counts in full because i starts at 0, and each later one is discounted by a
  // further year at 4 %. The sum is about 8.435, so ten premiums of 3000 cost about 25306 today.
  for (int i = 0; i < 10; ++i) f += 1.0 / std::pow(1.04, i);
  EXPECT_DOUBLE_EQ(s.premiumCost, 3000.0 * f);
}

// ---------------------------------------------------------------------------------------
// The printed plans.

// The pages an estate plan composes: its text, problem size, estate-tax ledger and
// solutions, the cost table when asked for, and the asset tables four assets to a page.
// The texts of page n of the last composition on drive W:.
std::vector<std::string> PageTexts(const std::string& folder, int n) {
  std::vector<std::string> texts;
  CWmfPicture picture;
  // A page that cannot be loaded gives an empty list and no failure of its own, so callers have to
  // check that texts were found.
  if (!picture.LoadFile((std::filesystem::path(folder) / ("PAGE_" + std::to_string(n) + ".WMF")).c_str())) return texts;
  composer_test::PageLog log;
  composer_test::LoggingDC dc(log);
  // Playing the picture into the logging context collects the texts drawn, in their order, without
  // a printer or a window.
  CWmfPlayer::Play(picture, dc, CWmfPlayer::Mode::Page);
  for (const auto& t : log.texts) texts.push_back(t.text);
  return texts;
}

// Prints one plan with the given number of equal assets and returns its page count. It empties the
// non-registered table first, so it can be called again on the same document. Page 3, the default
// for the texts, is the estate-tax ledger.
template <typename View, typename Record>
int PrintedPages(CConceptDoc& doc, View& v, Record* r, int assets, bool costTable,
                 std::vector<std::string>* pageTexts = nullptr, int page = 3) {
  // The premium rate and loan years are set to values the plan's checks accept, as a new document
  // without a window lacks them.
  r->m_dPremiumRate = 0.05;
  r->m_nLoanYears = 10;
  r->m_bPrintCostTable = costTable ? 1 : 0;
  r->m_bPrintAssetTables = 1;
  r->m_NonRegisteredAssets.RemoveRowsFrom(0);
  for (int i = 0; i < assets; ++i) AddRow(r->m_NonRegisteredAssets, {{0, "Asset"}, {3, "1000"}});
  EXPECT_TRUE(v.Calculate());
  TempDir pages;
  // Drive W: stands for a temporary folder that is gone when this function returns, which is why
  // the page texts are read before the return.
  ScopedDriveMappings drive('W', pages.Path());
  composer_test::TestHost printHost;
  ScopedIllustrationHost installedPrintHost(&printHost);
  // Asks for the pages to be composed again, needed because one document is printed several times
  // with different contents.
  doc.m_bRepaginate = TRUE;
  EXPECT_TRUE(v.OnPreparePrinting());
  if (pageTexts != nullptr) *pageTexts = PageTexts(pages.Path(), page);
  return v.m_nPageCount;
}

TEST_F(AssetTest, ThePlansPrintTheirAssetTablesFourToAPageAndTheCostTableWhenAsked) {
  {
    TP_AP_View& v = OpenPlan<TP_AP_View>("TP_AP");
    // Four pages are there anyway: text, problem size, ledger and solutions. Five assets need two
    // asset pages, four need one, and the cost table adds a page of its own.
    EXPECT_EQ(PrintedPages(*doc, v, v.GetRecord(), 5, false), 4 + 2);
    EXPECT_EQ(PrintedPages(*doc, v, v.GetRecord(), 4, true), 5 + 1);
  }
  {
    WN_PE_View& v = OpenPlan<WN_PE_View>("WN_PE");
    EXPECT_EQ(PrintedPages(*doc, v, v.GetRecord(), 5, true), 5 + 2);
  }
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(AssetTest, AClientAged82PrintsEighteenLedgerYearsAndTheAgesLeft) {
  // The case is changed before the plan is opened. From 82, 18 years reach exactly age 100, the
  // last of the age rows.
  caseData->m_nAge = 82;
  caseData->m_nYears = 18;
  TP_AP_View& v = OpenPlan<TP_AP_View>("TP_AP");
  std::vector<std::string> texts;
  PrintedPages(*doc, v, v.GetRecord(), 1, false, &texts);
  // Compares whole texts, so "18" does not match a longer number that contains it.
  auto has = [&texts](const char* t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
  // Without this, a page that could not be read would pass the checks for absent texts below.
  ASSERT_FALSE(texts.empty());
  EXPECT_TRUE(has("18"));
  EXPECT_FALSE(has("19"));
  for (const char* age : {"85", "95", "100"}) EXPECT_TRUE(has(age)) << age;
  for (const char* age : {"65", "75"}) EXPECT_FALSE(has(age)) << age;
}

TEST_F(AssetTest, ThePlansPrintTheirOwnParagraphsAndSolutions) {
  CDocTextFile paragraphs("FREEFORM", CDocTextFile::kReportLanguage);
  // The global points at a local object, so it has to be cleared before the test ends. Checks
  // added in between should be EXPECT, because an ASSERT would return before the line that clears
  // it.
  g_pDocTextFile = &paragraphs;
  struct Case {
    int page;
    const char* text;
  };
  {
    TP_AP_View& v = OpenPlan<TP_AP_View>("TP_AP");
    for (const Case& c : {Case{1, "About this estate asset plan"}, Case{2, "The size of the problem"},
                          Case{4, "Possible solutions"}, Case{4, "4. Insure the tax"}}) {
      // Each expected text composes the plan anew, since the pages do not outlive the call that
      // printed them.
      std::vector<std::string> texts;
      PrintedPages(*doc, v, v.GetRecord(), 1, false, &texts, c.page);
      EXPECT_NE(std::find(texts.begin(), texts.end(), c.text), texts.end()) << c.page << ": " << c.text;
    }
  }
  {
    WN_PE_View& v = OpenPlan<WN_PE_View>("WN_PE");
    for (const Case& c : {Case{1, "About this estate planning analysis"}, Case{4, "3. Borrow to pay the tax"},
                          Case{4, "Cost in today's dollars (at 4% a year)"}}) {
      std::vector<std::string> texts;
      PrintedPages(*doc, v, v.GetRecord(), 1, false, &texts, c.page);
      EXPECT_NE(std::find(texts.begin(), texts.end(), c.text), texts.end()) << c.page << ": " << c.text;
    }
  }
  g_pDocTextFile = nullptr;
}

TEST_F(AssetTest, TheSampleDocumentsCarryTheirTypedTablesAndPassEveryCheck) {
  // A saved document's case reads the installed NCPI table from the program folder.
  TempDir program;
  std::ifstream ncpiTable(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data/NCPI.FIL", std::ios::binary);
  // Read byte by byte from a binary stream, so the table is copied exactly, including bytes that
  // look like spaces or line ends.
  program.Write("NCPI.FIL", std::string(std::istreambuf_iterator<char>(ncpiTable), {}));
  AppDirectories::SetProgram(DosOf(program).c_str());
  const std::string data = std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data/";
  {
    TP_AP_View& v = OpenPlan<TP_AP_View>("TP_AP", (data + "SAMPLE.TAP").c_str());
    TP_AP_Record* r = v.GetRecord();
    ASSERT_EQ(r->m_NonRegisteredAssets.GetRowCount(), 2);
    ASSERT_EQ(r->m_RegisteredAssets.GetRowCount(), 2);
    // The cells the table computes were computed as the rows were typed, on the sample's
    // own 45-year-old: the plan's income is its minimum at 65, the gain its included part.
    const TP_AP_RegisteredAsset& rrsp = r->m_RegisteredAssets.GetRow(0);
    // The plan grows from the sample client's 45 to its maturity at 65, and the minimum is a
    // twenty-fifth of what it is worth then.
    EXPECT_DOUBLE_EQ(rrsp.m_mIncome.GetValue(), rrsp.GetMaturityValue(45) / (90 - 65));
    EXPECT_DOUBLE_EQ(rrsp.m_mStartValue.GetValue(), 250000.0);
    EXPECT_DOUBLE_EQ(r->m_NonRegisteredAssets.GetRow(0).m_mTaxableGain.GetValue(), 0.5 * 300000.0);
    EXPECT_TRUE(v.ValidateAll(TRUE));
    EXPECT_TRUE(v.Calculate());
    EXPECT_EQ(v.ComputeSolutions().solutionAge, 75);
  }
  {
    WN_PE_View& v = OpenPlan<WN_PE_View>("WN_PE", (data + "SAMPLE.WPE").c_str());
    EXPECT_DOUBLE_EQ(v.GetRecord()->m_NonRegisteredAssets.GetRow(1).m_mGain.GetValue(), 120000.0);
    EXPECT_TRUE(v.ValidateAll(TRUE));
    EXPECT_TRUE(v.Calculate());
  }
  {
    // The general OpenPlan serves TP_CG here because OpenCg can only start a new document.
    TP_CG_View& v = OpenPlan<TP_CG_View>("TP_CG", (data + "SAMPLE.TCG").c_str());
    EXPECT_EQ(v.GetRecord()->m_Assets.GetRowCount(), 3);
    EXPECT_TRUE(v.ValidateAll(TRUE));
    EXPECT_TRUE(v.Calculate());
  }
  // Message boxes are recorded, not shown, so an empty list proves that all three samples opened,
  // passed and calculated without one.
  EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
