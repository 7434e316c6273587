#include "concepts/retirement/RetirementFundingView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "concepts/framework/CIllustrationWriter.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/framework/WithdrawalCall.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/UI_DATARECORD.h"
#include "forms/stores/CLayoutCell.h"
#include "forms/stores/CLayoutTable.h"
#include "forms/stores/CReportLayout.h"
#include "forms/stores/InstalledData.h"
#include "platform/CheckedFormat.h"
#include "platform/MessageBox.h"
#include "platform/win/Resources.h"

namespace {

// Ledger tables and the result groups that feed them.
constexpr int kDepositTable = 0;
constexpr int kAccountTable = 1;
constexpr int kLoanTable = 2;

// The sums of the four shares are compared with this slack, as they are typed in percent.
constexpr double kShareSumLow = 0.999999;
constexpr double kShareSumHigh = 1.000001;

double Power(double base, int exponent) { return std::pow(base, static_cast<double>(exponent)); }

std::string AppText(int n) { return GetConceptViewHost().GetText("IDST_APP", n).ToStdString(); }

}  // namespace

// ---------------------------------------------------------------------------------------
// Construction.

CRetirementFundingView::CRetirementFundingView(Kind kind, UINT templateId, const char* dialogName,
                                               const char* iconName, HVALIDATEPROC validation,
                                               const DWORD* helpIds)
    : CConceptView(templateId, dialogName, iconName, validation, FALSE), m_kind(kind) {
  m_bExemptWarning = TRUE;
  SetHelpIds(helpIds);
  // The Belmora edition's base already holds the table: it stays the one owner of one table.
  if (m_pLifeExpTable == nullptr) m_pLifeExpTable = std::make_unique<CTableFile>(g_dataDir, "LIFEEXP", 4);
}

CRetirementFundingRecord* CRetirementFundingView::GetFundingRecord() const {
  return dynamic_cast<CRetirementFundingRecord*>(GetConceptRecord());
}

CL_VALUES* CRetirementFundingView::Column(int group, int column) const {
  CConceptDoc* doc = GetDocument();
  UI_OUTPUTGROUP* g = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(group) : nullptr;
  return g != nullptr ? g->GetColumn(column) : nullptr;
}

const char* CRetirementFundingView::Caption(int n) const {
  CConceptDoc* doc = GetDocument();
  const CReportLayout* layout = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  const char* text = layout != nullptr ? layout->GetCaptionText(n) : nullptr;
  return text != nullptr ? text : "";
}

// ---------------------------------------------------------------------------------------
// The record and its controls.

void CRetirementFundingView::BindControls(BOOL bNew) {
  CConceptView::BindControls(bNew);
  CRetirementFundingRecord* r = GetFundingRecord();
  if (r == nullptr) return;
  const UI_VALUEREF own[] = {&r->m_mWithdrawal,    &r->m_dIndexRate,     &r->m_nFirstYear,     &r->m_nLastYear,
                             &r->m_dSpread,        &r->m_dLoanSpread,    &r->m_dInterestShare, &r->m_dDividendShare,
                             &r->m_dRealisedShare, &r->m_dDeferredShare, &r->m_bSolveMaximum,  &r->m_nLoanToValue,
                             &r->m_nHorizonAge};
  for (int k = 0; k < static_cast<int>(std::size(own)); ++k)
    if (UI_CONTROL* binder = GetBinder(kWithdrawal + k)) binder->Layout(own[k], bNew);
}

void CRetirementFundingView::InitFromCaseData() {
  CConceptView::InitFromCaseData();
  if (CRetirementFundingRecord* r = GetFundingRecord()) r->m_dLoanSpread = 0.02;
}

