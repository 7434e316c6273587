// A document of the test concept and a view that gives chart values, without a window, for
// the charts' tests: the view calculates as the test concept does and answers the chart
// slots with yearly values of three kinds for the test concept's third chart (a line on
// the second axis, an area and bars) and a note of two lines of its own.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "app/core/CConceptDocTemplate.h"
#include "app/core/CFINOVARProfile.h"
#include "app/core/IConceptDocHost.h"
#include "app/core/ProductKey.h"
#include "concepts/framework/CConceptView.h"
#include "concepts/framework/ConceptViews.h"
#include "platform/LanguageQuestions.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "tests/app/casedata/CaseDataFixture.h"
#include "tests/forms/binders/BinderInstallation.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestConceptView.h"

// Gives a chart test a calculating view, its document and a filled case with predictable figures.
// The fixture registers the test concept's record together with a factory for the derived view;
// Open then makes the document, makes the view from it, and sets deposits and growth in the
// record. Chart values start from the base view's balance or the record's amount and are
// multiplied by factors that a test may change between calls. The order of the resets and of the
// members keeps the document, the case and the language answers alive for as long as something
// built on them exists.
class CHART_TEST_View : public TEST_CONCEPT_View {
 public:
  // A negative first or end means not set, and the base view answers instead; 0 already counts as
  // a year of its own.
  int GetChartFirstYear(int mode, int chart) override { return first >= 0 ? first : TEST_CONCEPT_View::GetChartFirstYear(mode, chart); }
  int GetChartEndYear(int mode, int chart) override { return end >= 0 ? end : TEST_CONCEPT_View::GetChartEndYear(mode, chart); }
  double GetChartValue(int chart, int series) override {
    // Counted before the chart is looked at, so requests for the other charts count as well.
    ++valueCalls;
    const double balance = TEST_CONCEPT_View::GetChartValue(chart, series);
    if (chart != 2) return balance * scale;
    const double amount = GetConceptRecord()->m_mAmount.GetValue();
    switch (series) {
      case 0: return balance * scale;                                       // the line
      // With an amount of 250000 in year 2 this is 100000 + 15000 = 115000, before scale.
      case 1: return (amount * 0.4 + amount * 0.03 * m_nYear) * scale;      // the area
      // Year 2 gives (0.5 + 0.5) * 1000 = 1000. The separate factor lets a test change the bars
      // while the line and the area stay as they are.
      default: return (0.5 + 0.25 * m_nYear) * 1000.0 * growthScale;        // bars, second axis
    }
  }
  // Adds to the note rather than replacing it, so text the caller already has there stays in
  // front.
  void GetChartNote(int chart, CString& note) override { note += conceptNote.c_str(); }

  int first = -1, end = -1;
  double scale = 1.0, growthScale = 1.0;
  int valueCalls = 0;
  std::string conceptNote = "Values assume the growth rate stays as entered.\nDeposits are made at the start of each year.\n";
};

class FrenchOutput : public ILanguageQuestions {
 public:
  explicit FrenchOutput(bool f) : french(f) {}
  bool IsFrenchOutput() const override { return french; }
  bool IsFrenchUI() const override { return french; }
  bool french;
};

// The settings of a user of the product, in hives of their own.
class ChartSettings : public IConceptDocHost {
 public:
  // Members are built in the order they are declared, so the directory exists before the registry
  // is pointed at it, and both come before the profile.
  ChartSettings() : m_registry(m_hives.Path()) {
    CRegKey m(HKEY_LOCAL_MACHINE, nullptr, 0), u(HKEY_CURRENT_USER, nullptr, 0), k;
    DWORD d = 0;
    // The product's key is created under both roots before the profile opens it; k is closed in
    // between so that it can take the second key.
    EXPECT_TRUE(m.CreateKey(kProductKeyPath, nullptr, 0, KEY_ALL_ACCESS, k, &d));
    k.Close();
    EXPECT_TRUE(u.CreateKey(kProductKeyPath, nullptr, 0, KEY_ALL_ACCESS, k, &d));
    k.Close();
    EXPECT_TRUE(profile.Open(kProductKeyPath));
    // Installed last, so that whoever asks this host for the profile gets one that is already
    // open.
    SetConceptDocHost(this);
  }
  ~ChartSettings() override {
    // The reverse of the constructor: the host is withdrawn before its profile closes.
    SetConceptDocHost(nullptr);
    profile.Close();
  }
  CFINOVARProfile* GetProfile() override { return &profile; }
  void SetMainWindowTitle(const char*) override {}
  bool IsMainWindowMaximized() const override { return false; }
  void Set(const char* name, const char* value) { profile.WriteProfileString(kProfileUser, name, value); }

