// The view of the test concept (tests/data/concept), as a concept's view is written on the
// view base: its Validation calls the common one first, its BindControls binds its own
// fields after the common ones, and its Calculate fills result column 0 of table 0 with
// the amount growing at the growth rate. When the case names a withdrawal library it loads
// the engine first, as the withdrawal concepts do, and a library that cannot be loaded
// stops the calculation.
#pragma once
#include <cmath>
#include <memory>
#include <vector>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "concepts/framework/CConceptView.h"
#include "concepts/framework/ConceptViews.h"
#include "concepts/framework/WithdrawalCall.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/UI_DATARECORD.h"
#include "platform/MessageBox.h"
#include "tests/support/TestConceptRecord.h"

class TEST_CONCEPT_View : public CConceptView {
 public:
  static constexpr UINT kDialog = 900;

  TEST_CONCEPT_View() : CConceptView(kDialog, "IDD_TEST_CONCEPT", "IDI_TEST_CONCEPT", &Validation, TRUE) {}

  static int Validation(HWND control, UINT id, void* value) {
    if (int refused = CConceptView::Validation(control, id, value)) return refused;
    if (id == 1213 && !UI_DATARECORD::CheckIntRange(static_cast<LONG*>(value), 1, 40, TRUE)) {
      AfxMessageBox("The number of deposits must lie between 1 and 40.", MB_ICONSTOP);
      return 1;
    }
    return 0;
  }

  void BindControls(BOOL bNew) override {
    CConceptView::BindControls(bNew);
    auto* record = static_cast<TEST_CONCEPT_Record*>(GetConceptRecord());
    const UI_VALUEREF own[] = {&record->m_nFrequency, &record->m_nDeposits, &record->m_dGrowth, &record->m_nDeferral};
    for (int k = 0; k < 4; ++k)
      if (UI_CONTROL* binder = GetBinder(kCommonFields + k)) binder->Layout(own[k], bNew);
  }

  BOOL ValidateAll(BOOL bCheckTable) override {
    validations.push_back(bCheckTable);
    return CConceptView::ValidateAll(bCheckTable);
  }

  BOOL Calculate() override {
    ++calculations;
    if (refuseCalculation) {
      AfxMessageBox("The calculation cannot run.", MB_ICONSTOP);
      return FALSE;
    }
    CConceptDoc* doc = GetDocument();
    auto* record = static_cast<TEST_CONCEPT_Record*>(GetConceptRecord());
    if (g_pBridgeInfo != nullptr && *g_pBridgeInfo->m_strWithdrawalLibPath.GetString() != '\0') {
      CWithdrawalLibrary engine;
      if (!engine.Load(*g_pBridgeInfo)) return FALSE;
    }
    CL_VALUES* column = doc->m_pOutputDef != nullptr && doc->m_pOutputDef->GetGroup(0) != nullptr
                            ? doc->m_pOutputDef->GetGroup(0)->GetColumn(0)
                            : nullptr;
    if (column == nullptr) return FALSE;
    for (int y = 0; y < CL_VALUES::kYears; ++y)
      column->SetAt(y, record->m_mAmount.GetValue() * std::pow(1.0 + record->m_dGrowth / 100.0, y));
    m_nLastYear = g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nYears : 0;
    m_dFinalAmount = column->GetAt(m_nLastYear - 1);
    return TRUE;
  }

  // The last projection year and its amount.
  void DescribeResults(ConceptResultList& results) const override {
    results.push_back({"m_nLastYear", static_cast<double>(m_nLastYear), true});
    results.push_back({"m_dFinalAmount", m_dFinalAmount, false});
  }

  int calculations = 0;
  int m_nLastYear = 0;
  double m_dFinalAmount = 0.0;
  bool refuseCalculation = false;
  std::vector<BOOL> validations;  // the argument of every ValidateAll
};

// Registers the test concept's record, with the view's validation, and its view.
inline void RegisterTestConceptView(int conceptIndex) {
  RegisterTestConceptRecord(conceptIndex, &TEST_CONCEPT_View::Validation);
  RegisterConceptView(conceptIndex, [] { return std::make_unique<TEST_CONCEPT_View>(); });
}
inline void UnregisterTestConceptView(int conceptIndex) {
  UnregisterConceptView(conceptIndex);
  UnregisterConceptRecord(conceptIndex);
}
