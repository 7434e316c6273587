// Building and painting a chart of four series over 100 years (the sampled years, the data,
// the axes, and a paint of the chart view with its texts) against painting an empty Qt
// Charts view of the same size, in the same run, offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>

#include "app/core/CChartData.h"
#include "concepts/framework/ui/CChartView.h"
#include "tests/concepts/framework/ChartTestSupport.h"

namespace {
constexpr int kWidth = 1100, kHeight = 720;

// The data of a 100-year chart with one series of each style and a second-axis line.
std::unique_ptr<CChartData> BuildData() {
  auto data = std::make_unique<CChartData>();
  const std::vector<int> years = CChartData::SampleYears(0, 100);
  data->m_nPoints = static_cast<int>(years.size());
  for (int y : years) data->m_xValues.push_back(y + 1);
  data->m_strCompany = "YOUR COMPANY NAME APPEARS HERE";
  data->m_strTitle = "Four series over 100 years";
  data->m_strClientLine = "Prepared for J. Smith";
  data->m_strAgentLine = "Presented by Ms. Broker";
  data->m_strXAxisTitle = "Policy Year";
  data->m_strYAxisTitle = "Dollars";
  data->m_strY2AxisTitle = "Rate";
  data->m_bTwoAxes = TRUE;
  data->m_strNote = "A note of two lines.\nNOTE: Values are not guaranteed.\n";
  data->m_nNoteLines = CChartData::CountNoteLines(data->m_strNote);
  const int types[4] = {CChartSeries::kBar, CChartSeries::kBar, CChartSeries::kArea, CChartSeries::kLine};
  for (int s = 0; s < 4; ++s) {
    CChartSeries series;
    series.type = types[s];
    series.name.Format("Series %d", s + 1);
    series.secondAxis = s == 3 ? TRUE : FALSE;
    for (int y : years) series.values.push_back(s == 3 ? 2.0 + y * 0.05 : 100000.0 * (s + 1) * std::pow(1.04, y));
    data->m_series.push_back(std::move(series));
  }
  data->m_nSeriesCount = 4;
  return data;
}

void BuildAndPaintChart(benchmark::State& state) {
  // The view is only asked for its document, which a chart of its own data never needs.
  CHART_TEST_View view;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    std::unique_ptr<CChartData> data = BuildData();
    CChartView chart(view);
    chart.resize(kWidth, kHeight);
    chart.SetChartData(data.get());
    chart.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BuildAndPaintChart)->Unit(benchmark::kMillisecond);

void PaintEmptyQtChartsView(benchmark::State& state) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    QChartView chart(new QChart);
    chart.resize(kWidth, kHeight);
    static_cast<QWidget&>(chart).render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(PaintEmptyQtChartsView)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
