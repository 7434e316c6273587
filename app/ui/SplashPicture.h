// The splash window's product picture. The build draws it once (tools/splash) and the
// program carries the pixels, so start-up does not load two large fonts to draw it again.
#pragma once
#include <cstdint>

#include <QImage>

namespace SplashPicture {

constexpr int kWidth = 420;
constexpr int kHeight = 300;
constexpr int kTextTop = 235;  // the text sits in the picture below this line

// The picture as the build drew it: kWidth x kHeight opaque pixels, 0xffRRGGBB, row by row.
extern const std::uint32_t kPixels[kWidth * kHeight];

// kPixels as an image (shares the data, never copies it).
QImage Built();

}  // namespace SplashPicture
