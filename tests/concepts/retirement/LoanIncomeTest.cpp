// RP_CR and RP_IR as the ledger runner drives them: a document and its view without a window
// on the installed form and report layouts, the record filled from a case, checked field by
// field and as a whole, then calculated: the side account, the loans and, in RP_CR, the
// corporate loan figures.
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
#include "concepts/retirement/LoanIncomeRecord.h"
#include "concepts/retirement/LoanIncomeView.h"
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

// Passed to the document template in Open as its naming callback; an index other than RP_CR gets
// the personal loans name.
const char* Name(int index) { return index == kConceptRP_CR ? "Corporate Collateral Loans" : "Personal Collateral Loans"; }

// Stand-alone host for the views under test. Its rate of 0.5 is the gc that TheFirstYearsByHand
// uses, so changing one means changing the other.
class Host : public IConceptViewHost {
 public:
  double GetCapGainsIncRate() const override { return capGains; }
  double capGains = 0.5;
};

// Expected messages are looked up by number in the installed host's IDST_ERROR strings rather than
// written out, so a reworded string does not break a test. The fixture must have loaded the
// language library first.
std::string ErrorText(int n) { return GetConceptViewHost().GetText("IDST_ERROR", n).ToStdString(); }
// For messages with bounds in them: the arguments are the limits as shown to the user, so a rate
// limit of 0.14 is passed as 14.0.
std::string Text(int n, std::vector<MessageArgument> a) { return FormatCheckedMessage(ErrorText(n).c_str(), a); }

class LoanIncomeTest : public ::testing::Test {
 protected:
  // The order matters: MakeCase writes into caseData, so that must exist first, and the bridge is
  // installed only once the case is filled. FINOVAR_BUILD_DIR must be set, since a std::string
  // cannot be built from a null pointer.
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
  }
  // Undoes SetUp from the top down: the view goes before the document it was created on, and the
  // resource handle before the library it was made from. This also runs when the assertion on the
  // library fails, hence the null check before FreeLibrary.
  void TearDown() override {
    view.reset();
    doc.reset();
    bridge.reset();
    for (int index : {kConceptRP_CR, kConceptRP_IR}) {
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
    // Each band is a rate and the zero-based year index it starts at, so index 10 is year 11.
    c.m_nBandCount = 2;
    c.m_Bands[0] = {0.05, 0};
    c.m_Bands[1] = {0.045, 10};
    c.m_dwColumnMask = CBridgeCaseData::kRequiredColumns;
    // The fund is carried from year to year: premium in, 600 out, then growth. Year 1 gives (0 +
    // 15000 - 600) * 1.05 = 15120. From index years on it is 0, as are premium and death benefit.
    double fund = 0.0, paid = 0.0;
    for (int y = 0; y < 100; ++y) {
      const double premium = y < premiumYears && y < years ? 15000.0 : 0.0;
      fund = y < years ? (fund + premium - 600.0) * (1.0 + c.GetBandRate(y)) : 0.0;
      paid += premium;
      c.SetScheduleValue(0, y, premium);
      c.SetScheduleValue(1, y, fund);
      c.SetScheduleValue(2, y, fund);
      c.SetScheduleValue(3, y, y < years ? 250000.0 + fund : 0.0);
      c.SetScheduleValue(4, y, y < years ? 600.0 + 10.0 * y : 0.0);
      // Premiums paid less the insurance cost so far, never below 0: year 1 gives 15000 - 600 =
      // 14400. Once premiums stop it falls by 600 a year.
      c.SetScheduleValue(5, y, std::max(0.0, paid - 600.0 * (y + 1)));
      c.SetScheduleValue(6, y, 600.0);
    }
  }
  // A new document of the concept and its view, without a window.
  void Open(int index = kConceptRP_IR, const char* path = nullptr) {
    // The old view and document go first, because the document holds a pointer to the template and
    // the template one to the row, and both are replaced below. A test can therefore call Open
    // repeatedly; references taken from an earlier Record() are dead afterwards.
    view.reset();
    doc.reset();
    const bool cr = index == kConceptRP_CR;
    row.emplace(CONCEPT_ENTRY{index, cr ? "RP_CR_View" : "RP_IR_View", 0, cr ? "IDI_RP_CR" : "IDI_RP_IR",
                              cr ? "IDD_RP_CR" : "IDD_RP_IR", nullptr});
    // The template keeps the address of the row, so the row has to be filled before this line and
    // must outlive the template.
    tmpl.emplace(150, "CConceptDoc", "CChildFrame", row->m_lpszValidationClass, index, &*row, Name);
    doc = std::make_unique<CConceptDoc>();
    doc->SetDocTemplate(&*tmpl);
    if (path != nullptr) ASSERT_TRUE(doc->OnOpenDocument(path));
    else ASSERT_TRUE(doc->OnNewDocument());
    // The data directory points at the test's own temporary folder only while the view is created,
    // then goes back. That folder is empty unless a test writes to it before calling Open.
    const CFileSpec stores = g_dataDir;
    g_dataDir = CFileSpec();
    g_dataDir.SetDirectory((DosOf(tables) + "\\").c_str());
    std::unique_ptr<CConceptView> made = CreateConceptView(*doc, cr ? 128 : 106);
    g_dataDir = stores;
    // A view of another class gives null here, so the next assertion also proves that the
    // registration made the right kind of view.
    view.reset(dynamic_cast<CLoanIncomeView*>(made.release()));
    ASSERT_NE(view, nullptr);
    view->OnInitialUpdate();
  }
  // The cast is unchecked: it holds because Open is called here only with the two loan concepts.
  // Call Open first, as there is no document before it.
  CLoanIncomeRecord& Record() const { return static_cast<CLoanIncomeRecord&>(*doc->m_pRecord); }
  // Reads one output cell. Group 0 is the side account, 1 the loans, 2 RP_CR's corporate figures.
  // y counts from 0 while the record's years count from 1, so year 21 is read at 20.
  double At(int group, int column, int y) const { return doc->m_pOutputDef->GetGroup(group)->GetColumn(column)->GetAt(y); }
  // A record every check accepts: 15000 a year entered, from year 21 to 31.
  void Valid() {
    // Tests call this again to undo values they spoiled. It sets only the loan fields, so a
    // changed common field such as the last age stays until the next Open.
    CLoanIncomeRecord& r = Record();
    r.m_bAmountGiven = 1;
    r.m_dMaxLoanRatio = 0.5;
    r.m_mYearlyAmount.SetValue(15000.0);
    // No indexing keeps the yearly amount level, which lets the hand calculation use 15000
    // throughout.
    r.m_dIndexRate = 0.0;
    r.m_nFirstYear = 21;
    r.m_nLastYear = 31;
    r.m_dLoanSpread = 0.02;
    r.m_dAccountSpread = 0.01;
    // The four shares must add up to 1: 0.4 + 0.2 + 0.2 + 0.2. Changing one alone makes the
    // whole-form check fail.
    r.m_dInterestShare = 0.4;
    r.m_dDividendShare = 0.2;
    r.m_dRealisedShare = 0.2;
    r.m_dDeferredShare = 0.2;
    r.m_dCorporateTaxRate = 0.25;
  }

  // Members are destroyed in reverse order, so declaration order is part of the fixture: the
  // folder outlives the registry redirected into it, the host outlives its installation, and row,
  // template, document and view each outlive what points at them.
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
  std::unique_ptr<CLoanIncomeView> view;
};