int CRetirementFundingView::HorizonFromTable() const {
  const CRetirementFundingRecord* r = GetFundingRecord();
  const CTableFile* table = m_pLifeExpTable.get();
  if (r == nullptr || table == nullptr || table->GetRowCount() == 0) return 0;
  const int issueAge = r->m_nAge;
  // A row past the table's last age reads its last row: the table is never read outside.
  auto cell = [table](int row, int column) {
    row = std::clamp(row, 0, table->GetRowCount() - 1);
    column = std::clamp(column, 0, table->GetColumnCount() - 1);
    return static_cast<int>(table->GetValue(row, column) * 1000.0);
  };
  if (g_pBridgeInfo != nullptr && g_pBridgeInfo->m_nPolicyType == 2) {
    const CInternalBridgeInfo& c = *g_pBridgeInfo;
    const int k = c.m_Insureds[0].m_nAge > c.m_Insureds[1].m_nAge ? 1 : 0;
    const int row = std::max(0, static_cast<int>(c.m_Insureds[k].m_nAge) - kLifeExpFirstAge);
    const int column = c.m_Insureds[k].m_nClass + 2 * (1 - c.m_Insureds[k].m_nGender);
    return issueAge + cell(row, column);
  }
  if (issueAge < kLifeExpFirstAge) return 100;
  const int column = r->m_nClass + 2 * (1 - r->m_nGender);
  return issueAge + cell(issueAge - kLifeExpFirstAge, column);
}

void CRetirementFundingView::UpdateControls() {
  CConceptView::UpdateControls();
  CRetirementFundingRecord* r = GetFundingRecord();
  if (r == nullptr) return;
  for (int i = kWithdrawal; i <= kLastYear; ++i)
    if (UI_CONTROL* binder = GetBinder(i)) binder->Enable();

  const int issueAge = r->m_nAge;
  const int premiumYears = g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nPremiumYears : 0;
  const int years = g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nYears : 0;

  // A saved illustration keeps the horizon and the years its author chose: they are
  // proposed only for a new one.
  if (!r->IsCreatedForLoading()) {
    if (m_pLifeExpTable != nullptr && m_pLifeExpTable->GetRowCount() > 0)
      r->m_nHorizonAge = static_cast<short>(HorizonFromTable());
    if (r->m_nHorizonAge <= issueAge + premiumYears) {
      r->m_nHorizonAge = static_cast<short>(issueAge + premiumYears + 1);
      MessageBeep(MB_ICONEXCLAMATION);
      CString text;
      LoadString(text, kMessageDepositsBeyondLife);
      AfxMessageBox(text.GetString(), MB_OK | MB_ICONSTOP, AppText(12).c_str());
    }
    r->m_nFirstYear = static_cast<short>(years - 35 > premiumYears + 1 ? years - 35 : premiumYears + 1);
    const int span = r->m_nHorizonAge - issueAge;
    r->m_nLastYear = static_cast<short>(r->m_nFirstYear + 10 < span ? r->m_nFirstYear + 10 : span);
  }
  // A record never holds a last age above 100: the file could not be opened again.
  r->m_nLastAge = static_cast<WORD>(std::min(issueAge + years, static_cast<int>(CConceptRecord::kMaxLastAge)));
  for (int i : {8, static_cast<int>(kFirstYear), static_cast<int>(kLastYear), static_cast<int>(kHorizonAge)})
    if (UI_CONTROL* binder = GetBinder(i)) binder->Refresh();
}

// ---------------------------------------------------------------------------------------
// Validation.

