// A composed report played back through the painter into PNG images, kept under
// test-artifacts/composer in the build tree: text lands where the composer measured it,
// shading and rules show, and the logo is drawn into its frame.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <fstream>
#include <iterator>
#include <string>

#include "forms/output/CDocTextFile.h"
#include "platform/gdi/CWmfPicture.h"
#include "platform/MessageBox.h"
#include "platform/gdi/CWmfPlayer.h"
#include "platform/qt/CPainterDC.h"
#include "tests/concepts/framework/ComposerTestSupport.h"
#include "tests/concepts/framework/SampleReportView.h"
#include "tests/support/DocumentationPlace.h"
#include "tests/support/WmfBytes.h"
#include "platform/gdi/WmfRecords.h"

namespace fs = std::filesystem;

namespace {
constexpr double kScale = 1.5;  // 150 pixels per inch

// Plays a page as printing does: the page's 850 x 1100 window fills the device.
QImage Render(const fs::path& page) {
  QImage image(static_cast<int>(850 * kScale), static_cast<int>(1100 * kScale), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  CPainterDC dc(&painter);
  CWmfPicture picture;
  EXPECT_TRUE(picture.LoadFile(page.c_str())) << picture.GetError();
  int saved = dc.SaveDC();
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetViewportExt(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
  CWmfPlayer::Play(picture, dc, CWmfPlayer::Mode::Page);
  dc.RestoreDC(saved);
  CIllustrationWriter::DrawPicture(&dc, "elogo", 5.5, 0.1, 2.0, 0.5);
  painter.end();
  return image;
}

// Black text and rules (the logo's blue is not counted).
bool Dark(QRgb c) { return qRed(c) < 110 && qGreen(c) < 110 && qBlue(c) < 110; }

// The leftmost and rightmost dark pixel of a band of rows, -1 when none.
std::pair<int, int> DarkSpan(const QImage& image, int top, int bottom, int from = 0, int to = -1) {
  if (to < 0) to = image.width();
  int left = -1, right = -1;
  for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y)
    for (int x = from; x < to; ++x)
      if (Dark(image.pixel(x, y))) {
        if (left < 0 || x < left) left = x;
        right = std::max(right, x);
      }
  return {left, right};
}
}  // namespace

class PageImageTest : public composer_test::ComposerFixture {};

TEST_F(PageImageTest, AComposedReportRendersToImages) {
  int argc = 1;
  char name[] = "framework_ui_tests";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);

  // The installed paragraphs and a logo of our own in the data directory.
  const char* build = std::getenv("FINOVAR_BUILD_DIR");
  ASSERT_NE(build, nullptr);
  fs::copy_file(fs::path(build) / "data" / "FREEFORM.CTW", dir / "FREEFORM.CTW");
  {
    CMetaFileDC logo;
    ASSERT_TRUE(logo.Create((dir / "ELOGO.WMF").c_str()));
    logo.SetWindowOrg(0, 0);
    logo.SetWindowExt(800, 200);
    CBrush blue(RGB(20, 60, 140));
    CPen none(PS_NULL, 0, 0);
    logo.SelectObject(&blue);
    logo.SelectObject(&none);
    CPoint mark[3] = {{0, 200}, {100, 0}, {200, 200}};
    logo.Polygon(mark, 3);
    logo.Ellipse(220, 20, 380, 180);
    ASSERT_TRUE(logo.Close());
  }
  DocumentationPlace place("W:\\", "W:\\", "FALSE");
  MessageBoxRecorder boxes;
  CDocTextFile doc("FREEFORM", CDocTextFile::kReportLanguage);
  ASSERT_TRUE(doc.IsOpen());

