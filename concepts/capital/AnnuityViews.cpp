/*
 * Runs the forms of the three annuity comparisons: binds a record to the controls, checks the
 * input, locks fields in a T100 case, and lists and prints the result. AnnuityView holds what the
 * three share and reaches the record through GetInputs, whose pointers lead straight to its
 * members. Each view adds its second block from AnnuitySummary through Gift, Insured or Shares.
 * DescribeResults and PrintConceptText both call these functions afresh, so listed and printed
 * figures come from the same arithmetic. Printing uses the global g_pIllustrationWriter, which
 * each PrintConceptText checks before the helpers use it unchecked.
 */
#include "concepts/capital/AnnuityViews.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "concepts/framework/CIllustrationWriter.h"
#include "concepts/framework/ConceptViewHost.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/UI_DATARECORD.h"
#include "forms/stores/CReportLayout.h"

IMPLEMENT_DYNCREATE(CG_CA_View, CFormView)
IMPLEMENT_DYNCREATE(EP_IA_View, CFormView)
IMPLEMENT_DYNCREATE(CG_IA_View, CFormView)

namespace {
// Common binders.
enum : int { kProduct = 0, kClient = 1, kAgent = 5, kAmount = 6 };
// Own binders (binder i serves control 1200 + i).
enum : int { kMonthly = 12, kCapital = 13, kPayment = 14, kTaxable = 15, kField16 = 16, kField17 = 17 };
// The assumption sections: the tax block, one rate, no policy block, the product's bands
// hidden for a case that is not T100, and no capital-gains rate.
constexpr UINT kTaxSection = 0x4, kOneRate = 0x8, kNotT100 = 0x20, kNoPolicy = 0x80, kCapGains = 0x200;
// The flags PrintAssumptionsAndRemarks starts from; each view's PrintAssumptions then sets and
// clears the bits above. CG_CA ends with 0x2 | 0x4 | 0x8 | 0x80 = 0x8E, the other two with 0x0E
// for a T100 case and 0x2E otherwise.
constexpr UINT kSummarySections = 0x2;

// Where CG_CA's and CG_IA's lines stand, and EP_IA's.
constexpr double kGiftLabel = 0.5, kGiftColon = 5.5, kGiftValue = 6.75, kGiftResult = 7.5;
constexpr double kInsuredLabel = 0.5, kInsuredColon = 3.75, kInsuredValue = 5.0, kInsuredResult = 5.75;
// Amounts end at 5.75 because they are right-aligned there, so a percentage printed
// leftwards-aligned from 5.9 follows its amount without touching it.
constexpr double kInsuredPercentLeft = 5.9;
constexpr double kBeneficiaryLabel = 0.75;

// Pairs of control id and help topic, closed by a pair of zeros. The ids run from 1200 without a
// gap, one for each binder, so a new control needs its pair here before the zeros.
const DWORD kHelpCgCa[] = {1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148, 1205, 152149,
                           1206, 152150, 1207, 152151, 1208, 152152, 1209, 152153, 1210, 152154, 1211, 152155,
                           1212, 151937, 1213, 151938, 1214, 151939, 1215, 151940, 1216, 151574, 1217, 151941,
                           0,    0};
const DWORD kHelpEpIa[] = {1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148, 1205, 152149,
                           1206, 152150, 1207, 152151, 1208, 152152, 1209, 152153, 1210, 152154, 1211, 152155,
                           1212, 151617, 1213, 151618, 1214, 151619, 1215, 151620, 1216, 151621, 1217, 151574,
                           0,    0};
// Ends at 1216, one control earlier than the other two, because CG_IA binds five own values and
// has no sixth field.
const DWORD kHelpCgIa[] = {1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148, 1205, 152149,
                           1206, 152150, 1207, 152151, 1208, 152152, 1209, 152153, 1210, 152154, 1211, 152155,
                           1212, 151969, 1213, 151970, 1214, 151971, 1215, 151972, 1216, 151574, 0,    0};

std::string Percent(double value) {
  char out[64];
  std::snprintf(out, sizeof out, "%0.2lf%%", value);
  return out;
}
}  // namespace

AnnuityView::AnnuityView(UINT nIDTemplate, const char* dialogName, const char* iconName, BOOL hasTables,
                         const DWORD* helpIds)
    : CConceptView(nIDTemplate, dialogName, iconName, &AnnuityView::Validation, hasTables) {
  SetHelpIds(helpIds);
}

CG_CA_View::CG_CA_View() : AnnuityView(kDialog, "IDD_CG_CA", "IDI_CG_CA", FALSE, kHelpCgCa) { m_bExemptWarning = TRUE; }
EP_IA_View::EP_IA_View() : AnnuityView(kDialog, "IDD_EP_IA", "IDI_EP_IA", FALSE, kHelpEpIa) { m_bExemptWarning = TRUE; }
CG_IA_View::CG_IA_View() : AnnuityView(kDialog, "IDD_CG_IA", "IDI_CG_IA", TRUE, kHelpCgIa) { m_bExemptWarning = FALSE; }

