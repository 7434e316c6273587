/*
 * Carries out a device context's drawing calls on a QPainter supplied by the caller, which must
 * stay alive while it is used here. A call that draws first runs ApplyTransform, which brings
 * clip, mapping and painter modes up to date, then ApplyPenAndBrush where it needs them, and then
 * draws in logical units. That order must be kept, since the second step can build on the
 * transform and sets modes that the first one clears. True mixing with the page needs a raster
 * engine; elsewhere it is approximated or refused with FALSE. Both text calls share one routine.
 */
#include "platform/qt/CPainterDC.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPaintDevice>
#include <QPaintEngine>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/gdi/CFontMetrics.h"
#include "platform/Cp1252.h"

namespace {

// Kept here rather than taken from the window layer, so the painter builds on Qt's image
// painting alone (the metafile player's fuzz run draws through it without the widgets).
QColor ToQColor(COLORREF c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The points of a polygon or a line as Qt takes them.
QPolygonF ToPolygon(const CPoint* points, int count) {
  // A count of zero or less gives an empty polygon, which PolyPolygon relies on.
  QPolygonF polygon;
  for (int i = 0; i < count; ++i) polygon << QPointF(points[i].x, points[i].y);
  return polygon;
}

// The family Qt knows a font file by, registering the file on first use.
QString FamilyOf(const CFontMetrics& metrics) {
  // One entry per font file, shared by all contexts. The fallback family is stored too, so a file
  // that fails to register is not tried again.
  static std::map<std::string, QString> families;
  auto it = families.find(metrics.GetFontFile());
  if (it != families.end()) return it->second;
  QString family = QString::fromStdString(metrics.GetFamily());
  if (!metrics.GetFontFile().empty()) {
    int id = QFontDatabase::addApplicationFont(QString::fromStdString(metrics.GetFontFile()));
    QStringList names = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    if (!names.isEmpty()) family = names.front();
  }
  families[metrics.GetFontFile()] = family;
  return family;
}

// A pen or solid brush colour under the mixing modes that come down to a colour.
QColor MixedColor(QColor c, int rop2) {
  // Modes that need the page's own colour return c unchanged here; MixingMode deals with them.
  // Transparent makes R2_NOP draw nothing under the normal composition mode.
  switch (rop2) {
    case R2_BLACK: return Qt::black;
    case R2_WHITE: return Qt::white;
    case R2_NOTCOPYPEN: return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue());
    case R2_NOP: return Qt::transparent;
    default: return c;
  }
}

// The raster operation an image's painter mixes with, for the modes that mix with the page.
bool MixingMode(int rop2, QPainter::CompositionMode* mode) {
  // FALSE leaves *mode unset and means that a plain colour is enough, as for the five modes that
  // ignore the page or leave it alone. The names follow from the logic: R2_NOTMERGEPEN is not (pen
  // or page), which equals (not pen) and (not page).
  switch (rop2) {
    case R2_XORPEN: *mode = QPainter::RasterOp_SourceXorDestination; return true;
    case R2_MASKPEN: *mode = QPainter::RasterOp_SourceAndDestination; return true;
    case R2_MERGEPEN: *mode = QPainter::RasterOp_SourceOrDestination; return true;
    case R2_NOT: *mode = QPainter::RasterOp_NotDestination; return true;
    case R2_NOTXORPEN: *mode = QPainter::RasterOp_NotSourceXorDestination; return true;
    case R2_NOTMERGEPEN: *mode = QPainter::RasterOp_NotSourceAndNotDestination; return true;
    case R2_NOTMASKPEN: *mode = QPainter::RasterOp_NotSourceOrNotDestination; return true;
    case R2_MASKPENNOT: *mode = QPainter::RasterOp_SourceAndNotDestination; return true;
    case R2_MASKNOTPEN: *mode = QPainter::RasterOp_NotSourceAndDestination; return true;
    case R2_MERGEPENNOT: *mode = QPainter::RasterOp_SourceOrNotDestination; return true;
    case R2_MERGENOTPEN: *mode = QPainter::RasterOp_NotSourceOrDestination; return true;
    default: return false;
  }
}

Qt::BrushStyle HatchStyle(LONG hatch) {
  switch (hatch) {
    case HS_HORIZONTAL: return Qt::HorPattern;
    case HS_VERTICAL: return Qt::VerPattern;
    case HS_FDIAGONAL: return Qt::BDiagPattern;  // GDI's forward diagonal rises to the right
    case HS_BDIAGONAL: return Qt::FDiagPattern;
    case HS_CROSS: return Qt::CrossPattern;
    default: return Qt::DiagCrossPattern;
  }
}

QImage ToQImage(const CDib& dib) {
  // The first image only borrows the bitmap's memory, four bytes to a pixel. The copy owns its
  // pixels, so a brush or image made from it can outlive the CDib.
  QImage wrapped(reinterpret_cast<const uchar*>(dib.Pixels().data()), dib.Width(), dib.Height(), dib.Width() * 4,
                 QImage::Format_RGB32);
  return wrapped.copy();
}

}  // namespace

