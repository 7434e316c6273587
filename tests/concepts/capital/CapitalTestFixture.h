// A concept document and its view as the ledger runner makes them, on the installed layouts
// and texts, for the capital concepts' tests: a ten-premium, twelve-year case of a
// 45-year-old, premiums of 5,000, a fund value of 4,000 a year, a death benefit of 250,000.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "app/core/CConceptDocTemplate.h"
#include "app/core/ConceptRecords.h"
#include "concepts/capital/RegisterCapitalConcepts.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/framework/ConceptViews.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "platform/DynamicLibrary.h"
#include "platform/MessageBox.h"
#include "tests/app/casedata/CaseDataFixture.h"
#include "tests/forms/binders/BinderInstallation.h"

namespace capital_test {

inline const char* Name(int) { return "Capital"; }

// Base for tests that work without a window. A test may alter the case, then calls Open for a
// view, then reads ledger results, binder states and recorded messages through the helpers below.
class CapitalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installation = std::make_unique<BinderInstallation>(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data");
    RegisterCapitalConcepts();
    MakeCase();
  }
  // The case afresh; it reads the NCPI table of the program directory as it is made.
  void MakeCase() {
    // bridge was given the address of the old case, so it is released before that case is
    // replaced. A test that calls this again must then call Open again to get a record made from
    // the new case.
    bridge.reset();
    caseData = std::make_unique<CInternalBridgeInfo>();
    caseData->m_strProductName = "Universal Life 98";
    caseData->m_strClientName = "J. Smith";
    caseData->m_nGender = 1;
    caseData->m_nAge = 45;
    caseData->m_dFaceAmount = 250000.0;
    caseData->m_dTaxRate = 0.4;
    caseData->m_dCaseRate = 0.06;
    caseData->m_dCaseAmount = 0.0;
    caseData->m_nYears = 12;
    caseData->m_nPremiumYears = 10;
    caseData->m_nInsuredCount = 1;
    caseData->m_Insureds[0].m_nAge = 45;
    caseData->m_nBandCount = 1;
    caseData->m_Bands[0].m_dRate = 0.05;
    caseData->m_Bands[0].m_nFromYear = 0;
    caseData->m_nProductType = 0;
    caseData->m_dwColumnMask = 0x7F;  // premium to NCPI supplied
    // y counts from 0, so y = 0 is the first year. In y = 9, the last year with a premium, the
    // surrender value is 27,000, the fund value 40,000 and the NCPI 1,600.
    for (int y = 0; y < 100; ++y) {
      caseData->SetScheduleValue(0, y, y < 10 ? 5000.0 : 0.0);  // premium
      caseData->SetScheduleValue(1, y, 3000.0 * y);             // surrender value
      caseData->SetScheduleValue(2, y, 4000.0 * (y + 1));       // fund value
      caseData->SetScheduleValue(3, y, 250000.0);               // death benefit
      caseData->SetScheduleValue(4, y, 600.0 + y);              // insurance cost
      caseData->SetScheduleValue(6, y, 700.0 + 100.0 * y);      // NCPI
    }
    bridge.emplace(caseData.get());
  }
  void TearDown() override {
    // The view was made from the document, so it goes first. The case is released from the bridge
    // after both.
    view.reset();
    doc.reset();
    bridge.reset();
    for (int index : {0, 11}) {
      UnregisterConceptView(index);
      UnregisterConceptRecord(index);
    }
    installation.reset();
  }

  // View must be the class that index and viewName stand for, since the cast result is used
  // without a check. The row keeps the pointers it is given, so pass string literals. The returned
  // reference is good until the next Open or the end of the test.
  template <typename View>
  View& Open(int index, const char* viewName, const char* icon, const char* dialog) {
    view.reset();
    doc.reset();
    row = CONCEPT_ENTRY{index, viewName, 0, icon, dialog, viewName};
    tmpl = std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame", viewName, index, &row, Name);
    doc = std::make_unique<CConceptDoc>();
    doc->SetDocTemplate(tmpl.get());
    // EXPECT, because an ASSERT returns without a value and cannot be used in a function that
    // returns a reference.
    EXPECT_TRUE(doc->OnNewDocument());
    view = CreateConceptView(*doc, View::kDialog);
    view->OnInitialUpdate();
    return *dynamic_cast<View*>(view.get());
  }

  const UI_OUTPUTGROUP* Group(int group) const { return doc->m_pOutputDef->GetGroup(group); }
  // Group, column and year all count from 0, so Result(0, 0, 0) is the first column of the first
  // table in year 1.
  double Result(int group, int column, int year) const { return Group(group)->GetColumn(column)->GetAt(year); }
  // Takes a binder number, not the dialog id of the control.
  bool Enabled(int binder) const { return !view->GetBinder(binder)->TestState(UI_CONTROL::kDisabled); }
  // Copies the texts in the order in which the boxes came up, so a test can compare the whole
  // sequence at once.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& b : boxes.boxes) texts.push_back(b.text);
    return texts;
  }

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
  // The same 100 years that MakeCase fills.
  ScopedProjectionYears projection{100};
};

}  // namespace capital_test