  SampleReportView view;
  std::optional<ScopedIllustrationWriter> current;
  auto owned = std::make_unique<CIllustrationWriter>();
  CIllustrationWriter* w = owned.get();
  current.emplace(w);
  view.w = w;
  w->AttachView(&view);
  int ledgerRow = -1, rowTop = 0;
  auto report = [&] {
    w->SetPageLayout(1);
    w->SetFooterLines(3);
    w->NewPage(CIllustrationWriter::NP_NOFOOTER | CIllustrationWriter::NP_SAMEMETAFILE);
    w->SelectFont(4);
    w->ShadeLines(0, 3, 0, 2);
    w->PrintCentredBetween(0.0, 1.0, "Year");
    w->PrintCentredBetween(1.0, 3.0, "Premium");
    w->PrintCentredBetween(3.0, 6.5, "Fund value");
    w->NewLine();
    w->NewLine();
    w->SelectFont(5);
    for (int year = 1; year <= 60; ++year) {
      if (year % 5 == 0) w->ShadeLines(1, 0, 0, 1);
      w->PrintRight(0.6, "%d", year);
      w->PrintRight(2.9, "%d.00", 1200);
      w->PrintRight(6.5, "%d.%02d", year * 1318, year % 100);
      w->DrawVerticalLine(1.0, 1, 0);
      w->DrawVerticalLine(3.0, 1, 0);
      if (year == 10 && !w->IsCounting() && w->GetPageNumber() == 1) {
        ledgerRow = w->GetCurrentY();
        rowTop = w->GetTopMargin();
      }
      w->NewLine();
    }
    w->DrawBox(0.0, 6.5, 1, 1);
    w->NewLine();
    // Printed from the ledger's small font, as a concept's closing pages are.
    doc.PrintParagraph("FF_GEN_DISCLAIMER", FALSE);
    doc.PrintParagraph("FF_GEN_SEGFUND_DISCLAIMER", FALSE);
    doc.PrintParagraph("FF_GEN_EXEMPT_WARNING", TRUE);
  };
  w->ResetCounters();
  w->BeginDocument();
  w->BeginCountingPass();
  report();
  int counted = w->EndCountingPass();
  w->ResetCounters();
  report();
  w->NewPage(CIllustrationWriter::NP_NOHEADER);
  w->EndDocument();
  current.reset();
  owned.reset();
  EXPECT_GE(counted, 2);

  fs::path artifacts = fs::path(build) / "test-artifacts" / "composer";
  fs::create_directories(artifacts);
  for (int p = 1; p <= counted; ++p) {
    QImage image = Render(PagePath(p));
    ASSERT_TRUE(image.save(QString::fromStdString((artifacts / ("PAGE_" + std::to_string(p) + ".png")).string())));
    // The header's title, centred on the body (100 + 675 / 2 = 437.5 units).
    auto [left, right] = DarkSpan(image, static_cast<int>(50 * kScale), static_cast<int>(80 * kScale));
    ASSERT_GT(left, 0) << "page " << p;
    EXPECT_NEAR((left + right) / 2.0, 437.5 * kScale, 6) << "page " << p;
    // The logo's blue in its frame (5.5 in of an 8 in frame across the page).
    int blue = 0;
    for (int y = 0; y < image.height() / 10; ++y)
      for (int x = image.width() * 55 / 80; x < image.width(); ++x)
        if (image.pixel(x, y) == qRgb(20, 60, 140)) ++blue;
    EXPECT_GT(blue, 100) << "page " << p;
    // Below the header nothing runs past the body's right edge (100 + 675 units).
    auto [bodyLeft, bodyRight] = DarkSpan(image, static_cast<int>(130 * kScale), image.height());
    EXPECT_LE(bodyRight, 775 * kScale + 2) << "page " << p;
  }
  QImage first = Render(PagePath(1));
  // Ledger row of year 10: the fund value ends at the right edge of 6.5 in (750 units).
  ASSERT_GE(ledgerRow, 0);
  int top = static_cast<int>((rowTop + ledgerRow) * kScale) + 2;
  auto [l, r] = DarkSpan(first, top, top + 12, static_cast<int>(500 * kScale), static_cast<int>(800 * kScale));
  EXPECT_NEAR(r, 750 * kScale, 3);
  // The text measured by the composer is the text drawn: "13180.10" at font 5.
  CReferenceDC ref;
  CFont font5;
  font5.CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY, 34, "Arial");
  ref.SelectObject(&font5);
  int measured = ref.GetTextExtent("13180.10", 8).cx;
  EXPECT_NEAR((r - l) / kScale, measured, 3);
  // The pale shade of the heading band.
  int shaded = 0;
  for (int y = 0; y < first.height(); ++y)
    for (int x = 0; x < first.width(); x += 4)
      if (first.pixel(x, y) == qRgb(255, 255, 206)) ++shaded;
  EXPECT_GT(shaded, 1000);
}

namespace {
// A logo as a drawing program exports one: a window, a clip to its bounds, and a bitmap
// drawn 30 units past the bounds above and below (red, with a blue band down its middle).
std::vector<BYTE> BitmapLogo() {
  using namespace wmf_bytes;
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 80; ++x) pixels.push_back(x >= 35 && x < 45 ? 0x1E3CB4 : 0xC81E1E);
  const DWORD rop = SRCCOPY;
  Writer w;
  w.Record(wmf::META_SETWINDOWORG, {0, 0});
  w.Record(wmf::META_SETWINDOWEXT, {240, 800});
  w.Record(wmf::META_INTERSECTCLIPRECT, {240, 800, 0, 0});
  w.Record(wmf::META_STRETCHDIB, {Lo(rop), Hi(rop), 0, 30, 80, 0, 0, 300, 800, S(-30), 0}, Dib(24, 80, 30, pixels));
  return w.Bytes();
}

