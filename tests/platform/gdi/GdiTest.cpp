// The device-context layer: font metrics, the metafile recorder's bytes, the player and its
// page filter, and an outside reader's view of what we write.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gdi/CFontMetrics.h"
#include "platform/gdi/CMetaFileDC.h"
#include "platform/gdi/CReferenceDC.h"
#include "platform/gdi/CWmfPicture.h"
#include "platform/gdi/CWmfPlayer.h"
#include "platform/gdi/WmfRecords.h"
#include "tests/support/OutsideWmfReader.h"

namespace {

LOGFONT Font(const char* face, int height, int weight = FW_NORMAL, bool italic = false) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfItalic = italic ? 1 : 0;
  lf.SetFaceName(face);
  return lf;
}

std::vector<WORD> Words(const std::vector<BYTE>& bytes) {
  std::vector<WORD> w;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) w.push_back(static_cast<WORD>(bytes[i] | (bytes[i + 1] << 8)));
  return w;
}

// The records after the header, as word lists (size words included).
std::vector<std::vector<WORD>> Records(const std::vector<BYTE>& bytes) {
  std::vector<WORD> w = Words(bytes);
  std::vector<std::vector<WORD>> out;
  for (std::size_t i = 9; i + 3 <= w.size();) {
    std::size_t n = w[i] | (static_cast<std::size_t>(w[i + 1]) << 16);
    out.emplace_back(w.begin() + static_cast<long>(i), w.begin() + static_cast<long>(i + n));
    i += n;
  }
  return out;
}

