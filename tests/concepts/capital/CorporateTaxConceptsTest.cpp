// CI_IA and CI_LC without a window, as the ledger runner makes them: a document and its
// view on the installed layouts, texts and commutation factors, the tax table filled as the
// grid fills it, checked field by field and as a whole, and the ledgers calculated against
// figures worked out by hand from the concepts' formulas.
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
#include "app/core/CDocument.h"
#include "app/core/ConceptRecords.h"
#include "concepts/capital/CI_IA_View.h"
#include "concepts/capital/CI_LC_View.h"
#include "concepts/capital/CorporateTaxRecords.h"
#include "concepts/capital/RegisterCapitalConcepts.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/framework/ConceptViews.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/CGXStyle.h"
#include "forms/records/CRecordFormatException.h"
#include "forms/stores/AppDirectories.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/MessageBox.h"
#include "tests/app/casedata/CaseDataFixture.h"
#include "tests/forms/binders/BinderInstallation.h"
#include "tests/support/TempDir.h"

namespace {

// Open passes this to the document template as its last argument; it ignores the index and gives
// one fixed name.
const char* Name(int) { return "Corporate"; }

// The window around the form, as far as the concepts speak to it.
class RecordingFrame : public IDocFrame, public IConceptFrame {
 public:
  BOOL CloseFrame() override { return TRUE; }
  void DestroyFrame() override {}
  void InitialUpdateFrame() override {}
  void AddTableTab(CConceptView&, const char*, int, int, UINT) override {}
  void AddChartTab(CConceptView&, const char*, int, int, UINT) override {}
  // Answers TRUE as a tab switch that worked would, and keeps the index, so a test can see both
  // which tab was asked for and how often.
  BOOL ShowTab(int tabIndex) override {
    shown.push_back(tabIndex);
    return TRUE;
  }
  void SendCommand(UINT id) override { commands.push_back(id); }
  // Packs table and column into one number: table 0, column 1 is kept as 1, and table 2, column 1
  // would be 201. The pairs stay distinct while columns are below 100.
  void RestyleTableColumn(int table, int column) override { restyled.push_back(100 * table + column); }
  std::vector<int> shown, restyled;
  std::vector<UINT> commands;
};

// Gives the bytes a record writes, so that a test can load them into another record or alter one
// of them first.
std::vector<BYTE> Stored(CObject& record) {
  CMemFile file;
  {
    // The inner scope ends the archive before the file's bytes are taken, so whatever it still
    // writes on closing is among them.
    CArchive ar(&file, CArchive::store);
    record.Serialize(ar);
  }
  return file.Data();
}
// Catches nothing: an exception from Serialize reaches the caller, which is how the test of the
// bad flag sees the refusal.
void Load(CObject& record, const std::vector<BYTE>& bytes) {
  CMemFile in(bytes);
  CArchive ar(&in, CArchive::load);
  record.Serialize(ar);
}

// The value at age y of c a year for life, valued at v, from the factors' survival weights.
double LifeAnnuity(const CommutationFactors& f, int y, int sex, double c, double v) {
  double sum = 0.0, weight = 1.0;
  // The payment is added before the weight is reduced, so the first one, at age y itself, counts
  // in full. With c = 1,000 and v = 0.05 the sum begins 1,000 + 1,000 x (1 - q) / 1.05, q being
  // the death rate at y. The payment at 110 is the last.
  for (int x = y; x <= 110; ++x) {
    sum += c * weight;
    weight *= (1.0 - f.DeathRate(x, sex)) / (1.0 + v);
  }
  return sum;
}

// Fixture for both concepts. SetUp builds the installation and the client's case, OpenIa or OpenLc
// then makes a document with its view, and a test changes the view's record before it validates or
// calculates. Changes to caseData that affect how a form opens must be made before the Open call.
class CorporateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // FINOVAR_BUILD_DIR must be set in the environment, since its value is joined into the path of
    // the installed data.
    installation = std::make_unique<BinderInstallation>(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data");
    // The installation's own folder holds the factors and the NCPI table.
    AppDirectories::SetProgram("D:\\");
    RegisterCapitalConcepts();
    caseData = std::make_unique<CInternalBridgeInfo>();
    caseData->m_strProductName = "Term 100";
    caseData->m_strClientName = "Acme Ltd.";
    caseData->m_nGender = 1;
    caseData->m_nAge = 60;
    caseData->m_dFaceAmount = 500000.0;
    caseData->m_dTaxRate = 0.46;
    caseData->m_nYears = 35;
    caseData->m_nPremiumYears = 35;
    caseData->m_nInsuredCount = 1;
    caseData->m_Insureds[0].m_nAge = 60;
    caseData->m_Insureds[0].m_strName = "John Smith";
    caseData->m_nBandCount = 1;
    caseData->m_Bands[0].m_dRate = 0.05;
    caseData->m_nProductType = 1;  // T100
    caseData->m_nPolicyType = 0;
    // kSegFund1 is not among the bits set here, so the segregated fund figures filled in below
    // stay out of the ledgers until a test sets that bit.
    caseData->m_dwColumnMask |= CBridgeCaseData::kACB | CBridgeCaseData::kNCPI;
    // Fills 100 years although the case runs for 35, so a read past the case's end still finds
    // figures. The ACB is 3,500 in year 0, 7,000 in year 1 and 14,000 in year 3, numbers the
    // ledger tests count on.
    for (int y = 0; y < 100; ++y) {
      caseData->SetScheduleValue(0, y, 7000.0);               // premium
      caseData->SetScheduleValue(3, y, 500000.0);             // death benefit
      caseData->SetScheduleValue(5, y, 7000.0 * (y + 1) / 2);  // ACB
      caseData->SetScheduleValue(6, y, 1000.0 + 10.0 * y);    // NCPI
      caseData->SetScheduleValue(9, y, 100.0 * y);            // segregated fund ACB
    }
    // Made last, when the case is complete. It is given a bare pointer, so caseData has to outlive
    // it; TearDown resets the bridge while the case still exists.
    bridge.emplace(caseData.get());
  }
  // Takes things down in the reverse of the order they were made: the view was created on the
  // document, and both were opened while the bridge and the installation were in place.
  void TearDown() override {
    view.reset();
    doc.reset();
    bridge.reset();
    // The two indexes are those OpenIa and OpenLc use. SetUp registers the concepts again for the
    // next test.
    for (int i : {16, 17}) {
      UnregisterConceptView(i);
      UnregisterConceptRecord(i);
    }
    installation.reset();
  }

