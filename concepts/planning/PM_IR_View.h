// PM_IR: a registered retirement income fund drawn down year by year, by the legal minimum
// of each age or by a level amount that is never below it, while the rest grows at a fixed
// rate; the ledger sets the after-tax withdrawals beside the policy's premiums and the
// estate value. The schedule follows the age of one chosen insured up to age 100.
#pragma once
#include "concepts/framework/CConceptView.h"
#include "concepts/planning/RrifRecords.h"
#include "forms/values/CL_VALUES.h"

class PM_IR_View : public CConceptView {
  DECLARE_DYNCREATE(PM_IR_View)

 public:
  static constexpr int kConceptIndex = 20;
  static constexpr UINT kDialog = 121;
  // The level trials stop after this many; each raises the level, so far fewer are ever
  // needed, but a schedule that never settles must not hold the form.
  static constexpr int kMaxLevelTrials = 1000;
  // The message when the trials end without a level (section "IDST_ERROR").
  static constexpr int kNoLevelMessage = 81;

  PM_IR_View();

  static int Validation(HWND control, UINT id, void* value);
  // The same for a known view: the common checks, then the concept's own.
  int Validate(UINT id, void* value);

  void PrintAssumptions(UINT sections, double d1, double d2, double d3, double d4, double d5, double d6) override;
  int PrintLedgerLine(int table) override;
  BOOL IsLedgerRowEmpty(int table) override;
  int GetChartEndYear(int mode, int chart) override;
  double GetChartValue(int chart, int series) override;
  void GetChartNote(int chart, CString& note) override;
  BOOL Calculate() override;
  void BindControls(BOOL bNew) override;
  void InitFromCaseData() override;
  void UpdateControls() override;
  BOOL ValidateAll(BOOL bCheckTable) override;
  void DescribeResults(ConceptResultList& results) const override;

  // Fills B and W from the record; may shorten the years field. FALSE when the level
  // trials found no level (after saying so).
  BOOL ComputeSchedule();
  double InitialLevelWithdrawal() const;
  // One trial of level L: the years it reaches, or 0 when some year's minimum is above L
  // (L is then raised to that minimum).
  int TryLevelWithdrawal(double& L);
  // The trials from the initial level until one holds; the years field takes its years.
  BOOL FindLevelWithdrawal();
  BOOL HasLevelLifetimePremium() const;
  int ValidateOwn(UINT id, void* value);

  // The age of the chosen insured in year 1, and the ledger's age of year index y.
  int ChosenAge() const;
  int LedgerAge(int y) const { return ChosenAge() + y + 1; }
  // The case's premium of year 1 cannot stand as the policy's premium (below $1): the
  // premium field is then the user's to type.
  BOOL CaseHasNoPremium() const;
  // The largest number of years the form accepts at the case's age.
  int MaxYears() const;
  // The assumption sections PrintAssumptions asks the base for, from the caller's.
  UINT AssumptionSections(UINT sections) const;
  // Caption 4 (level withdrawals) or 5 (minimum withdrawals) of the report layout.
  CString WithdrawalCaption() const;

  PM_IR_Record* GetRecord() const { return static_cast<PM_IR_Record*>(GetConceptRecord()); }

  CL_VALUES m_balance;      // B: the balance at the end of each year
  CL_VALUES m_withdrawal;   // W: the withdrawal of each year
  double m_dLevelWithdrawal = 0.0;  // the level the last level schedule settled on

 private:
  // The insured names the insured spin shows (value 1 first).
  void SetInsuredMask(int binder);
  // The case's years and the columns' projection count to n.
  static void SetCaseYears(int n);
};

// The display texts of an insured choice: the second insured's name then the main
// insured's when the case has more than one, else the main insured's twice.
CString InsuredChoiceMask();
// The name of insured i of the case (the main insured for an index the case does not have).
CString InsuredName(int i);
// The age in year 1 of insured i of the case (the main insured's when it has no such one).
int InsuredAge(int i);
