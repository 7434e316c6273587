/*
 * Turns drawing calls into metafile records held in memory as words, and writes them out as bytes
 * when the recording ends. A call builds its parameters in a Params, and Emit puts the size and
 * function number in front and appends the whole to m_records. State calls then go on to CDC, so
 * the context's own state keeps step with the record. Fonts, pens and brushes pass through
 * EmitSelect and Realise, which mirror in m_slots and m_slotUsed the object table a player will
 * build. Create must come first: outside a recording the calls leave no record.
 */
#include "platform/gdi/CMetaFileDC.h"

#include <algorithm>
#include <cstring>

#include <unistd.h>

#include "platform/CFile.h"
#include "platform/DosPath.h"
#include "platform/gdi/WmfRecords.h"

using namespace wmf;

namespace {
// Parameters of one record, as 16-bit words in file order.
struct Params {
  std::vector<WORD> w;
  Params& S(int v) {  // a 16-bit signed value, clamped to the format's range
    // Clamping keeps an oversized coordinate on its own side: 40000 becomes 32767, where a plain
    // cast would wrap it to -25536.
    v = std::clamp(v, -32768, 32767);
    w.push_back(static_cast<WORD>(static_cast<std::int16_t>(v)));
    return *this;
  }
  Params& U(WORD v) {
    w.push_back(v);
    return *this;
  }
  // The color 0x00FF8040 goes out as the words 0x8040, 0x00FF.
  Params& D(DWORD v) {  // low word first
    w.push_back(static_cast<WORD>(v & 0xFFFF));
    w.push_back(static_cast<WORD>(v >> 16));
    return *this;
  }
  // Two bytes share a word, the first in the low half, so PutWord later restores their order; an
  // odd last byte is paired with zero.
  Params& Bytes(const std::vector<BYTE>& data) {
    for (std::size_t i = 0; i < data.size(); i += 2)
      w.push_back(static_cast<WORD>(data[i] | ((i + 1 < data.size() ? data[i + 1] : 0) << 8)));
    return *this;
  }
  Params& Bytes(const char* data, int count) {  // padded to a whole word with a zero
    for (int i = 0; i < count; i += 2) {
      BYTE lo = static_cast<BYTE>(data[i]);
      BYTE hi = i + 1 < count ? static_cast<BYTE>(data[i + 1]) : 0;
      w.push_back(static_cast<WORD>(lo | (hi << 8)));
    }
    return *this;
  }
};

// A negative count means the text ends at its NUL. Null text gives 0, so Bytes never touches the
// pointer, and the cap keeps the count within the signed word it is stored in.
int Length(const char* text, int count) {
  if (text == nullptr) return 0;
  if (count < 0) count = static_cast<int>(std::strlen(text));
  return std::min(count, 32767);
}

// Splitting by value puts the low byte first whatever the byte order of the machine.
void PutWord(std::vector<BYTE>& out, WORD v) {
  out.push_back(static_cast<BYTE>(v & 0xFF));
  out.push_back(static_cast<BYTE>(v >> 8));
}
void PutDword(std::vector<BYTE>& out, DWORD v) {
  PutWord(out, static_cast<WORD>(v & 0xFFFF));
  PutWord(out, static_cast<WORD>(v >> 16));
}
}  // namespace

// A recording still open is finished here, so its file is written even if the owner never called
// Close.
CMetaFileDC::~CMetaFileDC() {
  if (m_recording) Close();
}