// ---------------------------------------------------------------------------------------
// The records.

TEST_F(LoanIncomeTest, RPCRKeepsTheLoanSpreadInTableOrderAndRPIRLast) {
  for (bool corporate : {true, false}) {
    SCOPED_TRACE(corporate);
    std::unique_ptr<CLoanIncomeRecord> record;
    if (corporate) record = std::make_unique<RP_CR_Record>();
    else record = std::make_unique<RP_IR_Record>();
    EXPECT_STREQ(record->GetRuntimeClass()->m_lpszClassName, corporate ? "RP_CR_Record" : "RP_IR_Record");
    EXPECT_EQ(record->GetRuntimeClass()->m_wSchema, 4u);
    // The order of the field descriptions, which is the same for both records even though RP_IR
    // stores its loan spread elsewhere in the file.
    std::vector<std::string> names = {"amount given", "maximum loan ratio", "yearly amount", "index rate",
                                      "first year", "last year", "loan spread", "account spread", "interest share",
                                      "dividend share", "realised-gains share", "deferred-gains share"};
    if (corporate) names.push_back("corporate tax rate");
    RecordFieldList fields;
    record->DescribeFields(fields);
    ASSERT_EQ(fields.size(), CConceptView::kCommonFields + names.size());
    for (std::size_t k = 0; k < names.size(); ++k) EXPECT_EQ(fields[CConceptView::kCommonFields + k].name, names[k]);
    // The values differ from each other so that two swapped fields show up when the bytes are read
    // back.
    record->m_bAmountGiven = 1;
    record->m_dMaxLoanRatio = 0.6;
    record->m_mYearlyAmount.SetValue(12000.0);
    record->m_dIndexRate = 0.01;
    record->m_nFirstYear = 21;
    record->m_nLastYear = 30;
    record->m_dLoanSpread = 0.025;
    record->m_dAccountSpread = 0.005;
    record->m_dInterestShare = 0.1;
    record->m_dDividendShare = 0.2;
    record->m_dRealisedShare = 0.3;
    record->m_dDeferredShare = 0.4;
    record->m_dCorporateTaxRate = 0.26;
    // A plain common record is stored beside the full one just to learn how many bytes the common
    // part takes; what follows that length in the full file is the loan part.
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
    // One byte, three doubles, two shorts, the loan spread and five more doubles make 77 bytes,
    // and RP_CR's tax rate brings it to 85. A field added or widened without a new layout fails
    // here.
    ASSERT_EQ(tail.GetLength(), 1 + 8 + 8 + 8 + 2 + 2 + 8 + 8 * 5 + (corporate ? 8 : 0));
    CArchive in(&tail, CArchive::load);
    BYTE given;
    // The names follow RP_CR's order. In RP_IR each variable from a on receives the next field
    // along: a the account spread, b the interest share, and so on until deferred holds the loan
    // spread.
    double ratio, amount, index, a, b, interest, dividend, realised, deferred, c = 0.0;
    short first, last;
    in >> given >> ratio >> amount >> index >> first >> last >> a >> b >> interest >> dividend >> realised >> deferred;
    // Read only for RP_CR, since RP_IR's bytes are used up by then.
    if (corporate) in >> c;
    EXPECT_EQ(given, 1);
    EXPECT_EQ(ratio, 0.6);
    EXPECT_EQ(amount, 12000.0);
    EXPECT_EQ(first, 21);
    EXPECT_EQ(last, 30);
    if (corporate) {
      EXPECT_EQ(a, 0.025) << "the loan spread after the last year";
      EXPECT_EQ(b, 0.005);
      EXPECT_EQ(deferred, 0.4);
      EXPECT_EQ(c, 0.26);
    } else {
      // The account spread and the mix move up; the loan spread is the last 8 bytes.
      EXPECT_EQ(a, 0.005);
      EXPECT_EQ(b, 0.1);
      EXPECT_EQ(realised, 0.4);
      EXPECT_EQ(deferred, 0.025);
    }
    // The round trip loads the whole file into a fresh record. The loan spread, account spread and
    // deferred share are compared because their places differ between the two layouts.
    std::unique_ptr<CLoanIncomeRecord> back;
    if (corporate) back = std::make_unique<RP_CR_Record>();
    else back = std::make_unique<RP_IR_Record>();
    CMemFile again(file.Data());
    CArchive load(&again, CArchive::load);
    back->Serialize(load);
    EXPECT_EQ(back->m_dLoanSpread, 0.025);
    EXPECT_EQ(back->m_dAccountSpread, 0.005);
    EXPECT_EQ(back->m_dDeferredShare, 0.4);
  }
}

