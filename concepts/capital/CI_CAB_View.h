// The four corporate concepts that set a taxed corporate investment against a life
// insurance policy: CI_BO (buy-sell), CI_CR (redemption), CI_ES (estate) and CI_KP (key
// person). They share one record, one form (template 237), one validation and one
// calculation; each concrete view only names its layouts and its chart's comparison
// column. The premiums are paid year by year or out of a lump sum placed in a single
// premium deferred annuity (SPDA); a button tells the premium a lump sum would pay.
#pragma once
#include "concepts/capital/CapitalRecords.h"
#include "concepts/framework/CConceptView.h"

class CI_CAB_View : public CConceptView {
 public:
  static constexpr UINT kDialog = 237;
  static constexpr UINT kCalcPremiumButton = 1222;

  // Binders of the record's own fields, in the record's order.
  enum : int {
    kRateAdjustment = 12, kCorporateTaxRate, kSpdaFunding, kLumpSumMode, kSpdaRate, kLumpSum,
    kInterestWeight, kDividendWeight, kCapitalGainsWeight, kDeferredGainsWeight
  };

  CI_CAB_View(const char* iconName, const char* dialogName);

  static int Validation(HWND control, UINT id, void* value);
  // The same for a known view: the common checks, then the concept's own.
  int Validate(UINT id, void* value);

  void OnInitialUpdate() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void PrintAssumptions(UINT sections, double d1, double d2, double d3, double d4, double d5, double d6) override;
  void PrintConceptText() override;
  void GetChartNote(int chart, CString& note) override;
  BOOL Calculate() override;
  void BindControls(BOOL bNew) override;
  void InitFromCaseData() override;
  void UpdateControls() override;
  BOOL ValidateAll(BOOL bCheckTable) override;

  // The shareholder's tax rate on dividends paid out of the corporation, max(0, 1.25 t -
  // 0.25); CI_KP's proceeds stay in the corporation, so it answers 0.
  virtual double PersonalDividendTaxRate() const;

  // The investment table of the current funding (0 yearly, 2 SPDA); the policy table is
  // the next one.
  int InvestmentTable() const;
  // The column of the investment table the policy is compared with.
  virtual int ComparisonColumn() const { return 8; }
  // CI_KP keeps its cost in column 2 and the proceeds above the cost in column 3.
  virtual BOOL IsKeyPerson() const { return FALSE; }

  // The premiums of the case discounted at the SPDA rate after corporate tax, over the
  // premium years: the lump sum that pays them.
  double PremiumsPresentValue() const;
  // The level premium over the premium years that the lump sum pays; 0 without a positive
  // SPDA rate and lump sum.
  double GetPremium() const;
  // The text OnCalcPremium shows.
  CString PremiumMessage() const;
  void OnCalcPremium();

  CI_CAB_Record* GetRecord() const { return static_cast<CI_CAB_Record*>(GetConceptRecord()); }

 protected:
  // The chart's series: 0 the investment's column `column`, any other the policy's value.
  double CabChartValue(int series, int column) const;

 private:
  int ValidateOwn(UINT id, void* value);
  // Lets the ledger tables of the current funding carry the result columns.
  void SelectFundingTables();
};

class CI_BO_View : public CI_CAB_View {
  DECLARE_DYNCREATE(CI_BO_View)

 public:
  static constexpr int kConceptIndex = 12;
  CI_BO_View() : CI_CAB_View("IDI_CI_BO", "IDD_CI_BO") {}
  double GetChartValue(int chart, int series) override;
};

class CI_CR_View : public CI_CAB_View {
  DECLARE_DYNCREATE(CI_CR_View)

 public:
  static constexpr int kConceptIndex = 13;
  CI_CR_View() : CI_CAB_View("IDI_CI_CR", "IDD_CI_CR") {}
  double GetChartValue(int chart, int series) override;
};

class CI_ES_View : public CI_CAB_View {
  DECLARE_DYNCREATE(CI_ES_View)

 public:
  static constexpr int kConceptIndex = 14;
  CI_ES_View() : CI_CAB_View("IDI_CI_ES", "IDD_CI_ES") {}
  double GetChartValue(int chart, int series) override;
};

class CI_KP_View : public CI_CAB_View {
  DECLARE_DYNCREATE(CI_KP_View)

 public:
  static constexpr int kConceptIndex = 15;
  CI_KP_View() : CI_CAB_View("IDI_CI_KP", "IDD_CI_KP") {}
  double GetChartValue(int chart, int series) override;
  double PersonalDividendTaxRate() const override { return 0.0; }
  // 4 (the after-tax investment) when the layout's investment table has 5 columns, else 6
  // (after the personal tax on paying it out).
  int ComparisonColumn() const override;
  BOOL IsKeyPerson() const override { return TRUE; }
};
