// Pictures from other programs played onto the painter: bitmaps of every depth through the
// six transfers, clipping, turned text, arcs, hatched and pattern brushes and mixing modes;
// each also through the recorder first, as the composed pages carry them.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "platform/gdi/CMetaFileDC.h"
#include "platform/gdi/CWmfPicture.h"
#include "platform/gdi/CWmfPlayer.h"
#include "platform/gdi/WmfRecords.h"
#include "platform/qt/CPainterDC.h"
#include "tests/support/WmfBytes.h"

using namespace wmf;
using namespace wmf_bytes;

namespace {
// These are 0xRRGGBB, the order QImage gives a pixel back in once its top byte is masked off. A
// COLORREF has red in its low byte, so FilledRect converts them through RGB() before they enter a
// record.
constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00;
constexpr int kDevice = 200;  // the picture's 100 x 100 units onto 200 x 200 pixels

class PainterDCTest : public ::testing::Test {
 protected:
  // Qt keeps references to argc and argv for as long as the application lives, so both are static
  // and not locals of this function.
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "platform_painter_tests";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) app = std::make_unique<QGuiApplication>(argc, argv);
  }
  // Before the statics go: the application must not outlive what it registered.
  static void TearDownTestSuite() { app.reset(); }
  static std::unique_ptr<QGuiApplication> app;

  // Plays the picture as a placed logo is played; through the recorder first when asked.
  static QImage Render(const std::vector<BYTE>& bytes, bool viaRecorder) {
    CWmfPicture picture;
    EXPECT_TRUE(picture.Load(bytes)) << picture.GetError();
    CWmfPicture recorded;
    if (viaRecorder) {
      CMetaFileDC recorder;
      recorder.Create();
      // The recorder has no mapping set, so the recorded picture keeps the original's units and
      // the scaling to the page happens once, in the later play.
      CWmfPlayer::Play(picture, recorder, CWmfPlayer::Mode::Plain);
      recorder.Close();
      EXPECT_TRUE(recorded.Load(recorder.GetBytes())) << recorded.GetError();
    }
    QImage image(kDevice, kDevice, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CPainterDC dc(&painter);
    // The mode comes first: GDI takes window and viewport extents from the caller in the isotropic
    // and anisotropic modes alone. Window 100 onto viewport 200 makes one unit two pixels, so
    // 10..90 lands on pixels 20..180.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(100, 100);
    dc.SetViewportExt(kDevice, kDevice);
    EXPECT_TRUE(CWmfPlayer::Play(viaRecorder ? recorded : picture, dc, CWmfPlayer::Mode::Picture));
    painter.end();
    return image;
  }
  // The colour at a point of the picture's own units.
  static std::uint32_t At(const QImage& image, double x, double y) {
    // Unit 30 reads pixel 60 and 78.3 reads pixel 156, as the cast drops the fraction. The mask
    // removes the top byte, which is 0xFF in an opaque pixel.
    return image.pixel(static_cast<int>(x * kDevice / 100), static_cast<int>(y * kDevice / 100)) & 0xFFFFFF;
  }
};
std::unique_ptr<QGuiApplication> PainterDCTest::app;

// A solid brush, a pen that draws nothing, then one rectangle.
Writer& FilledRect(Writer& w, std::uint32_t rgb, int l, int t, int r, int b) {
  COLORREF c = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  w.Record(META_CREATEBRUSHINDIRECT, {BS_SOLID, Lo(c), Hi(c), 0});
  // A new object takes the lowest free slot. Brush and pen are each selected and then deleted at
  // once, so slot 0 is free again for the next object, as long as the caller left it free too. The
  // drawing counts on a selected object staying in force after its deletion.
  w.Record(META_SELECTOBJECT, {0});
  w.Record(META_DELETEOBJECT, {0});
  w.Record(META_CREATEPENINDIRECT, {PS_NULL, 0, 0, 0, 0});
  w.Record(META_SELECTOBJECT, {0});
  w.Record(META_DELETEOBJECT, {0});
  // Record parameters run backwards from the GDI call: bottom, right, top, left.
  return w.Record(META_RECTANGLE, {S(b), S(r), S(t), S(l)});
}

// Quadrants of a side x side bitmap.
std::vector<std::uint32_t> Quadrants(int side, std::uint32_t tl, std::uint32_t tr, std::uint32_t bl, std::uint32_t br) {
  std::vector<std::uint32_t> p;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) p.push_back(y < side / 2 ? (x < side / 2 ? tl : tr) : (x < side / 2 ? bl : br));
  return p;
}

