/*
 * Projects retirement income drawn from a policy beside the same after-tax income drawn from a
 * taxable side account, and finds the year in which either runs out. The constructor loads term
 * insurance rates for the insured concept, and the validation methods guard the ranges that the
 * calculation relies on. Calculate fills the policy's columns first, then walks the side account
 * year by year, carrying its balance and its untaxed gain forward. The ledger, the text and the
 * charts afterwards read those columns and the two depletion years, so they need a finished
 * calculation.
 */
#include "concepts/retirement/IncomeStreamView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/casedata/InsurerEdition.h"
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
#include "platform/CFile.h"
#include "platform/CheckedFormat.h"
#include "platform/MessageBox.h"

namespace {

// The sums of the four shares are compared with this slack, as they are typed in percent.
constexpr double kShareSumLow = 0.999999;
// Three shares of 33.33 percent add up to 0.9999, which lies below the lower limit and is refused;
// the slack covers rounding, not missing hundredths of a percent.
constexpr double kShareSumHigh = 1.000001;

// The T10 editions' term, yearly fee and age limit.
struct T10Terms {
  // Length of a level-premium term in years; a new premium is worked out whenever the policy year
  // index is a multiple of it.
  int term;
  double fee;
  int ageLimit;
};

// Both editions read the same rate file and share its bands, term, fee and age limit.
bool PricesFromQuillon(InsurerEdition e) { return e == InsurerEdition::QuillonLife || e == InsurerEdition::Vantry; }

}  // namespace

// ---------------------------------------------------------------------------------------
// Construction.

CIncomeStreamView::CIncomeStreamView(Kind kind, UINT templateId, const char* dialogName, const char* iconName,
                                     HVALIDATEPROC validation, const DWORD* helpIds)
    : CConceptView(templateId, dialogName, iconName, validation, FALSE), m_kind(kind) {
  SetHelpIds(helpIds);
  if (IsInsured()) LoadT10Rates();
}

// Depending on the edition, opens a table file, reads a block of raw doubles into memory, or loads
// nothing because the cost comes from the case or from a library.
void CIncomeStreamView::LoadT10Rates() {
  const InsurerEdition edition = GetInsurerEdition();
  if (edition == InsurerEdition::Ornwell) {
    m_pT10Table = std::make_unique<CTableFile>(g_dataDir, "OR10YR", 8);
    return;
  }
  if (!PricesFromQuillon(edition)) return;
  CFileSpec file = g_dataDir;
  file.SetParts(0, nullptr, "QUIL106B", "DBL", TRUE);
  const char* path = file.GetFullPath();
  std::vector<BYTE> bytes(sizeof(double) * kQuillonRates);
  bool read = false;
  try {
    CFile in(path != nullptr ? path : "QUIL106B.DBL", CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone);
    // A read that returns fewer bytes than asked for does not throw, so the count is compared as
    // well.
    read = in.Read(bytes.data(), static_cast<UINT>(bytes.size())) == bytes.size();
  } catch (const CFileException&) {
    read = false;
  }
  // A short file is as unusable as a missing one: no rate is read from outside it. The
  // insurance option is then refused where it is asked for (the check of its field).
  if (!read) {
    AfxMessageBox(kQuillonMissing, MB_OK | MB_ICONSTOP);
    return;
  }
  auto rates = std::make_unique<std::vector<double>>(kQuillonRates);
  for (int i = 0; i < kQuillonRates; ++i) {
    std::uint64_t bits = 0;
    // Builds each number from its low byte upward, whatever the byte order of the machine. Byte 7
    // goes in first and is shifted to the top: 00 00 00 00 00 00 F0 3F becomes 3FF0000000000000,
    // which is 1.0.
    for (int b = 7; b >= 0; --b) bits = (bits << 8) | bytes[static_cast<std::size_t>(i) * 8 + static_cast<std::size_t>(b)];
    std::memcpy(&(*rates)[static_cast<std::size_t>(i)], &bits, sizeof(double));
  }
  // The member is set after the whole file has been converted, so a null pointer reliably means
  // that there are no rates; QuillonRatesMissing rests on this.
  m_pT10Rates = std::move(rates);
}

bool CIncomeStreamView::QuillonRatesMissing() const {
  return IsInsured() && PricesFromQuillon(GetInsurerEdition()) && m_pT10Rates == nullptr;
}

CIncomeStreamRecord* CIncomeStreamView::GetStreamRecord() const {
  // A record of another type gives null here, which the callers test.
  return dynamic_cast<CIncomeStreamRecord*>(GetConceptRecord());
}

CL_VALUES* CIncomeStreamView::Column(int column) const {
  CConceptDoc* doc = GetDocument();
  UI_OUTPUTGROUP* g = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(0) : nullptr;
  // A negative column number yields null too, so a concept may ask for a column that it does not
  // have.
  return g != nullptr && column >= 0 ? g->GetColumn(column) : nullptr;
}

