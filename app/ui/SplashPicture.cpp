/*
 * Wraps the compiled-in pixels as an image; for French it copies them first, because the tag band
 * is overwritten and kPixels is const.
 */
#include "app/ui/SplashPicture.h"

#include <cstring>

namespace SplashPicture {

QImage Built(bool french) {
  const QImage english(reinterpret_cast<const uchar*>(kPixels), kWidth, kHeight, kWidth * 4, QImage::Format_RGB32);
  if (!french) return english;
  QImage image = english.copy();
  for (int y = 0; y < kTagHeight; ++y)
    std::memcpy(image.scanLine(kTagTop + y), kFrenchTagPixels + y * kWidth, kWidth * 4);
  return image;
}

}  // namespace SplashPicture
