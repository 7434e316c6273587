/*
 * Divides each policy year's premium and death benefit between two parties and writes the shares
 * into columns 1 to 4 of the first output group. Calculate gathers the year's figures from that
 * group and the case schedules, SplitYear does the arithmetic, and the record supplies the basis
 * of the split and whether the parties change places. Captions, paragraph key and chart note are
 * chosen from the same two settings, read through SplitDollar::Basis and SplitDollar::Reverse, so
 * that text and figures agree.
 */
#include "concepts/capital/SplitDollar.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/stores/CLayoutColumnList.h"
#include "forms/stores/CReportLayout.h"
#include "platform/CArchive.h"

IMPLEMENT_DYNAMIC(SplitDollarRecord, CConceptRecord)

namespace SplitDollar {

// Columns 1 and 2 share the premium, 3 and 4 the death benefit; r, 0 or 1, swaps the places within
// each pair. For another basis nothing is written, so the caller has to preset the array.
void SplitYear(int basis, int reverse, int year, const YearValues& v, double columns[5]) {
  const int r = Reverse(static_cast<BYTE>(reverse));
  const double P = v.premium;
  if (basis == kFundValue || basis == kSurrenderValue) {
    // Year 0 has no year before it, so the whole value counts as growth.
    const double growth = year == 0 ? v.value : v.value - v.previousValue;
    // The growth, capped at the premium and never below zero, is one share and the rest of the
    // premium the other. With r = 0, a premium of 1000 and a value rising from 5000 to 5600 put
    // 600 in column 2 and 400 in column 1; a falling value gives 0 and 1000.
    const double a = std::max(0.0, std::min(P, growth));
    columns[2 - r] = a;
    columns[1 + r] = std::max(0.0, P - a);
    columns[3 + r] = v.value;
    columns[4 - r] = v.deathBenefit - v.value;
  } else if (basis == kNcpi) {
    // The premium pair is filled the other way round here: with r = 0 the NCPI share goes to
    // column 1. A premium of 1000 and an NCPI of 150 give 150 there and 850 in column 2.
    const double a = std::max(0.0, std::min(P, v.ncpi));
    columns[1 + r] = a;
    columns[2 - r] = std::max(0.0, P - a);
    columns[3 + r] = v.fundValue;
    columns[4 - r] = v.deathBenefit - v.fundValue;
  }
}

}  // namespace SplitDollar

void SplitDollarRecord::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CConceptRecord::Serialize(ar);
    ar << m_nSplitBasis << m_bReverse;
    return;
  }
  CConceptRecord::Serialize(ar);
  BYTE basis = 0, reverse = 0;
  ar >> basis >> reverse;
  m_nSplitBasis = basis;
  m_bReverse = reverse;
}

void SplitDollarRecord::DescribeFields(RecordFieldList& fields) {
  CConceptRecord::DescribeFields(fields);
  fields.push_back(RecordField::Of("split basis", &m_nSplitBasis));
  fields.push_back(RecordField::Of("reverse split", &m_bReverse));
}

namespace {
enum : int { kBasisBinder = 12, kReverseBinder = 13 };

UI_OUTPUTGROUP* Group0(CConceptDoc* doc) {
  return doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(0) : nullptr;
}
const CReportLayout* LayoutOf(CConceptDoc* doc) {
  return doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
}
}  // namespace

SplitDollarView::SplitDollarView(const SplitDollarNames& names)
    : CConceptView(names.dialog, names.dialogName, names.iconName, &CConceptView::Validation, FALSE),
      m_pszParagraphFormat(names.paragraphFormat) {
  m_bExemptWarning = TRUE;
  SetHelpIds(names.helpIds);
}

int SplitDollarView::PartyCaptionCode() const {
  const SplitDollarRecord* r = GetRecord();
  // Caption 2 stands for the normal split and 3 for the reversed one; an absent record counts as
  // normal.
  return 2 + (r != nullptr ? SplitDollar::Reverse(r->m_bReverse) : 0);
}

int SplitDollarView::BasisCaptionCode() const {
  const SplitDollarRecord* r = GetRecord();
  return 4 + (r != nullptr ? SplitDollar::Basis(r->m_nSplitBasis) : 0);
}

CString SplitDollarView::SplitParagraphKey() const {
  const SplitDollarRecord* r = GetRecord();
  const int reverse = r != nullptr ? SplitDollar::Reverse(r->m_bReverse) : 0;
  const int basis = r != nullptr ? SplitDollar::Basis(r->m_nSplitBasis) : 0;
  char key[64];
  // The format comes from the concept and must take two characters: R or N for the direction, then
  // the basis letter. A reversed split on basis 1 gives R and S. The basis has to lie within 0 to
  // 2 to pick a letter.
  std::snprintf(key, sizeof key, m_pszParagraphFormat, reverse ? 'R' : 'N', "FSN"[basis]);
  return CString(key);
}

