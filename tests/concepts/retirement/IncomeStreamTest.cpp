// RP_IG and RP_ST as the ledger runner drives them: a document and its view without a window
// on the installed form and report layouts, the record filled from a case, checked field by
// field and as a whole, then calculated through the real withdrawal engine or the case's own
// withdrawal columns, with the T10 costs of each insurer edition.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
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
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/framework/ConceptViews.h"
#include "concepts/retirement/IncomeStreamRecord.h"
#include "concepts/retirement/IncomeStreamView.h"
#include "concepts/retirement/RegisterRetirementConcepts.h"
#include "forms/binders/UI_CONTROL.h"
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

const char* Name(int index) { return index == kConceptRP_IG ? "Retirement Income" : "Split Strategy"; }

// The rate returned here is the 0.5 that stands beside the tax rate 0.45 in the hand calculations
// below.
class Host : public IConceptViewHost {
 public:
  double GetCapGainsIncRate() const override { return capGains; }
  double capGains = 0.5;
};

// Expected messages are fetched by number from the installed texts, so the tests compare which
// message came up and with which values, not its wording.
std::string ErrorText(int n) { return GetConceptViewHost().GetText("IDST_ERROR", n).ToStdString(); }
std::string Text(int n, std::vector<MessageArgument> a) { return FormatCheckedMessage(ErrorText(n).c_str(), a); }

// OR10YR: the raw cell of row r, column k is 100 (k + 1) + r, so its rate per 100 is
// (k + 1) / 10 + r / 1000 and the cost names the cell it came from.
std::string OrnwellTable() {
  std::string bytes;
  // Rows follow one another with eight 16-bit cells each, low byte first: 236 x 8 x 2 = 3776
  // bytes. The largest cell, 800 + 235 = 1035, needs both bytes; the first is written as 100 and
  // 0.
  for (int r = 0; r < 236; ++r)
    for (int k = 0; k < 8; ++k) {
      const int cell = 100 * (k + 1) + r;
      bytes += static_cast<char>(cell & 0xFF);
      bytes += static_cast<char>(cell >> 8);
    }
  return bytes;
}
// QUIL106B: rate i / 100 per 1000 at index i.
std::string QuillonRates() {
  std::string bytes;
  // Each rate is stored as the eight bytes of a double, lowest first, whatever the byte order of
  // the machine running the test. Index 1706, for example, holds 17.06.
  for (int i = 0; i < CIncomeStreamView::kQuillonRates; ++i) {
    const double rate = i / 100.0;
    std::uint64_t bits;
    std::memcpy(&bits, &rate, sizeof bits);
    for (int b = 0; b < 8; ++b) bytes += static_cast<char>((bits >> (8 * b)) & 0xFF);
  }
  return bytes;
}