// ---------------------------------------------------------------------------------------
// Years and checks.

TEST_F(LoanIncomeTest, TheLoanYearsAreThoseOfAgesSixtyFiveAndSeventyFive) {
  // A year is the target age less the present age plus 1: at 64, 65 - 64 + 1 = 2 and 75 - 64 + 1 =
  // 12. An age already reached gives 0, so at 65 the first year is 0 and not 1, while the last is
  // still 11.
  const struct {
    int age, first, last;
  } cases[] = {{64, 2, 12}, {65, 0, 11}, {77, 0, 0}};
  for (const auto& c : cases)
    for (int index : {kConceptRP_CR, kConceptRP_IR}) {
      SCOPED_TRACE(std::to_string(c.age) + " " + std::to_string(index));
      // The case is changed in place, so the installed bridge sees it, and this must come before
      // Open because the new record takes its years from it.
      MakeCase(40, 20, c.age);
      Open(index);
      EXPECT_EQ(Record().m_nFirstYear, c.first);
      EXPECT_EQ(Record().m_nLastYear, c.last);
    }
}

TEST_F(LoanIncomeTest, EachFieldIsClampedToTheBoundItBrokeWithItsMessage) {
  // N = min(40 years, last age 100 - 45) = 40.
  struct Case {
    InsurerEdition edition;
    UINT id;
    // Writes a bad value and returns the field's address, because ValidateField takes its value as
    // an untyped pointer and must be handed the field's own type.
    std::function<void*(CLoanIncomeRecord&)> set;
    std::function<double(CLoanIncomeRecord&)> get;
    double clamped;
    std::string message;
  };
  // The bounds can depend on other fields and on the edition: the last year's lower limit is
  // Valid's first year, 21, and a ratio of 0.8 is refused only under the edition whose maximum is
  // 0.75.
  const Case cases[] = {
      {InsurerEdition::Generic, 1212, [](auto& r) { r.m_dMaxLoanRatio = 1.2; return &r.m_dMaxLoanRatio; },
       [](auto& r) { return r.m_dMaxLoanRatio; }, 1.0, ErrorText(51)},
      {InsurerEdition::Ornwell, 1212, [](auto& r) { r.m_dMaxLoanRatio = 0.8; return &r.m_dMaxLoanRatio; },
       [](auto& r) { return r.m_dMaxLoanRatio; }, 0.75, ErrorText(51)},
      {InsurerEdition::Generic, 1213, [](auto& r) { r.m_dIndexRate = 0.15; return &r.m_dIndexRate; },
       [](auto& r) { return r.m_dIndexRate; }, 0.14, Text(15, {0.0, 14.0})},
      {InsurerEdition::Generic, 1214, [](auto& r) { r.m_nFirstYear = 0; return &r.m_nFirstYear; },
       [](auto& r) { return double(r.m_nFirstYear); }, 1, Text(16, {40, 1})},
      {InsurerEdition::Generic, 1215, [](auto& r) { r.m_nLastYear = 45; return &r.m_nLastYear; },
       [](auto& r) { return double(r.m_nLastYear); }, 40, Text(17, {40, 21})},
      {InsurerEdition::Generic, 1216, [](auto& r) { r.m_dLoanSpread = 0.2; return &r.m_dLoanSpread; },
       [](auto& r) { return r.m_dLoanSpread; }, 0.1, Text(54, {10.0, 0.0})},
      {InsurerEdition::Generic, 1217, [](auto& r) { r.m_dAccountSpread = -0.06; return &r.m_dAccountSpread; },
       [](auto& r) { return r.m_dAccountSpread; }, -0.05, Text(13, {5.0, -5.0})},
      {InsurerEdition::Generic, 1219, [](auto& r) { r.m_dDividendShare = 1.1; return &r.m_dDividendShare; },
       [](auto& r) { return r.m_dDividendShare; }, 1.0, Text(13, {100.0, 0.0})},
      {InsurerEdition::Generic, 1223, [](auto& r) { r.m_mYearlyAmount.SetValue(1e6); return &r.m_mYearlyAmount; },
       [](auto& r) { return r.m_mYearlyAmount.GetValue(); }, 999999.0, ErrorText(14)},
  };
  for (int index : {kConceptRP_CR, kConceptRP_IR})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(index) + " " + std::to_string(c.id));
      // Set before Open and dropped at the end of the pass, so one case's edition does not leak
      // into the next.
      ScopedInsurerEdition edition(c.edition);
      Open(index);
      Valid();
      boxes.boxes.clear();
      void* value = c.set(Record());
      EXPECT_EQ(view->ValidateField(c.id, value), 1);
      EXPECT_DOUBLE_EQ(c.get(Record()), c.clamped);
      ASSERT_EQ(boxes.boxes.size(), 1u);
      EXPECT_EQ(boxes.boxes[0].text, c.message);
      boxes.boxes.clear();
      // The clamped value must itself be acceptable; otherwise the user would be caught on the
      // same field again.
      EXPECT_EQ(view->ValidateField(c.id, value), 0);
    }
}

