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
#include "tests/support/WmfBytes.h"

namespace {

// The sign of the height chooses its meaning: a negative one is the em height, a positive one the
// whole cell. Fields not set here keep the values LOGFONT starts with.
LOGFONT Font(const char* face, int height, int weight = FW_NORMAL, bool italic = false) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfItalic = italic ? 1 : 0;
  lf.SetFaceName(face);
  return lf;
}

// Joins the bytes in pairs, low byte first, so 0x00 0x03 becomes 0x0300. A last byte without a
// partner is dropped.
std::vector<WORD> Words(const std::vector<BYTE>& bytes) {
  std::vector<WORD> w;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) w.push_back(static_cast<WORD>(bytes[i] | (bytes[i + 1] << 8)));
  return w;
}

// The records after the header, as word lists (size words included).
std::vector<std::vector<WORD>> Records(const std::vector<BYTE>& bytes) {
  // Needs bytes that begin with the plain 18-byte header, the nine words skipped below; a
  // placeable header in front would shift the records. The end record is kept as the last list.
  std::vector<WORD> w = Words(bytes);
  std::vector<std::vector<WORD>> out;
  for (std::size_t i = 9; i + 3 <= w.size();) {
    // A record opens with its own length in words, low word first and counting these two words as
    // well, so adding it to the index lands on the next record.
    std::size_t n = w[i] | (static_cast<std::size_t>(w[i + 1]) << 16);
    out.emplace_back(w.begin() + static_cast<long>(i), w.begin() + static_cast<long>(i + n));
    i += n;
  }
  return out;
}

