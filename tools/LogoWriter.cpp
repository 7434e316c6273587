// Writes the installed logo pictures elogo.WMF and flogo.WMF: the system's name in plain
// lettering over a rule, in a 1000 x 400 window, recorded by our own metafile writer.
#include <cstdio>
#include <string>

#include "platform/gdi/CBrush.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CMetaFileDC.h"
#include "platform/gdi/CPen.h"

namespace {
bool WriteLogo(const std::string& path, const char* tagline) {
  CMetaFileDC dc;
  if (!dc.Create(path.c_str())) return false;
  // Origin and extent are recorded ahead of the drawing, so a player can scale the 1000 x 400
  // units to its own rectangle.
  dc.SetWindowOrg(0, 0);
  dc.SetWindowExt(1000, 400);
  dc.SetBkMode(TRANSPARENT);
  CPen navy(PS_SOLID, 12, RGB(0, 51, 102));
  CBrush none;
  // A hollow brush makes Rectangle draw the border without filling the inside.
  none.CreateBrushIndirect({BS_HOLLOW, 0, 0});
  dc.SelectObject(&navy);
  dc.SelectObject(&none);
  dc.Rectangle(10, 10, 990, 390);
  CFont name, small;
  // A negative height asks GDI for the character height without the internal leading.
  name.CreateFont(-190, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY, 34, "Arial");
  small.CreateFont(-80, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY, 34, "Arial");
  dc.SetTextColor(RGB(0, 51, 102));
  // With this alignment x = 500 is the middle of the text and y its top edge, so lettering of any
  // width stays centred.
  dc.SetTextAlign(TA_CENTER | TA_TOP);
  dc.SelectObject(&name);
  dc.TextOut(500, 60, "FINOVAR", 7);
  dc.MoveTo(120, 280);
  dc.LineTo(880, 280);
  dc.SelectObject(&small);
  dc.TextOut(500, 290, tagline, static_cast<int>(std::string(tagline).size()));
  return dc.Close() != FALSE;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: finovar-logo DATA_DIRECTORY\n");
    return 2;
  }
  const std::string dir = argv[1];
  // The || stops at the first failure: if the first logo fails, the second is not tried.
  if (!WriteLogo(dir + "/elogo.WMF", "Illustrations") || !WriteLogo(dir + "/flogo.WMF", "Illustrations")) {
    std::fprintf(stderr, "finovar-logo: cannot write the logos into %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