const char* CIncomeStreamView::Caption(int n) const {
  CConceptDoc* doc = GetDocument();
  const CReportLayout* layout = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  const char* text = layout != nullptr ? layout->GetCaptionText(n) : nullptr;
  // An empty text stands in for a missing caption, because callers build strings from the result
  // and pass it to %s.
  return text != nullptr ? text : "";
}

// ---------------------------------------------------------------------------------------
// The record and its controls.

void CIncomeStreamView::BindControls(BOOL bNew) {
  CConceptView::BindControls(bNew);
  CIncomeStreamRecord* r = GetStreamRecord();
  if (r == nullptr) return;
  // The order of this list is the order of the controls on the form, since the k-th value goes to
  // the k-th own binder. Where there is an insurance flag, it pushes the four shares one place
  // further.
  std::vector<UI_VALUEREF> own = {&r->m_mWithdrawal, &r->m_dIndexRate, &r->m_nFirstYear, &r->m_nLastYear,
                                  &r->m_dSpread};
  if (IsInsured()) own.push_back(&r->m_bInsurance);
  for (double* share : {&r->m_dInterestShare, &r->m_dDividendShare, &r->m_dRealisedShare, &r->m_dDeferredShare})
    own.push_back(share);
  for (int k = 0; k < static_cast<int>(own.size()); ++k)
    if (UI_CONTROL* binder = GetBinder(kFirstOwnBinder + k)) binder->Layout(own[static_cast<std::size_t>(k)], bNew);
}

void CIncomeStreamView::InitFromCaseData() {
  CConceptView::InitFromCaseData();
  CIncomeStreamRecord* r = GetStreamRecord();
  if (r == nullptr || g_pBridgeInfo == nullptr) return;
  const CInternalBridgeInfo& c = *g_pBridgeInfo;
  // Withdrawal years carried by the case take precedence over the default retirement years.
  if (c.HasWithdrawals()) {
    r->m_nFirstYear = c.m_nFirstWithdrawalYear;
    r->m_nLastYear = c.m_nLastWithdrawalYear;
    return;
  }
  // The policy years in which the insured is 65 and 75.
  const int a = c.m_nAge;
  // At age 50 the first year is 66 - 50 = 16 and the last is 76 - 50 = 26. Year 16 has index 15,
  // and 50 + 15 = 65.
  r->m_nFirstYear = static_cast<short>(a < 65 ? 66 - a : 0);
  r->m_nLastYear = static_cast<short>(a <= 76 ? 76 - a : 0);
}

void CIncomeStreamView::UpdateControls() {
  CConceptView::UpdateControls();
  const bool caseWithdrawals = g_pBridgeInfo != nullptr && g_pBridgeInfo->HasWithdrawals();
  // The first four own fields are the withdrawal, its index rate and its two years; they are
  // closed when the case supplies the withdrawals itself.
  for (int i = kFirstOwnBinder; i < kFirstOwnBinder + 4; ++i)
    if (UI_CONTROL* binder = GetBinder(i)) {
      if (caseWithdrawals) binder->Disable();
      else binder->Enable();
    }
}

// ---------------------------------------------------------------------------------------
// Validation.

int CIncomeStreamView::CheckField(UINT id, void* value) {
  // Returns 0 to accept and 1 to refuse, after telling the user why. The id decides which type
  // value is cast to, so the caller must pass the field that belongs to that id.
  CIncomeStreamRecord* r = GetStreamRecord();
  if (r == nullptr || value == nullptr) return 0;
  const int premiumYears = g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nPremiumYears : 0;
  const int years = g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nYears : 0;
  auto shortIn = [value](int lo, int hi) {
    return UI_DATARECORD::CheckShortRange(static_cast<short*>(value), static_cast<short>(lo), static_cast<short>(hi),
                                          TRUE) != FALSE;
  };
  auto doubleIn = [value](double lo, double hi) {
    return UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), lo, hi, TRUE) != FALSE;
  };
  const UINT firstShare = FirstShareControl();
  // The shares are tested before the switch because their ids depend on the concept: 1217 is the
  // insurance flag in one form and a share in the other.
  if (id >= firstShare && id < firstShare + 4) {
    if (doubleIn(0.0, 1.0)) return 0;
    // Fields hold fractions while the messages speak in percent, with the upper limit first here
    // and the lower limit first for the index rate.
    ShowErrorMessageF(13, {100.0, 0.0});
    return 1;
  }
  switch (id) {
    case 1212:
      if (UI_DATARECORD::CheckMoneyRange(static_cast<CMoney*>(value), 1.0, 999999.0, TRUE)) return 0;
      ShowErrorMessage(14);
      return 1;
    case 1213:
      if (doubleIn(0.0, 0.14)) return 0;
      ShowErrorMessageF(15, {0.0, 14.0});
      return 1;
    case 1214:
      // Withdrawals may start only after the last premium: with 10 premium years in a 40-year
      // case, years 11 to 40 are accepted.
      if (shortIn(premiumYears + 1, years)) return 0;
      ShowErrorMessageF(16, {years, premiumYears + 1});
      return 1;
    case 1215:
      // The lower limit is the first year now in the record, so the first year has to be settled
      // before this one is checked.
      if (shortIn(r->m_nFirstYear, years)) return 0;
      ShowErrorMessageF(17, {years, static_cast<int>(r->m_nFirstYear)});
      return 1;
    case 1216:
      if (doubleIn(-0.05, 0.05)) return 0;
      ShowErrorMessageF(13, {5.0, -5.0});
      return 1;
    case 1217:
      // RP_IG's insurance flag: without the Quillon Life rates there is no cost to charge.
      if (IsInsured() && *static_cast<BYTE*>(value) != 0 && QuillonRatesMissing()) {
        *static_cast<BYTE*>(value) = 0;
        MessageBeep(MB_ICONEXCLAMATION);
        AfxMessageBox(kQuillonMissing, MB_OK | MB_ICONSTOP);
        return 1;
      }
      return 0;
    default:
      return 0;
  }
}