int CRetirementFundingView::CheckField(UINT id, void* value) {
  CRetirementFundingRecord* r = GetFundingRecord();
  if (r == nullptr || value == nullptr) return 0;
  const int issueAge = r->m_nAge;
  const int premiumYears = g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nPremiumYears : 0;
  const int years = g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nYears : 0;
  auto shortIn = [value](int lo, int hi) {
    return UI_DATARECORD::CheckShortRange(static_cast<short*>(value), static_cast<short>(lo), static_cast<short>(hi),
                                          TRUE) != FALSE;
  };
  auto doubleIn = [value](double lo, double hi) {
    return UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), lo, hi, TRUE) != FALSE;
  };
  switch (id) {
    case 1212:
      if (UI_DATARECORD::CheckMoneyRange(static_cast<CMoney*>(value), 1.0, 999999.0, TRUE)) return 0;
      ShowErrorMessage(14);
      return 1;
    case 1213:
      if (doubleIn(0.0, 0.14)) return 0;
      ShowErrorMessageF(15, {14.0, 0.0});
      return 1;
    case 1214:
      if (shortIn(premiumYears + 1, r->m_nLastYear)) return 0;
      ShowErrorMessageF(16, {static_cast<int>(r->m_nLastYear), premiumYears + 1});
      return 1;
    case 1215:
      if (shortIn(r->m_nFirstYear, r->m_nHorizonAge - issueAge)) return 0;
      ShowErrorMessageF(17, {r->m_nHorizonAge - issueAge, static_cast<int>(r->m_nFirstYear)});
      return 1;
    case 1216:
      if (doubleIn(-0.05, 0.05)) return 0;
      ShowErrorMessageF(13, {5.0, -5.0});
      return 1;
    case 1217:
      if (doubleIn(0.02, 0.2)) return 0;
      ShowErrorMessageF(20, {20.0, 2.0});
      return 1;
    case 1218:
    case 1219:
    case 1220:
    case 1221:
      if (doubleIn(0.0, 1.0)) return 0;
      ShowErrorMessageF(13, {100.0, 0.0});
      return 1;
    case 1224:
      if (shortIn(issueAge + r->m_nLastYear, issueAge + years)) return 0;
      ShowErrorMessageF(19, {issueAge + r->m_nLastYear, issueAge + years});
      return 1;
    default:
      return 0;
  }
}

int CRetirementFundingView::ValidateField(UINT id, void* value) {
  if (int refused = ValidateCommon(id, value)) return refused;
  if (!m_bInitialised) return 0;
  return CheckField(id, value);
}

int CRetirementFundingView::ValidateControl(HWND control, UINT id, void* value) {
  auto* view = dynamic_cast<CRetirementFundingView*>(CWnd::FromHandlePermanent(::GetParent(control)));
  return view != nullptr ? view->ValidateField(id, value) : 0;
}

BOOL CRetirementFundingView::ValidateAll(BOOL bCheckTable) {
  if (!CConceptView::ValidateAll(bCheckTable)) return FALSE;
  CRetirementFundingRecord* r = GetFundingRecord();
  if (r == nullptr) return TRUE;
  auto failed = [this](UINT id, void* value) {
    if (CheckField(id, value) == 0) return false;
    FocusBinder(static_cast<int>(id - 1200));
    return true;
  };
  if (failed(1212, &r->m_mWithdrawal) || failed(1213, &r->m_dIndexRate) || failed(1214, &r->m_nFirstYear) ||
      failed(1215, &r->m_nLastYear) || failed(1216, &r->m_dSpread))
    return FALSE;
  const double shares = r->m_dInterestShare + r->m_dDividendShare + r->m_dRealisedShare + r->m_dDeferredShare;
  if (!(shares > kShareSumLow && shares < kShareSumHigh)) {
    ShowErrorMessageF(53, {shares * 100.0});
    FocusBinder(kInterestShare);
    return FALSE;
  }
  if (failed(1224, &r->m_nHorizonAge) || failed(1217, &r->m_dLoanSpread)) return FALSE;
  return TRUE;
}

// ---------------------------------------------------------------------------------------
// Calculation.

namespace {
// The share of the account that is unrealised gain: never more than all of it.
double GainShare(double U, double F) { return F > 0.0 ? std::min(U / std::max(F, 1.0), 1.0) : 0.0; }
}  // namespace

double CRetirementFundingView::GrossPayment(double W, double U, double F, double c, double T) {
  const double denominator = 1.0 - GainShare(U, F) * c * T;
  // A gross-up that would take all of the payment or more in tax is not applied.
  return denominator > 0.0 ? W / denominator : W;
}

double CRetirementFundingView::AdvanceSum(double a, double g, int n, bool indexed) {
  if (indexed) {
    double sum = 0.0;
    for (int j = 0; j < n; ++j) sum += Power(a, n - j) * Power(g, j);
    return sum;
  }
  // a + a^2 + ... + a^n; without interest every term is 1.
  if (a == 1.0) return n;
  return a * (1.0 - Power(a, n)) / (1.0 - a);
}

