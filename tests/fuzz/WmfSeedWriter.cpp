// Writes a seed metafile for the player's fuzz run: every record kind the recorder makes,
// with a placeable header in front of a second copy.
//   wmf_seed_writer OUTPUT_PLAIN OUTPUT_PLACEABLE
#include <cstdio>
#include <vector>

#include "platform/gdi/CMetaFileDC.h"

// Draws one fixed sequence into a recording metafile context, then saves the recorded bytes twice:
// alone to the first path, and behind a 22-byte header to the second. The drawing goes from plain
// shapes and text to clipping, turned text, patterns and bitmaps. Both files share the same
// recording, so they differ only by the header.
int main(int argc, char** argv) {
  if (argc < 3) return 2;
  CMetaFileDC dc;
  dc.Create();
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowOrg(0, 0);
  dc.SetWindowExt(850, 1100);
  // The negative height with the origin at 1100 turns the y axis over: logical y 40 lands at -40 +
  // 1100 = 1060.
  dc.SetViewportExt(850, -1100);
  dc.SetViewportOrg(0, 1100);
  dc.SetBkMode(TRANSPARENT);
  dc.SetBkColor(RGB(1, 2, 3));
  dc.SetTextColor(RGB(255, 255, 255));
  dc.SetTextAlign(TA_RIGHT | TA_TOP);
  dc.SetPolyFillMode(WINDING);
  CFont font;
  font.CreateFont(-16, 0, 0, 0, FW_BOLD, 1, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY, 34, "Arial");
  CPen pen(PS_SOLID, 2, RGB(0, 0, 0));
  CBrush brush(RGB(255, 255, 206));
  // Saved before the first object is selected, so the RestoreDC near the end has a state to go
  // back to.
  dc.SaveDC();
  dc.SelectObject(&font);
  dc.SelectObject(&pen);
  dc.SelectObject(&brush);
  dc.MoveTo(10, 10);
  dc.LineTo(100, 10);
  dc.Rectangle(10, 20, 100, 40);
  dc.Ellipse(10, 50, 60, 90);
  dc.RoundRect(10, 100, 90, 140, 8, 8);
  CPoint points[4] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
  dc.Polygon(points, 4);
  dc.Polyline(points, 4);
  // Splits the four points above into two figures of two points each; the counts must add up to no
  // more than the array holds.
  int counts[2] = {2, 2};
  dc.PolyPolygon(points, counts, 2);
  dc.FillRect({5, 5, 50, 50}, &brush);
  dc.TextOut(300, 40, "Page 1", 6);
  CRect clip{1, 2, 300, 40};
  // One advance for each of the three characters in the string; a longer text would need a longer
  // array.
  int dx[3] = {7, 7, 7};
  dc.ExtTextOut(10, 20, ETO_CLIPPED | ETO_OPAQUE, &clip, "abc", 3, dx);
  // What pictures from other programs hold: clipping, turned text, arcs, brushes with
  // patterns, mixing modes and a bitmap.
  dc.IntersectClipRect(0, 0, 400, 400);
  dc.ExcludeClipRect(10, 10, 20, 20);
  // The rectangles meet at y 100 but span different x ranges, so the region cannot be reduced to a
  // single rectangle.
  std::vector<CRect> region = {{0, 0, 200, 100}, {50, 100, 300, 300}};
  dc.SelectClipRgn(&region);
  CFont turned;
  // Angles are in tenths of a degree, so 450 turns the text by 45 degrees.
  turned.CreateFont(-16, 0, 450, 450, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY, 34, "Arial");
  dc.SelectObject(&turned);
  dc.TextOut(100, 200, "Turned", 6);
  CBrush hatched;
  hatched.CreateBrushIndirect({BS_HATCHED, RGB(0, 0, 255), HS_DIAGCROSS});
  dc.SelectObject(&hatched);
  dc.Pie(10, 10, 90, 90, 90, 50, 50, 10);
  dc.Chord(10, 10, 90, 90, 90, 50, 50, 10);
  dc.Arc(10, 10, 90, 90, 90, 50, 50, 10);
  CDib tile;
  tile.Create(4, 4, 0x00FF00);
  CBrush pattern;
  pattern.CreateDIBPatternBrush(tile);
  dc.SelectObject(&pattern);
  dc.SetROP2(R2_XORPEN);
  dc.Rectangle(0, 0, 50, 50);
  // Back to plain copying, so that the XOR mode covers just the one rectangle.
  dc.SetROP2(R2_COPYPEN);
  dc.StretchDIBits(0, 0, 40, 40, 0, 0, 4, 4, tile, SRCCOPY);
  dc.StretchDIBits(0, 0, 40, 40, 0, 0, 4, 4, tile, SRCAND);
  dc.SelectClipRgn(nullptr);
  dc.DeleteObjectRecord(&pen);
  dc.RestoreDC(-1);
  // Ends the recording before its bytes are fetched for the two files.
  dc.Close();
  const std::vector<BYTE>& bytes = dc.GetBytes();
  if (std::FILE* f = std::fopen(argv[1], "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  const BYTE placeable[22] = {0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 0x52, 0x03, 0x4C, 0x04, 0x64, 0, 0, 0, 0, 0, 0, 0};
  if (std::FILE* f = std::fopen(argv[2], "wb")) {
    std::fwrite(placeable, 1, sizeof placeable, f);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  return 0;
}
