// PM_AM: the yearly amounts of the ledger grown as an outside investment whose return is
// taxed by the investment mix, set against another column of the same ledger as an amount
// and as a percentage gain.
#pragma once
#include "concepts/framework/CConceptView.h"
#include "concepts/planning/InvestmentMixRecords.h"

class PM_AM_View : public CConceptView {
  DECLARE_DYNCREATE(PM_AM_View)

 public:
  static constexpr int kConceptIndex = 18;
  static constexpr UINT kDialog = 119;

  PM_AM_View();

  // The field callback of the investment-mix concepts.
  static int Validation(HWND control, UINT id, void* value);

  void PrintAssumptions(UINT sections, double d1, double d2, double d3, double d4, double d5, double d6) override;
  void PrintConceptText() override;
  void GetChartNote(int chart, CString& note) override;
  BOOL Calculate() override;
  void BindControls(BOOL bNew) override;
  BOOL ValidateAll(BOOL bCheckTable) override;

  PM_AM_Record* GetRecord() const { return static_cast<PM_AM_Record*>(GetConceptRecord()); }
};

// The common checks, then the investment mix's, for the view that owns the control (the
// callback of every investment-mix concept).
int InvestmentMixValidation(HWND control, UINT id, void* value);
// The closing paragraphs of a mix concept's report: the layout's body paragraph, the
// fund-value warning, the segregated-fund disclaimer when the case has such a fund, and the
// general disclaimer last.
void PrintMixConceptText(CConceptView& view, const char* segregatedFundKey);