// The process id keeps test runs at the same time out of each other's files. Within one process
// the same name gives the same directory, so a caller removes it when done.
std::filesystem::path TempDir(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / ("finovar_" + std::string(name) + "_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace

// Case in a face name makes no difference, and MS Sans Serif shares a family with Arial.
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
    // Only the file name is compared, so the folder the fonts are installed in may differ between
    // systems.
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
  // Internal leading is what the cell has beyond the em: 17 - 16 = 1.
  EXPECT_EQ(tm.tmInternalLeading, 1);
  EXPECT_EQ(tm.tmExternalLeading, 1);
  // The range given to GetCharWidth includes both ends, so 0 to 255 fills all 256 entries.
  int widths[256];
  ASSERT_TRUE(dc.GetCharWidth(0, 255, widths));
  EXPECT_EQ(widths[65], 11);
  EXPECT_EQ(widths[32], 4);  // 569 * 16 / 2048 = 4.45
  for (int c = 0; c < 32; ++c) EXPECT_EQ(widths[c], 0) << "control byte " << c;
  // The extent adds up rounded advances, 11 + 11. Rounding the sum instead would give round(21.34)
  // = 21, which no longer agrees with GetCharWidth.
  EXPECT_EQ(dc.GetTextExtent("AA", 2).cx, 22);
  // A positive height is the cell height: 2288 units of cell for 2048 of em.
  font.CreateFontIndirect(Font("Arial", 2288 / 64));  // cell 35.75 -> em round(32)
  dc.SelectObject(&font);
  // 2288 / 64 is an integer division and passes 35. The em is then 35 * 2048 / 2288 = 31.33, which
  // rounds to 31.
  EXPECT_EQ(CFontMetrics::Get(font.GetLogFont()).GetEmHeight(), 31);
}

TEST(MetaFileRecorder, WritesTheHeaderRecordsAndEndRecord) {
  // The calls below are compared word for word with the table further down, so adding, dropping or
  // moving one means changing the expected records with it.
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
  // FillRect selects its brush, paints with a PATBLT and selects the former brush again. Both are
  // slot 1 here, and the two selections are still written.
  dc.FillRect({10, 20, 110, 40}, &brush);
  ASSERT_TRUE(dc.Close());
  const std::vector<BYTE>& bytes = dc.GetBytes();
  std::vector<WORD> w = Words(bytes);
  ASSERT_GE(w.size(), 9u);
  EXPECT_EQ(w[0], 1);       // recorded in memory only
  EXPECT_EQ(w[1], 9);       // header words
  EXPECT_EQ(w[2], 0x0300);  // version 3
  // The length of the whole metafile in words, header included, split over two words with the low
  // one first.
  EXPECT_EQ(w[3] | (w[4] << 16), static_cast<int>(w.size()));
  EXPECT_EQ(w[5], 2);  // two objects: the pen and the brush

  using namespace wmf;
  // A row is the record's length in two words, its function number, then its parameters.
  // Coordinates are stored last argument first: Rectangle(99, 50, 776, 69) gives 69, 776, 50, 99.
  // Colours go low word first: RGB(255, 255, 206) is 0x00CEFFFF, so 0xFFFF, 0x00CE. PATBLT holds
  // sizes, not corners: 40 - 20 = 20 high and 110 - 10 = 100 wide.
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
  // The header also holds the length of the longest record, here the 9 words of PATBLT.
  EXPECT_EQ(static_cast<DWORD>(w[6] | (w[7] << 16)), largest);
}

TEST(MetaFileRecorder, FontRecordHoldsTheLogicalFontAndDeletedSlotsAreReused) {
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  CFont font, other;
  font.CreateFontIndirect(Font("Arial", -16, FW_BOLD, true));
  other.CreateFontIndirect(Font("Arial", -11));
  // The first selection of an object gives it a table slot and writes a create record before the
  // select record.
  dc.SelectObject(&font);
  dc.DeleteObjectRecord(&font);
  dc.SelectObject(&other);  // takes slot 0 again
  ASSERT_TRUE(dc.Close());
  auto records = Records(dc.GetBytes());
  // Create and select, delete, create and select, then the end record: 2 + 1 + 2 + 1 = 6.
  ASSERT_EQ(records.size(), 6u);
  const auto& f = records[0];
  ASSERT_EQ(f[2], wmf::META_CREATEFONTINDIRECT);
  EXPECT_EQ(f[0], 3u + 9 + 16);  // 18 bytes of fields and 32 of face
  // Words are unsigned, so -16 reads back as 65520 until it is cast to a signed 16-bit value.
  EXPECT_EQ(static_cast<std::int16_t>(f[3]), -16);
  EXPECT_EQ(f[7], FW_BOLD);
  // Italic and underline share this word, with italic in the low byte, hence the mask.
  EXPECT_EQ(f[8] & 0xFF, 1);  // italic
  // The face starts after 3 words of record head and 9 of fields, two characters to a word.
  EXPECT_EQ(f[12], 'A' | ('r' << 8));
  EXPECT_EQ(records[2], (std::vector<WORD>{4, 0, wmf::META_DELETEOBJECT, 0}));
  EXPECT_EQ(records[4], (std::vector<WORD>{4, 0, wmf::META_SELECTOBJECT, 0}));
}

TEST(MetaFileRecorder, AFileThatCannotBeCreatedIsRefused) {
  CMetaFileDC dc;
  EXPECT_FALSE(dc.Create("/nonexistent-folder/PAGE_1.WMF"));
  // A failed Create must leave the recorder idle, not recording in memory instead.
  EXPECT_FALSE(dc.IsRecording());
}

TEST(MetaFileRecorder, TheHeaderTypeSaysWhereTheMetafileLies) {
  // The header's first word: 1 for a metafile kept in memory, 2 for one written to a file.
  std::filesystem::path dir = TempDir("wmftype");
  // Held in a variable because the case table keeps its c_str(), which must stay valid through the
  // loop.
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
    // Reads the recording back from where it was kept, so the reader is shown to take both header
    // types.
    ASSERT_TRUE(c.name == nullptr ? picture.Load(dc.GetBytes()) : picture.LoadFile(c.name)) << picture.GetError();
    // The end record is not counted, so the one record is the MoveTo.
    EXPECT_EQ(picture.GetRecords().size(), 1u);
  }
  std::filesystem::remove_all(dir);
}

