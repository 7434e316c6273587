#include "app/ui/SplashPicture.h"

namespace SplashPicture {

QImage Built() {
  return QImage(reinterpret_cast<const uchar*>(kPixels), kWidth, kHeight, kWidth * 4, QImage::Format_RGB32);
}

}  // namespace SplashPicture