// TRUE also proves that g_pBridgeInfo is not null; UpdateClientFields and
// EP_IA_View::UpdateControls use the pointer on the strength of this answer. Without a bridge
// there is no case and the answer is FALSE.
BOOL AnnuityView::IsT100Case() const { return g_pBridgeInfo != nullptr && g_pBridgeInfo->m_nProductType == 1; }

AnnuitySummary::PlainInterest AnnuityView::Plain() const {
  const Inputs in = GetInputs();
  const CConceptRecord* r = GetConceptRecord();
  // A null capital stands for "no record", as GetInputs returns an empty set then; when it is set,
  // rate and monthly are set too and can be read. With 100,000 at 0.06 yearly and a tax rate of
  // 0.4, the result is interest 6,000, tax -2,400 and 3,600 after tax.
  if (in.capital == nullptr || r == nullptr) return {};
  return AnnuitySummary::Plain(in.capital->GetValue(), *in.rate, *in.monthly == 1, r->m_dTaxRate);
}

// ---------------------------------------------------------------------------------------
// Checks.

int AnnuityView::Validation(HWND control, UINT id, void* value) {
  // The binders get this as a plain function pointer with no view attached, so the view is found
  // from the control's parent window. If that window has no permanent object or is not an
  // AnnuityView, the cast gives null and the value is accepted with 0.
  auto* view = dynamic_cast<AnnuityView*>(CWnd::FromHandlePermanent(::GetParent(control)));
  return view != nullptr ? view->Validate(id, value) : 0;
}

int AnnuityView::Validate(UINT id, void* value) {
  // Nonzero means refused and is handed on as it is; the own check runs only when the common one
  // passed, so one bad value does not raise two messages.
  if (int refused = ValidateCommon(id, value)) return refused;
  return ValidateOwn(id, value);
}

int AnnuityView::ValidateOwn(UINT id, void* value) {
  // Until the form is initialised the values are accepted unseen.
  if (!m_bInitialised || value == nullptr) return 0;
  if (id == 1213) {
    if (!UI_DATARECORD::CheckMoneyRange(static_cast<CMoney*>(value), 1.0, 0.0, TRUE)) {
      ShowErrorMessage(kCapitalMessage);
      return 1;
    }
  } else if (id == 1214 || id == 1215 || (PremiumControl() != 0 && id == PremiumControl())) {
    // PremiumControl() is 0 for a view without a premium, which is why the condition tests it
    // before comparing ids.
    if (!UI_DATARECORD::CheckMoneyRange(static_cast<CMoney*>(value), 1.0, 0.0, TRUE)) {
      ShowErrorMessage(kAmountMessage);
      return 1;
    }
  } else if (id == RateControl()) {
    if (!UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), 0.0, kMaxRate, TRUE)) {
      // The rate is a fraction but the message speaks in percent. The 30.0 is written by hand here
      // and in ValidateAll, so both must follow a change of kMaxRate.
      ShowErrorMessageF(kRangeMessage, {30.0, 0.0});
      return 1;
    }
  }
  return 0;
}

BOOL AnnuityView::ValidateAll(BOOL bCheckTable) {
  if (!CConceptView::ValidateAll(bCheckTable)) return FALSE;
  const Inputs in = GetInputs();
  // Without a record there is nothing of its own to check, and the base's approval stands.
  if (in.capital == nullptr) return TRUE;
  if (!UI_DATARECORD::CheckDoubleRange(in.rate, 0.0, kMaxRate, TRUE)) {
    ShowErrorMessageF(kRangeMessage, {30.0, 0.0});
    // Control ids are 1200 plus the binder number, so a rate at control 1216 puts the focus on
    // binder 16.
    FocusBinder(static_cast<int>(RateControl()) - 1200);
    return FALSE;
  }
  // The whole form names the capital with the amounts' message.
  struct Amount {
    CMoney* value;
    int binder;
  };
  // Checked in this order, and the first failure stops the loop with the focus on its field. A
  // view without a premium has a null value in the last entry; the loop skips it, so the
  // meaningless binder number computed beside it is not used.
  const Amount amounts[] = {{in.capital, kCapital}, {in.payment, kPayment}, {in.taxable, kTaxable},
                            {in.premium, static_cast<int>(PremiumControl()) - 1200}};
  for (const Amount& a : amounts) {
    if (a.value == nullptr) continue;
    if (!UI_DATARECORD::CheckMoneyRange(a.value, 1.0, 0.0, TRUE)) {
      ShowErrorMessage(kAmountMessage);
      FocusBinder(a.binder);
      return FALSE;
    }
  }
  return TRUE;
}

BOOL CG_IA_View::ValidateAll(BOOL bCheckTable) {
  if (!AnnuityView::ValidateAll(bCheckTable)) return FALSE;
  // The table is looked at last, once the form itself has passed, and only when the caller asks
  // for it. Switching to the table's tab shows the user where the rows are missing.
  if (bCheckTable && IsDataTableEmpty()) {
    ShowErrorMessage(kEmptyTableMessage);
    if (IConceptFrame* frame = GetFrame()) frame->ShowTab(kTableTab);
    return FALSE;
  }
  return TRUE;
}