// SetUp() builds a default case and the rate files, but no document. A test shapes the case first,
// then calls Open(), Valid() and Calculate(): the record takes its values from the case as it is
// opened, so changes to the case belong before Open().
class IncomeStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installation = std::make_unique<BinderInstallation>(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data");
    RegisterRetirementConcepts();
    caseData = std::make_unique<CInternalBridgeInfo>();
    AppDirectories::SetProgram(MapHostToDos(GetProgramDirectory()).c_str());
    english = LoadLibraryA("English");
    ASSERT_NE(english, nullptr);
    resources.emplace(english);
    MakeCase(40, 20, 45);
    bridge.emplace(caseData.get());
    tables.Write("OR10YR.FIL", OrnwellTable());
    tables.Write("QUIL106B.DBL", QuillonRates());
  }
  // The view goes before the document it was created on, and both go before the bridge, the
  // registrations and the resources.
  void TearDown() override {
    view.reset();
    doc.reset();
    bridge.reset();
    for (int index : {kConceptRP_IG, kConceptRP_ST}) {
      UnregisterConceptView(index);
      UnregisterConceptRecord(index);
    }
    installation.reset();
    resources.reset();
    if (english != nullptr) FreeLibrary(english);
  }

  // A universal-life case of a man who does not smoke, face 250,000: a premium of 15000 for
  // P years, 5 % then 4.5 % from year 11, a cost of insurance of 600, death benefit face + fund.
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
    c.m_nPolicyType = 0;
    c.m_nInsuredCount = 1;
    c.m_Insureds[0].m_nAge = static_cast<BYTE>(age);
    c.m_Insureds[0].m_nGender = 1;
    c.m_Insureds[0].m_dFace = 250000.0;
    c.m_Insureds[0].m_strName = "Daniel Sample";
    c.m_nYears = static_cast<BYTE>(years);
    c.m_nPremiumYears = static_cast<BYTE>(premiumYears);
    c.m_nBandCount = 2;
    c.m_Bands[0] = {0.05, 0};
    c.m_Bands[1] = {0.045, 10};
    // Assigning the mask, not adding to it, drops the withdrawal and column 11 flags an earlier
    // step set. Whatever needs them sets them after this call.
    c.m_dwColumnMask = CBridgeCaseData::kRequiredColumns;
    double fund = 0.0, paid = 0.0;
    for (int y = 0; y < 100; ++y) {
      const double premium = y < premiumYears && y < years ? 15000.0 : 0.0;
      // Premium in, 600 out, then interest: year 1 gives (0 + 15000 - 600) x 1.05 = 15120. All 100
      // years are written, with a fund of 0 past the case's length, so a shorter case keeps no
      // fund of a longer one.
      fund = y < years ? (fund + premium - 600.0) * (1.0 + c.GetBandRate(y)) : 0.0;
      paid += premium;
      c.SetScheduleValue(0, y, premium);
      c.SetScheduleValue(1, y, fund);
      c.SetScheduleValue(2, y, fund);
      c.SetScheduleValue(3, y, y < years ? 250000.0 + fund : 0.0);
      // Rises by 10 a year, so a cost found in the results tells which year of the case it came
      // from.
      c.SetScheduleValue(4, y, y < years ? 600.0 + 10.0 * y : 0.0);
      c.SetScheduleValue(5, y, std::max(0.0, paid - 600.0 * (y + 1)));
      c.SetScheduleValue(6, y, 600.0);
    }
  }
  // The case carries its own withdrawals: 30000 gross a year from year 21, 8000 of it
  // taxable, and a death benefit that is used up in year 30.
  void CaseWithdrawals() {
    // Has to follow MakeCase(), which resets the column mask and column 3, and to come before
    // Open().
    CInternalBridgeInfo& c = *caseData;
    c.m_dwColumnMask |= CBridgeCaseData::kWithdrawal;
    c.m_nFirstWithdrawalYear = 21;
    c.m_nLastWithdrawalYear = 35;
    for (int y = 20; y < 40; ++y) {
      c.SetScheduleValue(7, y, 30000.0);
      c.SetScheduleValue(8, y, 8000.0);
      // 200000 in year 21, down 10000 a year to 120000 in year 29, then 0 from year 30, before the
      // last withdrawal year of 35.
      c.SetScheduleValue(3, y, y < 29 ? 200000.0 - 10000.0 * (y - 20) : 0.0);
    }
  }

  // A new document of the concept and its view, without a window; the view reads its T10
  // rates from the test's tables.
  void Open(int index = kConceptRP_IG, const char* path = nullptr) {
    // The old view and document go first, because the row and template they were made with are
    // replaced below. The template is given the row's address, so both live in the fixture.
    view.reset();
    doc.reset();
    const bool ig = index == kConceptRP_IG;
    row.emplace(CONCEPT_ENTRY{index, ig ? "RP_IG_View" : "RP_ST_View", 0, ig ? "IDI_RP_IG" : "IDI_RP_ST",
                              ig ? "IDD_RP_IG" : "IDD_RP_ST", nullptr});
    tmpl.emplace(150, "CConceptDoc", "CChildFrame", row->m_lpszValidationClass, index, &*row, Name);
    doc = std::make_unique<CConceptDoc>();
    doc->SetDocTemplate(&*tmpl);
    if (path != nullptr) ASSERT_TRUE(doc->OnOpenDocument(path));
    else ASSERT_TRUE(doc->OnNewDocument());
    // The data directory points at the test's tables only while the view is created, and is put
    // back at once, before the assertion can leave the function.
    const CFileSpec stores = g_dataDir;
    g_dataDir = CFileSpec();
    g_dataDir.SetDirectory((DosOf(tables) + "\\").c_str());
    std::unique_ptr<CConceptView> made = CreateConceptView(*doc, ig ? 105 : 107);
    g_dataDir = stores;
    view.reset(dynamic_cast<CIncomeStreamView*>(made.release()));
    ASSERT_NE(view, nullptr);
    view->OnInitialUpdate();
  }
  CIncomeStreamRecord& Record() const { return static_cast<CIncomeStreamRecord&>(*doc->m_pRecord); }
  // y counts from 0, so At(1, 20) is year 21, while the record's first and last years and the
  // depletion years count from 1.
  double At(int column, int y) const { return doc->m_pOutputDef->GetGroup(0)->GetColumn(column)->GetAt(y); }
  // Gives values that pass the checks with the default case: year 21 is the first after 20
  // premiums, and the shares add up to 0.4 + 0.2 + 0.2 + 0.2 = 1. The insurance flag and m_mAmount
  // are left alone, so a test sets them separately.
  void Valid() {
    CIncomeStreamRecord& r = Record();
    r.m_mWithdrawal.SetValue(20000.0);
    r.m_dIndexRate = 0.0;
    r.m_nFirstYear = 21;
    r.m_nLastYear = 31;
    r.m_dSpread = 0.01;
    r.m_dInterestShare = 0.4;
    r.m_dDividendShare = 0.2;
    r.m_dRealisedShare = 0.2;
    r.m_dDeferredShare = 0.2;
  }
  // The T10 cost of year y after a calculation with the insurance set.
  std::vector<double> Costs(int years) {
    std::vector<double> costs;
    for (int y = 0; y < years; ++y) costs.push_back(At(5, y));
    return costs;
  }

  TempDir hives;
  ScopedRegistryDirectory registry{hives.Path()};
  MessageBoxRecorder boxes;
  NcpiProgramDirectory ncpi;
  TempDir tables;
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
  std::unique_ptr<CIncomeStreamView> view;
};

// ---------------------------------------------------------------------------------------
// The records.