// An old device bitmap: the header, then rows top first.
std::vector<BYTE> DeviceBitmap(int bpp, int side, const std::vector<std::uint32_t>& rgb) {
  // Rows are padded to 16 bits, where a DIB pads to 32: 40 pixels take 6 bytes at 1 bit and 120 at
  // 24 bits.
  const int rowBytes = ((side * bpp + 15) / 16) * 2;
  // Side and row length are written as one byte with a zero high byte, so each must stay below
  // 256.
  std::vector<BYTE> out = {0, 0, static_cast<BYTE>(side), 0, static_cast<BYTE>(side), 0,
                           static_cast<BYTE>(rowBytes), 0, 1, static_cast<BYTE>(bpp)};
  for (int y = 0; y < side; ++y) {
    std::vector<BYTE> line(static_cast<std::size_t>(rowBytes), 0);
    for (int x = 0; x < side; ++x) {
      std::uint32_t c = rgb[static_cast<std::size_t>(y * side + x)];
      // The leftmost pixel is the highest bit: x = 9 is bit 6 of byte 1. White sets the bit, any
      // other colour leaves it clear. Every depth but 1 takes the other branch, three bytes in the
      // order blue, green, red.
      if (bpp == 1) line[x / 8] |= static_cast<BYTE>((c == 0xFFFFFF ? 1 : 0) << (7 - x % 8));
      else line[3 * x] = c & 0xFF, line[3 * x + 1] = (c >> 8) & 0xFF, line[3 * x + 2] = (c >> 16) & 0xFF;
    }
    out.insert(out.end(), line.begin(), line.end());
  }
  return out;
}
}  // namespace

TEST_F(PainterDCTest, EveryBitmapTransferDrawsItsBitmapInItsRectangle) {
  constexpr int side = 40;
  struct Case { const char* what; WORD function; int bpp; bool topDown; };
  const Case cases[] = {
      {"STRETCHDIB 1 bit", META_STRETCHDIB, 1, false},     {"STRETCHDIB 4 bits", META_STRETCHDIB, 4, false},
      {"STRETCHDIB 8 bits", META_STRETCHDIB, 8, false},    {"STRETCHDIB 24 bits", META_STRETCHDIB, 24, false},
      {"STRETCHDIB 32 bits top first", META_STRETCHDIB, 32, true},
      {"DIBSTRETCHBLT 8 bits", META_DIBSTRETCHBLT, 8, false}, {"DIBBITBLT 24 bits", META_DIBBITBLT, 24, false},
      {"SETDIBTODEV 4 bits", META_SETDIBTODEV, 4, false},  {"BITBLT 24 bits", META_BITBLT, 24, false},
      {"STRETCHBLT 1 bit", META_STRETCHBLT, 1, false},
  };
  for (const Case& c : cases) {
    // One bit holds just black and white, so the quadrants become a two by two checkerboard, which
    // still shows a flip.
    const bool mono = c.bpp == 1;
    const std::uint32_t tl = mono ? 0x000000 : kRed, tr = mono ? 0xFFFFFF : kGreen;
    const std::uint32_t bl = mono ? 0xFFFFFF : kBlue, br = mono ? 0x000000 : kYellow;
    std::vector<std::uint32_t> pixels = Quadrants(side, tl, tr, bl, br);
    std::vector<BYTE> dib = Dib(c.bpp, side, side, pixels, c.topDown);
    // The stretching transfers fill 10..90; the others copy pixel for unit at 10..50.
    const bool stretch = c.function == META_STRETCHDIB || c.function == META_DIBSTRETCHBLT || c.function == META_STRETCHBLT;
    const int d = stretch ? 80 : side;
    Writer w;
    const DWORD rop = SRCCOPY;
    // The raster operation goes first as two words and the destination's x last. STRETCHDIB has a
    // colour usage word after the operation, which DIBSTRETCHBLT lacks; SETDIBTODEV has no
    // operation and gives a scan count and start scan instead.
    switch (c.function) {
      case META_STRETCHDIB: w.Record(c.function, {Lo(rop), Hi(rop), 0, side, side, 0, 0, S(d), S(d), 10, 10}, dib); break;
      case META_DIBSTRETCHBLT: w.Record(c.function, {Lo(rop), Hi(rop), side, side, 0, 0, S(d), S(d), 10, 10}, dib); break;
      case META_DIBBITBLT: w.Record(c.function, {Lo(rop), Hi(rop), 0, 0, side, side, 10, 10}, dib); break;
      case META_SETDIBTODEV: w.Record(c.function, {0, side, 0, 0, 0, side, side, 10, 10}, dib); break;
      // The two older transfers carry a device bitmap and not a DIB. Their depth is a constant
      // here and has to agree with the case table.
      case META_BITBLT: w.Record(c.function, {Lo(rop), Hi(rop), 0, 0, side, side, 10, 10}, DeviceBitmap(24, side, pixels)); break;
      default: w.Record(c.function, {Lo(rop), Hi(rop), side, side, 0, 0, S(d), S(d), 10, 10}, DeviceBitmap(1, side, pixels)); break;
    }
    for (bool viaRecorder : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (viaRecorder ? " through the recorder" : ""));
      QImage image = Render(w.Bytes(), viaRecorder);
      // The quadrants' centres: 30 and 70 for a destination of 80, 20 and 40 for one of 40. They
      // lie well away from edges that smoothing could blend.
      const double q1 = 10 + d / 4.0, q3 = 10 + 3 * d / 4.0;
      EXPECT_EQ(At(image, q1, q1), tl);
      EXPECT_EQ(At(image, q3, q1), tr);
      EXPECT_EQ(At(image, q1, q3), bl);
      EXPECT_EQ(At(image, q3, q3), br);
      EXPECT_EQ(At(image, 5, 5), 0xFFFFFFu);
      EXPECT_EQ(At(image, 10 + d + 4, 10 + d + 4), 0xFFFFFFu);
    }
  }
}

