// The arithmetic of a chart's axes and labels, and its two palettes: what the chart view
// hands its chart control, worked out without a window.
#pragma once
#include <string>

#include "platform/WinTypes.h"
#include "platform/gdi/WinGdi.h"

class CChartData;

// The tick interval for a raw interval x: x truncated to a whole number, raised to the next
// multiple of 5 from 6 on (a multiple of 5 stays).
int RoundAxisMax(double x);

// An axis value as its label reads: digits grouped by three ("," in English, a blank in
// French), "$" before the number in English and after it in French with the currency
// flag; "overflow" above 999,999,999.
std::string FormatAxisValue(double value, int decimals, BOOL currency, BOOL french);

// The unit an axis with largest value m is drawn in: 1,000,000 above 10,000,000, 1,000
// above 10,000, else 1.
double AxisUnit(double m);

// One y-axis as it is drawn: values are divided by the unit; the axis runs from 0 to max
// with ticks every tick units.
struct ChartAxisScale {
  double unit = 1.0;
  double max = 0.0;
  double tick = 1.0;
  int setting = 0;    // the axis's further setting: 1 for a second axis of four-digit labels
  std::string title;  // the unit title, or the chart data's own
};

// Axis 0 or 1 of the data (axis 1 only for a chart with two axes). An axis without a
// positive value, or with values below one tick, still gets a tick of 1 and a maximum of
// at least one tick, so it is never drawn as a zero span.
ChartAxisScale ScaleChartAxis(const CChartData& data, int axis);

// The series colours. Colour: entries 1, 3, 5, 7 and 9 of the chart palette for series 0
// to 4; monochrome (printing without colour): four greys. A chart with more series than
// colours takes them again from the first.
COLORREF ChartPaletteEntry(int entry);
COLORREF ColourSeriesColour(int series);
COLORREF MonochromeSeriesColour(int series);