BOOL CG_IA_View::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The low word of wParam holds the command id; the high word carries the notification code and
  // must be masked off before the comparison.
  if ((wParam & 0xFFFF) == kShowTableCommand) {
    if (IConceptFrame* frame = GetFrame()) frame->ShowTab(kTableTab);
    return TRUE;
  }
  return AnnuityView::OnCommand(wParam, lParam);
}

BOOL CG_IA_View::IsDataTableEmpty() {
  const CG_IA_Record* r = GetRecord();
  // A missing record counts as an empty table, so ValidateAll refuses it when the table is
  // checked.
  return r == nullptr || r->m_table.GetRowCount() == 0 ? TRUE : FALSE;
}

// ---------------------------------------------------------------------------------------
// Record and controls.

AnnuityView::Inputs CG_CA_View::GetInputs() const {
  CG_CA_Record* r = GetRecord();
  if (r == nullptr) return {};
  // The order is monthly flag, capital, payment, taxable part, premium, rate. The null stands for
  // the premium that this comparison does not have, and the checks skip it.
  return {&r->m_bMonthly, &r->m_mCapital, &r->m_mAnnuityPayment, &r->m_mTaxablePart, nullptr, &r->m_dComparisonRate};
}
AnnuityView::Inputs EP_IA_View::GetInputs() const {
  EP_IA_Record* r = GetRecord();
  if (r == nullptr) return {};
  return {&r->m_bMonthly,    &r->m_mCapital,          &r->m_mAnnuityPayment,
          &r->m_mTaxablePart, &r->m_mInsurancePremium, &r->m_dComparisonRate};
}
AnnuityView::Inputs CG_IA_View::GetInputs() const {
  CG_IA_Record* r = GetRecord();
  if (r == nullptr) return {};
  return {&r->m_bMonthly, &r->m_mCapital, &r->m_mAnnuityPayment, &r->m_mTaxablePart, nullptr, &r->m_dComparisonRate};
}

void CG_CA_View::BindControls(BOOL bNew) {
  CG_CA_Record* r = GetRecord();
  if (r == nullptr) return CConceptView::BindControls(bNew);
  // A new document names its annuity "Test" (over the empty default the binding gives it); a
  // saved one keeps the name it was saved with.
  UI_CONTROL* description = GetBinder(kField17);
  if (description != nullptr) description->Layout(&r->m_strDescription, bNew);
  if (bNew) {
    // This must follow Layout, which would otherwise put its empty default over the name; Refresh
    // then brings the changed value to the control.
    r->m_strDescription = "Test";
    if (description != nullptr) description->Refresh();
  }
  CConceptView::BindControls(bNew);
  const UI_VALUEREF own[] = {&r->m_bMonthly, &r->m_mCapital, &r->m_mAnnuityPayment, &r->m_mTaxablePart,
                             &r->m_dComparisonRate};
  // Binders 12 to 16 take the values by position, so the order of own must match the controls. The
  // description, binder 17, was bound above.
  for (int k = 0; k < 5; ++k)
    if (UI_CONTROL* binder = GetBinder(kMonthly + k)) binder->Layout(own[k], bNew);
}

void EP_IA_View::BindControls(BOOL bNew) {
  CConceptView::BindControls(bNew);
  EP_IA_Record* r = GetRecord();
  if (r == nullptr) return;
  const UI_VALUEREF own[] = {&r->m_bMonthly,      &r->m_mCapital,          &r->m_mAnnuityPayment,
                             &r->m_mTaxablePart, &r->m_mInsurancePremium, &r->m_dComparisonRate};
  // Six values here: the premium takes binder 16 and moves the rate to 17, while the other two
  // views have the rate at 16.
  for (int k = 0; k < 6; ++k)
    if (UI_CONTROL* binder = GetBinder(kMonthly + k)) binder->Layout(own[k], bNew);
}

void CG_IA_View::BindControls(BOOL bNew) {
  CConceptView::BindControls(bNew);
  CG_IA_Record* r = GetRecord();
  if (r == nullptr) return;
  const UI_VALUEREF own[] = {&r->m_bMonthly, &r->m_mCapital, &r->m_mAnnuityPayment, &r->m_mTaxablePart,
                             &r->m_dComparisonRate};
  for (int k = 0; k < 5; ++k)
    if (UI_CONTROL* binder = GetBinder(kMonthly + k)) binder->Layout(own[k], bNew);
}

void EP_IA_View::InitFromCaseData() {
  // Only a T100 case describes the insurance of an insured annuity.
  if (IsT100Case()) CConceptView::InitFromCaseData();
}
void CG_IA_View::InitFromCaseData() {
  if (IsT100Case()) CConceptView::InitFromCaseData();
}