  // Replaces the current document and view with new ones for the given concept. A reference to a
  // view or record from an earlier call is dead afterwards, so tests that open twice take a new
  // one.
  template <typename View>
  View& Open(int index, const char* viewName, const char* icon, const char* dialog) {
    view.reset();
    doc.reset();
    // The template gets the address of this entry. Because row is a member and not a local, that
    // address stays good after Open returns.
    row = CONCEPT_ENTRY{index, viewName, 0, icon, dialog, viewName};
    tmpl = std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame", viewName, index, &row, Name);
    doc = std::make_unique<CConceptDoc>();
    doc->SetDocTemplate(tmpl.get());
    EXPECT_TRUE(doc->OnNewDocument());
    doc->SetFrame(&frame);
    // View::kDialog selects the view to create, and the cast below needs the result to be of type
    // View: a mismatch would give a null pointer, which is dereferenced at once.
    view = CreateConceptView(*doc, View::kDialog);
    view->OnInitialUpdate();
    return *dynamic_cast<View*>(view.get());
  }
  CI_IA_View& OpenIa() { return Open<CI_IA_View>(17, "CI_IA_View", "IDI_CI_IA", "IDD_CI_IA"); }
  CI_LC_View& OpenLc() { return Open<CI_LC_View>(16, "CI_LC_View", "IDI_CI_LC", "IDD_CI_LC"); }

  // A CI_IA record that passes every check: age 60, male, amount 100,000, personal rate 46%.
  CI_IA_Record& ValidIa(CI_IA_View& v, int rows = 5) {
    CI_IA_Record& r = *v.GetRecord();
    r.m_nAge = 60;
    r.m_nGender = 1;
    r.m_mAmount.SetValue(100000.0);
    r.m_dTaxRate = 0.46;
    // One year for each table row, so with five rows the last age is 65 and the span just fits the
    // table.
    r.m_nLastAge = static_cast<WORD>(60 + rows);
    r.m_dAnnuityRate = 0.08;
    r.m_mYearlyPayment.SetValue(1000.0);
    r.m_dCorporateTaxRate = 0.2;
    r.m_dCapitalRate = 0.03;
    r.m_mInsurancePremium.SetValue(2000.0);
    r.m_dInterestWeight = 1.0;
    // Row 0 is (6,000, 50,000), row 1 (6,100, 49,000) and so on. The calculate flag is not touched
    // here, so a test that wants annuity values in the second column sets it itself.
    for (int i = 0; i < rows; ++i) r.m_table.Put(i, 6000.0 + 100.0 * i, 50000.0 - 1000.0 * i);
    return r;
  }

  // Reads the document's output after Calculate has filled it. The year counts from 0, and a cell
  // without a figure comes back as NaN.
  double Result(int group, int column, int year) const {
    return doc->m_pOutputDef->GetGroup(group)->GetColumn(column)->GetAt(year);
  }
  bool Enabled(int binder) const { return !view->GetBinder(binder)->TestState(UI_CONTROL::kDisabled); }

  CONCEPT_ENTRY row{};
  std::unique_ptr<CConceptDocTemplate> tmpl;
  MessageBoxRecorder boxes;
  IConceptViewHost host;
  // Declared after host, whose address it takes: members are built in the order of declaration and
  // destroyed in reverse, so the host is there for the whole life of this object.
  ScopedConceptViewHost installedHost{&host};
  std::unique_ptr<BinderInstallation> installation;
  std::unique_ptr<CInternalBridgeInfo> caseData;
  std::optional<ScopedBridgeInfo> bridge;
  // Stands before doc, which holds its address, so that the frame is destroyed after the document.
  RecordingFrame frame;
  std::unique_ptr<CConceptDoc> doc;
  std::unique_ptr<CConceptView> view;
  // The same 100 years that SetUp fills in the case's schedules.
  ScopedProjectionYears projection{100};
};

// ---------------------------------------------------------------------------------------
// The commutation factors and the annuity values.

TEST_F(CorporateTest, TheFactorsAreTheInstalledFileAndNoAgeReadsOutsideThem) {
  // The rows of q run by age from 6 to 111, so age 60 is row 54. Column 0 answers for sex 1 and
  // column 1 for sex 0, the reverse of the sex code.
  CommutationFactors f;
  ASSERT_TRUE(f.Load());
  // The sample model's rates rise with age and stay below 1.
  EXPECT_GT(f.DeathRate(60, 1), f.DeathRate(60, 0));
  EXPECT_LT(f.DeathRate(59, 1), f.DeathRate(60, 1));
  EXPECT_LT(f.DeathRate(111, 1), 1.0);
  // Below the first age the first row, past the last the last row.
  EXPECT_EQ(f.DeathRate(2, 1), f.q[0][0]);
  EXPECT_EQ(f.DeathRate(-40, 0), f.q[0][1]);
  EXPECT_EQ(f.DeathRate(130, 1), f.q[105][0]);
  // 106 rows of two eight-byte rates take 1,696 bytes; this buffer is one byte short, and the load
  // must refuse it and leave the object marked as not loaded.
  const std::vector<BYTE> short_(1695, 0);
  CommutationFactors g;
  EXPECT_FALSE(g.LoadBytes(short_.data(), static_cast<long long>(short_.size())));
  EXPECT_FALSE(g.loaded);
}

TEST_F(CorporateTest, AFiveRowTableAtSixtyHoldsTheAnnuityValuesOfAges65To61) {
  CI_IA_Record r;
  r.m_nAge = 60;
  r.m_nGender = 1;
  r.m_mYearlyPayment.SetValue(1000.0);
  r.m_dValuationRate = 0.05;
  r.m_bCalculateTable = 1;
  // The second column starts at -1, a value no annuity can have, so a row that Recalculate missed
  // would show up.
  for (int i = 0; i < 5; ++i) r.m_table.Put(i, 1.0, -1.0);
  ASSERT_TRUE(r.m_table.Recalculate());
  for (int j = 0; j < 5; ++j)
    EXPECT_NEAR(r.m_table.GetRow(j).second, LifeAnnuity(r.m_table.m_factors, 61 + j, 1, 1000.0, 0.05), 1e-6) << j;
  // An annuity of 1,000 for life at 5 % is worth more at 61 than at 65 and less than 1,000 / 0.05 x 1.05.
  EXPECT_GT(r.m_table.GetRow(0).second, r.m_table.GetRow(4).second);
  // 21,000 is what the same payment would be worth at 5 % if it never ended: 1,000 / 0.05 =
  // 20,000, times 1.05 because the first payment falls due at once. Mortality has to bring the
  // value below that.
  EXPECT_LT(r.m_table.GetRow(0).second, 21000.0);
  EXPECT_EQ(r.m_table.GetRow(0).first, 1.0);  // the entered column stays

  // Female rates give longer, dearer annuities.
  r.m_nGender = 0;
  // The table reads the sex through its owner at each run, so changing the record and
  // recalculating is enough.
  r.m_table.Recalculate();
  EXPECT_NEAR(r.m_table.GetRow(4).second, LifeAnnuity(r.m_table.m_factors, 65, 0, 1000.0, 0.05), 1e-6);
}

