// The splash window's product picture. The build draws it once (tools/splash) and the
// program carries the pixels, so start-up does not load two large fonts to draw it again.
#pragma once
#include <cstdint>

#include <QImage>

namespace SplashPicture {

constexpr int kWidth = 420;
constexpr int kHeight = 300;
constexpr int kTextTop = 235;  // the text sits in the picture below this line
// The band of the tag line under the product name, the one part that speaks a language.
constexpr int kTagTop = 150;
constexpr int kTagHeight = 40;

// The picture as the build drew it: kWidth x kHeight opaque pixels, 0xffRRGGBB, row by row,
// with the English tag line.
extern const std::uint32_t kPixels[kWidth * kHeight];
// The rows kTagTop .. kTagTop + kTagHeight - 1 of the same picture with the French tag line.
extern const std::uint32_t kFrenchTagPixels[kWidth * kTagHeight];

// The picture in the interface language: the English one shares kPixels, never copies it;
// the French one is a copy with the French band.
QImage Built(bool french = false);

}  // namespace SplashPicture
