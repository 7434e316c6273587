// The asset tables and TP_CG without a window: the tables' cell rules and files, and the
// concept's checks and calculation against the figures of its own examples.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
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
#include "concepts/planning/AssetRecords.h"
#include "concepts/planning/RegisterPlanningConcepts.h"
#include "concepts/planning/TP_CG_View.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/CGXStyle.h"
#include "forms/records/CRecordFormatException.h"
#include "forms/records/TableFile.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/MessageBox.h"
#include "tests/app/casedata/CaseDataFixture.h"
#include "tests/forms/binders/BinderInstallation.h"

namespace {

const char* Name(int) { return "Assets"; }

class ScopedCurrentYear {
 public:
  explicit ScopedCurrentYear(int year) { SetAssetTableCurrentYear(year); }
  ~ScopedCurrentYear() { SetAssetTableCurrentYear(0); }
};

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
    caseData->m_nInsuredCount = 2;
    caseData->m_nPolicyType = 0;
    caseData->m_Insureds[0].m_nAge = 60;
    caseData->m_Insureds[1].m_nAge = 58;
    caseData->m_nBandCount = 1;
    caseData->m_Bands[0].m_dRate = 0.05;
    caseData->m_nProductType = 0;
    caseData->m_nDBType = 1;
    for (int y = 0; y < 100; ++y) {
      caseData->SetScheduleValue(0, y, y < 10 ? 3000.0 : 0.0);
      caseData->SetScheduleValue(3, y, 250000.0);
    }
    bridge.emplace(caseData.get());
  }
  void TearDown() override {
    view.reset();
    doc.reset();
    bridge.reset();
    UnregisterConceptView(TP_CG_View::kConceptIndex);
    UnregisterConceptRecord(TP_CG_View::kConceptIndex);
    installation.reset();
  }

  TP_CG_View& OpenCg() {
    view.reset();  // the view goes before the document it shows
    doc.reset();
    row = CONCEPT_ENTRY{TP_CG_View::kConceptIndex, "TP_CG_View", 0, "IDI_TP_CG", "IDD_TP_CG", "TP_CG_View"};
    tmpl = std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame", "TP_CG_View",
                                                 TP_CG_View::kConceptIndex, &row, Name);
    doc = std::make_unique<CConceptDoc>();
    doc->SetDocTemplate(tmpl.get());
    EXPECT_TRUE(doc->OnNewDocument());
    view = CreateConceptView(*doc, TP_CG_View::kDialog);
    view->OnInitialUpdate();
    return *dynamic_cast<TP_CG_View*>(view.get());
  }
  double Result(int column, int year) const { return doc->m_pOutputDef->GetGroup(0)->GetColumn(column)->GetAt(year); }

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
  ScopedProjectionYears projection{100};
};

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
  CGXStyle shown;
  t.GetCellValue(0, 2, shown);
  EXPECT_EQ(shown.GetValue(), CString("1998"));
  ASSERT_TRUE(t.AddRow());
  EXPECT_EQ(t.GetRow(0).m_nPurchaseYear, 1998);
}

TEST_F(AssetTest, TheHistoricalRateAndTaxableGainFollowTheEditsAndABadCostLeavesThem) {
  ScopedCurrentYear year(2008);
  TP_AP_NonRegisteredAssetTableRecord t;
  Type(t, 0, 2, "1998");
  Type(t, 0, 3, "100000");
  Type(t, 0, 4, "200000");
  const double rate = std::pow(2.0, 0.1) - 1.0;  // ten years to double
  EXPECT_DOUBLE_EQ(t.GetRow(0).m_dHistoricalRate, rate);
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
  Type(t, 0, 3, "100000");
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
  EXPECT_NEAR(t.GetRow(0).m_mIncome.GetValue(), matured / 21.0, 1e-6);
  // The maturity age at the owner's age: the value itself over 90 - 60.
  Type(t, 0, 5, "60");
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
    Type(t, 0, 5, age);
    EXPECT_TRUE(std::isfinite(t.GetRow(0).m_mIncome.GetValue())) << age;
    EXPECT_GT(t.GetRow(0).m_mIncome.GetValue(), 0.0) << age;
  }
}

TEST_F(AssetTest, TheOwnersAgeIsTheInsuredsOnlyForJointCasesAndNeverPastTheInsureds) {
  struct Case { long policy; int owner; int age; };
  const Case cases[] = {{0, 1, 60}, {1, 1, 58}, {1, 0, 60}, {1, 4, 60}, {1, 200, 60}};
  for (const Case& c : cases) {
    caseData->m_nPolicyType = c.policy;
    EXPECT_EQ(AssetOwnerAge(c.owner), c.age) << "policy " << c.policy << " owner " << c.owner;
  }
}

