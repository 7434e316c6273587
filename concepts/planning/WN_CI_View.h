// WN_CI: the investment mix with the donation credit, in four ledgers (the premiums given,
// the premiums invested and the investment given, a policy whose death benefit is given, and
// the policy against the investment), and a page of four charitable options at an age,
// discounted to the present.
#pragma once
#include "concepts/framework/CConceptView.h"
#include "concepts/planning/InvestmentMixRecords.h"

class WN_CI_View : public CConceptView {
  DECLARE_DYNCREATE(WN_CI_View)

 public:
  static constexpr int kConceptIndex = 37;
  static constexpr UINT kDialog = 243;
  static constexpr int kOptionCount = 4;

  WN_CI_View();

  static int Validation(HWND control, UINT id, void* value);

  void PrintAssumptions(UINT sections, double d1, double d2, double d3, double d4, double d5, double d6) override;
  void PrintPageHeader(int table) override;
  void PrintLedgerTable(int table) override;
  // Every row of table 0 is printed: it shows exactly the premium-paying years.
  BOOL IsLedgerRowSignificant(int table) override;
  void PrintConceptText() override;
  int PrintReport(BOOL bDraw, BOOL bCounting) override;
  void GetChartNote(int chart, CString& note) override;
  BOOL Calculate() override;
  void BindControls(BOOL bNew) override;
  BOOL ValidateAll(BOOL bCheckTable) override;

  // The charitable-options page: the four options at the option age, and discounted.
  void PrintCharitableOptions();
  // Option k (1..4) at the option age: its value at year n - 1, n the years to that age.
  double OptionValue(int k) const;
  // (1 + discount rate)^n.
  double DiscountFactor() const;
  int YearsToOptionAge() const;

  WN_CI_Record* GetRecord() const { return static_cast<WN_CI_Record*>(GetConceptRecord()); }

 private:
  void PrintLedgerFootnotes();
};