TEST_F(CorporateTest, TheTableIsRecalculatedOnlyWithRowsAnOwnerAndTheFlag) {
  struct Case {
    const char* name;
    int rows;
    BYTE flag;
    bool owner;
    BOOL ran;
  };
  // Each of the first four cases breaks a single condition, and the last meets them all with the
  // smallest number of rows that works, which is two.
  const Case cases[] = {{"no rows", 0, 1, true, FALSE},
                        {"one row", 1, 1, true, FALSE},
                        {"flag clear", 3, 0, true, FALSE},
                        {"no owner", 3, 1, false, FALSE},
                        {"two rows", 2, 1, true, TRUE}};
  for (const Case& c : cases) {
    CI_IA_Record r;
    r.m_nAge = 50;
    r.m_mYearlyPayment.SetValue(500.0);
    r.m_bCalculateTable = c.flag;
    // 7 marks an untouched row. A calculated value cannot equal it by chance, because the first
    // payment of 500 counts in full and the sum is at least that.
    for (int i = 0; i < c.rows; ++i) r.m_table.Put(i, 0.0, 7.0);
    // A record sets the owner of its table itself, so the test has to clear it by hand.
    if (!c.owner) r.m_table.m_pOwner = nullptr;
    EXPECT_EQ(r.m_table.Recalculate(), c.ran) << c.name;
    if (c.rows > 0) {
      EXPECT_EQ(r.m_table.GetRow(0).second != 7.0, c.ran == TRUE) << c.name;
    }
  }
}

TEST_F(CorporateTest, AnAgeBelowTheFactorsReadsTheirFirstRow) {
  CI_IA_Record r;
  r.m_nAge = 2;
  r.m_nGender = 1;
  r.m_mYearlyPayment.SetValue(1000.0);
  r.m_dValuationRate = 0.04;
  r.m_bCalculateTable = 1;
  for (int i = 0; i < 4; ++i) r.m_table.Put(i, 0.0);
  ASSERT_TRUE(r.m_table.Recalculate());
  const CommutationFactors& f = r.m_table.m_factors;
  // Row 3 is age 6, the first age of the factors; rows 2 to 0 (ages 5 to 3) use age 6's rate.
  const double at6 = LifeAnnuity(f, 6, 1, 1000.0, 0.04);
  EXPECT_NEAR(r.m_table.GetRow(3).second, at6, 1e-6);
  // Steps back one year from the value at 6: a payment now plus the value a year later, weighted
  // by survival and discounted at 4 %. The rate is taken from q directly, so the check does not
  // lean on how DeathRate treats ages below the first row.
  const double at5 = 1000.0 + (1.0 - f.q[0][0]) / 1.04 * at6;
  EXPECT_NEAR(r.m_table.GetRow(2).second, at5, 1e-6);
  EXPECT_TRUE(std::isfinite(r.m_table.GetRow(0).second));
}

TEST_F(CorporateTest, TheTablesCellsFollowTheCalculateFlag) {
  CI_IA_Record r;
  r.m_table.Put(0, 0.0);
  // Put made row 0 and this adds row 1, so row 2 used below is the first one past the end: writing
  // there changes nothing and reading there shows "0".
  r.m_table.AddRow();
  r.m_table.SetCellText(1, 0, "1234.5", nullptr);
  r.m_table.SetCellText(1, 1, "99", nullptr);
  r.m_table.SetCellText(2, 0, "5", nullptr);  // past the rows: nothing
  EXPECT_EQ(r.m_table.GetRow(1).first, 1234.5);
  EXPECT_EQ(r.m_table.GetRow(1).second, 99.0);
  CGXStyle entry;
  r.m_table.GetCellValue(2, 0, entry);
  EXPECT_EQ(entry.GetValue(), "0");
  EXPECT_TRUE(r.m_table.IsColumnEditable(0));
  EXPECT_TRUE(r.m_table.IsColumnEditable(1));
  // With the flag on, only the second column is locked, as Recalculate would overwrite it. The
  // first column is the user's entry either way.
  r.m_bCalculateTable = 1;
  EXPECT_TRUE(r.m_table.IsColumnEditable(0));
  EXPECT_FALSE(r.m_table.IsColumnEditable(1));
  EXPECT_EQ(r.m_table.GetHelpId(), 151879u);
  CI_LC_Record lc;
  EXPECT_EQ(lc.m_table.GetHelpId(), 151860u);
  EXPECT_EQ(lc.m_table.GetMaxRows(), 100);
}

// ---------------------------------------------------------------------------------------
// The files.

TEST_F(CorporateTest, BothRecordsKeepTheirTablesAndFieldsAndRefuseABadFlag) {
  CI_IA_Record ia;
  ia.m_nAge = 55;
  ia.m_dAnnuityRate = 0.07;
  ia.m_mYearlyPayment.SetValue(12000.0);
  ia.m_dCorporateTaxRate = 0.25;
  ia.m_dCapitalRate = 0.02;
  ia.m_bCalculateTable = 1;
  ia.m_dValuationRate = 0.045;
  ia.m_mInsurancePremium.SetValue(3300.0);
  ia.m_dInterestWeight = 0.5;
  ia.m_dDividendWeight = 0.3;
  ia.m_dCapitalGainsWeight = 0.2;
  ia.m_table.Put(0, 10.0, 20.0);
  ia.m_table.Put(1, 11.0, 21.0);
  std::vector<BYTE> bytes = Stored(ia);
  CI_IA_Record back;
  Load(back, bytes);
  // The loaded table has to point at the record it now belongs to and not at the one it was stored
  // from, because Recalculate takes age, sex, payment and rate from the owner.
  EXPECT_EQ(back.m_table.m_pOwner, &back);
  EXPECT_EQ(back.m_table.GetRowCount(), 2);
  EXPECT_EQ(back.m_table.GetRow(1).second, 21.0);
  EXPECT_EQ(back.m_dValuationRate, 0.045);
  EXPECT_EQ(back.m_mInsurancePremium.GetValue(), 3300.0);
  EXPECT_EQ(back.m_dCapitalGainsWeight, 0.2);
  EXPECT_EQ(back.m_bCalculateTable, 1);

  // The flag is the 41st byte from the end: after it come five doubles.
  bytes[bytes.size() - 41] = 2;
  CI_IA_Record refused;
  refused.m_table.Put(0, 1.0, 2.0);
  // Two is neither off nor on, so the load throws. The row put in beforehand must survive, which
  // shows that a refused load does not replace the table.
  EXPECT_THROW(Load(refused, bytes), CRecordFormatException);
  EXPECT_EQ(refused.m_table.GetRowCount(), 1);
  EXPECT_EQ(refused.m_table.GetRow(0).second, 2.0);

  CI_LC_Record lc;
  lc.m_mYearlyAmount.SetValue(2500.0);
  lc.m_dInterestRate = 0.06;
  lc.m_dCorporateTaxRate = 0.3;
  lc.m_table.Put(0, 1000.0);
  // Row 1 is skipped on purpose: putting a value in row 2 extends the table to three rows. A read
  // past them, at row 3, gives 0.
  lc.m_table.Put(2, 3000.0);
  CI_LC_Record lcBack;
  Load(lcBack, Stored(lc));
  EXPECT_EQ(lcBack.m_table.GetRowCount(), 3);
  EXPECT_EQ(lcBack.m_table.GetValue(2), 3000.0);
  EXPECT_EQ(lcBack.m_table.GetValue(3), 0.0);
  EXPECT_EQ(lcBack.m_dCorporateTaxRate, 0.3);
}

