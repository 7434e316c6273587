// The data set of one chart of a concept document: the yearly values of its series, sampled
// from the concept's view, and the texts drawn round it. The document deletes the sets it
// holds. The sampling constructor belongs to the concept framework (it asks the view), so it
// is defined there (concepts/framework/ChartData.cpp); everything else here is plain data.
#pragma once
#include <vector>

#include "platform/CString.h"
#include "platform/WinTypes.h"

class CConceptView;

// One series of a chart.
struct CChartSeries {
  // The series type from the chart definition's style byte: 2 gives 1, 3 gives 6, any
  // other value 2 (kLine, kArea and kBar as our chart draws them).
  enum : int { kLine = 1, kBar = 2, kArea = 6 };
  static int TypeOfStyle(BYTE style) { return style == 2 ? kLine : style == 3 ? kArea : kBar; }

  int type = kBar;
  CString name;                // legend text
  std::vector<double> values;  // one per point
  BOOL secondAxis = FALSE;     // plotted against the second y-axis
};

class CChartData {
 public:
  // Samples chart `chart` of the view year by year (the view's year cursor is left after the
  // last point). `unused` and `mode` are always 0.
  CChartData(CConceptView& view, int unused, int mode, int chart, BOOL inColour);
  // An empty set, for a chart drawn without a view (tests, the benchmark).
  CChartData() = default;
  virtual ~CChartData() = default;
  CChartData(const CChartData&) = delete;
  CChartData& operator=(const CChartData&) = delete;

  // The step between sampled years: a tenth of the span (whole years) when that is at least
  // 2, else 1.
  static int Step(int first, int end);
  // The sampled year indexes: first, first + step, ... while below end (none when end is
  // at or before first).
  static std::vector<int> SampleYears(int first, int end);
  // 1 + the number of line breaks.
  static int CountNoteLines(const char* note);

  BOOL m_bStale = TRUE;
  int m_nNoteLines = 1;
  int m_nStartAge = 0;
  CString m_strCompany;
  CString m_strTitle;
  CString m_strClientLine;
  CString m_strAgentLine;
  CString m_strXAxisTitle;
  std::vector<int> m_xValues;  // policy year of each point (year index + 1)
  CString m_strYAxisTitle;
  CString m_strY2AxisTitle;
  CString m_strNote;
  int m_nPoints = 0;
  int m_nSeriesCount = 0;
  std::vector<CChartSeries> m_series;
  BOOL m_bTwoAxes = FALSE;
  BOOL m_bFrench = FALSE;
  BOOL m_bInColour = FALSE;
  BYTE m_nMode = 0;
};