BOOL CMetaFileDC::Create(const char* fileName) {
  // Starting again ends the earlier recording first, under its own file name, before its records
  // are cleared below.
  if (m_recording) Close();
  // A new metafile is played on a fresh context: it must not assume any earlier state.
  ResetState();
  m_records.clear();
  // The new metafile starts with an empty object table, so an object used in the last one must be
  // created again when it is next selected.
  m_slots.clear();
  m_slotUsed.clear();
  m_maxRecord = 0;
  m_bytes.clear();
  m_fileName = fileName != nullptr ? fileName : "";
  if (!m_fileName.empty()) {
    // Find out now whether the page can be written at all, as creating the file would.
    std::string host = MapPathToHost(m_fileName);
    if (host.empty()) return FALSE;
    auto slash = host.rfind('/');
    // The folder is what gets tested, since the file need not exist yet: "/a/page.wmf" tests "/a",
    // "/page.wmf" tests "/", and a bare "page.wmf" tests the current folder.
    std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : host.substr(0, slash));
    if (access(folder.c_str(), W_OK) != 0) return FALSE;
  }
  // Set only after the checks, so a refused Create leaves the context not recording and later
  // calls emit nothing.
  m_recording = true;
  return TRUE;
}

BOOL CMetaFileDC::Close() {
  if (!m_recording) return FALSE;
  m_recording = false;
  // The end record goes in before the total is taken, so its three words are counted. Emit lets
  // this one function through although m_recording is already off.
  Emit({}, META_EOF);
  DWORD total = kHeaderWords + static_cast<DWORD>(m_records.size());
  m_bytes.clear();
  m_bytes.reserve(total * 2);
  PutWord(m_bytes, m_fileName.empty() ? kMemoryMetafile : kDiskMetafile);
  PutWord(m_bytes, kHeaderWords);
  PutWord(m_bytes, kVersion);
  PutDword(m_bytes, total);
  // m_slotUsed does not shrink during a recording, so its size is the largest number of table
  // slots in use at once, not the number of objects created. Three pens created and deleted in
  // turn count as one.
  PutWord(m_bytes, static_cast<WORD>(m_slotUsed.size()));
  PutDword(m_bytes, m_maxRecord);
  PutWord(m_bytes, 0);
  for (WORD w : m_records) PutWord(m_bytes, w);
  // The bytes are complete before any file is opened, so GetBytes has them for a memory metafile
  // and also after a failed write.
  if (m_fileName.empty()) return TRUE;
  try {
    CAtomicFile file;
    if (!file.Open(m_fileName.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) return FALSE;
    // Metafiles on disk are an illustration's pages, composed again for every print, and
    // pictures drawn at build time: none is worth a wait for the disk.
    file.SetDurable(false);
    file.Write(m_bytes.data(), static_cast<UINT>(m_bytes.size()));
    file.Commit();
  } catch (const CException&) {
    return FALSE;
  }
  return TRUE;
}

void CMetaFileDC::Emit(const std::vector<WORD>& params, WORD function) {
  if (!m_recording && function != META_EOF) return;
  // The size counts words and includes the two size words and the function word. A LineTo has two
  // parameters, so its record is 5, 0, META_LINETO, y, x.
  DWORD size = 3 + static_cast<DWORD>(params.size());
  m_records.push_back(static_cast<WORD>(size & 0xFFFF));
  m_records.push_back(static_cast<WORD>(size >> 16));
  m_records.push_back(function);
  m_records.insert(m_records.end(), params.begin(), params.end());
  m_maxRecord = std::max(m_maxRecord, size);
}

// The lowest free slot, as a player allocates them.
int CMetaFileDC::FreeSlot() {
  int slot = 0;
  while (slot < static_cast<int>(m_slotUsed.size()) && m_slotUsed[slot]) ++slot;
  // With slots 0, 1 and 2 taken and 1 freed, the next object gets 1; only when there is no gap
  // does the table grow. A create record carries no slot number, so this choice must match the
  // player's or later selections would name the wrong object.
  if (slot == static_cast<int>(m_slotUsed.size())) m_slotUsed.push_back(true);
  else m_slotUsed[slot] = true;
  return slot;
}

// Returns the table slot of an object, writing its create record the first time its identity is
// seen. Each slot claimed here must be matched by one create record, or the slots that follow
// would no longer agree with the player's. A re-created object has a new identity and so gets a
// new slot.
int CMetaFileDC::Realise(const CGdiObject* object) {
  auto it = m_slots.find(object->GetIdentity());
  if (it != m_slots.end()) return it->second;
  int slot = FreeSlot();
  m_slots[object->GetIdentity()] = slot;
  Params p;
  switch (object->GetKind()) {
    case CGdiObject::Kind::Font: {
      const LOGFONT& lf = static_cast<const CFont*>(object)->GetLogFont();
      p.S(lf.lfHeight).S(lf.lfWidth).S(lf.lfEscapement).S(lf.lfOrientation).S(lf.lfWeight);
      // These eight fields take one byte each in the record, so they are packed in pairs into four
      // words.
      char bytes[8] = {static_cast<char>(lf.lfItalic),        static_cast<char>(lf.lfUnderline),
                       static_cast<char>(lf.lfStrikeOut),     static_cast<char>(lf.lfCharSet),
                       static_cast<char>(lf.lfOutPrecision),  static_cast<char>(lf.lfClipPrecision),
                       static_cast<char>(lf.lfQuality),       static_cast<char>(lf.lfPitchAndFamily)};
      p.Bytes(bytes, 8);
      char face[LF_FACESIZE] = {};
      // At most LF_FACESIZE - 1 characters are copied into a zeroed array, so the stored name
      // always ends in a zero and no stray bytes follow it.
      std::memcpy(face, lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE - 1));
      p.Bytes(face, LF_FACESIZE);
      Emit(p.w, META_CREATEFONTINDIRECT);
      break;
    }
    case CGdiObject::Kind::Pen: {
      const LOGPEN& lp = static_cast<const CPen*>(object)->GetLogPen();
      p.U(static_cast<WORD>(lp.lopnStyle)).S(lp.lopnWidth.x).S(lp.lopnWidth.y).D(lp.lopnColor);
      Emit(p.w, META_CREATEPENINDIRECT);
      break;
    }
    case CGdiObject::Kind::Brush: {
      const CBrush* brush = static_cast<const CBrush*>(object);
      const LOGBRUSH& lb = brush->GetLogBrush();
      // A pattern brush carries its whole bitmap in the record, so it needs a different create
      // function from a brush described by style, color and hatch.
      if (lb.lbStyle == BS_DIBPATTERN && brush->GetPatternBitmap() != nullptr) {
        p.U(BS_DIBPATTERN).U(kDibRgbColors).Bytes(brush->GetPatternBitmap()->ToPacked());
        Emit(p.w, META_DIBCREATEPATTERNBRUSH);
        break;
      }
      p.U(static_cast<WORD>(lb.lbStyle)).D(lb.lbColor).U(static_cast<WORD>(lb.lbHatch));
      Emit(p.w, META_CREATEBRUSHINDIRECT);
      break;
    }
  }
  return slot;
}

