// Pictures written by a library that is not ours (libUEMF, which drawing programs export
// their WMF files with), played as a placed logo is played: framed by the window the picture
// names, in picture mode, onto an image. A few pixels tell whether the bitmaps, the clipping,
// the turned text and the arcs came out where the writer put them.
#include <gtest/gtest.h>

#include <uwmf.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/gdi/CWmfPicture.h"
#include "platform/gdi/CWmfPlayer.h"
#include "platform/qt/CPainterDC.h"

namespace fs = std::filesystem;

namespace {
// Colours are 0xRRGGBB without alpha, the form At returns, so they compare directly.
constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00, kWhite = 0xFFFFFF;
constexpr int kDevice = 200;  // the pictures' 100 x 100 units onto 200 x 200 pixels

// A WMF colour keeps red in its low byte, the reverse of 0xRRGGBB, so the parts are handed over
// one by one.
U_COLORREF Colour(std::uint32_t rgb) { return colorref3_set((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }
U_POINT16 P(int x, int y) { return point16_set(static_cast<int16_t>(x), static_cast<int16_t>(y)); }
// Coordinates in a WMF are signed 16-bit numbers, and the braces would refuse a plain int without
// the casts.
U_RECT16 R(int l, int t, int r, int b) { return U_RECT16{static_cast<int16_t>(l), static_cast<int16_t>(t), static_cast<int16_t>(r), static_cast<int16_t>(b)}; }

// One file as the library writes it: a placeable header of one inch at 100 units an inch,
// the window records a drawing program adds, then whatever the case draws.
class OutsideFile {
 public:
  // The header has to come first, then the window records that FindWindow looks for, then the
  // drawing. The inches are the caller's to free, while appended records pass to the library.
  explicit OutsideFile(const fs::path& path) : m_path(path) {
    EXPECT_EQ(wmf_start(path.c_str(), 4096, 4096, &m_track), 0);
    EXPECT_EQ(wmf_htable_create(32, 32, &m_handles), 0);
    U_PAIRF* inches = U_PAIRF_set(1.0f, 1.0f);
    wmf_header_append(reinterpret_cast<U_METARECORD*>(U_WMRHEADER_set(inches, 100)), m_track, 1);
    std::free(inches);
    Add(U_WMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    Add(U_WMRSETWINDOWORG_set(P(0, 0)));
    Add(U_WMRSETWINDOWEXT_set(P(100, 100)));
  }
  // Finish clears m_track, so a finished file's track is not freed twice, and a test that stops
  // early still has it freed here. The handle table lives until this point in both cases.
  ~OutsideFile() {
    if (m_track) wmf_free(&m_track);
    if (m_handles) wmf_htable_free(&m_handles);
  }
  OutsideFile(const OutsideFile&) = delete;
  OutsideFile& operator=(const OutsideFile&) = delete;

  // Takes over the record: the final 1 tells the library to free it once appended. A null record
  // fails the test and is not appended.
  void Add(char* record) {
    ASSERT_NE(record, nullptr);
    wmf_append(reinterpret_cast<U_METARECORD*>(record), m_track, 1);
  }
  WMFHANDLES* Handles() { return m_handles; }
  // The library picks the object's slot and returns it through ih, which the selection then needs,
  // so the create record must come first.
  void SolidBrush(std::uint32_t rgb) {
    uint32_t ih = 0;
    Add(wcreatebrushindirect_set(&ih, m_handles, U_WLOGBRUSH_set(U_BS_SOLID, Colour(rgb), 0)));
    Add(wselectobject_set(ih, m_handles));
  }
  void Pen(uint16_t style, uint16_t width, std::uint32_t rgb) {
    uint32_t ih = 0;
    Add(wcreatepenindirect_set(&ih, m_handles, U_PEN_set(style, width, Colour(rgb))));
    Add(wselectobject_set(ih, m_handles));
  }
  // Ends the file and writes it out. Nothing can be added afterwards, since the track is gone.
  fs::path Finish() {
    Add(U_WMREOF_set());
    EXPECT_EQ(wmf_finish(m_track), 0);
    wmf_free(&m_track);
    m_track = nullptr;
    return m_path;
  }

 private:
  fs::path m_path;
  WMFTRACK* m_track = nullptr;
  WMFHANDLES* m_handles = nullptr;
};

// A bitmap of quadrants in the given depth, through the library's own packing.
struct OutsideDib {
  // Both buffers come from the library's malloc and belong to this struct, which frees them.
  // Copying is barred because two owners would free them twice.
  U_BITMAPINFO* info = nullptr;
  char* bits = nullptr;
  uint32_t bitsBytes = 0;
  OutsideDib(int side, int depth, std::uint32_t tl, std::uint32_t tr, std::uint32_t bl, std::uint32_t br) {
    std::vector<char> rgba;
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        // For a side of 40 the halves meet at 20, so x = 25, y = 5 takes the top right colour.
        std::uint32_t c = y < side / 2 ? (x < side / 2 ? tl : tr) : (x < side / 2 ? bl : br);
        rgba.insert(rgba.end(), {static_cast<char>(c >> 16), static_cast<char>(c >> 8), static_cast<char>(c), static_cast<char>(0xFF)});
      }
    U_RGBQUAD* table = nullptr;
    int colours = 0;
    // Depths up to 8 go through a colour table. The last 1 turns the rows over, as a bitmap of
    // positive height stores its bottom row first.
    EXPECT_EQ(RGBA_to_DIB(&bits, &bitsBytes, &table, &colours, rgba.data(), side, side, side * 4, depth, depth <= 8, 1), 0);
    U_BITMAPINFOHEADER header = bitmapinfoheader_set(side, side, 1, static_cast<uint16_t>(depth), U_BI_RGB, bitsBytes, 0, 0, static_cast<U_NUM_RGBQUAD>(colours), 0);
    info = bitmapinfo_set(header, table);
    // The table has been copied into info by now. At 24 bits there is none, and freeing null does
    // nothing.
    std::free(table);
  }
  ~OutsideDib() {
    std::free(info);
    std::free(bits);
  }
  OutsideDib(const OutsideDib&) = delete;
  OutsideDib& operator=(const OutsideDib&) = delete;
};

class OutsideMetafileTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // QGuiApplication keeps references to argc and argv, so they must live as long as it does. An
    // application that already exists is used as it is.
    static int argc = 1;
    static char name[] = "platform_painter_tests";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) app = std::make_unique<QGuiApplication>(argc, argv);
  }
  static void TearDownTestSuite() { app.reset(); }
  static std::unique_ptr<QGuiApplication> app;

