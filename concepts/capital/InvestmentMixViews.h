// CG_CI and EP_IS: the yearly amounts of the first ledger table grown as an outside
// investment at the case's rates plus an adjustment, its return taxed by a mix of four kinds
// of income, and its value after tax on cash-out. CG_CI adds the donation credit each year's
// premium would earn as a gift; EP_IS sets the after-tax value against another column of the
// same table. Both share the form, its checks, the assumptions and the chart note.
#pragma once
#include "concepts/capital/InvestmentMixRecords.h"
#include "concepts/framework/CConceptView.h"

class InvestmentMixView : public CConceptView {
 public:
  // The columns of output table 0 (0 and 4 are read from the case through the layout).
  enum Column : int {
    kInvested = 0, kReturn = 1, kTax = 2, kCashOut = 3, kCompared = 4, kCredit = 5, kDifference = 6, kGain = 7
  };
  // The bounds of the rate adjustment and the tolerance of the weights' sum.
  static constexpr double kMaxAdjustment = 0.05;
  static constexpr double kSumTolerance = 0.000001;
  static constexpr int kRangeMessage = 13;
  static constexpr int kWeightsMessage = 53;

  InvestmentMixView(UINT nIDTemplate, const char* dialogName, const char* iconName, const DWORD* helpIds);

  // The field checks: the common ones, then the mix's own (the same for every concept that
  // carries the mix).
  static int Validation(HWND control, UINT id, void* value);
  int Validate(UINT id, void* value);
  int ValidateOwn(UINT id, void* value);

  void PrintAssumptions(UINT sections, double d1, double d2, double d3, double d4, double d5, double d6) override;
  void GetChartNote(int chart, CString& note) override;
  void BindControls(BOOL bNew) override;
  BOOL ValidateAll(BOOL bCheckTable) override;

  InvestmentMixRecord* GetRecord() const { return dynamic_cast<InvestmentMixRecord*>(GetConceptRecord()); }

 protected:
  // Steps 1 to 6 of every year: the investment's return, its tax and its cash-out value.
  // perYear then writes the concept's own columns of year i. FALSE without a record or table.
  template <typename PerYear>
  BOOL Project(PerYear perYear);
  void Put(int column, int year, double value) const;
  double Get(int column, int year) const;
};

class CG_CI_View : public InvestmentMixView {
  DECLARE_DYNCREATE(CG_CI_View)

 public:
  static constexpr int kConceptIndex = 22;
  static constexpr UINT kDialog = 123;
  CG_CI_View();
  void PrintConceptText() override;
  BOOL Calculate() override;
};

class EP_IS_View : public InvestmentMixView {
  DECLARE_DYNCREATE(EP_IS_View)

 public:
  static constexpr int kConceptIndex = 1;
  static constexpr UINT kDialog = 102;
  EP_IS_View();
  double GetChartValue(int chart, int series) override;
  BOOL Calculate() override;
};