void CMetaFileDC::EmitSelect(const CGdiObject* object) {
  // This must stop before Realise: outside a recording a slot would be claimed with no create
  // record behind it. Objects not created all have identity 0 and would share one slot.
  if (!m_recording || object == nullptr || !object->IsCreated()) return;
  int slot = Realise(object);
  Emit(Params().U(static_cast<WORD>(slot)).w, META_SELECTOBJECT);
}

// Call this while the object still has the identity it was selected with. After DeleteObject or a
// re-creation the lookup no longer finds it, and its slot stays taken until the next Create.
void CMetaFileDC::DeleteObjectRecord(const CGdiObject* object) {
  if (object == nullptr) return;
  auto it = m_slots.find(object->GetIdentity());
  if (it == m_slots.end()) return;
  Emit(Params().U(static_cast<WORD>(it->second)).w, META_DELETEOBJECT);
  // The slot is free again for the next object, just as it is in the player once it has run the
  // delete record.
  m_slotUsed[it->second] = false;
  m_slots.erase(it);
}

int CMetaFileDC::SetMapMode(int mode) {
  Emit(Params().S(mode).w, META_SETMAPMODE);
  return CDC::SetMapMode(mode);
}
CSize CMetaFileDC::SetWindowExt(int cx, int cy) {
  // Parameters are stored last argument first, so y comes before x here and in most records below.
  Emit(Params().S(cy).S(cx).w, META_SETWINDOWEXT);
  return CDC::SetWindowExt(cx, cy);
}
CPoint CMetaFileDC::SetWindowOrg(int x, int y) {
  Emit(Params().S(y).S(x).w, META_SETWINDOWORG);
  return CDC::SetWindowOrg(x, y);
}
CSize CMetaFileDC::SetViewportExt(int cx, int cy) {
  Emit(Params().S(cy).S(cx).w, META_SETVIEWPORTEXT);
  return CDC::SetViewportExt(cx, cy);
}
CPoint CMetaFileDC::SetViewportOrg(int x, int y) {
  Emit(Params().S(y).S(x).w, META_SETVIEWPORTORG);
  return CDC::SetViewportOrg(x, y);
}
int CMetaFileDC::SetBkMode(int mode) {
  Emit(Params().S(mode).U(0).w, META_SETBKMODE);
  return CDC::SetBkMode(mode);
}
COLORREF CMetaFileDC::SetBkColor(COLORREF color) {
  Emit(Params().D(color).w, META_SETBKCOLOR);
  return CDC::SetBkColor(color);
}
COLORREF CMetaFileDC::SetTextColor(COLORREF color) {
  Emit(Params().D(color).w, META_SETTEXTCOLOR);
  return CDC::SetTextColor(color);
}
UINT CMetaFileDC::SetTextAlign(UINT align) {
  Emit(Params().U(static_cast<WORD>(align)).U(0).w, META_SETTEXTALIGN);
  return CDC::SetTextAlign(align);
}
int CMetaFileDC::SetPolyFillMode(int mode) {
  Emit(Params().S(mode).U(0).w, META_SETPOLYFILLMODE);
  return CDC::SetPolyFillMode(mode);
}
CFont* CMetaFileDC::SelectObject(CFont* font) {
  // A null or uncreated font leaves no record, but the call still reaches CDC.
  EmitSelect(font);
  return CDC::SelectObject(font);
}
CPen* CMetaFileDC::SelectObject(CPen* pen) {
  EmitSelect(pen);
  return CDC::SelectObject(pen);
}
CBrush* CMetaFileDC::SelectObject(CBrush* brush) {
  EmitSelect(brush);
  return CDC::SelectObject(brush);
}
int CMetaFileDC::SetROP2(int mode) {
  Emit(Params().S(mode).U(0).w, META_SETROP2);
  return CDC::SetROP2(mode);
}
BOOL CMetaFileDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
  // The box goes out as bottom, right, top, left.
  Emit(Params().S(y2).S(x2).S(y1).S(x1).w, META_INTERSECTCLIPRECT);
  return CDC::IntersectClipRect(x1, y1, x2, y2);
}
BOOL CMetaFileDC::ExcludeClipRect(int x1, int y1, int x2, int y2) {
  Emit(Params().S(y2).S(x2).S(y1).S(x1).w, META_EXCLUDECLIPRECT);
  return CDC::ExcludeClipRect(x1, y1, x2, y2);
}
BOOL CMetaFileDC::SelectClipRgn(const std::vector<CRect>* rects) {
  std::vector<CRect> all{{-32768, -32768, 32767, 32767}};
  // A null pointer and an empty list differ: null removes the clip by selecting the full
  // coordinate range, while an empty list records a region with no scans, which clips everything
  // away.
  const std::vector<CRect>& region = rects != nullptr ? *rects : all;
  if (m_recording && region.size() <= 4000) {
    // One scan for each rectangle: its band of rows and its two ends.
    CRect bounds{32767, 32767, -32768, -32768};
    Params scans;
    for (const CRect& r : region) {
      // Sorting the ends lets a rectangle given bottom up or right to left still make a proper
      // scan. Each scan is six words: the count 2, top, bottom, left, right and the count again.
      scans.U(2).S(std::min(r.top, r.bottom)).S(std::max(r.top, r.bottom));
      scans.S(std::min(r.left, r.right)).S(std::max(r.left, r.right)).U(2);
      bounds = {std::min({bounds.left, r.left, r.right}), std::min({bounds.top, r.top, r.bottom}),
                std::max({bounds.right, r.left, r.right}), std::max({bounds.bottom, r.top, r.bottom})};
    }
    // With no rectangles the bounds would keep their inverted starting values, so they are set to
    // an empty box.
    if (region.empty()) bounds = {};
    Params p;
    // The region header is 11 words, or 22 bytes, and each scan adds 12, so one rectangle gives a
    // size of 34. The limit of 4000 rectangles gives 48022, which still fits in the size word.
    p.U(0).U(6).D(0).U(static_cast<WORD>(std::min<std::size_t>(22 + scans.w.size() * 2, 0xFFFF)))
        .U(static_cast<WORD>(region.size())).U(2).S(bounds.left).S(bounds.top).S(bounds.right).S(bounds.bottom);
    p.w.insert(p.w.end(), scans.w.begin(), scans.w.end());
    // The region has no CGdiObject identity, so it takes a slot directly and never enters m_slots.
    int slot = FreeSlot();
    Emit(p.w, META_CREATEREGION);
    Emit(Params().U(static_cast<WORD>(slot)).w, META_SELECTCLIPREGION);
    // Selecting a clip region copies it, so the region can be deleted at once and its slot reused
    // by the next object.
    Emit(Params().U(static_cast<WORD>(slot)).w, META_DELETEOBJECT);
    m_slotUsed[static_cast<std::size_t>(slot)] = false;
  }
  return CDC::SelectClipRgn(rects);
}
int CMetaFileDC::SaveDC() {
  Emit({}, META_SAVEDC);
  return CDC::SaveDC();
}
BOOL CMetaFileDC::RestoreDC(int n) {
  Emit(Params().S(n).w, META_RESTOREDC);
  return CDC::RestoreDC(n);
}