TEST_F(CorporateTest, TheFieldsAreNamedAsTheConceptNamesThemAfterTheCommonOnes) {
  CI_IA_Record ia;
  RecordFieldList fields;
  ia.DescribeFields(fields);
  std::vector<std::string> own;
  // The eleven fields of CI_IA stand at the end of the list, behind the common ones, so counting
  // from the back keeps the test independent of how many common fields there are.
  for (std::size_t i = fields.size() - 11; i < fields.size(); ++i) own.push_back(fields[i].name);
  EXPECT_EQ(own, (std::vector<std::string>{"annuity rate", "yearly payment", "corporate tax rate", "capital rate",
                                           "calculate table values", "valuation rate", "insurance premium",
                                           "interest weight", "dividend weight", "capital-gains weight",
                                           "tax table"}));
  EXPECT_EQ(fields.back().type, RecordField::Type::Table);
  CI_LC_Record lc;
  RecordFieldList lcFields;
  lc.DescribeFields(lcFields);
  EXPECT_EQ(lcFields[lcFields.size() - 4].name, "yearly amount");
  // The cast goes through CL_TABLE first because a base part need not lie at the address of the
  // whole object, and once turned into void pointers the two would be compared as they are.
  EXPECT_EQ(lcFields.back().member, static_cast<void*>(static_cast<CL_TABLE*>(&lc.m_table)));
}

// ---------------------------------------------------------------------------------------
// CI_IA's form.

TEST_F(CorporateTest, IaFieldChecksRefuseWithTheirMessagesAndBounds) {
  CI_IA_View& v = OpenIa();
  ValidIa(v);
  struct Case {
    UINT id;
    double value;
    int message;
    double clamped;
  };
  // Percent fields, their message and the bound a refused value becomes.
  const Case cases[] = {{1212, 0.005, 13, 0.01}, {1212, 0.31, 13, 0.3}, {1214, 1.5, 8, 1.0},
                        {1215, 0.05, 9, 0.03},   {1217, 0.35, 12, 0.3}, {1219, 1.2, 13, 1.0},
                        {1220, -0.1, 13, 0.0},   {1221, 2.0, 13, 1.0}};
  for (const Case& c : cases) {
    // A new scope for each case, so the list holds the messages of this one check and a second
    // message would fail the comparison.
    ScopedShownErrorMessages shown;
    double value = c.value;
    // A return of 1 means refused, and the check also writes the nearest bound back through the
    // pointer: 0.31 in field 1212 becomes 0.3, and 0.005 becomes 0.01.
    EXPECT_EQ(v.Validate(c.id, &value), 1) << c.id;
    ASSERT_EQ(shown.numbers, std::vector<int>{c.message}) << c.id;
    EXPECT_DOUBLE_EQ(value, c.clamped) << c.id;
  }
  for (UINT id : {1213u, 1218u}) {
    ScopedShownErrorMessages shown;
    CMoney money(0.5);
    EXPECT_EQ(v.Validate(id, &money), 1);
    EXPECT_EQ(shown.numbers, std::vector<int>{27}) << id;
  }
  // The bounds in the order the texts take them.
  boxes.boxes.clear();
  double rate = 0.5;
  v.Validate(1212, &rate);
  EXPECT_EQ(boxes.boxes.back().text, "The value must lie between 30.00% and 1.00%.");
  rate = 1.5;
  v.Validate(1219, &rate);
  EXPECT_EQ(boxes.boxes.back().text, "The value must lie between 100.00% and 0.00%.");
  double good = 0.02;
  EXPECT_EQ(v.Validate(1215, &good), 0);
}

TEST_F(CorporateTest, IaTheValuationRateBoxIsTheViewsOwnAndDoesNotBeep) {
  CI_IA_View& v = OpenIa();
  ValidIa(v);
  boxes.boxes.clear();
  boxes.beeps.clear();
  double rate = 0.4;
  EXPECT_EQ(v.Validate(1217, &rate), 1);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "The rate must lie between 30.00% and 0.00%.");
  EXPECT_EQ(boxes.boxes[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONSTOP));
  EXPECT_TRUE(boxes.beeps.empty());
  // Every other refusal beeps first.
  double tax = 2.0;
  v.Validate(1214, &tax);
  EXPECT_EQ(boxes.beeps.size(), 1u);
}

TEST_F(CorporateTest, IaALastAgePastTheTableIsCutOrSendsTheUserToTheTable) {
  CI_IA_View& v = OpenIa();
  CI_IA_Record& r = ValidIa(v, 5);
  {
    ScopedShownErrorMessages shown;
    short last = 70;  // 60 + 5 rows + 1 < 70
    // At age 60 with five rows the last age may be 66 at most, one more than the rows cover. A
    // refused 70 is cut to 65, the age of the last row, and not to 66.
    EXPECT_EQ(v.Validate(1208, &last), 1);
    EXPECT_EQ(last, 65);
    EXPECT_EQ(shown.numbers, std::vector<int>{32});
  }
  short edge = 66;  // rows + 1 = span: allowed
  EXPECT_EQ(v.Validate(1208, &edge), 0);
  // With no rows there is nothing to cut to. The check then gives message 30 and brings up tab 2,
  // where rows can be entered.
  r.m_table.RemoveRowsFrom(0);
  r.m_bCalculateTable = 0;
  {
    ScopedShownErrorMessages shown;
    short last = 70;
    EXPECT_EQ(v.Validate(1208, &last), 1);
    EXPECT_EQ(shown.numbers, std::vector<int>{30});
    EXPECT_EQ(frame.shown, std::vector<int>{2});
  }
}