TEST_F(LoanIncomeTest, ACorporateTaxRateOfAHundredPercentIsRefusedAsTheCalculationDividesByWhatIsLeft) {
  Open(kConceptRP_CR);
  Valid();
  // Both ends are included: 0.01 and 0.99 pass. A rate of exactly 1 would leave 1 - 1 = 0 to
  // divide by, so it is pulled back to 0.99.
  const struct {
    double rate;
    int refused;
    double after;
  } cases[] = {{0.005, 1, 0.01}, {0.01, 0, 0.01}, {0.99, 0, 0.99}, {1.0, 1, 0.99}, {1.5, 1, 0.99}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    Record().m_dCorporateTaxRate = c.rate;
    boxes.boxes.clear();
    EXPECT_EQ(view->ValidateField(1224, &Record().m_dCorporateTaxRate), c.refused);
    EXPECT_DOUBLE_EQ(Record().m_dCorporateTaxRate, c.after);
    if (c.refused != 0) {
      ASSERT_EQ(boxes.boxes.size(), 1u);
      EXPECT_EQ(boxes.boxes[0].text, Text(8, {100.0, 1.0}));
    }
  }
  Record().m_dCorporateTaxRate = 1.0;
  EXPECT_FALSE(view->ValidateAll(TRUE));
  // Handed over unchecked, the rate still never reaches a division.
  Record().m_dCorporateTaxRate = 1.0;
  // The rate is set once more because a refusing check may have moved it. Calculate has to refuse
  // by its own return value, without relying on ValidateAll having run.
  EXPECT_FALSE(view->Calculate());
}