namespace {
// Logs what reaches the context, for the player's filter.
class LogDC : public CDC {
 public:
  std::vector<std::string> log;
  // The mapping calls are logged and then passed on, so the context's state really changes and its
  // restoring after the playing can be checked.
  int SetMapMode(int m) override { log.push_back("map " + std::to_string(m)); return CDC::SetMapMode(m); }
  CSize SetWindowExt(int x, int y) override { log.push_back("wext " + std::to_string(x) + "," + std::to_string(y)); return CDC::SetWindowExt(x, y); }
  CPoint SetWindowOrg(int x, int y) override { log.push_back("worg " + std::to_string(x) + "," + std::to_string(y)); return CDC::SetWindowOrg(x, y); }
  // The viewport calls log no numbers, as the cases ask only whether they get through.
  CSize SetViewportExt(int x, int y) override { log.push_back("vext"); return CDC::SetViewportExt(x, y); }
  CPoint SetViewportOrg(int x, int y) override { log.push_back("vorg"); return CDC::SetViewportOrg(x, y); }
  // Logs the text, the clip's right edge (-1 without a rectangle) and whether spacing came along,
  // the parts that differ between the player's modes. Nothing is drawn.
  BOOL ExtTextOut(int x, int y, UINT o, const CRect* r, const char* t, int n, const int* dx) override {
    log.push_back("ext " + std::string(t, static_cast<std::size_t>(n)) + " right " + std::to_string(r ? r->right : -1) +
                  (dx ? " dx" : ""));
    return TRUE;
  }
  // Adds the selected font's height, which shows that the picture's font was in place when the
  // text was played.
  BOOL TextOut(int x, int y, const char* t, int n) override {
    log.push_back("text " + std::to_string(x) + "," + std::to_string(y) + " " + std::string(t, static_cast<std::size_t>(n)) +
                  " h" + std::to_string(GetCurrentFont()->GetLogFont().lfHeight));
    return TRUE;
  }
};

// Holds what the modes treat differently: MM_TEXT beside another mode, window and viewport
// records, and a clipped text with spacing. The bytes are returned by value, so they outlive the
// recorder.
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
  // Plain passes everything on. Page and Picture first set a window extent of their own, drop
  // MM_TEXT and the viewport records, move the clip's right edge from 300 to 32000 and leave out
  // the spacing. Picture also drops the picture's window records, so its frame is up to the
  // caller.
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
    // The picture sets MM_ANISOTROPIC, so MM_TEXT here shows that the player put the mapping back
    // as well as the objects.
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
  }
  CPoint origin;
  CSize extent;
  // Takes the frame from the picture without playing it; the viewport's -1100 does not reach the
  // extent.
  ASSERT_TRUE(CWmfPlayer::FindWindow(picture, &origin, &extent));
  EXPECT_EQ(origin, (CPoint{5, 6}));
  EXPECT_EQ(extent, (CSize{850, 1100}));
}

TEST(MetaFilePlayer, ReplayingARecordingRecordsTheSameDrawing) {
  // The recorder is itself a device context, so playing into a second one lets the two drawings be
  // compared record by record.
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
  // Splits the six points below into two triangles of three, so the counts must add up to the
  // number of points.
  int counts[2] = {3, 3};
  CPoint two[6] = {{0, 0}, {10, 0}, {5, 8}, {20, 0}, {30, 0}, {25, 8}};
  first.PolyPolygon(two, counts, 2);
  first.Ellipse(1, 2, 30, 40);
  first.RoundRect(1, 2, 30, 40, 5, 6);
  first.SetBkColor(RGB(9, 9, 9));
  first.SetPolyFillMode(WINDING);
  // A byte above 0x7F must come through unchanged, and the odd length brings the padding byte into
  // play.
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
  // b[0] is the save, so record i of the first recording sits at i + 1. The first one's end record
  // is left out, because the replay has its restoring records at that place.
  for (std::size_t i = 0; i + 1 < a.size(); ++i) EXPECT_EQ(b[i + 1], a[i]) << "record " << i;
}