double CRetirementFundingView::SolveMaximumAdvance(double loanFactor) const {
  const CRetirementFundingRecord* r = GetFundingRecord();
  const CL_VALUES* collateral = Column(kLoanTable, 4);
  if (r == nullptr || collateral == nullptr) return 0.0;
  const double a = loanFactor;
  const double g = 1.0 + r->m_dIndexRate;
  const double p = r->GetLoanToValue();
  const int n = r->m_nLastYear + 1 - r->m_nFirstYear;
  const double sum = AdvanceSum(a, g, n, r->m_dIndexRate > 0.0);
  double best = kUnboundedAdvance;
  bool solved = false;
  // The loan must stay within the collateral in each of the last three years before the
  // horizon; a year before the first policy year has no collateral to set against.
  for (int pass = 0, k = r->m_nHorizonAge - r->m_nAge - 1; pass < 3; ++pass, --k) {
    if (k < 0 || n <= 0 || !(sum > 0.0)) continue;
    const double x = collateral->GetAt(k) * p / Power(a, k + 1 - r->m_nLastYear);
    solved = true;
    if (x / sum < best) best = x / sum;
  }
  return solved ? best : 0.0;
}

BOOL CRetirementFundingView::Calculate() {
  CConceptDoc* doc = GetDocument();
  CRetirementFundingRecord* r = GetFundingRecord();
  if (doc == nullptr || r == nullptr || g_pBridgeInfo == nullptr) return FALSE;
  CInternalBridgeInfo& caseData = *g_pBridgeInfo;

  // Every column the calculation reads or writes must be there before anything changes.
  static constexpr int kUsed[][2] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 0}, {1, 1}, {1, 2},
                                     {1, 3}, {1, 5}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}};
  const bool employee = m_kind == Kind::Employee;
  for (const auto& used : kUsed) {
    // The shareholder's deposit table has no columns 4 and 5.
    if (!employee && used[0] == 0 && used[1] >= 4) continue;
    if (Column(used[0], used[1]) != nullptr) continue;
    AfxMessageBox(("The report layout " + std::string(m_pszIconName) +
                   " lacks result columns this concept calculates: no illustration can be made.")
                      .c_str(),
                  MB_OK | MB_ICONSTOP);
    return FALSE;
  }

  // 1.
  m_dCurrentAmount = r->m_mWithdrawal.GetValue();
  const double a = 1.0 + caseData.m_Bands[0].m_dRate + r->m_dLoanSpread;
  ComputeYearlyCosts();

  // 2. The policy's withdrawals.
  double netWithdrawal[CL_VALUES::kYears] = {};
  {
    WithdrawalArrays arrays;
    arrays.pFundValue = Column(1, 3)->Data();
    arrays.pDeathBenefit = Column(1, 5)->Data();
    arrays.pGrossWithdrawal = Column(1, 0)->Data();
    arrays.pNetWithdrawal = netWithdrawal;
    WithdrawalCallRecords records =
        MakeWithdrawalCallRecords(caseData, *r, r->m_mWithdrawal.GetValue(), r->m_nFirstYear, r->m_nLastYear,
                                  r->m_dIndexRate, 0, arrays);
    WithdrawalDepletion depletion;
    if (!CallWithdrawalEngine(caseData, records.input, records.output, depletion)) return FALSE;
    m_nPolicyDepletionYear = depletion.m_nDepletionYear;
  }

  // 3. The loan advance, and the side account from nothing.
  const double g = 1.0 + r->m_dIndexRate;
  const double p = r->GetLoanToValue();
  double M = r->m_bSolveMaximum != 0 ? SolveMaximumAdvance(a) : r->m_mWithdrawal.GetValue();
  m_dSolvedWithdrawal = M;
  double L = 0.0;
  for (const auto& cleared : {std::pair{1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 5}, {2, 6}, {2, 7}})
    Column(cleared.first, cleared.second)->Clear();
  m_nAccountDepletionYear = kNever;
  double F = 0.0;
  double U = 0.0;

  const double T = r->m_dTaxRate;
  const double c = GetConceptViewHost().GetCapGainsIncRate();
  const double taxRate = TaxBlend(T, r->m_dInterestShare, r->m_dDividendShare, r->m_dRealisedShare, FALSE);
  const int P = caseData.m_nPremiumYears;
  const int N = std::min<int>(caseData.m_nYears, CL_VALUES::kYears);
  const int first = r->m_nFirstYear;
  const int last = r->m_nLastYear;
  auto value = [&caseData](int column, int y) { return caseData.GetScheduleValue(column, y); };
  auto surrenderAfterTax = [&](int y) {
    const double sv = value(1, y);
    return sv - (sv - value(5, y)) * T;
  };

  for (m_nYear = 0; m_nYear < N; ++m_nYear) {
    const int y = m_nYear;
    if (y < first - 1 && y < P) {
      // 4.1 The premium years: the side account takes its deposits.
      if (employee) {
        Column(0, 1)->SetAt(y, r->m_mAmount.GetValue());
        const double d = value(0, y) - Column(0, 0)->GetAt(y);
        Column(0, 2)->SetAt(y, d);
        F += d;
      } else {
        F += Column(0, 0)->GetAt(y);
      }
      const double I = BandInterest(F, 0.0, r->m_dSpread, y);
      if (!employee) Column(0, 1)->SetAt(y, I);
      U += I * r->m_dDeferredShare;
      const double tax = taxRate * I;
      Column(0, employee ? 3 : 2)->SetAt(y, tax);
      F += I - tax;
      if (employee) {
        Column(0, 4)->SetAt(y, F - U * T * c);
        Column(0, 5)->SetAt(y, value(3, y) - r->m_mAmount.GetValue());
      } else {
        Column(0, 3)->SetAt(y, F - U * T * c);
      }
    } else if (y < first - 1) {
      // 4.2 After the deposits, before the withdrawals.
      const double I = BandInterest(F, 0.0, r->m_dSpread, y);
      U += I * r->m_dDeferredShare;
      const double tax = taxRate * I;
      Column(1, 1)->SetAt(y, tax);
      F += I - tax;
      Column(1, 2)->SetAt(y, F - U * T * c);
      Column(1, 3)->SetAt(y, value(2, y));
      Column(1, 5)->SetAt(y, value(3, y));
      Column(2, 7)->SetAt(y, value(3, y));
      Column(2, 5)->SetAt(y, surrenderAfterTax(y));
      Column(2, 6)->SetAt(y, Column(2, 5)->GetAt(y));
    } else {
      // 4.3 The withdrawal years. The side account pays while it lasts.
      if (y < m_nAccountDepletionYear - 1) {
        const double q = GainShare(U, F);
        m_dCurrentAmount = y < last ? r->m_mWithdrawal.GetValue() * Power(g, y - first + 1) : 0.0;
        const double G = GrossPayment(m_dCurrentAmount, U, F, c, T);
        F -= G;
        U -= G * q;
        const double I = BandInterest(F, 0.0, r->m_dSpread, y);
        const double tax = taxRate * I;
        Column(1, 1)->SetAt(y, tax);
        U += I * r->m_dDeferredShare;
        F += I - tax;
        Column(1, 2)->SetAt(y, F - U * T * c);
      }
      // The loan, every withdrawal year.
      if (y >= last) M = 0.0;
      Column(2, 0)->SetAt(y, M);
      L += M;
      M *= g;
      L *= a;
      Column(2, 1)->SetAt(y, L);
      const double collateral = Column(2, 4)->GetAt(y);
      Column(2, 2)->SetAt(y, collateral != 0.0 ? 100.0 * L / collateral : 0.0);
      const double shortfall = L / p - value(2, y);
      Column(2, 3)->SetAt(y, shortfall >= 0.0 ? shortfall : 0.0);
      Column(2, 5)->SetAt(y, surrenderAfterTax(y));
      Column(2, 6)->SetAt(y, Column(2, 5)->GetAt(y) - L);
      Column(2, 7)->SetAt(y, value(3, y) - L);
    }
    // 4.4
    if (F <= 1.0 && m_nAccountDepletionYear == kNever) m_nAccountDepletionYear = y + 1;
  }
  return TRUE;
}