TEST_F(LoanIncomeTest, TheAmountGivenChoiceOpensTheAmountOrTheRatioAndTheWholeFormChecksTheOneInUse) {
  Open(kConceptRP_IR);
  Valid();
  UI_CONTROL* amount = view->GetBinder(CLoanIncomeView::kAmountBinder);
  UI_CONTROL* ratio = view->GetBinder(CLoanIncomeView::kRatioBinder);
  // The choice is passed from a local byte, so the binders' state follows the value handed to
  // ValidateField and not the one in the record.
  BYTE given = 1;
  EXPECT_EQ(view->ValidateField(1222, &given), 0);
  EXPECT_FALSE(amount->TestState(UI_CONTROL::kDisabled));
  EXPECT_TRUE(ratio->TestState(UI_CONTROL::kDisabled));
  given = 0;
  EXPECT_EQ(view->ValidateField(1222, &given), 0);
  EXPECT_TRUE(amount->TestState(UI_CONTROL::kDisabled));
  EXPECT_FALSE(ratio->TestState(UI_CONTROL::kDisabled));
  // Only the field in use is checked.
  Record().m_bAmountGiven = 1;
  Record().m_dMaxLoanRatio = 5.0;
  EXPECT_TRUE(view->ValidateAll(TRUE));
  // The ratio is still 5.0, as the check above skipped it. Now it is the one in use and fails with
  // message 51, while the zero amount, which would give message 14, is passed over.
  Record().m_bAmountGiven = 0;
  Record().m_mYearlyAmount.SetValue(0.0);
  boxes.boxes.clear();
  EXPECT_FALSE(view->ValidateAll(TRUE));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, ErrorText(51));
}

TEST_F(LoanIncomeTest, TheWholeFormIsCheckedInItsOrderAndStopsAtTheFirstFailure) {
  struct Case {
    const char* what;
    std::function<void(CLoanIncomeRecord&)> spoil;
    std::string message;
  };
  // Each case breaks two neighbouring checks at once. Getting the earlier one's message, and just
  // one box, proves both the order and the stop. In the last case the shares add up to 0.9, hence
  // the 90 in the message.
  const Case cases[] = {
      {"amount before index rate", [](auto& r) { r.m_mYearlyAmount.SetValue(0.0); r.m_dIndexRate = 1.0; }, ErrorText(14)},
      {"index rate before first year", [](auto& r) { r.m_dIndexRate = 1.0; r.m_nFirstYear = 0; }, Text(15, {0.0, 14.0})},
      {"first year before last year", [](auto& r) { r.m_nFirstYear = 0; r.m_nLastYear = 50; }, Text(16, {40, 1})},
      {"last year before loan spread", [](auto& r) { r.m_nLastYear = 50; r.m_dLoanSpread = 1.0; }, Text(17, {40, 21})},
      {"loan spread before account spread", [](auto& r) { r.m_dLoanSpread = 1.0; r.m_dAccountSpread = 1.0; },
       Text(54, {10.0, 0.0})},
      {"account spread before the shares", [](auto& r) { r.m_dAccountSpread = 1.0; r.m_dInterestShare = 0.0; },
       Text(13, {5.0, -5.0})},
      {"shares before the corporate rate", [](auto& r) { r.m_dInterestShare = 0.3; r.m_dCorporateTaxRate = 0.0; },
       Text(53, {90.0})},
  };
  for (int index : {kConceptRP_CR, kConceptRP_IR}) {
    Open(index);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(index) + " " + c.what);
      // Restores the fields spoiled by the case before, whose values would otherwise trip an
      // earlier check.
      Valid();
      c.spoil(Record());
      boxes.boxes.clear();
      EXPECT_FALSE(view->ValidateAll(TRUE));
      ASSERT_EQ(boxes.boxes.size(), 1u);
      EXPECT_EQ(boxes.boxes[0].text, c.message);
    }
    // The corporate rate is RP_CR's last check; RP_IR has none.
    Valid();
    Record().m_dCorporateTaxRate = 0.0;
    boxes.boxes.clear();
    EXPECT_EQ(view->ValidateAll(TRUE), index == kConceptRP_CR ? FALSE : TRUE);
  }
}

// ---------------------------------------------------------------------------------------
// The calculation.