TEST(MetaFilePlayer, DamagedFilesAreRefusedWithAReason) {
  CMetaFileDC dc;
  dc.Create();
  dc.LineTo(1, 1);
  dc.Close();
  // The damaged cases are cut or altered copies of this recording: 18 bytes of header, one LINETO
  // and the end record.
  const std::vector<BYTE> good = dc.GetBytes();
  struct Case { const char* what; std::vector<BYTE> bytes; };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"cut header", std::vector<BYTE>(good.begin(), good.begin() + 10)});
  auto noEnd = good;
  // The end record is 3 words long, so taking off 6 bytes removes exactly that.
  noEnd.resize(good.size() - 6);
  cases.push_back({"no end record", noEnd});
  auto tiny = good;
  // Byte 18 is the first after the header, the low byte of the first record's length. A record
  // needs at least 3 words, for its length and function.
  tiny[18] = 2;  // first record claims 2 words
  cases.push_back({"record shorter than its header", tiny});
  auto huge = good;
  // Low byte first, this makes a length of 0x7FFF = 32767 words.
  huge[18] = 0xFF;
  huge[19] = 0x7F;
  cases.push_back({"record past the end", huge});
  auto wrong = good;
  // Byte 2 is the low byte of the header's own length, which must be 9 words.
  wrong[2] = 7;
  cases.push_back({"not a metafile", wrong});
  for (const Case& c : cases) {
    CWmfPicture picture;
    EXPECT_FALSE(picture.Load(c.bytes)) << c.what;
    EXPECT_FALSE(picture.GetError().empty()) << c.what;
    LogDC target;
    // A picture that failed to load must not play either, even if the caller goes on after Load's
    // answer.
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
  // With neither window records nor a placeable header there is nothing to frame the picture, and
  // the answer is false.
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
  // The reader is given only the path, so the recording has to be closed first.
  EXPECT_GT(ExpectOutsideReaderConverts(path), 100u);
  std::filesystem::remove_all(dir);
}

TEST(MetaFilePlayer, ABitmapThatCannotBeReadIsRefusedWithAReasonAndNamed) {
  // The pixels share one value, so any of them tells whether the bitmap was read. The offsets
  // altered below are those of the bitmap header: width at 4, height at 8, depth at 14,
  // compression at 16.
  const std::vector<BYTE> good = wmf_bytes::Dib(8, 4, 4, std::vector<std::uint32_t>(16, 0x123456));
  struct Case { const char* what; std::vector<BYTE> dib; const char* reason; };
  std::vector<Case> cases;
  cases.push_back({"cut header", std::vector<BYTE>(good.begin(), good.begin() + 8), "the bitmap header is cut short"});
  cases.push_back({"cut rows", std::vector<BYTE>(good.begin(), good.end() - 2), "the bitmap's rows are cut short"});
  auto huge = good;
  huge[4] = 0xFF, huge[5] = 0xFF, huge[8] = 0xFF, huge[9] = 0xFF;  // 65535 x 65535
  cases.push_back({"too large", huge, "the bitmap is too large"});
  auto rle = good;
  rle[16] = 1;
  cases.push_back({"compressed", rle, "the bitmap is compressed"});
  auto depth = good;
  depth[14] = 7;
  cases.push_back({"odd depth", depth, "the bitmap's colour depth is not one this system reads"});
  auto empty = good;
  empty[4] = 0;
  cases.push_back({"no width", empty, "the bitmap is empty"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CDib dib;
    EXPECT_FALSE(dib.Load(c.dib.data(), c.dib.size()));
    EXPECT_EQ(dib.GetError(), c.reason);
    // In a picture: the record is named, and what follows it is still drawn.
    wmf_bytes::Writer w;
    // Raster operation and colour use come first, then source height, width, y and x, then the
    // same four for the destination, with the bitmap after them.
    w.Record(wmf::META_STRETCHDIB, {wmf_bytes::Lo(SRCCOPY), wmf_bytes::Hi(SRCCOPY), 0, 4, 4, 0, 0, 4, 4, 0, 0}, c.dib);
    w.Record(wmf::META_LINETO, {7, 9});
    CWmfPicture picture;
    // Loading succeeds because the records themselves are well formed; the bitmap only matters
    // once it is played.
    ASSERT_TRUE(picture.Load(w.Bytes()));
    picture.SetName("ELOGO.WMF");
    CMetaFileDC target;
    target.Create();
    testing::internal::CaptureStderr();
    // A bitmap that cannot be read does not fail the playing: it is reported on stderr and the
    // next record follows.
    EXPECT_TRUE(CWmfPlayer::Play(picture, target, CWmfPlayer::Mode::Plain));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "finovar: the picture ELOGO.WMF is drawn without what these records hold: STRETCHDIB (0x0F43)\n");
    target.Close();
    bool lineDrawn = false;
    for (const auto& r : Records(target.GetBytes())) lineDrawn = lineDrawn || r[2] == wmf::META_LINETO;
    EXPECT_TRUE(lineDrawn);
  }
  CDib dib;
  ASSERT_TRUE(dib.Load(good.data(), good.size()));
  // Pixel gives the stored colour with full alpha on top.
  EXPECT_EQ(dib.Pixel(3, 3), 0xFF123456u);
}

