// What the printed illustration asks of the interface layer: the class library's print and
// print-preview commands (the print dialog or the preview, then every page played through
// OnPrint), and the painter of a chart page. The interface layer installs both; without a
// printer the pages are only composed, without a chart painter a chart page keeps its
// header and footer alone.
#pragma once
#include <functional>

#include "platform/WinTypes.h"
#include "platform/gdi/WinGdi.h"

class CConceptView;
class CDC;

class IIllustrationPrinter {
 public:
  virtual ~IIllustrationPrinter() = default;
  // Runs the print (or preview) of the view's illustration; FALSE when it was cancelled
  // or could not run.
  virtual BOOL Print(CConceptView& view, BOOL preview) = 0;
};

// Null removes it; returns the one before.
IIllustrationPrinter* SetIllustrationPrinter(IIllustrationPrinter* printer);
IIllustrationPrinter* GetIllustrationPrinter();

// Draws chart `chart` of the view onto the page whose rectangle is rect (device units of
// pDC), placing it there itself; FALSE when it drew nothing.
using ChartPagePainter = std::function<BOOL(CConceptView& view, CDC* pDC, int chart, const CRect& rect, BOOL preview)>;
ChartPagePainter SetChartPagePainter(ChartPagePainter painter);
const ChartPagePainter& GetChartPagePainter();