void CG_CA_View::UpdateControls() {
  CConceptView::UpdateControls();
  // Runs after the base so that its enabling has the last word: product, client, agent and the
  // fields between are open in a T100 case too. The amount, binder 6, stays as the base left it.
  for (int i = 0; i <= 5; ++i)
    if (UI_CONTROL* binder = GetBinder(i)) binder->Enable();
  m_bGeneralDisclaimers = FALSE;
}

void AnnuityView::UpdateClientFields(int lastEnabled) {
  auto enable = [this](int i, bool on) {
    if (UI_CONTROL* binder = GetBinder(i)) {
      if (on) binder->Enable();
      else binder->Disable();
    }
  };
  // For a T100 case binders 2, 3, 4 and 6 are disabled in every mode. Product and agent are
  // disabled only outside hidden mode, and the client only if the policy type is also not 0;
  // otherwise they keep the state the base gave them. The return leaves m_bGeneralDisclaimers as
  // it was.
  if (IsT100Case()) {
    if (!GetConceptViewHost().IsHiddenMode()) {
      enable(kProduct, false);
      enable(kAgent, false);
      if (g_pBridgeInfo->m_nPolicyType != 0) enable(kClient, false);
    }
    for (int i : {2, 3, 4, 6}) enable(i, false);
    return;
  }
  // Outside T100 the fields from 0 up to and including lastEnabled are opened; both callers pass
  // kAmount, which gives binders 0 to 6.
  for (int i = 0; i <= lastEnabled; ++i) enable(i, true);
  m_bGeneralDisclaimers = FALSE;
}

void EP_IA_View::UpdateControls() {
  CConceptView::UpdateControls();
  UpdateClientFields(kAmount);
  EP_IA_Record* r = GetRecord();
  // The premium is filled from the case's schedule only while it is 0, so a premium already
  // entered survives later updates. A premium set back to 0 is filled again at the next one.
  // Refresh is needed because the record was changed behind the control's back.
  if (r != nullptr && IsT100Case() && r->m_mInsurancePremium.GetValue() == 0.0) {
    r->m_mInsurancePremium.SetValue(g_pBridgeInfo->GetScheduleValue(0, 0));
    if (UI_CONTROL* binder = GetBinder(kField16)) binder->Refresh();
  }
}

void CG_IA_View::UpdateControls() {
  CConceptView::UpdateControls();
  // Outside T100 nothing comes from the case, the amount included: it must be the user's to
  // type, or the whole form's check of the amount could never pass.
  UpdateClientFields(kAmount);
}

// ---------------------------------------------------------------------------------------
// The summary's figures.

AnnuitySummary::GiftAnnuity CG_CA_View::Gift() const {
  const CG_CA_Record* r = GetRecord();
  if (r == nullptr) return {};
  // With a capital of 100,000, a taxable part of 4,000 a year and a life expectancy of 15, the
  // taxable payments come to 60,000 and the gift to -40,000. At a tax rate of 0.4 the credit is
  // -16,000, which is spread over the 15 payments as about -1,066.67 each.
  return AnnuitySummary::Gift(r->m_mCapital.GetValue(), r->m_mTaxablePart.GetValue(), r->m_nGender, r->m_nAge,
                              r->m_bMonthly == 1, r->m_dTaxRate);
}

AnnuitySummary::InsuredAnnuity EP_IA_View::Insured() const {
  const EP_IA_Record* r = GetRecord();
  if (r == nullptr) return {};
  // A payment of 9,000 with 3,000 taxable at 0.4 bears a tax of -1,200 and leaves 7,800; a premium
  // of 2,000 brings the income to 5,800.
  return AnnuitySummary::Insured(r->m_mAnnuityPayment.GetValue(), r->m_mTaxablePart.GetValue(),
                                 r->m_mInsurancePremium.GetValue(), r->m_dTaxRate);
}

CG_IA_View::Beneficiaries CG_IA_View::Shares() const {
  const CG_IA_Record* r = GetRecord();
  Beneficiaries b;
  if (r == nullptr) return b;
  const double t = r->m_dTaxRate;
  // Insured is reused with a premium of 0 for the payment less the tax on its taxable part.
  b.afterTax = AnnuitySummary::Insured(r->m_mAnnuityPayment.GetValue(), r->m_mTaxablePart.GetValue(), 0.0, t).afterTax;
  b.income = b.afterTax;
  for (int i = 0; i < r->m_table.GetRowCount(); ++i) {
    const auto& row = r->m_table.m_rows[i];
    // Each charity's credit is worked out on its own, from a year's payments and brought back to
    // one period, so a monthly gift of 100 is credited as 1,200 a year and not as twelve small
    // gifts. A beneficiary who is no charity lowers the income without a credit.
    if (row.charity) b.credits += AnnuitySummary::BeneficiaryCredit(row.payment.GetValue(), r->m_bMonthly == 1, t);
    b.income -= row.payment.GetValue();
  }
  // Credits are summed apart because they have a line of their own, and join the income once,
  // after the loop. From 7,800 after tax, a yearly gift of 2,000 with a credit of 771 leaves
  // 6,571.
  b.income += b.credits;
  return b;
}