// The order matters: the common fields are checked first, and this concept's own are accepted
// unchecked until the view is initialised, so filling the form raises no messages.
int CIncomeStreamView::ValidateField(UINT id, void* value) {
  if (int refused = ValidateCommon(id, value)) return refused;
  if (!m_bInitialised) return 0;
  // RP_IG leaves the withdrawal fields alone when the case carries its own withdrawals.
  if (IsInsured() && id >= 1212 && id <= 1215 && g_pBridgeInfo != nullptr && g_pBridgeInfo->HasWithdrawals())
    return 0;
  return CheckField(id, value);
}

int CIncomeStreamView::ValidateControl(HWND control, UINT id, void* value) {
  // The callback gets just a window handle, so the view is found as the permanent MFC object of
  // the control's parent. If there is none, the value is accepted.
  auto* view = dynamic_cast<CIncomeStreamView*>(CWnd::FromHandlePermanent(::GetParent(control)));
  return view != nullptr ? view->ValidateField(id, value) : 0;
}

BOOL CIncomeStreamView::ValidateAll(BOOL bCheckTable) {
  if (!CConceptView::ValidateAll(bCheckTable)) return FALSE;
  CIncomeStreamRecord* r = GetStreamRecord();
  if (r == nullptr) return TRUE;
  auto failed = [this](UINT id, void* value) {
    if (CheckField(id, value) == 0) return false;
    // Control ids start at 1200 and binders at 0, so control 1214 gives focus to binder 14.
    FocusBinder(static_cast<int>(id - 1200));
    return true;
  };
  const bool caseWithdrawals = g_pBridgeInfo != nullptr && g_pBridgeInfo->HasWithdrawals();
  // The checks stop at the first failure, so one message appears and its field has the focus. The
  // first year is tested before the last, whose range starts from it.
  if (!caseWithdrawals && (failed(1212, &r->m_mWithdrawal) || failed(1213, &r->m_dIndexRate) ||
                           failed(1214, &r->m_nFirstYear) || failed(1215, &r->m_nLastYear)))
    return FALSE;
  if (failed(1216, &r->m_dSpread)) return FALSE;
  const double shares = r->m_dInterestShare + r->m_dDividendShare + r->m_dRealisedShare + r->m_dDeferredShare;
  // The condition is written as a negation so that a sum that is not a number is refused too.
  if (!(shares > kShareSumLow && shares < kShareSumHigh)) {
    ShowErrorMessageF(53, {shares * 100.0});
    FocusBinder(static_cast<int>(FirstShareControl() - 1200));
    return FALSE;
  }
  // A document saved with the insurance option meets an installation without its rates.
  if (IsInsured() && failed(1217, &r->m_bInsurance)) return FALSE;
  return TRUE;
}

// ---------------------------------------------------------------------------------------
// Calculation.

double CIncomeStreamView::GainShare(double U, double F) {
  return F > 0.0 ? std::clamp(U / std::max(F, 1.0), 0.0, 1.0) : 0.0;
}

// Finds the amount to sell so that W is left after tax on the gain in it. With W = 1,000, q =
// 0.25, c = 0.5 and T = 0.4, s is 0.95 and the result 1,052.63, of which 52.63 is tax. Where tax
// would take everything, W is returned unchanged rather than divided by zero or a negative number.
double CIncomeStreamView::GrossUp(double W, double q, double c, double T) {
  const double s = 1.0 - std::min(q, 1.0) * c * T;
  return s > 0.0 ? W / s : W;
}

// A limit belongs to the band above it: a face amount of 100,000 is already band 1.
int CIncomeStreamView::OrnwellBand(double face) {
  if (face < 100000.0) return 0;
  if (face < 250000.0) return 1;
  if (face < 500000.0) return 2;
  return 3;
}