TEST_F(IncomeStreamTest, EachRecordIsSavedInItsFieldOrderAndNamesItsFields) {
  const struct {
    bool insured;
    std::vector<std::string> names;
    long bytes;
  } cases[] = {
      {true, {"withdrawal amount", "index rate", "first year", "last year", "spread", "insurance flag",
              "interest share", "dividend share", "realised-gains share", "deferred-gains share"}, 8 + 8 + 2 + 2 + 8 + 1 + 32},
      {false, {"withdrawal amount", "index rate", "first year", "last year", "spread", "interest share",
               "dividend share", "realised-gains share", "deferred-gains share"}, 8 + 8 + 2 + 2 + 8 + 32},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.insured);
    std::unique_ptr<CIncomeStreamRecord> record;
    if (c.insured) record = std::make_unique<RP_IG_Record>();
    else record = std::make_unique<RP_ST_Record>();
    EXPECT_STREQ(record->GetRuntimeClass()->m_lpszClassName, c.insured ? "RP_IG_Record" : "RP_ST_Record");
    EXPECT_EQ(record->GetRuntimeClass()->m_wSchema, 4u);
    RecordFieldList fields;
    record->DescribeFields(fields);
    ASSERT_EQ(fields.size(), CConceptView::kCommonFields + c.names.size());
    for (std::size_t k = 0; k < c.names.size(); ++k) EXPECT_EQ(fields[CConceptView::kCommonFields + k].name, c.names[k]);
    record->m_mWithdrawal.SetValue(15000.0);
    record->m_dIndexRate = 0.03;
    record->m_nFirstYear = 21;
    record->m_nLastYear = 31;
    record->m_dSpread = 0.005;
    // Set in both records, although only RP_IG writes it; the size check shows that RP_ST leaves
    // it out.
    record->m_bInsurance = 1;
    record->m_dInterestShare = 0.1;
    record->m_dDividendShare = 0.2;
    record->m_dRealisedShare = 0.3;
    record->m_dDeferredShare = 0.4;
    // The second file holds a bare CConceptRecord. Its length marks where the concept's own fields
    // begin in the first. Each archive sits in its own block so that it is destroyed, and its
    // buffer written, before the data is read.
    CMemFile file, commonFile;
    {
      CArchive ar(&file, CArchive::store);
      record->Serialize(ar);
    }
    {
      CConceptRecord common;
      CArchive ar(&commonFile, CArchive::store);
      common.Serialize(ar);
    }
    CMemFile tail(std::vector<BYTE>(file.Data().begin() + static_cast<long>(commonFile.Data().size()), file.Data().end()));
    ASSERT_EQ(tail.GetLength(), c.bytes);
    CArchive in(&tail, CArchive::load);
    double withdrawal, index, spread, interest, dividend, realised, deferred;
    short first, last;
    BYTE flag = 0;
    in >> withdrawal >> index >> first >> last >> spread;
    if (c.insured) in >> flag;
    in >> interest >> dividend >> realised >> deferred;
    EXPECT_EQ(withdrawal, 15000.0);
    EXPECT_EQ(index, 0.03);
    EXPECT_EQ(first, 21);
    EXPECT_EQ(last, 31);
    EXPECT_EQ(spread, 0.005);
    EXPECT_EQ(flag, c.insured ? 1 : 0);
    EXPECT_EQ(interest, 0.1);
    EXPECT_EQ(deferred, 0.4);
  }
}

// ---------------------------------------------------------------------------------------
// Years from the case, and the checks.

TEST_F(IncomeStreamTest, TheWithdrawalYearsAreThoseOfAgesSixtyFiveAndSeventyFiveOrTheCases) {
  // An age is reached in year age - start + 1: from 64, age 65 comes in year 2 and age 75 in year
  // 12. From 65 the first would be year 1, and the expected value is 0; from 76 and 77 both are 0.
  // With the case's own withdrawals, its 21 and 35 win over the ages.
  const struct {
    int age;
    bool caseWithdrawals;
    int first, last;
  } cases[] = {{64, false, 2, 12}, {65, false, 0, 11}, {76, false, 0, 0}, {77, false, 0, 0}, {45, true, 21, 35}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.age);
    MakeCase(40, 20, c.age);
    if (c.caseWithdrawals) CaseWithdrawals();
    for (int index : {kConceptRP_IG, kConceptRP_ST}) {
      Open(index);
      EXPECT_EQ(Record().m_nFirstYear, c.first);
      EXPECT_EQ(Record().m_nLastYear, c.last);
    }
  }
}

TEST_F(IncomeStreamTest, EachFieldIsClampedToTheBoundItBrokeWithItsMessage) {
  // P 20, N 40; RP_ST's shares sit one control lower.
  for (int index : {kConceptRP_IG, kConceptRP_ST}) {
    SCOPED_TRACE(index);
    Open(index);
    Valid();
    CIncomeStreamRecord& r = Record();
    const UINT share = index == kConceptRP_IG ? 1218 : 1217;
    struct Case {
      UINT id;
      // ValidateField() takes the field's address without its type, so set() spoils the value and
      // returns that address, and get() reads the corrected value as a double whatever the field's
      // own type.
      std::function<void*()> set;
      std::function<double()> get;
      double clamped;
      std::string message;
    };
    // With 20 premiums in 40 years the first year may run from 21 to 40: 20 is raised to 21. A
    // last year of 41 is lowered to 40, an index rate of 20 % to 14 % and a spread of 6 % to 5 %.
    const Case cases[] = {
        {1212, [&] { r.m_mWithdrawal.SetValue(0.5); return &r.m_mWithdrawal; }, [&] { return r.m_mWithdrawal.GetValue(); }, 1.0, ErrorText(14)},
        {1213, [&] { r.m_dIndexRate = 0.2; return &r.m_dIndexRate; }, [&] { return r.m_dIndexRate; }, 0.14, Text(15, {0.0, 14.0})},
        {1214, [&] { r.m_nFirstYear = 20; return &r.m_nFirstYear; }, [&] { return double(r.m_nFirstYear); }, 21, Text(16, {40, 21})},
        {1215, [&] { r.m_nLastYear = 41; return &r.m_nLastYear; }, [&] { return double(r.m_nLastYear); }, 40, Text(17, {40, 21})},
        {1216, [&] { r.m_dSpread = 0.06; return &r.m_dSpread; }, [&] { return r.m_dSpread; }, 0.05, Text(13, {5.0, -5.0})},
        {share + 3, [&] { r.m_dDeferredShare = -0.1; return &r.m_dDeferredShare; }, [&] { return r.m_dDeferredShare; }, 0.0,
         Text(13, {100.0, 0.0})},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.id);
      boxes.boxes.clear();
      void* value = c.set();
      EXPECT_EQ(view->ValidateField(c.id, value), 1);
      EXPECT_DOUBLE_EQ(c.get(), c.clamped);
      ASSERT_EQ(boxes.boxes.size(), 1u);
      EXPECT_EQ(boxes.boxes[0].text, c.message);
      boxes.boxes.clear();
      // The corrected value lies on the bound, and the bound itself is allowed, so a second check
      // is silent.
      EXPECT_EQ(view->ValidateField(c.id, value), 0);
      EXPECT_TRUE(boxes.boxes.empty());
    }
  }
}