 private:
  TempDir m_hives;
  ScopedRegistryDirectory m_registry;

 public:
  CFINOVARProfile profile;
};

class ChartFixture : public ::testing::Test {
 protected:
  static constexpr int kConcept = 30;
  static const char* Name(int) { return "Test concept"; }

  void SetUp() override {
    // FINOVAR_BUILD_DIR has to be set in the environment before the test starts.
    installation = std::make_unique<BinderInstallation>(std::string(std::getenv("FINOVAR_BUILD_DIR")) +
                                                        "/tests/forms/binders/test-concept");
    RegisterTestConceptRecord(kConcept, &TEST_CONCEPT_View::Validation);
    // The factory decides which class CreateConceptView returns, and the cast in Open relies on
    // it.
    RegisterConceptView(kConcept, [] { return std::make_unique<CHART_TEST_View>(); });
    caseData = std::make_unique<CInternalBridgeInfo>();
    caseData->m_strWithdrawalLibPath = "";
    caseData->m_strProductName = "Universal Life 98";
    caseData->m_strClientName = "J. Smith";
    caseData->m_strAgentName = "Ms. Broker";
    caseData->m_nGender = 1;
    caseData->m_nAge = 40;
    caseData->m_dFaceAmount = 250000.0;
    caseData->m_dTaxRate = 0.45;
    caseData->m_nYears = 45;
    caseData->m_nPremiumYears = 10;
    bridge.emplace(caseData.get());
  }
  void TearDown() override {
    // The view was made from the document, and the bridge holds a pointer to the case data, so
    // each goes before what it refers to.
    view.reset();
    doc.reset();
    bridge.reset();
    UnregisterConceptView(kConcept);
    UnregisterConceptRecord(kConcept);
    installation.reset();
  }

  // A new document of the test concept in the language asked, and its view.
  void Open(bool french = false) {
    view.reset();
    doc.reset();
    // The old language scope ends before the answers it points to are overwritten in the next
    // line.
    language.reset();
    questions = FrenchOutput(french);
    language.emplace(&questions);
    doc = std::make_unique<CConceptDoc>();
    doc->SetDocTemplate(&tmpl);
    // A failure here leaves Open but not the calling test, which then has no view.
    ASSERT_TRUE(doc->OnNewDocument());
    std::unique_ptr<CConceptView> made = CreateConceptView(*doc, TEST_CONCEPT_View::kDialog);
    view.reset(static_cast<CHART_TEST_View*>(made.release()));
    view->OnInitialUpdate();
    auto& record = static_cast<TEST_CONCEPT_Record&>(*doc->m_pRecord);
    // Set after the initial update, so nothing in that step can replace them.
    record.m_nDeposits = 10;
    record.m_dGrowth = 6.0;
  }

  CONCEPT_ENTRY row{kConcept, "CHART_TEST_View", 0, "IDI_TEST_CONCEPT", "IDD_TEST_CONCEPT", nullptr};
  CConceptDocTemplate tmpl{150, "CConceptDoc", "CChildFrame", "CHART_TEST_View", kConcept, &row, Name};
  MessageBoxRecorder boxes;
  NcpiProgramDirectory ncpi;
  // Declared before language, so that the scope pointing at it is destroyed first.
  FrenchOutput questions{false};
  std::optional<ScopedLanguageQuestions> language;
  std::unique_ptr<BinderInstallation> installation;
  std::unique_ptr<CInternalBridgeInfo> caseData;
  std::optional<ScopedBridgeInfo> bridge;
  std::unique_ptr<CConceptDoc> doc;
  std::unique_ptr<CHART_TEST_View> view;
};