void CRetirementFundingView::DescribeResults(ConceptResultList& results) const {
  results.push_back({"m_nPolicyDepletionYear", static_cast<double>(m_nPolicyDepletionYear), true});
  results.push_back({"m_nAccountDepletionYear", static_cast<double>(m_nAccountDepletionYear), true});
  results.push_back({"m_dSolvedWithdrawal", m_dSolvedWithdrawal, false});
}

// ---------------------------------------------------------------------------------------
// The printed illustration.

void CRetirementFundingView::PrintAssumptions(UINT sections, double, double, double, double, double, double) {
  const CRetirementFundingRecord* r = GetFundingRecord();
  if (r == nullptr) return;
  CConceptView::PrintAssumptions(sections | 4, r->m_dSpread, r->m_dInterestShare, r->m_dDividendShare,
                                 r->m_dRealisedShare, r->m_dDeferredShare, 0.0);
  if (g_pIllustrationWriter != nullptr) g_pIllustrationWriter->AdvanceLines(1);
}

void CRetirementFundingView::PrintPageHeader(int table) {
  CIllustrationWriter* w = g_pIllustrationWriter;
  const CRetirementFundingRecord* r = GetFundingRecord();
  if (w == nullptr || r == nullptr) {
    CConceptView::PrintPageHeader(table);
    return;
  }
  const int layout = w->SetPageLayout(w->GetPageLayout());
  // The common header without its column headings: they are printed once, below this
  // table's own lines and rule (printing them in both places doubled them on every page).
  CConceptView::PrintPageHeader(-1);
  const double width = w->GetLineWidthInches();
  const double band0 = g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_Bands[0].m_dRate : 0.0;
  if (table == kAccountTable) {
    char amount[48];
    r->m_mWithdrawal.Format(TRUE, amount, 0, TRUE, TRUE);
    w->PrintRight(width, "%s: %s", Caption(8), amount);
    w->NewLine();
    if (r->m_dIndexRate > 0.0) {
      w->PrintRight(width, "%s: %0.2lf%%", Caption(10), r->m_dIndexRate * 100.0);
      w->NewLine();
    }
  } else if (table == kLoanTable) {
    w->PrintLeft(0.0, "%s", Caption(7));
    w->PrintLeft(1.5, ": %0.2lf%%", (band0 + r->m_dLoanSpread) * 100.0);
    w->PrintRight(width, "%s: %0.2lf%%", Caption(14), band0 * 100.0);
    w->NewLine();
    w->PrintLeft(0.0, "%s", Caption(15));
    w->PrintLeft(1.5, ": %0.2lf%%", r->GetLoanToValue() * 100.0);
    w->PrintRight(width, "%s: %d", Caption(16), static_cast<int>(r->m_nHorizonAge));
    w->NewLine();
    if (r->m_dIndexRate > 0.0) {
      w->PrintLeft(0.0, "%s: %0.2lf%%", Caption(11), r->m_dIndexRate * 100.0);
      w->NewLine();
    }
    w->SelectFont(2);
    w->ShadeLines(1, 0, 0, 2);
    w->PrintCentred("%s", Caption(12));
    w->NewLine();
    w->PrintCentred("%s", Caption(13));
    w->NewLine();
    w->SelectFont(3);
  }
  w->DrawRule();
  CConceptDoc* doc = GetDocument();
  const UI_OUTPUTGROUP* group = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(table) : nullptr;
  if (group != nullptr && group->GetTable() != nullptr) group->GetTable()->Print(TRUE);
  w->SetPageLayout(layout);
}

