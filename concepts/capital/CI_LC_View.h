// CI_LC: a corporate concept with one amount a year in its table. Each year it taxes the
// table's amount and sets the yearly amount against it, values the interest on the record's
// amount and the deduction of the smaller of a layout column and the case's premium, and
// compares the policy's death benefit, less the personal dividend tax on the ACB, with the
// record's amount after capital-gains tax. Two ledger tables, no summary page.
#pragma once
#include "concepts/capital/CorporateTaxRecords.h"
#include "concepts/framework/CConceptView.h"

class CI_LC_View : public CConceptView {
  DECLARE_DYNCREATE(CI_LC_View)

 public:
  static constexpr int kConceptIndex = 16;
  static constexpr UINT kDialog = 117;
  static constexpr UINT kViewTableCommand = 32780;
  static constexpr UINT kFirstTableTabCommand = 33200;
  static constexpr int kTableTab = 2;

  CI_LC_View();

  static int Validation(HWND control, UINT id, void* value);
  int Validate(UINT id, void* value);
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  void PrintAssumptions(UINT sections, double d1, double d2, double d3, double d4, double d5, double d6) override;
  void PrintConceptText() override;
  void GetChartNote(int chart, CString& note) override;
  BOOL Calculate() override;
  void BindControls(BOOL bNew) override;
  BOOL ValidateAll(BOOL bCheckTable) override;
  BOOL IsDataTableEmpty() override;
  void DescribeResults(ConceptResultList& results) const override;

  CI_LC_Record* GetRecord() const { return static_cast<CI_LC_Record*>(GetConceptRecord()); }

 private:
  int ValidateOwn(UINT id, void* value);
};