TEST_F(LoanIncomeTest, TheFirstYearsByHand) {
  for (int index : {kConceptRP_CR, kConceptRP_IR}) {
    SCOPED_TRACE(index);
    const bool cr = index == kConceptRP_CR;
    Open(index);
    Valid();
    ASSERT_TRUE(view->ValidateAll(TRUE));
    ASSERT_TRUE(view->Calculate());
    // Year 1 of the side account: 15000 in at 5 % + 1 %.
    const double tc = 0.25, T = 0.45, gc = 0.5;
    // Tax per unit of account income, by kind. RP_IR: 0.45 * 0.4 + 0.25 * 1.25 * 0.2 + 0.45 * 0.5
    // * 0.2 = 0.2875. RP_CR's comes to about 0.225. The deferred share is left out, as its tax is
    // tracked in a column of its own.
    const double TB = cr ? (tc + 0.0667) * 0.4 + 0.3333 * 0.2 + gc * (tc + 0.0667) * 0.2
                         : T * 0.4 + (T - 0.2) * 1.25 * 0.2 + T * gc * 0.2;
    const double d = cr ? tc + 0.0667 : T;
    // The 0.06 is the first band's 5 % plus the account spread of 1 %, giving 900. In RP_IR the
    // tax is then 258.75 and the balance 15641.25.
    const double I = 0.06 * 15000.0;
    EXPECT_DOUBLE_EQ(At(0, 1, 0), I);
    EXPECT_DOUBLE_EQ(At(0, 2, 0), I * TB);
    EXPECT_DOUBLE_EQ(At(0, 4, 0), 15000.0 + I - I * TB);
    // Tax building up on the deferred gains, which the balance above does not yet lose: for RP_IR
    // 900 * 0.2 * 0.45 * 0.5 = 40.5.
    EXPECT_DOUBLE_EQ(At(0, 3, 0), I * 0.2 * d * gc);
    EXPECT_EQ(At(0, 6, 0), 0.0);
    // The first loan year (index 20): band 4.5 % + 2 %, after the corporation's tax in RP_CR.
    const double r = cr ? 0.065 * (1.0 - tc) : 0.065;
    // The monthly rate that compounds to r over twelve months, not r / 12.
    const double rm = std::pow(1.0 + r, 1.0 / 12.0) - 1.0;
    // RP_CR borrows what is left after the corporation's tax: 15000 * 0.75 = 11250.
    const double Y = cr ? 15000.0 * (1.0 - tc) : 15000.0;
    // Twelve equal advances, each made at the start of its month, so they earn 12, 11, down to 1
    // month of interest. The sum of powers 0 to 12 less the power 0 gives powers 1 to 12. For
    // RP_IR, 15000 grows to about 15523.
    const double L = Y / 12.0 * ((std::pow(1.0 + rm, 13.0) - 1.0) / rm - 1.0);
    EXPECT_EQ(At(1, 2, 19), 0.0);
    EXPECT_DOUBLE_EQ(At(1, 2, 20), Y);
    EXPECT_NEAR(At(1, 3, 20), L, 1e-9);
    EXPECT_DOUBLE_EQ(At(1, 1, 20), cr ? (1.0 - T) * 15000.0 : 15000.0);
    // Schedule column 1 is the collateral the loan is measured against; column 3, used below, is
    // the death benefit.
    const double surrender = caseData->GetScheduleValue(1, 20);
    EXPECT_NEAR(At(1, 4, 20), 100.0 * L / surrender, 1e-9);
    EXPECT_NEAR(At(1, 6, 20), surrender - L, 1e-6);
    EXPECT_NEAR(At(1, 7, 20), caseData->GetScheduleValue(3, 20) - L, 1e-6);
    EXPECT_EQ(At(1, 2, 31), 0.0) << "no advance after the last year";
    if (cr) {
      EXPECT_DOUBLE_EQ(At(2, 0, 20), 15000.0 - Y);
      EXPECT_DOUBLE_EQ(At(2, 2, 20), 15000.0);
      // The loan's growth is after tax, so dividing by 1 - tc brings it back to the interest
      // before tax. The next line takes the tax on that interest, and the two differ by L - Y
      // again. This is the division that a rate of 1 would break.
      EXPECT_NEAR(At(2, 4, 20), (L - Y) / (1.0 - tc), 1e-9);
      EXPECT_NEAR(At(2, 5, 20), (L - Y) / (1.0 - tc) * tc, 1e-9);
      EXPECT_NEAR(At(2, 6, 20), L, 1e-9);
    }
  }
}

