// TP_CG: a list of capital assets, each grown at its own rate, and the capital-gains tax
// that selling them (or their deemed disposition) would cost each year, less the exemption
// the qualifying assets may use. The common illustration, with the assets listed in the
// concept text and three summary lines in the assumptions.
#pragma once
#include "concepts/framework/CConceptView.h"
#include "concepts/planning/AssetRecords.h"

class TP_CG_View : public CConceptView {
  DECLARE_DYNCREATE(TP_CG_View)

 public:
  static constexpr int kConceptIndex = 3;
  static constexpr UINT kDialog = 104;

  TP_CG_View();

  static int Validation(HWND control, UINT id, void* value);
  int Validate(UINT id, void* value);

  void PrintAssumptions(UINT sections, double d1, double d2, double d3, double d4, double d5, double d6) override;
  void PrintConceptText() override;
  void GetChartNote(int chart, CString& note) override;
  BOOL Calculate() override;
  void BindControls(BOOL bNew) override;
  BOOL ValidateAll(BOOL bCheckTable) override;
  BOOL IsDataTableEmpty() override;
  void DescribeResults(ConceptResultList& results) const override;

  // Asset i's value at the end of year index y (y = -1: its market value now).
  double AssetValue(int i, int y) const;
  // The tax of year index y on the total gain less the exemption used; negative for a loss.
  double Tax(int y) const;
  // The percentage growth of the assets' total in year y, over at least 1.
  double Growth(int y) const;

  TP_CG_Record* GetRecord() const { return static_cast<TP_CG_Record*>(GetConceptRecord()); }

  CMoney m_mFirstYearTax;
  double m_dFirstYearGrowth = 0.0;

 private:
  void PrintAssetList();
};
