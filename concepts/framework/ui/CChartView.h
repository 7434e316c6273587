// The view of one chart of a concept: it hands the document's chart data to our chart
// control, scales the axes, formats the axis labels, and paints the company, title,
// client, agent and note texts round the chart, on screen and on any printing device. It
// prints a chart by itself in landscape, and draws the chart pages of the printed
// illustration.
#pragma once
#include <QRect>
#include <QString>
#include <QWidget>

#include "concepts/framework/ui/ChartControl.h"
#include "platform/WinTypes.h"

class CChartData;
class CConceptView;
class QPainter;
class QPrinter;

class CChartView : public QWidget {
 public:
  // The help context of a chart.
  static constexpr DWORD kHelpContext = 131223;
  // The user command of the control's pop-up menu that prints the chart.
  static constexpr int kPrintCommand = 4;

  explicit CChartView(CConceptView& view, QWidget* parent = nullptr);
  ~CChartView() override;

  // Takes the document's chart data of that index and applies it to the control; nothing
  // is drawn while the index has no data.
  void SetChart(int index);
  // A chart of data the caller keeps (tests, the benchmark); it belongs to no chart index.
  void SetChartData(CChartData* data);
  void ScaleAxes();
  // An axis label in the chart's language.
  QString FormatAxisValue(double value, int decimals, BOOL currency) const;
  static int RoundAxisMax(double x);
  void SetMonochromePalette();
  void SetColourPalette();

  // The fonts of the chart for the screen (client height h), the printer or the preview.
  void LayoutChart(QPainter* painter, BOOL printing, BOOL preview);
  // The screen variant: the chart and its texts over the whole of rect.
  void DrawScreen(QPainter& painter, const QRect& rect);
  // The output variant: the chart drawn by the control into rect, its title lines stacked
  // above it and the note lines below it, in heights of 1/600 inch of the device.
  void DrawOutput(QPainter& painter, const QRect& rect);
  // The company name's height (1/600 inch) for the output variant: 240, made smaller until
  // the name fits the width, never below the client line's 100 (then it is elided).
  static int FitCompanyHeight(const QString& company, const QFont& font, double dpi, double width);

  // Printing the chart by itself: landscape, one page; the chart from W / 22 to the right
  // edge less W / 22, from 7H / 34 down to 15H / 17 (14H / 17 for a note of four lines or
  // more). FALSE when the printer cannot start.
  BOOL PrintChart(QPrinter& printer);
  void OnPrint(QPainter& painter, const QRect& page);
  // Command 4 of the control's menu prints on the chosen printer (the print dialog).
  void OnChartEvent27(int code);

  int GetChartIndex() const { return m_nChartIndex; }
  CChartData* GetChartData() const { return m_pChartData; }
  CChartControl& Control() { return m_control; }
  BOOL m_bChartApplied = FALSE;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QFont BaseFont() const;
  // Takes the document's data of the chart index again and applies it.
  void Refresh();
  void Apply();

  CConceptView& m_view;
  int m_nChartIndex = -1;
  int m_nLabelSize = 12;   // the control's label font, pixels
  int m_nTitleSize = 20;   // the first title line, pixels
  BOOL m_bPrinting = FALSE;
  CChartControl m_control;
  CChartData* m_pChartData = nullptr;
  BOOL m_bColourPalette = TRUE;
};

// Draws chart `chart` of the view onto a page of the printed illustration (its drawing
// rectangle pageRect on the painter's device), after bringing its data up to date as the
// chart tab does: left W / 11, right 41W / 44, top 4H / 17 (3H / 17 in preview), bottom
// 12H / 17 (10H / 17). FALSE, with nothing drawn, when the chart has no data (the
// calculation could not run, or there is no such chart).
BOOL DrawChartPage(CConceptView& view, int chart, QPainter& painter, const QRect& pageRect, BOOL preview);
