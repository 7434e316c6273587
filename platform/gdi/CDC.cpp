#include "platform/gdi/CDC.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/CFontMetrics.h"

namespace {
CFont* MakeStockFont() {
  static CFont font;
  LOGFONT lf;
  lf.lfHeight = -16;
  lf.SetFaceName("Arial");
  font.CreateFontIndirect(lf);
  return &font;
}
}  // namespace

CFont* CDC::GetStockFont() {
  static CFont* font = MakeStockFont();
  return font;
}
CPen* CDC::GetStockPen() {
  static CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
  return &pen;
}
CBrush* CDC::GetStockBrush() {
  static CBrush brush(RGB(255, 255, 255));
  return &brush;
}

CDC::CDC() {
  m_state.font = GetStockFont();
  m_state.pen = GetStockPen();
  m_state.brush = GetStockBrush();
}
CDC::~CDC() = default;

void CDC::ResetState() {
  m_state = State();
  m_state.font = GetStockFont();
  m_state.pen = GetStockPen();
  m_state.brush = GetStockBrush();
  m_saved.clear();
}

int CDC::SetMapMode(int mode) {
  int old = m_state.mapMode;
  m_state.mapMode = mode;
  return old;
}
CSize CDC::SetWindowExt(int cx, int cy) {
  CSize old = m_state.windowExt;
  m_state.windowExt = {cx, cy};
  return old;
}
CPoint CDC::SetWindowOrg(int x, int y) {
  CPoint old = m_state.windowOrg;
  m_state.windowOrg = {x, y};
  return old;
}
CSize CDC::SetViewportExt(int cx, int cy) {
  CSize old = m_state.viewportExt;
  m_state.viewportExt = {cx, cy};
  return old;
}
CPoint CDC::SetViewportOrg(int x, int y) {
  CPoint old = m_state.viewportOrg;
  m_state.viewportOrg = {x, y};
  return old;
}
int CDC::SetBkMode(int mode) {
  int old = m_state.bkMode;
  m_state.bkMode = mode;
  return old;
}
COLORREF CDC::SetBkColor(COLORREF color) {
  COLORREF old = m_state.bkColor;
  m_state.bkColor = color;
  return old;
}
COLORREF CDC::SetTextColor(COLORREF color) {
  COLORREF old = m_state.textColor;
  m_state.textColor = color;
  return old;
}
UINT CDC::SetTextAlign(UINT align) {
  UINT old = m_state.textAlign;
  m_state.textAlign = align;
  return old;
}
int CDC::SetPolyFillMode(int mode) {
  int old = m_state.polyFillMode;
  m_state.polyFillMode = mode;
  return old;
}
CFont* CDC::SelectObject(CFont* font) {
  CFont* old = m_state.font;
  if (font != nullptr) m_state.font = font;
  return old;
}
CPen* CDC::SelectObject(CPen* pen) {
  CPen* old = m_state.pen;
  if (pen != nullptr) m_state.pen = pen;
  return old;
}
CBrush* CDC::SelectObject(CBrush* brush) {
  CBrush* old = m_state.brush;
  if (brush != nullptr) m_state.brush = brush;
  return old;
}

int CDC::SaveDC() {
  m_saved.push_back(m_state);
  return static_cast<int>(m_saved.size());
}

BOOL CDC::RestoreDC(int n) {
  int depth = static_cast<int>(m_saved.size());
  int target = n < 0 ? depth + n + 1 : n;  // the SaveDC number to return to
  if (target < 1 || target > depth) return FALSE;
  m_state = m_saved[target - 1];
  m_saved.resize(target - 1);
  OnStateRestored();
  return TRUE;
}

CPoint CDC::MoveTo(int x, int y) {
  CPoint old = m_state.position;
  m_state.position = {x, y};
  return old;
}
BOOL CDC::LineTo(int x, int y) {
  m_state.position = {x, y};
  return TRUE;
}
BOOL CDC::Rectangle(int, int, int, int) { return TRUE; }
BOOL CDC::Ellipse(int, int, int, int) { return TRUE; }
BOOL CDC::RoundRect(int, int, int, int, int, int) { return TRUE; }
BOOL CDC::Polygon(const CPoint*, int count) { return count >= 2; }
BOOL CDC::Polyline(const CPoint*, int count) { return count >= 2; }
BOOL CDC::PolyPolygon(const CPoint*, const int*, int polygons) { return polygons > 0; }
BOOL CDC::PatBlt(int, int, int, int, DWORD) { return TRUE; }