TEST_F(IncomeStreamTest, WithTheCasesWithdrawalsTheirFieldsAreNeitherCheckedNorOpen) {
  CaseWithdrawals();
  Open(kConceptRP_IG);
  Valid();
  // An amount of 0 and a first year of 2 would both be refused without the case's withdrawals,
  // where the least values are 1 and 21.
  Record().m_mWithdrawal.SetValue(0.0);
  Record().m_nFirstYear = 2;
  EXPECT_EQ(view->ValidateField(1212, &Record().m_mWithdrawal), 0);
  EXPECT_EQ(view->ValidateField(1214, &Record().m_nFirstYear), 0);
  EXPECT_TRUE(view->ValidateAll(TRUE));
  EXPECT_TRUE(boxes.boxes.empty());
  for (int i = 12; i < 16; ++i) EXPECT_TRUE(view->GetBinder(i)->TestState(UI_CONTROL::kDisabled)) << i;
  EXPECT_FALSE(view->GetBinder(16)->TestState(UI_CONTROL::kDisabled));
}

TEST_F(IncomeStreamTest, TheWholeFormIsCheckedInItsOrderAndStopsAtTheFirstFailure) {
  Open();
  struct Case {
    const char* what;
    std::function<void(CIncomeStreamRecord&)> spoil;
    std::string message;
  };
  // Each of the first five rows spoils two fields. The single message must be the earlier field's,
  // which shows both the order of the checks and that they stop there.
  const Case cases[] = {
      {"amount before everything", [](auto& r) { r.m_mWithdrawal.SetValue(0.0); r.m_dSpread = 1.0; }, ErrorText(14)},
      {"index rate before first year", [](auto& r) { r.m_dIndexRate = 0.5; r.m_nFirstYear = 5; }, Text(15, {0.0, 14.0})},
      {"first year before last year", [](auto& r) { r.m_nFirstYear = 5; r.m_nLastYear = 50; }, Text(16, {40, 21})},
      {"last year before spread", [](auto& r) { r.m_nLastYear = 50; r.m_dSpread = 1.0; }, Text(17, {40, 21})},
      {"spread before the shares", [](auto& r) { r.m_dSpread = 1.0; r.m_dInterestShare = 0.0; }, Text(13, {5.0, -5.0})},
      // 0.3 + 0.3 + 0.2 + 0.1999.
      {"shares short of 100 %", [](auto& r) {
         r.m_dInterestShare = 0.3; r.m_dDividendShare = 0.3; r.m_dRealisedShare = 0.2; r.m_dDeferredShare = 0.1999; },
       Text(53, {99.99})},
      // A single share out of range is not checked on its own here.
      {"shares that sum right but one is negative", [](auto& r) {
         r.m_dInterestShare = 1.2; r.m_dDividendShare = -0.2; r.m_dRealisedShare = 0.0; r.m_dDeferredShare = 0.0; }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Valid();
    c.spoil(Record());
    boxes.boxes.clear();
    EXPECT_EQ(view->ValidateAll(TRUE), c.message.empty() ? TRUE : FALSE);
    if (c.message.empty()) {
      EXPECT_TRUE(boxes.boxes.empty());
      continue;
    }
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, c.message);
  }
  Valid();
  Record().m_dInterestShare = 0.3;
  Record().m_dDividendShare = 0.3;
  boxes.boxes.clear();
  EXPECT_TRUE(view->ValidateAll(TRUE));
}

// ---------------------------------------------------------------------------------------
// The calculation.

