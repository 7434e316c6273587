#include "platform/gdi/CWmfPlayer.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/WmfRecords.h"

using namespace wmf;

namespace {

// Records that create an object we do not draw with still take a slot in the table.
bool CreatesObject(WORD f) {
  return f == META_CREATEPENINDIRECT || f == META_CREATEBRUSHINDIRECT || f == META_CREATEFONTINDIRECT ||
         f == 0x00F7 /* palette */ || f == 0x01F9 /* pattern brush */ || f == 0x0142 /* DIB pattern brush */ ||
         f == 0x06FF /* region */;
}

class Playback {
 public:
  Playback(const CWmfPicture& picture, CDC& dc, CWmfPlayer::Mode mode)
      : m_dc(dc), m_mode(mode), m_limit(picture.GetObjectCount()) {}

  void Run(const CWmfPicture& picture) {
    int base = m_dc.SaveDC();
    for (const WmfRecord& r : picture.GetRecords()) Play(r);
    m_dc.RestoreDC(base);
  }

 private:
  void Create(std::unique_ptr<CGdiObject> object) {
    std::size_t slot = 0;
    while (slot < m_used.size() && m_used[slot]) ++slot;
    // A table larger than the header's count is a damaged file: the object is dropped.
    if (slot >= m_limit) return;
    if (slot == m_used.size()) {
      m_used.push_back(true);
      m_table.push_back(nullptr);
    }
    m_used[slot] = true;
    m_table[slot] = object.get();
    if (object) m_owned.push_back(std::move(object));  // kept until the end: saved states may point at it
  }

  void Select(std::size_t slot) {
    if (slot >= m_table.size() || m_table[slot] == nullptr) return;
    CGdiObject* o = m_table[slot];
    switch (o->GetKind()) {
      case CGdiObject::Kind::Font: m_dc.SelectObject(static_cast<CFont*>(o)); break;
      case CGdiObject::Kind::Pen: m_dc.SelectObject(static_cast<CPen*>(o)); break;
      case CGdiObject::Kind::Brush: m_dc.SelectObject(static_cast<CBrush*>(o)); break;
    }
  }

  void Delete(std::size_t slot) {
    if (slot >= m_used.size()) return;
    m_used[slot] = false;
    m_table[slot] = nullptr;
  }

  std::string Text(const WmfRecord& r, std::size_t byteOffset, int count) const {
    if (count <= 0 || byteOffset > r.paramBytes) return {};
    std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(count), r.paramBytes - byteOffset);
    return std::string(reinterpret_cast<const char*>(r.params + byteOffset), n);
  }

