// A device context: the drawing state (map mode, window and viewport, colours, alignment,
// background mode, selected font, pen and brush, current position) with save and restore,
// the drawing operations, and text metrics. This base draws nothing; back ends (the
// metafile recorder, the reference context, the painter) override the operations they
// realise and call the base to keep the state. Metrics come from CFontMetrics for every
// back end, in logical units, so measurement agrees wherever a text is laid out.
#pragma once
#include <string>
#include <vector>

#include "platform/gdi/CBrush.h"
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
  };
  const State& GetState() const { return m_state; }
  // Back to the state of a fresh context (a new recording starts from it).
  void ResetState();
  // Called after RestoreDC changed the state, so a back end can re-apply it.
  virtual void OnStateRestored() {}

 private:
  State m_state;
  std::vector<State> m_saved;
};