CPainterDC::CPainterDC(QPainter* painter) : m_pPainter(painter) {}

bool CPainterDC::IsRaster() const {
  // Qt's RasterOp composition modes need an engine that can read back what it has painted, so
  // callers ask here before using one.
  const QPaintEngine* engine = m_pPainter->paintEngine();
  return engine != nullptr && engine->type() == QPaintEngine::Raster;
}

void CPainterDC::OnStateRestored() {
  // Applied at once rather than at the next drawing call, so that an owner who goes on painting
  // directly is not held to a clip that has just been undone. The painter may already have ended
  // by then, hence the test.
  if (m_pPainter != nullptr && m_pPainter->isActive()) ApplyClip();
}

void CPainterDC::ApplyClip() {
  // m_appliedClipped and m_appliedClip tell what the painter holds now, as opposed to what the
  // context asks for. Nothing is done when the two agree, which matters because this runs before
  // each drawing.
  const bool clipped = IsClipped() != FALSE;
  // Without a clip of the context's own, the painter keeps whatever clip its owner gave it.
  if (!clipped && !m_appliedClipped) return;
  if (clipped && m_appliedClipped && GetClipRects() == m_appliedClip) return;
  // The clip is in device pixels.
  const QTransform kept = m_pPainter->transform();
  // With no transform, the rectangles below are taken as device pixels, and the owner's clip path
  // is read in the same units. The mapping is put back at the end.
  m_pPainter->setTransform(QTransform());
  if (!m_appliedClipped) {
    // The owner's clip, which the context's clip narrows and which comes back after it.
    m_baseClipped = m_pPainter->hasClipping();
    m_baseClip = m_baseClipped ? m_pPainter->clipPath() : QPainterPath();
  }
  // The owner's clip was read only on the step from unclipped to clipped; at any later change the
  // painter already holds this context's clip, and reading it then would narrow the base for good.
  if (!clipped) {
    if (m_baseClipped) m_pPainter->setClipPath(m_baseClip);
    else m_pPainter->setClipping(false);
  } else {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);  // overlapping pieces make one union
    for (const CRect& r : GetClipRects()) path.addRect(QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)));
    if (m_baseClipped) path = path.intersected(m_baseClip);
    // An empty clip draws nothing, as an empty region does.
    if (path.isEmpty()) m_pPainter->setClipRect(QRectF(-2, -2, 1, 1));
    else m_pPainter->setClipPath(path);
  }
  m_appliedClipped = clipped;
  m_appliedClip = clipped ? GetClipRects() : std::vector<CRect>();
  m_pPainter->setTransform(kept);
}

int CPainterDC::GetDeviceCaps(int index) const {
  const QPaintDevice* device = m_pPainter != nullptr ? m_pPainter->device() : nullptr;
  // Without a painter or a device to ask, the base class answers.
  if (device == nullptr) return CDC::GetDeviceCaps(index);
  switch (index) {
    case HORZRES: return device->width();
    case VERTRES: return device->height();
    case LOGPIXELSX: return device->logicalDpiX();
    case LOGPIXELSY: return device->logicalDpiY();
    case HORZSIZE: return device->widthMM();
    case VERTSIZE: return device->heightMM();
    default: return 0;
  }
}

