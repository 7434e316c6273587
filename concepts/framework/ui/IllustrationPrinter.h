// The printer side of the illustration: a real printer or a PDF file through the print
// dialog, and the print preview, page by page, with zoom and page setup. Pages are the
// composer's metafiles played through the painter onto letter pages, the whole sheet being
// the page (the composer's margins are part of each page).
#pragma once
#include <functional>

#include "concepts/framework/IllustrationPrinting.h"

class CConceptView;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;

// A printer set up for illustrations: letter, portrait, the whole sheet as the page.
void PrepareIllustrationPrinter(QPrinter& printer);
// Plays pages from..to (1-based) of the view's composed illustration onto the printer.
// FALSE when the printer could not be opened or a page stopped the print.
BOOL PaintIllustrationPages(CConceptView& view, QPrinter& printer, int from, int to);

class CIllustrationPrinter : public IIllustrationPrinter {
 public:
  // Runs the print dialog on the printer with the page range 1..pages; TRUE to print.
  using PrintDialogRunner = std::function<bool(QPrinter& printer, int pages)>;
  CIllustrationPrinter(QPrinter* printer, QWidget* parent, PrintDialogRunner dialog);
  BOOL Print(CConceptView& view, BOOL preview) override;
  // The preview of the view's pages, not yet shown (tests and the benchmark show it).
  QPrintPreviewDialog* MakePreview(CConceptView& view);

 private:
  QPrinter* m_pPrinter;
  QWidget* m_pParent;
  PrintDialogRunner m_dialog;
};