TEST_F(PainterDCTest, RasterOperationsMixTheBitmapWithThePage) {
  // A red page; a mask black on its left half, white on its right.
  std::vector<std::uint32_t> mask = Quadrants(8, 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF);
  // left is the result under the mask's black half, right under its white half. Over red,
  // SRCINVERT with white gives 0xFF0000 ^ 0xFFFFFF = 0x00FFFF; NOTSRCCOPY shows the inverted mask
  // whatever the page holds.
  struct Case { DWORD rop; std::uint32_t left, right; };
  const Case cases[] = {
      {SRCAND, 0x000000, kRed},       // white leaves the page
      {SRCPAINT, kRed, 0xFFFFFF},     // black leaves the page
      {SRCINVERT, kRed, 0x00FFFF},    // white inverts it
      {NOTSRCCOPY, 0xFFFFFF, 0x000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rop);
    Writer w;
    FilledRect(w, kRed, 0, 0, 100, 100);
    // The 8 pixel mask is stretched over 10..90, so its halves meet at 50 and the probes at 30 and
    // 70 sit in the middle of each.
    w.Record(META_DIBSTRETCHBLT, {Lo(c.rop), Hi(c.rop), 8, 8, 0, 0, 80, 80, 10, 10}, Dib(1, 8, 8, mask));
    for (bool viaRecorder : {false, true}) {
      QImage image = Render(w.Bytes(), viaRecorder);
      EXPECT_EQ(At(image, 30, 50), c.left);
      EXPECT_EQ(At(image, 70, 50), c.right);
      EXPECT_EQ(At(image, 5, 5), kRed);
    }
  }
}

TEST_F(PainterDCTest, ThePictureIsClippedByItsRectanglesAndRegions) {
  struct Probe { double x, y; bool red; };
  struct Case { const char* what; Writer w; std::vector<Probe> probes; };
  std::vector<Case> cases;
  {
    Writer w;
    w.Record(META_INTERSECTCLIPRECT, {60, 60, 20, 20});
    cases.push_back({"intersect", w, {{40, 40, true}, {10, 10, false}, {75, 75, false}}});
  }
  {
    Writer w;
    // No clip is set before this, so the exclusion has to start from the whole page and leave
    // everything outside 30..50 open.
    w.Record(META_EXCLUDECLIPRECT, {50, 50, 30, 30});
    cases.push_back({"exclude", w, {{40, 40, false}, {20, 20, true}, {80, 40, true}}});
  }
  {
    // Two scans, one rectangle each: the top-left and the bottom-right corners.
    Writer w;
    // After the header words and the bounds 0, 0, 100, 100, a scan gives its count of x values,
    // top, bottom, the x values and the count again: 2, 0, 30, 0, 30, 2 is the square 0..30. The
    // probe at 85, 15 is within the bounds but in neither scan, so clipping to the bounds alone
    // would fail.
    w.Record(META_CREATEREGION, {0, 6, 0, 0, 0, 2, 2, 0, 0, 100, 100, 2, 0, 30, 0, 30, 2, 2, 70, 100, 70, 100, 2});
    w.Record(META_SELECTCLIPREGION, {0});
    // The clip must outlast the region object. Deleting it also frees slot 0, which FilledRect
    // counts on; otherwise its select would name the region and not the brush.
    w.Record(META_DELETEOBJECT, {0});
    cases.push_back({"region", w, {{15, 15, true}, {50, 50, false}, {85, 85, true}, {85, 15, false}}});
  }
  for (Case& c : cases) {
    FilledRect(c.w, kRed, 0, 0, 100, 100);
    for (bool viaRecorder : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (viaRecorder ? " through the recorder" : ""));
      QImage image = Render(c.w.Bytes(), viaRecorder);
      for (const Probe& p : c.probes) EXPECT_EQ(At(image, p.x, p.y), p.red ? kRed : 0xFFFFFFu) << p.x << "," << p.y;
    }
  }
}

