/*
 * Plays an illustration's composed pages onto a QPrinter. Print sets up the sheet and has the view
 * compose its pages, then shows a preview or runs the print dialog; both ways end in
 * PaintIllustrationPages. That function opens one QPainter for the whole job and lends it to the
 * chart view through a callback installed only for the length of the call.
 */
#include "concepts/framework/ui/IllustrationPrinter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "concepts/framework/CConceptView.h"
#include "concepts/framework/IllustrationPrinting.h"
#include "concepts/framework/ui/CChartView.h"
#include "platform/qt/CPainterDC.h"

void PrepareIllustrationPrinter(QPrinter& printer) {
  printer.setPageSize(QPageSize(QPageSize::Letter));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setFullPage(true);
  printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
}

BOOL PaintIllustrationPages(CConceptView& view, QPrinter& printer, int from, int to) {
  from = std::max(1, from);
  to = std::min(to, view.m_nPageCount);
  QPainter painter;
  if (!painter.begin(&printer)) return FALSE;
  view.BeginPlayback();
  // Cleared first, or a stop left from an earlier print would end this one after its first page.
  view.m_bPrintStopped = FALSE;
  // The chart pages are drawn by the chart view onto the same painter.
  struct ChartPainter {
    // The callback refers to the local painter, so the destructor puts the former callback back
    // before that painter goes.
    ChartPagePainter previous;
    ~ChartPainter() { SetChartPagePainter(std::move(previous)); }
  } charts{SetChartPagePainter([&painter](CConceptView& v, CDC*, int chart, const CRect& page, BOOL preview) {
    // In device units, whatever mapping and clip the page's playback left behind.
    painter.save();
    painter.resetTransform();
    painter.setClipping(false);
    const BOOL drawn = DrawChartPage(v, chart, painter, QRect(page.left, page.top, page.Width(), page.Height()), preview);
    painter.restore();
    return drawn;
  })};
  for (int page = from; page <= to; ++page) {
    // The printer starts on a sheet of its own: pages 3 to 5 need two new ones.
    if (page > from) printer.newPage();
    painter.save();
    CPainterDC dc(&painter);
    view.OnPrint(&dc, page);
    painter.restore();
    if (view.m_bPrintStopped) break;
  }
  painter.end();
  return view.m_bPrintStopped ? FALSE : TRUE;
}

CIllustrationPrinter::CIllustrationPrinter(QPrinter* printer, QWidget* parent, PrintDialogRunner dialog)
    : m_pPrinter(printer), m_pParent(parent), m_dialog(std::move(dialog)) {}

QPrintPreviewDialog* CIllustrationPrinter::MakePreview(CConceptView& view) {
  auto* preview = new QPrintPreviewDialog(m_pPrinter, m_pParent);
  // Print owns the dialog through a unique_ptr; deletion on close as well would free it twice.
  preview->setAttribute(Qt::WA_DeleteOnClose, false);
  QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview, [&view](QPrinter* printer) {
    view.m_bPrintPreview = TRUE;
    PaintIllustrationPages(view, *printer, 1, view.m_nPageCount);
    view.m_bPrintPreview = FALSE;
  });
  return preview;
}

BOOL CIllustrationPrinter::Print(CConceptView& view, BOOL preview) {
  if (m_pPrinter == nullptr) return FALSE;
  PrepareIllustrationPrinter(*m_pPrinter);
  if (!view.OnPreparePrinting()) return FALSE;
  if (preview) {
    std::unique_ptr<QPrintPreviewDialog> dialog(MakePreview(view));
    dialog->exec();
    return TRUE;
  }
  m_pPrinter->setFromTo(1, view.m_nPageCount);
  if (m_dialog && !m_dialog(*m_pPrinter, view.m_nPageCount)) return FALSE;
  int from = 1, to = view.m_nPageCount;
  if (m_pPrinter->printRange() == QPrinter::PageRange && m_pPrinter->fromPage() > 0) {
    from = m_pPrinter->fromPage();
    // A last page below the first prints just the first: 5 to 0 becomes 5 to 5.
    to = std::max(from, m_pPrinter->toPage());
  }
  return PaintIllustrationPages(view, *m_pPrinter, from, to);
}