BOOL CRetirementFundingView::IsLedgerRowEmpty(int table) {
  if (table != kAccountTable) return FALSE;
  return m_nYear >= m_nAccountDepletionYear && m_nYear >= m_nPolicyDepletionYear ? TRUE : FALSE;
}

BOOL CRetirementFundingView::IsLedgerRowSignificant(int) { return TRUE; }

int CRetirementFundingView::PrintLedgerCells(int table) {
  if (table != kAccountTable) return CConceptView::PrintLedgerCells(table);
  CConceptDoc* doc = GetDocument();
  const UI_OUTPUTGROUP* group = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(table) : nullptr;
  const CLayoutTable* layoutTable = group != nullptr ? group->GetTable() : nullptr;
  if (group == nullptr || layoutTable == nullptr) return 0;
  CIllustrationWriter* w = g_pIllustrationWriter;
  const int y = m_nYear;
  const int count = std::min(group->GetColumnCount(), layoutTable->GetColumnCount());
  auto right = [layoutTable](int k) {
    const CLayoutCell* cell = layoutTable->GetColumn(k);
    return cell != nullptr ? static_cast<double>(cell->GetPosition()) : 0.0;
  };
  auto left = [layoutTable](int k) {
    const CLayoutCell* cell = layoutTable->GetColumn(k);
    return cell != nullptr ? static_cast<double>(cell->GetPosition() - cell->GetSecondPosition()) : 0.0;
  };
  for (int k = 0; k < count; ++k) {
    const CL_VALUES* column = group->GetColumn(k);
    if (w == nullptr || column == nullptr) continue;
    if (k == 1 && y == m_nAccountDepletionYear - 1) w->PrintCentredBetween(left(0), right(2), "%s", Caption(3));
    if (k == 3 && y == m_nPolicyDepletionYear - 1) w->PrintCentredBetween(right(2), right(5), "%s", Caption(4));
    if ((k == 1 || k == 2) && y >= m_nAccountDepletionYear - 1) continue;
    if (k >= 3 && k <= 5 && y >= m_nPolicyDepletionYear - 1) continue;
    if (y > column->GetLastIndex()) continue;
    char text[48];
    CMoney(column->GetAt(y)).Format(TRUE, text, 0, FALSE, TRUE);
    w->PrintRight(right(k), "%s", text);
  }
  return count;
}

