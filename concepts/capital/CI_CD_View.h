// The two corporate concepts that work from the case data alone: CI_CD follows the
// policy's adjusted cost base against its proceeds (the part above it credits the capital
// dividend account), and CI_NC the net cost of pure insurance as the corporation's tax
// deduction.
#pragma once
#include "concepts/capital/CapitalRecords.h"
#include "concepts/framework/CConceptView.h"
#include "forms/values/CL_VALUES.h"

class CI_CD_View : public CConceptView {
  DECLARE_DYNCREATE(CI_CD_View)

 public:
  static constexpr int kConceptIndex = 9;
  static constexpr UINT kDialog = 110;

  CI_CD_View();

  void PrintConceptText() override;
  double GetChartValue(int chart, int series) override;
  BOOL Calculate() override;

  // Column 4 of a year whose proceeds are 0 has no percentage: it is printed blank.
  BOOL IsLedgerCellEmpty(int table, int column) override;

  // The premiums paid up to each year, filled by Calculate for the chart.
  double m_dCumulativePremium[CL_VALUES::kYears] = {};
};

class CI_NC_View : public CConceptView {
  DECLARE_DYNCREATE(CI_NC_View)

 public:
  static constexpr int kConceptIndex = 10;
  static constexpr UINT kDialog = 111;

  CI_NC_View();

  void PrintConceptText() override;
  double GetChartValue(int chart, int series) override;
  BOOL Calculate() override;
};
