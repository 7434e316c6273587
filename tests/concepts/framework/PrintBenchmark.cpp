// The printed illustration's costs on a 100-year ledger of the test concept (every year
// printed): composing all its pages, drawing the same pages onto a PDF printer, and the
// preview command to its first page on the screen (offscreen), the composition included.
//
//   print_benchmark [runs]
//
// Prints the medians in milliseconds and the ratio of composing to drawing. The targets:
// the first preview page within 300 ms, composing at most twice the cost of drawing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QGraphicsView>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>

#include "concepts/framework/IllustrationPrinting.h"
#include "concepts/framework/ui/IllustrationPrinter.h"
#include "tests/concepts/framework/PrintFixture.h"

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Closes the preview once its view has painted a page, noting when.
class FirstPaint : public QObject {
 public:
  Clock::time_point painted{};
  QPrintPreviewDialog* dialog = nullptr;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && painted == Clock::time_point{})
      // After this paint has run: the first page is on the screen.
      QTimer::singleShot(0, this, [this] {
        painted = Clock::now();
        dialog->close();
      });
    return false;
  }
};

// The preview command as the main window runs it, on a printer that shows the preview.
class PreviewPrinter : public IIllustrationPrinter {
 public:
  explicit PreviewPrinter(QPrinter* printer) : m_runner(printer, nullptr, nullptr), m_pPrinter(printer) {}
  BOOL Print(CConceptView& view, BOOL) override {
    PrepareIllustrationPrinter(*m_pPrinter);
    if (!view.OnPreparePrinting()) return FALSE;
    std::unique_ptr<QPrintPreviewDialog> dialog(m_runner.MakePreview(view));
    dialog->resize(900, 1000);
    watcher.dialog = dialog.get();
    watcher.painted = {};
    if (auto* pages = dialog->findChild<QPrintPreviewWidget*>())
      for (QGraphicsView* v : pages->findChildren<QGraphicsView*>()) v->viewport()->installEventFilter(&watcher);
    dialog->exec();
    return TRUE;
  }
  FirstPaint watcher;

 private:
  CIllustrationPrinter m_runner;
  QPrinter* m_pPrinter;
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

  print_test::PrintSetup setup;
  setup.caseData->m_nYears = 100;
  setup.Open(0, 100, 100000.0);
  static_cast<TEST_CONCEPT_Record&>(*setup.doc->m_pRecord).m_bPrintAllYears = 1;
  if (!setup.view->EnsureCalculated()) {
    std::fprintf(stderr, "print_benchmark: the test concept does not calculate\n");
    return 1;
  }

  QPrinter printer(QPrinter::HighResolution);
  PrepareIllustrationPrinter(printer);
  PreviewPrinter preview(&printer);
  IIllustrationPrinter* before = SetIllustrationPrinter(&preview);
  std::vector<double> compose, draw, first;
  int pages = 0;
  const std::string pdf = setup.work.File("benchmark.pdf");
  for (int run = 0; run < runs; ++run) {
    setup.doc->m_bRepaginate = TRUE;
    Clock::time_point t0 = Clock::now();
    if (!setup.view->OnPreparePrinting()) return 1;
    compose.push_back(Ms(Clock::now() - t0));
    pages = setup.view->m_nPageCount;

    QPrinter file(QPrinter::HighResolution);
    file.setOutputFormat(QPrinter::PdfFormat);
    file.setOutputFileName(QString::fromStdString(pdf));
    PrepareIllustrationPrinter(file);
    t0 = Clock::now();
    if (!PaintIllustrationPages(*setup.view, file, 1, pages)) return 1;
    draw.push_back(Ms(Clock::now() - t0));

    // The preview command on a changed illustration: checks, composition, preview.
    setup.doc->m_bRepaginate = TRUE;
    t0 = Clock::now();
    setup.view->OnFilePrintPreview();
    if (preview.watcher.painted == Clock::time_point{}) {
      std::fprintf(stderr, "print_benchmark: the preview painted no page\n");
      return 1;
    }
    first.push_back(Ms(preview.watcher.painted - t0));
  }
  SetIllustrationPrinter(before);
  const double c = Median(compose), d = Median(draw), f = Median(first);
  std::printf("100-year illustration, %d pages, median of %d runs\n", pages, runs);
  std::printf("  composing all pages          %8.1f ms\n", c);
  std::printf("  drawing them onto a PDF      %8.1f ms\n", d);
  std::printf("  composing / drawing          %8.2f   (target at most 2)\n", c / d);
  std::printf("  preview command to 1st page  %8.1f ms (target 300 ms)\n", f);
  return 0;
}