TEST_F(LoanIncomeTest, AZeroLoanRateTakesTheLimitOfTheMonthlyFactorAndNoCollateralGivesNoPercentage) {
  // At a rate of 0 the monthly factor would be 0 / 0, so the plain sum of the advances is expected
  // exactly.
  EXPECT_EQ(CLoanIncomeView::YearOfAdvances(12000.0, 0.0), 12000.0);
  // A rate near 0 comes near the limit: twelve advances of 1000.
  EXPECT_NEAR(CLoanIncomeView::YearOfAdvances(12000.0, 1e-6), 12000.0, 0.1);
  EXPECT_EQ(CLoanIncomeView::LoanPercent(5000.0, 0.0), 0.0);
  EXPECT_EQ(CLoanIncomeView::LoanPercent(5000.0, 20000.0), 25.0);
  // With both bands and the loan spread at 0 the loan rate itself is 0. The schedule is not
  // recomputed; only the collateral at index 25 is removed, to meet the zero divisor of the
  // percentage.
  caseData->m_Bands[0].m_dRate = 0.0;
  caseData->m_Bands[1].m_dRate = 0.0;
  caseData->SetScheduleValue(1, 25, 0.0);
  for (int index : {kConceptRP_CR, kConceptRP_IR}) {
    SCOPED_TRACE(index);
    Open(index);
    Valid();
    Record().m_dLoanSpread = 0.0;
    ASSERT_TRUE(view->ValidateAll(TRUE));
    ASSERT_TRUE(view->Calculate());
    const double Y = index == kConceptRP_CR ? 15000.0 * 0.75 : 15000.0;
    // Without interest the loan is just the advances added up: Y after the first loan year, 2 * Y
    // after the second.
    EXPECT_DOUBLE_EQ(At(1, 3, 20), Y);
    EXPECT_DOUBLE_EQ(At(1, 3, 21), 2 * Y);
    EXPECT_EQ(At(1, 4, 25), 0.0) << "no collateral in year 26";
    for (int y = 0; y < 40; ++y) EXPECT_TRUE(std::isfinite(At(1, 4, y))) << y;
  }
}

// With payments due from year 1 nothing has built up in the account beforehand, so depletion is
// reported at once, counted from 1. The loan columns do not depend on the account lasting.
TEST_F(LoanIncomeTest, AFirstYearOfOneLeavesTheAccountEmptyAndUsedUpInYearOne) {
  for (int index : {kConceptRP_CR, kConceptRP_IR}) {
    SCOPED_TRACE(index);
    Open(index);
    Valid();
    Record().m_nFirstYear = 1;
    ASSERT_TRUE(view->ValidateAll(TRUE));
    ASSERT_TRUE(view->Calculate());
    EXPECT_EQ(view->m_nAccountDepletionYear, 1);
    EXPECT_EQ(At(0, 4, 0), 0.0);
    EXPECT_EQ(At(0, 6, 0), 0.0);
    EXPECT_GT(At(1, 3, 0), 0.0) << "the loans still run";
  }
}

TEST_F(LoanIncomeTest, RPIRWritesZerosAfterTheAccountIsUsedUpWhereRPCRStops) {
  for (int index : {kConceptRP_CR, kConceptRP_IR}) {
    SCOPED_TRACE(index);
    Open(index);
    Valid();
    // A first calculation fills every year.
    Record().m_mYearlyAmount.SetValue(1000.0);
    // This run exists to leave known non-zero figures in the output. The second run writes into
    // the same document, so a year it does not touch still shows this one's value.
    ASSERT_TRUE(view->Calculate());
    ASSERT_EQ(view->m_nAccountDepletionYear, CLoanIncomeView::kNever);
    const double before = At(0, 4, 35);
    ASSERT_GT(before, 0.0);
    Record().m_mYearlyAmount.SetValue(150000.0);
    ASSERT_TRUE(view->Calculate());
    const int depleted = view->m_nAccountDepletionYear;
    ASSERT_LT(depleted, 31);
    // The year the planned payment reaches the balance pays the balance: all is 0.
    EXPECT_EQ(At(0, 4, depleted - 1), 0.0);
    EXPECT_EQ(At(0, 3, depleted - 1), 0.0);
    EXPECT_EQ(At(0, 5, depleted - 1), 0.0);
    if (index == kConceptRP_IR) {
      for (int y = depleted; y < 40; ++y)
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(At(0, k, y), 0.0) << y << " " << k;
      // Points the ledger at the year after depletion. RP_IR's account row counts as empty there,
      // while its loan row does not.
      view->m_nYear = depleted;
      EXPECT_TRUE(view->IsLedgerRowEmpty(0));
      EXPECT_FALSE(view->IsLedgerRowEmpty(1));
    } else {
      EXPECT_EQ(At(0, 4, 35), before) << "RP_CR leaves the later years as they were";
      view->m_nYear = depleted;
      EXPECT_FALSE(view->IsLedgerRowEmpty(0));
    }
  }
}