void CDC::FillRect(const CRect& rect, CBrush* brush) {
  CBrush* old = SelectObject(brush);
  PatBlt(rect.left, rect.top, rect.Width(), rect.Height(), PATCOPY);
  SelectObject(old);
}

BOOL CDC::TextOut(int x, int y, const char* text, int count) {
  if ((m_state.textAlign & TA_UPDATECP) != 0) m_state.position.x += GetTextExtent(text, count).cx;
  return TRUE;
}
BOOL CDC::ExtTextOut(int x, int y, UINT, const CRect*, const char* text, int count, const int*) {
  return CDC::TextOut(x, y, text, count);
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* metrics) const {
  if (metrics == nullptr) return FALSE;
  *metrics = CFontMetrics::Get(m_state.font->GetLogFont()).GetTextMetrics();
  return TRUE;
}

BOOL CDC::GetCharWidth(UINT first, UINT last, int* widths) const {
  if (widths == nullptr || first > last || last > 255) return FALSE;
  const CFontMetrics& m = CFontMetrics::Get(m_state.font->GetLogFont());
  for (UINT c = first; c <= last; ++c) widths[c - first] = m.GetCharWidth(static_cast<BYTE>(c));
  return TRUE;
}

CSize CDC::GetTextExtent(const char* text, int count) const {
  const CFontMetrics& m = CFontMetrics::Get(m_state.font->GetLogFont());
  int cx = 0;
  for (int i = 0; text != nullptr && i < count; ++i) cx += m.GetCharWidth(static_cast<BYTE>(text[i]));
  return {cx, m.GetTextMetrics().tmHeight};
}

int CDC::GetDeviceCaps(int index) const {
  switch (index) {
    case HORZRES: return 850;
    case VERTRES: return 1100;
    case LOGPIXELSX:
    case LOGPIXELSY: return 100;
    case HORZSIZE: return 216;
    case VERTSIZE: return 279;
    default: return 0;
  }
}

namespace {
double Ratio(int viewport, int window) { return window != 0 ? static_cast<double>(viewport) / window : 1.0; }
}  // namespace

double CDC::ScaleX() const {
  const State& s = m_state;
  switch (s.mapMode) {
    case MM_ANISOTROPIC: return Ratio(s.viewportExt.cx, s.windowExt.cx);
    case MM_ISOTROPIC: {
      // One scale both ways, the smaller of the two, each axis keeping its sign.
      double sx = Ratio(s.viewportExt.cx, s.windowExt.cx), sy = Ratio(s.viewportExt.cy, s.windowExt.cy);
      double m = std::min(std::fabs(sx), std::fabs(sy));
      return sx < 0 ? -m : m;
    }
    case MM_LOENGLISH: return GetDeviceCaps(LOGPIXELSX) / 100.0;
    case MM_HIENGLISH: return GetDeviceCaps(LOGPIXELSX) / 1000.0;
    case MM_TWIPS: return GetDeviceCaps(LOGPIXELSX) / 1440.0;
    case MM_LOMETRIC: return GetDeviceCaps(LOGPIXELSX) / 254.0;
    case MM_HIMETRIC: return GetDeviceCaps(LOGPIXELSX) / 2540.0;
    default: return 1.0;
  }
}

double CDC::ScaleY() const {
  const State& s = m_state;
  switch (s.mapMode) {
    case MM_TEXT: return 1.0;
    case MM_ANISOTROPIC: return Ratio(s.viewportExt.cy, s.windowExt.cy);
    case MM_ISOTROPIC: {
      double sx = Ratio(s.viewportExt.cx, s.windowExt.cx), sy = Ratio(s.viewportExt.cy, s.windowExt.cy);
      double m = std::min(std::fabs(sx), std::fabs(sy));
      return sy < 0 ? -m : m;
    }
    default:  // the fixed modes grow upwards
      return -ScaleX() * GetDeviceCaps(LOGPIXELSY) / std::max(1, GetDeviceCaps(LOGPIXELSX));
  }
}

CPoint CDC::LPtoDP(CPoint p) const {
  const State& s = m_state;
  double x = (p.x - s.windowOrg.x) * ScaleX() + s.viewportOrg.x;
  double y = (p.y - s.windowOrg.y) * ScaleY() + s.viewportOrg.y;
  return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}