TEST_F(AssetTest, TenRowsRefuseAnEleventhAndAFileOfElevenIsRefusedWhole) {
  TP_CG_AssetTableRecord t;
  for (int i = 0; i < 9; ++i) Type(t, i, 0, "Asset");
  EXPECT_TRUE(t.CanAddRow());
  Type(t, 9, 0, "Last");
  EXPECT_FALSE(t.CanAddRow());
  EXPECT_FALSE(t.AddRow());

  // The same for a plan table's word count: 11 rows in the low byte.
  WN_PE_RegisteredAssetTableRecord plan;
  Type(plan, 0, 0, "RRSP");
  std::vector<BYTE> bytes = StoreTableBytes(plan);
  bytes[0] = 11;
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
  std::memcpy(&first, &bytes[10], sizeof first);
  EXPECT_DOUBLE_EQ(first, 100.0);
  EXPECT_EQ(bytes[1], 0);  // the high byte of the count
  WN_PE_NonRegisteredAssetTableRecord back;
  ASSERT_EQ(LoadTableBytes(back, bytes), "");
  EXPECT_DOUBLE_EQ(back.GetRow(0).m_mCost.GetValue(), 100.0);
  EXPECT_DOUBLE_EQ(back.GetRow(0).m_mMarketValue.GetValue(), 300.0);
  EXPECT_DOUBLE_EQ(back.GetRow(0).m_mGain.GetValue(), 200.0);
}

TEST_F(AssetTest, TheTablesStartWithTheirDefaultsAndCutLongNames) {
  TP_AP_RegisteredAssetTableRecord t;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(t.GetRow(i).m_nMaturityAge, 69);
  Type(t, 0, 0, "A name far longer than sixteen");
  EXPECT_STREQ(t.GetRow(0).m_szName, "A name far long");
  Type(t, 0, 1, "not a number");
  EXPECT_DOUBLE_EQ(t.GetRow(0).m_mValue.GetValue(), 0.0);
}

// ---------------------------------------------------------------------------------------
// TP_CG.

TEST_F(AssetTest, CgTheExemptionIsUsedUpToTheEligibleGainAndALossGivesANegativeTax) {
  struct Case { const char* what; double eligibleGain; double otherGain; double exemption; double tax; };
  // Tax rate 40 %, inclusion 50 %: the tax is 0.2 x (G - used).
  const Case cases[] = {{"gain below the exemption", 300000.0, 0.0, 500000.0, 0.0},
                        {"gain above the exemption", 700000.0, 0.0, 500000.0, 40000.0},
                        {"other loss", 0.0, -100000.0, 0.0, -20000.0},
                        {"eligible loss adds back", -50000.0, 100000.0, 500000.0, 20000.0},
                        {"negative exemption is none", 100000.0, 0.0, -1000.0, 20000.0}};
  for (const Case& c : cases) {
    TP_CG_View& v = OpenCg();
    TP_CG_Record* r = v.GetRecord();
    r->m_dTaxRate = 0.4;
    r->m_mExemption = c.exemption;
    Type(r->m_Assets, 0, 1, "1");
    Type(r->m_Assets, 0, 2, "1000000");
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
  EXPECT_DOUBLE_EQ(Result(0, 0), 110000.0);
  EXPECT_NEAR(Result(1, 0), 0.2 * 10000.0, 1e-9);
  EXPECT_NEAR(Result(0, 9), 100000.0 * std::pow(1.1, 10), 1e-6);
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
    EXPECT_EQ(shown.numbers, std::vector<int>{25});
  }
  r->m_mExemption = 500000.0;
  {
    ScopedShownErrorMessages shown;
    EXPECT_FALSE(v.ValidateAll(TRUE));
    EXPECT_EQ(shown.numbers, std::vector<int>{31});
  }
  EXPECT_TRUE(v.ValidateAll(FALSE));
  // Typed in its control, 600000 becomes 500000 with message 25.
  CMoney typed = 600000.0;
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
  EXPECT_DOUBLE_EQ(back.m_Assets.GetRow(0).m_dProjectedRate, 0.035);
  EXPECT_EQ(back.m_Assets.GetHelpId(), 151634u);
}

}  // namespace
