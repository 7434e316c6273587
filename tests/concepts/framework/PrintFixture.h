// A printed illustration of the test concept (tests/data/concept) without a window: the
// stores with the report texts, the documentation paragraphs, a case of a 40-year-old,
// a work directory for the page files, and a document whose view records the ledger years
// it prints. Shared by the printing tests and the benchmark.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "app/core/CConceptDocTemplate.h"
#include "concepts/framework/CIllustrationWriter.h"
#include "concepts/framework/ConceptViews.h"
#include "forms/output/CDocTextFile.h"
#include "platform/DosPath.h"
#include "platform/MessageBox.h"
#include "tests/app/casedata/CaseDataFixture.h"
#include "tests/concepts/framework/ComposerTestSupport.h"
#include "tests/forms/binders/BinderInstallation.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestConceptView.h"

namespace print_test {

constexpr int kConcept = 32;
inline const char* Name(int) { return "Test concept"; }

// The test concept's view, noting the policy years whose ledger row it prints.
class RecordingView : public TEST_CONCEPT_View {
 public:
  std::vector<int> years;
  int PrintLedgerCells(int table) override {
    // A policy year is noted only while a writer exists and is not in its counting pass; without
    // this test a year could land in the list once for the count and again for the real output.
    // m_nYear counts from 0, so the row with m_nYear 0 is noted as year 1.
    if (g_pIllustrationWriter != nullptr && !g_pIllustrationWriter->IsCounting()) years.push_back(m_nYear + 1);
    return TEST_CONCEPT_View::PrintLedgerCells(table);
  }
};

class PrintSetup {
 public:
  // FINOVAR_BUILD_DIR must be set before a PrintSetup is made, because its value goes straight
  // into a std::string.
  PrintSetup()
      : installation(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/tests/concepts/framework/print-concept") {
    RegisterTestConceptRecord(kConcept, &TEST_CONCEPT_View::Validation);
    // Registering the factory under kConcept makes CreateConceptView build a RecordingView, which
    // the static_cast in Open relies on.
    RegisterConceptView(kConcept, [] { return std::make_unique<RecordingView>(); });
    docText = std::make_unique<CDocTextFile>("FREEFORM", CDocTextFile::kReportLanguage);
    g_pDocTextFile = docText.get();
    caseData = std::make_unique<CInternalBridgeInfo>();
    caseData->m_strWithdrawalLibPath = "";
    caseData->m_strProductName = "Universal Life 98";
    caseData->m_strClientName = "J. SMITH";
    caseData->m_strAgentName = "MS. BROKER";
    caseData->m_nGender = 1;
    caseData->m_nAge = 40;
    caseData->m_nClass = 0;
    caseData->m_dFaceAmount = 250000.0;
    caseData->m_dTaxRate = 0.45;
    caseData->m_nYears = 60;
    caseData->m_nPremiumYears = 10;
    caseData->m_nPremiumPeriod = 2;
    caseData->m_nInsuredCount = 1;
    caseData->m_nBandCount = 1;
    caseData->m_Bands[0].m_dRate = 0.055;
    caseData->m_bExempt = 1;
    // The bridge takes the raw case pointer, so it is an optional that starts only once the case
    // is filled.
    bridge.emplace(caseData.get());
    drives.emplace();
    SetDriveMapping('W', work.Path());
    host.workDirectory = "W:\\";
    host.dataDirectory = "D:\\";
  }
  // This body runs before any member is destroyed: the view goes before the document it was made
  // from, the global lets go of docText while that still exists, and both registrations end last.
  ~PrintSetup() {
    view.reset();
    doc.reset();
    g_pDocTextFile = nullptr;
    UnregisterConceptView(kConcept);
    UnregisterConceptRecord(kConcept);
  }

  // A new document of the test concept for ages age .. lastAge, and its view.
  void Open(int age = 40, int lastAge = 85, double amount = 100000.0) {
    // A second Open replaces the first pair, again the view before its document.
    view.reset();
    doc.reset();
    caseData->m_nAge = static_cast<BYTE>(age);
    doc = std::make_unique<CConceptDoc>();
    doc->SetDocTemplate(&tmpl);
    // A failed assertion returns from Open only and leaves view empty; the calling test goes on
    // unless it checks for a fatal failure.
    ASSERT_TRUE(doc->OnNewDocument());
    std::unique_ptr<CConceptView> made = CreateConceptView(*doc, TEST_CONCEPT_View::kDialog);
    view.reset(static_cast<RecordingView*>(made.release()));
    view->OnInitialUpdate();
    // These values are written after OnNewDocument and OnInitialUpdate, so they stand whatever
    // those two steps left in the record.
    auto& record = static_cast<TEST_CONCEPT_Record&>(*doc->m_pRecord);
    record.m_nAge = static_cast<WORD>(age);
    record.m_nLastAge = static_cast<WORD>(lastAge);
    record.m_mAmount = CMoney(amount);
    record.m_dGrowth = 5.0;
    record.m_nDeposits = 10;
  }
  std::filesystem::path PagePath(int n) const {
    return std::filesystem::path(work.Path()) / ("PAGE_" + std::to_string(n) + ".WMF");
  }

  MessageBoxRecorder boxes;
  NcpiProgramDirectory ncpi;
  BinderInstallation installation;
  std::unique_ptr<CDocTextFile> docText;
  TempDir work;
  // Declared after work, so the drive mappings are gone before the directory that W: points to.
  std::optional<ScopedDriveMappings> drives;
  composer_test::TestHost host;
  ScopedIllustrationHost installedHost{&host};
  CONCEPT_ENTRY row{kConcept, "TEST_CONCEPT_View", 0, "IDI_TEST_CONCEPT", "IDD_TEST_CONCEPT", nullptr};
  // The template is given the address of row, which must therefore be declared before it.
  CConceptDocTemplate tmpl{150, "CConceptDoc", "CChildFrame", "TEST_CONCEPT_View", kConcept, &row, Name};
  std::unique_ptr<CInternalBridgeInfo> caseData;
  std::optional<ScopedBridgeInfo> bridge;
  std::unique_ptr<CConceptDoc> doc;
  std::unique_ptr<RecordingView> view;
};

}  // namespace print_test
