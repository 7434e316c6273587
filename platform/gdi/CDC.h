// A device context: the drawing state (map mode, window and viewport, colours, alignment,
// background mode, selected font, pen and brush, current position) with save and restore,
// the drawing operations, and text metrics. This base draws nothing; back ends (the
// metafile recorder, the reference context, the painter) override the operations they
// realise and call the base to keep the state. Metrics come from CFontMetrics for every
// back end, in logical units, so measurement agrees wherever a text is laid out.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDib.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/WinGdi.h"

class CDC {
 public:
  CDC();
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // The objects a fresh context has selected.
  static CFont* GetStockFont();
  static CPen* GetStockPen();
  static CBrush* GetStockBrush();

  // Attributes.
  virtual int SetMapMode(int mode);
  virtual CSize SetWindowExt(int cx, int cy);
  virtual CPoint SetWindowOrg(int x, int y);
  virtual CSize SetViewportExt(int cx, int cy);
  virtual CPoint SetViewportOrg(int x, int y);
  virtual int SetBkMode(int mode);
  virtual COLORREF SetBkColor(COLORREF color);
  virtual COLORREF SetTextColor(COLORREF color);
  virtual UINT SetTextAlign(UINT align);
  virtual int SetPolyFillMode(int mode);
  virtual CFont* SelectObject(CFont* font);
  virtual CPen* SelectObject(CPen* pen);
  virtual CBrush* SelectObject(CBrush* brush);
  // How pens and brushes mix with the page (R2_COPYPEN by default).
  virtual int SetROP2(int mode);
  // Clipping, in logical units. The clip is kept in device units, so a later change of the
  // window or viewport does not move it, and it is saved and restored with the state.
  virtual BOOL IntersectClipRect(int x1, int y1, int x2, int y2);
  virtual BOOL ExcludeClipRect(int x1, int y1, int x2, int y2);
  // Clips to the union of a region's rectangles; nullptr removes the clip.
  virtual BOOL SelectClipRgn(const std::vector<CRect>* rects);
  virtual int SaveDC();
  // n > 0: back to the state SaveDC numbered n; n < 0: |n| states back.
  virtual BOOL RestoreDC(int n);

  int GetMapMode() const { return m_state.mapMode; }
  CSize GetWindowExt() const { return m_state.windowExt; }
  CPoint GetWindowOrg() const { return m_state.windowOrg; }
  CSize GetViewportExt() const { return m_state.viewportExt; }
  CPoint GetViewportOrg() const { return m_state.viewportOrg; }
  int GetBkMode() const { return m_state.bkMode; }
  COLORREF GetBkColor() const { return m_state.bkColor; }
  COLORREF GetTextColor() const { return m_state.textColor; }
  UINT GetTextAlign() const { return m_state.textAlign; }
  int GetPolyFillMode() const { return m_state.polyFillMode; }
  CFont* GetCurrentFont() const { return m_state.font; }
  CPen* GetCurrentPen() const { return m_state.pen; }
  CBrush* GetCurrentBrush() const { return m_state.brush; }
  CPoint GetCurrentPosition() const { return m_state.position; }
  int GetROP2() const { return m_state.rop2; }
  // Whether a clip is set, and its rectangles in device units (none: nothing is drawn).
  BOOL IsClipped() const { return m_state.clipped; }
  const std::vector<CRect>& GetClipRects() const;

  // Drawing, in logical units.
  virtual CPoint MoveTo(int x, int y);
  virtual BOOL LineTo(int x, int y);
  virtual BOOL Rectangle(int x1, int y1, int x2, int y2);
  virtual BOOL Ellipse(int x1, int y1, int x2, int y2);
  virtual BOOL RoundRect(int x1, int y1, int x2, int y2, int w, int h);
  virtual BOOL Polygon(const CPoint* points, int count);
  virtual BOOL Polyline(const CPoint* points, int count);
  virtual BOOL PolyPolygon(const CPoint* points, const int* counts, int polygons);
  virtual BOOL PatBlt(int x, int y, int w, int h, DWORD rop);
  // Arcs of the ellipse in the rectangle, counter-clockwise from the ray through (x3, y3) to
  // the ray through (x4, y4); the pie closes through the centre, the chord straight.
  virtual BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  virtual BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  virtual BOOL Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  // The source rectangle of a bitmap (pixels, top row 0) into the destination rectangle
  // (logical units; a negative extent mirrors), mixed with the page by the raster operation.
  // FALSE for an operation the back end cannot draw.
  virtual BOOL StretchDIBits(int xDest, int yDest, int wDest, int hDest, int xSrc, int ySrc, int wSrc, int hSrc,
                             const CDib& dib, DWORD rop);
  // Fills without outline, with the brush given (recorded as a selection and a PatBlt).
  virtual void FillRect(const CRect& rect, CBrush* brush);
  virtual BOOL TextOut(int x, int y, const char* text, int count);
  virtual BOOL ExtTextOut(int x, int y, UINT options, const CRect* rect, const char* text, int count,
                          const int* dx);

  // Metrics of the selected font in logical units (Windows-1252 characters).
  virtual BOOL GetTextMetrics(TEXTMETRIC* metrics) const;
  virtual BOOL GetCharWidth(UINT first, UINT last, int* widths) const;
  virtual CSize GetTextExtent(const char* text, int count) const;
  // The device's resolution and size; a context with no device answers a letter page at
  // 100 units per inch.
  virtual int GetDeviceCaps(int index) const;

  // Logical to device coordinates under the map mode, window and viewport.
  CPoint LPtoDP(CPoint p) const;
  double ScaleX() const;
  double ScaleY() const;

 protected:
  struct State {
    int mapMode = MM_TEXT;
    CSize windowExt{1, 1};
    CPoint windowOrg;
    CSize viewportExt{1, 1};
    CPoint viewportOrg;
    int bkMode = OPAQUE;
    COLORREF bkColor = RGB(255, 255, 255);
    COLORREF textColor = RGB(0, 0, 0);
    UINT textAlign = TA_LEFT | TA_TOP;
    int polyFillMode = ALTERNATE;
    CFont* font = nullptr;
    CPen* pen = nullptr;
    CBrush* brush = nullptr;
    CPoint position;
    int rop2 = R2_COPYPEN;
    bool clipped = false;
    std::shared_ptr<const std::vector<CRect>> clip;  // device units; shared by the saved states
  };
  const State& GetState() const { return m_state; }
  // A rectangle in logical units as a normalised rectangle in device units.
  CRect DeviceRect(int x1, int y1, int x2, int y2) const;
  // Back to the state of a fresh context (a new recording starts from it).
  void ResetState();
  // Called after RestoreDC changed the state, so a back end can re-apply it.
  virtual void OnStateRestored() {}

 private:
  State m_state;
  std::vector<State> m_saved;
};
