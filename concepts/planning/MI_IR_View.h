// MI_IR: year by year, the yearly rate of return that two of a policy's value columns
// represent on the deposits paid into it, each deposit invested at the start of its year;
// solved by bisection from the previous year's answer.
#pragma once
#include "concepts/framework/CConceptView.h"
#include "concepts/planning/MI_IR_Record.h"
#include "forms/values/CL_VALUES.h"

class MI_IR_View : public CConceptView {
  DECLARE_DYNCREATE(MI_IR_View)

 public:
  static constexpr int kConceptIndex = 24;
  static constexpr UINT kDialog = 125;
  static constexpr int kMaxHalvings = 30;

  MI_IR_View();

  void PrintAssumptions(UINT sections, double d1, double d2, double d3, double d4, double d5, double d6) override;
  void PrintConceptText() override;
  BOOL Calculate() override;
  void BindControls(BOOL bNew) override;
  void UpdateControls() override;

  // The yield of year m_nYear of values on deposits; NaN (no figure) for a first year
  // whose value is not above 0.
  double SolveYield(CL_VALUES* deposits, CL_VALUES* values);
  // (target / max(depositsToDate, 1))^(1 / (n + 1)) - 1; NaN for a target not above 0,
  // which has no such rate.
  static double FirstEstimate(int n, double target, double depositsToDate);
  double AccumulatedValue(double rate) const;
  double Bisect();

  MI_IR_Record* GetRecord() const { return static_cast<MI_IR_Record*>(GetConceptRecord()); }

  int m_nTargetYear = 0;
  double m_dPremiumsToDate = 0.0;
  double m_dTolerance = 1e-5;
  double m_dLowRate = 0.0;
  double m_dHighRate = 0.0;
  double m_dTrialRate = 0.0;
  double m_dTrialValue = 0.0;
  double m_dPreviousRate = 0.0;
  double m_dRateChange = 0.0;
  double m_dTargetValue = 0.0;
  CL_VALUES* m_pDepositColumn = nullptr;
  CL_VALUES* m_pValueColumn = nullptr;
  // The halvings of the last Bisect (at most kMaxHalvings).
  int m_nHalvings = 0;
};