CPoint CMetaFileDC::MoveTo(int x, int y) {
  Emit(Params().S(y).S(x).w, META_MOVETO);
  return CDC::MoveTo(x, y);
}
BOOL CMetaFileDC::LineTo(int x, int y) {
  Emit(Params().S(y).S(x).w, META_LINETO);
  return CDC::LineTo(x, y);
}
BOOL CMetaFileDC::Rectangle(int x1, int y1, int x2, int y2) {
  // Shapes are only recorded and not passed on to CDC; the result is TRUE even when Emit drops the
  // record.
  Emit(Params().S(y2).S(x2).S(y1).S(x1).w, META_RECTANGLE);
  return TRUE;
}
BOOL CMetaFileDC::Ellipse(int x1, int y1, int x2, int y2) {
  Emit(Params().S(y2).S(x2).S(y1).S(x1).w, META_ELLIPSE);
  return TRUE;
}
BOOL CMetaFileDC::RoundRect(int x1, int y1, int x2, int y2, int w, int h) {
  Emit(Params().S(h).S(w).S(y2).S(x2).S(y1).S(x1).w, META_ROUNDRECT);
  return TRUE;
}
BOOL CMetaFileDC::Polygon(const CPoint* points, int count) {
  if (points == nullptr || count < 2 || count > 8000) return FALSE;
  Params p;
  p.S(count);
  // Points are stored x before y, unlike the single coordinates of the other records.
  for (int i = 0; i < count; ++i) p.S(points[i].x).S(points[i].y);
  Emit(p.w, META_POLYGON);
  return TRUE;
}
BOOL CMetaFileDC::Polyline(const CPoint* points, int count) {
  if (points == nullptr || count < 2 || count > 8000) return FALSE;
  Params p;
  p.S(count);
  for (int i = 0; i < count; ++i) p.S(points[i].x).S(points[i].y);
  Emit(p.w, META_POLYLINE);
  return TRUE;
}
BOOL CMetaFileDC::PolyPolygon(const CPoint* points, const int* counts, int polygons) {
  if (points == nullptr || counts == nullptr || polygons < 1 || polygons > 1000) return FALSE;
  Params p;
  p.S(polygons);
  int total = 0;
  for (int i = 0; i < polygons; ++i) {
    // The sum is checked as the counts are read, and p is local, so a refusal leaves nothing in
    // the metafile.
    if (counts[i] < 0 || total + counts[i] > 8000) return FALSE;
    p.S(counts[i]);
    total += counts[i];
  }
  // The counts all come before the points. Polygons of 4 and 3 points give the words 2, 4, 3 and
  // then 14 coordinates.
  for (int i = 0; i < total; ++i) p.S(points[i].x).S(points[i].y);
  Emit(p.w, META_POLYPOLYGON);
  return TRUE;
}
BOOL CMetaFileDC::PatBlt(int x, int y, int w, int h, DWORD rop) {
  Emit(Params().D(rop).S(h).S(w).S(y).S(x).w, META_PATBLT);
  return TRUE;
}
BOOL CMetaFileDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Emit(Params().S(y4).S(x4).S(y3).S(x3).S(y2).S(x2).S(y1).S(x1).w, META_ARC);
  return TRUE;
}
BOOL CMetaFileDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Emit(Params().S(y4).S(x4).S(y3).S(x3).S(y2).S(x2).S(y1).S(x1).w, META_PIE);
  return TRUE;
}
BOOL CMetaFileDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Emit(Params().S(y4).S(x4).S(y3).S(x3).S(y2).S(x2).S(y1).S(x1).w, META_CHORD);
  return TRUE;
}
BOOL CMetaFileDC::StretchDIBits(int xDest, int yDest, int wDest, int hDest, int xSrc, int ySrc, int wSrc, int hSrc,
                                const CDib& dib, DWORD rop) {
  if (dib.Width() <= 0 || dib.Height() <= 0) return FALSE;
  // The stored bitmap has its rows bottom first, so its source rows count from the bottom.
  Params p;
  // In a bitmap 100 rows high, 30 rows from row 10 at the top start at 100 - 10 - 30 = 60 from the
  // bottom.
  p.D(rop).U(kDibRgbColors).S(hSrc).S(wSrc).S(dib.Height() - ySrc - hSrc).S(xSrc).S(hDest).S(wDest).S(yDest).S(xDest);
  p.Bytes(dib.ToPacked());
  Emit(p.w, META_STRETCHDIB);
  return TRUE;
}
BOOL CMetaFileDC::TextOut(int x, int y, const char* text, int count) {
  int n = Length(text, count);
  // Here the text comes before the position: "Hello" gives 5, three words of text with a zero in
  // the last byte, y and x.
  Emit(Params().S(n).Bytes(text, n).S(y).S(x).w, META_TEXTOUT);
  return CDC::TextOut(x, y, text, n);
}
BOOL CMetaFileDC::ExtTextOut(int x, int y, UINT options, const CRect* rect, const char* text, int count,
                             const int* dx) {
  int n = Length(text, count);
  // The rectangle is stored exactly when an option names it.
  if (rect == nullptr) options &= ~static_cast<UINT>(ETO_OPAQUE | ETO_CLIPPED);
  Params p;
  // The options word tells a reader whether four rectangle words follow, so it must be the value
  // already adjusted for a null rectangle.
  p.S(y).S(x).S(n).U(static_cast<WORD>(options));
  if ((options & (ETO_OPAQUE | ETO_CLIPPED)) != 0)
    p.S(rect->left).S(rect->top).S(rect->right).S(rect->bottom);
  p.Bytes(text, n);
  // A non-null dx must hold at least n entries, one for each byte of text. They follow the padded
  // text: five characters take three words and then five advances.
  if (dx != nullptr)
    for (int i = 0; i < n; ++i) p.S(dx[i]);
  Emit(p.w, META_EXTTEXTOUT);
  return CDC::TextOut(x, y, text, n);
}