QFont CPainterDC::MakeFont(const LOGFONT& lf) {
  const CFontMetrics& metrics = CFontMetrics::Get(lf);
  QFont font(FamilyOf(metrics));
  // The em height is in logical units, as the painter's transform does the scaling to the device.
  // Qt refuses a pixel size of 0, hence the minimum of 1.
  font.setPixelSize(std::max(1, metrics.GetEmHeight()));
  font.setWeight(static_cast<QFont::Weight>(std::clamp(static_cast<int>(lf.lfWeight <= 0 ? 400 : lf.lfWeight), 100, 900)));
  font.setItalic(lf.lfItalic != 0);
  font.setUnderline(lf.lfUnderline != 0);
  font.setStrikeOut(lf.lfStrikeOut != 0);
  // Without kerning or hinting, a glyph's advance depends neither on its neighbours nor on the
  // pixel grid. NoFontMerging keeps Qt from taking missing glyphs out of another font.
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoFontMerging));
  return font;
}

void CPainterDC::ApplyTransform() {
  const State& s = GetState();
  double sx = ScaleX(), sy = ScaleY();
  ApplyClip();
  // A logical x lands at viewportOrg.x + (x - windowOrg.x) * sx. With windowOrg.x 100, sx 0.5 and
  // viewportOrg.x 20 the offset is -30, so x 300 lands at 120. The two modes set next are cleared
  // because an earlier call may have left a mixing mode or an opaque background behind.
  m_pPainter->setTransform(QTransform(sx, 0, 0, sy, s.viewportOrg.x - s.windowOrg.x * sx, s.viewportOrg.y - s.windowOrg.y * sy));
  m_pPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
  m_pPainter->setBackgroundMode(Qt::TransparentMode);
}

QBrush CPainterDC::MakeBrush(const CBrush* brush) const {
  const LOGBRUSH& lb = brush->GetLogBrush();
  const int rop2 = GetROP2();
  if (lb.lbStyle == BS_HOLLOW) return Qt::NoBrush;
  if (lb.lbStyle == BS_HATCHED) return QBrush(MixedColor(ToQColor(lb.lbColor), rop2), HatchStyle(lb.lbHatch));
  if (lb.lbStyle == BS_DIBPATTERN && brush->GetPatternBitmap() != nullptr) {
    // Depends on the transform in force, so ApplyTransform must have run before the brush is made.
    QBrush pattern(ToQImage(*brush->GetPatternBitmap()));
    // A pattern is tiled in device pixels, whatever the mapping.
    pattern.setTransform(m_pPainter->transform().inverted());
    return pattern;
  }
  return QBrush(MixedColor(ToQColor(lb.lbColor), rop2));
}

void CPainterDC::ApplyPenAndBrush(bool fill) {
  const LOGPEN& lp = GetCurrentPen()->GetLogPen();
  if ((lp.lopnStyle & PS_STYLE_MASK) == PS_NULL) {
    m_pPainter->setPen(Qt::NoPen);
  } else {
    QPen pen(MixedColor(ToQColor(lp.lopnColor), GetROP2()));
    pen.setWidthF(std::max(0, lp.lopnWidth.x));  // 0: the one-pixel hairline
    // Other styles, PS_INSIDEFRAME among them, are drawn as a solid line.
    switch (lp.lopnStyle & PS_STYLE_MASK) {
      case PS_DASH: pen.setStyle(Qt::DashLine); break;
      case PS_DOT: pen.setStyle(Qt::DotLine); break;
      case PS_DASHDOT: pen.setStyle(Qt::DashDotLine); break;
      case PS_DASHDOTDOT: pen.setStyle(Qt::DashDotDotLine); break;
      default: break;
    }
    pen.setCapStyle(Qt::FlatCap);
    m_pPainter->setPen(pen);
  }
  if (!fill) {
    m_pPainter->setBrush(Qt::NoBrush);
  } else {
    m_pPainter->setBrush(MakeBrush(GetCurrentBrush()));
    // The gaps of a hatch show the background colour unless the background is transparent.
    if (GetCurrentBrush()->GetLogBrush().lbStyle == BS_HATCHED && GetBkMode() == OPAQUE) {
      m_pPainter->setBackgroundMode(Qt::OpaqueMode);
      m_pPainter->setBackground(QBrush(ToQColor(GetBkColor())));
    }
  }
  QPainter::CompositionMode mode;
  // The mode set here stays on the painter after the drawing; the next ApplyTransform clears it.
  if (MixingMode(GetROP2(), &mode)) {
    if (IsRaster()) m_pPainter->setCompositionMode(mode);
    // Elsewhere the page is white: its inverse is black, and the other mixes draw the pen.
    else if (GetROP2() == R2_NOT) {
      QPen pen = m_pPainter->pen();
      pen.setColor(Qt::black);
      m_pPainter->setPen(pen);
      if (fill) m_pPainter->setBrush(Qt::black);
    }
  }
}

