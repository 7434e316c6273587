// Build tool: draws the splash picture and writes it as a C++ source holding its pixels.
//   finovar-splash-picture OUTPUT.cpp
#include <cstdio>
#include <cstring>

#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include "app/ui/SplashPicture.h"

namespace {

using namespace SplashPicture;

// A sky over a light band, the product name and its tag line.
QImage Draw(const QString& tagLine) {
  // Drawn on a pixmap, as a window's picture is, so the text is smoothed the same way.
  QPixmap picture(kWidth, kHeight);
  QPainter p(&picture);
  QLinearGradient sky(0, 0, 0, kTextTop);
  sky.setColorAt(0, QColor(0, 0, 128));
  sky.setColorAt(1, QColor(40, 80, 160));
  p.fillRect(0, 0, kWidth, kTextTop, sky);
  p.fillRect(0, kTextTop, kWidth, kHeight - kTextTop, QColor(240, 240, 232));
  p.setPen(QColor(255, 255, 206));
  p.drawLine(0, kTextTop - 1, kWidth, kTextTop - 1);
  QFont title("Arial");
  title.setPixelSize(64);
  title.setBold(true);
  p.setFont(title);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 60, kWidth, 90), Qt::AlignCenter, "FINOVAR");
  QFont sub("Arial");
  sub.setPixelSize(16);
  p.setFont(sub);
  p.setPen(QColor(255, 255, 206));
  p.drawText(QRect(0, kTagTop, kWidth, kTagHeight), Qt::AlignCenter, tagLine);
  p.end();
  return picture.toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
    return 2;
  }
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  const QImage image = Draw("Life insurance concepts");
  const QImage french = Draw("Concepts d'assurance vie");
  for (const QImage* picture : {&image, &french}) {
    if (picture->width() != kWidth || picture->height() != kHeight) {
      std::fprintf(stderr, "the picture could not be drawn\n");
      return 1;
    }
  }
  // The program puts the French band into the English picture: nothing else may differ.
  for (int y = 0; y < kHeight; ++y) {
    if (y >= kTagTop && y < kTagTop + kTagHeight) continue;
    if (std::memcmp(image.constScanLine(y), french.constScanLine(y), kWidth * 4) != 0) {
      std::fprintf(stderr, "the French tag line reaches outside its band (row %d)\n", y);
      return 1;
    }
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(out, "// Written by finovar-splash-picture; do not edit.\n#include \"app/ui/SplashPicture.h\"\n\n"
                    "const std::uint32_t SplashPicture::kPixels[SplashPicture::kWidth * SplashPicture::kHeight] = {\n");
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) std::fprintf(out, "0x%08xu,%s", 0xff000000u | row[x], x % 8 == 7 ? "\n" : "");
  }
  std::fprintf(out, "};\n\n"
                    "const std::uint32_t SplashPicture::kFrenchTagPixels[SplashPicture::kWidth * SplashPicture::kTagHeight] = {\n");
  for (int y = kTagTop; y < kTagTop + kTagHeight; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(french.constScanLine(y));
    for (int x = 0; x < kWidth; ++x) std::fprintf(out, "0x%08xu,%s", 0xff000000u | row[x], x % 8 == 7 ? "\n" : "");
  }
  std::fprintf(out, "};\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