TEST_F(CorporateTest, IaTheTableIsRebuiltFromTheValueJustEntered) {
  CI_IA_View& v = OpenIa();
  CI_IA_Record& r = ValidIa(v, 5);
  r.m_bCalculateTable = 1;
  r.m_dValuationRate = 0.05;
  const CommutationFactors& f = r.m_table.m_factors;

  // Validate rebuilds the table with this value but does not store it, so the record's payment is
  // still 1,000 after the call.
  CMoney payment(2000.0);
  EXPECT_EQ(v.Validate(1213, &payment), 0);
  EXPECT_NEAR(r.m_table.GetRow(0).second, LifeAnnuity(f, 61, 1, 2000.0, 0.05), 1e-6);

  double rate = 0.03;
  EXPECT_EQ(v.Validate(1217, &rate), 0);
  // The payment field still holds its value before the change above: the binder stores it
  // only after the check; the rate is the one just entered.
  EXPECT_NEAR(r.m_table.GetRow(0).second, LifeAnnuity(f, 61, 1, 1000.0, 0.03), 1e-6);
  EXPECT_TRUE(Enabled(17));
}

TEST_F(CorporateTest, IaSwitchingTheFlagOnFillsTheColumnTwiceAndRestylesIt) {
  CI_IA_View& v = OpenIa();
  CI_IA_Record& r = ValidIa(v, 5);
  r.m_dValuationRate = 0.05;
  EXPECT_FALSE(Enabled(17));
  // Opening and filling the form may already have counted, so only the difference is compared.
  const int before = r.m_table.m_nRecalculations;
  BYTE on = 1;
  EXPECT_EQ(v.Validate(1216, &on), 0);
  // Unlike the payment and the rate, the flag is already in the record when the check returns.
  EXPECT_EQ(r.m_bCalculateTable, 1);
  EXPECT_EQ(r.m_table.m_nRecalculations - before, 2);
  EXPECT_NEAR(r.m_table.GetRow(4).second, LifeAnnuity(r.m_table.m_factors, 65, 1, 1000.0, 0.05), 1e-6);
  EXPECT_TRUE(Enabled(17));
  // Table 0, column 1: the column whose cells change between entered and calculated.
  EXPECT_EQ(frame.restyled, std::vector<int>{1});

  // Off again: the column keeps its values and can be typed into.
  const double kept = r.m_table.GetRow(4).second;
  BYTE off = 0;
  EXPECT_EQ(v.Validate(1216, &off), 0);
  EXPECT_EQ(r.m_bCalculateTable, 0);
  EXPECT_EQ(r.m_table.GetRow(4).second, kept);
  EXPECT_TRUE(r.m_table.IsColumnEditable(1));
  EXPECT_FALSE(Enabled(17));
  EXPECT_EQ(frame.restyled.size(), 2u);
}

TEST_F(CorporateTest, IaTheTableCommandRecalculatesThenShowsTheTableTab) {
  CI_IA_View& v = OpenIa();
  CI_IA_Record& r = ValidIa(v, 3);
  r.m_bCalculateTable = 1;
  r.m_dValuationRate = 0.0;
  v.OnCommand(CI_IA_View::kViewTableCommand, 0);
  EXPECT_EQ(r.m_table.m_nRecalculations, 0);  // no valuation rate, no values
  r.m_dValuationRate = 0.06;
  v.OnCommand(CI_IA_View::kViewTableCommand, 0);
  EXPECT_EQ(r.m_table.m_nRecalculations, 1);
  // Tab 2 is shown both times: a missing valuation rate stops the recalculation but not the switch
  // to the table.
  EXPECT_EQ(frame.shown, (std::vector<int>{2, 2}));
}

TEST_F(CorporateTest, IaThePremiumDefaultsToTheCasesAndT100DisablesTheCasesFields) {
  CI_IA_View& v = OpenIa();
  // 7,000 is the case's premium from schedule column 0, taken over when the form opens.
  EXPECT_EQ(v.GetRecord()->m_mInsurancePremium.GetValue(), 7000.0);
  for (int i : {0, 2, 3, 4, 5, 6}) EXPECT_FALSE(Enabled(i)) << i;
  // The form has to be opened again for this to show, and v must not be used after that.
  caseData->m_nProductType = 0;
  CI_IA_View& ul = OpenIa();
  for (int i = 0; i <= 6; ++i) EXPECT_TRUE(Enabled(i)) << i;
  EXPECT_FALSE(ul.m_bGeneralDisclaimers);
}

TEST_F(CorporateTest, IaTheWholeFormIsCheckedInItsOrder) {
  struct Case {
    const char* name;
    void (*spoil)(CI_IA_Record&);
    int message;
    bool tableCommand;
  };
  // The cases run in the order of the checks. Those from the annuity rate to the empty table also
  // spoil a field that is checked later, so the first message proves which check comes first. The
  // last case adds up to 90 %.
  const Case cases[] = {
      {"span past the table", [](CI_IA_Record& r) { r.m_nLastAge = 67; }, 32, false},
      {"annuity rate", [](CI_IA_Record& r) { r.m_dAnnuityRate = 0.0; r.m_mYearlyPayment.SetValue(0.0); }, 13, false},
      {"yearly payment", [](CI_IA_Record& r) { r.m_mYearlyPayment.SetValue(0.0); r.m_dCapitalRate = 2.0; }, 27, false},
      {"premium", [](CI_IA_Record& r) { r.m_mInsurancePremium.SetValue(0.5); r.m_dValuationRate = 0.5; }, 27, false},
      {"valuation rate", [](CI_IA_Record& r) { r.m_dValuationRate = 0.31; r.m_dCorporateTaxRate = 2.0; }, 12, false},
      {"corporate rate", [](CI_IA_Record& r) { r.m_dCorporateTaxRate = 1.1; r.m_dCapitalRate = 1.1; }, 8, false},
      {"capital rate", [](CI_IA_Record& r) { r.m_dCapitalRate = 1.1; r.m_table.RemoveRowsFrom(0); }, 9, false},
      {"empty table", [](CI_IA_Record& r) { r.m_table.RemoveRowsFrom(0); r.m_dInterestWeight = 0.5; }, 30, true},
      {"weights", [](CI_IA_Record& r) { r.m_dInterestWeight = 0.5; r.m_dDividendWeight = 0.4; }, 53, false},
  };
  for (const Case& c : cases) {
    CI_IA_View& v = OpenIa();
    CI_IA_Record& r = ValidIa(v, 5);
    frame.commands.clear();
    c.spoil(r);
    ScopedShownErrorMessages shown;
    EXPECT_FALSE(v.ValidateAll(TRUE)) << c.name;
    ASSERT_FALSE(shown.numbers.empty()) << c.name;
    EXPECT_EQ(shown.numbers.front(), c.message) << c.name;
    // The empty table is the one failure that also sends the frame a command.
    EXPECT_EQ(!frame.commands.empty(), c.tableCommand) << c.name;
  }
  CI_IA_View& v = OpenIa();
  CI_IA_Record& r = ValidIa(v, 5);
  r.m_nLastAge = 67;
  v.ValidateAll(TRUE);
  // A refused span is corrected in the record as well, which is why the next full check gets past
  // it.
  EXPECT_EQ(r.m_nLastAge, 65);
  // The full check takes a capital rate above the field's 3 percent.
  r.m_dCapitalRate = 0.05;
  EXPECT_TRUE(v.ValidateAll(TRUE));
  boxes.boxes.clear();
  r.m_dInterestWeight = 0.5;
  EXPECT_FALSE(v.ValidateAll(FALSE));
  EXPECT_EQ(boxes.boxes.back().text, "The shares must total 100% (they now total 50.00%).");
  // Without the table check an empty table passes the rest.
  r.m_dInterestWeight = 1.0;
  // Passing FALSE leaves out the test for an empty table, so this same record would fail with
  // TRUE.
  r.m_table.RemoveRowsFrom(0);
  EXPECT_TRUE(v.ValidateAll(FALSE));
}

