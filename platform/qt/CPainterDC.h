// A device context that paints onto a QPainter: the preview, the printer and page images.
// Logical coordinates go through the context's map mode, window and viewport to the
// painter's device pixels. Fonts are drawn from the very file the metrics were taken from
// (the aliased Liberation faces), unhinted and without kerning, so a text drawn here takes
// the room the composer measured for it.
#pragma once
#include <QPainter>
#include <QPainterPath>
#include <vector>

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
  BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  BOOL Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  // Raster operations mix exactly on images; on other devices (PDF, printers) the common
  // ones are drawn by their effect: an AND leaves the page under white, an OR or XOR under
  // black.
  BOOL StretchDIBits(int xDest, int yDest, int wDest, int hDest, int xSrc, int ySrc, int wSrc, int hSrc,
                     const CDib& dib, DWORD rop) override;
  BOOL TextOut(int x, int y, const char* text, int count) override;
  BOOL ExtTextOut(int x, int y, UINT options, const CRect* rect, const char* text, int count,
                  const int* dx) override;

  // The Qt font for a logical font, in logical units (also for the chart and remarks code).
  static QFont MakeFont(const LOGFONT& lf);

 private:
  void ApplyTransform();
  void ApplyClip();
  QBrush MakeBrush(const CBrush* brush) const;
  void OnStateRestored() override;
  void ApplyPenAndBrush(bool fill);
  enum class ArcKind { Arc, Pie, Chord };
  BOOL DrawArc(ArcKind kind, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  bool IsRaster() const;
  BOOL DrawText(int x, int y, UINT options, const CRect* rect, const char* text, int count, const int* dx);
  QPainter* m_pPainter;
  // The owner's clip in device pixels, taken when the context first clips.
  bool m_baseClipped = false;
  QPainterPath m_baseClip;
  // The clip last given to the painter, so it is set again only when it changed.
  bool m_appliedClipped = false;
  std::vector<CRect> m_appliedClip;
};