TEST_F(LoanIncomeTest, TheFoundAmountBringsTheLoanToTheMaximumRatioInItsBindingYear) {
  for (int index : {kConceptRP_CR, kConceptRP_IR})
    for (double index_rate : {0.0, 0.02}) {
      SCOPED_TRACE(std::to_string(index) + " " + std::to_string(index_rate));
      Open(index);
      Valid();
      Record().m_bAmountGiven = 0;
      Record().m_dIndexRate = index_rate;
      ASSERT_TRUE(view->ValidateAll(TRUE));
      ASSERT_TRUE(view->Calculate());
      EXPECT_TRUE(boxes.boxes.empty());
      // The highest percentage over the case must equal the maximum of 50: higher would break the
      // limit, lower would mean that more could have been borrowed.
      double most = 0.0;
      for (int y = 0; y < 40; ++y) most = std::max(most, At(1, 4, y));
      EXPECT_NEAR(most, 50.0, 1e-9);
      // Year 22 over year 21 shows that the found amount is a first-year amount, indexed from then
      // on.
      EXPECT_NEAR(At(1, 2, 21), At(1, 2, 20) * (1.0 + index_rate), 1e-6);
    }
}

TEST_F(LoanIncomeTest, RPIRsFoundPaymentUsesTheAccountUpInTheLastYearWithNothingLeft) {
  Open(kConceptRP_IR);
  Valid();
  Record().m_bAmountGiven = 0;
  Record().m_dIndexRate = 0.02;
  ASSERT_TRUE(view->Calculate());
  // Year 31 is the record's last loan year, so the searched payment neither runs the account out
  // early nor leaves a balance behind.
  EXPECT_EQ(view->m_nAccountDepletionYear, 31);
  for (int k : {3, 4, 5}) EXPECT_EQ(At(0, k, 30), 0.0) << k;
  EXPECT_GT(At(0, 6, 30), 0.0) << "the last payment is the balance";
}

TEST_F(LoanIncomeTest, AnEmptySearchWindowGivesNoLoanAndSaysSo) {
  for (int index : {kConceptRP_CR, kConceptRP_IR}) {
    SCOPED_TRACE(index);
    Open(index);
    Valid();
    // Last age 76: the search runs from year index 30 down to the first year, 31.
    Record().m_nLastAge = 76;
    Record().m_bAmountGiven = 0;
    // The first year still passes the form's checks, so the empty window is met only in the search
    // itself.
    Record().m_nFirstYear = 31;
    Record().m_nLastYear = 31;
    ASSERT_TRUE(view->ValidateAll(TRUE));
    boxes.boxes.clear();
    // An empty window is no failure: Calculate returns true, shows its message, leaves the
    // searched advance at its starting value and runs the loans with an amount of 0.
    ASSERT_TRUE(view->Calculate());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, ErrorText(CLoanIncomeView::kMessageNoSearchYear));
    EXPECT_EQ(view->m_dSearchedAdvance, CLoanIncomeView::kUnboundedAdvance);
    EXPECT_EQ(view->m_dFirstLoanAmount, 0.0);
    EXPECT_EQ(At(1, 2, 30), 0.0);
    EXPECT_EQ(At(1, 3, 39), 0.0);
  }
}

TEST_F(LoanIncomeTest, TheSampleDocumentsOpenAndCalculate) {
  for (int index : {kConceptRP_CR, kConceptRP_IR}) {
    SCOPED_TRACE(index);
    const std::string path =
        std::string(std::getenv("FINOVAR_BUILD_DIR")) + (index == kConceptRP_CR ? "/data/SAMPLE.RCR" : "/data/SAMPLE.RIR");
    std::ifstream ncpiTable(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data/NCPI.FIL", std::ios::binary);
    // Open points the data directory at this folder, so the table has to be copied here first. It
    // is read as binary to keep its bytes unchanged.
    tables.Write("NCPI.FIL", std::string(std::istreambuf_iterator<char>(ncpiTable), {}));
    // The program directory is moved to the same folder only while the document is opened, then
    // set back before the checks and the calculation.
    AppDirectories::SetProgram(DosOf(tables).c_str());
    Open(index, path.c_str());
    AppDirectories::SetProgram(MapHostToDos(GetProgramDirectory()).c_str());
    EXPECT_STREQ(Record().GetRuntimeClass()->m_lpszClassName, index == kConceptRP_CR ? "RP_CR_Record" : "RP_IR_Record");
    EXPECT_TRUE(view->ValidateAll(TRUE)) << (boxes.boxes.empty() ? "" : boxes.boxes.back().text);
    EXPECT_TRUE(view->Calculate());
    // The loan at the end of the document's own last loan year, turned from a year into an index.
    EXPECT_GT(At(1, 3, Record().m_nLastYear - 1), 0.0);
  }
}

}  // namespace