  void SetUp() override {
    dir = fs::temp_directory_path() / ("finovar-outside-wmf-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;

  // Framed by the window it names, every record understood.
  static QImage Render(const fs::path& file) {
    CWmfPicture picture;
    EXPECT_TRUE(picture.LoadFile(file.c_str())) << picture.GetError();
    CPoint origin;
    CSize extent;
    EXPECT_TRUE(CWmfPlayer::FindWindow(picture, &origin, &extent));
    // OutsideFile writes this extent, and At's scale of two pixels a unit depends on it.
    EXPECT_EQ(extent.cx, 100);
    EXPECT_EQ(extent.cy, 100);
    QImage image(kDevice, kDevice, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CPainterDC dc(&painter);
    dc.SetMapMode(MM_ANISOTROPIC);
    // Picture mode leaves out the file's own window records, so the frame has to be set before
    // playing.
    dc.SetWindowOrg(origin.x, origin.y);
    dc.SetWindowExt(extent.cx, extent.cy);
    dc.SetViewportExt(kDevice, kDevice);
    // The player names on stderr the records it could not draw in full, so silence is part of the
    // result.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(CWmfPlayer::Play(picture, dc, CWmfPlayer::Mode::Picture));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The painter must let go of the image before it is returned.
    painter.end();
    return image;
  }
  // Takes units, not pixels: 78.3 becomes pixel 156. The mask drops the alpha byte.
  static std::uint32_t At(const QImage& image, double x, double y) {
    return image.pixel(static_cast<int>(x * kDevice / 100), static_cast<int>(y * kDevice / 100)) & 0xFFFFFF;
  }
};
std::unique_ptr<QGuiApplication> OutsideMetafileTest::app;
}  // namespace

TEST_F(OutsideMetafileTest, BitmapsKeepTheirColoursAndTheirPlace) {
  constexpr int side = 40;
  struct Case { const char* what; int depth; int function; };
  const Case cases[] = {{"STRETCHDIB 24 bits", 24, 0}, {"DIBSTRETCHBLT 8 bits", 8, 1}, {"DIBBITBLT 4 bits", 4, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OutsideDib dib(side, c.depth, kRed, kGreen, kBlue, kYellow);
    OutsideFile f(dir / "BITMAP.WMF");
    // The stretching transfers fill 10..90; the other copies unit for pixel at 10..50.
    const int d = c.function == 2 ? side : 80;
    if (c.function == 0)
      f.Add(U_WMRSTRETCHDIB_set(P(10, 10), P(d, d), P(0, 0), P(side, side), U_DIB_RGB_COLORS, U_SRCCOPY, dib.info, dib.bitsBytes, dib.bits));
    else if (c.function == 1)
      f.Add(U_WMRDIBSTRETCHBLT_set(P(10, 10), P(d, d), P(0, 0), P(side, side), U_SRCCOPY, dib.info, dib.bitsBytes, dib.bits));
    else
      f.Add(U_WMRDIBBITBLT_set(P(10, 10), P(side, side), P(0, 0), U_SRCCOPY, dib.info, dib.bitsBytes, dib.bits));
    QImage image = Render(f.Finish());
    // The centres of the quadrants: 30 and 70 when d is 80, 20 and 40 when it is 40.
    const double q1 = 10 + d / 4.0, q3 = 10 + 3 * d / 4.0;
    EXPECT_EQ(At(image, q1, q1), kRed);
    EXPECT_EQ(At(image, q3, q1), kGreen);
    EXPECT_EQ(At(image, q1, q3), kBlue);
    EXPECT_EQ(At(image, q3, q3), kYellow);
    EXPECT_EQ(At(image, 5, 5), kWhite);
    // Just past the far corner, at 94 or 54, where a bitmap drawn too large would show.
    EXPECT_EQ(At(image, 10 + d + 4, 10 + d + 4), kWhite);
  }
}

TEST_F(OutsideMetafileTest, ClipRectanglesAndRegionsHoldTheFill) {
  struct Probe { double x, y; bool red; };
  // The region's two scans: the top-left and the bottom-right corners.
  uint16_t scans[] = {2, 0, 30, 0, 30, 2, 2, 70, 100, 70, 100, 2};
  // The point 85, 15 shares its rows with one scan and its columns with the other, so it turns red
  // if the region is taken as its bounding box.
  const std::vector<Probe> regionProbes = {{15, 15, true}, {50, 50, false}, {85, 85, true}, {85, 15, false}};
  struct Case { const char* what; int kind; std::vector<Probe> probes; };
  const Case cases[] = {
      {"intersect", 0, {{40, 40, true}, {10, 10, false}, {75, 75, false}}},
      {"exclude", 1, {{40, 40, false}, {20, 20, true}, {80, 40, true}}},
      {"region", 2, regionProbes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OutsideFile f(dir / "CLIP.WMF");
    if (c.kind == 0) f.Add(U_WMRINTERSECTCLIPRECT_set(R(20, 20, 60, 60)));
    if (c.kind == 1) f.Add(U_WMREXCLUDECLIPRECT_set(R(30, 30, 50, 50)));
    if (c.kind == 2) {
      // The size is 20 bytes of fixed part plus 24 of scans; the two 2s are the number of scans
      // and the most points in one.
      U_REGION* region = U_REGION_set(static_cast<int16_t>(20 + sizeof scans), 2, 2, R(0, 0, 100, 100), scans);
      ASSERT_NE(region, nullptr);
      uint32_t ih = 0;
      f.Add(wcreateregion_set(&ih, f.Handles(), region));
      std::free(region);
      f.Add(U_WMRSELECTCLIPREGION_set(static_cast<uint16_t>(ih)));
      // The region is deleted before anything is drawn, so the clip has to hold without it.
      f.Add(wdeleteobject_set(&ih, f.Handles()));
    }
    f.SolidBrush(kRed);
    f.Pen(U_PS_NULL, 0, 0);
    // Reaches one unit past the window, since a rectangle's right and bottom edges are left out.
    f.Add(U_WMRRECTANGLE_set(R(0, 0, 101, 101)));
    QImage image = Render(f.Finish());
    for (const Probe& p : c.probes) EXPECT_EQ(At(image, p.x, p.y), p.red ? kRed : kWhite) << p.x << "," << p.y;
  }
}

TEST_F(OutsideMetafileTest, TurnedTextRunsUpThePageFromItsStart) {
  // A quarter turn counter-clockwise from 50, 90: the line runs up, its cell to the right.
  for (bool extended : {false, true}) {
    SCOPED_TRACE(extended ? "EXTTEXTOUT clipped, with spacing" : "TEXTOUT");
    OutsideFile f(dir / "TEXT.WMF");
    char face[] = "Arial";
    // Both angles are in tenths of a degree, so 900 is the quarter turn.
    U_FONT* font = U_FONT_set(-12, 0, 900, 900, 400, 0, 0, 0, 0, 0, 0, 0, 0, face);
    uint32_t ih = 0;
    f.Add(wcreatefontindirect_set(&ih, f.Handles(), font));
    std::free(font);
    f.Add(wselectobject_set(ih, f.Handles()));
    f.Add(U_WMRSETBKMODE_set(U_TRANSPARENT));
    char text[] = "HHHHHH";
    int16_t dx[] = {8, 8, 8, 8, 8, 8};
    if (extended) f.Add(U_WMREXTTEXTOUT_set(P(50, 90), 6, U_ETO_CLIPPED, text, dx, R(0, 0, 100, 100)));
    else f.Add(U_WMRTEXTOUT_set(P(50, 90), text));
    QImage image = Render(f.Finish());
    // The box starts inside out, so the first dark pixel sets all four sides; a right of -1
    // afterwards means no text was drawn.
    int left = kDevice, right = -1, top = kDevice, bottom = -1;
    for (int y = 0; y < kDevice; ++y)
      for (int x = 0; x < kDevice; ++x)
        if (qGray(image.pixel(x, y)) < 128) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    ASSERT_GE(right, 0);
    // These are device pixels, two to a unit, with one pixel allowed for smoothed edges.
    EXPECT_GE(left, 2 * 50 - 1);
    EXPECT_LE(right, 2 * (50 + 12));
    EXPECT_LE(bottom, 2 * 90 + 1);
    // Upright text would be wider than high, so this fails if the turn is ignored.
    EXPECT_GT(bottom - top, 3 * (right - left));
    EXPECT_GT(bottom - top, 2 * 30);  // six capitals of 12 units
  }
}

TEST_F(OutsideMetafileTest, ArcsPiesAndChordsTakeTheirQuarter) {
  // Start on the right, end at the top: counter-clockwise, the upper right quarter.
  struct Case { const char* what; char* (*record)(U_POINT16, U_POINT16, U_RECT16); std::vector<std::pair<double, double>> red, white; };
  // The chord runs from 90, 50 to 50, 10, where x - y = 40. The point 80, 45 lies on the centre's
  // side of it, so the pie covers it and a chord would not. The arc's 78.3, 21.7 is on the curve:
  // 50 plus and minus 40 * 0.707.
  const Case cases[] = {
      {"PIE", U_WMRPIE_set, {{65, 35}, {80, 45}}, {{35, 65}, {35, 35}, {65, 65}}},
      {"CHORD", U_WMRCHORD_set, {{75, 25}}, {{60, 40}, {35, 65}}},
      {"ARC", U_WMRARC_set, {{78.3, 21.7}}, {{21.7, 78.3}, {65, 35}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OutsideFile f(dir / "ARC.WMF");
    // Selected for the arc as well: an arc is not filled, so 65, 35 must stay white in spite of
    // the brush.
    f.SolidBrush(kRed);
    // Three units are six pixels, wide enough for the arc's probe to land on the line.
    f.Pen(U_PS_SOLID, 3, kRed);
    f.Add(c.record(P(90, 50), P(50, 10), R(10, 10, 90, 90)));
    QImage image = Render(f.Finish());
    for (auto [x, y] : c.red) EXPECT_EQ(At(image, x, y), kRed) << x << "," << y;
    for (auto [x, y] : c.white) EXPECT_EQ(At(image, x, y), kWhite) << x << "," << y;
  }
}
