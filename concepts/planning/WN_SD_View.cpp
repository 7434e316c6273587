/*
 * Calculates and prints how an employer and a client share the premiums and the death benefit of
 * one policy. Clicks on the radio buttons change the form and mark the document for recalculation,
 * and UpdateData later carries the choices into the record. Calculate then reads the record and
 * the case, and fills the split columns of output group 0 from columns that already hold the
 * totals. The print methods read the same record, so ValidateAll has to take in the buttons before
 * a calculation or a printout is to show them.
 */
#include "concepts/planning/WN_SD_View.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/stores/CReportLayout.h"
#include "platform/win/WinUser.h"

IMPLEMENT_DYNCREATE(WN_SD_View, CFormView)

namespace {
// These are positions in the view's list of binders, used by BindControls and by the transfer
// handlers; they must agree with the order of the dialog's controls.
enum : int {
  kAmountToAge = 12, kSplitBasis = 13, kSplitBasis2 = 14, kSplitAmount = 15, kEmployerName = 16,
  kTransferAgeBinder = 17, kTransferYearBinder = 18
};

// Pairs of control id and help id, closed by a pair of zeros.
const DWORD kHelpIds[] = {1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148, 1205, 152149,
                          1206, 152150, 1207, 152151, 1208, 152152, 1209, 152153, 1210, 152154, 1211, 152155,
                          1212, 152343, 1213, 152337, 1214, 152338, 1215, 152339, 1216, 152340, 1217, 152341,
                          1218, 152342, 0,    0};

// Gives null when the document, its output definition or group 0 is absent, so callers test each
// column before use.
CL_VALUES* Column(CConceptDoc* doc, int column) {
  const UI_OUTPUTGROUP* g = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(0) : nullptr;
  return g != nullptr ? g->GetColumn(column) : nullptr;
}
}  // namespace

WN_SD_View::WN_SD_View() : CConceptView(kDialog, "IDD_WN_SD", "IDI_WN_SD", &CConceptView::Validation, FALSE) {
  m_bExemptWarning = TRUE;
  SetHelpIds(kHelpIds);
}

void WN_SD_View::BindControls(BOOL bNew) {
  // The base class binds the common fields first; the seven below are this concept's own. The
  // radio choices have no binder and go through DoDataExchange.
  CConceptView::BindControls(bNew);
  WN_SD_Record* r = GetRecord();
  if (r == nullptr) return;
  const std::pair<int, UI_VALUEREF> own[] = {
      {kAmountToAge, &r->m_nAmountToAge},       {kSplitBasis, &r->m_strSplitBasis},
      {kSplitBasis2, &r->m_strSplitBasis2},     {kSplitAmount, &r->m_mSplitAmount},
      {kEmployerName, &r->m_strEmployerName},   {kTransferAgeBinder, &r->m_nTransferAge},
      {kTransferYearBinder, &r->m_nTransferYear}};
  for (const auto& [i, value] : own)
    if (UI_CONTROL* binder = GetBinder(i)) binder->Layout(value, bNew);
}

void WN_SD_View::ExchangeRadio(BOOL save, UINT first, int count, LONG& value) {
  HWND form = GetSafeHwnd();
  if (form == nullptr) return;  // without a window the record keeps its own choice
  if (save) {
    // Starting at -1 tells "nothing checked" apart from button 0, which is a real choice.
    LONG checked = -1;
    for (int k = 0; k < count; ++k)
      if (HWND button = ::GetDlgItem(form, static_cast<int>(first) + k);
          button != nullptr && ::SendMessage(button, BM_GETCHECK) == BST_CHECKED)
        checked = k;
    // A group with no button checked leaves the choice as it was.
    if (checked >= 0) value = checked;
    return;
  }
  // A value outside 0 to count - 1 matches no button and so clears the whole group.
  for (int k = 0; k < count; ++k)
    if (HWND button = ::GetDlgItem(form, static_cast<int>(first) + k))
      ::SendMessage(button, BM_SETCHECK, k == value ? BST_CHECKED : BST_UNCHECKED);
}

// Carries both groups in one direction per call: buttons to record when saving, record to buttons
// otherwise. The counts 2 and 3 match the ranges that the record accepts on loading.
void WN_SD_View::DoDataExchange(BOOL saveAndValidate) {
  CConceptView::DoDataExchange(saveAndValidate);
  WN_SD_Record* r = GetRecord();
  if (r == nullptr) return;
  ExchangeRadio(saveAndValidate, kOwnsCashValue, 2, r->m_nEmployerOwns);
  ExchangeRadio(saveAndValidate, kNoTransfer, 3, r->m_nTransfer);
}

