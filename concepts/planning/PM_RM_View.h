// PM_RM: two uses of a registered retirement income fund side by side. Schedule A pays
// only the legal minimum and saves the after-tax withdrawals in a taxed side account;
// schedule B pays at least the minimum and at least what pays the policy's premium after
// tax. The ledger compares the two estates; a button tells the level premium the balance
// can fund.
#pragma once
#include "concepts/framework/CConceptView.h"
#include "concepts/planning/RrifRecords.h"

class CL_VALUES;

class PM_RM_View : public CConceptView {
  DECLARE_DYNCREATE(PM_RM_View)

 public:
  static constexpr int kConceptIndex = 19;
  static constexpr UINT kDialog = 120;
  static constexpr UINT kCalcPremiumButton = 1222;
  static constexpr int kNever = 999;

  PM_RM_View();

  static int Validation(HWND control, UINT id, void* value);
  // The same for a known view: the common checks, then the concept's own.
  int Validate(UINT id, void* value);

  void OnInitialUpdate() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void PrintAssumptions(UINT sections, double d1, double d2, double d3, double d4, double d5, double d6) override;
  int PrintLedgerLine(int table) override;
  BOOL IsLedgerRowEmpty(int table) override;
  void PrintConceptText() override;
  double GetChartValue(int chart, int series) override;
  void GetChartNote(int chart, CString& note) override;
  BOOL Calculate() override;
  void BindControls(BOOL bNew) override;
  void InitFromCaseData() override;
  void UpdateControls() override;
  BOOL ValidateAll(BOOL bCheckTable) override;
  void DescribeResults(ConceptResultList& results) const override;

  // The minimum of age a on the column's value at the year before the cursor.
  double MinimumWithdrawal(int age, const CL_VALUES& balance) const;
  // The pre-tax withdrawals that pay the premiums, discounted at the growth rate.
  double PremiumsPresentValue() const;
  // The level premium the balance pays after tax over the premium years; 0 where there is
  // no such premium (no growth, no premium years, nothing left after tax).
  double GetPremium() const;
  void OnCalcPremium();
  // The text OnCalcPremium shows.
  CString PremiumMessage() const;
  // The pre-tax withdrawal whose after-tax value pays premium from balance b.
  double PremiumWithdrawal(double premium, double b) const;
  int ChosenAge() const;
  int LedgerAge(int y) const { return ChosenAge() + y + 1; }
  UINT AssumptionSections(UINT sections) const { return sections | 0x4u | 0x40u; }

  PM_RM_Record* GetRecord() const { return static_cast<PM_RM_Record*>(GetConceptRecord()); }

  int m_nMinimumDepletionYear = kNever;
  int m_nPremiumDepletionYear = kNever;

 private:
  int ValidateOwn(UINT id, void* value);
  // The RRIF balance follows the premiums while the premium-funded flag is set.
  void UpdateBalanceControl();
};