void CRetirementFundingView::PrintLedgerTable(int table) {
  CConceptDoc* doc = GetDocument();
  const CRetirementFundingRecord* r = GetFundingRecord();
  UI_OUTPUTGROUP* group = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(table) : nullptr;
  if (r == nullptr || group == nullptr) return;
  const int P = g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nPremiumYears : 0;
  const int from = table == kDepositTable ? 0 : P;
  int to = table == kDepositTable ? P : static_cast<int>(r->m_nLastAge) - static_cast<int>(r->m_nAge);
  // Trailing years with nothing to show are left out.
  while (to > from) {
    m_nYear = to - 1;
    if (!IsLedgerRowEmpty(table)) break;
    --to;
  }
  group->TrimColumns();
  CIllustrationWriter* w = g_pIllustrationWriter;
  for (m_nYear = from; m_nYear < to; ++m_nYear) {
    if (w != nullptr) {
      if (m_nYear == to - 1) w->SuppressPageBreak();
      else w->AllowPageBreak();
    }
    PrintLedgerLine(table);
  }
  if (w != nullptr) w->AllowPageBreak();
}

void CRetirementFundingView::PrintConceptText() {
  CConceptDoc* doc = GetDocument();
  const CRetirementFundingRecord* r = GetFundingRecord();
  if (doc == nullptr || doc->m_pOutputDef == nullptr || r == nullptr) return;
  UI_OUTPUTDEF& output = *doc->m_pOutputDef;
  CIllustrationWriter* w = g_pIllustrationWriter;
  if (w != nullptr) w->NewLine();
  if (const CReportLayout* layout = output.GetLayout(); layout != nullptr && !layout->GetBodyParagraphKey().IsEmpty())
    output.PrintTextBlock(layout->GetBodyParagraphKey().GetString(), FALSE);
  auto depletionLine = [w](const std::string& text) {
    if (w == nullptr) return;
    w->PrintLeft(0.0, "%s", text.c_str());
    w->NewLine();
    w->NewLine();
  };
  if (m_nAccountDepletionYear < kNever)
    depletionLine(FormatChecked(Caption(5), {static_cast<long long>(m_nAccountDepletionYear)}));
  if (m_nPolicyDepletionYear < kNever)
    depletionLine(FormatChecked(Caption(6), {std::string(r->m_strClientName.GetString()),
                                             static_cast<long long>(m_nPolicyDepletionYear)}));
  if (g_pBridgeInfo != nullptr) {
    if (*g_pBridgeInfo->m_strWithdrawalLibPath.GetString() == '\0') output.PrintTextBlock("FF_RP_IG_ESTIMATE", FALSE);
    if (!g_pBridgeInfo->TestFlag(32) && !g_pBridgeInfo->TestFlag(64)) output.PrintTextBlock("FF_GEN_ACB_DISCLAIMER", FALSE);
    if (g_pBridgeInfo->HasSegregatedFund()) output.PrintTextBlock("FF_GEN_SEGFUND_DISCLAIMER", FALSE);
  }
  output.PrintTextBlock("FF_GEN_DISCLAIMER", TRUE);
}

