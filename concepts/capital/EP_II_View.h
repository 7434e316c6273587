// EP_II: a lump sum kept in a taxed personal investment against the same sum paying the
// policy's premiums, from a single-premium deferred annuity that holds it (SPDA funding) or
// from an annuity it buys for the premium years. The ledger sets the investment's after-tax
// value beside the death benefit and the fund value, each with what is left of the funding.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "concepts/framework/CConceptView.h"
#include "forms/records/CConceptRecord.h"
#include "forms/values/CMoney.h"
#include "platform/WinTypes.h"

class UI_OUTPUTGROUP;

class EP_II_Record : public CConceptRecord {
  DECLARE_SERIAL(EP_II_Record)

 public:
  EP_II_Record() = default;
  // A load that finds a funding flag other than 0 or 1, or a lump-sum mode above 2, is
  // refused (CRecordFormatException) and leaves the record as it was.
  void Serialize(CArchive& ar) override;
  void DescribeFields(RecordFieldList& fields) override;

  BYTE m_bSpdaFunding = 0;       // 1 SPDA funding, 0 annuity funding
  double m_dRateAdjustment = 0.0;
  BYTE m_nLumpSumMode = 0;       // 1 the lump sum follows the premiums, 0 the user's; 2 (only
                                 // from a file) prints the premium paragraph
  double m_dFundingRate = 0.0;
  CMoney m_mLumpSum;
  double m_dInterestWeight = 0.0;
  double m_dDividendWeight = 0.0;
  double m_dCapitalGainsWeight = 0.0;
  double m_dDeferredGainsWeight = 0.0;
};

class EP_II_View : public CConceptView {
  DECLARE_DYNCREATE(EP_II_View)

 public:
  static constexpr int kConceptIndex = 0;
  static constexpr UINT kDialog = 101;
  static constexpr UINT kCalcPremiumButton = 1221;
  // The ledger groups: the investment, and the policy under each funding.
  static constexpr int kInvestmentTable = 0;
  static constexpr int kAnnuityTable = 1;
  static constexpr int kSpdaTable = 2;

  EP_II_View();

  static int Validation(HWND control, UINT id, void* value);
  // The same for a known view: the common checks, then the concept's own.
  int Validate(UINT id, void* value);

  void OnInitialUpdate() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void PrintAssumptions(UINT sections, double d1, double d2, double d3, double d4, double d5, double d6) override;
  void PrintConceptText() override;
  double GetChartValue(int chart, int series) override;
  void GetChartNote(int chart, CString& note) override;
  BOOL Calculate() override;
  void BindControls(BOOL bNew) override;
  void InitFromCaseData() override;
  void UpdateControls() override;
  BOOL ValidateAll(BOOL bCheckTable) override;
  void DescribeResults(ConceptResultList& results) const override;

  // The present value of the premiums at the funding rate: the lump sum that pays them.
  double PremiumsPresentValue() const;
  // The annual premium the lump sum pays over the premium years (the button's figure).
  double GetPremium() const;
  CString PremiumMessage() const;
  void OnCalcPremium();
  // A(s, r): what the annuity still holds from premium year s on, at discount rate r.
  std::int64_t AnnuityValue(int s, double r) const;
  // The paragraphs PrintConceptText prints, in order; the last closes the text.
  std::vector<std::string> ConceptTextKeys() const;
  // The policy table of the record's funding (1 annuity, 2 SPDA).
  int PolicyTable() const;

  EP_II_Record* GetRecord() const { return static_cast<EP_II_Record*>(GetConceptRecord()); }

 private:
  int ValidateOwn(UINT id, void* value);
  // The lump sum after a change of one of its inputs, in the lump-sum mode's way.
  void UpdateLumpSumControl();
  // Gives the policy ledger to the funding's table and takes it from the other one.
  void ChooseTables();
};
