/*
 * Holds the series, labels, axes, colours and font of a chart and paints them into any painter on
 * request. The setters only store values in the shared Impl; nothing is drawn until Draw, which
 * takes them all from there. Draw first measures the text to fix the plot area, then has Qt Charts
 * render series and grid through a temporary scene, and last adds y labels, axis titles and legend
 * with the painter. Both halves use the same plot rectangle and tick rule, which keeps labels
 * level with grid lines. Draw also stores that rectangle for PlotArea.
 */
#include "concepts/framework/ui/ChartControl.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

namespace {
// Qt Charts draws the series, the grid and the x labels; the y labels, the axis titles and
// the legend are ours, so they read the same on every device and take the label callback.
constexpr double kMaxTicks = 200;  // a tick of a silly size never makes a loop run long
}  // namespace

struct CChartControl::Impl {
  QString text;
  std::vector<Series> series;
  QStringList xLabels;
  QString xTitle;
  Axis axes[2];
  std::vector<QColor> colours;
  bool coloured = true;
  LabelFormatter formatter;
  QFont font;
  std::map<int, QString> commands;
  QRectF plot;

  // Colours repeat when there are more series than colours: with three colours, series 4 takes
  // colour 1. The empty check also keeps the modulo from dividing by zero.
  QColor Colour(int s) const {
    if (colours.empty()) return QColor(Qt::darkBlue);
    return colours[static_cast<std::size_t>(s) % colours.size()];
  }
  QString Label(int axis, double v) const { return formatter ? formatter(axis, v) : QString::number(v, 'f', 0); }

  // The y values of an axis at which a label and a grid line stand.
  std::vector<double> Ticks(const Axis& a) const {
    std::vector<double> ticks;
    // Written as negations so that a NaN is turned away along with a zero tick or an empty range.
    // Callers may therefore divide by max - min for any tick they get.
    if (!(a.tick > 0) || !(a.max > a.min)) return ticks;
    for (int k = 0; k <= kMaxTicks; ++k) {
      // Multiplied out rather than summed, so rounding does not build up. The slack below keeps
      // the top tick: for 0 to 0.3 by 0.1, 3 * 0.1 comes out just above 0.3 and would otherwise be
      // lost.
      const double v = a.min + k * a.tick;
      if (v > a.max + a.tick * 1e-9) break;
      ticks.push_back(v);
    }
    return ticks;
  }
  // The widest label decides, measured on the formatted text; an axis without ticks needs no
  // width.
  double LabelWidth(int axis, const QFontMetricsF& fm) const {
    double w = 0;
    for (double v : Ticks(axes[axis])) w = std::max(w, fm.horizontalAdvance(Label(axis, v)));
    return w;
  }
};

CChartControl::CChartControl() : d(std::make_unique<Impl>()) {
  d->axes[0].shown = true;
  d->font.setPixelSize(12);
}
CChartControl::~CChartControl() = default;

void CChartControl::SetText(const QString& text) { d->text = text; }
void CChartControl::SetSeries(std::vector<Series> series) { d->series = std::move(series); }
void CChartControl::SetXLabels(const QStringList& labels, const QString& title) {
  d->xLabels = labels;
  d->xTitle = title;
}
// An index other than 1 means the first axis, here and in GetAxis, so the array is never overrun.
// The whole Axis is replaced, its shown flag included.
void CChartControl::SetAxis(int axis, const Axis& a) { d->axes[axis == 1 ? 1 : 0] = a; }
void CChartControl::SetColours(const std::vector<QColor>& colours) { d->colours = colours; }
void CChartControl::SetColoured(bool coloured) { d->coloured = coloured; }
void CChartControl::SetLabelFormatter(LabelFormatter formatter) { d->formatter = std::move(formatter); }
void CChartControl::SetFont(const QFont& font) { d->font = font; }
void CChartControl::SetUserCommand(int code, const QString& caption) { d->commands[code] = caption; }
// An unknown code gives a null string and, unlike operator[], adds no entry to the map.
QString CChartControl::UserCommand(int code) const {
  auto it = d->commands.find(code);
  return it != d->commands.end() ? it->second : QString();
}
const std::vector<CChartControl::Series>& CChartControl::GetSeries() const { return d->series; }
const CChartControl::Axis& CChartControl::GetAxis(int axis) const { return d->axes[axis == 1 ? 1 : 0]; }
QStringList CChartControl::XLabels() const { return d->xLabels; }
// A null rectangle until the first Draw that gets past its size check.
QRectF CChartControl::PlotArea() const { return d->plot; }