// ---------------------------------------------------------------------------------------
// CI_IA's calculation.

TEST_F(CorporateTest, IaTheSummaryOfOneYear) {
  CI_IA_View& v = OpenIa();
  CI_IA_Record& r = ValidIa(v, 5);
  ASSERT_TRUE(v.Calculate());
  // By hand: A 100,000 at 8 %, capital 3 %, corporate 20 % + 6.67 %, all interest, g = 0.5.
  // P1 = 8,000, P2 = 3,000, o = 5,000, T = 0.2667 x 5,000 = 1,333.50, N1 = 3,666.50,
  // R = min(1,333.50, 3,666.50 / 3) = 1,222.1667, N2 = 4,888.6667.
  EXPECT_DOUBLE_EQ(v.m_dIncome, 8000.0);
  EXPECT_DOUBLE_EQ(v.m_dCapitalPart, 3000.0);
  EXPECT_NEAR(v.m_dTax, 1333.5, 1e-9);
  EXPECT_NEAR(v.m_dAfterTaxIncome, 3666.5, 1e-9);
  EXPECT_NEAR(v.m_dRefund, 1222.166666667, 1e-6);
  EXPECT_NEAR(v.m_dTotal, 4888.666666667, 1e-6);
  double average = 0.0;
  ASSERT_TRUE(v.AverageTaxRate(average));
  // The refund is capped at a third of the after-tax income here, so total / income is 4/3 and the
  // average comes to 8 x 4/3, about 10.67.
  EXPECT_NEAR(average, 8.0 * 4888.666666667 / 3666.5, 1e-6);
  EXPECT_NEAR(v.GetChartValue(0, 0), 4888.666666667, 1e-6);

  // Capital-gains and dividend mixes: T = 0.2667 o wC g + 0.3333 o wD; h = min(N1/3, 0.2667 o g).
  r.m_dInterestWeight = 0.0;
  r.m_dDividendWeight = 0.5;
  r.m_dCapitalGainsWeight = 0.5;
  // Works from the record as it stands, so the summary can be recomputed without validating the
  // form or running the ledger again.
  v.ComputeSummary();
  const double T = 0.2667 * 5000 * 0.5 * 0.5 + 5000 * 0.5 * 0.3333;
  EXPECT_NEAR(v.m_dTax, T, 1e-9);
  const double N1 = 5000 - T;
  // In numbers: T = 333.375 + 833.25 = 1,166.625 and N1 = 3,833.375. A third of that, 1,277.79, is
  // below 1,333.50 and becomes m, while h stays at 666.75. Half of each gives a refund of about
  // 972.27.
  const double m = std::min(1333.5, N1 / 3), h = std::min(N1 / 3, 5000 * 0.5 * 0.2667);
  EXPECT_NEAR(v.m_dRefund, h * 0.5 + m * 0.5, 1e-9);

  // The annuity rate equal to the capital rate leaves no after-tax income: no figure.
  r.m_dAnnuityRate = 0.03;
  v.ComputeSummary();
  EXPECT_EQ(v.m_dAfterTaxIncome, 0.0);
  EXPECT_FALSE(v.AverageTaxRate(average));
}

TEST_F(CorporateTest, IaTheLedgerOfTheFirstTwoYears) {
  CI_IA_View& v = OpenIa();
  CI_IA_Record& r = ValidIa(v, 5);
  r.m_nLastAge = 70;  // the calculation cuts it to the table's five years
  ASSERT_TRUE(v.Calculate());
  EXPECT_EQ(r.m_nLastAge, 65);
  EXPECT_EQ(v.m_nYears, 5);
  // Year 0: row (6,000, 50,000). H = 1,500, D = 4,500, tax = 1,500 + 0.2667 x 4,500 = 2,700.15,
  // cash = 1,000 - 2,700.15 - 2,000 = -3,700.15, N = 1,200.15, refund = min(1,200.15, -1,233.38)
  // = -1,233.3833, F = 0 + max(0, 2,433.5333) = 2,433.5333, after-tax = -4,933.5333.
  EXPECT_DOUBLE_EQ(Result(0, 0, 0), 1000.0);
  EXPECT_DOUBLE_EQ(Result(0, 1, 0), 6000.0);
  EXPECT_NEAR(Result(0, 2, 0), 2700.15, 1e-9);
  EXPECT_DOUBLE_EQ(Result(0, 3, 0), 2000.0);
  EXPECT_NEAR(Result(0, 4, 0), -3700.15, 1e-9);
  EXPECT_NEAR(Result(0, 5, 0), -3700.15 / 3, 1e-9);
  EXPECT_NEAR(Result(0, 6, 0), -3700.15 * 4 / 3, 1e-9);
  // 0.7333 is 1 - 0.2667, the share left after corporate tax. Capital of 73,330 earns 2,199.90,
  // less 4,933.53, which is about -3.73 % of it.
  EXPECT_NEAR(Result(0, 7, 0), (0.7333 * 100000 * 0.03 - 3700.15 * 4 / 3) / (0.7333 * 100000) * 100, 1e-9);
  // Year 1: row (6,100, 49,000): H = 1,470, D = 4,630, N = 1,234.821, refund = min(F + N, cash / 3).
  const double F1 = 1200.15 + 3700.15 / 3;
  // The tax of 2,704.82 leaves cash of -3,704.82. A third of that, -1,234.94, is far below the
  // balance carried over plus N, so the minimum picks the negative figure.
  const double cash1 = 1000 - (1470 + 0.2667 * 4630) - 2000;
  EXPECT_NEAR(Result(0, 5, 1), std::min(F1 + 4630 * 0.2667, cash1 / 3), 1e-9);
  // Group 1: d = (0.46 - 0.2) x 1.25 = 0.325; X = (u - N1/3) x wI = 1,333.5 - 1,222.1667.
  const double d = 0.325, X = 1333.5 - 3666.5 / 3;
  EXPECT_DOUBLE_EQ(Result(1, 0, 0), 100000.0);
  EXPECT_NEAR(Result(1, 2, 0), 32500.0, 1e-9);
  EXPECT_NEAR(Result(1, 3, 0), X, 1e-9);
  // The column runs on from year to year: X is 111.33 and the same amount is added in the second
  // year.
  EXPECT_NEAR(Result(1, 3, 1), 2 * X, 1e-9);
  EXPECT_NEAR(Result(1, 4, 0), X * (1 - d) + 67500.0, 1e-9);
  // Group 2 on the case's own NCPI and ACB (T100: nothing forced).
  EXPECT_DOUBLE_EQ(Result(2, 0, 1), 1000.0 + 1010.0);
  EXPECT_DOUBLE_EQ(Result(2, 3, 1), 7000.0);
  EXPECT_DOUBLE_EQ(Result(2, 2, 1), 93000.0);
  EXPECT_NEAR(Result(2, 4, 1), d * 7000.0, 1e-9);
  EXPECT_NEAR(Result(2, 6, 1), (1 - d) * Result(2, 5, 1) + (100000 - d * 7000.0), 1e-9);
  // Group 2's estate value against group 1's in the same year, as a percentage gain or loss.
  EXPECT_NEAR(Result(2, 7, 1), (Result(2, 6, 1) / Result(1, 4, 1) - 1) * 100, 1e-9);
}

