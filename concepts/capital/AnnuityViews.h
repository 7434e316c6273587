// CG_CA, EP_IA and CG_IA: an amount placed at a plain interest rate, taxed in full, against
// an annuity of which only a part is taxable; CG_CA adds the donation credit of a gift
// annuity over the client's life expectancy, EP_IA the premium of an insurance paid out of
// the annuity, and CG_IA the payments to up to five beneficiaries, the charities among them
// earning a credit. None has a yearly calculation: each prints a one-page summary.
#pragma once
#include "concepts/capital/AnnuityRecords.h"
#include "concepts/capital/AnnuitySummary.h"
#include "concepts/framework/CConceptView.h"

class AnnuityView : public CConceptView {
 public:
  static constexpr double kMaxRate = 0.3;
  static constexpr int kCapitalMessage = 11;
  static constexpr int kAmountMessage = 27;
  static constexpr int kRangeMessage = 13;
  static constexpr int kEmptyTableMessage = 29;

  // The record's part the three concepts share, as pointers to its members.
  struct Inputs {
    BYTE* monthly = nullptr;
    CMoney* capital = nullptr;
    CMoney* payment = nullptr;
    CMoney* taxable = nullptr;
    CMoney* premium = nullptr;  // EP_IA only
    double* rate = nullptr;
  };

  AnnuityView(UINT nIDTemplate, const char* dialogName, const char* iconName, BOOL hasTables, const DWORD* helpIds);

  // The field checks (the same rules by field for the three concepts).
  static int Validation(HWND control, UINT id, void* value);
  int Validate(UINT id, void* value);
  int ValidateOwn(UINT id, void* value);
  BOOL ValidateAll(BOOL bCheckTable) override;
  BOOL Calculate() override { return TRUE; }  // the summary is computed as it is printed

  virtual Inputs GetInputs() const = 0;
  // The control of the comparison rate (1216, or EP_IA's 1217) and of the premium (EP_IA's
  // 1216; 0 for none).
  virtual UINT RateControl() const { return 1216; }
  virtual UINT PremiumControl() const { return 0; }

  BOOL IsT100Case() const;
  AnnuitySummary::PlainInterest Plain() const;

 protected:
  // The lines of the summary: a label at labelX, its colon right-aligned at colonX and the
  // value right-aligned at valueX (resultX for a result line).
  struct Geometry {
    double labelX, colonX, valueX, resultX;
  };
  void MoneyLine(const Geometry& g, const std::string& label, double amount, bool result) const;
  void PercentLine(const Geometry& g, const std::string& label, double percent, bool result) const;
  std::string Caption(int code) const;
  std::string Money(double amount) const;
  // The first block (plain interest) as every summary prints it.
  void PrintPlainBlock(const Geometry& g, const AnnuitySummary::PlainInterest& p);
  // Steps 3 and 4: the assumptions page, the remarks, and the summary's own page.
  void PrintAssumptionsAndRemarks();
  // EP_IA and CG_IA: the client fields come from a T100 case only; elsewhere they are the user's.
  void UpdateClientFields(int lastEnabled);
  void ApplyInsuredAnnuitySections(UINT& sections) const;
  void DescribePlain(ConceptResultList& results, const AnnuitySummary::PlainInterest& p) const;
};

class CG_CA_View : public AnnuityView {
  DECLARE_DYNCREATE(CG_CA_View)

 public:
  static constexpr int kConceptIndex = 21;
  static constexpr UINT kDialog = 122;
  CG_CA_View();

  void PrintAssumptions(UINT sections, double d1, double d2, double d3, double d4, double d5, double d6) override;
  void PrintConceptText() override;
  void BindControls(BOOL bNew) override;
  void UpdateControls() override;
  void DescribeResults(ConceptResultList& results) const override;
  Inputs GetInputs() const override;

  CG_CA_Record* GetRecord() const { return dynamic_cast<CG_CA_Record*>(GetConceptRecord()); }
  AnnuitySummary::GiftAnnuity Gift() const;
};

class EP_IA_View : public AnnuityView {
  DECLARE_DYNCREATE(EP_IA_View)

 public:
  static constexpr int kConceptIndex = 2;
  static constexpr UINT kDialog = 103;
  EP_IA_View();

  void PrintAssumptions(UINT sections, double d1, double d2, double d3, double d4, double d5, double d6) override;
  void PrintConceptText() override;
  void BindControls(BOOL bNew) override;
  void InitFromCaseData() override;
  void UpdateControls() override;
  void DescribeResults(ConceptResultList& results) const override;
  Inputs GetInputs() const override;
  UINT RateControl() const override { return 1217; }
  UINT PremiumControl() const override { return 1216; }

  EP_IA_Record* GetRecord() const { return dynamic_cast<EP_IA_Record*>(GetConceptRecord()); }
  AnnuitySummary::InsuredAnnuity Insured() const;
};

class CG_IA_View : public AnnuityView {
  DECLARE_DYNCREATE(CG_IA_View)

 public:
  static constexpr int kConceptIndex = 23;
  static constexpr UINT kDialog = 124;
  // The command that brings the data-table tab forward, and the tab it shows.
  static constexpr UINT kShowTableCommand = 32780;
  static constexpr int kTableTab = 2;
  CG_IA_View();

  void PrintAssumptions(UINT sections, double d1, double d2, double d3, double d4, double d5, double d6) override;
  void PrintConceptText() override;
  void BindControls(BOOL bNew) override;
  void InitFromCaseData() override;
  void UpdateControls() override;
  BOOL ValidateAll(BOOL bCheckTable) override;
  BOOL IsDataTableEmpty() override;
  void DescribeResults(ConceptResultList& results) const override;
  Inputs GetInputs() const override;
  // The View menu's Table command brings the beneficiaries' tab forward.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  CG_IA_Record* GetRecord() const { return dynamic_cast<CG_IA_Record*>(GetConceptRecord()); }

  // The income after tax and after the beneficiaries' payments, with their credits.
  struct Beneficiaries {
    double afterTax = 0.0;  // D before the payments
    double credits = 0.0;   // G
    double income = 0.0;    // D after
  };
  Beneficiaries Shares() const;
};
