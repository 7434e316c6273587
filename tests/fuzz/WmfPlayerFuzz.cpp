// The metafile reader and player on arbitrary bytes: pictures are installed files and pages
// are files in the work directory, so neither is trusted.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/CMetaFileDC.h"
#include "platform/gdi/CWmfPicture.h"
#include "platform/gdi/CWmfPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CWmfPicture picture;
  if (!picture.Load(std::vector<BYTE>(data, data + size))) return 0;
  CMetaFileDC target;
  target.Create();
  CWmfPlayer::Play(picture, target, CWmfPlayer::Mode::Plain);
  CWmfPlayer::Play(picture, target, CWmfPlayer::Mode::Page);
  CPoint origin;
  CSize extent;
  CWmfPlayer::FindWindow(picture, &origin, &extent);
  target.Close();
  return 0;
}