TEST_F(IncomeStreamTest, TheGrossUpIsGuardedAsTheOtherSideAccountsAre) {
  const struct {
    const char* what;
    // The expected amount is 10000 / (1 - q x c x T). With 0.25, 0.5 and 0.4 that is 10000 / 0.95,
    // about 10526; with q capped at 1 it is 10000 / 0.8 = 12500. A divisor of 0 or less returns
    // the amount unchanged, so neither a division by 0 nor a negative payment arises.
    double q, c, T, gross;
  } cases[] = {
      {"a quarter unrealised", 0.25, 0.5, 0.4, 10000 / (1 - 0.25 * 0.5 * 0.4)},
      {"no gain: a divisor of 1", 0.0, 0.5, 0.4, 10000},
      {"a share above 1 counts as 1", 1.5, 0.5, 0.4, 10000 / (1 - 0.5 * 0.4)},
      {"a divisor of 0 pays ungrossed", 1.0, 1.0, 1.0, 10000},
      {"a negative divisor pays ungrossed", 1.0, 2.0, 1.0, 10000},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(CIncomeStreamView::GrossUp(10000, c.q, c.c, c.T), c.gross) << c.what;
  // A balance of exactly 0 is a case of its own: the floor of 1 would give 5000 / 1, capped to 1.
  EXPECT_EQ(CIncomeStreamView::GainShare(5000, 0), 0.0);
  EXPECT_EQ(CIncomeStreamView::GainShare(150, 100), 1.0);
  EXPECT_EQ(CIncomeStreamView::GainShare(0.5, 0.25), 0.5) << "a balance below 1 counts as 1";
}

TEST_F(IncomeStreamTest, TheFirstYearsOfTheSideAccountByHand) {
  for (int index : {kConceptRP_IG, kConceptRP_ST}) {
    SCOPED_TRACE(index);
    Open(index);
    Valid();
    ASSERT_TRUE(view->ValidateAll(TRUE));
    ASSERT_TRUE(view->Calculate());
    // The blend: 0.45 x 0.4 + (0.45 - 0.2) x 1.25 x 0.2 + 0.45 x 0.5 x 0.2 = 0.2875.
    const double blend = 0.45 * 0.4 + 0.25 * 1.25 * 0.2 + 0.45 * 0.5 * 0.2;
    // Year 1: 15000 in, no gain yet (divisor 1), interest at 5 % + 1 %.
    const double I0 = 0.06 * 15000.0;
    // 900 of interest, taxed at 0.2875, leaves 15000 + 900 - 258.75 = 15641.25 in the account.
    EXPECT_DOUBLE_EQ(At(2, 0), I0);
    EXPECT_DOUBLE_EQ(At(3, 0), I0 * blend);
    const double F0 = 15000.0 + I0 - I0 * blend;
    // The deferred fifth, 180, is missing from the blend and so is not taxed yet. Column 4 takes
    // off the tax still due on it, 180 x 0.45 x 0.5 = 40.5, and shows 15600.75.
    const double U0 = I0 * 0.2;
    EXPECT_DOUBLE_EQ(At(4, 0), F0 - U0 * 0.45 * 0.5);
    // Year 2: the second deposit.
    const double I1 = 0.06 * (F0 + 15000.0);
    EXPECT_NEAR(At(2, 1), I1, 1e-9);
    EXPECT_EQ(At(1, 0), 0.0) << "no withdrawal before the first year";
    // The withdrawal years: W is the amount, the policy's net withdrawal the same.
    EXPECT_DOUBLE_EQ(At(1, 20), 20000.0);
    EXPECT_DOUBLE_EQ(At(1, 30), 20000.0);
    EXPECT_EQ(At(1, 31), 0.0);
    EXPECT_GT(At(view->GrossColumn(), 20), 20000.0);
  }
}

TEST_F(IncomeStreamTest, TheCasesWithdrawalsTakeTheEnginesPlaceAndStopWhereTheDeathBenefitEnds) {
  CaseWithdrawals();
  for (int index : {kConceptRP_IG, kConceptRP_ST}) {
    SCOPED_TRACE(index);
    Open(index);
    // Valid() asks for 20000 a year, but the case's columns decide: the net figure below is 30000
    // - 3600 = 26400.
    Valid();
    ASSERT_TRUE(view->ValidateAll(TRUE));
    ASSERT_TRUE(view->Calculate());
    // Column 1 = case column 7 - case column 8 x T = 30000 - 8000 x 0.45.
    EXPECT_DOUBLE_EQ(At(1, 20), 30000.0 - 8000.0 * 0.45);
    EXPECT_DOUBLE_EQ(At(view->GrossColumn(), 20), 30000.0);
    EXPECT_DOUBLE_EQ(At(view->DeathBenefitColumn(), 27), 200000.0 - 70000.0);
    // Year 30 (index 29) is the first with a death benefit of 0.
    EXPECT_EQ(view->m_nPolicyDepletionYear, 30);
    EXPECT_EQ(At(view->DeathBenefitColumn(), 29), 0.0);
    EXPECT_EQ(At(view->FundColumn(), 30), 0.0) << "the loop stopped there";
  }
}

TEST_F(IncomeStreamTest, AnAccountThatRunsOutStopsPayingAndTheLedgerHidesIt) {
  Open(kConceptRP_ST);
  Valid();
  // The side account earns far less than the policy, so it runs out first.
  Record().m_mWithdrawal.SetValue(40000.0);
  // The account earns 5 % - 4.5 % = 0.5 % in the first ten years and 4.5 % - 4.5 % = 0 afterwards.
  Record().m_dSpread = -0.045;
  ASSERT_TRUE(view->ValidateAll(TRUE));
  ASSERT_TRUE(view->Calculate());
  const int depleted = view->m_nAccountDepletionYear;
  ASSERT_GT(depleted, 21);
  // Guarantees that the loop below runs at least once: it starts at index depleted, the year after
  // the account ran out, and ends at this same bound.
  ASSERT_LT(depleted, std::min(31, view->m_nPolicyDepletionYear - 1));
  // The side account's income was recomputed, not read from the policy's column: after its
  // depletion year it pays nothing and earns nothing while the policy still pays.
  for (int y = depleted; y < std::min(31, view->m_nPolicyDepletionYear - 1); ++y) {
    EXPECT_DOUBLE_EQ(At(1, y), 40000.0) << "the policy's net withdrawal " << y;
    EXPECT_EQ(At(2, y), 0.0) << y;
    EXPECT_EQ(At(3, y), 0.0) << y;
  }
  // Index depleted - 1 is the depletion year itself, and its row is still shown. The row is
  // expected empty once account and policy have both run out, hence the larger of the two years
  // below.
  view->m_nYear = depleted - 1;
  EXPECT_FALSE(view->IsLedgerRowEmpty(0));
  view->m_nYear = std::max(depleted, view->m_nPolicyDepletionYear);
  EXPECT_TRUE(view->IsLedgerRowEmpty(0));
  view->m_nYear = 20;
  EXPECT_TRUE(view->IsLedgerRowSignificant(0));
  view->m_nYear = 31;
  EXPECT_FALSE(view->IsLedgerRowSignificant(0));
}

// ---------------------------------------------------------------------------------------
// T10 costs.

TEST_F(IncomeStreamTest, OrnwellLevelsTheTermPremiumAndStopsAtSeventyFive) {
  ScopedInsurerEdition edition(InsurerEdition::Ornwell);
  MakeCase(40, 20, 40);
  Open();
  Valid();
  Record().m_mAmount.SetValue(300000.0);  // band 2
  Record().m_bInsurance = 1;
  ASSERT_TRUE(view->ValidateAll(TRUE));
  ASSERT_TRUE(view->Calculate());
  // Row of a male non-smoker at attained age x: 118 + x - 16; column t + 4. The rate
  // per 100 is (column + 1) / 10 + row / 1000: the cost is 300 (column + 1) + 3 row + 50.
  auto cost = [](int age, int t) { return 300.0 * (t + 4 + 1) + 3.0 * (118 + age - 16) + 50.0; };
  // Year 1 costs 300 x 5 + 3 x 142 + 50 = 1976. A term keeps the price of its first year for ten
  // years; the renewals at 50 and 70 read the next rate column, which gives 2306 and 2366.
  const std::vector<double> costs = Costs(40);
  for (int y = 0; y < 10; ++y) EXPECT_DOUBLE_EQ(costs[y], cost(40, 0)) << y;
  for (int y = 10; y < 20; ++y) EXPECT_DOUBLE_EQ(costs[y], cost(50, 1)) << y;
  for (int y = 30; y < 35; ++y) EXPECT_DOUBLE_EQ(costs[y], cost(70, 1)) << y;
  for (int y = 35; y < 40; ++y) EXPECT_EQ(costs[y], 0.0) << "attained age 75 and over: " << y;
  // The account pays the cost grossed up: year 0's divisor is 1.
  EXPECT_DOUBLE_EQ(At(2, 0), 0.06 * (15000.0 - cost(40, 0)));
  // Its value at death adds the death benefit over the fund (no column 11 in the case).
  const double F0 = 15000.0 - cost(40, 0) + At(2, 0) - At(3, 0);
  EXPECT_NEAR(At(4, 0), 250000.0 + F0 - 0.2 * At(2, 0) * 0.45 * 0.5, 1e-6);
}

TEST_F(IncomeStreamTest, TheValueAtDeathTakesTheCasesOwnColumnWhereItHasOne) {
  ScopedInsurerEdition edition(InsurerEdition::Ornwell);
  MakeCase(40, 20, 40);
  // The flag has to come after MakeCase(), which resets the mask. Only the first five years get a
  // value, so indexes 0 and 5 test the two sources.
  caseData->m_dwColumnMask |= CBridgeCaseData::kColumn11;
  for (int y = 0; y < 40; ++y) caseData->SetScheduleValue(11, y, y < 5 ? 123456.0 : 0.0);
  Open();
  Valid();
  Record().m_mAmount.SetValue(300000.0);
  Record().m_bInsurance = 1;
  ASSERT_TRUE(view->Calculate());
  const double F0 = 15000.0 - At(5, 0) + At(2, 0) - At(3, 0);
  const double deferredTax = 0.2 * At(2, 0) * 0.45 * 0.5;
  EXPECT_NEAR(At(4, 0), 123456.0 + F0 - deferredTax, 1e-6) << "column 11 plus the account";
  // Where column 11 holds nothing the death benefit over the fund (250,000) stands in.
  EXPECT_GT(At(4, 5), 250000.0);
  EXPECT_LT(At(4, 5), 250000.0 + 6 * 15000.0);
}

TEST_F(IncomeStreamTest, ACostBeyondTheDepositEmptiesTheAccountWithoutNegativeInterest) {
  ScopedInsurerEdition edition(InsurerEdition::Ornwell);
  MakeCase(40, 20, 40);
  Open();
  Valid();
  Record().m_mAmount.SetValue(10000000.0);  // band 3: 300 x 8 x 100 a year, beyond the deposit
  Record().m_bInsurance = 1;
  ASSERT_TRUE(view->Calculate());
  // The cost is higher than the 15000 paid in, so the interest is 0 and the account counts as run
  // out in year 1.
  EXPECT_EQ(At(2, 0), 0.0) << "no interest on a negative balance";
  EXPECT_EQ(view->m_nAccountDepletionYear, 1);
}

TEST_F(IncomeStreamTest, BothEndsOfEachT10TableArePriced) {
  // Ornwell rows are attained ages 16 to 74; Quillon Life rows ages 15 to 74.
  const struct {
    InsurerEdition edition;
    int age, year;
    // Worked through: age 16 pays 0.618 x 2500 + 50 = 1595; age 64 renews at 74, the last row, for
    // 0.776 x 2500 + 50 = 1990. In the other table index 27 gives 67.5, rounded up to 68, plus 50
    // = 118.
    double cost;
  } cases[] = {
      // Male non-smoker, face 250,000 (Ornwell band 2, column t + 4): 2500 x rate per 100 + 50.
      {InsurerEdition::Ornwell, 16, 0, std::floor((0.5 + (118 + 0) / 1000.0) * 2500.0 + 0.5) + 50.0},
      {InsurerEdition::Ornwell, 64, 10, std::floor((0.6 + (118 + 58) / 1000.0) * 2500.0 + 0.5) + 50.0},
      // Quillon Life band 1 (column 24 + t + 2): 250 x index / 100 + 50.
      {InsurerEdition::QuillonLife, 15, 0, std::floor(250.0 * (0 * 48 + 26) / 100.0 + 0.5) + 50.0},
      {InsurerEdition::QuillonLife, 74, 0, std::floor(250.0 * (59 * 48 + 26) / 100.0 + 0.5) + 50.0},
      {InsurerEdition::QuillonLife, 15, 10, std::floor(250.0 * (0 * 48 + 27) / 100.0 + 0.5) + 50.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(InsurerEditionName(c.edition)) + " " + std::to_string(c.age) + " " + std::to_string(c.year));
    ScopedInsurerEdition edition(c.edition);
    // 19 premiums in 20 years leave year 20 as the only one open to withdrawals, and it is used
    // below. The costs rest on the case's face of 250000, as this test does not set m_mAmount.
    MakeCase(20, 19, c.age);
    Open();
    Valid();
    // A small withdrawal late on: the account and the policy last past year 10.
    Record().m_mWithdrawal.SetValue(1.0);
    Record().m_nFirstYear = 20;
    Record().m_nLastYear = 20;
    Record().m_bInsurance = 1;
    ASSERT_TRUE(view->Calculate());
    EXPECT_DOUBLE_EQ(At(5, c.year), c.cost);
  }
}

TEST_F(IncomeStreamTest, OrnwellAttainedAgesBelowTheTableHaveNoCost) {
  ScopedInsurerEdition edition(InsurerEdition::Ornwell);
  // Attained ages run from 5 to 24. The renewal at index 10 prices the whole second term at age
  // 15, one below the first row, so it costs nothing even once the age is in the table.
  MakeCase(20, 10, 5);
  Open();
  Valid();
  Record().m_nFirstYear = 11;
  Record().m_nLastYear = 20;
  Record().m_bInsurance = 1;
  ASSERT_TRUE(view->ValidateAll(TRUE));
  ASSERT_TRUE(view->Calculate());
  const std::vector<double> costs = Costs(20);
  // Ages 5 to 14 are under the first row (16); the renewal at 15 too.
  for (int y = 0; y < 20; ++y) EXPECT_EQ(costs[y], 0.0) << y;
}

TEST_F(IncomeStreamTest, QuillonLifeBandsRowsAndAgeLimit) {
  ScopedInsurerEdition edition(InsurerEdition::QuillonLife);
  const struct {
    double face;
    int band;
  } bands[] = {{249000.0, 0}, {249000.01, 1}, {499000.0, 1}, {999999.0, 2}, {1000000.0, 3}, {5000000.0, 4}, {1e7, 5}};
  // The upper limit of the lowest band belongs to it: 249000 is band 0 and one cent more is band
  // 1. Higher up, 1000000, 5000000 and 10000000 already have the higher band.
  for (const auto& b : bands) EXPECT_EQ(CIncomeStreamView::QuillonBand(b.face), b.band) << b.face;
  MakeCase(40, 20, 50);
  Open();
  Valid();
  Record().m_mAmount.SetValue(250000.0);  // band 1
  Record().m_bInsurance = 1;
  ASSERT_TRUE(view->ValidateAll(TRUE));
  ASSERT_TRUE(view->Calculate());
  // Rate index i gives i / 100 per 1000: cost = floor(250 x i / 100 + 0.5) + 50.
  auto cost = [](int rowAge, int t) {
    // Each row holds 48 rates. At 50, index 35 x 48 + 26 = 1706 gives 250 x 17.06 + 50 = 4315; the
    // renewal's 1707 gives 4267.5, rounded to 4268, plus 50 = 4318.
    const int i = (rowAge - 15) * 48 + 24 + t + 2;
    return std::floor(250.0 * i / 100.0 + 0.5) + 50.0;
  };
  const std::vector<double> costs = Costs(40);
  EXPECT_DOUBLE_EQ(costs[0], cost(50, 0));
  EXPECT_DOUBLE_EQ(costs[9], cost(50, 0));
  // A renewal reads the row of the issue age less 10, plus the year: 40 + 10.
  EXPECT_DOUBLE_EQ(costs[10], cost(50, 1));
  EXPECT_DOUBLE_EQ(costs[20], cost(60, 1));
  // Index 34 is still in the term that began at index 30, so its row is 50 - 10 + 30 = 70. The
  // insured is 84 then, the last age with a cost.
  EXPECT_DOUBLE_EQ(costs[34], cost(70, 1));
  EXPECT_EQ(costs[35], 0.0) << "attained age 85";
}

TEST_F(IncomeStreamTest, QuillonLifeIssueAgesPastTheLastRowHaveNoCost) {
  ScopedInsurerEdition edition(InsurerEdition::Vantry);
  // An issue age of 78 lies past the last row, 74, so each cost is 0. Ten years keep the case
  // within the first term; with two premiums the first withdrawal can be in year 3.
  MakeCase(10, 2, 78);
  Open();
  Valid();
  Record().m_nFirstYear = 3;
  Record().m_nLastYear = 10;
  Record().m_bInsurance = 1;
  ASSERT_TRUE(view->ValidateAll(TRUE));
  ASSERT_TRUE(view->Calculate());
  for (double c : Costs(10)) EXPECT_EQ(c, 0.0);
}

TEST_F(IncomeStreamTest, AMissingQuillonRateFileRefusesTheInsuranceAndNothingIsRead) {
  ScopedInsurerEdition edition(InsurerEdition::QuillonLife);
  // The file has to go before Open(), since the rates are read while the view is created; the
  // first message has appeared by the time Open() returns.
  std::remove(tables.File("QUIL106B.DBL").c_str());
  Open();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "ERROR: Cannot load Quillon Life T10 rate file");
  EXPECT_EQ(view->m_pT10Rates, nullptr);
  Valid();
  boxes.boxes.clear();
  // Without the insurance the concept works as ever.
  EXPECT_TRUE(view->ValidateAll(TRUE));
  EXPECT_TRUE(view->Calculate());
  Record().m_bInsurance = 1;
  // Ticking the option is refused: the flag goes back to 0 and the message is shown again.
  EXPECT_EQ(view->ValidateField(1217, &Record().m_bInsurance), 1);
  EXPECT_EQ(Record().m_bInsurance, 0);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "ERROR: Cannot load Quillon Life T10 rate file");
  // A saved document with the option set is stopped by the whole-form check too.
  Record().m_bInsurance = 1;
  EXPECT_FALSE(view->ValidateAll(TRUE));
  // Set again because the check before may have cleared it; Calculate() has to refuse by itself
  // when the flag is on.
  Record().m_bInsurance = 1;
  EXPECT_FALSE(view->Calculate());
}