// Whether a pixel is the logo's red or blue.
bool LogoColour(QRgb c) {
  return (std::abs(qRed(c) - 200) < 40 && qGreen(c) < 70 && qBlue(c) < 70) ||
         (qRed(c) < 70 && qGreen(c) < 100 && std::abs(qBlue(c) - 180) < 40);
}

// The logo pixels of an image inside and outside the frame of a picture drawn by DrawPicture
// at x, y, w, h inches of the 8 x 10.5 in printing frame.
std::pair<int, int> LogoPixels(const QImage& image, double x, double y, double w, double h) {
  const QRect frame(static_cast<int>(image.width() * x / 8), static_cast<int>(image.height() * y / 10.5),
                    static_cast<int>(image.width() * w / 8), static_cast<int>(image.height() * h / 10.5));
  int inside = 0, outside = 0;
  for (int py = 0; py < image.height(); ++py)
    for (int px = 0; px < image.width(); ++px)
      if (LogoColour(image.pixel(px, py))) (frame.adjusted(-1, -1, 1, 1).contains(px, py) ? inside : outside) += 1;
  return {inside, outside};
}
}  // namespace

// The WN edition's place: 3.0 in across, 0.2 in down, 2.5 x 0.75 in.
TEST_F(PageImageTest, AnInsurersBitmapLogoPrintsInsideItsFrame) {
  int argc = 1;
  char name[] = "framework_ui_tests";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  const char* build = std::getenv("FINOVAR_BUILD_DIR");
  ASSERT_NE(build, nullptr);
  {
    std::vector<BYTE> logo = BitmapLogo();
    std::ofstream out(dir / "ELOGO.WMF", std::ios::binary);
    out.write(reinterpret_cast<const char*>(logo.data()), static_cast<std::streamsize>(logo.size()));
  }
  fs::path artifacts = fs::path(build) / "test-artifacts" / "composer";
  fs::create_directories(artifacts);

  // On a page image at 300 pixels per inch.
  QImage image(8 * 300, static_cast<int>(10.5 * 300), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    CPainterDC dc(&painter);
    EXPECT_TRUE(CIllustrationWriter::DrawPicture(&dc, "elogo", 3.0, 0.2, 2.5, 0.75));
  }
  ASSERT_TRUE(image.save(QString::fromStdString((artifacts / "LOGO_BITMAP.png").string())));
  auto [inside, outside] = LogoPixels(image, 3.0, 0.2, 2.5, 0.75);
  // The picture's window is widened by 10.5 / 8 when placed: it fills that much of the frame.
  EXPECT_GT(inside, 750 * 8 / 10.5 * 225 * 0.95);
  EXPECT_EQ(outside, 0);

  // Into a PDF page, looked at through an outside renderer.
  const fs::path pdf = artifacts / "LOGO_BITMAP.pdf";
  {
    QPdfWriter writer(QString::fromStdString(pdf.string()));
    writer.setResolution(300);
    writer.setPageSize(QPageSize(QSizeF(8, 10.5), QPageSize::Inch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    CPainterDC dc(&painter);
    EXPECT_TRUE(CIllustrationWriter::DrawPicture(&dc, "elogo", 3.0, 0.2, 2.5, 0.75));
  }
  {
    // The bitmap is in the page as an image, not left out.
    std::ifstream in(pdf, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find("/Subtype /Image"), std::string::npos);
  }
  // The outside reader of the PDF is part of the installed set-up: its absence is a failure
  // that says what to install, never a quiet skip.
  ASSERT_EQ(std::system("command -v pdftoppm >/dev/null 2>&1"), 0)
      << "pdftoppm is not installed: install Debian's poppler-utils to look at the PDF page";
  const fs::path png = artifacts / "LOGO_BITMAP_PDF";
  std::string command = "pdftoppm -r 150 -png -singlefile '" + pdf.string() + "' '" + png.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  QImage page(QString::fromStdString(png.string() + ".png"));
  ASSERT_FALSE(page.isNull());
  auto [pdfInside, pdfOutside] = LogoPixels(page, 3.0, 0.2, 2.5, 0.75);
  EXPECT_GT(pdfInside, 375 * 8 / 10.5 * 112 * 0.9);
  EXPECT_EQ(pdfOutside, 0);
}
