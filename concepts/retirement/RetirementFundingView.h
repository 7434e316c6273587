// The views of RP_ER and RP_SR: three ways of funding a retirement income side by side up
// to a horizon age from the life-expectancy table. The policy pays withdrawals from its
// fund (the withdrawal engine, mode 0); a taxable side account, funded in the premium
// years, pays the same after-tax income grossed up for the tax on the deferred gains each
// payment realises; and a loan advances the income instead, at the first band rate plus a
// spread, set against the policy's values. The level advance can be solved as the largest
// the horizon allows. The two concepts differ only in the side account's deposits and the
// deposit-phase columns, so one class does both.
#pragma once
#include "concepts/framework/CConceptView.h"
#include "concepts/retirement/RetirementFundingRecord.h"

class CL_VALUES;

class CRetirementFundingView : public CConceptView {
 public:
  enum class Kind { Employee, Shareholder };

  // The binders of the concept's own fields, one per control 1212 to 1224.
  enum : int {
    kWithdrawal = 12, kIndexRate, kFirstYear, kLastYear, kSpread, kLoanSpread, kInterestShare,
    kDividendShare, kRealisedShare, kDeferredShare, kSolveMaximum, kLoanToValue, kHorizonAge
  };
  static constexpr UINT kFirstOwnControl = 1212;
  static constexpr UINT kMessageDepositsBeyondLife = 62077;
  static constexpr int kNever = 999;
  // The advance the solve starts from: larger than any the horizon can carry.
  static constexpr double kUnboundedAdvance = 999999999999.0;

  CRetirementFundingView(Kind kind, UINT templateId, const char* dialogName, const char* iconName,
                         HVALIDATEPROC validation, const DWORD* helpIds);

  CRetirementFundingRecord* GetFundingRecord() const;
  Kind GetKind() const { return m_kind; }

  void BindControls(BOOL bNew) override;
  void InitFromCaseData() override;
  void UpdateControls() override;
  BOOL ValidateAll(BOOL bCheckTable) override;
  BOOL Calculate() override;
  void DescribeResults(ConceptResultList& results) const override;

  void PrintAssumptions(UINT sections, double d1, double d2, double d3, double d4, double d5, double d6) override;
  void PrintPageHeader(int table) override;
  BOOL IsLedgerRowEmpty(int table) override;
  BOOL IsLedgerRowSignificant(int table) override;
  int PrintLedgerCells(int table) override;
  void PrintLedgerTable(int table) override;
  void PrintConceptText() override;
  int GetChartFirstYear(int mode, int chart) override;
  double GetChartValue(int chart, int series) override;

  // The concept's check of one field (after the common checks): 0 accepts; otherwise the
  // value is clamped to the bound it broke, the message shown and 1 returned.
  int ValidateField(UINT id, void* value);
  // The exported callback of both concepts: the view is the control's parent.
  static int ValidateControl(HWND control, UINT id, void* value);

  // The horizon age from the life-expectancy table for the record and the case: the
  // younger of the first two insureds of a joint last-to-die case, else the record's
  // insured; 100 below the table's first age.
  int HorizonFromTable() const;
  // The largest level loan advance the horizon allows; 0 when no year is left to solve on.
  double SolveMaximumAdvance(double loanFactor) const;
  // The side account's payment before tax that leaves W after the tax on the deferred gains
  // it realises: U of the balance F is unrealised gain, c the inclusion rate, T the tax rate.
  static double GrossPayment(double W, double U, double F, double c, double T);
  // sum over j = 0 .. n-1 of a^(n-j) g^j; with no indexing the closed form, which is n at a = 1.
  static double AdvanceSum(double a, double g, int n, bool indexed);

  HMODULE m_hWithdrawalLibrary = nullptr;  // held during Calculate only
  int m_nAccountDepletionYear = kNever;
  int m_nPolicyDepletionYear = kNever;
  double m_dCurrentAmount = 0.0;
  // The first-year loan advance of the last Calculate: the solved maximum, or the
  // withdrawal amount when the maximum is not solved.
  double m_dSolvedWithdrawal = 0.0;

 private:
  int CheckField(UINT id, void* value);
  CL_VALUES* Column(int group, int column) const;
  const char* Caption(int n) const;

  Kind m_kind;
};

class RP_ER_View : public CRetirementFundingView {
  DECLARE_DYNCREATE(RP_ER_View)

 public:
  RP_ER_View();
  static int Validation(HWND control, UINT id, void* value);
  static const DWORD kHelpIds[];
};

class RP_SR_View : public CRetirementFundingView {
  DECLARE_DYNCREATE(RP_SR_View)

 public:
  RP_SR_View();
  static int Validation(HWND control, UINT id, void* value);
  static const DWORD kHelpIds[];
};