void CChartControl::Draw(QPainter& painter, const QRectF& target) {
  const Impl& m = *d;
  // A target this small is left untouched, and PlotArea keeps the rectangle of the drawing before.
  if (target.width() < 20 || target.height() < 20) return;
  // Measured for the painter's own device, since text widths on a printer differ from those on the
  // screen.
  const QFontMetricsF fm(m.font, painter.device());
  const double line = fm.height();
  const double unit = std::max(1.0, line / 12.0);  // line widths grow with the font
  const Axis& a0 = m.axes[0];
  const Axis& a1 = m.axes[1];
  const bool second = a1.shown;

  // The legend: one row of swatches and names, centred under the x-axis title.
  const double swatch = line * 0.8, gap = line * 0.4, spacing = line * 1.4;
  double legendWidth = 0;
  for (const Series& s : m.series) legendWidth += swatch + gap + fm.horizontalAdvance(s.legend) + spacing;
  // The last entry has no spacing after it. Without series the difference is negative, hence the
  // floor at zero.
  legendWidth = std::max(0.0, legendWidth - spacing);

  // The plot area: room for the labels and titles round it.
  const double left = target.left() + line * 1.6 + m.LabelWidth(0, fm) + line * 0.5;
  const double right = target.right() - (second ? line * 1.6 + m.LabelWidth(1, fm) + line * 0.5 : line * 1.2);
  const double top = target.top() + line * 0.8;
  // Space below the plot is 3 text lines, or 4.6 with a legend; at a 15-pixel line height that is
  // 45 or 69 pixels.
  const double bottom = target.bottom() - line * (m.series.empty() ? 3.0 : 4.6);
  // At least 10 by 10, so that wide labels in a narrow target cannot turn the rectangle inside
  // out.
  d->plot = QRectF(QPointF(left, top), QPointF(std::max(left + 10, right), std::max(top + 10, bottom)));
  const QRectF plot = d->plot;

  // The series, by Qt Charts, in a scene the size of the target.
  QGraphicsScene scene;
  auto* chart = new QChart;
  // The scene owns the chart, and the chart owns the axes and series added to it, so all of them
  // go when the scene leaves scope.
  scene.addItem(chart);
  chart->setBackgroundVisible(false);
  chart->setDropShadowEnabled(false);
  chart->legend()->hide();
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  chart->setMargins(QMargins(0, 0, 0, 0));
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setPlotAreaBackgroundVisible(false);
  chart->resize(target.size());

  auto* x = new QBarCategoryAxis;
  x->append(m.xLabels);
  x->setLabelsFont(m.font);
  x->setLabelsColor(QColor(40, 40, 40));
  x->setGridLineVisible(false);
  x->setLinePen(QPen(QColor(90, 90, 90), unit));
  x->setTitleText(m.xTitle);
  QFont titleFont = m.font;
  titleFont.setBold(true);
  x->setTitleFont(titleFont);
  x->setTitleBrush(QColor(40, 40, 40));
  chart->addAxis(x, Qt::AlignBottom);
  auto* y = new QValueAxis;
  y->setRange(a0.min, a0.max);
  y->setTickType(QValueAxis::TicksDynamic);
  y->setTickAnchor(a0.min);
  // Limits the grid to about kMaxTicks lines: a range of 1000 with tick 1 gets an interval of 5. A
  // tick of zero or less gives one interval over the whole range.
  y->setTickInterval(a0.tick > 0 ? std::max(a0.tick, (a0.max - a0.min) / kMaxTicks) : a0.max - a0.min);
  y->setLabelsVisible(false);
  y->setMinorTickCount(0);
  y->setGridLinePen(QPen(QColor(200, 200, 200), unit * 0.75));
  y->setLinePen(QPen(QColor(90, 90, 90), unit));
  chart->addAxis(y, Qt::AlignLeft);

  // A second-axis series is drawn on the first axis's scale: max of axis 1 maps to max of
  // axis 0, so bars on both axes share one group and never overlap.
  const double toFirst = second && a1.max > a1.min ? (a0.max - a0.min) / (a1.max - a1.min) : 1.0;
  auto mapped = [&](const Series& s, double v) { return s.axis == 1 && second ? a0.min + (v - a1.min) * toFirst : v; };

  QBarSeries* bars = nullptr;
  std::vector<QAbstractSeries*> areas, lines;
  for (std::size_t i = 0; i < m.series.size(); ++i) {
    const Series& s = m.series[i];
    const QColor colour = m.Colour(static_cast<int>(i));
    if (s.kind == kBar) {
      // Created at the first bar series and shared by the rest, which makes Qt set their bars side
      // by side within a category.
      if (bars == nullptr) bars = new QBarSeries;
      auto* set = new QBarSet(s.legend);
      for (double v : s.values) set->append(mapped(s, v));
      set->setColor(colour);
      set->setBorderColor(m.coloured ? colour.darker(130) : QColor(40, 40, 40));
      set->setPen(QPen(m.coloured ? colour.darker(130) : QColor(40, 40, 40), unit * 0.5));
      bars->append(set);
    } else {
      auto* upper = new QLineSeries;
      // Category i is centred on x = i, so the point's index puts it in the middle of its label's
      // slot, in line with the bars.
      for (std::size_t p = 0; p < s.values.size(); ++p) upper->append(static_cast<double>(p), mapped(s, s.values[p]));
      if (s.kind == kArea) {
        auto* area = new QAreaSeries(upper);
        // QAreaSeries does not take ownership of its boundary line; the parent makes sure it is
        // deleted with the area.
        upper->setParent(area);
        QColor fill = colour;
        fill.setAlpha(m.coloured ? 150 : 255);
        area->setBrush(fill);
        area->setPen(QPen(m.coloured ? colour.darker(120) : QColor(40, 40, 40), unit));
        areas.push_back(area);
      } else {
        upper->setPen(QPen(m.coloured ? colour : colour.darker(140), unit * 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        upper->setPointsVisible(true);
        upper->setMarkerSize(unit * 6);
        upper->setColor(m.coloured ? colour : colour.darker(140));
        lines.push_back(upper);
      }
    }
  }
  if (bars != nullptr) bars->setBarWidth(0.7);
  // Areas behind bars, lines in front.
  for (QAbstractSeries* s : areas) chart->addSeries(s);
  if (bars != nullptr) chart->addSeries(bars);
  for (QAbstractSeries* s : lines) chart->addSeries(s);
  // Only after addSeries, because a series can be attached only to axes of the chart it belongs
  // to.
  for (QAbstractSeries* s : chart->series()) {
    s->attachAxis(x);
    s->attachAxis(y);
  }
  // Lines and areas on a category axis run from the first category's centre to the last.
  if (x->count() > 0) x->setRange(x->at(0), x->at(x->count() - 1));
  // The chart sits at the scene's origin, so the plot area is given relative to the target's
  // corner; the render below moves it back by the same offset.
  chart->setPlotArea(plot.translated(-target.topLeft()));
  // Applies the layout at once, as the scene is rendered before any event loop could do it.
  chart->layout()->activate();

  painter.save();
  // The chart's own backgrounds are off, so this white shows behind the grid and the series.
  painter.fillRect(plot, Qt::white);
  scene.render(&painter, target, QRectF(QPointF(0, 0), target.size()));
  // A light frame closes the plot area on its open sides.
  painter.setPen(QPen(QColor(160, 160, 160), unit * 0.75));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(plot);
  painter.restore();

  // The y labels (through the label callback) and the axis titles.
  painter.save();
  painter.setFont(m.font);
  painter.setPen(QColor(40, 40, 40));
  for (int axis = 0; axis < (second ? 2 : 1); ++axis) {
    const Axis& a = m.axes[axis];
    for (double v : m.Ticks(a)) {
      // Device y grows downwards: on a 0 to 100 axis, with the plot's bottom at 300 and a height
      // of 200, the value 25 lands at 250.
      const double yv = plot.bottom() - (v - a.min) / (a.max - a.min) * plot.height();
      const QString label = m.Label(axis, v);
      const QRectF box = axis == 0 ? QRectF(target.left(), yv - line / 2, plot.left() - line * 0.4 - target.left(), line)
                                   : QRectF(plot.right() + line * 0.4, yv - line / 2, target.right() - plot.right(), line);
      painter.drawText(box, (axis == 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, label);
    }
    painter.save();
    painter.setFont(titleFont);
    const double cx = axis == 0 ? target.left() + line * 0.7 : target.right() - line * 0.7;
    // With the origin at the title's centre, the rectangle below turns about its own middle; its
    // width is the plot's height because the text runs vertically.
    painter.translate(cx, plot.center().y());
    painter.rotate(axis == 0 ? -90 : 90);
    painter.drawText(QRectF(-plot.height() / 2, -line / 2, plot.height(), line), Qt::AlignCenter, a.title);
    painter.restore();
  }

  // The legend.
  double lx = plot.center().x() - legendWidth / 2;
  const double ly = target.bottom() - line * 1.2;
  for (std::size_t i = 0; i < m.series.size(); ++i) {
    const Series& s = m.series[i];
    const QColor colour = m.Colour(static_cast<int>(i));
    const QRectF sw(lx, ly + (line - swatch) / 2, swatch, swatch);
    if (s.kind == kLine) {
      painter.setPen(QPen(m.coloured ? colour : colour.darker(140), unit * 2.5, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(QPointF(sw.left(), sw.center().y()), QPointF(sw.right(), sw.center().y()));
    } else {
      QColor fill = colour;
      // Pens and fills repeat the choices made for the series above; change both together or the
      // legend stops matching the chart.
      if (s.kind == kArea && m.coloured) fill.setAlpha(150);
      painter.setPen(QPen(m.coloured ? colour.darker(130) : QColor(40, 40, 40), unit * 0.5));
      painter.setBrush(fill);
      painter.drawRect(sw);
      painter.setBrush(Qt::NoBrush);
    }
    painter.setPen(QColor(40, 40, 40));
    const double w = fm.horizontalAdvance(s.legend);
    painter.drawText(QRectF(sw.right() + gap, ly, w + 2, line), Qt::AlignLeft | Qt::AlignVCenter, s.legend);
    // Advances by the same four widths that were summed into legendWidth, which is what keeps the
    // row centred.
    lx = sw.right() + gap + w + spacing;
  }
  painter.restore();
}
