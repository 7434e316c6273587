// The metafile player in picture mode onto the painter, as a logo is printed: bitmaps,
// clipping, turned text and patterns from an untrusted installed file reach Qt's painting.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/gdi/CWmfPicture.h"
#include "platform/gdi/CWmfPlayer.h"
#include "platform/qt/CPainterDC.h"

namespace {
QGuiApplication* g_app = nullptr;  // for the fonts; lives for the whole run
}

// Qt keeps each font file the painter registers for the life of the process, in fontconfig
// structures the leak check cannot follow (nor unwind through, so they are named by the
// library). Our own use of fontconfig, for the metrics, is checked by the player's target.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  g_app = new QGuiApplication(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CWmfPicture picture;
  if (!picture.Load(std::vector<BYTE>(data, data + size))) return 0;
  picture.SetName("the fuzzed picture");
  QImage image(160, 120, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  CPainterDC dc(&painter);
  // Placed as a logo is: the picture's window onto its frame.
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetViewportExt(160, 120);
  CPoint origin;
  CSize extent{1000, 750};
  CWmfPlayer::FindWindow(picture, &origin, &extent);
  dc.SetWindowOrg(origin.x, origin.y);
  dc.SetWindowExt(extent.cx, extent.cy);
  CWmfPlayer::Play(picture, dc, CWmfPlayer::Mode::Picture);
  painter.end();
  return 0;
}