TEST_F(CorporateTest, IaTheCalculationTakesAnnuityValuesFreshFromTheRecord) {
  CI_IA_View& v = OpenIa();
  CI_IA_Record& r = ValidIa(v, 5);
  r.m_bCalculateTable = 1;
  r.m_dValuationRate = 0.05;  // the rows still hold the typed 50,000 .. 46,000
  ASSERT_TRUE(v.Calculate());
  const double value = LifeAnnuity(r.m_table.m_factors, 61, 1, 1000.0, 0.05);
  EXPECT_NEAR(r.m_table.GetRow(0).second, value, 1e-6);
  // The second column enters the tax through its 3 % capital charge, so a ledger still using the
  // typed 50,000 would give 2,700.15 here and fail.
  EXPECT_NEAR(Result(0, 2, 0), value * 0.03 + 0.2667 * (6000.0 - value * 0.03), 1e-9);
}

TEST_F(CorporateTest, IaZeroDenominatorsGiveNoFigure) {
  CI_IA_View& v = OpenIa();
  CI_IA_Record& r = ValidIa(v, 3);
  r.m_dCorporateTaxRate = 0.9333;  // 1 - (0.9333 + 0.0667) = 0
  r.m_dTaxRate = 1.0;              // d = 1: group 1's estate value is 0
  // d reaches 1 as (1.0 - 0.2) x 1.25, with 0.2 in it although the corporate rate is now 0.9333.
  // Group 1's column 4 becomes 0, and group 2's last column divides by it.
  ASSERT_TRUE(v.Calculate());
  for (int y = 0; y < 3; ++y) {
    EXPECT_TRUE(std::isnan(Result(0, 7, y))) << y;
    EXPECT_TRUE(std::isnan(Result(2, 7, y))) << y;
    EXPECT_TRUE(std::isfinite(Result(0, 6, y))) << y;
    EXPECT_TRUE(std::isfinite(Result(2, 6, y))) << y;
  }
}

TEST_F(CorporateTest, IaANonT100CaseKeepsItsOwnYearlyCosts) {
  caseData->m_nProductType = 0;
  CI_IA_View& v = OpenIa();
  ValidIa(v, 5);
  ASSERT_TRUE(v.Calculate());
  // Calculate must leave the case's ACB and NCPI as SetUp filled them, since other concepts read
  // the same schedules; the forced figures may appear only in the ledger.
  for (int y = 0; y < 35; ++y) {
    EXPECT_EQ(caseData->GetScheduleValue(5, y), 7000.0 * (y + 1) / 2) << y;
    EXPECT_EQ(caseData->GetScheduleValue(6, y), 1000.0 + 10.0 * y) << y;
  }
  // The ledger has the forced columns: ACB = premiums of 2,000 a year less the NCPI so far,
  // NCPI = the table's rate on the amount, so group 2's running NCPI and ACB add up to the deposits.
  for (int y = 0; y < 5; ++y) {
    const double acb = Result(2, 3, y);
    EXPECT_NE(acb, 7000.0 * (y + 1) / 2) << y;
    // The sum is tested while the ACB is above zero. Once the NCPI so far has used up the
    // premiums, the two need not add up to the deposits.
    if (acb > 0.0) {
      EXPECT_NEAR(acb + Result(2, 0, y), 2000.0 * (y + 1), 1e-6) << y;
    }
  }
}

TEST_F(CorporateTest, IaWithoutTheFactorsTheProgramGoesOnAndACalculatedTableIsRefused) {
  TempDir empty;
  // Has to come before OpenIa, because the factors are looked for while the form opens. The next
  // test's SetUp points the folder back.
  AppDirectories::SetProgram(DosOf(empty).c_str());
  boxes.boxes.clear();
  CI_IA_View& v = OpenIa();
  ASSERT_FALSE(boxes.boxes.empty());
  EXPECT_EQ(boxes.boxes[0].text, "ERROR: Cannot load Commutation factor file");
  CI_IA_Record& r = ValidIa(v, 5);
  EXPECT_TRUE(v.Calculate());  // entered values need no factors
  r.m_bCalculateTable = 1;
  r.m_dValuationRate = 0.05;
  EXPECT_FALSE(r.m_table.Recalculate());
  // A refused recalculation leaves the entered values alone.
  EXPECT_EQ(r.m_table.GetRow(0).second, 50000.0);
  boxes.boxes.clear();
  EXPECT_FALSE(v.Calculate());
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "ERROR: Cannot load Commutation factor file");
}

// ---------------------------------------------------------------------------------------
// CI_LC.