void WN_SD_View::UpdateControls() {
  CConceptView::UpdateControls();
  // Runs DoDataExchange with FALSE, so the buttons show the record's choices again; choices
  // clicked but not yet saved are overwritten.
  UpdateData(FALSE);
}

BOOL WN_SD_View::ValidateAll(BOOL) {
  // The form may always be left or printed: its choices are only taken into the record.
  UpdateData(TRUE);
  return TRUE;
}

// The figures and the page breaks both depend on the choices, so both flags are set together.
void WN_SD_View::MarkForRecalculation() {
  if (CConceptDoc* doc = GetDocument()) {
    doc->m_bRecalc = TRUE;
    doc->m_bRepaginate = TRUE;
  }
}

// The three transfer handlers keep at most one of the two entry fields open: none here, the age
// for a transfer at an age, the year for a transfer in a policy year.
void WN_SD_View::OnNoTransfer() {
  if (UI_CONTROL* b = GetBinder(kTransferAgeBinder)) b->Disable();
  if (UI_CONTROL* b = GetBinder(kTransferYearBinder)) b->Disable();
  MarkForRecalculation();
}

void WN_SD_View::OnTransferToAge() {
  if (UI_CONTROL* b = GetBinder(kTransferAgeBinder)) b->Enable();
  if (UI_CONTROL* b = GetBinder(kTransferYearBinder)) b->Disable();
  MarkForRecalculation();
}

void WN_SD_View::OnTransferToYear() {
  if (UI_CONTROL* b = GetBinder(kTransferAgeBinder)) b->Disable();
  if (UI_CONTROL* b = GetBinder(kTransferYearBinder)) b->Enable();
  MarkForRecalculation();
}

void WN_SD_View::OnOwnerChanged() { MarkForRecalculation(); }

BOOL WN_SD_View::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  // The buttons of a group exclude each other; the record learns the choice only when the
  // form is saved, checked or printed.
  auto select = [this](UINT first, int count, UINT clicked) {
    // The ids of a group are consecutive, so the index is a difference: a click on kTransferToYear
    // gives 1124 - 1122 = 2. The index is a local copy, and with FALSE the call only repaints the
    // buttons.
    LONG index = static_cast<LONG>(clicked - first);
    ExchangeRadio(FALSE, first, count, index);
  };
  switch (id) {
    case kNoTransfer: select(kNoTransfer, 3, id); OnNoTransfer(); return TRUE;
    case kTransferToAge: select(kNoTransfer, 3, id); OnTransferToAge(); return TRUE;
    case kTransferToYear: select(kNoTransfer, 3, id); OnTransferToYear(); return TRUE;
    case kOwnsCashValue:
    case kOwnsDeathBenefit: select(kOwnsCashValue, 2, id); OnOwnerChanged(); return TRUE;
    default: return CConceptView::OnCommand(wParam, lParam);
  }
}

// Finds the present value S of the yearly amount, then spreads it over the premium years as
// payments at the start of each year. With 1,000 a year from age 60 to 65, S is 4,629.90 over five
// payments; over 10 premium years the level deposit is 548.87. An amount-to age at or below the
// client's age leaves S, and so the deposit, at 0.
double WN_SD_View::LevelDeposit() const {
  const WN_SD_Record* r = GetRecord();
  if (r == nullptr || g_pBridgeInfo == nullptr) return 0.0;
  const double i = kDepositRate;
  const double A = r->m_mSplitAmount.GetValue();
  const int k = r->m_nAmountToAge - static_cast<int>(r->m_nAge);
  const int n = g_pBridgeInfo->m_nPremiumYears;
  double S = 0.0;
  for (int j = 0; j < k; ++j) S += A * std::pow(1.0 + i, -j);
  // Without premium years there is nothing to spread the amount over.
  if (n <= 0) return 0.0;
  return S * i / ((1.0 - std::pow(1.0 + i, -n)) * (1.0 + i));
}

