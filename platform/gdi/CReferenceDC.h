// The context text is measured with: it draws nothing, and answers the metrics of the font
// selected into it in logical units (one unit per device pixel), as every context does.
#pragma once
#include "platform/gdi/CDC.h"

class CReferenceDC : public CDC {
 public:
  CReferenceDC() = default;
};