std::filesystem::path TempDir(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / ("finovar_" + std::string(name) + "_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace

TEST(FontMetrics, FaceNamesResolveToTheLiberationFaces) {
  struct Case { const char* face; int weight; bool italic; const char* file; };
  const Case cases[] = {
      {"Arial", FW_NORMAL, false, "LiberationSans-Regular.ttf"},
      {"arial", FW_BOLD, false, "LiberationSans-Bold.ttf"},
      {"Arial", FW_MEDIUM, true, "LiberationSans-Italic.ttf"},  // 500 has no face of its own
      {"MS Sans Serif", FW_NORMAL, false, "LiberationSans-Regular.ttf"},
      {"Times New Roman", FW_BOLD, true, "LiberationSerif-BoldItalic.ttf"},
  };
  for (const Case& c : cases) {
    std::string file = CFontMetrics::ResolveFontFile(c.face, c.weight, c.italic);
    EXPECT_EQ(std::filesystem::path(file).filename().string(), c.file) << c.face << " " << c.weight;
  }
  EXPECT_EQ(CFontMetrics::Get(Font("Arial", -16)).GetFamily(), "Liberation Sans");
}

TEST(FontMetrics, MetricsAreTheUnhintedOutlinesScaledToTheEm) {
  // Liberation Sans: 2048 units per em, win ascent 1854, win descent 434, hhea line gap 67.
  // At 16 units: ascent round(14.48) = 14, descent round(3.39) = 3, height 17; external
  // leading round(67 * 16 / 2048 = 0.52) = 1. 'A' advances 1366: round(10.67) = 11.
  CReferenceDC dc;
  CFont font;
  font.CreateFontIndirect(Font("Arial", -16));
  dc.SelectObject(&font);
  TEXTMETRIC tm;
  ASSERT_TRUE(dc.GetTextMetrics(&tm));
  EXPECT_EQ(tm.tmAscent, 14);
  EXPECT_EQ(tm.tmDescent, 3);
  EXPECT_EQ(tm.tmHeight, 17);
  EXPECT_EQ(tm.tmInternalLeading, 1);
  EXPECT_EQ(tm.tmExternalLeading, 1);
  int widths[256];
  ASSERT_TRUE(dc.GetCharWidth(0, 255, widths));
  EXPECT_EQ(widths[65], 11);
  EXPECT_EQ(widths[32], 4);  // 569 * 16 / 2048 = 4.45
  for (int c = 0; c < 32; ++c) EXPECT_EQ(widths[c], 0) << "control byte " << c;
  EXPECT_EQ(dc.GetTextExtent("AA", 2).cx, 22);
  // A positive height is the cell height: 2288 units of cell for 2048 of em.
  font.CreateFontIndirect(Font("Arial", 2288 / 64));  // cell 35.75 -> em round(32)
  dc.SelectObject(&font);
  EXPECT_EQ(CFontMetrics::Get(font.GetLogFont()).GetEmHeight(), 31);
}

TEST(MetaFileRecorder, WritesTheHeaderRecordsAndEndRecord) {
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  CPen pen(PS_SOLID, 2, RGB(0, 0, 0));
  CBrush brush(RGB(255, 255, 206));
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(850, 1100);
  dc.SetViewportOrg(0, 1100);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextAlign(TA_RIGHT | TA_TOP);
  dc.SetTextColor(RGB(255, 255, 255));
  dc.SelectObject(&pen);
  dc.SelectObject(&brush);
  dc.SelectObject(&pen);  // already in the table: only a selection
  dc.MoveTo(100, 200);
  dc.LineTo(775, 200);
  dc.Rectangle(99, 50, 776, 69);
  dc.TextOut(300, 40, "Page", 4);
  dc.TextOut(300, 60, "Odd", 3);
  dc.FillRect({10, 20, 110, 40}, &brush);
  ASSERT_TRUE(dc.Close());
  const std::vector<BYTE>& bytes = dc.GetBytes();
  std::vector<WORD> w = Words(bytes);
  ASSERT_GE(w.size(), 9u);
  EXPECT_EQ(w[0], 1);       // recorded in memory only
  EXPECT_EQ(w[1], 9);       // header words
  EXPECT_EQ(w[2], 0x0300);  // version 3
  EXPECT_EQ(w[3] | (w[4] << 16), static_cast<int>(w.size()));
  EXPECT_EQ(w[5], 2);  // two objects: the pen and the brush

  using namespace wmf;
  const std::vector<std::vector<WORD>> expected = {
      {4, 0, META_SETMAPMODE, 8},
      {5, 0, META_SETWINDOWEXT, 1100, 850},  // y before x
      {5, 0, META_SETVIEWPORTORG, 1100, 0},
      {5, 0, META_SETBKMODE, 1, 0},
      {5, 0, META_SETTEXTALIGN, 2, 0},
      {5, 0, META_SETTEXTCOLOR, 0xFFFF, 0x00FF},
      {8, 0, META_CREATEPENINDIRECT, PS_SOLID, 2, 0, 0, 0},
      {4, 0, META_SELECTOBJECT, 0},
      {7, 0, META_CREATEBRUSHINDIRECT, BS_SOLID, 0xFFFF, 0x00CE, 0},
      {4, 0, META_SELECTOBJECT, 1},
      {4, 0, META_SELECTOBJECT, 0},
      {5, 0, META_MOVETO, 200, 100},
      {5, 0, META_LINETO, 200, 775},
      {7, 0, META_RECTANGLE, 69, 776, 50, 99},
      {8, 0, META_TEXTOUT, 4, 'P' | ('a' << 8), 'g' | ('e' << 8), 40, 300},
      {8, 0, META_TEXTOUT, 3, 'O' | ('d' << 8), 'd', 60, 300},  // odd length padded with a zero
      {4, 0, META_SELECTOBJECT, 1},
      {9, 0, META_PATBLT, 0x0021, 0x00F0, 20, 100, 20, 10},
      {4, 0, META_SELECTOBJECT, 1},
      {3, 0, META_EOF},
  };
  auto records = Records(bytes);
  ASSERT_EQ(records.size(), expected.size());
  DWORD largest = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(records[i], expected[i]) << "record " << i;
    largest = std::max<DWORD>(largest, expected[i][0]);
  }
  EXPECT_EQ(static_cast<DWORD>(w[6] | (w[7] << 16)), largest);
}

TEST(MetaFileRecorder, FontRecordHoldsTheLogicalFontAndDeletedSlotsAreReused) {
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  CFont font, other;
  font.CreateFontIndirect(Font("Arial", -16, FW_BOLD, true));
  other.CreateFontIndirect(Font("Arial", -11));
  dc.SelectObject(&font);
  dc.DeleteObjectRecord(&font);
  dc.SelectObject(&other);  // takes slot 0 again
  ASSERT_TRUE(dc.Close());
  auto records = Records(dc.GetBytes());
  ASSERT_EQ(records.size(), 6u);
  const auto& f = records[0];
  ASSERT_EQ(f[2], wmf::META_CREATEFONTINDIRECT);
  EXPECT_EQ(f[0], 3u + 9 + 16);  // 18 bytes of fields and 32 of face
  EXPECT_EQ(static_cast<std::int16_t>(f[3]), -16);
  EXPECT_EQ(f[7], FW_BOLD);
  EXPECT_EQ(f[8] & 0xFF, 1);  // italic
  EXPECT_EQ(f[12], 'A' | ('r' << 8));
  EXPECT_EQ(records[2], (std::vector<WORD>{4, 0, wmf::META_DELETEOBJECT, 0}));
  EXPECT_EQ(records[4], (std::vector<WORD>{4, 0, wmf::META_SELECTOBJECT, 0}));
}

TEST(MetaFileRecorder, AFileThatCannotBeCreatedIsRefused) {
  CMetaFileDC dc;
  EXPECT_FALSE(dc.Create("/nonexistent-folder/PAGE_1.WMF"));
  EXPECT_FALSE(dc.IsRecording());
}

TEST(MetaFileRecorder, TheHeaderTypeSaysWhereTheMetafileLies) {
  // The header's first word: 1 for a metafile kept in memory, 2 for one written to a file.
  std::filesystem::path dir = TempDir("wmftype");
  const std::string file = (dir / "PAGE_1.WMF").string();
  struct Case { const char* name; WORD type; };
  const Case cases[] = {{nullptr, 1}, {file.c_str(), 2}};
  for (const Case& c : cases) {
    CMetaFileDC dc;
    ASSERT_TRUE(dc.Create(c.name));
    dc.MoveTo(1, 2);
    ASSERT_TRUE(dc.Close());
    EXPECT_EQ(Words(dc.GetBytes())[0], c.type) << (c.name ? c.name : "memory");
    CWmfPicture picture;
    ASSERT_TRUE(c.name == nullptr ? picture.Load(dc.GetBytes()) : picture.LoadFile(c.name)) << picture.GetError();
    EXPECT_EQ(picture.GetRecords().size(), 1u);
  }
  std::filesystem::remove_all(dir);
}

namespace {
// Logs what reaches the context, for the player's filter.
class LogDC : public CDC {
 public:
  std::vector<std::string> log;
  int SetMapMode(int m) override { log.push_back("map " + std::to_string(m)); return CDC::SetMapMode(m); }
  CSize SetWindowExt(int x, int y) override { log.push_back("wext " + std::to_string(x) + "," + std::to_string(y)); return CDC::SetWindowExt(x, y); }
  CPoint SetWindowOrg(int x, int y) override { log.push_back("worg " + std::to_string(x) + "," + std::to_string(y)); return CDC::SetWindowOrg(x, y); }
  CSize SetViewportExt(int x, int y) override { log.push_back("vext"); return CDC::SetViewportExt(x, y); }
  CPoint SetViewportOrg(int x, int y) override { log.push_back("vorg"); return CDC::SetViewportOrg(x, y); }
  BOOL ExtTextOut(int x, int y, UINT o, const CRect* r, const char* t, int n, const int* dx) override {
    log.push_back("ext " + std::string(t, static_cast<std::size_t>(n)) + " right " + std::to_string(r ? r->right : -1) +
                  (dx ? " dx" : ""));
    return TRUE;
  }
  BOOL TextOut(int x, int y, const char* t, int n) override {
    log.push_back("text " + std::to_string(x) + "," + std::to_string(y) + " " + std::string(t, static_cast<std::size_t>(n)) +
                  " h" + std::to_string(GetCurrentFont()->GetLogFont().lfHeight));
    return TRUE;
  }
};

std::vector<BYTE> SampleFilter() {
  CMetaFileDC dc;
  dc.Create();
  dc.SetMapMode(MM_TEXT);
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowOrg(5, 6);
  dc.SetWindowExt(850, 1100);
  dc.SetViewportExt(850, -1100);
  dc.SetViewportOrg(0, 1100);
  CRect clip{1, 2, 300, 40};
  int dx[2] = {7, 7};
  dc.ExtTextOut(10, 20, ETO_CLIPPED, &clip, "ab", 2, dx);
  CFont font;
  font.CreateFontIndirect(Font("Arial", -13));
  dc.SelectObject(&font);
  dc.TextOut(1, 2, "t", 1);
  dc.Close();
  return dc.GetBytes();
}
}  // namespace

TEST(MetaFilePlayer, PageAndPictureFiltersTreatTheirRecordsAsPrintingNeeds) {
  struct Case { CWmfPlayer::Mode mode; std::vector<std::string> log; };
  const Case cases[] = {
      {CWmfPlayer::Mode::Plain,
       {"map 1", "map 8", "worg 5,6", "wext 850,1100", "vext", "vorg", "ext ab right 300 dx", "text 1,2 t h-13"}},
      {CWmfPlayer::Mode::Page,
       {"wext 12240,15840", "map 8", "worg 5,6", "wext 850,1100", "ext ab right 32000", "text 1,2 t h-13"}},
      {CWmfPlayer::Mode::Picture, {"wext 12240,15840", "map 8", "ext ab right 32000", "text 1,2 t h-13"}},
  };
  CWmfPicture picture;
  ASSERT_TRUE(picture.Load(SampleFilter()));
  for (const Case& c : cases) {
    LogDC dc;
    CFont* before = dc.GetCurrentFont();
    EXPECT_TRUE(CWmfPlayer::Play(picture, dc, c.mode));
    EXPECT_EQ(dc.log, c.log);
    EXPECT_EQ(dc.GetCurrentFont(), before) << "the picture's objects are not left selected";
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
  }
  CPoint origin;
  CSize extent;
  ASSERT_TRUE(CWmfPlayer::FindWindow(picture, &origin, &extent));
  EXPECT_EQ(origin, (CPoint{5, 6}));
  EXPECT_EQ(extent, (CSize{850, 1100}));
}

TEST(MetaFilePlayer, ReplayingARecordingRecordsTheSameDrawing) {
  CMetaFileDC first;
  first.Create();
  CPen pen(PS_SOLID, 0, RGB(1, 2, 3));
  CBrush brush(RGB(4, 5, 6));
  CFont font;
  font.CreateFontIndirect(Font("Times New Roman", -19, FW_BOLD));
  first.SelectObject(&font);
  first.SelectObject(&pen);
  first.SelectObject(&brush);
  CPoint tri[3] = {{0, 0}, {10, 0}, {5, 8}};
  first.Polygon(tri, 3);
  first.Polyline(tri, 3);
  int counts[2] = {3, 3};
  CPoint two[6] = {{0, 0}, {10, 0}, {5, 8}, {20, 0}, {30, 0}, {25, 8}};
  first.PolyPolygon(two, counts, 2);
  first.Ellipse(1, 2, 30, 40);
  first.RoundRect(1, 2, 30, 40, 5, 6);
  first.SetBkColor(RGB(9, 9, 9));
  first.SetPolyFillMode(WINDING);
  first.TextOut(3, 4, "x\xe9y", 3);
  first.Close();

  CWmfPicture picture;
  ASSERT_TRUE(picture.Load(first.GetBytes()));
  CMetaFileDC second;
  second.Create();
  ASSERT_TRUE(CWmfPlayer::Play(picture, second, CWmfPlayer::Mode::Plain));
  second.Close();
  auto a = Records(first.GetBytes());
  auto b = Records(second.GetBytes());
  // The replay is wrapped in a save and restore of the context, and selects the objects back.
  ASSERT_GE(b.size(), a.size() + 1);
  EXPECT_EQ(b.front()[2], wmf::META_SAVEDC);
  for (std::size_t i = 0; i + 1 < a.size(); ++i) EXPECT_EQ(b[i + 1], a[i]) << "record " << i;
}

TEST(MetaFilePlayer, DamagedFilesAreRefusedWithAReason) {
  CMetaFileDC dc;
  dc.Create();
  dc.LineTo(1, 1);
  dc.Close();
  const std::vector<BYTE> good = dc.GetBytes();
  struct Case { const char* what; std::vector<BYTE> bytes; };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"cut header", std::vector<BYTE>(good.begin(), good.begin() + 10)});
  auto noEnd = good;
  noEnd.resize(good.size() - 6);
  cases.push_back({"no end record", noEnd});
  auto tiny = good;
  tiny[18] = 2;  // first record claims 2 words
  cases.push_back({"record shorter than its header", tiny});
  auto huge = good;
  huge[18] = 0xFF;
  huge[19] = 0x7F;
  cases.push_back({"record past the end", huge});
  auto wrong = good;
  wrong[2] = 7;
  cases.push_back({"not a metafile", wrong});
  for (const Case& c : cases) {
    CWmfPicture picture;
    EXPECT_FALSE(picture.Load(c.bytes)) << c.what;
    EXPECT_FALSE(picture.GetError().empty()) << c.what;
    LogDC target;
    EXPECT_FALSE(CWmfPlayer::Play(picture, target, CWmfPlayer::Mode::Page)) << c.what;
  }
  // A placeable header in front is accepted.
  std::vector<BYTE> placeable = {0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 0x10, 0, 0x20, 0, 0xE8, 0x03, 0, 0, 0, 0, 0, 0};
  placeable.insert(placeable.end(), good.begin(), good.end());
  CWmfPicture picture;
  ASSERT_TRUE(picture.Load(placeable)) << picture.GetError();
  EXPECT_TRUE(picture.HasPlaceableHeader());
  EXPECT_EQ(picture.GetPlaceableBounds(), (CRect{0, 0, 16, 32}));
  EXPECT_EQ(picture.GetPlaceableInch(), 1000);
  EXPECT_EQ(picture.GetRecords().size(), 1u);
  // Without window records, the header's bounds frame the picture.
  CPoint origin;
  CSize extent;
  ASSERT_TRUE(CWmfPlayer::FindWindow(picture, &origin, &extent));
  EXPECT_EQ(origin, (CPoint{0, 0}));
  EXPECT_EQ(extent, (CSize{16, 32}));
  CWmfPicture plain;
  ASSERT_TRUE(plain.Load(good));
  EXPECT_FALSE(CWmfPlayer::FindWindow(plain, &origin, &extent));
}

TEST(MetaFileRecorder, AnOutsideReaderConvertsWhatWeWrite) {
  auto dir = TempDir("gdi");
  std::string path = (dir / "PAGE_1.WMF").string();
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create(path.c_str()));
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(850, 1100);
  dc.SetViewportExt(850, -1100);
  dc.SetWindowExt(850, 1100);
  dc.SetViewportOrg(0, 1100);
  dc.SetBkMode(TRANSPARENT);
  CFont font;
  font.CreateFontIndirect(Font("Arial", -16, FW_BOLD));
  CPen pen(PS_SOLID, 2, 0);
  CBrush brush(RGB(255, 255, 206));
  dc.SelectObject(&font);
  dc.SelectObject(&pen);
  dc.FillRect({100, 100, 700, 140}, &brush);
  dc.TextOut(100, 100, "Illustration", 12);
  dc.MoveTo(100, 150);
  dc.LineTo(700, 150);
  ASSERT_TRUE(dc.Close());
  EXPECT_GT(ExpectOutsideReaderConverts(path), 100u);
  std::filesystem::remove_all(dir);
}