// The two lowest limits belong to the band below and the others to the band above: 249,000 is band
// 0, 499,000 is band 1, but 1,000,000 is band 3.
int CIncomeStreamView::QuillonBand(double face) {
  if (face <= 249000.0) return 0;
  if (face <= 499000.0) return 1;
  if (face < 1000000.0) return 2;
  if (face < 5000000.0) return 3;
  if (face < 10000000.0) return 4;
  return 5;
}

// Sets the insurance cost of the year in m_nYear. Years must be computed in rising order from 0,
// because within a term the premium is copied from the year before.
void CIncomeStreamView::ComputeInsuranceCost() {
  CIncomeStreamRecord* r = GetStreamRecord();
  CL_VALUES* cost = Column(CostColumn());
  if (r == nullptr || cost == nullptr || g_pBridgeInfo == nullptr) return;
  const CInternalBridgeInfo& c = *g_pBridgeInfo;
  const int y = m_nYear;
  const InsurerEdition edition = GetInsurerEdition();
  const bool ornwell = edition == InsurerEdition::Ornwell;
  const bool quillon = PricesFromQuillon(edition);
  const bool dunmere = edition == InsurerEdition::Dunmere;
  if (!ornwell && !quillon && !dunmere) {
    const bool fromLibrary = c.TestFlag(CBridgeCaseData::kColumn11) || edition == InsurerEdition::YB;
    // Editions without term rules take the cost straight from the library's column or from the
    // case's schedule 4.
    cost->SetAt(y, fromLibrary ? m_LibraryCostColumn.GetAt(y) : c.GetScheduleValue(4, y));
    return;
  }
  const T10Terms terms = ornwell ? T10Terms{10, 50.0, 75} : quillon ? T10Terms{10, 50.0, 85} : T10Terms{5, 40.0, 75};
  const int A = r->m_nAge;
  const double face = r->m_mAmount.GetValue();
  const int sex = r->m_nGender != 0 ? 1 : 0;
  const int smoker = r->m_nClass != 0 ? 1 : 0;
  // Cover ends at the age limit even in mid-term: issued at 60 with a limit of 75, the cost is 0
  // from y = 15.
  if (A + y >= terms.ageLimit) {
    cost->SetAt(y, 0.0);
    return;
  }
  // Year 0 has remainder 0 for every term, so the step back to y - 1 stays inside the column.
  if (y % terms.term != 0) {
    // The premium is level within a term.
    cost->SetAt(y, cost->GetAt(y - 1));
    return;
  }
  // Selects within a band between the rate of the first term and the rate of the later ones.
  const int t = y == 0 ? 0 : 1;
  double premium = 0.0;
  if (ornwell) {
    const int b = OrnwellBand(face);
    const int age = A + y;
    // Attained ages outside the table's rows have no T10 rate: no cost.
    if (m_pT10Table != nullptr && age >= 16 && age <= 74) {
      // The rows form four blocks of 59 ages, 16 to 74. Sex 1, smoker 0 and age 40 give row 118 +
      // 0 + 24 = 142. Each band has two neighbouring columns, for the first and the later terms.
      const int row = sex * 118 + smoker * 59 + age - 16;
      // A table with fewer rows leaves the premium at 0 instead of being read past its end.
      if (row < m_pT10Table->GetRowCount())
        premium = std::floor(m_pT10Table->GetValue(row, t + 2 * b) * face / 100.0 + 0.5) + terms.fee;
    }
  } else if (quillon) {
    const int b = QuillonBand(face);
    // A renewal rate stands in the row of the age ten years earlier. Issued at 40, the first term
    // uses row 40, the renewal at y = 10 uses row 40 again, and the one at y = 20 uses row 50.
    const int rowAge = (t == 1 ? A - 10 : A) + y;
    // Rows are ages 15 to 74; an age past them (a first term issued at 75 to 84) has no rate.
    if (m_pT10Rates != nullptr && rowAge >= 15 && rowAge <= 74) {
      // An age has 48 numbers: 24 for each sex, 12 for each smoker class, two for each of six
      // bands. Age 40, sex 1, smoker 0, band 2 in the first term is 1200 + 24 + 0 + 0 + 4 = 1228.
      const int index = (rowAge - 15) * 48 + sex * 24 + smoker * 12 + t + 2 * b;
      premium = std::floor(face / 1000.0 * (*m_pT10Rates)[static_cast<std::size_t>(index)] + 0.5) + terms.fee;
    }
  } else {
    // Dunmere has its term, fee and age limit but no rate table of its own: the premium of
    // a term is the case's cost of insurance in the term's first year, held level.
    premium = c.GetScheduleValue(4, y);
  }
  cost->SetAt(y, premium);
}

