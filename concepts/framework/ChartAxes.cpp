#include "concepts/framework/ChartAxes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/core/CChartData.h"

int RoundAxisMax(double x) {
  if (!std::isfinite(x) || x <= 0.0) return 0;
  const double whole = std::min(std::trunc(x), 2.0e9);
  int n = static_cast<int>(whole);
  if (n < 6) return n;
  if (n % 5 != 0) n += 5 - n % 5;
  return n;
}

std::string FormatAxisValue(double value, int decimals, BOOL currency, BOOL french) {
  if (!(value <= 999999999.0)) return "overflow";  // NaN reads as overflow too
  char text[64];
  std::snprintf(text, sizeof text, "%0.*f", std::clamp(decimals, 0, 6), value);
  std::string digits = text;
  std::string sign;
  if (!digits.empty() && digits[0] == '-') {
    sign = "-";
    digits.erase(0, 1);
  }
  std::string fraction;
  if (const std::size_t point = digits.find('.'); point != std::string::npos) {
    fraction = (french ? "," : ".") + digits.substr(point + 1);
    digits.erase(point);
  }
  const char separator = french ? ' ' : ',';
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
    grouped += digits[i];
  }
  if (sign == "-" && grouped.find_first_not_of("0, ") == std::string::npos && fraction.find_first_not_of(",.0") == std::string::npos)
    sign.clear();  // "-0" reads as 0
  if (!currency) return sign + grouped + fraction;
  return french ? sign + grouped + fraction + "$" : sign + "$" + grouped + fraction;
}

double AxisUnit(double m) {
  if (m > 10000000.0) return 1000000.0;
  if (m > 10000.0) return 1000.0;
  return 1.0;
}

ChartAxisScale ScaleChartAxis(const CChartData& data, int axis) {
  double m = 0.0;
  for (const CChartSeries& s : data.m_series) {
    const int onAxis = data.m_bTwoAxes && s.secondAxis ? 1 : 0;
    if (onAxis != axis) continue;
    for (double v : s.values)
      if (std::isfinite(v)) m = std::max(m, v);
  }
  ChartAxisScale scale;
  scale.unit = AxisUnit(m);
  scale.max = m / scale.unit;
  // Values all below the first tick would give a zero tick, and no value at all a zero
  // span: the axis still shows one whole tick.
  scale.tick = std::max(1, RoundAxisMax(m / 8.0 / scale.unit));
  scale.max = std::max(scale.max, scale.tick);
  scale.setting = axis == 1 && m / scale.unit >= 1000.0 ? 1 : 0;
  if (scale.unit == 1000.0)
    scale.title = data.m_bFrench ? "Montant ( 000$)" : "Amount ($,000s)";
  else if (scale.unit == 1000000.0)
    scale.title = data.m_bFrench ? "Montant ( 000 000$)" : "Amount ($,000,000s)";
  else
    scale.title = (axis == 0 ? data.m_strYAxisTitle : data.m_strY2AxisTitle).ToStdString();
  return scale;
}

COLORREF ChartPaletteEntry(int entry) {
  // A sober palette for printed illustrations: the odd entries, which the series take, are
  // dark enough to read on white and far apart in hue; the even ones are their light tints.
  static const COLORREF kPalette[10] = {
      RGB(0, 0, 0),      RGB(31, 73, 125),  RGB(141, 180, 226), RGB(192, 80, 77),  RGB(230, 185, 184),
      RGB(118, 146, 60), RGB(215, 228, 189), RGB(227, 140, 45), RGB(252, 213, 180), RGB(96, 74, 123)};
  return kPalette[((entry % 10) + 10) % 10];
}

COLORREF ColourSeriesColour(int series) { return ChartPaletteEntry(1 + 2 * (std::max(series, 0) % 5)); }

COLORREF MonochromeSeriesColour(int series) {
  static const COLORREF kGreys[4] = {RGB(128, 128, 128), RGB(220, 220, 220), RGB(4, 4, 0), RGB(100, 100, 100)};
  return kGreys[std::max(series, 0) % 4];
}