void SplitDollarView::BindControls(BOOL bNew) {
  CConceptView::BindControls(bNew);
  SplitDollarRecord* r = GetRecord();
  if (r == nullptr) return;
  if (UI_CONTROL* b = GetBinder(kBasisBinder)) b->Layout(&r->m_nSplitBasis, bNew);
  if (UI_CONTROL* b = GetBinder(kReverseBinder)) b->Layout(&r->m_bReverse, bNew);
}

BOOL SplitDollarView::Calculate() {
  SplitDollarRecord* r = GetRecord();
  CConceptDoc* doc = GetDocument();
  UI_OUTPUTGROUP* group = Group0(doc);
  if (r == nullptr || group == nullptr || g_pBridgeInfo == nullptr) return FALSE;
  ComputeYearlyCosts();
  const int basis = SplitDollar::Basis(r->m_nSplitBasis);
  const int reverse = SplitDollar::Reverse(r->m_bReverse);
  const int valueColumn = basis == SplitDollar::kSurrenderValue ? 1 : 2;
  // The projection stops at CL_VALUES::kYears even when the case runs longer.
  const int years = std::min<int>(g_pBridgeInfo->m_nYears, CL_VALUES::kYears);
  auto read = [group](int k, int y) {
    const CL_VALUES* c = group->GetColumn(k);
    return c != nullptr ? c->GetAt(y) : 0.0;
  };
  for (m_nYear = 0; m_nYear < years; ++m_nYear) {
    const int i = m_nYear;
    SplitDollar::YearValues v;
    v.premium = read(0, i);
    v.deathBenefit = read(5, i);
    v.value = g_pBridgeInfo->GetScheduleValue(valueColumn, i);
    v.previousValue = i > 0 ? g_pBridgeInfo->GetScheduleValue(valueColumn, i - 1) : 0.0;
    v.fundValue = g_pBridgeInfo->GetScheduleValue(2, i);
    v.ncpi = g_pBridgeInfo->GetScheduleValue(6, i);
    double columns[5] = {};
    SplitDollar::SplitYear(basis, reverse, i, v, columns);
    // Columns 0 and 5 are the case's, shared through the layout: only the view's own are written.
    for (int k = 1; k <= 4; ++k)
      if (group->OwnsColumn(k)) group->GetColumn(k)->SetAt(i, columns[k]);
  }
  return TRUE;
}

void SplitDollarView::PrintAssumptions(UINT sections, double, double, double, double, double, double) {
  CConceptView::PrintAssumptions(AssumptionSections(sections), 0, 0, 0, 0, 0, 0);
  const CReportLayout* layout = LayoutOf(GetDocument());
  // Both labels come from the layout, so without one only the base class's part is printed.
  if (layout == nullptr) return;
  PrintLabelText(0, layout->GetCaptionText(PartyCaptionCode()));
  PrintLabelText(1, layout->GetCaptionText(BasisCaptionCode()));
}

std::vector<std::string> SplitDollarView::ConceptTextKeys() const {
  std::vector<std::string> keys;
  const SplitDollarRecord* r = GetRecord();
  const CReportLayout* layout = LayoutOf(GetDocument());
  // The empty list makes PrintConceptText print nothing.
  if (r == nullptr) return keys;
  if (layout != nullptr && !layout->GetBodyParagraphKey().IsEmpty()) keys.push_back(layout->GetBodyParagraphKey().GetString());
  keys.push_back(SplitParagraphKey().GetString());
  // The NCPI the split follows was estimated when the case did not supply it.
  if (SplitDollar::Basis(r->m_nSplitBasis) == SplitDollar::kNcpi && g_pBridgeInfo != nullptr &&
      !g_pBridgeInfo->TestFlag(CBridgeCaseData::kNCPI))
    keys.push_back("FF_GEN_NCPI_DISCLAIMER");
  if (g_pBridgeInfo != nullptr && g_pBridgeInfo->HasSegregatedFund()) keys.push_back("FF_GEN_SEGFUND_DISCLAIMER");
  // Has to stay the last key, because PrintConceptText passes TRUE with whichever key ends the
  // list.
  keys.push_back("FF_GEN_DISCLAIMER");
  return keys;
}

void SplitDollarView::PrintConceptText() {
  CConceptDoc* doc = GetDocument();
  UI_OUTPUTDEF* output = doc != nullptr ? doc->m_pOutputDef : nullptr;
  if (output == nullptr) return;
  const std::vector<std::string> keys = ConceptTextKeys();
  for (std::size_t k = 0; k < keys.size(); ++k) output->PrintTextBlock(keys[k].c_str(), k + 1 == keys.size() ? TRUE : FALSE);
}

void SplitDollarView::GetChartNote(int chart, CString& note) {
  const CReportLayout* layout = LayoutOf(GetDocument());
  const CLayoutColumnList* list = layout != nullptr ? layout->GetColumnList(chart) : nullptr;
  if (list == nullptr) return;
  // The template receives the basis text first and the party text second. A list can only have
  // come from a layout, so layout is not null here.
  const std::string text = FormatCheckedMessage(
      list->GetCaption(list->GetSpareByte()),
      {std::string(layout->GetCaptionText(BasisCaptionCode())), std::string(layout->GetCaptionText(PartyCaptionCode()))});
  note += text.c_str();
}
