/*
 * Reads one column list of a report layout and passes text lookups on to the report that owns it,
 * which must outlive the list.
 */
#include "forms/stores/CLayoutColumnList.h"

#include "forms/stores/CReportLayout.h"
#include "forms/stores/StoreInput.h"

void CLayoutColumnList::Read(std::FILE* file) {
  m_nFlags = store::ReadByte(file, "a column list");
  // The count precedes the name and chart bytes, so it is held until the series are reached.
  BYTE count = store::ReadByte(file, "a column list's series count");
  m_nChart = store::ReadByte(file, "a column list's chart number");
  m_nSpare = store::ReadByte(file, "a column list");
  m_strName = store::ReadShortText(file, "a column list's name");
  store::ReadBytes(file, m_chart, sizeof m_chart, "a column list's chart bytes");
  m_series.resize(count);
  for (CLayoutSeries& s : m_series) {
    // A series is 7 packed bytes in the file, with column at 3 and group at 5; the struct may be
    // padded, so it is filled member by member.
    BYTE b[7];
    store::ReadBytes(file, b, sizeof b, "a series");
    s.chart[0] = b[0];
    s.chart[1] = b[1];
    s.captionCode = b[2];
    s.column = store::Word(b + 3);
    s.group = store::Word(b + 5);
  }
}

const char* CLayoutColumnList::GetText(int code, int component) const { return m_pOwner->GetText(code, component); }
int CLayoutColumnList::GetComponentCount(int code) const { return m_pOwner->GetComponentCount(code); }