TEST_F(CorporateTest, LcChecksAndTheLastAgeRule) {
  CI_LC_View& v = OpenLc();
  CI_LC_Record& r = *v.GetRecord();
  r.m_nAge = 60;
  struct Case {
    UINT id;
    double value;
    int message;
  };
  // The field numbers overlap with CI_IA's but mean other things: 1213 is a money field there and
  // the interest rate here.
  for (const Case& c : {Case{1213, 0.31, 20}, Case{1214, 1.01, 8}}) {
    ScopedShownErrorMessages shown;
    double value = c.value;
    EXPECT_EQ(v.Validate(c.id, &value), 1);
    EXPECT_EQ(shown.numbers, std::vector<int>{c.message});
  }
  boxes.boxes.clear();
  double rate = 0.5;
  v.Validate(1213, &rate);
  EXPECT_EQ(boxes.boxes.back().text, "The rate must lie between 30.00% and 0.00%.");
  CMoney amount(0.0);
  EXPECT_EQ(v.Validate(1212, &amount), 1);
  // Four rows at age 60 allow a last age of 65, so 66 is one too many and is cut to 64.
  for (int i = 0; i < 4; ++i) r.m_table.Put(i, 100.0);
  short last = 66;
  {
    ScopedShownErrorMessages shown;
    EXPECT_EQ(v.Validate(1208, &last), 1);
    EXPECT_EQ(last, 64);
    EXPECT_EQ(shown.numbers, std::vector<int>{32});
  }
  r.m_table.RemoveRowsFrom(0);
  last = 66;
  EXPECT_EQ(v.Validate(1208, &last), 1);
  EXPECT_EQ(frame.shown, std::vector<int>{2});

  struct Whole {
    const char* name;
    void (*spoil)(CI_LC_Record&);
    int message;
  };
  const Whole order[] = {
      {"yearly amount", [](CI_LC_Record& q) { q.m_mYearlyAmount.SetValue(0.0); q.m_dInterestRate = 1.0; }, 27},
      {"interest rate", [](CI_LC_Record& q) { q.m_dInterestRate = 0.4; q.m_dCorporateTaxRate = 2.0; }, 20},
      {"tax rate", [](CI_LC_Record& q) { q.m_dCorporateTaxRate = 2.0; q.m_table.RemoveRowsFrom(0); }, 8},
      {"empty table", [](CI_LC_Record& q) { q.m_table.RemoveRowsFrom(0); }, 30},
  };
  for (const Whole& w : order) {
    CI_LC_View& lc = OpenLc();
    CI_LC_Record& q = *lc.GetRecord();
    q.m_mYearlyAmount.SetValue(1000.0);
    q.m_dInterestRate = 0.05;
    q.m_dCorporateTaxRate = 0.2;
    q.m_table.Put(0, 1.0);
    // Confirms that the record passes before it is spoiled, so the refusal below can only come
    // from the change.
    EXPECT_TRUE(lc.ValidateAll(TRUE)) << w.name;
    w.spoil(q);
    ScopedShownErrorMessages shown;
    EXPECT_FALSE(lc.ValidateAll(TRUE)) << w.name;
    ASSERT_FALSE(shown.numbers.empty());
    EXPECT_EQ(shown.numbers.front(), w.message) << w.name;
  }
  // The list is not cleared between the cases; the empty table at the end is expected to have sent
  // its command.
  EXPECT_FALSE(frame.commands.empty());
}

TEST_F(CorporateTest, LcTheLedgerOverTheCasesYears) {
  // Set before the form opens, and below the NCPI of 1,010 for that year, so that the premium is
  // what limits the deduction: 500 x 0.2 = 100.
  caseData->SetScheduleValue(0, 1, 500.0);  // a premium below the year's NCPI
  CI_LC_View& v = OpenLc();
  CI_LC_Record& r = *v.GetRecord();
  r.m_mAmount.SetValue(100000.0);
  r.m_dTaxRate = 0.46;
  r.m_mYearlyAmount.SetValue(3000.0);
  r.m_dInterestRate = 0.05;
  r.m_dCorporateTaxRate = 0.2;
  r.m_table.Put(0, 10000.0);
  r.m_table.Put(1, 8000.0);
  ASSERT_TRUE(v.Calculate());
  // Year 0 by hand: tax 2,000, after tax 1,000, less the premium of 7,000: -6,000.
  EXPECT_DOUBLE_EQ(Result(0, 0, 0), 3000.0);
  EXPECT_DOUBLE_EQ(Result(0, 2, 0), 2000.0);
  EXPECT_DOUBLE_EQ(Result(0, 3, 0), 1000.0);
  EXPECT_DOUBLE_EQ(Result(0, 4, 0), 7000.0);
  EXPECT_DOUBLE_EQ(Result(0, 5, 0), -6000.0);
  // Interest 5,000 taxed 1,000; deduction min(NCPI 1,000, premium 7,000) x 0.2 = 200.
  EXPECT_DOUBLE_EQ(Result(1, 0, 0), 5000.0);
  EXPECT_DOUBLE_EQ(Result(1, 1, 0), 1000.0);
  EXPECT_DOUBLE_EQ(Result(1, 3, 0), 200.0);
  EXPECT_DOUBLE_EQ(Result(1, 4, 0), 1200.0);
  // Comes to -9,800: the cash of the year plus the tax saved, less the interest.
  EXPECT_DOUBLE_EQ(Result(1, 5, 0), -6000.0 + 1200.0 - 5000.0);
  // Year 1: the premium of 500 limits the deduction.
  EXPECT_DOUBLE_EQ(Result(1, 3, 1), 100.0);
  // Death benefit less d x ACB, d = 0.325; Z = 100,000 x (1 - 0.5 x 0.46) = 77,000.
  EXPECT_NEAR(Result(1, 6, 0), 500000.0 - 0.325 * 3500.0, 1e-9);
  // 0.325 x 3,500 is 1,137.50, so the benefit is 498,862.50, and 421,862.50 remains once Z is
  // taken off.
  EXPECT_NEAR(Result(1, 7, 0), 500000.0 - 0.325 * 3500.0 - 77000.0, 1e-9);
  // Past the table: no amount and no tax, over all 35 years of the case.
  EXPECT_DOUBLE_EQ(Result(0, 1, 2), 0.0);
  EXPECT_DOUBLE_EQ(Result(0, 2, 2), 0.0);
  EXPECT_DOUBLE_EQ(Result(0, 3, 34), 3000.0);
  // 60 plus the 35 years of the case, with only two rows in the table. CI_IA would cut such an age
  // back to its rows.
  EXPECT_EQ(r.m_nLastAge, 95);  // the last age is not compared with the rows

  // A segregated fund adds its ACB (bridge column 9).
  caseData->m_dwColumnMask |= CBridgeCaseData::kSegFund1;
  // The same view is used again, so the mask is read at each calculation. In year 3 the ACB is
  // 14,000 + 300, which takes 4,647.50 off the benefit.
  ASSERT_TRUE(v.Calculate());
  EXPECT_NEAR(Result(1, 6, 3), 500000.0 - 0.325 * (14000.0 + 300.0), 1e-9);
}

}  // namespace