CPoint CPainterDC::MoveTo(int x, int y) { return CDC::MoveTo(x, y); }

BOOL CPainterDC::LineTo(int x, int y) {
  // The start point is read before the base class takes over the new position in the last line.
  CPoint from = GetCurrentPosition();
  ApplyTransform();
  ApplyPenAndBrush(false);
  m_pPainter->drawLine(QPointF(from.x, from.y), QPointF(x, y));
  return CDC::LineTo(x, y);
}

BOOL CPainterDC::Rectangle(int x1, int y1, int x2, int y2) {
  ApplyTransform();
  ApplyPenAndBrush(true);
  // The corners may come in any order, and a mapping that turns an axis over is common;
  // normalizing gives Qt a rectangle of positive size.
  m_pPainter->drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
  return TRUE;
}

BOOL CPainterDC::Ellipse(int x1, int y1, int x2, int y2) {
  ApplyTransform();
  ApplyPenAndBrush(true);
  m_pPainter->drawEllipse(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
  return TRUE;
}

BOOL CPainterDC::RoundRect(int x1, int y1, int x2, int y2, int w, int h) {
  ApplyTransform();
  ApplyPenAndBrush(true);
  // w and h are the full axes of the corner ellipse, while Qt takes radii: a w of 40 becomes 20.
  m_pPainter->drawRoundedRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), w / 2.0, h / 2.0);
  return TRUE;
}