// Returns FALSE when data, columns or rates are missing or the withdrawal engine fails, and TRUE
// once the year loop has ended. The policy comes before the side account because the account uses
// the policy's withdrawals, death benefit and depletion year.
BOOL CIncomeStreamView::Calculate() {
  CConceptDoc* doc = GetDocument();
  CIncomeStreamRecord* r = GetStreamRecord();
  if (doc == nullptr || r == nullptr || g_pBridgeInfo == nullptr) return FALSE;
  CInternalBridgeInfo& caseData = *g_pBridgeInfo;
  // Every column the calculation reads or writes must be there before anything changes.
  const int lastColumn = DeathBenefitColumn();
  for (int k = 0; k <= lastColumn; ++k) {
    if (Column(k) != nullptr) continue;
    AfxMessageBox(("The report layout " + std::string(m_pszIconName) +
                   " lacks result columns this concept calculates: no illustration can be made.")
                      .c_str(),
                  MB_OK | MB_ICONSTOP);
    return FALSE;
  }
  const bool insurance = IsInsured() && r->m_bInsurance != 0;
  // Tested again here because a calculation with the option on needs the rates even when no field
  // was checked beforehand.
  if (insurance && QuillonRatesMissing()) {
    AfxMessageBox(kQuillonMissing, MB_OK | MB_ICONSTOP);
    return FALSE;
  }

  // 1.
  const double g = 1.0 + r->m_dIndexRate;
  const double T = r->m_dTaxRate;
  ComputeYearlyCosts();
  const int years = std::min<int>(caseData.m_nYears, CL_VALUES::kYears);
  CL_VALUES& net = *Column(WithdrawalColumn());
  CL_VALUES& fund = *Column(FundColumn());
  CL_VALUES& gross = *Column(GrossColumn());
  CL_VALUES& deathBenefit = *Column(DeathBenefitColumn());

  // 2. The policy.
  const bool caseWithdrawals = caseData.HasWithdrawals() != FALSE;
  if (caseWithdrawals) {
    m_nPolicyDepletionYear = kNever;
    for (int y = 0; y < years; ++y) {
      // The net is the gross withdrawal less tax on schedule 8: 10,000 with 4,000 in that schedule
      // and a rate of 0.4 leaves 8,400.
      net.SetAt(y, caseData.GetScheduleValue(7, y) - caseData.GetScheduleValue(8, y) * T);
      gross.SetAt(y, caseData.GetScheduleValue(7, y));
      fund.SetAt(y, caseData.GetScheduleValue(2, y));
      deathBenefit.SetAt(y, caseData.GetScheduleValue(3, y));
      // A death benefit of 0 or less ends the policy. Its year is kept 1-based, so y = 19 is
      // stored as year 20.
      if (deathBenefit.GetAt(y) <= 0.0) {
        m_nPolicyDepletionYear = y + 1;
        break;
      }
    }
  } else {
    WithdrawalArrays arrays;
    // The engine is given the columns' own storage, so its results need no copying, and the
    // columns must outlive the call.
    arrays.pFundValue = fund.Data();
    arrays.pDeathBenefit = deathBenefit.Data();
    arrays.pGrossWithdrawal = gross.Data();
    arrays.pNetWithdrawal = net.Data();
    // The engine's trailing field would carry the cost column's address to a library of the
    // case's own; a 64-bit address does not fit it, and our engine does not read it.
    WithdrawalCallRecords records = MakeWithdrawalCallRecords(caseData, *r, r->m_mWithdrawal.GetValue(),
                                                              r->m_nFirstYear, r->m_nLastYear, r->m_dIndexRate, 0, arrays);
    WithdrawalDepletion depletion;
    if (!CallWithdrawalEngine(caseData, records.input, records.output, depletion)) return FALSE;
    m_nPolicyDepletionYear = depletion.m_nDepletionYear;
  }

  // 3.
  m_nAccountDepletionYear = kNever;
  // F is the account's balance and U the gain in it that has not been taxed yet; both pass from
  // year to year.
  double F = 0.0;
  double U = 0.0;
  CL_VALUES* cost = Column(CostColumn());
  // With the option switched off, costs from an earlier calculation must not stay in the column.
  if (IsInsured() && !insurance) cost->Clear();
  const double c = GetConceptViewHost().GetCapGainsIncRate();
  const double taxBlend = TaxBlend(T, r->m_dInterestShare, r->m_dDividendShare, r->m_dRealisedShare, FALSE);
  const int first = r->m_nFirstYear;
  const int last = r->m_nLastYear;

  // 4.
  for (m_nYear = 0; m_nYear < years; ++m_nYear) {
    const int y = m_nYear;
    // The years go on while either the policy or the account lasts, and end when both have run
    // out.
    if (y >= m_nAccountDepletionYear - 1 && y >= m_nPolicyDepletionYear - 1) break;
    // The gain share is taken from the balance at the start of the year, before deposit and
    // withdrawals, and serves both withdrawals of the year.
    const double q = GainShare(U, F);
    double X = 0.0;
    double R = 0.0;
    // The insurance cost is paid out of the account, so enough is sold to cover the tax on the
    // gain as well. R gathers the gain realised, and X the year's net flow.
    if (insurance) {
      ComputeInsuranceCost();
      const double G = GrossUp(cost->GetAt(y), q, c, T);
      R = G * q;
      X = -G;
    }
    double W = 0.0;
    if (caseWithdrawals) W = net.GetAt(y);
    else if (y < m_nAccountDepletionYear - 1 && first - 1 <= y && y < last)
      W = (CMoney(r->m_mWithdrawal.GetValue()) * std::pow(g, y - first + 1)).GetValue();
    const double G2 = GrossUp(W, q, c, T);
    R += G2 * q;
    // Adds column 0 and takes off the withdrawal, both on top of the insurance amount already in
    // X, so this must follow the insurance step.
    X = Column(0)->GetAt(y) - G2 + X;
    F += X;
    U -= R;
    // Interest is earned on the balance after the year's flows, and a negative balance earns
    // nothing.
    const double I = BandInterest(std::max(F, 0.0), 0.0, r->m_dSpread, y);
    // A balance of 1 or less counts as used up. The test comes before the interest is added, and
    // the kNever condition keeps the first such year.
    if (F <= 1.0 && m_nAccountDepletionYear == kNever) m_nAccountDepletionYear = y + 1;
    F = std::max(F, 0.0);
    Column(InterestColumn())->SetAt(y, I);
    // Deferred earnings join the untaxed gain, while the tax column charges the blend of the other
    // three shares in the same year.
    U += I * r->m_dDeferredShare;
    Column(TaxColumn())->SetAt(y, I * taxBlend);
    // The whole interest enters the balance and its current tax leaves it; the deferred part stays
    // in F and is taxed when sold.
    F += I - Column(TaxColumn())->GetAt(y);
    double V = F;
    if (insurance && F > 0.0 && cost->GetAt(y) > 0.0) {
      const double own = caseData.GetScheduleValue(11, y);
      // While the cover is being paid for, the value includes it: schedule 11 where that has an
      // amount, otherwise the death benefit beyond the fund. With 500,000, a fund of 120,000 and a
      // balance of 30,000, V is 410,000.
      V = own > 0.00001 ? own + F : deathBenefit.GetAt(y) - fund.GetAt(y) + F;
    }
    // The tax still due on the untaxed gain is taken off: a gain of 10,000 at T = 0.4 and c = 0.5
    // lowers the value by 2,000.
    Column(ValueColumn())->SetAt(y, V - U * T * c);
  }
  return TRUE;
}