  std::vector<CPoint> Points(const WmfRecord& r, std::size_t firstWord, std::size_t count) const {
    std::vector<CPoint> points;
    if (firstWord + 2 * count > r.Words()) return points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i) points.push_back({r.S(firstWord + 2 * i), r.S(firstWord + 2 * i + 1)});
    return points;
  }

  void Play(const WmfRecord& r) {
    const bool filtered = m_mode != CWmfPlayer::Mode::Plain;
    const std::size_t w = r.Words();
    if (CreatesObject(r.function)) {
      if (r.function == META_CREATEPENINDIRECT && w >= 5) {
        auto pen = std::make_unique<CPen>();
        pen->CreatePen(r.U(0), r.S(1), r.D(3));
        Create(std::move(pen));
      } else if (r.function == META_CREATEBRUSHINDIRECT && w >= 4) {
        auto brush = std::make_unique<CBrush>();
        brush->CreateBrushIndirect({r.U(0), r.D(1), static_cast<LONG>(r.U(3))});
        Create(std::move(brush));
      } else if (r.function == META_CREATEFONTINDIRECT && w >= 9) {
        LOGFONT lf;
        lf.lfHeight = r.S(0);
        lf.lfWidth = r.S(1);
        lf.lfEscapement = r.S(2);
        lf.lfOrientation = r.S(3);
        lf.lfWeight = r.S(4);
        const BYTE* b = r.params + 10;
        lf.lfItalic = b[0];
        lf.lfUnderline = b[1];
        lf.lfStrikeOut = b[2];
        lf.lfCharSet = b[3];
        lf.lfOutPrecision = b[4];
        lf.lfClipPrecision = b[5];
        lf.lfQuality = b[6];
        lf.lfPitchAndFamily = b[7];
        std::size_t faceBytes = std::min<std::size_t>(r.paramBytes - 18, LF_FACESIZE - 1);
        char face[LF_FACESIZE] = {};
        for (std::size_t i = 0; i < faceBytes && r.params[18 + i] != 0; ++i) face[i] = static_cast<char>(r.params[18 + i]);
        lf.SetFaceName(face);
        auto font = std::make_unique<CFont>();
        font->CreateFontIndirect(lf);
        Create(std::move(font));
      } else {
        Create(nullptr);  // a slot taken by an object this player does not draw with
      }
      return;
    }
    switch (r.function) {
      case META_SELECTOBJECT: if (w >= 1) Select(r.U(0)); break;
      case META_DELETEOBJECT: if (w >= 1) Delete(r.U(0)); break;
      case META_SAVEDC:
        m_dc.SaveDC();
        ++m_depth;
        break;
      case META_RESTOREDC: {
        if (w < 1) break;
        int n = r.S(0);
        // Only the picture's own saved states; never the caller's.
        int back = n < 0 ? -n : m_depth - n + 1;
        if (n == 0 || back < 1 || back > m_depth) break;
        m_dc.RestoreDC(-back);
        m_depth -= back;
        break;
      }
      case META_SETMAPMODE:
        if (w < 1) break;
        if (filtered && r.S(0) == MM_TEXT) m_dc.SetWindowExt(12240, 15840);
        else m_dc.SetMapMode(r.S(0));
        break;
      case META_SETWINDOWEXT:
        if (w >= 2 && m_mode != CWmfPlayer::Mode::Picture) m_dc.SetWindowExt(r.S(1), r.S(0));
        break;
      case META_SETWINDOWORG:
        if (w >= 2 && m_mode != CWmfPlayer::Mode::Picture) m_dc.SetWindowOrg(r.S(1), r.S(0));
        break;
      case META_SETVIEWPORTEXT:
        if (w >= 2 && !filtered) m_dc.SetViewportExt(r.S(1), r.S(0));
        break;
      case META_SETVIEWPORTORG:
        if (w >= 2 && !filtered) m_dc.SetViewportOrg(r.S(1), r.S(0));
        break;
      case META_SETBKMODE: if (w >= 1) m_dc.SetBkMode(r.S(0)); break;
      case META_SETBKCOLOR: if (w >= 2) m_dc.SetBkColor(r.D(0)); break;
      case META_SETTEXTCOLOR: if (w >= 2) m_dc.SetTextColor(r.D(0)); break;
      case META_SETTEXTALIGN: if (w >= 1) m_dc.SetTextAlign(r.U(0)); break;
      case META_SETPOLYFILLMODE: if (w >= 1) m_dc.SetPolyFillMode(r.S(0)); break;
      case META_MOVETO: if (w >= 2) m_dc.MoveTo(r.S(1), r.S(0)); break;
      case META_LINETO: if (w >= 2) m_dc.LineTo(r.S(1), r.S(0)); break;
      case META_RECTANGLE: if (w >= 4) m_dc.Rectangle(r.S(3), r.S(2), r.S(1), r.S(0)); break;
      case META_ELLIPSE: if (w >= 4) m_dc.Ellipse(r.S(3), r.S(2), r.S(1), r.S(0)); break;
      case META_ROUNDRECT:
        if (w >= 6) m_dc.RoundRect(r.S(5), r.S(4), r.S(3), r.S(2), r.S(1), r.S(0));
        break;
      case META_PATBLT: if (w >= 6) m_dc.PatBlt(r.S(5), r.S(4), r.S(3), r.S(2), r.D(0)); break;
      case META_POLYGON:
      case META_POLYLINE: {
        if (w < 1 || r.S(0) < 0) break;
        std::vector<CPoint> p = Points(r, 1, static_cast<std::size_t>(r.S(0)));
        if (p.size() < 2) break;
        if (r.function == META_POLYGON) m_dc.Polygon(p.data(), static_cast<int>(p.size()));
        else m_dc.Polyline(p.data(), static_cast<int>(p.size()));
        break;
      }
      case META_POLYPOLYGON: {
        if (w < 1 || r.S(0) <= 0) break;
        std::size_t polygons = static_cast<std::size_t>(r.S(0));
        if (1 + polygons > w) break;
        std::vector<int> counts;
        std::size_t total = 0;
        for (std::size_t i = 0; i < polygons; ++i) {
          if (r.S(1 + i) < 0) return;
          counts.push_back(r.S(1 + i));
          total += static_cast<std::size_t>(r.S(1 + i));
        }
        std::vector<CPoint> p = Points(r, 1 + polygons, total);
        if (p.size() != total) break;
        m_dc.PolyPolygon(p.data(), counts.data(), static_cast<int>(polygons));
        break;
      }
      case META_TEXTOUT: {
        if (w < 1 || r.S(0) <= 0) break;
        int count = r.S(0);
        std::size_t textWords = (static_cast<std::size_t>(count) + 1) / 2;
        if (1 + textWords + 2 > w) break;
        std::string text = Text(r, 2, count);
        m_dc.TextOut(r.S(1 + textWords + 1), r.S(1 + textWords), text.data(), static_cast<int>(text.size()));
        break;
      }
      case META_EXTTEXTOUT: {
        if (w < 4) break;
        int y = r.S(0), x = r.S(1), count = r.S(2);
        UINT options = r.U(3);
        std::size_t at = 4;
        CRect rect;
        bool hasRect = (options & (ETO_OPAQUE | ETO_CLIPPED)) != 0;
        if (hasRect) {
          if (w < 8) break;
          rect = {r.S(4), r.S(5), r.S(6), r.S(7)};
          at = 8;
        }
        if (count < 0) break;
        std::string text = Text(r, at * 2, count);
        if (text.size() != static_cast<std::size_t>(count)) break;
        std::vector<int> dx;
        std::size_t dxAt = at + (static_cast<std::size_t>(count) + 1) / 2;
        if (!filtered && dxAt + static_cast<std::size_t>(count) <= w)
          for (int i = 0; i < count; ++i) dx.push_back(r.S(dxAt + static_cast<std::size_t>(i)));
        if (filtered && hasRect) rect.right = 32000;
        m_dc.ExtTextOut(x, y, options, hasRect ? &rect : nullptr, text.data(), count, dx.empty() ? nullptr : dx.data());
        break;
      }
      default: break;  // records this system never draws with
    }
  }

  CDC& m_dc;
  CWmfPlayer::Mode m_mode;
  std::size_t m_limit;
  std::vector<bool> m_used;
  std::vector<CGdiObject*> m_table;
  std::vector<std::unique_ptr<CGdiObject>> m_owned;
  int m_depth = 0;
};

}  // namespace

BOOL CWmfPlayer::Play(const CWmfPicture& picture, CDC& dc, Mode mode) {
  if (!picture.GetError().empty()) return FALSE;
  Playback playback(picture, dc, mode);
  playback.Run(picture);
  return TRUE;
}

BOOL CWmfPlayer::FindWindow(const CWmfPicture& picture, CPoint* origin, CSize* extent) {
  BOOL found = FALSE;
  for (const WmfRecord& r : picture.GetRecords()) {
    if (r.function == META_SETWINDOWORG && r.Words() >= 2 && origin) *origin = {r.S(1), r.S(0)};
    if (r.function == META_SETWINDOWEXT && r.Words() >= 2) {
      if (extent) *extent = {r.S(1), r.S(0)};
      found = TRUE;
    }
  }
  // A placeable picture without window records is framed by its header's bounds.
  if (!found && picture.HasPlaceableHeader()) {
    const CRect& b = picture.GetPlaceableBounds();
    if (b.Width() != 0 && b.Height() != 0) {
      if (origin) *origin = {b.left, b.top};
      if (extent) *extent = {b.Width(), b.Height()};
      found = TRUE;
    }
  }
  return found;
}
