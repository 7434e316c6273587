// CI_IA: a corporate insured annuity. The corporation holds an amount that earns a yearly
// rate; the taxable part of that income is taxed at the corporate rate by an investment mix,
// part of the tax comes back as refundable dividend tax, and a life-insurance premium is
// paid each year. Three ledger tables and a one-year summary of the corporate income; the
// yearly figures come from the record's tax table, whose second column may be calculated as
// the value of a life annuity from the commutation factors.
#pragma once
#include <initializer_list>

#include "concepts/capital/CorporateTaxRecords.h"
#include "concepts/framework/CConceptView.h"

class CI_IA_View : public CConceptView {
  DECLARE_DYNCREATE(CI_IA_View)

 public:
  static constexpr int kConceptIndex = 17;
  static constexpr UINT kDialog = 118;
  static constexpr UINT kViewTableCommand = 32780;
  static constexpr UINT kFirstTableTabCommand = 33200;
  static constexpr int kTableTab = 2;
  // The surcharge on the corporate rate for investment income, and the refundable part.
  static constexpr double kSurtax = 0.0667;
  static constexpr double kRefundRate = 0.2667;

  CI_IA_View();

  static int Validation(HWND control, UINT id, void* value);
  int Validate(UINT id, void* value);
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  void PrintAssumptions(UINT sections, double d1, double d2, double d3, double d4, double d5, double d6) override;
  void PrintConceptText() override;
  BOOL IsLedgerRowEmpty(int table) override;
  int GetChartEndYear(int mode, int chart) override;
  double GetChartValue(int chart, int series) override;
  void GetChartNote(int chart, CString& note) override;
  BOOL Calculate() override;
  void BindControls(BOOL bNew) override;
  void UpdateControls() override;
  BOOL ValidateAll(BOOL bCheckTable) override;
  BOOL IsDataTableEmpty() override;
  void DescribeResults(ConceptResultList& results) const override;

  // The table tab command: the annuity values made fresh when the record asks for them,
  // then the table tab.
  void OnViewTable();
  // The one-year summary of the record as it is (step 1 of the calculation).
  void ComputeSummary();
  // The summary's last line: annuity rate x 100 x N2 / N1; FALSE when N1 is 0 (the annuity
  // rate equals the capital rate) and there is no figure.
  BOOL AverageTaxRate(double& value) const;

  CI_IA_Record* GetRecord() const { return static_cast<CI_IA_Record*>(GetConceptRecord()); }

  double m_dIncome = 0.0;          // P1
  double m_dTax = 0.0;             // T
  double m_dCapitalPart = 0.0;     // P2
  double m_dAfterTaxIncome = 0.0;  // N1
  double m_dRefund = 0.0;          // R
  double m_dTotal = 0.0;           // N2
  int m_nYears = 0;                // the years of the last calculation

 private:
  int ValidateOwn(UINT id, void* value);
  void EnableBinder(int binder, bool on);
};