// ---------------------------------------------------------------------------------------
// Charts.

int CRetirementFundingView::GetChartFirstYear(int, int chart) {
  const CRetirementFundingRecord* r = GetFundingRecord();
  if (chart != 0) return 0;
  return r != nullptr ? r->m_nFirstYear - 1 : 0;
}

double CRetirementFundingView::GetChartValue(int chart, int series) {
  const CRetirementFundingRecord* r = GetFundingRecord();
  CConceptDoc* doc = GetDocument();
  if (r == nullptr || doc == nullptr || doc->m_bRecalc) return CConceptView::GetChartValue(chart, series);
  const int y = m_nYear;
  auto at = [this, y](int group, int column) {
    const CL_VALUES* values = Column(group, column);
    return values != nullptr ? values->GetAt(y) : 0.0;
  };
  if (chart == 0) {
    if (series != 0 && series != 1) return CConceptView::GetChartValue(chart, series);
    if (series == 0 && y >= m_nAccountDepletionYear) return 0.0;
    if (series == 1 && y >= m_nPolicyDepletionYear) return 0.0;
    return y < r->m_nLastYear - 1 ? r->m_mWithdrawal.GetValue() : 0.0;
  }
  const int P = g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nPremiumYears : 0;
  if (y < P) {
    if (series == 0) return at(0, m_kind == Kind::Employee ? 4 : 3);
    if (series == 1) return at(0, 5);
    return CConceptView::GetChartValue(chart, series);
  }
  if (series == 0) {
    const double account = at(1, 2);
    return y < m_nAccountDepletionYear && account >= 0.0 ? account : 0.0;
  }
  if (series == 1) return y < m_nPolicyDepletionYear ? at(1, 5) : 0.0;
  return CConceptView::GetChartValue(chart, series);
}

// ---------------------------------------------------------------------------------------
// The two concepts.

IMPLEMENT_DYNCREATE(RP_ER_View, CFormView)
IMPLEMENT_DYNCREATE(RP_SR_View, CFormView)

// Context help: the common fields, the side account's rates and mix, then each concept's own.
const DWORD RP_ER_View::kHelpIds[] = {
    1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148, 1205, 152149, 1206, 152150,
    1207, 152151, 1208, 152152, 1209, 152153, 1210, 152154, 1211, 152155, 1212, 151761, 1213, 151762,
    1214, 151763, 1215, 151764, 1216, 151568, 1217, 151573, 1218, 151569, 1219, 151570, 1220, 151571,
    1221, 151571, 1222, 151767, 1223, 151768, 1224, 151769, 0,    0};
const DWORD RP_SR_View::kHelpIds[] = {
    1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148, 1205, 152149, 1206, 152150,
    1207, 152151, 1208, 152152, 1209, 152153, 1210, 152154, 1211, 152155, 1212, 151777, 1213, 151778,
    1214, 151779, 1215, 151780, 1216, 151568, 1217, 151573, 1218, 151569, 1219, 151570, 1220, 151571,
    1221, 151571, 1222, 151783, 1223, 151784, 1224, 151785, 0,    0};

RP_ER_View::RP_ER_View()
    : CRetirementFundingView(Kind::Employee, 127, "IDD_RP_ER", "IDI_RP_ER", &RP_ER_View::Validation, kHelpIds) {}
int RP_ER_View::Validation(HWND control, UINT id, void* value) { return ValidateControl(control, id, value); }

RP_SR_View::RP_SR_View()
    : CRetirementFundingView(Kind::Shareholder, 239, "IDD_RP_SR", "IDI_RP_SR", &RP_SR_View::Validation, kHelpIds) {}
int RP_SR_View::Validation(HWND control, UINT id, void* value) { return ValidateControl(control, id, value); }