TEST(DeviceContext, ClipsAreKeptInDeviceUnitsAndSavedWithTheState) {
  CMetaFileDC dc;
  dc.Create();
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(100, 100);
  dc.SetViewportExt(200, 200);
  int saved = dc.SaveDC();
  dc.IntersectClipRect(10, 10, 50, 50);
  dc.ExcludeClipRect(20, 0, 30, 100);
  // The window changes afterwards: the clip stays where it was put.
  dc.SetViewportExt(100, 100);
  // At two device units to one, the clip 10..50 becomes 20..100 and the excluded band 20..30
  // becomes 40..60, which leaves a piece on either side. Kept in logical units, both would have
  // shrunk by half with the new viewport.
  std::vector<CRect> expected = {{20, 20, 40, 100}, {60, 20, 100, 100}};
  EXPECT_TRUE(dc.IsClipped());
  EXPECT_EQ(dc.GetClipRects(), expected);
  // The clip was set after the save, so restoring takes it away altogether.
  dc.RestoreDC(saved);
  EXPECT_FALSE(dc.IsClipped());
  dc.Close();
}

TEST(MetaFileRecorder, AnOutsideReaderConvertsThePictureRecordsWeWrite) {
  auto dir = TempDir("gdi");
  std::string path = (dir / "LOGO.WMF").string();
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create(path.c_str()));
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(800, 200);
  dc.IntersectClipRect(0, 0, 800, 200);
  dc.ExcludeClipRect(10, 10, 20, 20);
  std::vector<CRect> region = {{0, 0, 400, 100}, {100, 100, 800, 200}};
  // Replaces the clip built by the two calls above instead of narrowing it.
  dc.SelectClipRgn(&region);
  CFont turned;
  LOGFONT lf = Font("Arial", -16, FW_NORMAL);
  // Tenths of a degree, so 450 is 45 degrees. Both angles are equal, so the letters turn with
  // their line.
  lf.lfEscapement = lf.lfOrientation = 450;
  turned.CreateFontIndirect(lf);
  dc.SelectObject(&turned);
  dc.TextOut(100, 150, "Turned", 6);
  CBrush hatched;
  hatched.CreateBrushIndirect({BS_HATCHED, RGB(0, 0, 255), HS_CROSS});
  dc.SelectObject(&hatched);
  dc.Pie(10, 10, 90, 90, 90, 50, 50, 10);
  dc.Chord(110, 10, 190, 90, 190, 50, 150, 10);
  dc.Arc(210, 10, 290, 90, 290, 50, 250, 10);
  CDib tile;
  tile.Create(8, 8, 0x00FF00);
  CBrush pattern;
  ASSERT_TRUE(pattern.CreateDIBPatternBrush(tile));
  dc.SelectObject(&pattern);
  dc.SetROP2(R2_XORPEN);
  dc.Rectangle(300, 10, 390, 90);
  // Back to plain copying, so that XOR applies to the rectangle alone.
  dc.SetROP2(R2_COPYPEN);
  dc.StretchDIBits(400, 10, 80, 80, 0, 0, 8, 8, tile, SRCCOPY);
  ASSERT_TRUE(dc.Close());
  EXPECT_GT(ExpectOutsideReaderConverts(path), 100u);
  std::filesystem::remove_all(dir);
}