void CIncomeStreamView::DescribeResults(ConceptResultList& results) const {
  results.push_back({"m_nAccountDepletionYear", static_cast<double>(m_nAccountDepletionYear), true});
  results.push_back({"m_nPolicyDepletionYear", static_cast<double>(m_nPolicyDepletionYear), true});
}

// ---------------------------------------------------------------------------------------
// The printed illustration.

void CIncomeStreamView::PrintAssumptions(UINT sections, double, double, double, double, double, double) {
  const CIncomeStreamRecord* r = GetStreamRecord();
  if (r == nullptr) return;
  CConceptView::PrintAssumptions(sections | 0x4 | 0x40, r->m_dSpread, r->m_dInterestShare, r->m_dDividendShare,
                                 r->m_dRealisedShare, r->m_dDeferredShare, 0.0);
  // The entered withdrawal and its years are printed only when they were used, not when the case
  // brought its own.
  if (g_pBridgeInfo == nullptr || !g_pBridgeInfo->HasWithdrawals()) {
    PrintLabelMoney(0, r->m_mWithdrawal.GetValue());
    PrintLabelInt(1, r->m_nFirstYear);
    PrintLabelInt(2, r->m_nLastYear);
    if (r->m_dIndexRate != 0.0) PrintLabelPercent(3, r->m_dIndexRate);
  }
  if (g_pIllustrationWriter != nullptr) g_pIllustrationWriter->AdvanceLines(1);
}

BOOL CIncomeStreamView::IsLedgerRowEmpty(int) {
  // The row of the later depletion year still counts as filled, since it carries the depletion
  // caption: with depletion in years 20 and 25, rows are empty from index 25.
  return m_nYear >= m_nAccountDepletionYear && m_nYear >= m_nPolicyDepletionYear ? TRUE : FALSE;
}

// Marks the rows of the withdrawal years. The first is 1-based, hence the - 1, while the last
// needs none because the comparison is strict.
BOOL CIncomeStreamView::IsLedgerRowSignificant(int) {
  const CIncomeStreamRecord* r = GetStreamRecord();
  return r != nullptr && r->m_nFirstYear - 1 <= m_nYear && m_nYear < r->m_nLastYear ? TRUE : FALSE;
}

