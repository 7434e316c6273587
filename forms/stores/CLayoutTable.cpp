/*
 * Reads a report layout's table in file order: flags, seven counts, optional title, headings,
 * columns. The counts fix how many items follow, so reading one item too many or too few would
 * shift everything after it. Row texts come from the owning report.
 */
#include "forms/stores/CLayoutTable.h"

#include "forms/stores/CReportLayout.h"
#include "forms/stores/StoreInput.h"

namespace {
// A heading or a column: flags, caption code, then its placement bytes.
template <class Item>
void ReadItem(std::FILE* file, Item& item, const char* what) {
  item.m_wFlags = store::ReadWord(file, what);
  item.m_nCaptionCode = store::ReadByte(file, what);
  // The item type sets the size: 17 bytes for a heading, 18 for a column.
  BYTE placement[Item::kPlacementSize];
  store::ReadBytes(file, placement, sizeof placement, what);
  item.SetPlacement(placement);
}
}  // namespace

void CLayoutTable::Read(std::FILE* file) {
  m_wFlags = store::ReadWord(file, "a table's flags");
  BYTE counts[7];
  store::ReadBytes(file, counts, sizeof counts, "a table's counts");
  if (counts[0] > 1)
    store::Refuse(file, static_cast<long>(sizeof counts), "a table's title count", counts[0],
                  "a table with " + std::to_string(counts[0]) + " title items (0 or 1)");
  m_nTitleCount = counts[0];
  m_nHeadingLinesEnglish = counts[3];
  m_nHeadingLinesFrench = counts[4];
  m_nCaptionLinesEnglish = counts[5];
  m_nCaptionLinesFrench = counts[6];
  // The title has no placement bytes: it takes 3 bytes, against 20 for a heading and 21 for a
  // column, so ReadItem does not fit it.
  if (m_nTitleCount) {
    m_title.m_wFlags = store::ReadWord(file, "a table's title");
    m_title.m_nCaptionCode = store::ReadByte(file, "a table's title");
  }
  m_headings.resize(counts[1]);
  for (CLayoutHeading& h : m_headings) ReadItem(file, h, "a heading");
  m_columns.resize(counts[2]);
  for (CLayoutCell& c : m_columns) ReadItem(file, c, "a column");
}

const char* CLayoutTable::GetRowText(int code, int component) const { return m_pOwner->GetText(code, component); }
int CLayoutTable::GetRowComponentCount(int code) const { return m_pOwner->GetComponentCount(code); }
