// The views of RP_RC and RP_SD: a level income over a withdrawal window, drawn from the
// policy with a pool beside it (the withdrawal engine's pool modes), and the same income
// from a comparison projection of a taxed fund and a pool, by the insurer edition's rules.
// RP_RC builds the pool from the premiums (mode 2); RP_SD from a share of each premium,
// the rest being the other party's part (mode 4), shown in a table of its own.
#pragma once
#include <functional>

#include "concepts/framework/WithdrawalCall.h"
#include "concepts/retirement/RetirementIncomeView.h"
#include "concepts/retirement/RetirementPoolRecord.h"
#include "forms/values/CL_VALUES.h"

class CRetirementPoolView : public CRetirementIncomeView {
 public:
  // The binders of the shared fields, one per control 1212 to 1219.
  enum : int {
    kWithdrawal = 12, kFirstYear, kLastYear, kSpread, kInterestShare, kDividendShare, kRealisedShare, kDeferredShare
  };
  // Ledger tables: the comparison projection, then the policy and its pool.
  static constexpr int kComparisonTable = 0;
  static constexpr int kPolicyTable = 1;

  using CRetirementIncomeView::CRetirementIncomeView;

  CRetirementPoolRecord* GetPoolRecord() const { return dynamic_cast<CRetirementPoolRecord*>(GetConceptRecord()); }

  void BindControls(BOOL bNew) override;
  void InitFromCaseData() override;
  void UpdateControls() override;
  BOOL ValidateAll(BOOL bCheckTable) override;
  void DescribeResults(ConceptResultList& results) const override;

  BOOL IsLedgerRowEmpty(int table) override;
  BOOL IsLedgerRowSignificant(int table) override;
  int PrintLedgerCells(int table) override;
  void PrintConceptText() override;
  int GetChartFirstYear(int mode, int chart) override;
  int GetChartEndYear(int mode, int chart) override;
  void GetChartNote(int chart, CString& note) override;

  int ValidateField(UINT id, void* value);

  // The comparison projection in group 0 (the account depletion years are set here): each
  // premium year's deposit, given by year, goes into the fund and the pool. RP_SD shows the
  // income after tax in the YB edition too.
  void ProjectComparison(const std::function<double(int)>& deposit, bool afterTaxInYB);
  // The share of the comparison fund that is unrealised gain: none once the fund is gone.
  static double GainShare(double U, double F) { return F > 0.0 ? U / F : 0.0; }

  int m_nAccountDepletionYear = kNever;
  int m_nPolicyDepletionYear = kNever;
  int m_nPoolDepletionYear = kNever;
  int m_nAccountPoolDepletionYear = kNever;

 protected:
  virtual int CheckField(UINT id, void* value);
  // Every column of group 1 the engine writes from the first withdrawal year on, and the
  // years before, filled from the case; clears what a calculation before left there, so a
  // repeated calculation starts where the first did.
  void ClearEngineColumns();
  CWithdrawalLibrary m_library;  // loaded during Calculate only
};

class RP_RC_View : public CRetirementPoolView {
  DECLARE_DYNCREATE(RP_RC_View)

 public:
  static const DWORD kHelpIds[];
  RP_RC_View();
  static int Validation(HWND control, UINT id, void* value);
  RP_RC_Record* GetRecord() const { return dynamic_cast<RP_RC_Record*>(GetConceptRecord()); }

  BOOL Calculate() override;
  void PrintAssumptions(UINT sections, double d1, double d2, double d3, double d4, double d5, double d6) override;
};

class RP_SD_View : public CRetirementPoolView {
  DECLARE_DYNCREATE(RP_SD_View)

 public:
  enum : int { kEmployeeSide = 20, kSplitBasis, kGrossUpRate };
  static constexpr int kEmployerTable = 2;
  static constexpr int kEmployeeTable = 3;
  static const DWORD kHelpIds[];
  RP_SD_View();
  static int Validation(HWND control, UINT id, void* value);
  RP_SD_Record* GetRecord() const { return dynamic_cast<RP_SD_Record*>(GetConceptRecord()); }

  void BindControls(BOOL bNew) override;
  BOOL Calculate() override;
  void PrintAssumptions(UINT sections, double d1, double d2, double d3, double d4, double d5, double d6) override;
  void PrintConceptText() override;
  double GetChartValue(int chart, int series) override;

  // The split table the record's side calls for (3 for the employee, 2 for the employer),
  // with its columns; the other one without result columns. FALSE when the layout has no
  // such tables.
  BOOL ChooseSplitTable();
  int SplitTable() const;
  // The other party's part grossed up by the divisor; a divisor at or below 0 (a rate of
  // 100 % or more) pays the part as it is.
  static double GrossUp(double part, double rate) { return 1.0 - rate > 0.0 ? part / (1.0 - rate) : part; }
  // d = max(0, (T - 0.2) x 1.25), the employer's deduction rate.
  static double DeductionRate(double T) { return std::max(0.0, (T - 0.2) * 1.25); }

  CL_VALUES m_DeathBenefitColumn;  // the engine's death benefit
};
