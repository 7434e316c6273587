// WN_SD: a split-dollar arrangement between the client and an employer. A yearly amount
// paid up to an age becomes a level deposit over the premium years at 4 %, which splits the
// premiums in two; the face amount until the death benefit's transfer splits the death
// benefit in two. The radio choices reach the record only through the data exchange.
#pragma once
#include "concepts/framework/CConceptView.h"
#include "concepts/planning/WN_SD_Record.h"

class WN_SD_View : public CConceptView {
  DECLARE_DYNCREATE(WN_SD_View)

 public:
  static constexpr int kConceptIndex = 35;
  static constexpr UINT kDialog = 241;
  static constexpr double kDepositRate = 0.04;
  // The radio groups: the transfer (no transfer, to an age, to a year) and the ownership
  // (cash value, death benefit).
  static constexpr UINT kNoTransfer = 1122, kTransferToAge = 1123, kTransferToYear = 1124;
  static constexpr UINT kOwnsCashValue = 1125, kOwnsDeathBenefit = 1126;

  WN_SD_View();

  void DoDataExchange(BOOL saveAndValidate) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void PrintAssumptions(UINT sections, double d1, double d2, double d3, double d4, double d5, double d6) override;
  void PrintConceptText() override;
  double GetChartValue(int chart, int series) override;
  void GetChartNote(int chart, CString& note) override;
  BOOL Calculate() override;
  void BindControls(BOOL bNew) override;
  void UpdateControls() override;
  BOOL ValidateAll(BOOL bCheckTable) override;

  // The level yearly deposit over the premium years worth, at 4 % with payments at the start
  // of each year, the split amount paid up to its age; 0 without premium years.
  double LevelDeposit() const;

  void OnNoTransfer();
  void OnTransferToAge();
  void OnTransferToYear();
  void OnOwnerChanged();

  WN_SD_Record* GetRecord() const { return static_cast<WN_SD_Record*>(GetConceptRecord()); }

 private:
  // The radio group of count buttons from first: the index of the checked one into value
  // (saving), or the button of index value checked and the others cleared.
  void ExchangeRadio(BOOL save, UINT first, int count, LONG& value);
  void MarkForRecalculation();
};
