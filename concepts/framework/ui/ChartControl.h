// Our chart control: what the chart view relies on of a chart control (series by series
// and point, one or two y-axes with their range, ticks and titles, x labels, legend texts,
// series colours, a label callback, the plot area, and drawing itself into a rectangle of
// any device), drawn here with Qt Charts. Nothing else in the program sees the toolkit's
// chart classes, so it can be swapped.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

class CChartControl {
 public:
  // How a series is drawn (the chart data's series types).
  enum SeriesKind { kLine = 1, kBar = 2, kArea = 6 };
  struct Series {
    SeriesKind kind = kBar;
    QString legend;
    std::vector<double> values;  // one per x label, in the axis's units
    int axis = 0;                // 0 the first y-axis (left), 1 the second (right)
  };
  struct Axis {
    bool shown = false;
    double min = 0.0, max = 1.0, tick = 1.0;
    int setting = 0;
    QString title;
  };
  // The text of a y-axis label (axis 0 or 1) for its value.
  using LabelFormatter = std::function<QString(int axis, double value)>;

  CChartControl();
  ~CChartControl();
  CChartControl(const CChartControl&) = delete;
  CChartControl& operator=(const CChartControl&) = delete;

  void SetText(const QString& text);  // the control's own text (never drawn)
  void SetSeries(std::vector<Series> series);
  void SetXLabels(const QStringList& labels, const QString& title);
  void SetAxis(int axis, const Axis& a);
  void SetColours(const std::vector<QColor>& colours);
  void SetColoured(bool coloured);
  void SetLabelFormatter(LabelFormatter formatter);
  // The font of labels, legend and axis titles; line widths follow its pixel size.
  void SetFont(const QFont& font);
  // A user command of the control's own pop-up menu (code 4 prints).
  void SetUserCommand(int code, const QString& caption);
  QString UserCommand(int code) const;

  const std::vector<Series>& GetSeries() const;
  const Axis& GetAxis(int axis) const;
  QStringList XLabels() const;

  // Draws the chart into target (device coordinates of the painter).
  void Draw(QPainter& painter, const QRectF& target);
  // The plot area of the last drawing, in the same coordinates.
  QRectF PlotArea() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};