TEST_F(PainterDCTest, TheClipOfAPictureEndsWithItAndTheOwnersClipHolds) {
  Writer w;
  w.Record(META_INTERSECTCLIPRECT, {100, 100, 0, 0});
  FilledRect(w, kBlue, 0, 0, 200, 200);
  // A narrow clip left in force at the picture's end. If it leaked out, the red fill below would
  // reach just the pixels 10..20.
  w.Record(META_INTERSECTCLIPRECT, {20, 20, 10, 10});
  CWmfPicture picture;
  ASSERT_TRUE(picture.Load(w.Bytes()));
  QImage image(kDevice, kDevice, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  CPainterDC dc(&painter);
  // The owner draws only on the left half.
  painter.setClipRect(QRect(0, 0, 100, kDevice));
  // With no mapping set on the context, units are pixels here. The owner's clip went onto the
  // painter directly, after the context was made, and must still be respected.
  CWmfPlayer::Play(picture, dc, CWmfPlayer::Mode::Plain);
  EXPECT_EQ(image.pixel(50, 50) & 0xFFFFFF, kBlue);
  CBrush red(RGB(255, 0, 0));
  dc.FillRect({0, 0, 200, 200}, &red);
  painter.end();
  // Row 150 lies below the picture's clip of 0..100 and turns red, so that clip is gone; column
  // 150 in the next check stays white, so the owner's clip still holds.
  EXPECT_EQ(image.pixel(50, 150) & 0xFFFFFF, kRed);
  EXPECT_EQ(image.pixel(150, 150) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(PainterDCTest, TextTurnsByTheFontsEscapement) {
  auto extent = [&](int escapement, bool viaRecorder) {
    std::vector<BYTE> bytes = {0, 0, 0, 0, 0, 0, 0, 0};
    const char face[32] = "Arial";
    bytes.insert(bytes.end(), face, face + 32);
    Writer w;
    // A negative height means the characters' own height, here 12 units or 24 pixels. Escapement
    // and orientation are set alike, in tenths of a degree.
    w.Record(META_CREATEFONTINDIRECT, {S(-12), 0, S(escapement), S(escapement), 400}, bytes);
    w.Record(META_SELECTOBJECT, {0});
    w.Record(META_SETBKMODE, {TRANSPARENT, 0});
    // Two characters go in each word, then come y and x. From y = 95 the turned line has most of
    // the page to climb.
    w.Record(META_TEXTOUT, {8, 'H' | ('H' << 8), 'H' | ('H' << 8), 'H' | ('H' << 8), 'H' | ('H' << 8), 95, 20});
    QImage image = Render(w.Bytes(), viaRecorder);
    // The box starts inside out, so the first dark pixel sets all four sides. Lighter pixels are
    // left out, so faint smoothed edges don't widen it.
    int left = kDevice, right = -1, top = kDevice, bottom = -1;
    for (int y = 0; y < kDevice; ++y)
      for (int x = 0; x < kDevice; ++x)
        if (qGray(image.pixel(x, y)) < 128) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    return std::pair<int, int>(right - left, bottom - top);
  };
  for (bool viaRecorder : {false, true}) {
    auto [levelW, levelH] = extent(0, viaRecorder);
    auto [turnedW, turnedH] = extent(900, viaRecorder);
    EXPECT_GT(levelW, 2 * levelH);
    // A quarter turn counter-clockwise: the line runs up the page from its start.
    EXPECT_GT(turnedH, 2 * turnedW);
    EXPECT_NEAR(turnedH, levelW, 4);
  }
}

TEST_F(PainterDCTest, TextMappedTinyOrOutOfShapeIsDrawnWithoutFailing) {
  std::vector<BYTE> face = {0, 0, 0, 0, 0, 0, 0, 0, 'A', 'r', 'i', 'a', 'l'};
  face.resize(8 + 32, 0);
  // The window extents decide the squeeze: 1100 units on 120 pixels make a 16 unit font under 2
  // pixels high, while 1 unit on 120 makes a 2000 unit font 240000 pixels high. In the last case
  // one unit is 40 pixels across and 0.004 down.
  struct Case { int windowX, windowY, height, escapement; };
  // A placeable header's bounds far wider than the picture's height, and the like.
  const Case cases[] = {{11617, 1100, -16, 0}, {11617, 1100, -16, 194}, {50, 20000, -400, 0},
                        {30000, 30000, -16, 450}, {1, 1, -2000, 0},
                        // turned a quarter-eighth under a mapping that squeezes one axis
                        // flat: the axes then lie nearly along each other
                        {4, 30000, -16, 450}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.windowX);
    Writer w;
    w.Record(META_CREATEFONTINDIRECT, {S(c.height), 0, S(c.escapement), 0, 700}, face);
    w.Record(META_SELECTOBJECT, {0});
    w.Record(META_TEXTOUT, {4, 'W' | ('W' << 8), 'W' | ('W' << 8), 10, 10});
    CWmfPicture picture;
    ASSERT_TRUE(picture.Load(w.Bytes()));
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CPainterDC dc(&painter);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetViewportExt(160, 120);
    dc.SetWindowExt(c.windowX, c.windowY);
    EXPECT_TRUE(CWmfPlayer::Play(picture, dc, CWmfPlayer::Mode::Picture));
    painter.end();
  }
}

TEST_F(PainterDCTest, ArcsPiesAndChordsRunCounterClockwise) {
  // red lists points the shape must cover, white points it must leave alone. The circle has centre
  // 50, 50 and radius 40. The chord's straight side is the line x - y = 40, so 75, 25 is inside
  // and 60, 40 is not; the arc's middle lies at 50 + 40 * 0.707 = 78.3.
  struct Case { WORD function; std::vector<std::pair<double, double>> red, white; };
  // Start on the right (0 degrees), end at the top (90 degrees): the upper right quarter.
  const Case cases[] = {
      {META_PIE, {{65, 35}, {80, 45}}, {{35, 65}, {35, 35}, {65, 65}}},
      {META_CHORD, {{75, 25}}, {{60, 40}, {35, 65}}},
      {META_ARC, {{78.3, 21.7}}, {{21.7, 78.3}, {65, 35}}},
  };
  for (const Case& c : cases) {
    Writer w;
    w.Record(META_CREATEBRUSHINDIRECT, {BS_SOLID, Lo(RGB(255, 0, 0)), Hi(RGB(255, 0, 0)), 0});
    w.Record(META_SELECTOBJECT, {0});
    w.Record(META_CREATEPENINDIRECT, {PS_SOLID, 3, 0, Lo(RGB(255, 0, 0)), Hi(RGB(255, 0, 0))});
    w.Record(META_SELECTOBJECT, {1});
    // Backwards again: the end 50, 10, the start 90, 50, then the bounds 10..90. Run clockwise,
    // the same points would draw the other three quarters and redden white probes in each case.
    w.Record(c.function, {10, 50, 50, 90, 90, 90, 10, 10});
    for (bool viaRecorder : {false, true}) {
      SCOPED_TRACE(std::to_string(c.function) + (viaRecorder ? " through the recorder" : ""));
      QImage image = Render(w.Bytes(), viaRecorder);
      for (auto [x, y] : c.red) EXPECT_EQ(At(image, x, y), kRed) << x << "," << y;
      for (auto [x, y] : c.white) EXPECT_EQ(At(image, x, y), 0xFFFFFFu) << x << "," << y;
    }
  }
}

TEST_F(PainterDCTest, HatchedAndPatternBrushesFillWithTheirPattern) {
  // A red brush is selected first: the pattern brush must take its place.
  std::vector<std::uint32_t> checker;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) checker.push_back(((x / 2 + y / 2) % 2) ? kBlue : 0xFFFFFF);
  Writer hatched, pattern;
  for (Writer* w : {&hatched, &pattern}) {
    w->Record(META_CREATEBRUSHINDIRECT, {BS_SOLID, Lo(RGB(255, 0, 0)), Hi(RGB(255, 0, 0)), 0});
    w->Record(META_SELECTOBJECT, {0});
    w->Record(META_CREATEPENINDIRECT, {PS_NULL, 0, 0, 0, 0});
    w->Record(META_SELECTOBJECT, {1});
    w->Record(META_SETBKMODE, {TRANSPARENT, 0});
  }
  hatched.Record(META_CREATEBRUSHINDIRECT, {BS_HATCHED, Lo(RGB(0, 0, 255)), Hi(RGB(0, 0, 255)), HS_CROSS});
  pattern.Record(META_DIBCREATEPATTERNBRUSH, {BS_DIBPATTERN, 0}, Dib(24, 8, 8, checker));
  for (Writer* w : {&hatched, &pattern}) {
    // Slots 0 and 1 still hold the solid brush and the null pen, so the object created just above
    // is slot 2.
    w->Record(META_SELECTOBJECT, {2});
    w->Record(META_RECTANGLE, {90, 90, 10, 10});
  }
  for (Writer* w : {&hatched, &pattern})
    for (bool viaRecorder : {false, true}) {
      SCOPED_TRACE(std::string(w == &hatched ? "hatched" : "pattern") + (viaRecorder ? " through the recorder" : ""));
      QImage image = Render(w->Bytes(), viaRecorder);
      int blue = 0, white = 0, other = 0;
      for (int y = 30; y < 170; ++y)
        for (int x = 30; x < 170; ++x) {
          std::uint32_t c = image.pixel(x, y) & 0xFFFFFF;
          (c == kBlue ? blue : c == 0xFFFFFF ? white : other) += 1;
        }
      // Counts are compared, not exact pixels, since the pattern's starting point is left open. Of
      // 19600 pixels, blue and white must each pass 980 and the rest stay under 1960; a brush
      // still red would put all of them in other.
      EXPECT_GT(blue, 140 * 140 / 20);
      EXPECT_GT(white, 140 * 140 / 20);
      EXPECT_LT(other, 140 * 140 / 10);  // no trace of the red brush
    }
}

TEST_F(PainterDCTest, MixingModesDrawWithThePage) {
  // expected is the colour where white is drawn over red. R2_NOT inverts the page whatever the
  // brush; R2_XORPEN reaches the same 0x00FFFF because white flips every bit; R2_MASKPEN keeps red
  // because white AND red is red.
  struct Case { int mode; std::uint32_t expected; };
  // A white shape over a red page.
  const Case cases[] = {{R2_COPYPEN, 0xFFFFFF}, {R2_NOT, 0x00FFFF}, {R2_XORPEN, 0x00FFFF}, {R2_MASKPEN, kRed},
                        {R2_NOP, kRed},         {R2_BLACK, 0x000000}};
  for (const Case& c : cases) {
    Writer w;
    FilledRect(w, kRed, 0, 0, 100, 100);
    w.Record(META_SETROP2, {S(c.mode), 0});
    FilledRect(w, 0xFFFFFF, 20, 20, 80, 80);
    for (bool viaRecorder : {false, true}) {
      SCOPED_TRACE(c.mode);
      QImage image = Render(w.Bytes(), viaRecorder);
      EXPECT_EQ(At(image, 50, 50), c.expected);
      EXPECT_EQ(At(image, 10, 10), kRed);
    }
  }
}

TEST_F(PainterDCTest, ARecordThatCannotBeDrawnIsNamedOncePerPicture) {
  Writer w;
  w.Record(META_SETPIXEL, {0, 0, 10, 10});
  w.Record(META_SETPIXEL, {0, 0, 20, 20});
  w.Record(0x0999, {1, 2});
  w.Record(META_ESCAPE, {15, 0});  // a comment: nothing to draw, nothing to say
  CWmfPicture picture;
  ASSERT_TRUE(picture.Load(w.Bytes()));
  picture.SetName("FLOGO.WMF");
  QImage image(20, 20, QImage::Format_RGB32);
  QPainter painter(&image);
  CPainterDC dc(&painter);
  // Capture covers both plays, so a second report from the replay would show up as extra text in
  // the comparison below.
  testing::internal::CaptureStderr();
  EXPECT_TRUE(CWmfPlayer::Play(picture, dc, CWmfPlayer::Mode::Picture));
  EXPECT_TRUE(CWmfPlayer::Play(picture, dc, CWmfPlayer::Mode::Picture));
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "finovar: the picture FLOGO.WMF is drawn without what these records hold: SETPIXEL (0x041F), record 0x0999\n");
}
