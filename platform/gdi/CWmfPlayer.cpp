/*
 * Turns the records of a loaded picture into calls on a device context. A Playback object, living
 * for one pass, takes the records in order: creating records fill numbered slots, selecting
 * records look those slots up, and the rest set state or draw. The order matters, because a record
 * names an object only by its slot, so slots must be given out just as they were when the picture
 * was recorded. Kinds that cannot be drawn are gathered on the way and reported at the end. A
 * separate scan finds the picture's window without drawing.
 */
#include "platform/gdi/CWmfPlayer.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/WmfRecords.h"

using namespace wmf;

namespace {

// Records that create an object we do not draw with still take a slot in the table.
bool CreatesObject(WORD f) {
  // A kind missing here would take no slot, and objects created after it would land one slot too
  // low.
  return f == META_CREATEPENINDIRECT || f == META_CREATEBRUSHINDIRECT || f == META_CREATEFONTINDIRECT ||
         f == META_CREATEPALETTE || f == META_CREATEPATTERNBRUSH || f == META_DIBCREATEPATTERNBRUSH ||
         f == META_CREATEREGION;
}

// Records that change nothing on the page: comments and escapes, palettes (colours are always
// given as RGB here), stretching modes and the mapper flags.
bool ChangesNothingDrawn(WORD f) {
  return f == META_ESCAPE || f == META_REALIZEPALETTE || f == META_SELECTPALETTE || f == META_SETPALENTRIES ||
         f == META_ANIMATEPALETTE || f == META_RESIZEPALETTE || f == META_SETSTRETCHBLTMODE ||
         f == META_SETMAPPERFLAGS || f == META_SETRELABS;
}

// The name a report gives a record.
std::string RecordName(WORD f) {
  struct Name { WORD f; const char* name; };
  static const Name names[] = {
      {META_SETTEXTCHAREXTRA, "SETTEXTCHAREXTRA"}, {META_SETTEXTJUSTIFICATION, "SETTEXTJUSTIFICATION"},
      {META_OFFSETWINDOWORG, "OFFSETWINDOWORG"},   {META_OFFSETVIEWPORTORG, "OFFSETVIEWPORTORG"},
      {META_SCALEWINDOWEXT, "SCALEWINDOWEXT"},     {META_SCALEVIEWPORTEXT, "SCALEVIEWPORTEXT"},
      {META_OFFSETCLIPRGN, "OFFSETCLIPRGN"},       {META_SETPIXEL, "SETPIXEL"},
      {META_SETLAYOUT, "SETLAYOUT"},               {META_BITBLT, "BITBLT"},
      {META_STRETCHBLT, "STRETCHBLT"},             {META_DIBBITBLT, "DIBBITBLT"},
      {META_DIBSTRETCHBLT, "DIBSTRETCHBLT"},       {META_SETDIBTODEV, "SETDIBTODEV"},
      {META_STRETCHDIB, "STRETCHDIB"},             {META_DIBCREATEPATTERNBRUSH, "DIBCREATEPATTERNBRUSH"},
      {META_CREATEPATTERNBRUSH, "CREATEPATTERNBRUSH"}, {META_CREATEREGION, "CREATEREGION"},
      {META_PATBLT, "PATBLT"},                     {META_SETROP2, "SETROP2"},
      {0x0228, "FILLREGION"}, {0x0429, "FRAMEREGION"}, {0x012A, "INVERTREGION"}, {0x012B, "PAINTREGION"},
      {0x0419, "FLOODFILL"}, {0x0548, "EXTFLOODFILL"},
  };
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%04X", static_cast<unsigned>(f));
  for (const Name& n : names)
    if (n.f == f) return std::string(n.name) + " (" + hex + ")";
  return std::string("record ") + hex;
}

class Playback {
 public:
  Playback(const CWmfPicture& picture, CDC& dc, CWmfPlayer::Mode mode)
      : m_dc(dc), m_mode(mode), m_limit(picture.GetObjectCount()) {}

  void Run(const CWmfPicture& picture) {
    // The number is kept, rather than going back one level, because a picture may end with saves
    // of its own still open. The restore must come before this Playback is destroyed, since it
    // owns the objects that the picture selected.
    int base = m_dc.SaveDC();
    for (const WmfRecord& r : picture.GetRecords()) Play(r);
    m_dc.RestoreDC(base);
    // One line for the picture, naming each kind of record left out, and only the first time.
    std::string undrawn;
    for (WORD f : m_undrawn)
      if (picture.NoteUndrawn(f)) undrawn += (undrawn.empty() ? "" : ", ") + RecordName(f);
    if (!undrawn.empty())
      std::fprintf(stderr, "finovar: the picture %s is drawn without what these records hold: %s\n",
                   picture.GetName().c_str(), undrawn.c_str());
  }

