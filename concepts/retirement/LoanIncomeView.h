// The views of RP_CR and RP_IR: a retirement income borrowed against the policy, year by
// year, beside a taxable side account that takes the same deposits and pays an income out of
// its own balance. From the first to the last withdrawal year a yearly amount (indexed) is
// advanced in twelve monthly advances and the loan grows at the band rate plus a spread; the
// amount is entered or found as the largest that keeps the loan within the maximum loan
// ratio of the collateral. RP_CR is the corporate variant (its side account taxed at the
// corporation's rates, its loan at the after-tax rate, a third group grossed up for the
// corporate tax); RP_IR the personal one. One class does both; neither calls the engine.
#pragma once
#include "concepts/framework/CConceptView.h"
#include "concepts/retirement/LoanIncomeRecord.h"

class CL_VALUES;

class CLoanIncomeView : public CConceptView {
 public:
  enum class Kind { Corporate, Personal };

  static constexpr int kNever = 999;
  // The search's starting value: larger than any monthly advance a collateral can carry.
  static constexpr double kUnboundedAdvance = 999999999999.0;
  // Shown when no year is left for the search of the yearly amount.
  static constexpr int kMessageNoSearchYear = 56;
  // Binders of the own fields (binder i on control 1200 + i).
  enum : int {
    kRatioBinder = 12, kIndexBinder, kFirstBinder, kLastBinder, kLoanSpreadBinder, kAccountSpreadBinder,
    kInterestBinder, kDividendBinder, kRealisedBinder, kDeferredBinder, kAmountGivenBinder, kAmountBinder,
    kCorporateTaxBinder
  };

  CLoanIncomeView(Kind kind, UINT templateId, const char* dialogName, const char* iconName, HVALIDATEPROC validation,
                  const DWORD* helpIds);

  CLoanIncomeRecord* GetLoanRecord() const;
  bool IsCorporate() const { return m_kind == Kind::Corporate; }
  // The ledger table (chart) of the loans: RP_CR 2, RP_IR 1.
  int LoanChart() const { return IsCorporate() ? 2 : 1; }

  void BindControls(BOOL bNew) override;
  void InitFromCaseData() override;
  void UpdateControls() override;
  BOOL ValidateAll(BOOL bCheckTable) override;
  BOOL Calculate() override;
  void DescribeResults(ConceptResultList& results) const override;

  void PrintAssumptions(UINT sections, double d1, double d2, double d3, double d4, double d5, double d6) override;
  BOOL IsLedgerRowEmpty(int table) override;
  BOOL IsLedgerRowSignificant(int table) override;
  void PrintLedgerTable(int table) override;
  void PrintConceptText() override;
  int GetChartFirstYear(int mode, int chart) override;
  int GetChartEndYear(int mode, int chart) override;
  double GetChartValue(int chart, int series) override;
  void GetChartNote(int chart, CString& note) override;

  int ValidateField(UINT id, void* value);
  static int ValidateControl(HWND control, UINT id, void* value);

  // N: the smaller of the case's years and the record's last age less its issue age.
  int YearsInView() const;
  // The largest loan ratio of the installation's edition.
  static double MaxLoanRatioBound();
  // Twelve monthly advances of Y / 12 at the start of each month at the monthly rate rm,
  // accumulated to the year's end; a rate of 0 takes the limit, Y.
  static double YearOfAdvances(double Y, double rm);
  // The loan as a percentage of the collateral; 0 without collateral.
  static double LoanPercent(double loan, double collateral);

  int m_nAccountDepletionYear = kNever;
  // The monthly advance the search found (kUnboundedAdvance when it had no year), and the
  // first year's yearly loan amount of the last calculation.
  double m_dSearchedAdvance = 0.0;
  double m_dFirstLoanAmount = 0.0;

 private:
  int CheckField(UINT id, void* value);
  void EnableAmountOrRatio(bool amountGiven);
  CL_VALUES* Column(int group, int column) const;
  const char* Caption(int n) const;

  Kind m_kind;
};

class RP_CR_View : public CLoanIncomeView {
  DECLARE_DYNCREATE(RP_CR_View)

 public:
  RP_CR_View();
  static int Validation(HWND control, UINT id, void* value);
  static const DWORD kHelpIds[];
};

class RP_IR_View : public CLoanIncomeView {
  DECLARE_DYNCREATE(RP_IR_View)

 public:
  RP_IR_View();
  static int Validation(HWND control, UINT id, void* value);
  static const DWORD kHelpIds[];
};
