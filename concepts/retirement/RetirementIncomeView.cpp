/*
 * Gives the retirement income views null-tolerant access to the output definition's columns and
 * captions, range checks for typed fields, and the closing text of the report. HasResultColumns
 * looks its pairs up through Column, and PrintIncomeText fills the texts from Caption with
 * depletion years its caller supplies. The field checks are static and keep no state: they work
 * only on the value passed in.
 */
#include "concepts/retirement/RetirementIncomeView.h"

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "concepts/framework/CIllustrationWriter.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/UI_DATARECORD.h"
#include "forms/stores/CReportLayout.h"
#include "platform/CheckedFormat.h"
#include "platform/MessageBox.h"

CL_VALUES* CRetirementIncomeView::Column(int group, int column) const {
  CConceptDoc* doc = GetDocument();
  UI_OUTPUTGROUP* g = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetGroup(group) : nullptr;
  return g != nullptr ? g->GetColumn(column) : nullptr;
}

const char* CRetirementIncomeView::Caption(int n) const {
  CConceptDoc* doc = GetDocument();
  const CReportLayout* layout = doc != nullptr && doc->m_pOutputDef != nullptr ? doc->m_pOutputDef->GetLayout() : nullptr;
  const char* text = layout != nullptr ? layout->GetCaptionText(n) : nullptr;
  return text != nullptr ? text : "";
}

// Stops at the first missing column, so one message box appears however many are absent; an empty
// list gives TRUE.
BOOL CRetirementIncomeView::HasResultColumns(std::initializer_list<std::pair<int, int>> used) const {
  for (const auto& [group, column] : used) {
    if (Column(group, column) != nullptr) continue;
    AfxMessageBox(("The report layout " + std::string(m_pszIconName) +
                   " lacks result columns this concept calculates: no illustration can be made.")
                      .c_str(),
                  MB_OK | MB_ICONSTOP);
    return FALSE;
  }
  return TRUE;
}

// Withdrawals may start only after the premium years: with 10 premium years and 40 years in all,
// 11 to 40 is accepted. The message takes the upper bound first.
int CRetirementIncomeView::CheckFirstYear(short* value, int premiumYears, int years) {
  if (UI_DATARECORD::CheckShortRange(value, static_cast<short>(premiumYears + 1), static_cast<short>(years), TRUE))
    return 0;
  ShowErrorMessageF(16, {years, premiumYears + 1});
  return 1;
}

int CRetirementIncomeView::CheckLastYear(short* value, int firstYear, int years) {
  if (UI_DATARECORD::CheckShortRange(value, static_cast<short>(firstYear), static_cast<short>(years), TRUE)) return 0;
  ShowErrorMessageF(17, {years, firstYear});
  return 1;
}

// The value is a fraction while the message speaks in percent, so the bound 0.05 is shown as 5.
int CRetirementIncomeView::CheckSpread(double* value) {
  if (UI_DATARECORD::CheckDoubleRange(value, -0.05, 0.05, TRUE)) return 0;
  ShowErrorMessageF(13, {5.0, -5.0});
  return 1;
}

int CRetirementIncomeView::CheckShare(double* value) {
  if (UI_DATARECORD::CheckDoubleRange(value, 0.0, 1.0, TRUE)) return 0;
  ShowErrorMessageF(13, {100.0, 0.0});
  return 1;
}

// Both bounds are exclusive: a sum of 0.9999999 passes as rounding, while 0.99 is refused and
// shown as 99.
BOOL CRetirementIncomeView::SharesAddUp(double sum) {
  if (sum > kShareSumLow && sum < kShareSumHigh) return TRUE;
  ShowErrorMessageF(53, {sum * 100.0});
  return FALSE;
}

void CRetirementIncomeView::PrintIncomeText(int accountCaption, int accountYear, int policyCaption, int policyYear,
                                            const std::string& furtherParagraph) {
  CConceptDoc* doc = GetDocument();
  const CConceptRecord* r = GetConceptRecord();
  // Without a writer only the spacing and the depletion lines drop out; the text blocks go through
  // the output definition.
  if (doc == nullptr || doc->m_pOutputDef == nullptr || r == nullptr) return;
  UI_OUTPUTDEF& output = *doc->m_pOutputDef;
  CIllustrationWriter* w = g_pIllustrationWriter;
  if (w != nullptr) w->AdvanceLines(1);
  if (const CReportLayout* layout = output.GetLayout(); layout != nullptr && !layout->GetBodyParagraphKey().IsEmpty())
    output.PrintTextBlock(layout->GetBodyParagraphKey().GetString(), FALSE);
  if (!furtherParagraph.empty()) output.PrintTextBlock(furtherParagraph.c_str(), FALSE);
  auto depletionLine = [w](const std::string& text) {
    if (w == nullptr) return;
    // Passing the text as an argument keeps a percent sign in a caption or client name from being
    // read as a format.
    w->PrintLeft(0.0, "%s", text.c_str());
    w->NewLine();
    w->NewLine();
  };
  if (accountYear < kNever)
    depletionLine(FormatChecked(Caption(accountCaption), {static_cast<long long>(accountYear)}));
  // This caption must take the client name before the year, unlike the account's, which takes the
  // year alone.
  if (policyYear < kNever)
    depletionLine(FormatChecked(Caption(policyCaption),
                                {std::string(r->m_strClientName.GetString()), static_cast<long long>(policyYear)}));
  if (g_pBridgeInfo != nullptr) {
    if (!g_pBridgeInfo->HasWithdrawals() && *g_pBridgeInfo->m_strWithdrawalLibPath.GetString() == '\0')
      output.PrintTextBlock("FF_RP_IG_ESTIMATE", FALSE);
    // Either flag alone is enough to leave this paragraph out.
    if (!g_pBridgeInfo->TestFlag(32) && !g_pBridgeInfo->TestFlag(64)) output.PrintTextBlock("FF_GEN_ACB_DISCLAIMER", FALSE);
    if (g_pBridgeInfo->HasSegregatedFund()) output.PrintTextBlock("FF_GEN_SEGFUND_DISCLAIMER", FALSE);
  }
  output.PrintTextBlock("FF_GEN_DISCLAIMER", TRUE);
}