 private:
  void Create(std::unique_ptr<CGdiObject> object, int region = -1) {
    // The lowest free slot is taken: with 0, 1 and 2 in use and 1 then deleted, the next object
    // goes into 1, not 3. Later records in the picture count on this numbering.
    std::size_t slot = 0;
    while (slot < m_used.size() && m_used[slot]) ++slot;
    // A table larger than the header's count is a damaged file: the object is dropped.
    if (slot >= m_limit) return;
    // The three vectors grow together, so an index valid for m_used is valid for m_table and
    // m_regionOf too.
    if (slot == m_used.size()) {
      m_used.push_back(true);
      m_table.push_back(nullptr);
      m_regionOf.push_back(-1);
    }
    // A used slot may hold a null object: a region, or a kind this player does not draw with. So a
    // null in m_table does not mean that the slot is free, and m_used has to say so.
    m_used[slot] = true;
    m_table[slot] = object.get();
    m_regionOf[slot] = region;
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
    // Only the slot is freed. The object stays in m_owned, since it may still be selected or
    // belong to a saved state.
    m_used[slot] = false;
    m_table[slot] = nullptr;
    m_regionOf[slot] = -1;
  }

  void Undrawn(WORD function) {
    for (WORD f : m_undrawn)
      if (f == function) return;
    m_undrawn.push_back(function);
  }

  // A region's rectangles: its scans, each a band of rows with pairs of left and right ends.
  // Writers differ on whether a scan's count is of ends or of pairs; the count repeated at
  // the scan's end tells which. A region without scans is its bounds. Some writers also give
  // the header's object count one word instead of two: such a region is read one word
  // earlier, and only when its scans then fill the record exactly.
  bool ReadRegion(const WmfRecord& r, std::vector<CRect>* rects) const {
    // A failed attempt can leave rectangles from the scans it got through, so the list is emptied
    // before the second try. After a second failure the caller empties it.
    if (ReadRegionFrom(r, 0, rects)) return true;
    rects->clear();
    return ReadRegionFrom(r, 1, rects);
  }
  bool ReadRegionFrom(const WmfRecord& r, std::size_t shortBy, std::vector<CRect>* rects) const {
    const std::size_t w = r.Words();
    // The fixed part is 11 words: the scan count in word 5, the bounds in words 7 to 10, the scans
    // after them. With shortBy 1 each of these sits one word lower.
    if (w < 11 - shortBy) return false;
    const std::size_t scans = r.U(5 - shortBy);
    CRect bounds{r.S(7 - shortBy), r.S(8 - shortBy), r.S(9 - shortBy), r.S(10 - shortBy)};
    std::size_t at = 11 - shortBy;
    for (std::size_t i = 0; i < scans; ++i) {
      if (at + 3 > w) return false;
      const std::size_t count = r.U(at);
      std::size_t pairs = 0;
      // The count is tried as ends first, then as pairs. A 4 repeated 7 words after the scan's
      // start means four ends, so two pairs; a 2 repeated at that same place means two pairs.
      // Either way the scan takes 8 words. The comparison with w is needed because U gives 0 past
      // the record, which would match a count of 0.
      if (at + 3 + count < w && count % 2 == 0 && r.U(at + 3 + count) == count) pairs = count / 2;
      else if (at + 3 + 2 * count < w && r.U(at + 3 + 2 * count) == count) pairs = count;
      else return false;
      const int top = r.S(at + 1), bottom = r.S(at + 2);
      for (std::size_t k = 0; k < pairs; ++k) rects->push_back({r.S(at + 3 + 2 * k), top, r.S(at + 4 + 2 * k), bottom});
      at += 3 + 2 * pairs + 1;
    }
    if (shortBy != 0 && at != w) return false;
    if (scans == 0 && bounds.left < bounds.right && bounds.top < bounds.bottom) rects->push_back(bounds);
    return true;
  }

  // The bitmap a transfer or brush record holds from byte `at`.
  bool ReadDib(const WmfRecord& r, std::size_t at, WORD usage, CDib* dib) const {
    // Without this test the unsigned subtraction below would wrap to a huge length when the record
    // ends before the bitmap.
    if (at > r.paramBytes) return false;
    return dib->Load(r.params + at, r.paramBytes - at, usage == kDibPalColors) != FALSE;
  }
  bool ReadDeviceBitmap(const WmfRecord& r, std::size_t at, std::size_t bitsAt, CDib* dib) const {
    if (bitsAt > r.paramBytes) return false;
    return dib->LoadDeviceBitmap(r.params + at, r.paramBytes - at, r.params + bitsAt, r.paramBytes - bitsAt) != FALSE;
  }

