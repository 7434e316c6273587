// A device context that paints onto a QPainter: the preview, the printer and page images.
// Logical coordinates go through the context's map mode, window and viewport to the
// painter's device pixels. Fonts are drawn from the very file the metrics were taken from
// (the aliased Liberation faces), unhinted and without kerning, so a text drawn here takes
// the room the composer measured for it.
#pragma once
#include <QPainter>

#include "platform/gdi/CDC.h"

class CPainterDC : public CDC {
 public:
  explicit CPainterDC(QPainter* painter);

  int GetDeviceCaps(int index) const override;

  CPoint MoveTo(int x, int y) override;
  BOOL LineTo(int x, int y) override;
  BOOL Rectangle(int x1, int y1, int x2, int y2) override;
  BOOL Ellipse(int x1, int y1, int x2, int y2) override;
  BOOL RoundRect(int x1, int y1, int x2, int y2, int w, int h) override;
  BOOL Polygon(const CPoint* points, int count) override;
  BOOL Polyline(const CPoint* points, int count) override;
  BOOL PolyPolygon(const CPoint* points, const int* counts, int polygons) override;
  BOOL PatBlt(int x, int y, int w, int h, DWORD rop) override;
  BOOL TextOut(int x, int y, const char* text, int count) override;
  BOOL ExtTextOut(int x, int y, UINT options, const CRect* rect, const char* text, int count,
                  const int* dx) override;

  // The Qt font for a logical font, in logical units (also for the chart and remarks code).
  static QFont MakeFont(const LOGFONT& lf);

 private:
  void ApplyTransform();
  void ApplyPenAndBrush(bool fill);
  BOOL DrawText(int x, int y, UINT options, const CRect* rect, const char* text, int count, const int* dx);
  QPainter* m_pPainter;
};