void AnnuityView::DescribePlain(ConceptResultList& results, const AnnuitySummary::PlainInterest& p) const {
  // The rate goes out as a fraction (0.06), unlike the advantage and the yield, which the views
  // list in percent.
  results.push_back({"m_dPeriodRate", p.rate, false});
  results.push_back({"m_dInterest", p.interest, false});
  results.push_back({"m_dInterestAfterTax", p.afterTax, false});
}

void CG_CA_View::DescribeResults(ConceptResultList& results) const {
  const AnnuitySummary::PlainInterest p = Plain();
  const AnnuitySummary::GiftAnnuity g = Gift();
  DescribePlain(results, p);
  results.push_back({"m_dLifeExpectancy", g.lifeExpectancy, false});
  results.push_back({"m_dGift", g.gift, false});
  results.push_back({"m_dCredit", g.credit, false});
  results.push_back({"m_dIncome", g.income, false});
  // TRUE compares whole dollars, as the printed line does: 4,000.90 against 3,600.50 counts as
  // 4000 / 3600 - 1, or 11.11 percent. The difference below keeps its cents, 400.40.
  results.push_back({"m_dAdvantage", AnnuitySummary::Advantage(g.income, p.afterTax, true) * 100.0, false});
  results.push_back({"m_dDifference", g.income - p.afterTax, false});
}

void EP_IA_View::DescribeResults(ConceptResultList& results) const {
  const EP_IA_Record* r = GetRecord();
  if (r == nullptr) return;
  const AnnuitySummary::PlainInterest p = Plain();
  const AnnuitySummary::InsuredAnnuity a = Insured();
  DescribePlain(results, p);
  results.push_back({"m_dAnnuityAfterTax", a.afterTax, false});
  results.push_back({"m_dIncome", a.income, false});
  // A tax rate of 100 % leaves no yield to state.
  if (auto yield = AnnuitySummary::Yield(a.income, r->m_dTaxRate, r->m_mCapital.GetValue()))
    results.push_back({"m_dYield", *yield, false});
  // FALSE keeps the cents in the comparison. An income of 5,800 against 3,600 gives about 61.11
  // percent, and the difference is 2,200.
  results.push_back({"m_dAdvantage", AnnuitySummary::Advantage(a.income, p.afterTax, false) * 100.0, false});
  results.push_back({"m_dDifference", a.income - p.afterTax, false});
}

void CG_IA_View::DescribeResults(ConceptResultList& results) const {
  const CG_IA_Record* r = GetRecord();
  if (r == nullptr) return;
  const AnnuitySummary::PlainInterest p = Plain();
  const Beneficiaries b = Shares();
  DescribePlain(results, p);
  results.push_back({"m_dAnnuityAfterTax", b.afterTax, false});
  results.push_back({"m_dCredits", b.credits, false});
  results.push_back({"m_dIncome", b.income, false});
  // The entry is left out, not listed as 0, when the tax rate is 1 or the capital is 0, so a
  // reader of the list must allow for its absence.
  if (auto yield = AnnuitySummary::Yield(b.income, r->m_dTaxRate, r->m_mCapital.GetValue()))
    results.push_back({"m_dYield", *yield, false});
  results.push_back({"m_dAdvantage", AnnuitySummary::Advantage(b.income, p.afterTax, false) * 100.0, false});
  results.push_back({"m_dDifference", b.income - p.afterTax, false});
}

// ---------------------------------------------------------------------------------------
// The printed summary.

std::string AnnuityView::Caption(int code) const {
  CConceptDoc* doc = GetDocument();
  // Caption numbers belong to the layout of the current document: 16 labels the amount for EP_IA
  // but a part of the payment for CG_CA. Without a layout the caption is empty and the line still
  // prints.
  const CReportLayout* layout = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  return layout != nullptr ? layout->GetCaptionText(code) : "";
}

std::string AnnuityView::Money(double amount) const {
  char out[64];
  CMoney(amount).Format(TRUE, out, 0, FALSE, TRUE);
  return out;
}

void AnnuityView::MoneyLine(const Geometry& g, const std::string& label, double amount, bool result) const {
  CIllustrationWriter* w = g_pIllustrationWriter;
  w->ClearLine();
  // The label goes through "%s" because it is free text; used as the format itself, a percent sign
  // in a caption would be read as a conversion.
  w->PrintLeft(g.labelX, "%s", label.c_str());
  w->PrintRight(g.colonX, ":");
  // The block's result stands in a column further right than the figures that lead to it.
  w->PrintRight(result ? g.resultX : g.valueX, "%s", Money(amount).c_str());
  w->NewLine();
}

void AnnuityView::PercentLine(const Geometry& g, const std::string& label, double percent, bool result) const {
  CIllustrationWriter* w = g_pIllustrationWriter;
  w->ClearLine();
  w->PrintLeft(g.labelX, "%s", label.c_str());
  w->PrintRight(g.colonX, ":");
  w->PrintRight(result ? g.resultX : g.valueX, "%s", Percent(percent).c_str());
  w->NewLine();
}