TEST_F(IncomeStreamTest, OtherEditionsTakeTheCasesCostAndDunmereLevelsItOverFiveYears) {
  const struct {
    InsurerEdition edition;
    bool column11;
    // In the last row y - y % 5 is the first year of a five-year term: y = 7 takes the cost of y =
    // 5, 650. 45 + y reaches 75 at y = 30. None of these costs has the 50 that is added to the
    // rates from the tables.
    std::function<double(int)> cost;
  } cases[] = {
      {InsurerEdition::Generic, false, [](int y) { return 600.0 + 10.0 * y; }},
      // Nothing fills the library's column in this system.
      {InsurerEdition::Generic, true, [](int) { return 0.0; }},
      {InsurerEdition::YB, false, [](int) { return 0.0; }},
      // The case's cost of each term's first year, to attained age 75.
      {InsurerEdition::Dunmere, false, [](int y) { return 45 + y >= 75 ? 0.0 : 600.0 + 10.0 * (y - y % 5); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(InsurerEditionName(c.edition));
    ScopedInsurerEdition edition(c.edition);
    MakeCase(40, 20, 45);
    if (c.column11) caseData->m_dwColumnMask |= CBridgeCaseData::kColumn11;
    Open();
    Valid();
    Record().m_bInsurance = 1;
    ASSERT_TRUE(view->Calculate());
    const std::vector<double> costs = Costs(40);
    for (int y = 0; y < 40; ++y) EXPECT_DOUBLE_EQ(costs[y], c.cost(y)) << y;
  }
}

TEST_F(IncomeStreamTest, WithoutTheInsuranceTheCostColumnIsCleared) {
  ScopedInsurerEdition edition(InsurerEdition::Ornwell);
  Open();
  Valid();
  Record().m_bInsurance = 1;
  ASSERT_TRUE(view->Calculate());
  // Shows that the column held a cost, so the zeros after the second Calculate() prove that it is
  // cleared and not simply never filled.
  ASSERT_GT(At(5, 0), 0.0);
  Record().m_bInsurance = 0;
  ASSERT_TRUE(view->Calculate());
  for (double c : Costs(40)) EXPECT_EQ(c, 0.0);
}

TEST_F(IncomeStreamTest, TheSampleDocumentsOpenAndCalculate) {
  for (int index : {kConceptRP_IG, kConceptRP_ST}) {
    SCOPED_TRACE(index);
    const std::string path =
        std::string(std::getenv("FINOVAR_BUILD_DIR")) + (index == kConceptRP_IG ? "/data/SAMPLE.RIG" : "/data/SAMPLE.RST");
    std::ifstream ncpiTable(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data/NCPI.FIL", std::ios::binary);
    tables.Write("NCPI.FIL", std::string(std::istreambuf_iterator<char>(ncpiTable), {}));
    // While Open() runs, the program directory is the folder that holds the copy of NCPI.FIL.
    // Afterwards it returns to the value SetUp() gave it, for the calculation and the next round.
    AppDirectories::SetProgram(DosOf(tables).c_str());
    Open(index, path.c_str());
    AppDirectories::SetProgram(MapHostToDos(GetProgramDirectory()).c_str());
    EXPECT_STREQ(Record().GetRuntimeClass()->m_lpszClassName, index == kConceptRP_IG ? "RP_IG_Record" : "RP_ST_Record");
    EXPECT_TRUE(view->ValidateAll(TRUE)) << (boxes.boxes.empty() ? "" : boxes.boxes.back().text);
    EXPECT_TRUE(view->Calculate());
    EXPECT_GT(At(1, Record().m_nFirstYear - 1), 0.0);
  }
}

}  // namespace
