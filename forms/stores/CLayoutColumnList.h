// A column list: one chart definition of a report layout, with its series.
#pragma once
#include <cstdio>
#include <vector>

#include "platform/CString.h"
#include "platform/WinTypes.h"

class CReportLayout;

// One series: two bytes for the chart code, a caption code, and the result column it draws
// (column within its output group, and the group).
struct CLayoutSeries {
  BYTE chart[2] = {0, 0};
  BYTE captionCode = 0;
  WORD column = 0;
  WORD group = 0;
};

class CLayoutColumnList {
 public:
  // The chart has its own axis titles (chart bytes 3 and 4); the chart prints its note.
  enum : BYTE { kOwnAxisTitles = 1, kPrintsNote = 2 };

  explicit CLayoutColumnList(CReportLayout* owner) : m_pOwner(owner) {}
  void Read(std::FILE* file);  // throws CStoreDamage

  BOOL HasFlag(BYTE bits) const { return (m_nFlags & bits) != 0 ? TRUE : FALSE; }
  BYTE GetFlags() const { return m_nFlags; }
  int GetSeriesCount() const { return static_cast<int>(m_series.size()); }
  const CLayoutSeries* GetSeries(int i) const {
    return i >= 0 && i < GetSeriesCount() ? &m_series[static_cast<std::size_t>(i)] : nullptr;
  }
  BYTE GetChartNumber() const { return m_nChart; }
  BYTE GetSpareByte() const { return m_nSpare; }
  BYTE GetChartByte(int i) const { return i >= 0 && i < 5 ? m_chart[i] : 0; }
  // Text indices of the two axis titles (with kOwnAxisTitles).
  BYTE GetAxisTitleIndex(int axis) const { return m_chart[axis == 0 ? 3 : 4]; }
  const CString& GetName() const { return m_strName; }

  // Texts of the owner's caption section, the code taken directly.
  const char* GetText(int code, int component) const;
  const char* GetCaption(int code) const { return GetText(code, 0); }
  int GetComponentCount(int code) const;
  CReportLayout* GetOwner() const { return m_pOwner; }

 private:
  BYTE m_nFlags = 0;
  BYTE m_nChart = 0;
  BYTE m_nSpare = 0;
  CString m_strName;
  BYTE m_chart[5] = {};
  std::vector<CLayoutSeries> m_series;
  CReportLayout* m_pOwner;
};