BOOL CPainterDC::Polygon(const CPoint* points, int count) {
  if (points == nullptr || count < 2) return FALSE;
  QPolygonF polygon = ToPolygon(points, count);
  ApplyTransform();
  ApplyPenAndBrush(true);
  m_pPainter->drawPolygon(polygon, GetPolyFillMode() == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
  return TRUE;
}

BOOL CPainterDC::Polyline(const CPoint* points, int count) {
  if (points == nullptr || count < 2) return FALSE;
  QPolygonF line = ToPolygon(points, count);
  ApplyTransform();
  ApplyPenAndBrush(false);
  m_pPainter->drawPolyline(line);
  return TRUE;
}

BOOL CPainterDC::PolyPolygon(const CPoint* points, const int* counts, int polygons) {
  if (points == nullptr || counts == nullptr || polygons < 1) return FALSE;
  // All polygons go into one path so that the fill rule works across them. Under ALTERNATE a
  // square inside a larger one leaves a hole, where drawing them one by one would fill it.
  QPainterPath path;
  path.setFillRule(GetPolyFillMode() == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
  int at = 0;
  for (int p = 0; p < polygons; ++p) {
    QPolygonF polygon = ToPolygon(points + at, counts[p]);
    at += std::max(counts[p], 0);
    if (!polygon.isEmpty()) {
      path.addPolygon(polygon);
      path.closeSubpath();
    }
  }
  ApplyTransform();
  ApplyPenAndBrush(true);
  m_pPainter->drawPath(path);
  return TRUE;
}

BOOL CPainterDC::PatBlt(int x, int y, int w, int h, DWORD rop) {
  const QRectF rect = QRectF(x, y, w, h).normalized();
  // FALSE tells the caller that nothing was drawn, which the metafile player turns into its
  // report.
  switch (rop) {
    case PATCOPY: {
      if (GetCurrentBrush()->GetLogBrush().lbStyle == BS_HOLLOW) return TRUE;
      ApplyTransform();
      // This path does not go through ApplyPenAndBrush, so the background behind a hatch is laid
      // here first.
      if (GetCurrentBrush()->GetLogBrush().lbStyle == BS_HATCHED && GetBkMode() == OPAQUE)
        m_pPainter->fillRect(rect, ToQColor(GetBkColor()));
      m_pPainter->fillRect(rect, MakeBrush(GetCurrentBrush()));
      return TRUE;
    }
    case BLACKNESS:
    case WHITENESS:
      ApplyTransform();
      m_pPainter->fillRect(rect, rop == BLACKNESS ? Qt::black : Qt::white);
      return TRUE;
    case DSTINVERT:
    case PATINVERT:
      if (!IsRaster()) return FALSE;
      ApplyTransform();
      m_pPainter->setCompositionMode(rop == DSTINVERT ? QPainter::RasterOp_NotDestination
                                                      : QPainter::RasterOp_SourceXorDestination);
      m_pPainter->fillRect(rect, rop == DSTINVERT ? QBrush(Qt::white) : MakeBrush(GetCurrentBrush()));
      m_pPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
      return TRUE;
    default: return FALSE;
  }
}

BOOL CPainterDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  return DrawArc(ArcKind::Arc, x1, y1, x2, y2, x3, y3, x4, y4);
}
BOOL CPainterDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  return DrawArc(ArcKind::Pie, x1, y1, x2, y2, x3, y3, x4, y4);
}
BOOL CPainterDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  return DrawArc(ArcKind::Chord, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CPainterDC::DrawArc(ArcKind kind, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  ApplyTransform();
  const QTransform t = m_pPainter->transform();
  // The path is built in device pixels and mapped back at the end, which needs an inverse. A
  // mapping onto no area shows nothing, and that counts as done.
  if (!t.isInvertible()) return TRUE;
  const QRectF box = t.mapRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
  if (box.width() <= 0 || box.height() <= 0) return TRUE;
  const QPointF c = box.center();
  // The angle Qt's arcs take for the point where the ray from the centre meets the ellipse.
  auto angle = [&](QPointF p) {
    // Dividing by the box's size turns the ellipse into a circle before the angle is taken, and y
    // is negated because Qt's arc angles grow counter-clockwise while device y grows downwards. In
    // a box 200 wide and 100 high, a point 100 right of and 50 below the centre gives -45 degrees.
    p = t.map(p);
    return std::atan2(-(p.y() - c.y()) / box.height(), (p.x() - c.x()) / box.width()) * 180.0 / M_PI;
  };
  const double start = angle(QPointF(x3, y3)), end = angle(QPointF(x4, y4));
  // Counter-clockwise in the picture's own coordinates: a mapping that turns y over turns
  // the sweep too, so the picture keeps its shape.
  double sweep = end - start;
  // From 0 to 90 degrees the sweep is 90, from 90 to 0 it is 270. With one axis turned over the
  // determinant is negative, and 0 to 90 becomes -270. Equal angles give a full turn, not an empty
  // arc.
  if (t.determinant() > 0) {
    while (sweep <= 0) sweep += 360;
  } else {
    while (sweep >= 0) sweep -= 360;
  }
  QPainterPath path;
  // A pie starts at the centre, so arcTo adds the first radius and closing the path adds the
  // second. A chord starts on the ellipse, and closing it draws the straight side.
  if (kind == ArcKind::Pie) path.moveTo(c);
  else path.arcMoveTo(box, start);
  path.arcTo(box, start, sweep);
  if (kind != ArcKind::Arc) path.closeSubpath();
  ApplyPenAndBrush(kind != ArcKind::Arc);
  // Back in logical units, since the painter still applies the mapping and the pen's width is
  // logical too.
  m_pPainter->drawPath(t.inverted().map(path));
  return TRUE;
}

BOOL CPainterDC::StretchDIBits(int xDest, int yDest, int wDest, int hDest, int xSrc, int ySrc, int wSrc, int hSrc,
                               const CDib& dib, DWORD rop) {
  // These operations use no source pixels, so the bitmap is ignored and only the destination is
  // painted.
  if (rop == BLACKNESS || rop == WHITENESS || rop == PATCOPY || rop == DSTINVERT || rop == PATINVERT)
    return PatBlt(xDest, yDest, wDest, hDest, rop);
  // Also keeps the scale factors below from dividing by zero.
  if (wSrc == 0 || hSrc == 0 || wDest == 0 || hDest == 0 || dib.Width() <= 0 || dib.Height() <= 0) return TRUE;
  // Only the part inside the bitmap is drawn, but the scale is still taken from the full extents,
  // so that part lands where it belongs. With xSrc -10, wSrc 100 and wDest 200, pixel column 0
  // appears 20 units right of xDest.
  QRectF source = QRectF(xSrc, ySrc, wSrc, hSrc).normalized().intersected(QRectF(0, 0, dib.Width(), dib.Height()));
  if (source.isEmpty()) return TRUE;
  const bool raster = IsRaster();
  QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
  // Off images: the colour the mix leaves the page alone under.
  enum class Keep { None, White, Black } keep = Keep::None;
  QImage image = ToQImage(dib);
  // A page pixel is unchanged by AND with white and by OR or XOR with black. Where mixing is not
  // possible, those source colours become transparent and the other pixels are drawn as they are;
  // operations without such a colour are refused.
  switch (rop) {
    case SRCCOPY: break;
    case NOTSRCCOPY: image.invertPixels(); break;
    case SRCAND: mode = QPainter::RasterOp_SourceAndDestination, keep = Keep::White; break;
    case SRCPAINT: mode = QPainter::RasterOp_SourceOrDestination, keep = Keep::Black; break;
    case SRCINVERT: mode = QPainter::RasterOp_SourceXorDestination, keep = Keep::Black; break;
    case SRCERASE:
    case NOTSRCERASE:
    case MERGEPAINT:
      if (!raster) return FALSE;
      mode = rop == SRCERASE ? QPainter::RasterOp_SourceAndNotDestination
             : rop == NOTSRCERASE ? QPainter::RasterOp_NotSourceAndNotDestination
                                  : QPainter::RasterOp_NotSourceOrDestination;
      break;
    default: return FALSE;
  }
  if (!raster && keep != Keep::None) {
    // The format made by ToQImage carries no alpha, so the image needs one that does before pixels
    // can be cleared.
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb left = keep == Keep::White ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    for (int y = 0; y < image.height(); ++y) {
      QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x)
        if ((line[x] | 0xFF000000u) == left) line[x] = 0;
    }
  }
  ApplyTransform();
  // Bitmap pixels to logical units: the source rectangle onto the destination, mirrored by
  // a negative extent.
  const double sx = static_cast<double>(wDest) / wSrc, sy = static_cast<double>(hDest) / hSrc;
  // Source point (xSrc, ySrc) goes to (xDest, yDest). With xSrc 0, wSrc 100, xDest 300 and wDest
  // -200, sx is -2: column 0 lands at 300 and the far edge at 100, which mirrors the image.
  const QTransform place(sx, 0, 0, sy, xDest - xSrc * sx, yDest - ySrc * sy);
  // Qt applies the left factor first: bitmap pixels to logical units, then to the device. The
  // painter now works in bitmap pixels, so drawImage gets the same rectangle as target and source.
  m_pPainter->setTransform(place * m_pPainter->transform());
  if (raster) m_pPainter->setCompositionMode(mode);
  m_pPainter->drawImage(source, image, source);
  m_pPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
  return TRUE;
}

