// The views of the two estate asset plans, TP_AP and its variant WN_PE: every registered
// plan and non-registered asset projected year by year, the income tax due each year if
// the client died then (registered plans fully taxable, non-registered assets on the
// included part of their gain less the exemption the eligible ones may use), that tax as a
// share of the estate, four ways of paying it at a chosen age, and the illustration with
// its problem-size section, ledgers, solutions page and asset-by-asset tables. The two
// concepts differ in their estate-tax ledger, premium accumulation, page header, footer,
// logo and solutions, so one class does both.
#pragma once
#include <string>
#include <vector>

#include "concepts/framework/CConceptView.h"
#include "concepts/planning/AssetRecords.h"
#include "forms/values/CL_VALUES.h"

class CAssetPlanView : public CConceptView {
 public:
  enum class Kind { AssetPlan, EstatePlan };  // TP_AP, WN_PE

  // The binders of the eight fields after the common twelve.
  enum : int {
    kExemption = 12, kPrintCostTable, kLoanRate, kExtraCostRate, kSolutionAge, kPrintAssetTables, kLoanYears,
    kPremiumRate
  };
  static constexpr double kMaxExemption = 500000.0;
  static constexpr double kMinPremiumRate = 0.03;
  static constexpr double kMaxPremiumRate = 0.10;
  static constexpr short kMinLoanYears = 5;
  static constexpr short kMaxLoanYears = 15;
  static constexpr int kExemptionMessage = 25;
  static constexpr int kEmptyTablesMessage = 31;
  static constexpr int kPremiumRateMessage = 55;
  static constexpr int kLoanYearsMessage = 58;

  // One registered plan or non-registered asset, read from either concept's rows.
  struct RegisteredPlan {
    std::string name;
    double value = 0, rate = 0, contribution = 0, income = 0, indexRate = 0, minimumIncome = 0;
    int maturityAge = 0, owner = 0;
  };
  struct Holding {
    std::string name;
    bool eligible = false;
    double cost = 0, marketValue = 0, projectedRate = 0;
  };

  // The four ways of paying the tax at the solution age.
  struct Solutions {
    int solutionAge = 0;  // kept within the projection
    int years = 0;        // n: the solution age less the client's age
    double tax = 0, extraCost = 0, payment = 0, interest = 0;
    int premiumYears = 0;
    double firstPremium = 0, premiumCost = 0;
  };

  CAssetPlanView(Kind kind, UINT templateId, const char* dialogName, const char* iconName,
                 HVALIDATEPROC validation, const DWORD* helpIds);

  Kind GetKind() const { return m_kind; }
  AssetPlanFields* GetPlanFields() const;
  std::vector<RegisteredPlan> RegisteredPlans() const;
  std::vector<Holding> Holdings() const;

  void BindControls(BOOL bNew) override;
  void InitFromCaseData() override;
  void UpdateControls() override;
  BOOL ValidateAll(BOOL bCheckTable) override;
  BOOL IsDataTableEmpty() override;
  BOOL Calculate() override;
  void DescribeResults(ConceptResultList& results) const override;
  void GetChartNote(int chart, CString& note) override;

  void PrintPageHeader(int table) override;
  void PrintPageFooter(int table) override;
  int PrintLedgerCells(int table) override;
  void PrintLedgerTable(int table) override;
  void PrintConceptText() override;
  int PrintReport(BOOL bDraw, BOOL bCounting) override;
  void PrintLogo(CDC* pDC, int page) override;
  virtual void PrintLedgerRow(int table, BOOL shaded, BOOL byAge);

  // The concept's check of one control after the common checks: 0 accepts; otherwise the
  // value is clamped, the message shown and 1 returned.
  int Validate(UINT id, void* value);
  static int ValidateControl(HWND control, UINT id, void* value);

  // The years the assets are projected: the record's last age less its age, at most 100.
  int ProjectionYears() const;
  // The solution costs of the last calculation's ledger.
  Solutions ComputeSolutions() const;
  // The yearly payment that repays `tax` over `years` at `rate`; at a rate of 0 the
  // formula's limit, tax / years.
  static double LoanPayment(double tax, double rate, int years);
  // The minimum withdrawal of a registered plan of `value` whose owner is `age`.
  static double MinimumWithdrawal(double value, int age);

  // The attained ages the ledgers print after their years (WN_PE adds the solution age).
  std::vector<int> AgeRows() const;

  // The asset columns: registered plans, then non-registered assets, then the total.
  std::vector<CL_VALUES> m_assetColumns;

 private:
  CL_VALUES* Column(int group, int column) const;
  double Value(int group, int column, int year) const;
  std::string Caption(int code) const;
  void PrintProblemSize();
  void PrintSolutions();
  void PrintAssetTables();
  void PrintHeadingBox(const std::vector<int>& captions, const std::vector<double>& x,
                       const std::vector<bool>& left);

  Kind m_kind;
};

class TP_AP_View : public CAssetPlanView {
  DECLARE_DYNCREATE(TP_AP_View)

 public:
  static constexpr int kConceptIndex = 34;
  static constexpr UINT kDialog = 240;
  static const DWORD kHelpIds[];
  TP_AP_View();
  static int Validation(HWND control, UINT id, void* value);
  TP_AP_Record* GetRecord() const { return static_cast<TP_AP_Record*>(GetConceptRecord()); }
};

class WN_PE_View : public CAssetPlanView {
  DECLARE_DYNCREATE(WN_PE_View)

 public:
  static constexpr int kConceptIndex = 36;
  static constexpr UINT kDialog = 242;
  static const DWORD kHelpIds[];
  WN_PE_View();
  static int Validation(HWND control, UINT id, void* value);
  WN_PE_Record* GetRecord() const { return static_cast<WN_PE_Record*>(GetConceptRecord()); }
};