  // The six bitmap transfers. Those without a bitmap fill the destination like PATBLT.
  void Transfer(const WmfRecord& r) {
    const std::size_t w = r.Words();
    const WORD f = r.function;
    // The high byte of these function numbers is the record's length in words when it carries no
    // bitmap. META_BITBLT, 0x0922, then has 9 words: d is 5, and height, width, y and x are words
    // 5 to 8. This has to come before the switch, which would take the reserved word for a height.
    if (w == static_cast<std::size_t>(f >> 8) && (f == META_BITBLT || f == META_STRETCHBLT || f == META_DIBBITBLT || f == META_DIBSTRETCHBLT)) {
      // The reserved word sits before the destination.
      std::size_t d = w - 4;
      if (!m_dc.PatBlt(r.S(d + 3), r.S(d + 2), r.S(d + 1), r.S(d), r.D(0))) Undrawn(f);
      return;
    }
    CDib dib;
    int xd = 0, yd = 0, wd = 0, hd = 0, xs = 0, ys = 0, ws = 0, hs = 0;
    DWORD rop = SRCCOPY;
    // fromBottom marks the two kinds whose source y counts up from the bottom of a bottom-up
    // bitmap, while StretchDIBits takes rows from the top. In a bitmap 100 rows high, ys 0 with hs
    // 30 becomes ys 70.
    bool read = false, fromBottom = false;
    switch (f) {
      case META_STRETCHDIB:  // rop, usage, source h w y x, destination h w y x, bitmap
        // Lengths are tested in words but bitmap offsets are in bytes: these 11 words are the 22
        // bytes before the bitmap. The other cases pair up the same way, and a record that is too
        // short leaves read false.
        if (w < 11) break;
        rop = r.D(0);
        hs = r.S(3), ws = r.S(4), ys = r.S(5), xs = r.S(6), hd = r.S(7), wd = r.S(8), yd = r.S(9), xd = r.S(10);
        read = ReadDib(r, 22, r.U(2), &dib);
        fromBottom = true;
        break;
      case META_SETDIBTODEV:  // usage, scans, first scan, source y x, h w, destination y x, bitmap
        if (w < 9) break;
        ys = r.S(3), xs = r.S(4), hs = hd = r.S(5), ws = wd = r.S(6), yd = r.S(7), xd = r.S(8);
        read = ReadDib(r, 18, r.U(0), &dib);
        fromBottom = true;
        break;
      case META_DIBBITBLT:  // rop, source y x, h w, destination y x, bitmap
      case META_BITBLT:
        if (w < 8) break;
        rop = r.D(0);
        ys = r.S(2), xs = r.S(3), hs = hd = r.S(4), ws = wd = r.S(5), yd = r.S(6), xd = r.S(7);
        read = f == META_DIBBITBLT ? ReadDib(r, 16, kDibRgbColors, &dib) : ReadDeviceBitmap(r, 16, 16 + 10, &dib);
        break;
      case META_DIBSTRETCHBLT:  // rop, source h w y x, destination h w y x, bitmap
      case META_STRETCHBLT:
        if (w < 10) break;
        rop = r.D(0);
        hs = r.S(2), ws = r.S(3), ys = r.S(4), xs = r.S(5), hd = r.S(6), wd = r.S(7), yd = r.S(8), xd = r.S(9);
        read = f == META_DIBSTRETCHBLT ? ReadDib(r, 20, kDibRgbColors, &dib) : ReadDeviceBitmap(r, 20, 20 + 10, &dib);
        break;
      default: break;
    }
    if (!read) {
      Undrawn(f);
      return;
    }
    // The device-independent transfers count source rows from the bitmap's own first row.
    if (fromBottom && dib.IsBottomUp()) ys = dib.Height() - ys - hs;
    if (!m_dc.StretchDIBits(xd, yd, wd, hd, xs, ys, ws, hs, dib, rop)) Undrawn(f);
  }

  std::string Text(const WmfRecord& r, std::size_t byteOffset, int count) const {
    if (count <= 0 || byteOffset > r.paramBytes) return {};
    // A count that runs past the record is cut down, not refused, so a caller that needs the whole
    // text must compare the size.
    std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(count), r.paramBytes - byteOffset);
    return std::string(reinterpret_cast<const char*>(r.params + byteOffset), n);
  }