void AnnuityView::PrintAssumptionsAndRemarks() {
  CIllustrationWriter* w = g_pIllustrationWriter;
  w->NewPage(0);
  // The six zeros are placeholders: the views' PrintAssumptions ignore them and pass on the
  // comparison rate from their own record.
  PrintAssumptions(kSummarySections, 0, 0, 0, 0, 0, 0);
  w->AdvanceLines(1);
  PrintRemarks();
  w->SetCurrentTable(0);
  w->NewPage(0);
  w->AdvanceLines(1);
}

void AnnuityView::PrintPlainBlock(const Geometry& g, const AnnuitySummary::PlainInterest& p) {
  CIllustrationWriter* w = g_pIllustrationWriter;
  const Inputs in = GetInputs();
  // Captions that differ by payment period come in pairs, yearly first, so adding M picks the
  // right one: Caption(2 + M) is 2 for yearly payments and 3 for monthly.
  const int M = *in.monthly == 1 ? 1 : 0;
  // Font 1 is for headings and font 3 for the lines; each heading switches back to 3 so that what
  // follows is not printed as a heading.
  w->SelectFont(1);
  w->ClearLine();
  w->PrintLeft(0, "%s", Caption(0).c_str());
  w->NewLine();
  w->SelectFont(3);
  MoneyLine(g, Caption(1), in.capital->GetValue(), false);
  PercentLine(g, Caption(2 + M), p.rate * 100.0, false);
  MoneyLine(g, Caption(4 + M), p.interest, false);
  // The same interest is printed a second time, now as the taxable amount, because all of it is
  // taxed. EP_IA and CG_IA use this caption again for the taxable part of the annuity, so the two
  // blocks can be read side by side.
  MoneyLine(g, Caption(6 + M), p.interest, false);
  MoneyLine(g, Caption(8), p.tax, false);
  MoneyLine(g, Caption(9 + M), p.afterTax, true);
}

void AnnuityView::ApplyInsuredAnnuitySections(UINT& sections) const {
  // Clears the capital-gains bit even if the caller had set it; the product's bands are hidden
  // only when the case is not T100.
  sections = (sections | kTaxSection | kOneRate) & ~kCapGains;
  if (!IsT100Case()) sections |= kNotT100;
}

void CG_CA_View::PrintAssumptions(UINT sections, double, double, double, double, double, double) {
  const CG_CA_Record* r = GetRecord();
  const double rate = r != nullptr ? r->m_dComparisonRate : 0.0;
  CConceptView::PrintAssumptions((sections | kTaxSection | kOneRate | kNoPolicy) & ~kCapGains, rate, 1.0, 0, 0, 0, 0);
}

void EP_IA_View::PrintAssumptions(UINT sections, double, double, double, double, double, double) {
  const EP_IA_Record* r = GetRecord();
  ApplyInsuredAnnuitySections(sections);
  CConceptView::PrintAssumptions(sections, r != nullptr ? r->m_dComparisonRate : 0.0, 1.0, 0, 0, 0, 0);
}

void CG_IA_View::PrintAssumptions(UINT sections, double, double, double, double, double, double) {
  const CG_IA_Record* r = GetRecord();
  ApplyInsuredAnnuitySections(sections);
  CConceptView::PrintAssumptions(sections, r != nullptr ? r->m_dComparisonRate : 0.0, 1.0, 0, 0, 0, 0);
}

