/*
 * Keeps the state of a drawing context and answers coordinate and text questions from it, while
 * the drawing operations here only report success. The clip functions send their corners through
 * LPtoDP, which combines the origins with ScaleX and ScaleY, and store the result in device units.
 * SaveDC and RestoreDC copy the whole state. Fonts, pens and brushes are held by plain pointer, so
 * they must outlive their selection and any saved state that names them. Text widths come from
 * CFontMetrics, looked up by the description of the selected font.
 */
#include "platform/gdi/CDC.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/CFontMetrics.h"

namespace {
CFont* MakeStockFont() {
  static CFont font;
  LOGFONT lf;
  // A negative height asks for an em of 16 units; a positive one would ask for a cell of 16, which
  // gives smaller letters.
  lf.lfHeight = -16;
  lf.SetFaceName("Arial");
  font.CreateFontIndirect(lf);
  return &font;
}
}  // namespace

CFont* CDC::GetStockFont() {
  // The static pointer makes MakeStockFont run once, so later calls do not create the shared font
  // again.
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

// A default State also clears the clip and the position, but its three object pointers are null.
// The stock objects go back in at once because the measuring functions dereference the font
// without a check.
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
// Null leaves the selection alone and still returns the current font, so m_state.font stays usable
// without a check. The pen and brush overloads keep the same rule.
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

// The number returned is the new depth, counted from 1; RestoreDC takes it as its positive
// argument.
int CDC::SaveDC() {
  m_saved.push_back(m_state);
  return static_cast<int>(m_saved.size());
}

BOOL CDC::RestoreDC(int n) {
  int depth = static_cast<int>(m_saved.size());
  // With three saved states, -1 gives 3 + -1 + 1 = 3, the newest, and -3 gives 1, the oldest. Zero
  // stays 0 and is refused below.
  int target = n < 0 ? depth + n + 1 : n;  // the SaveDC number to return to
  if (target < 1 || target > depth) return FALSE;
  m_state = m_saved[target - 1];
  // The restored state goes too, along with those saved after it. After returning to 2 of 3, one
  // is left and the next SaveDC answers 2 again.
  m_saved.resize(target - 1);
  // The hook comes last, so an override already sees the restored state through GetState.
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
BOOL CDC::Arc(int, int, int, int, int, int, int, int) { return TRUE; }
BOOL CDC::Pie(int, int, int, int, int, int, int, int) { return TRUE; }
BOOL CDC::Chord(int, int, int, int, int, int, int, int) { return TRUE; }
BOOL CDC::StretchDIBits(int, int, int, int, int, int, int, int, const CDib&, DWORD) { return TRUE; }

int CDC::SetROP2(int mode) {
  int old = m_state.rop2;
  // A mode out of range is ignored, and the caller still gets the mode in force.
  if (mode >= R2_BLACK && mode <= R2_WHITE) m_state.rop2 = mode;
  return old;
}

namespace {
// Beyond any device: the clip of a context that has none yet.
constexpr int kUnbounded = 1 << 28;
// A region cut into more pieces than this is a damaged file; later exclusions are dropped.
constexpr std::size_t kMaxClipRects = 4096;

// A negative scale swaps edges: under MM_LOENGLISH at 100 units per inch, y from 0 to 100 becomes
// 0 to -100, which is turned into -100 to 0 here.
CRect Normalized(CRect r) {
  if (r.left > r.right) std::swap(r.left, r.right);
  if (r.top > r.bottom) std::swap(r.top, r.bottom);
  return r;
}
// Right and bottom are exclusive, so a rectangle with equal edges covers nothing.
bool Empty(const CRect& r) { return r.left >= r.right || r.top >= r.bottom; }
}  // namespace

CRect CDC::DeviceRect(int x1, int y1, int x2, int y2) const {
  CPoint a = LPtoDP({x1, y1}), b = LPtoDP({x2, y2});
  return Normalized({a.x, a.y, b.x, b.y});
}

BOOL CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
  CRect r = DeviceRect(x1, y1, x2, y2);
  if (!m_state.clipped) {
    m_state.clipped = true;
    // An empty first rectangle stores an empty list with clipped set, which hides everything. That
    // differs from clipped being false, where nothing is cut.
    m_state.clip = std::make_shared<const std::vector<CRect>>(Empty(r) ? std::vector<CRect>{} : std::vector<CRect>{r});
    return TRUE;
  }
  std::vector<CRect> out;
  for (const CRect& c : GetClipRects()) {
    CRect i{std::max(c.left, r.left), std::max(c.top, r.top), std::min(c.right, r.right), std::min(c.bottom, r.bottom)};
    if (!Empty(i)) out.push_back(i);
  }
  // A new list replaces the old one, which is never edited in place, because saved states may
  // share it.
  m_state.clip = std::make_shared<const std::vector<CRect>>(std::move(out));
  return TRUE;
}

BOOL CDC::ExcludeClipRect(int x1, int y1, int x2, int y2) {
  CRect r = DeviceRect(x1, y1, x2, y2);
  if (!m_state.clipped) {
    m_state.clipped = true;
    // An unclipped context has no rectangle to cut from, so it gets one huge one. Its width of
    // 2^29 still fits an int.
    m_state.clip = std::make_shared<const std::vector<CRect>>(std::vector<CRect>{{-kUnbounded, -kUnbounded, kUnbounded, kUnbounded}});
  }
  if (Empty(r)) return TRUE;
  std::vector<CRect> out;
  for (const CRect& c : GetClipRects()) {
    CRect i{std::max(c.left, r.left), std::max(c.top, r.top), std::min(c.right, r.right), std::min(c.bottom, r.bottom)};
    if (Empty(i)) {
      out.push_back(c);
      continue;
    }
    // What is left of c: the bands above and below the cut, and its two sides.
    const CRect pieces[4] = {{c.left, c.top, c.right, i.top}, {c.left, i.bottom, c.right, c.bottom},
                             {c.left, i.top, i.left, i.bottom}, {i.right, i.top, c.right, i.bottom}};
    // Cutting {20,30,60,50} out of {0,0,100,100} leaves {0,0,100,30} above, {0,50,100,100} below,
    // {0,30,20,50} on the left and {60,30,100,50} on the right. The pieces do not overlap, and a
    // cut that touches an edge makes an empty piece, which is skipped.
    for (const CRect& p : pieces)
      if (!Empty(p)) out.push_back(p);
  }
  if (out.size() > kMaxClipRects) return FALSE;
  m_state.clip = std::make_shared<const std::vector<CRect>>(std::move(out));
  return TRUE;
}

BOOL CDC::SelectClipRgn(const std::vector<CRect>* rects) {
  m_state.clip.reset();
  // The flag depends on the pointer alone, so a region without usable rectangles hides everything,
  // while nullptr removes the clip.
  m_state.clipped = rects != nullptr;
  if (rects == nullptr) return TRUE;
  std::vector<CRect> clip;
  for (const CRect& r : *rects) {
    if (clip.size() >= kMaxClipRects) break;
    CRect d = DeviceRect(r.left, r.top, r.right, r.bottom);
    if (!Empty(d)) clip.push_back(d);
  }
  m_state.clip = std::make_shared<const std::vector<CRect>>(std::move(clip));
  return TRUE;
}

// The list is empty both without a clip and when everything is clipped away, so ask IsClipped
// first. The reference lasts only as long as some state holds that list.
const std::vector<CRect>& CDC::GetClipRects() const {
  static const std::vector<CRect> none;
  return m_state.clip ? *m_state.clip : none;
}

// A null brush fills with the one already selected, since SelectObject ignores null. Both calls
// are virtual, so a back end sees the selection, the fill and the selection back.
void CDC::FillRect(const CRect& rect, CBrush* brush) {
  CBrush* old = SelectObject(brush);
  PatBlt(rect.left, rect.top, rect.Width(), rect.Height(), PATCOPY);
  SelectObject(old);
}

BOOL CDC::TextOut(int x, int y, const char* text, int count) {
  // Only TA_UPDATECP moves the position, and only along x; otherwise the text leaves the state as
  // it was.
  if ((m_state.textAlign & TA_UPDATECP) != 0) m_state.position.x += GetTextExtent(text, count).cx;
  return TRUE;
}
BOOL CDC::ExtTextOut(int x, int y, UINT, const CRect*, const char* text, int count, const int*) {
  // The qualified name bypasses virtual dispatch, so a back end's own TextOut does not run a
  // second time for the same text.
  return CDC::TextOut(x, y, text, count);
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* metrics) const {
  if (metrics == nullptr) return FALSE;
  *metrics = CFontMetrics::Get(m_state.font->GetLogFont()).GetTextMetrics();
  return TRUE;
}

BOOL CDC::GetCharWidth(UINT first, UINT last, int* widths) const {
  // The widths array needs last - first + 1 entries: 65 to 67 fills widths[0] to widths[2]. The
  // limit of 255 keeps each character within one byte.
  if (widths == nullptr || first > last || last > 255) return FALSE;
  const CFontMetrics& m = CFontMetrics::Get(m_state.font->GetLogFont());
  for (UINT c = first; c <= last; ++c) widths[c - first] = m.GetCharWidth(static_cast<BYTE>(c));
  return TRUE;
}

CSize CDC::GetTextExtent(const char* text, int count) const {
  const CFontMetrics& m = CFontMetrics::Get(m_state.font->GetLogFont());
  int cx = 0;
  // A char may be signed; the cast maps bytes from 0x80 up to 128 to 255. Null text or a count
  // below one gives width 0 with the normal height.
  for (int i = 0; text != nullptr && i < count; ++i) cx += m.GetCharWidth(static_cast<BYTE>(text[i]));
  return {cx, m.GetTextMetrics().tmHeight};
}

int CDC::GetDeviceCaps(int index) const {
  switch (index) {
    // 850 units at 100 per inch are 8.5 inches, or 215.9 mm, given as 216 for HORZSIZE; 1100 are
    // 11 inches, or 279.4 mm.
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
// A window extent of zero yields scale 1 instead of a division by zero.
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
      // With ratios of 2 across and -3 down, m is 2: x scales by 2 here and y by -2 in ScaleY.
      return sx < 0 ? -m : m;
    }
    // The fixed modes ignore the extents and divide device units per inch by logical units per
    // inch. In MM_TWIPS, 1440 units at 100 per inch cover 100 device units.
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
      // This swaps the horizontal resolution inside ScaleX for the vertical one: at 200 by 100 per
      // inch, MM_LOENGLISH has ScaleX 2 and gets -2 * 100 / 200 = -1. The maximum prevents
      // division by zero if a back end answers 0.
      return -ScaleX() * GetDeviceCaps(LOGPIXELSY) / std::max(1, GetDeviceCaps(LOGPIXELSX));
  }
}

// The window origin is taken off before scaling and the viewport origin added after it. With
// origins 10 and 5 and scale 2, 20 becomes (20 - 10) * 2 + 5 = 25. Rounding happens once, at the
// end.
CPoint CDC::LPtoDP(CPoint p) const {
  const State& s = m_state;
  double x = (p.x - s.windowOrg.x) * ScaleX() + s.viewportOrg.x;
  double y = (p.y - s.windowOrg.y) * ScaleY() + s.viewportOrg.y;
  return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}
