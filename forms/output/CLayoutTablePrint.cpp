// The heading block of a ledger table on the page composer: the title, the heading band
// (shaded boxes with stacked captions) and the column captions, bottom-aligned.
#include <string>

#include "forms/stores/CLayoutTable.h"
#include "forms/stores/CReportLayout.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/output/CaseColumns.h"
#include "forms/output/IReportPage.h"
#include "forms/stores/InstalledData.h"
#include "platform/LanguageQuestions.h"

namespace {
constexpr int kHeadingShade = 2;

// Text i of "IDST_OUTPUT" in the report language; empty when the store has none.
std::string OutputText(int index, bool french) {
  CStringTableFile* texts = GetTextStore();
  if (texts == nullptr) return {};
  const CStringTable* section = texts->GetTable(texts->Load("IDST_OUTPUT", french ? CStringTableFile::kFrench : CStringTableFile::kEnglish));
  return section != nullptr ? section->GetString(index) : std::string();
}
}  // namespace

void CLayoutTable::Print(BOOL rule) const {
  IReportPage* w = GetReportPage();
  if (w == nullptr || m_pOwner == nullptr) return;
  const bool french = GetLanguageQuestions().IsFrenchOutput();
  const CReportLayout& layout = *m_pOwner;
  const int previous = w->SetPageLayout(1);

  if (m_nTitleCount) {
    w->SelectFont(1);
    const int parts = layout.GetCaptionComponentCount(m_title.m_nCaptionCode);
    for (int c = 0; c < parts; ++c) {
      w->PrintCentred(layout.GetCaptionComponent(m_title.m_nCaptionCode, c));
      w->NewLine();
    }
  }

  const int columns = GetColumnCount();
  if (columns > 0) {
    w->SelectFont(2);
    const int band = GetHeadingLines(french);
    for (int line = band; line >= 1; --line) {
      for (const CLayoutHeading& h : m_headings) {
        const double right = h.GetPosition(), left = right - h.GetSecondPosition();
        if (line == band) {
          // Neighbouring boxes keep a gap of 0.05 in; the last one runs to the table's edge.
          bool last = h.GetLastMark() == columns - 1;
          w->ShadeCells(kHeadingShade, left, last ? right : right - 0.05, band);
        }
        const CLayoutCell* column = GetColumn(h.GetColumnReference() - 1);
        if (column != nullptr && column->HasFlag(CLayoutCell::kRightLine))
          w->DrawVerticalLine(column->GetPosition(), 1, 0);
        const int parts = layout.GetCaptionComponentCount(h.m_nCaptionCode);
        if (parts >= line) {
          w->SetShadeTextColor(kHeadingShade, FALSE);
          w->PrintCentredBetween(left, right, layout.GetCaptionComponent(h.m_nCaptionCode, parts - line));
          w->SetShadeTextColor(kHeadingShade, TRUE);
        }
      }
      w->NewLine();
    }
  }

  // The column caption band comes with or without columns: its year and age labels and
  // its font (the height of the closing line) do not depend on them.
  w->SelectFont(4);
  const int captions = GetCaptionLines(french);
  for (int line = captions; line >= 1; --line) {
    if (line == 1) {
      w->PrintRight(0.3, OutputText(23, french).c_str());
      if (GetCaseColumns().GetInsuredCount() < 2) w->PrintRight(0.75, OutputText(24, french).c_str());
    } else if (line == 2) {
      w->PrintRight(0.3, OutputText(22, french).c_str());
    }
    for (const CLayoutCell& c : m_columns) {
      const double right = c.GetPosition(), left = right - c.GetSecondPosition() + 0.1;
      const int parts = layout.GetCaptionComponentCount(c.m_nCaptionCode);
      if (parts >= line) w->PrintCentredBetween(left, right, layout.GetCaptionComponent(c.m_nCaptionCode, parts - line));
      if (c.HasFlag(CLayoutCell::kRightLine)) w->DrawVerticalLine(right, 1, 0);
    }
    w->NewLine();
  }

  if (rule) w->DrawRule();
  else w->NewLine();
  w->SetPageLayout(previous);
}
