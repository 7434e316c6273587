// The views of RP_IG and RP_ST: a retirement income drawn two ways side by side. The policy
// pays withdrawals from its fund (the withdrawal engine, mode 0, or the case's own
// withdrawal columns); a taxable side account takes the ledger's deposits, earns the band
// rates plus a spread, is taxed on its earnings by the investment mix and pays the same
// after-tax income, grossed up for the tax on the deferred gains each payment realises.
// RP_IG can also have the side account pay a ten-year renewable term insurance (T10),
// priced from the insurer edition's rate table. RP_ST is RP_IG without that option and
// with its policy columns one to the left; one class does both.
#pragma once
#include <memory>
#include <vector>

#include "concepts/framework/CConceptView.h"
#include "concepts/retirement/IncomeStreamRecord.h"
#include "forms/stores/CTableFile.h"
#include "forms/values/CL_VALUES.h"

class CIncomeStreamView : public CConceptView {
 public:
  enum class Kind { Insured, Stream };

  static constexpr int kNever = 999;
  // The first binder of the concept's own fields (control 1212).
  static constexpr int kFirstOwnBinder = 12;
  // Doubles in the Quillon Life rate file: 60 ages x 48.
  static constexpr int kQuillonRates = 2880;
  static constexpr const char* kQuillonMissing = "ERROR: Cannot load Quillon Life T10 rate file";

  CIncomeStreamView(Kind kind, UINT templateId, const char* dialogName, const char* iconName,
                    HVALIDATEPROC validation, const DWORD* helpIds);

  CIncomeStreamRecord* GetStreamRecord() const;
  Kind GetKind() const { return m_kind; }
  bool IsInsured() const { return m_kind == Kind::Insured; }

  // Result columns of group 0, by content.
  int WithdrawalColumn() const { return 1; }
  int InterestColumn() const { return 2; }
  int TaxColumn() const { return 3; }
  int ValueColumn() const { return 4; }
  int CostColumn() const { return IsInsured() ? 5 : -1; }
  int FundColumn() const { return IsInsured() ? 6 : 5; }
  int GrossColumn() const { return IsInsured() ? 7 : 6; }
  int DeathBenefitColumn() const { return IsInsured() ? 8 : 7; }
  // The control of the first share (RP_IG 1218, RP_ST 1217).
  UINT FirstShareControl() const { return IsInsured() ? 1218u : 1217u; }

  void BindControls(BOOL bNew) override;
  void InitFromCaseData() override;
  void UpdateControls() override;
  BOOL ValidateAll(BOOL bCheckTable) override;
  BOOL Calculate() override;
  void DescribeResults(ConceptResultList& results) const override;

  void PrintAssumptions(UINT sections, double d1, double d2, double d3, double d4, double d5, double d6) override;
  BOOL IsLedgerRowEmpty(int table) override;
  BOOL IsLedgerRowSignificant(int table) override;
  int PrintLedgerCells(int table) override;
  void PrintConceptText() override;
  int GetChartFirstYear(int mode, int chart) override;
  int GetChartEndYear(int mode, int chart) override;
  double GetChartValue(int chart, int series) override;
  void GetChartNote(int chart, CString& note) override;

  // The concept's check of one field after the common checks: 0 accepts; otherwise the
  // value is clamped to the bound it broke, the message shown and 1 returned.
  int ValidateField(UINT id, void* value);
  static int ValidateControl(HWND control, UINT id, void* value);

  // RP_IG: the T10 cost of the current year into the cost column.
  void ComputeInsuranceCost();
  // The side account's payment before tax that leaves W after the tax on the deferred
  // gains it realises (q the gain share, c the inclusion rate, T the tax rate); a gross-up
  // that would take all of the payment or more in tax is not applied.
  static double GrossUp(double W, double q, double c, double T);
  // The share of the balance F that is unrealised gain U: 0 without a balance, never above 1.
  static double GainShare(double U, double F);
  // The insurer's face-amount band of the T10 tables.
  static int OrnwellBand(double face);
  static int QuillonBand(double face);
  // TRUE when the installation's edition prices T10 from the Quillon Life rate file and
  // that file could not be read.
  bool QuillonRatesMissing() const;

  HMODULE m_hWithdrawalLibrary = nullptr;  // held during Calculate only
  CL_VALUES m_LibraryCostColumn;           // RP_IG: the cost a case's own library gives
  int m_nAccountDepletionYear = kNever;
  int m_nPolicyDepletionYear = kNever;
  std::unique_ptr<CTableFile> m_pT10Table;     // Ornwell: OR10YR, rate per 100 of face
  std::unique_ptr<std::vector<double>> m_pT10Rates;  // Quillon Life, Vantry: per 1000 of face

 private:
  int CheckField(UINT id, void* value);
  CL_VALUES* Column(int column) const;
  const char* Caption(int n) const;
  void LoadT10Rates();

  Kind m_kind;
};

class RP_IG_View : public CIncomeStreamView {
  DECLARE_DYNCREATE(RP_IG_View)

 public:
  RP_IG_View();
  static int Validation(HWND control, UINT id, void* value);
  static const DWORD kHelpIds[];
};

class RP_ST_View : public CIncomeStreamView {
  DECLARE_DYNCREATE(RP_ST_View)

 public:
  RP_ST_View();
  static int Validation(HWND control, UINT id, void* value);
  static const DWORD kHelpIds[];
};