BOOL CPainterDC::TextOut(int x, int y, const char* text, int count) {
  return DrawText(x, y, 0, nullptr, text, count, nullptr);
}

BOOL CPainterDC::ExtTextOut(int x, int y, UINT options, const CRect* rect, const char* text, int count, const int* dx) {
  return DrawText(x, y, options, rect, text, count, dx);
}

BOOL CPainterDC::DrawText(int x, int y, UINT options, const CRect* rect, const char* text, int count, const int* dx) {
  if (text == nullptr || count < 0) return FALSE;
  const UINT align = GetTextAlign();
  // The current position replaces the x and y passed in.
  if ((align & TA_UPDATECP) != 0) {
    x = GetCurrentPosition().x;
    y = GetCurrentPosition().y;
  }
  ApplyTransform();
  // This must follow ApplyTransform. A clip set inside the saved state would be lost at restore
  // while m_appliedClip still claimed that the painter had it, and later drawing would go
  // unclipped.
  m_pPainter->save();
  // Fill and clip come before the rotation below, so the rectangle stays upright while the text
  // turns.
  if (rect != nullptr && (options & ETO_OPAQUE) != 0)
    m_pPainter->fillRect(QRectF(QPointF(rect->left, rect->top), QPointF(rect->right, rect->bottom)).normalized(), ToQColor(GetBkColor()));
  if (rect != nullptr && (options & ETO_CLIPPED) != 0)
    m_pPainter->setClipRect(QRectF(QPointF(rect->left, rect->top), QPointF(rect->right, rect->bottom)).normalized(), Qt::IntersectClip);
  const LOGFONT& lf = GetCurrentFont()->GetLogFont();
  // The line turns by the escapement about its reference point, counter-clockwise in tenths
  // of a degree; a font that gives only an orientation turns by that.
  const int tenths = (lf.lfEscapement != 0 ? lf.lfEscapement : lf.lfOrientation) % 3600;
  // Qt turns clockwise for a positive angle when y grows downwards, hence the minus: 900 tenths
  // become -90 degrees. Where one axis is turned over, the sign flips with it.
  if (tenths != 0) {
    const QTransform& t = m_pPainter->transform();
    const bool turnedOver = t.m11() * t.m22() < 0;
    m_pPainter->translate(x, y);
    m_pPainter->rotate(turnedOver ? tenths / 10.0 : -tenths / 10.0);
    m_pPainter->translate(-x, -y);
  }
  QFont font = MakeFont(lf);
  m_pPainter->setFont(font);
  QFontMetricsF fm(font);
  QString s = QString::fromStdString(Cp1252ToUtf8(std::string_view(text, static_cast<std::size_t>(count))));
  // Control bytes take no room and draw nothing.
  for (QChar& c : s)
    if (c.unicode() < 32) c = QChar(0x200B);
  double width = 0;
  std::vector<double> offsets;
  // Each character starts where the spacings before it end: 10, 12, 8 gives offsets 0, 10, 22 and
  // a width of 30.
  if (dx != nullptr) {
    for (int i = 0; i < count; ++i) {
      offsets.push_back(width);
      width += dx[i];
    }
  } else {
    width = fm.horizontalAdvance(s);
  }
  // TA_CENTER contains the bit of TA_RIGHT, and TA_BASELINE that of TA_BOTTOM, so the masked value
  // is compared whole instead of testing single bits. For x 100 and width 30, left is 70 for
  // right-aligned and 85 for centred text.
  double left = x;
  if ((align & TA_HORZMASK) == TA_RIGHT) left = x - width;
  else if ((align & TA_HORZMASK) == TA_CENTER) left = x - width / 2;
  // Qt places text by its baseline, so the default top alignment moves down by the ascent.
  double baseline = y + fm.ascent();
  if ((align & TA_VERTMASK) == TA_BASELINE) baseline = y;
  else if ((align & TA_VERTMASK) == TA_BOTTOM) baseline = y - fm.descent();
  // Skipped when the opaque rectangle has already laid the background.
  if (GetBkMode() == OPAQUE && (options & ETO_OPAQUE) == 0)
    m_pPainter->fillRect(QRectF(left, baseline - fm.ascent(), width, fm.height()), ToQColor(GetBkColor()));
  m_pPainter->setPen(ToQColor(GetTextColor()));
  // Glyphs mapped very small, very large or far out of shape (stretched or sheared) are
  // drawn as outlines: Qt's glyph images fail on them (and a picture can ask for any
  // mapping).
  const QTransform& t = m_pPainter->transform();
  // The lengths that one unit along each text axis has on the device, rotation included. A pixel
  // size of 12 with down 0.25 gives em 3, below the limit of 4, so outlines are used.
  const double across = std::hypot(t.m11(), t.m12()), down = std::hypot(t.m21(), t.m22());
  const double em = font.pixelSize() * down;
  // A mapping whose axes lie nearly along each other squeezes the glyphs flat as surely
  // as one that stretches a single axis: the sine of the angle between them tells.
  const double skew = across > 0 && down > 0 ? std::fabs(t.m11() * t.m22() - t.m12() * t.m21()) / (across * down) : 0;
  // skew is 1 for axes at right angles; below 0.25 they are less than about 15 degrees apart.
  const bool outlines = em < 4 || em > 1000 || across > 4 * down || down > 4 * across || skew < 0.25;
  auto draw = [&](QPointF at, const QString& text) {
    if (!outlines) {
      m_pPainter->drawText(at, text);
      return;
    }
    QPainterPath path;
    path.addText(at, font, text);
    m_pPainter->fillPath(path, ToQColor(GetTextColor()));
  };
  if (!t.isInvertible()) {
    // Nothing of a text mapped to no size shows.
  } else if (dx != nullptr && s.size() == count) {
    // One spacing belongs to one byte, so this loop is used only when the converted text has as
    // many characters as there were bytes. Otherwise the string is drawn whole, with the font's
    // own spacing.
    for (int i = 0; i < count; ++i) draw(QPointF(left + offsets[static_cast<std::size_t>(i)], baseline), QString(s[i]));
  } else {
    draw(QPointF(left, baseline), s);
  }
  m_pPainter->restore();
  // For left-aligned text the next string starts where this one ended: x 100 and width 30 leave
  // the position at 130.
  if ((align & TA_UPDATECP) != 0) CDC::MoveTo(static_cast<int>(x + width), y);
  return TRUE;
}