BOOL WN_SD_View::Calculate() {
  WN_SD_Record* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  if (r == nullptr || doc == nullptr || g_pBridgeInfo == nullptr) return FALSE;
  CL_VALUES* c0 = Column(doc, 0);
  CL_VALUES* c1 = Column(doc, 1);
  CL_VALUES* c2 = Column(doc, 2);
  CL_VALUES* c4 = Column(doc, 4);
  CL_VALUES* c5 = Column(doc, 5);
  CL_VALUES* c6 = Column(doc, 6);
  // The year count is capped at the length of a column, so a longer case cannot write past its
  // end.
  const int Y = std::min<int>(g_pBridgeInfo->m_nYears, CL_VALUES::kYears);
  const double D = LevelDeposit();
  const double F = r->m_mAmount.GetValue();
  // The loop counter is the view's shared m_nYear, copied to y for the work below.
  for (m_nYear = 0; m_nYear < Y; ++m_nYear) {
    const int y = m_nYear;
    // The deposit stops with the premiums; later years get 0, so column 2 then equals column 0.
    const double deposit = y < g_pBridgeInfo->m_nPremiumYears ? D : 0.0;
    if (c1 != nullptr) c1->SetAt(y, deposit);
    if (c5 != nullptr) {
      switch (r->m_nTransfer) {
        case 0: c5->SetAt(y, F); break;
        // y counts from 0, so the age compared is the one at the end of the policy year. A client
        // of 45 with a transfer at 50 keeps the face amount for y = 0 to 3, and from y = 4 the
        // column is 0.
        case 1: c5->SetAt(y, static_cast<int>(r->m_nAge) + y + 1 < r->m_nTransferAge ? F : 0.0); break;
        // With transfer year 5 the face amount stands in policy years 1 to 4 and is 0 from year 5
        // on.
        case 2: c5->SetAt(y, y + 1 < r->m_nTransferYear ? F : 0.0); break;
        default: break;  // no transfer rule: the column is left as it is
      }
    }
    if (c2 != nullptr) c2->SetAt(y, (c0 != nullptr ? c0->GetAt(y) : 0.0) - deposit);
    // Column 6 is what remains of column 4 after column 5, so column 5 must be set for the year
    // before this line reads it.
    if (c6 != nullptr) c6->SetAt(y, (c4 != nullptr ? c4->GetAt(y) : 0.0) - (c5 != nullptr ? c5->GetAt(y) : 0.0));
  }
  return TRUE;
}

void WN_SD_View::PrintAssumptions(UINT sections, double, double, double, double, double, double) {
  // Section bit 0x200 is taken out and 0x40 put in whatever the caller asked for, and the six
  // numbers are replaced by zeros.
  CConceptView::PrintAssumptions((sections & ~0x200u) | 0x40u, 0, 0, 0, 0, 0, 0);
  const WN_SD_Record* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  if (r == nullptr || doc == nullptr) return;
  // The two texts of the split basis, however long (no fixed buffer cuts them).
  const std::string basis = std::string(r->m_strSplitBasis.GetString()) + " " + r->m_strSplitBasis2.GetString();
  PrintLabelText(0, basis.c_str());
  // Label 1 names the owner of the death benefit and label 2 the owner of the cash value, so the
  // names change places with the choice.
  if (r->m_nEmployerOwns != 0) {
    PrintLabelText(2, r->m_strClientName.GetString());
    PrintLabelText(1, r->m_strEmployerName.GetString());
  } else {
    PrintLabelText(1, r->m_strClientName.GetString());
    PrintLabelText(2, r->m_strEmployerName.GetString());
  }
  PrintLabelInt(3, r->m_nAmountToAge);
  const CReportLayout* layout = doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  if (layout == nullptr) return;
  // With no transfer, label 4 is not printed; otherwise caption 5 introduces the age and caption 6
  // the policy year.
  if (r->m_nTransfer == 1 || r->m_nTransfer == 2) {
    const bool age = r->m_nTransfer == 1;
    const std::string line = std::string(layout->GetCaptionText(age ? 5 : 6)) + " " +
                             std::to_string(age ? r->m_nTransferAge : r->m_nTransferYear);
    PrintLabelText(4, line.c_str());
  }
}

void WN_SD_View::PrintConceptText() {
  CConceptDoc* doc = GetDocument();
  UI_OUTPUTDEF* output = doc != nullptr ? doc->m_pOutputDef : nullptr;
  if (output == nullptr) return;
  const CReportLayout* layout = output->GetLayout();
  if (layout != nullptr && !layout->GetBodyParagraphKey().IsEmpty())
    output->PrintTextBlock(layout->GetBodyParagraphKey().GetString(), FALSE);
  if (g_pBridgeInfo != nullptr && g_pBridgeInfo->HasSegregatedFund())
    output->PrintTextBlock("FF_GEN_SEGFUND_DISCLAIMER", FALSE);
  output->PrintTextBlock("FF_GEN_DISCLAIMER", TRUE);
}

double WN_SD_View::GetChartValue(int chart, int series) { return CConceptView::GetChartValue(chart, series); }

// The note is left exactly as the caller passed it.
void WN_SD_View::GetChartNote(int, CString&) {}
