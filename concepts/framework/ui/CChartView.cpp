/*
 * Draws one chart of a concept document in the widget, on a page printed from its context menu, or
 * on a page of the illustration. ScaleAxes turns the chart data into series and axes for
 * m_control, which draws the plot, while the titles and notes around it are painted here straight
 * from the data. LayoutChart must run before drawing because it sets the control's font for the
 * target device, and Draw must run before PlotArea is read, since the names and notes line up with
 * the plot. The data pointer is borrowed, so it is fetched again before each paint of a document
 * chart.
 */
#include "concepts/framework/ui/CChartView.h"

#include <algorithm>
#include <cmath>

#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "app/core/CChartData.h"
#include "app/core/CConceptDoc.h"
#include "concepts/framework/CConceptView.h"
#include "concepts/framework/ChartAxes.h"
#include "concepts/framework/ChartPages.h"
#include "concepts/framework/IllustrationHost.h"
#include "platform/qt/QtWindows.h"

namespace {
constexpr QRgb kInk = 0xFF1A1A1A;

QColor ToColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// A height in 1/600 inch on a device of dpi pixels per inch, in pixels.
double Px(double sixHundredths, double dpi) { return sixHundredths * dpi / 600.0; }

// The size is in pixels of the target device and is kept at 1 or more, because QFont does not
// accept a pixel size of zero.
QFont Sized(QFont font, double pixels, bool bold, bool italic) {
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// The parts of the note between its line breaks (a final break ends the last part).
QStringList NoteLines(const CString& note) {
  // Carriage returns go first, so "a\r\nb\r\n" gives the two parts "a" and "b". An empty note
  // gives no parts, because splitting it yields one empty string, which is then dropped.
  QString text = FromAnsi(note.GetString());
  text.remove(QLatin1Char('\r'));
  QStringList lines = text.split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
  return lines;
}
// The note lines from the top of box down, each wrapped at the box's width so a long line
// never runs off the page.
void DrawNoteLines(QPainter& painter, const QStringList& lines, const QRectF& box, double spacing) {
  const QFontMetricsF fm(painter.font(), painter.device());
  double y = box.top();
  for (const QString& text : lines) {
    // Twenty line heights is only the room offered for wrapping; the next part starts below the
    // height that was really used.
    const QRectF room(box.left(), y, box.width(), fm.height() * 20);
    const QRectF used = painter.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    painter.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    // An empty part still takes one line. A spacing of 1.1 adds a tenth of a line after each part,
    // and 1.0 adds nothing.
    y += std::max(used.height(), fm.height()) + fm.height() * (spacing - 1.0);
  }
}
// The height the note lines take when wrapped at width, as DrawNoteLines draws them.
double NoteHeight(QPainter& painter, const QFont& font, const QStringList& lines, double width) {
  // No extra spacing is counted, so the result matches DrawNoteLines at a spacing of 1.0, the
  // value DrawScreen passes. The two must wrap with the same flags, or the room reserved will not
  // fit the text.
  const QFontMetricsF fm(font, painter.device());
  double height = 0.0;
  for (const QString& text : lines) {
    const QRectF used = fm.boundingRect(QRectF(0, 0, width, fm.height() * 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    height += std::max(used.height(), fm.height());
  }
  return height;
}
}  // namespace

CChartView::CChartView(CConceptView& view, QWidget* parent) : QWidget(parent), m_view(view) {
  setAutoFillBackground(false);
  // Qt does not clear the widget before a paint event with this attribute, so DrawScreen has to
  // fill the whole rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  SetColourPalette();
}

CChartView::~CChartView() = default;

int CChartView::RoundAxisMax(double x) { return ::RoundAxisMax(x); }

QString CChartView::FormatAxisValue(double value, int decimals, BOOL currency) const {
  const BOOL french = m_pChartData != nullptr && m_pChartData->m_bFrench;
  // The :: picks the free function; without it the member would hide that function.
  return FromAnsi(::FormatAxisValue(value, decimals, currency, french));
}

void CChartView::SetChart(int index) {
  m_nChartIndex = index;
  Refresh();
  update();
}

void CChartView::Refresh() {
  CConceptDoc* doc = m_view.GetDocument();
  const int index = m_nChartIndex;
  // An index outside the document's chart sets gives null, and a view without data shows only a
  // white area.
  m_pChartData = doc != nullptr && index >= 0 && index < CConceptDoc::kChartSets ? doc->m_pChartData[index] : nullptr;
  Apply();
}

void CChartView::SetChartData(CChartData* data) {
  // An index of -1 marks data handed in directly, so paintEvent does not replace it with the
  // document's.
  m_nChartIndex = -1;
  m_pChartData = data;
  Apply();
  update();
}

void CChartView::Apply() {
  if (m_pChartData == nullptr) {
    // An empty series list keeps the control from holding on to the previous chart.
    m_control.SetSeries({});
    return;
  }
  m_control.SetText(QStringLiteral("FINOVAR"));
  // Every Apply returns to the colour palette, so a caller that wants monochrome must choose it
  // after SetChart or Refresh, as DrawChartPage does.
  SetColourPalette();
  m_control.SetUserCommand(kPrintCommand, QStringLiteral("Print..."));
  ScaleAxes();
}

void CChartView::ScaleAxes() {
  const CChartData& data = *m_pChartData;
  const ChartAxisScale scales[2] = {ScaleChartAxis(data, 0), data.m_bTwoAxes ? ScaleChartAxis(data, 1) : ChartAxisScale{}};
  std::vector<CChartControl::Series> series;
  for (const CChartSeries& s : data.m_series) {
    CChartControl::Series out;
    out.kind = s.type == CChartSeries::kLine ? CChartControl::kLine
               : s.type == CChartSeries::kArea ? CChartControl::kArea
                                               : CChartControl::kBar;
    // With a single axis, a series marked for the second one falls back to the first, because the
    // second scale was never computed from the data.
    out.axis = data.m_bTwoAxes && s.secondAxis ? 1 : 0;
    out.legend = FromAnsi(s.name.GetString());
    const double unit = scales[out.axis].unit;
    // Values are plotted in units of their axis: with a unit of 1000, a value of 250000 becomes
    // 250.
    for (double v : s.values) out.values.push_back(v / unit);
    series.push_back(std::move(out));
  }
  m_control.SetSeries(std::move(series));
  for (int axis = 0; axis < 2; ++axis) {
    CChartControl::Axis a;
    // Both axes are set each time, so a second axis shown by an earlier chart is hidden again when
    // the new data has only one.
    a.shown = axis == 0 || data.m_bTwoAxes;
    a.min = 0.0;
    a.max = scales[axis].max;
    a.tick = scales[axis].tick;
    a.setting = scales[axis].setting;
    a.title = FromAnsi(scales[axis].title);
    m_control.SetAxis(axis, a);
  }
  QStringList labels;
  // The x values are written as plain digits, with no grouping, so a year such as 2030 stays
  // "2030".
  for (int x : data.m_xValues) labels << QString::asprintf("%d", x);
  m_control.SetXLabels(labels, FromAnsi(data.m_strXAxisTitle.GetString()));
  // Every y label passes through the label event: grouped digits and the currency sign.
  m_control.SetLabelFormatter([this](int, double v) { return FormatAxisValue(v, 0, TRUE); });
}

void CChartView::SetMonochromePalette() {
  std::vector<QColor> colours;
  for (int s = 0; s < 4; ++s) colours.push_back(ToColor(MonochromeSeriesColour(s)));
  m_control.SetColours(colours);
  m_control.SetColoured(false);
  m_bColourPalette = FALSE;
}

void CChartView::SetColourPalette() {
  std::vector<QColor> colours;
  for (int s = 0; s < 5; ++s) colours.push_back(ToColor(ColourSeriesColour(s)));
  m_control.SetColours(colours);
  m_control.SetColoured(true);
  m_bColourPalette = TRUE;
}

QFont CChartView::BaseFont() const {
  const CIllustrationSettings settings = GetIllustrationHost().GetSettings();
  QFont font(FromAnsi(settings.faceName));
  // The pitch-and-family byte's family: FF_SWISS, FF_ROMAN, FF_MODERN.
  const int family = settings.pitchAndFamily & 0xF0;
  // The family sits in the high four bits of the byte, and any other family falls back to sans
  // serif.
  font.setStyleHint(family == 0x10 ? QFont::Serif : family == 0x30 ? QFont::Monospace : QFont::SansSerif);
  return font;
}

// Sets the title and label sizes for the target and gives the control its label font. On screen
// they follow the widget's height: 600 pixels give a title of 30 and labels of 12. In print they
// are physical heights: at 300 dpi the title is 120 pixels and the labels are 38, or 40 in
// preview.
void CChartView::LayoutChart(QPainter* painter, BOOL printing, BOOL preview) {
  if (!printing) {
    const int h = height();
    m_nTitleSize = std::max(8, h / 20);
    m_nLabelSize = std::max(9, h / 50);
  } else {
    const double dpi = painter != nullptr && painter->device() != nullptr ? painter->device()->logicalDpiY() : 600.0;
    m_nTitleSize = static_cast<int>(std::lround(Px(240, dpi)));
    m_nLabelSize = std::max(1, static_cast<int>(std::lround(Px(preview ? 80 : 75, dpi))));
  }
  m_control.SetFont(Sized(BaseFont(), m_nLabelSize, false, false));
}

void CChartView::DrawScreen(QPainter& painter, const QRect& rect) {
  painter.fillRect(rect, Qt::white);
  if (m_pChartData == nullptr) return;
  const CChartData& data = *m_pChartData;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The text sizes all derive from this height: a view 600 pixels high gives 30 for the company,
  // 22.5 for the title, 18 for the names and 14.4 for the note, each rounded when its font is
  // made.
  const double h1 = std::max(8.0, rect.height() / 20.0);
  const QFont company = Sized(BaseFont(), h1, true, false);
  const QFont title = Sized(BaseFont(), h1 * 0.75, true, false);
  const QFont names = Sized(BaseFont(), h1 * 0.6, false, true);
  const QFont note = Sized(BaseFont(), h1 * 0.48, false, false);
  const QStringList noteLines = NoteLines(data.m_strNote);
  const double noteLine = QFontMetricsF(note, painter.device()).height();

  const double margin = rect.width() * 0.025;
  double y = rect.top() + h1 * 0.5;
  // This adds up the rows that y steps through further down, plus a small gap, so a change to a
  // row's height must be made in both places. For h1 = 30 and a top of 0 the chart starts at about
  // 112.
  const double headerBottom = y + h1 * 1.25 + h1 * 0.75 * 1.25 + h1 * 0.6 * 1.25 + h1 * 0.3;
  // Room below the chart for the note as it wraps (the plot starts right of the axis
  // labels, so the note's box is narrower than the view).
  const double noteHeight = NoteHeight(painter, note, noteLines, (rect.width() - 2 * margin) * 0.85);
  const QRectF chartRect(QPointF(rect.left() + margin, headerBottom),
                         QPointF(rect.right() - margin, rect.bottom() - noteHeight - noteLine * 0.6));
  m_control.Draw(painter, chartRect.toRect());
  const QRectF plot = m_control.PlotArea();

  painter.setPen(QColor::fromRgba(kInk));
  // The lambda leaves y alone, so the client and agent lines share one row, one aligned left and
  // the other right.
  auto line = [&](const QFont& font, double height, const QString& text, Qt::Alignment align) {
    painter.setFont(font);
    const QRectF box(plot.left(), y, plot.width(), height * 1.25);
    painter.drawText(box, align | Qt::AlignVCenter,
                     QFontMetricsF(font, painter.device()).elidedText(text, Qt::ElideRight, box.width()));
  };
  const double centreLeft = rect.left() + margin, centreWidth = rect.width() - 2 * margin;
  painter.setFont(company);
  painter.drawText(QRectF(centreLeft, y, centreWidth, h1 * 1.25), Qt::AlignHCenter | Qt::AlignVCenter,
                   QFontMetricsF(company, painter.device()).elidedText(FromAnsi(data.m_strCompany.GetString()), Qt::ElideRight, centreWidth));
  y += h1 * 1.25;
  painter.setFont(title);
  painter.drawText(QRectF(centreLeft, y, centreWidth, h1 * 0.75 * 1.25), Qt::AlignHCenter | Qt::AlignVCenter,
                   FromAnsi(data.m_strTitle.GetString()));
  y += h1 * 0.75 * 1.25;
  line(names, h1 * 0.6, FromAnsi(data.m_strClientLine.GetString()), Qt::AlignLeft);
  line(names, h1 * 0.6, FromAnsi(data.m_strAgentLine.GetString()), Qt::AlignRight);

  painter.setFont(note);
  DrawNoteLines(painter, noteLines, QRectF(QPointF(plot.left(), chartRect.bottom() + noteLine * 0.3), QPointF(rect.right() - margin, rect.bottom())), 1.0);
}

int CChartView::FitCompanyHeight(const QString& company, const QFont& font, double dpi, double width) {
  // At most a dozen smaller sizes are tried; a name too long for the smallest is elided.
  int height = 240;
  // The height shrinks by a tenth per try, in whole numbers: 240, 216, 194, 174 and so on down to
  // 101, and then the floor of 100, which ends the loop. A name that fits at once keeps 240.
  for (int tries = 0; tries < 12; ++tries) {
    const QFontMetricsF fm(Sized(font, Px(height, dpi), true, false));
    if (fm.horizontalAdvance(company) <= width || height <= 100) break;
    height = std::max(100, height * 9 / 10);
  }
  return height;
}

void CChartView::DrawOutput(QPainter& painter, const QRect& rect) {
  if (m_pChartData == nullptr) return;
  const CChartData& data = *m_pChartData;
  // The pen, font and render hints set below are undone by the restore, so the caller's painter
  // comes back as it was.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const double dpi = painter.device() != nullptr ? painter.device()->logicalDpiY() : 600.0;
  const QFont base = BaseFont();
  const QString companyText = FromAnsi(data.m_strCompany.GetString());
  const QFont company = Sized(base, Px(FitCompanyHeight(companyText, base, dpi, rect.width()), dpi), true, false);
  const QFont title = Sized(base, Px(180, dpi), true, false);
  const QFont names = Sized(base, Px(100, dpi), false, true);
  const QFont note = Sized(base, Px(70, dpi), false, false);

  m_control.Draw(painter, rect);
  const QRectF plot = m_control.PlotArea();
  painter.setPen(QColor::fromRgba(kInk));

  // The title lines, stacked upwards from the top of the chart.
  double bottom = rect.top() - Px(30, dpi);
  // Each call places its row directly above the previous one, so the rows are given from the
  // bottom up: names, title, company. Centred rows span the whole chart rectangle, while the names
  // keep to the plot's edges.
  auto stack = [&](const QFont& font, const QString& left, const QString& right, bool centred) {
    painter.setFont(font);
    const QFontMetricsF fm(font, painter.device());
    const double h = fm.height() * 1.15;
    const QRectF box(centred ? rect.left() : plot.left(), bottom - h, centred ? rect.width() : plot.width(), h);
    if (centred) {
      painter.drawText(box, Qt::AlignHCenter | Qt::AlignBottom, fm.elidedText(left, Qt::ElideRight, box.width()));
    } else {
      painter.drawText(box, Qt::AlignLeft | Qt::AlignBottom, left);
      painter.drawText(box, Qt::AlignRight | Qt::AlignBottom, right);
    }
    bottom -= h;
  };
  stack(names, FromAnsi(data.m_strClientLine.GetString()), FromAnsi(data.m_strAgentLine.GetString()), false);
  bottom -= Px(20, dpi);
  stack(title, FromAnsi(data.m_strTitle.GetString()), QString(), true);
  stack(company, companyText, QString(), true);

  // The note lines below it.
  painter.setFont(note);
  // DrawNoteLines uses only the left, top and width of this box; its height does not cut off a
  // long note.
  DrawNoteLines(painter, NoteLines(data.m_strNote), QRectF(QPointF(plot.left(), rect.bottom() + Px(40, dpi)), QPointF(rect.right(), rect.bottom() + Px(40, dpi) + 20 * Px(70, dpi))), 1.1);
  painter.restore();
}

void CChartView::OnPrint(QPainter& painter, const QRect& page) {
  if (m_pChartData == nullptr) return;
  const int W = page.width(), H = page.height();
  // Four or more note lines shorten the chart to leave them room. On a page 3400 units high the
  // chart runs from 700 to 3000, or to 2800 with the longer note; a width of 2200 leaves 100 on
  // either side.
  const int bottom = m_pChartData->m_nNoteLines < 4 ? 15 * H / 17 : 14 * H / 17;
  const QRect rect(QPoint(page.left() + W / 22, page.top() + 7 * H / 34), QPoint(page.left() + W - W / 22, page.top() + bottom));
  // While this is set, paintEvent draws nothing, so a repaint cannot put the control back to its
  // screen layout in the middle of a print.
  m_bPrinting = TRUE;
  const BOOL colour = m_bColourPalette;
  if (!m_pChartData->m_bInColour) SetMonochromePalette();
  LayoutChart(&painter, TRUE, FALSE);
  DrawOutput(painter, rect);
  // The screen palette returns only if this print switched it off. The font keeps its print size
  // until the next paintEvent runs LayoutChart again.
  if (colour && !m_bColourPalette) SetColourPalette();
  m_bPrinting = FALSE;
}

BOOL CChartView::PrintChart(QPrinter& printer) {
  if (m_pChartData == nullptr) return FALSE;
  // Orientation and page range are set before the painter begins, since begin starts the first
  // page with the settings in force then.
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setFromTo(1, 1);
  QPainter painter;
  if (!painter.begin(&printer)) return FALSE;
  OnPrint(painter, QRect(0, 0, printer.width(), printer.height()));
  painter.end();
  return TRUE;
}

void CChartView::OnChartEvent27(int code) {
  if (code != kPrintCommand || m_pChartData == nullptr) return;
  QPrinter printer(QPrinter::HighResolution);
  // Landscape is set here so that the dialog opens with it; PrintChart sets it again in case the
  // user changed it there.
  printer.setPageOrientation(QPageLayout::Landscape);
  QPrintDialog dialog(&printer, this);
  // One page: no selection, no page numbers, no printing to a file.
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintChart(printer);
}

void CChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (m_bPrinting) return;
  // The document's data of this chart is read again: a print or another tab may have
  // rebuilt it since it was set.
  if (m_nChartIndex >= 0) Refresh();
  // The layout is redone at each paint because the sizes follow the widget's current height.
  LayoutChart(&painter, FALSE, FALSE);
  DrawScreen(painter, rect());
}

void CChartView::contextMenuEvent(QContextMenuEvent* event) {
  if (m_pChartData == nullptr) return;
  QMenu menu(this);
  QAction* print = menu.addAction(m_control.UserCommand(kPrintCommand));
  // Closing the menu without a choice returns null, which never equals the action, so nothing is
  // printed.
  if (menu.exec(event->globalPos()) == print) OnChartEvent27(kPrintCommand);
}

BOOL DrawChartPage(CConceptView& view, int chart, QPainter& painter, const QRect& pageRect, BOOL preview) {
  // The data is rebuilt before SetChart because SetChart reads the document's pointer at that
  // moment; the other order could leave the view with the earlier data.
  CChartData* data = RebuildChartData(view, chart);
  if (data == nullptr) return FALSE;
  // This temporary view is never shown. It lends its control and layout to the page and then goes,
  // so its palette need not be put back.
  CChartView chartView(view);
  chartView.SetChart(chart);
  const int W = pageRect.width(), H = pageRect.height();
  // On a page 440 wide and 1700 high the chart spans 40 to 410 across. Down the page it runs from
  // 300 to 1000 in preview and from 400 to 1200 in print.
  const QRect rect(QPoint(pageRect.left() + W / 11, pageRect.top() + (preview ? 3 * H / 17 : 4 * H / 17)),
                   QPoint(pageRect.left() + W * 41 / 44, pageRect.top() + (preview ? 10 * H / 17 : 12 * H / 17)));
  if (!data->m_bInColour) chartView.SetMonochromePalette();
  chartView.LayoutChart(&painter, TRUE, preview);
  chartView.DrawOutput(painter, rect);
  return TRUE;
}
