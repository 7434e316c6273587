/*
 * Loads a table's layout in strict file order: flags, counts, an optional title, headings, then
 * columns. Row texts are not kept here but fetched from the owner on request.
 */
#include "forms/CLayoutTable.h"

#include "forms/CReportLayout.h"
#include "forms/StoreInput.h"

void CLayoutTable::Read(std::FILE* file) {
  m_wFlags = store::ReadWord(file, "a table's flags");
  // Seven one-byte counts come before the items they size: 0 is titles, 1 headings, 2 columns, and
  // 3 to 6 are line counts per language.
  BYTE counts[7];
  store::ReadBytes(file, counts, sizeof counts, "a table's counts");
  // Checked before anything is stored, since there is only one title member to read into.
  if (counts[0] > 1) throw CStoreDamage{"a table with " + std::to_string(counts[0]) + " title items (0 or 1)"};
  m_nTitleCount = counts[0];
  m_nHeadingLinesEnglish = counts[3];
  m_nHeadingLinesFrench = counts[4];
  m_nCaptionLinesEnglish = counts[5];
  m_nCaptionLinesFrench = counts[6];
  if (m_nTitleCount) {
    m_title.m_wFlags = store::ReadWord(file, "a table's title");
    m_title.m_nCaptionCode = store::ReadByte(file, "a table's title");
  }
  // A byte count limits this to 255 headings; zero leaves the list empty and reads nothing.
  m_headings.resize(counts[1]);
  for (CLayoutHeading& h : m_headings) {
    h.m_wFlags = store::ReadWord(file, "a heading");
    h.m_nCaptionCode = store::ReadByte(file, "a heading");
    BYTE placement[CLayoutHeading::kPlacementSize];
    store::ReadBytes(file, placement, sizeof placement, "a heading's placement");
    h.SetPlacement(placement);
  }
  m_columns.resize(counts[2]);
  for (CLayoutCell& c : m_columns) {
    c.m_wFlags = store::ReadWord(file, "a column");
    c.m_nCaptionCode = store::ReadByte(file, "a column");
    BYTE placement[CLayoutCell::kPlacementSize];
    store::ReadBytes(file, placement, sizeof placement, "a column's placement");
    c.SetPlacement(placement);
  }
}

const char* CLayoutTable::GetRowText(int code, int component) const { return m_pOwner->GetText(code, component); }
int CLayoutTable::GetRowComponentCount(int code) const { return m_pOwner->GetComponentCount(code); }
