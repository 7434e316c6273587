// The view of RP_TS: the level gross withdrawal (indexed yearly) that the policy's fund can
// pay through a window and still carry the death benefit to the record's last age, found
// by a bracketing search over the withdrawal engine (mode 1), beside a taxable side account
// that takes the ledger's deposits and pays out its after-tax interest in the same window.
#pragma once
#include <vector>

#include "concepts/framework/WithdrawalCall.h"
#include "concepts/retirement/RP_TS_Record.h"
#include "concepts/retirement/RetirementIncomeView.h"

class RP_TS_View : public CRetirementIncomeView {
  DECLARE_DYNCREATE(RP_TS_View)

 public:
  // The binders of the concept's own fields, one per control 1212 to 1218.
  enum : int { kIndexRate = 12, kFirstYear, kLastYear, kSpread, kInterestShare, kDividendShare, kRealisedShare };
  static constexpr int kSearchPasses = 30;
  static constexpr double kSearchTolerance = 0.001;
  static constexpr double kSearchCap = 999999999.0;
  // Added to the annuity sum of the first guess.
  static constexpr double kEstimateMargin = 0.0035;
  static const DWORD kHelpIds[];

  RP_TS_View();
  static int Validation(HWND control, UINT id, void* value);

  RP_TS_Record* GetRecord() const { return dynamic_cast<RP_TS_Record*>(GetConceptRecord()); }

  void BindControls(BOOL bNew) override;
  void InitFromCaseData() override;
  BOOL ValidateAll(BOOL bCheckTable) override;
  BOOL Calculate() override;
  void DescribeResults(ConceptResultList& results) const override;

  void PrintAssumptions(UINT sections, double d1, double d2, double d3, double d4, double d5, double d6) override;
  BOOL IsLedgerRowEmpty(int table) override;
  BOOL IsLedgerRowSignificant(int table) override;
  int PrintLedgerCells(int table) override;
  void PrintConceptText() override;
  int GetChartEndYear(int mode, int chart) override;
  void GetChartNote(int chart, CString& note) override;

  // The first guess: the fund at the start of the window, less the present value of the
  // insurance costs to the last age, over the growth-ratio annuity sum.
  double EstimateLevelWithdrawal() const;
  double InsuranceCostPresentValue() const;
  double GrowthAnnuitySum() const;
  // The search over the engine already loaded; the solved amount. Leaves the policy
  // columns with the projection of the last amount tried.
  double SolveLevelWithdrawal();
  // One engine run with amount x; TRUE when the death benefit lasts to the last age.
  BOOL TryAmount(double x);

  int ValidateField(UINT id, void* value);

  int m_nAccountDepletionYear = kNever;
  // 999 unless even the solved amount uses the death benefit up before the last age.
  int m_nPolicyDepletionYear = kNever;
  // The amount the illustration states, and how many engine runs the search made.
  double m_dSolvedWithdrawal = 0.0;
  int m_nSearchPasses = 0;
  // The amounts the last search tried, in order.
  std::vector<double> m_trialAmounts;

 private:
  int CheckField(UINT id, void* value);
  CWithdrawalLibrary m_library;  // loaded during Calculate only
  WithdrawalCallRecords m_call{};
};
