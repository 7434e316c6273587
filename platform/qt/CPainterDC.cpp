#include "platform/qt/CPainterDC.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPaintDevice>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/gdi/CFontMetrics.h"
#include "platform/Cp1252.h"
#include "platform/qt/QtWindows.h"

namespace {

// The points of a polygon or a line as Qt takes them.
QPolygonF ToPolygon(const CPoint* points, int count) {
  QPolygonF polygon;
  for (int i = 0; i < count; ++i) polygon << QPointF(points[i].x, points[i].y);
  return polygon;
}

// The family Qt knows a font file by, registering the file on first use.
QString FamilyOf(const CFontMetrics& metrics) {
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

}  // namespace

CPainterDC::CPainterDC(QPainter* painter) : m_pPainter(painter) {}

int CPainterDC::GetDeviceCaps(int index) const {
  const QPaintDevice* device = m_pPainter != nullptr ? m_pPainter->device() : nullptr;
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
  font.setPixelSize(std::max(1, metrics.GetEmHeight()));
  font.setWeight(static_cast<QFont::Weight>(std::clamp(static_cast<int>(lf.lfWeight <= 0 ? 400 : lf.lfWeight), 100, 900)));
  font.setItalic(lf.lfItalic != 0);
  font.setUnderline(lf.lfUnderline != 0);
  font.setStrikeOut(lf.lfStrikeOut != 0);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoFontMerging));
  return font;
}

void CPainterDC::ApplyTransform() {
  const State& s = GetState();
  double sx = ScaleX(), sy = ScaleY();
  m_pPainter->setTransform(QTransform(sx, 0, 0, sy, s.viewportOrg.x - s.windowOrg.x * sx, s.viewportOrg.y - s.windowOrg.y * sy));
}

void CPainterDC::ApplyPenAndBrush(bool fill) {
  const LOGPEN& lp = GetCurrentPen()->GetLogPen();
  if ((lp.lopnStyle & PS_STYLE_MASK) == PS_NULL) {
    m_pPainter->setPen(Qt::NoPen);
  } else {
    QPen pen(ToQColor(lp.lopnColor));
    pen.setWidthF(lp.lopnWidth.x);  // 0: the one-pixel hairline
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
  const LOGBRUSH& lb = GetCurrentBrush()->GetLogBrush();
  if (!fill || lb.lbStyle == BS_HOLLOW) m_pPainter->setBrush(Qt::NoBrush);
  else m_pPainter->setBrush(QBrush(ToQColor(lb.lbColor)));
}

CPoint CPainterDC::MoveTo(int x, int y) { return CDC::MoveTo(x, y); }

BOOL CPainterDC::LineTo(int x, int y) {
  CPoint from = GetCurrentPosition();
  ApplyTransform();
  ApplyPenAndBrush(false);
  m_pPainter->drawLine(QPointF(from.x, from.y), QPointF(x, y));
  return CDC::LineTo(x, y);
}

BOOL CPainterDC::Rectangle(int x1, int y1, int x2, int y2) {
  ApplyTransform();
  ApplyPenAndBrush(true);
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
  if (rop != PATCOPY) return FALSE;
  const LOGBRUSH& lb = GetCurrentBrush()->GetLogBrush();
  if (lb.lbStyle == BS_HOLLOW) return TRUE;
  ApplyTransform();
  m_pPainter->fillRect(QRectF(x, y, w, h).normalized(), ToQColor(lb.lbColor));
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
  if ((align & TA_UPDATECP) != 0) {
    x = GetCurrentPosition().x;
    y = GetCurrentPosition().y;
  }
  ApplyTransform();
  m_pPainter->save();
  if (rect != nullptr && (options & ETO_OPAQUE) != 0)
    m_pPainter->fillRect(QRectF(QPointF(rect->left, rect->top), QPointF(rect->right, rect->bottom)).normalized(), ToQColor(GetBkColor()));
  if (rect != nullptr && (options & ETO_CLIPPED) != 0)
    m_pPainter->setClipRect(QRectF(QPointF(rect->left, rect->top), QPointF(rect->right, rect->bottom)).normalized(), Qt::IntersectClip);
  QFont font = MakeFont(GetCurrentFont()->GetLogFont());
  m_pPainter->setFont(font);
  QFontMetricsF fm(font);
  QString s = QString::fromStdString(Cp1252ToUtf8(std::string_view(text, static_cast<std::size_t>(count))));
  // Control bytes take no room and draw nothing.
  for (QChar& c : s)
    if (c.unicode() < 32) c = QChar(0x200B);
  double width = 0;
  std::vector<double> offsets;
  if (dx != nullptr) {
    for (int i = 0; i < count; ++i) {
      offsets.push_back(width);
      width += dx[i];
    }
  } else {
    width = fm.horizontalAdvance(s);
  }
  double left = x;
  if ((align & TA_HORZMASK) == TA_RIGHT) left = x - width;
  else if ((align & TA_HORZMASK) == TA_CENTER) left = x - width / 2;
  double baseline = y + fm.ascent();
  if ((align & TA_VERTMASK) == TA_BASELINE) baseline = y;
  else if ((align & TA_VERTMASK) == TA_BOTTOM) baseline = y - fm.descent();
  if (GetBkMode() == OPAQUE && (options & ETO_OPAQUE) == 0)
    m_pPainter->fillRect(QRectF(left, baseline - fm.ascent(), width, fm.height()), ToQColor(GetBkColor()));
  m_pPainter->setPen(ToQColor(GetTextColor()));
  if (dx != nullptr && s.size() == count) {
    for (int i = 0; i < count; ++i) m_pPainter->drawText(QPointF(left + offsets[static_cast<std::size_t>(i)], baseline), QString(s[i]));
  } else {
    m_pPainter->drawText(QPointF(left, baseline), s);
  }
  m_pPainter->restore();
  if ((align & TA_UPDATECP) != 0) CDC::MoveTo(static_cast<int>(x + width), y);
  return TRUE;
}