void CG_CA_View::PrintConceptText() {
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  CG_CA_Record* r = GetRecord();
  // The helpers called below use the writer and the inputs without checks, so all of them are
  // settled here, before anything is printed.
  if (w == nullptr || doc == nullptr || doc->m_pOutputDef == nullptr || r == nullptr) return;
  UI_OUTPUTDEF& output = *doc->m_pOutputDef;
  const int M = r->m_bMonthly == 1 ? 1 : 0;
  const Geometry g{kGiftLabel, kGiftColon, kGiftValue, kGiftResult};

  // 1-2.
  w->AllowPageBreak();
  // The layout in force is kept and set again as the last step, so that whatever prints next finds
  // it unchanged; a return added in between would have to restore it too.
  const int layoutBefore = w->SetPageLayout(0);
  if (const CReportLayout* layout = output.GetLayout(); layout != nullptr && !layout->GetBodyParagraphKey().IsEmpty())
    output.PrintTextBlock(layout->GetBodyParagraphKey().GetString(), FALSE);
  if (M == 1) output.PrintTextBlock("FF_CG_CA_MONTHLY_TEXT", FALSE);
  output.PrintTextBlock("FF_GEN_DISCLAIMER", FALSE);
  // 3-4.
  PrintAssumptionsAndRemarks();
  // 5.
  const AnnuitySummary::PlainInterest p = Plain();
  PrintPlainBlock(g, p);
  // 6.
  const std::string description = r->m_strDescription.GetString();
  const double X = r->m_mCapital.GetValue(), Y = r->m_mAnnuityPayment.GetValue(), Z = r->m_mTaxablePart.GetValue();
  const AnnuitySummary::GiftAnnuity gift = Gift();
  w->AdvanceLines(1);
  w->SelectFont(1);
  w->ClearLine();
  w->PrintLeft(0, "%s", Caption(11).c_str());
  w->NewLine();
  w->SelectFont(3);
  MoneyLine(g, Caption(1), X, false);
  // Captions 12, 13, 16 and 17 have a place for the annuity's description, and 18 and 19 for the
  // life expectancy, so these go through FormatCheckedMessage first.
  MoneyLine(g, FormatCheckedMessage(Caption(12 + M).c_str(), {description}), Y, false);
  MoneyLine(g, Caption(14 + M), Z, false);
  // Y - Z is the part of the payment that is not taxable.
  MoneyLine(g, FormatCheckedMessage(Caption(16 + M).c_str(), {description}), Y - Z, false);
  // The life expectancy is counted in payments: 15 years show as 15 with yearly payments and as
  // 180 with monthly ones.
  MoneyLine(g, FormatCheckedMessage(Caption(18 + M).c_str(), {gift.lifeExpectancy}), gift.taxablePayments, false);
  MoneyLine(g, Caption(20), gift.gift, false);
  // The caption follows the sign of the credit: 21 for a charge spread over the payments, 22 for a
  // credit, which is not divided.
  MoneyLine(g, Caption(gift.spread ? 21 : 22), gift.credit, false);
  MoneyLine(g, Caption(23 + M), gift.income, true);
  // 7. The comparison in whole dollars.
  const double advantage = AnnuitySummary::Advantage(gift.income, p.afterTax, true);
  w->AdvanceLines(1);
  w->SelectFont(1);
  w->ClearLine();
  w->PrintLeft(0, "%s", Caption(25).c_str());
  // Percentage and colon are one right-aligned string, so the colon stays in line with those above
  // however long the percentage is.
  w->PrintRight(kGiftColon, "(%0.2lf%%) :", advantage * 100.0);
  w->PrintRight(kGiftResult, "%s", Money(gift.income - p.afterTax).c_str());
  w->NewLine();
  w->SelectFont(3);
  // 8.
  w->SetPageLayout(layoutBefore);
}

void EP_IA_View::PrintConceptText() {
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  EP_IA_Record* r = GetRecord();
  if (w == nullptr || doc == nullptr || doc->m_pOutputDef == nullptr || r == nullptr) return;
  UI_OUTPUTDEF& output = *doc->m_pOutputDef;
  const int M = r->m_bMonthly == 1 ? 1 : 0;
  const Geometry g{kInsuredLabel, kInsuredColon, kInsuredValue, kInsuredResult};

  if (const CReportLayout* layout = output.GetLayout(); layout != nullptr && !layout->GetBodyParagraphKey().IsEmpty())
    output.PrintTextBlock(layout->GetBodyParagraphKey().GetString(), FALSE);
  if (M == 1) output.PrintTextBlock("FF_EP_IA_MONTHLY_TEXT", FALSE);
  output.PrintTextBlock("FF_GEN_DISCLAIMER", TRUE);
  PrintAssumptionsAndRemarks();
  const AnnuitySummary::PlainInterest p = Plain();
  PrintPlainBlock(g, p);

  const double X = r->m_mCapital.GetValue(), Y = r->m_mAnnuityPayment.GetValue(), Z = r->m_mTaxablePart.GetValue();
  const AnnuitySummary::InsuredAnnuity a = Insured();
  w->AdvanceLines(1);
  w->SelectFont(1);
  w->ClearLine();
  w->PrintLeft(0, "%s", Caption(11).c_str());
  w->NewLine();
  w->SelectFont(3);
  MoneyLine(g, Caption(1), X, false);
  MoneyLine(g, Caption(12 + M), Y, false);
  MoneyLine(g, Caption(6 + M), Z, false);
  MoneyLine(g, Caption(8), a.tax, false);
  MoneyLine(g, Caption(14 + M), a.afterTax, false);
  // Shown for information only: the insured amount takes no part in the income, which uses just
  // the payment, its taxable part and the premium.
  MoneyLine(g, Caption(16), r->m_mAmount.GetValue(), false);
  MoneyLine(g, Caption(17 + M), r->m_mInsurancePremium.GetValue(), false);
  MoneyLine(g, Caption(9 + M), a.income, true);
  // A tax rate of 100 % leaves no pre-tax yield: the line keeps its label and shows no figure.
  const auto yield = AnnuitySummary::Yield(a.income, r->m_dTaxRate, X);
  // Built by hand instead of with PercentLine, which cannot leave the figure out. An income of
  // 5,800 on 100,000 at a tax rate of 0.4 gives 5,800 / 0.6 x 100 / 100,000, about 9.67 percent.
  w->ClearLine();
  w->PrintLeft(g.labelX, "%s", Caption(20 + M).c_str());
  w->PrintRight(g.colonX, ":");
  if (yield) w->PrintRight(g.resultX, "%s", Percent(*yield).c_str());
  w->NewLine();

  const double advantage = AnnuitySummary::Advantage(a.income, p.afterTax, false);
  w->AdvanceLines(1);
  w->SelectFont(1);
  w->ClearLine();
  w->PrintLeft(0, "%s", Caption(19).c_str());
  w->PrintRight(kInsuredColon, ":");
  w->PrintRight(kInsuredResult, "%s", Money(a.income - p.afterTax).c_str());
  w->PrintLeft(kInsuredPercentLeft, "(%0.2lf%%)", advantage * 100.0);
  w->NewLine();
  w->SelectFont(3);
}