  std::vector<CPoint> Points(const WmfRecord& r, std::size_t firstWord, std::size_t count) const {
    std::vector<CPoint> points;
    // All or nothing: a count the record cannot hold gives an empty list, never part of a shape.
    if (firstWord + 2 * count > r.Words()) return points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i) points.push_back({r.S(firstWord + 2 * i), r.S(firstWord + 2 * i + 1)});
    return points;
  }

  void Play(const WmfRecord& r) {
    const bool filtered = m_mode != CWmfPlayer::Mode::Plain;
    const std::size_t w = r.Words();
    // Creating records are handled ahead of the switch, and each branch ends in Create, even for a
    // short or unreadable record, because a skipped one would shift the numbers of later objects.
    // A cut-off pen record fails its length test and falls to the last branch, which takes the
    // slot without an object.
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
        // Five words, or 10 bytes, come first, then eight single-byte fields, and the face name
        // starts at byte 18. The nine-word test above guarantees those 18 bytes, so the
        // subtraction for faceBytes cannot wrap.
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
      } else if (r.function == META_DIBCREATEPATTERNBRUSH || r.function == META_CREATEPATTERNBRUSH) {
        CDib dib;
        // Two words, style and colour usage, come before the bitmap, hence byte 4. Style
        // BS_PATTERN overrides the usage word and is read as RGB colours. A device pattern has its
        // bits at byte 32, not 10 bytes after its start as in the transfers.
        bool read = r.function == META_DIBCREATEPATTERNBRUSH
                        ? w >= 2 && ReadDib(r, 4, r.U(0) == BS_PATTERN ? kDibRgbColors : r.U(1), &dib)
                        : ReadDeviceBitmap(r, 0, 32, &dib);
        auto brush = std::make_unique<CBrush>();
        if (read) brush->CreateDIBPatternBrush(dib);
        else Undrawn(r.function);
        // Even unread, the brush takes its slot, so selecting it leaves no earlier brush in use.
        if (!read) brush->CreateBrushIndirect({BS_HOLLOW, 0, 0});
        Create(std::move(brush));
      } else if (r.function == META_CREATEREGION) {
        std::vector<CRect> rects;
        if (!ReadRegion(r, &rects)) {
          Undrawn(r.function);
          rects.clear();
        }
        // Slots refer to regions by index, since the vector moves its elements as it grows and a
        // pointer would dangle. A region that could not be read is stored without rectangles and
        // still counts as a region.
        m_regions.push_back(std::move(rects));
        Create(nullptr, static_cast<int>(m_regions.size() - 1));
      } else {
        Create(nullptr);  // a slot taken by an object this player does not draw with
      }
      return;
    }
    // The cases that read parameters test the word count first, because S gives 0 past the end and
    // a cut-off record would be played with zeros. Parameters are mostly stored last argument
    // first: a point is y then x, a rectangle is bottom, right, top, left.
    switch (r.function) {
      case META_SELECTOBJECT: if (w >= 1) Select(r.U(0)); break;
      case META_DELETEOBJECT: if (w >= 1) Delete(r.U(0)); break;
      case META_SAVEDC:
        m_dc.SaveDC();
        ++m_depth;
        break;
      case META_RESTOREDC: {
        if (w < 1) break;
        // A negative n goes back that many levels; a positive one names a level, counted from the
        // picture's first save. With m_depth 3, both -3 and 1 give back 3, while 3 gives back 1.
        // The result is passed on as a relative step because the caller's saves lie beneath.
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
      case META_SETROP2: if (w >= 1) m_dc.SetROP2(r.S(0)); break;
      case META_INTERSECTCLIPRECT:
        if (w >= 4) m_dc.IntersectClipRect(r.S(3), r.S(2), r.S(1), r.S(0));
        break;
      case META_EXCLUDECLIPRECT:
        if (w >= 4 && !m_dc.ExcludeClipRect(r.S(3), r.S(2), r.S(1), r.S(0))) Undrawn(r.function);
        break;
      case META_SELECTCLIPREGION: {
        if (w < 1) break;
        std::size_t slot = r.U(0);
        if (slot < m_regionOf.size() && m_regionOf[slot] >= 0)
          m_dc.SelectClipRgn(&m_regions[static_cast<std::size_t>(m_regionOf[slot])]);
        break;
      }
      case META_ARC:
      case META_PIE:
      case META_CHORD: {
        if (w < 8) break;
        const int a[8] = {r.S(7), r.S(6), r.S(5), r.S(4), r.S(3), r.S(2), r.S(1), r.S(0)};
        if (r.function == META_ARC) m_dc.Arc(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
        else if (r.function == META_PIE) m_dc.Pie(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
        else m_dc.Chord(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
        break;
      }
      case META_BITBLT:
      case META_STRETCHBLT:
      case META_DIBBITBLT:
      case META_DIBSTRETCHBLT:
      case META_SETDIBTODEV:
      case META_STRETCHDIB:
        Transfer(r);
        break;
      case META_MOVETO: if (w >= 2) m_dc.MoveTo(r.S(1), r.S(0)); break;
      case META_LINETO: if (w >= 2) m_dc.LineTo(r.S(1), r.S(0)); break;
      case META_RECTANGLE: if (w >= 4) m_dc.Rectangle(r.S(3), r.S(2), r.S(1), r.S(0)); break;
      case META_ELLIPSE: if (w >= 4) m_dc.Ellipse(r.S(3), r.S(2), r.S(1), r.S(0)); break;
      case META_ROUNDRECT:
        if (w >= 6) m_dc.RoundRect(r.S(5), r.S(4), r.S(3), r.S(2), r.S(1), r.S(0));
        break;
      case META_PATBLT:
        if (w >= 6 && !m_dc.PatBlt(r.S(5), r.S(4), r.S(3), r.S(2), r.D(0))) Undrawn(r.function);
        break;
      case META_POLYGON:
      case META_POLYLINE: {
        // A negative count is refused before the cast, which would turn it into a huge unsigned
        // number.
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
        // The number of polygons is followed by one point count for each, then by all the points
        // in a row. Two polygons of 3 and 4 points make total 7, with points from word 3 and 17
        // words in all.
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
        // Text is padded to whole words: 5 characters take 3, so y is word 4, x is word 5, and the
        // record needs at least 6 words.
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
          // Some writers give the corners the other way round; it is the same rectangle.
          rect = {std::min(r.S(4), r.S(6)), std::min(r.S(5), r.S(7)), std::max(r.S(4), r.S(6)), std::max(r.S(5), r.S(7))};
          at = 8;
        }
        // A count of 0 is let through, as an opaque rectangle without text still has to be
        // painted.
        if (count < 0) break;
        std::string text = Text(r, at * 2, count);
        if (text.size() != static_cast<std::size_t>(count)) break;
        std::vector<int> dx;
        std::size_t dxAt = at + (static_cast<std::size_t>(count) + 1) / 2;
        // The spacing array is used only when all of it is there. Without a rectangle, 5
        // characters start at word 4 and their array at word 7, so the record must have 12 words.
        if (!filtered && dxAt + static_cast<std::size_t>(count) <= w)
          for (int i = 0; i < count; ++i) dx.push_back(r.S(dxAt + static_cast<std::size_t>(i)));
        // Text drawn without its recorded spacing may run wider than the recorded rectangle, which
        // would then cut off its end.
        if (filtered && hasRect) rect.right = 32000;
        m_dc.ExtTextOut(x, y, options, hasRect ? &rect : nullptr, text.data(), count, dx.empty() ? nullptr : dx.data());
        break;
      }
      default:
        if (!ChangesNothingDrawn(r.function)) Undrawn(r.function);
        break;
    }
  }

  CDC& m_dc;
  CWmfPlayer::Mode m_mode;
  std::size_t m_limit;
  std::vector<bool> m_used;
  std::vector<CGdiObject*> m_table;
  std::vector<int> m_regionOf;  // per slot: the region it holds, else -1
  std::vector<std::vector<CRect>> m_regions;
  std::vector<WORD> m_undrawn;
  std::vector<std::unique_ptr<CGdiObject>> m_owned;
  // The picture's own saves still open; META_RESTOREDC may go back this far and no further.
  int m_depth = 0;
};

}  // namespace

BOOL CWmfPlayer::Play(const CWmfPicture& picture, CDC& dc, Mode mode) {
  // Only a picture that failed to load is refused; records left undrawn do not change the TRUE
  // below.
  if (!picture.GetError().empty()) return FALSE;
  Playback playback(picture, dc, mode);
  playback.Run(picture);
  return TRUE;
}

BOOL CWmfPlayer::FindWindow(const CWmfPicture& picture, CPoint* origin, CSize* extent) {
  BOOL found = FALSE;
  for (const WmfRecord& r : picture.GetRecords()) {
    // The loop has no early exit, so later records replace earlier ones. Only an extent makes the
    // window found: an origin alone is written out, yet the result stays FALSE unless the header's
    // bounds replace it. Either pointer may be null.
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