int CIncomeStreamView::PrintLedgerCells(int table) {
  CConceptDoc* doc = GetDocument();
  const UI_OUTPUTGROUP* group = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(table) : nullptr;
  const CLayoutTable* layoutTable = group != nullptr ? group->GetTable() : nullptr;
  if (group == nullptr || layoutTable == nullptr) return 0;
  CIllustrationWriter* w = g_pIllustrationWriter;
  const int y = m_nYear;
  // Columns without a layout cell, and cells without a column, are left out.
  const int count = std::min(group->GetColumnCount(), layoutTable->GetColumnCount());
  auto position = [layoutTable](int k) {
    const CLayoutCell* cell = layoutTable->GetColumn(k);
    return cell != nullptr ? static_cast<double>(cell->GetPosition()) : 0.0;
  };
  // The side account's columns end before the first policy column, the policy's at the last.
  const int accountEnd = IsInsured() ? 5 : 4;
  const int policyFirst = FundColumn();
  const int policyLast = DeathBenefitColumn();
  for (int k = 0; k < count; ++k) {
    const CL_VALUES* column = group->GetColumn(k);
    const CLayoutCell* cell = layoutTable->GetColumn(k);
    if (w == nullptr || column == nullptr || cell == nullptr) continue;
    // In the depletion year the figures give way to a caption centred across the account's
    // columns; the policy has its own below.
    if (k == 2 && y == m_nAccountDepletionYear - 1)
      w->PrintCentredBetween(position(1), position(accountEnd), "%s", Caption(5));
    if (k == policyFirst && y == m_nPolicyDepletionYear - 1)
      w->PrintCentredBetween(position(accountEnd), position(policyLast), "%s", Caption(6));
    std::string text;
    // Figures are blank from the depletion year on, while columns 0 and 1 go on printing.
    const bool accountGone = k >= 2 && k <= accountEnd && y >= m_nAccountDepletionYear - 1;
    const bool policyGone = k >= policyFirst && k <= policyLast && y >= m_nPolicyDepletionYear - 1;
    if (!accountGone && !policyGone && y <= column->GetLastIndex()) {
      char buffer[48];
      CMoney(column->GetAt(y)).Format(TRUE, buffer, 0, FALSE, FALSE);
      text = buffer;
    }
    if (cell->HasFlag(CLayoutCell::kRightLine)) {
      w->DrawVerticalLine(position(k), 1, 1);
      // The trailing blank keeps the right-aligned figure off the vertical line; an empty cell
      // still gets its line.
      text += ' ';
    }
    w->PrintRight(position(k), "%s", text.c_str());
  }
  return count;
}

void CIncomeStreamView::PrintConceptText() {
  CConceptDoc* doc = GetDocument();
  const CIncomeStreamRecord* r = GetStreamRecord();
  if (doc == nullptr || doc->m_pOutputDef == nullptr || r == nullptr) return;
  UI_OUTPUTDEF& output = *doc->m_pOutputDef;
  CIllustrationWriter* w = g_pIllustrationWriter;
  if (w != nullptr) w->NewLine();
  if (const CReportLayout* layout = output.GetLayout(); layout != nullptr && !layout->GetBodyParagraphKey().IsEmpty())
    output.PrintTextBlock(layout->GetBodyParagraphKey().GetString(), FALSE);
  if (IsInsured() && r->m_bInsurance != 0) output.PrintTextBlock("FF_RP_IG_INSCOSTDED", FALSE);
  auto depletionLine = [w](const std::string& text) {
    if (w == nullptr) return;
    w->PrintLeft(0.0, "%s", text.c_str());
    w->NewLine();
    w->NewLine();
  };
  // A depletion line is printed only for a year that was reached, as kNever would otherwise appear
  // as a year.
  if (m_nAccountDepletionYear < kNever)
    depletionLine(FormatChecked(Caption(7), {static_cast<long long>(m_nAccountDepletionYear)}));
  if (m_nPolicyDepletionYear < kNever)
    depletionLine(FormatChecked(Caption(8), {std::string(r->m_strClientName.GetString()),
                                             static_cast<long long>(m_nPolicyDepletionYear)}));
  if (g_pBridgeInfo != nullptr) {
    // The estimate text is printed when the withdrawals were calculated here and the case names no
    // withdrawal library.
    if (!g_pBridgeInfo->HasWithdrawals() && *g_pBridgeInfo->m_strWithdrawalLibPath.GetString() == '\0')
      output.PrintTextBlock("FF_RP_IG_ESTIMATE", FALSE);
    if (!g_pBridgeInfo->TestFlag(32) && !g_pBridgeInfo->TestFlag(64)) output.PrintTextBlock("FF_GEN_ACB_DISCLAIMER", FALSE);
    if (g_pBridgeInfo->HasSegregatedFund()) output.PrintTextBlock("FF_GEN_SEGFUND_DISCLAIMER", FALSE);
  }
  output.PrintTextBlock("FF_GEN_DISCLAIMER", TRUE);
}