void CG_IA_View::PrintConceptText() {
  CIllustrationWriter* w = g_pIllustrationWriter;
  CConceptDoc* doc = GetDocument();
  CG_IA_Record* r = GetRecord();
  if (w == nullptr || doc == nullptr || doc->m_pOutputDef == nullptr || r == nullptr) return;
  UI_OUTPUTDEF& output = *doc->m_pOutputDef;
  const int M = r->m_bMonthly == 1 ? 1 : 0;
  const Geometry g{kGiftLabel, kGiftColon, kGiftValue, kGiftResult};

  // 1-4.
  w->AllowPageBreak();
  const int layoutBefore = w->SetPageLayout(0);
  if (const CReportLayout* layout = output.GetLayout(); layout != nullptr && !layout->GetBodyParagraphKey().IsEmpty())
    output.PrintTextBlock(layout->GetBodyParagraphKey().GetString(), FALSE);
  if (M == 1) output.PrintTextBlock("FF_EP_IA_MONTHLY_TEXT", FALSE);
  output.PrintTextBlock("FF_GEN_DISCLAIMER", TRUE);
  PrintAssumptionsAndRemarks();
  // 5.
  const AnnuitySummary::PlainInterest p = Plain();
  PrintPlainBlock(g, p);
  // 6.
  const double X = r->m_mCapital.GetValue(), Y = r->m_mAnnuityPayment.GetValue(), Z = r->m_mTaxablePart.GetValue();
  const double t = r->m_dTaxRate;
  const Beneficiaries b = Shares();
  w->AdvanceLines(1);
  w->SelectFont(1);
  w->ClearLine();
  w->PrintLeft(0, "%s", Caption(11).c_str());
  w->NewLine();
  w->SelectFont(3);
  MoneyLine(g, Caption(1), X, false);
  MoneyLine(g, Caption(12 + M), Y, false);
  MoneyLine(g, Caption(6 + M), Z, false);
  // Shares does not return the tax, so it is worked out again here with the same Z and t that went
  // into b.afterTax.
  MoneyLine(g, Caption(8), -Z * t, false);
  MoneyLine(g, Caption(16 + M), b.afterTax, false);
  // 7-8. The beneficiaries, each payment taken from the income.
  w->ClearLine();
  w->PrintLeft(kGiftLabel, "%s", Caption(18 + M).c_str());
  w->NewLine();
  const std::string gift = Caption(20);
  // Rows print in table order with their payments negated, so after-tax income, these lines and
  // the credits add up to the result: 7,800 - 2,000 + 771 = 6,571. The amount in brackets is only
  // shown and enters no sum.
  for (int i = 0; i < r->m_table.GetRowCount(); ++i) {
    const auto& row = r->m_table.m_rows[i];
    w->ClearLine();
    w->PrintLeft(kBeneficiaryLabel, "%s (%s: %s)", row.name, gift.c_str(), Money(row.amount.GetValue()).c_str());
    w->PrintRight(kGiftColon, ":");
    w->PrintRight(kGiftValue, "%s", Money(-row.payment.GetValue()).c_str());
    w->NewLine();
  }
  // 9-11.
  MoneyLine(g, Caption(21 + M), b.credits, false);
  MoneyLine(g, Caption(23 + M), b.income, true);
  // The yield is taken from the income after gifts and credits, not from b.afterTax, so it answers
  // to the result line just above.
  const auto yield = AnnuitySummary::Yield(b.income, t, X);
  w->ClearLine();
  w->PrintLeft(kGiftLabel, "%s", Caption(26 + M).c_str());
  w->PrintRight(kGiftColon, ":");
  if (yield) w->PrintRight(kGiftResult, "%s", Percent(*yield).c_str());
  w->NewLine();
  // 12.
  const double advantage = AnnuitySummary::Advantage(b.income, p.afterTax, false);
  w->AdvanceLines(1);
  w->SelectFont(1);
  w->ClearLine();
  w->PrintLeft(0, "%s", Caption(25).c_str());
  w->PrintRight(kGiftColon, "(%0.2lf%%) :", advantage * 100.0);
  w->PrintRight(kGiftResult, "%s", Money(b.income - p.afterTax).c_str());
  w->NewLine();
  w->SelectFont(3);
  // 13.
  w->SetPageLayout(layoutBefore);
}
