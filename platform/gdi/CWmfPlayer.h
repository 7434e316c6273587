// Plays a metafile's records onto any device context. Objects live in the player's own
// table for one playback; the context's state is saved before and restored after, so
// nothing of the picture stays selected. A record it cannot draw is passed over and named,
// once per picture, on standard error.
//
// Page mode is the filter printed pages are played with: viewport records are dropped
// (the target sets its own), MM_TEXT (the rich-text bands, recorded in twips) becomes a
// 12240 x 15840 window instead, and extended text is drawn without its spacing array and
// with its clipping widened, so the device spaces the characters itself. Picture mode is
// the same filter without the picture's window records (the caller has placed it).
#pragma once
#include "platform/gdi/CDC.h"
#include "platform/gdi/CWmfPicture.h"

class CWmfPlayer {
 public:
  enum class Mode { Plain, Page, Picture };

  static BOOL Play(const CWmfPicture& picture, CDC& dc, Mode mode);
  // The picture's window origin and extent records (the last of each), else the bounds of
  // its placeable header; FALSE when it has neither.
  static BOOL FindWindow(const CWmfPicture& picture, CPoint* origin, CSize* extent);
};