// ---------------------------------------------------------------------------------------
// Charts.

int CIncomeStreamView::GetChartFirstYear(int mode, int chart) {
  // Only the first chart of RP_ST in mode 0 starts at the first withdrawal year; the others start
  // at index 0.
  if (IsInsured() || mode != 0 || chart != 0) return 0;
  const CIncomeStreamRecord* r = GetStreamRecord();
  // Turns the 1-based year into an index, and a year of 0 does not become -1.
  return r != nullptr ? std::max(0, r->m_nFirstYear - 1) : 0;
}

int CIncomeStreamView::GetChartEndYear(int, int) {
  const CIncomeStreamRecord* r = GetStreamRecord();
  const int m = std::max(m_nAccountDepletionYear, m_nPolicyDepletionYear);
  const int span = r != nullptr ? static_cast<int>(r->m_nLastAge) - static_cast<int>(r->m_nAge) : 0;
  // The chart ends at the later depletion or at the last age, whichever comes first: ages 50 to
  // 100 with depletion in years 20 and 25 give 24.
  return span >= m - 1 ? m - 1 : span;
}

double CIncomeStreamView::GetChartValue(int chart, int series) {
  if (!IsInsured() || chart == 0 || series > 1) return CConceptView::GetChartValue(chart, series);
  if (series == 0) {
    const CL_VALUES* grossColumn = Column(GrossColumn());
    const CL_VALUES* netColumn = Column(WithdrawalColumn());
    // The difference between gross and net is the tax taken from the policy's withdrawal in that
    // year.
    return grossColumn != nullptr && netColumn != nullptr ? grossColumn->GetAt(m_nYear) - netColumn->GetAt(m_nYear) : 0.0;
  }
  return g_pBridgeInfo != nullptr ? g_pBridgeInfo->GetScheduleValue(4, m_nYear) : 0.0;
}

void CIncomeStreamView::GetChartNote(int, CString& note) {
  const CIncomeStreamRecord* r = GetStreamRecord();
  // The note describes the entered withdrawal, so it stays as it was when the case brings its own.
  if (r == nullptr || (g_pBridgeInfo != nullptr && g_pBridgeInfo->HasWithdrawals())) return;
  char amount[48];
  r->m_mWithdrawal.Format(TRUE, amount, 0, FALSE, TRUE);
  note += FormatChecked("%s: %s, %s %d %s %d ", {std::string(Caption(0)), std::string(amount), std::string(Caption(1)),
                                                  static_cast<long long>(r->m_nFirstYear), std::string(Caption(2)),
                                                  static_cast<long long>(r->m_nLastYear)})
              .c_str();
  if (r->m_dIndexRate > 0.0) {
    char rate[160];
    // The size limit cuts a long caption short instead of overrunning the buffer.
    std::snprintf(rate, sizeof rate, " %s: %0.2lf%%", Caption(3), r->m_dIndexRate * 100.0);
    note += rate;
  }
}

// ---------------------------------------------------------------------------------------
// The two concepts.

IMPLEMENT_DYNCREATE(RP_IG_View, CFormView)
IMPLEMENT_DYNCREATE(RP_ST_View, CFormView)

// Context help: the common fields, then each concept's own.
const DWORD RP_IG_View::kHelpIds[] = {
    1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148, 1205, 152149, 1206, 152150,
    1207, 152151, 1208, 152152, 1209, 152153, 1210, 152154, 1211, 152155, 1212, 151665, 1213, 151666,
    1214, 151667, 1215, 151668, 1216, 151568, 1217, 151669, 1218, 151569, 1219, 151570, 1220, 151571,
    1221, 151571, 0,    0};
// Without the insurance flag, the four shares begin at 1217 here and at 1218 in the table above.
const DWORD RP_ST_View::kHelpIds[] = {
    1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148, 1205, 152149, 1206, 152150,
    1207, 152151, 1208, 152152, 1209, 152153, 1210, 152154, 1211, 152155, 1212, 151697, 1213, 151698,
    1214, 151699, 1215, 151700, 1216, 151568, 1217, 151569, 1218, 151570, 1219, 151571, 1220, 151571,
    0,    0};

RP_IG_View::RP_IG_View()
    : CIncomeStreamView(Kind::Insured, 105, "IDD_RP_IG", "IDI_RP_IG", &RP_IG_View::Validation, kHelpIds) {}
// A static function fits the plain callback type that the base constructor takes; ValidateControl
// then finds the view from the window.
int RP_IG_View::Validation(HWND control, UINT id, void* value) { return ValidateControl(control, id, value); }

RP_ST_View::RP_ST_View()
    : CIncomeStreamView(Kind::Stream, 107, "IDD_RP_ST", "IDI_RP_ST", &RP_ST_View::Validation, kHelpIds) {}
int RP_ST_View::Validation(HWND control, UINT id, void* value) { return ValidateControl(control, id, value); }
