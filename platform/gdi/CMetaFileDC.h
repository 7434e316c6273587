// A device context that records a standard Windows metafile (16-bit records, disk type,
// version 3): every state change and drawing operation becomes its record, objects are
// created in the metafile's object table the first time they are selected, and Close writes
// the header (with the total size, object count and largest record), the records and the
// end record. Metrics are answered like every context's, from the selected font.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/gdi/CDC.h"

class CMetaFileDC : public CDC {
 public:
  CMetaFileDC() = default;
  ~CMetaFileDC() override;

  // Starts recording. The metafile goes to fileName (a DOS or host path) on Close; with
  // nullptr it is kept in memory only. FALSE when a file of that name cannot be written.
  BOOL Create(const char* fileName = nullptr);
  // Ends the recording and writes the file (written beside and renamed, so a failure
  // leaves no partial page). FALSE when nothing was recording or the write failed.
  BOOL Close();
  BOOL IsRecording() const { return m_recording; }
  // The complete metafile of the last Close.
  const std::vector<BYTE>& GetBytes() const { return m_bytes; }

  int SetMapMode(int mode) override;
  CSize SetWindowExt(int cx, int cy) override;
  CPoint SetWindowOrg(int x, int y) override;
  CSize SetViewportExt(int cx, int cy) override;
  CPoint SetViewportOrg(int x, int y) override;
  int SetBkMode(int mode) override;
  COLORREF SetBkColor(COLORREF color) override;
  COLORREF SetTextColor(COLORREF color) override;
  UINT SetTextAlign(UINT align) override;
  int SetPolyFillMode(int mode) override;
  CFont* SelectObject(CFont* font) override;
  CPen* SelectObject(CPen* pen) override;
  CBrush* SelectObject(CBrush* brush) override;
  int SetROP2(int mode) override;
  BOOL IntersectClipRect(int x1, int y1, int x2, int y2) override;
  BOOL ExcludeClipRect(int x1, int y1, int x2, int y2) override;
  // A region is recorded, selected and deleted again; removing the clip selects one region
  // the size of the whole coordinate space.
  BOOL SelectClipRgn(const std::vector<CRect>* rects) override;
  int SaveDC() override;
  BOOL RestoreDC(int n) override;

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
  // Recorded as a 32-bit bitmap, whatever depth it was read from.
  BOOL StretchDIBits(int xDest, int yDest, int wDest, int hDest, int xSrc, int ySrc, int wSrc, int hSrc,
                     const CDib& dib, DWORD rop) override;
  BOOL TextOut(int x, int y, const char* text, int count) override;
  BOOL ExtTextOut(int x, int y, UINT options, const CRect* rect, const char* text, int count,
                  const int* dx) override;
  // Removes an object from the metafile's table (recorded only when it was created there).
  void DeleteObjectRecord(const CGdiObject* object);

 private:
  void Emit(const std::vector<WORD>& params, WORD function);
  int Realise(const CGdiObject* object);
  int FreeSlot();
  void EmitSelect(const CGdiObject* object);

  bool m_recording = false;
  std::string m_fileName;
  std::vector<WORD> m_records;
  std::map<std::uint64_t, int> m_slots;  // object identity -> table slot
  std::vector<bool> m_slotUsed;
  DWORD m_maxRecord = 0;
  std::vector<BYTE> m_bytes;
};
